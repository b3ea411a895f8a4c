/*
 * Lets the user tick objects of a plan, runs a worker that modifies them and plots their monthly
 * profiles before and after. Execute records an undo point, creates the worker and shows the
 * window; btnGoClick starts the run, which reports back through DataProgress and DataTerminate. OK
 * then keeps the result and Cancel goes back to FTimeStamp. FRunning and FFinished gate the ticks,
 * which can change only while both are false. The profiles are shared with the running worker, so
 * the plot reads them under its ProfileLock.
 */
#include "screens/17-dialogs/FModify.h"

#include "Common/Calendar.h"
#include "Common/MonthCodeSeries.h"
#include "Common/UndoClock.h"
#include "Common/UndoLog.h"
#include "Common/WorkerOwnsModel.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "farm/Plan.h"
#include "farm/Question.h"
#include "herd/Mob.h"
#include "land/CoverLog.h"
#include "pasture/ModelPeriodListSet.h"

#include <cmath>

namespace verdane {

namespace {

// The root of open farms above the plan (the process root for a plan outside one).
TFarmData* modifyRoot(TPlan& plan) {
    // The cast gives null both for a plan without a farm and for an owner of another type; either
    // way the process root is used.
    auto* farm = dynamic_cast<TFarm*>(plan.Farm());
    TFarmData* root = farm ? farm->rootOfOpenFarms() : nullptr;
    return root ? root : FarmData();
}

bool modifyDisplayFeasible(TPlan& plan) {
    return plan.ModelPeriods().AllUnits().Display().Feasible();
}

// Keeps the root's change handler aside for a scope: restored and called once at the end,
// whatever happens.
class ModifyChangeHandlerGuard {
public:
    // The handler is parked in the caller's variable, not in the guard, so that variable must
    // outlive the guard. A null root turns both ends into no-ops.
    ModifyChangeHandlerGuard(TFarmData* root, TFarmData::TNotifyEvent& kept)
        : m_root(root), m_handler(kept) {
        if (!m_root) return;
        m_handler = m_root->OnChange();
        m_root->SetOnChange({});
    }
    ~ModifyChangeHandlerGuard() {
        if (!m_root) return;
        // This runs while the root's handler is still empty. Only then is the handler put back and
        // called, once, to stand for all the changes made in between.
        m_root->WorkerChangesDone();
        m_root->SetOnChange(m_handler);
        if (m_handler) m_handler(*m_root);
    }
    ModifyChangeHandlerGuard(const ModifyChangeHandlerGuard&) = delete;
    ModifyChangeHandlerGuard& operator=(const ModifyChangeHandlerGuard&) = delete;

private:
    TFarmData* m_root;
    TFarmData::TNotifyEvent& m_handler;
};

}  // namespace

// Profile -------------------------------------------------------------------------------------

TModifyProfile::TModifyProfile()
    : FStartValue1(std::make_unique<TMonthlySingle>(nullptr)),
      FEndValue1(std::make_unique<TMonthlySingle>(nullptr)),
      FStartValue2(std::make_unique<TMonthlySingle>(nullptr)),
      FEndValue2(std::make_unique<TMonthlySingle>(nullptr)) {}

TModifyProfile::~TModifyProfile() = default;

float TModifyProfile::GetStartValue(int n, std::int32_t code) const {
    // n is the plot axis, 1 for the left and 2 for the right. Any other number reads as 0 here and
    // is ignored by the setters.
    if (n == 1) return FStartValue1->GetByCode(code);
    if (n == 2) return FStartValue2->GetByCode(code);
    return 0;
}

void TModifyProfile::SetStartValue(int n, std::int32_t code, float value) {
    if (n == 1) FStartValue1->SetByCode(code, value);
    if (n == 2) FStartValue2->SetByCode(code, value);
}

float TModifyProfile::GetEndValue(int n, std::int32_t code) const {
    if (n == 1) return FEndValue1->GetByCode(code);
    if (n == 2) return FEndValue2->GetByCode(code);
    return 0;
}

void TModifyProfile::SetEndValue(int n, std::int32_t code, float value) {
    if (n == 1) FEndValue1->SetByCode(code, value);
    if (n == 2) FEndValue2->SetByCode(code, value);
}

// Worker --------------------------------------------------------------------------------------

bool TModify::AnySelected() const {
    for (const auto& item : FList)
        if (item->Selected) return true;
    return false;
}

void TModify::Progress() {
    if (FOnProgress) FOnProgress(*this);
}

// Dialog --------------------------------------------------------------------------------------

TfrmModify::TfrmModify() {
    // FormShow and PopupMenu1Popup reach these entries by position through the itm constants, so
    // the order of the Add calls must agree with them. The handlers capture this, so the form has
    // to stay at one address.
    PopupMenu1.Add("Select All").OnClick = [this](const PopupMenuEntry&) { itmSelectAllClick(); };
    PopupMenu1.Add("Select Enterprise").OnClick = [this](const PopupMenuEntry&) {
        itmSelectEnterpriseClick();
    };
    PopupMenu1.Add("-");
    PopupMenu1.Add("Clear All").OnClick = [this](const PopupMenuEntry&) { itmClearAllClick(); };
    PopupMenu1.Add("Clear Enterprise").OnClick = [this](const PopupMenuEntry&) {
        itmClearEnterpriseClick();
    };
}

TfrmModify::~TfrmModify() = default;

TModifyState TfrmModify::State() const {
    if (FRunning) return TModifyState::Running;
    if (FFinished) return TModifyState::Finished;
    return TModifyState::Ready;
}

bool TfrmModify::ConfirmWarning(const std::string& text) {
    return QuestionHandler::Confirm(text);
}

void TfrmModify::Execute() {
    if (!Plan) return;
    InitTool();
    // The time is taken before the log entry and the snapshot, so both fall after it and Cancel
    // can undo back to it.
    FTimeStamp = UndoNow();
    UndoLog().Add("", FUndoString, "");
    UndoLog().Ratify();
    if (TStoreObject* farm = Plan->Farm()) farm->SaveSnapshot();
    FRunning = false;
    FFinished = false;
    // A refusal leaves before the worker exists and before the root's change handler is put aside.
    if (!CheckCovers()) return;
    std::unique_ptr<TModify> data = FModifyClass();
    {
        // Declared before the release below, so it is destroyed after it: the rows and the worker
        // are already gone when the change handler runs again.
        const ModifyChangeHandlerGuard handler(modifyRoot(*Plan), FTmpEvent);
        FData = std::move(data);
        FData->SetPlan(Plan);
        // Drops the pointers to the worker's items before the worker itself, also when filling the
        // list or showing the window throws.
        struct DataRelease {
            TfrmModify& form;
            ~DataRelease() {
                form.FSelected = nullptr;
                form.ListView1.clear();
                form.FData.reset();
            }
        } release{*this};
        FData->FillObjectList();
        FData->UpdateDisplayData();
        // Progress is raised from inside the worker's run, so with a host the repaint is handed
        // over to it; without one the run is on this thread and the call is direct.
        FData->SetOnProgress([this](TModify&) {
            if (m_host)
                m_host->Deliver([this] { DataProgress(); });
            else
                DataProgress();
        });
        copyDisplay();
        ShowModal();
    }
}

// Copies the displayed months so that painting need not read the plan during a run. Days count
// from the start of the range: months of 30 and 31 days become 0 to 30 and 30 to 61, and FPlotDays
// is 61. One month's end is the next one's start, so a jump in value between months plots as a
// vertical step.
void TfrmModify::copyDisplay() {
    FPlotMonths.clear();
    const TMonthRange& range = *Plan->Cal()->Display();
    const TMonthList& months = range.Months();
    std::int32_t day = 0;
    for (int i = 0; i < months.Count(); ++i) {
        const TMonth& month = *months.GetMonth(i);
        FPlotMonths.push_back({month.Code(), day, day + month.Days()});
        day += month.Days();
    }
    FPlotDays = day;
    FPlotStartMonth = range.StartMonth();
}

bool TfrmModify::CheckCovers() {
    TCoverLog& covers = Plan->Covers();
    const TMonthRange& range = *Plan->Cal()->Display();
    const std::int32_t first = range.StartDateInt();
    const std::int32_t last = range.EndDateInt();
    bool any = false;
    for (int i = 0; i < covers.Count() && !any; ++i) {
        const std::int32_t day = covers.GetPoint(i)->Date();
        // Both ends of the display range count. One point inside is enough to ask, and a yes
        // clears the whole log, points outside the range included.
        any = day >= first && day <= last;
    }
    if (!any) return true;
    if (!ConfirmWarning("Warning: " + TPlan::OverrideLabel() + " covers will be deleted."))
        return false;
    covers.Clear();
    return true;
}

void TfrmModify::FormShow() {
    Caption = FUndoString;
    LabelHelp = "Select " + FObjectName + "s to be " + FActionName +
                " by ticking the boxes, then click the Go button.\r" +
                "(right-click on the list to select all).";
    RightAxisVisible = !FYAxisLabel2.empty();
    const bool mobs = FObjectName == "mob";
    PopupMenu1.Item(itmSelectEnterprise).Visible = mobs;
    PopupMenu1.Item(itmBar).Visible = mobs;
    PopupMenu1.Item(itmClearEnterprise).Visible = mobs;
    ListView1.clear();
    // Kept parallel to ListView1, one entry per row, with null and an empty name where no
    // enterprise is found. Row i is paired with mob i of the plan, so this relies on the worker
    // listing its mobs in the plan's order.
    m_rowEnterprises.clear();
    const TEnterpriseList& enterprises = Plan->Enterprises();
    for (int i = 0; i < FData->Count(); ++i) {
        TModifyObject* item = FData->GetItem(i);
        ListView1.push_back({item->Name, item->ImageIndex, item, item->Selected});
        // The rows' enterprises are read now: once Go is pressed the worker alone reads the plan.
        const TMob* mob = mobs && i < enterprises.MobCount() ? enterprises.GetMob(i) : nullptr;
        const TEnterprise* enterprise = mob ? mob->Enterprise() : nullptr;
        m_rowEnterprises.push_back({enterprise, enterprise ? enterprise->Name() : std::string()});
    }
    FSelected = nullptr;
    ItemIndex = ListView1.empty() ? -1 : 0;
    ListView1Click();
}

void TfrmModify::ListView1Click() {
    if (!FData) return;
    // Once a run has started the items decide: unticking a row whose item is selected sets the
    // tick again. Before that the ticks decide and the loop below copies them into the items;
    // after a reset here that copy changes nothing.
    if (FRunning || FFinished)
        for (TModifyListRow& row : ListView1) row.Checked = row.Item->Selected;
    for (TModifyListRow& row : ListView1) row.Item->Selected = row.Checked;
    FSelected = ItemIndex >= 0 && ItemIndex < static_cast<int>(ListView1.size())
                    ? ListView1[static_cast<std::size_t>(ItemIndex)].Item
                    : nullptr;
    btnGoEnabled = FData->AnySelected();
    PlotVisible = FSelected != nullptr;
    if (FSelected) TopAxisCaption = FSelected->Name;
    RepaintPlot();
}

// Sets the tick and the item together. The closing click handler runs even when the ticks are
// locked, and brings the Go button and the plot up to date.
void TfrmModify::setAllTicks(bool on) {
    if (!FRunning && !FFinished)
        for (TModifyListRow& row : ListView1) {
            row.Checked = on;
            row.Item->Selected = on;
        }
    ListView1Click();
}

void TfrmModify::setEnterpriseTicks(bool on) {
    if (ItemIndex >= 0 && ItemIndex < static_cast<int>(m_rowEnterprises.size()) && !FRunning &&
        !FFinished) {
        // Used only for comparison, so two enterprises with the same name stay apart. With rows of
        // enterprises A, B, A and the first row current, rows one and three change; a current row
        // without an enterprise changes none.
        const void* enterprise = m_rowEnterprises[static_cast<std::size_t>(ItemIndex)].first;
        for (std::size_t i = 0; i < ListView1.size() && i < m_rowEnterprises.size(); ++i)
            if (enterprise && m_rowEnterprises[i].first == enterprise) {
                ListView1[i].Checked = on;
                ListView1[i].Item->Selected = on;
            }
    }
    ListView1Click();
}

void TfrmModify::PopupMenu1Popup() {
    if (ItemIndex >= 0 && ItemIndex < static_cast<int>(m_rowEnterprises.size()) &&
        PopupMenu1.Item(itmSelectEnterprise).Visible) {
        const std::string& name = m_rowEnterprises[static_cast<std::size_t>(ItemIndex)].second;
        PopupMenu1.Item(itmSelectEnterprise).Caption = "Select All " + name;
        PopupMenu1.Item(itmClearEnterprise).Caption = "Clear All " + name;
    }
    ListView1Click();
}

float TfrmModify::LeftAxisMax() {
    if (!FSelected || !FData) return 0;
    // The worker widens the range under the same lock while this thread paints.
    const std::lock_guard<std::mutex> lock(FData->ProfileLock());
    return FSelected->RangeMax();
}

std::vector<TModifyPlotCurve> TfrmModify::PlotCurves() {
    std::vector<TModifyPlotCurve> curves;
    if (!FSelected || !FData) return curves;
    // Held until the return, so all curves show one state of the worker's profiles. The result is
    // a copy and can be painted without the lock.
    const std::lock_guard<std::mutex> lock(FData->ProfileLock());
    const bool second = !FYAxisLabel2.empty();
    TModifyProfile& after = FSelected->After();
    TModifyProfile& before = FSelected->Before();
    auto curve = [&](bool isAfter, int axis) {
        TModifyPlotCurve out;
        out.After = isAfter;
        out.Axis = axis;
        for (const TModifyPlotMonth& month : FPlotMonths) {
            const float start = (isAfter ? after : before).GetStartValue(axis, month.Code);
            const float end = (isAfter ? after : before).GetEndValue(axis, month.Code);
            // Marks an "after" value that fell to zero from something positive: before 12 and
            // after 0 is marked, before 0 and after 0 is not. The "before" curves are never
            // marked.
            const bool liftStart =
                isAfter && start == 0 && before.GetStartValue(axis, month.Code) > 0;
            const bool liftEnd = isAfter && end == 0 && before.GetEndValue(axis, month.Code) > 0;
            out.Points.push_back({static_cast<float>(month.DayFrom), start, liftStart});
            out.Points.push_back({static_cast<float>(month.DayTo), end, liftEnd});
        }
        curves.push_back(std::move(out));
    };
    curve(true, 1);
    if (second) curve(true, 2);
    curve(false, 1);
    if (second) curve(false, 2);
    return curves;
}

void TfrmModify::btnGoClick() {
    Legend = {{"Before", false}, {"After", true}};
    LabelHelp = "Working... Click on a " + FObjectName + " to watch its progress.";
    btnGoVisible = false;
    btnCancelVisible = true;
    // Must be set before startWorker: without a host the whole run, DataTerminate included,
    // finishes inside that call, and setting it afterwards would show a finished run as running.
    FRunning = true;
    RepaintList();
    startWorker();
}

void TfrmModify::startWorker() {
    TModify* data = FData.get();
    // Taken before the run starts. The guard cannot be copied through its unique_ptr, so a
    // shared_ptr lets the copies of the ending callback share it.
    auto owner = std::make_shared<std::unique_ptr<WorkerOwnsModelGuard>>(
        std::make_unique<WorkerOwnsModelGuard>());
    auto body = [data] { data->Execute(); };
    auto ended = [this, owner] {
        // Released first, because DataTerminate reads the plan again on behalf of the window.
        owner->reset();
        DataTerminate();
    };
    if (m_host) {
        m_host->Start(body, ended);
    } else {
        // Without a host the run happens here and now.
        try {
            body();
        } catch (...) {
        }
        // Reached also when the body throws, so the guard is released and the window leaves its
        // running state.
        ended();
    }
}

void TfrmModify::DataProgress() {
    RepaintPlot();
    // ProgressPos is a fraction of the whole: 0.256 becomes 26 on the bar.
    if (ProgressBarVisible && FData)
        ProgressBarPosition = static_cast<int>(std::nearbyint(FData->ProgressPos() * 100.0f));
}

void TfrmModify::DataTerminate() {
    FRunning = false;
    FFinished = true;
    btnGoVisible = false;
    btnOKVisible = true;
    btnCancelVisible = true;
    ProgressBarPosition = 100;
    // A message from the worker about what it could not meet takes the place of the feasibility
    // text.
    if (FData && !FData->Unmet().empty()) {
        LabelHelp = FData->Unmet() + " Click OK or Cancel to close.";
    } else {
        LabelHelp = modifyDisplayFeasible(*Plan) ? "The farm is now feasible."
                                                 : "The farm is still not feasible.";
        LabelHelp += " Click OK to keep the changes, or Cancel to undo them.";
    }
    // The window shows the state as it is at the repaint, so the repaint comes last.
    RepaintList();
}

void TfrmModify::btnOKClick() {
    if (FRunning) return;
    Close();
    Plan->SetJustOptimised(modifyDisplayFeasible(*Plan));
}

void TfrmModify::btnCancelClick() {
    if (FRunning && FData) {
        // The worker is told to stop and waited for before anything is undone, as it could
        // otherwise go on changing the plan during the undo. Cancel before Go takes the same path
        // without the wait, and so also goes back behind the clearing of the covers.
        FData->Terminate();
        if (m_host) m_host->WaitUntilEnded();
    }
    FRunning = false;
    if (TStoreObject* farm = Plan->Farm()) farm->Undo(FTimeStamp);
    UndoLog().Undo(FTimeStamp);
    Close();
}

}  // namespace verdane
