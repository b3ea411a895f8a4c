/*
 * Holds window-level operations on the open farms that need no window: finding the plan that
 * commands act on, passing on a moved reporting period, collecting crash-report fields and
 * switching a farm's term. They work on the farm root, selection and undo log handed to them,
 * except the crash-report text, which fetches the process-wide ones.
 */
#include "shell/MainRunning.h"

#include "Common/TypeCode.h"
#include "Common/UndoLog.h"
#include "farm/ActionLog.h"
#include "farm/CloudInfo.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/General.h"
#include "farm/OpenFarms.h"
#include "farm/Plan.h"
#include "farm/Selection.h"

namespace verdane {

TPlan* CurrentPlan(TFarmData& root, const TSelection& sel) {
    if (root.None()) return nullptr;
    if (sel.Exists()) {
        // A selected farm with two plans fails the count test and falls through to the selection's
        // own plan.
        if (sel.Code() == TypeCode::Farm) {
            TFarm& farm = *sel.Farm();
            if (farm.Plans().Count() == 1) return farm.Plan();
        }
        return sel.Plan();
    }
    TFarm* farm = root.Current();
    if (farm != nullptr && farm->Plans().Count() == 1) return farm->Plan();
    return nullptr;
}

bool ReportingPeriodMoved(TFarmData& root, const TSelection& sel) {
    if (root.None()) return false;
    TFarm* current = root.Current();
    if (sel.Code() == TypeCode::AllFarms)
        root.RefreshSets();
    else if (current != nullptr)
        current->RefreshSets();
    // This runs after the period sets are rebuilt, so plans that hear of the change find the new
    // sets.
    if (current != nullptr)
        for (int i = 0; i < current->Plans().Count(); ++i)
            current->Plans().GetPlan(i)->DisplayRangeChanged();
    return true;
}

std::vector<CrashReportField> CrashReportFields(TFarmData& root, const TUndoLog& log) {
    std::vector<CrashReportField> fields;
    // A farm linked to a cloud model reports that model's farm and model names instead; no farm
    // can be linked until the cloud client exists.
    if (TFarm* farm = root.Current(); farm != nullptr && !farm->Cloud().HasModel())
        fields.emplace_back("FarmName", farm->Name());
    fields.emplace_back("Last Action", log.LastRatifiedMessage());
    // The number serves as both the label's suffix and the argument, so i = 1 gives "Last Log
    // Entry1".
    for (int i = 1; i <= 3; ++i)
        fields.emplace_back("Last Log Entry" + std::to_string(i),
                            root.ActionLog().GetRecentLogItem(i));
    return fields;
}

std::string CrashReportDetails() {
    TFarmData* root = FarmData();
    if (root == nullptr) return {};
    std::string text;
    for (const auto& [name, value] : CrashReportFields(*root, UndoLog()))
        text += name + ": " + value + "\n";
    return text;
}

std::string ConvertFarmTerm(TFarmData& root, TFarm& farm, TUndoLog& log) {
    // Read before the mode flips, since the log entry, the new mode and the returned message all
    // depend on the old one.
    const bool toShort = farm.General().LongTerm();
    log.Add("Convert", toShort ? "to Short Term" : "to Long Term", "");
    // The snapshot has to come after the log entry and before SetLongTerm, while the farm still
    // holds its old mode.
    farm.SaveSnapshot();
    farm.General().SetLongTerm(!toShort);
    root.ResolveAllTransfers();
    farm.TouchAll();
    farm.Plan()->SetExpanded(true);
    return toShort ? "Farm is now Short Term." : "Farm is now Long Term.";
}

}  // namespace verdane
