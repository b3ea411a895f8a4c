/*
 * Writes one plan's monthly pasture covers to a stream as comma text, line by line, without
 * holding the table. The modelled covers come from the plan's pasture model, the target range and
 * grazing area from its land periods, and the two are joined through the code of each display
 * month. The model is brought up to date before the first line goes out, and a month absent from
 * either side ends the run with an Error.
 */
#include "console/CoverReport3.h"

#include "Common/Calendar.h"
#include "Common/ProductInfo.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "model/CoverField.h"
#include "model/SimpleField.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/rtl/CommaText.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Rounding.h"

#include <ostream>
#include <string>
#include <vector>

namespace verdane {

namespace {

// Lo and hi alone when they differ, the one number when both are that positive number, else
// nothing.
std::string coverTargetRange(float minimum, float maximum) {
    // The limits are compared after rounding, so two that would print alike collapse to one:
    // 1499.8 and 1500.3 give "1500", 1500 and 2200 give "1500 - 2200", and 0 with 0.2 gives an
    // empty cell.
    const std::int64_t lo = Round(minimum);
    const std::int64_t hi = Round(maximum);
    if (lo != hi) return std::to_string(lo) + " - " + std::to_string(hi);
    return lo > 0 ? std::to_string(lo) : std::string();
}

}  // namespace

void TCoverReport3::WriteTo(std::ostream& out) const {
    if (!Farm) throw Error("The cover report has no farm.");
    TPlan& plan = *Farm->Plan();
    TModelPeriodList& model = plan.ModelPeriods().AllUnits();
    model.ForceRun(false);
    TLandPeriodList& land = plan.LandPeriods().AllUnits();
    out << JoinCommaText(
               {"Month", "Minimum", "Target Range", "Start", "Finish", "Average", "Grazing Area"})
        << "\n";
    out << JoinCommaText({"", "kgDM/ha", "kgDM/ha", "kgDM/ha", "kgDM/ha", "kgDM/ha", "ha"}) << "\n";
    const TMonthList& months = Farm->Cal()->Display()->Months();
    for (int i = 0; i < months.Count(); ++i) {
        const TMonth& month = *months.GetMonth(i);
        TModelPeriodSet* modelSet = model.GetMonthByCode(month.Code(), 0);
        TLandPeriodSet* landSet = land.GetMonthByCode(month.Code(), 0);
        // By now the heading lines and any earlier months are already in the stream, so a caller
        // that catches this Error is left with a partial table.
        if (!modelSet || !landSet)
            throw Error("The plan has no pasture results for " + month.GetShortCaption1(false) +
                        ".");
        const TPastureData& pasture = modelSet->Data().Pasture();
        const TLandData& targets = landSet->Data();
        out << JoinCommaText({month.GetShortCaption1(false),
                              FormatFloat("0", pasture.MinCover().Start().PerGrazeHa()),
                              coverTargetRange(targets.TargetCoverMin().Start().PerGrazeHa(),
                                               targets.TargetCoverMax().Start().PerGrazeHa()),
                              FormatFloat("0", pasture.StartCover()),
                              FormatFloat("0", pasture.FinishCover()),
                              FormatFloat("0", modelSet->AvgCover()),
                              FormatFloat("0.0", targets.Area().Pasture())})
            << "\n";
    }
    out << "\n" << GetProductVersion() << "\n";
}

}  // namespace verdane
