// What a dairy step reads of its mob's diet.

#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/DairyPeriod.h"
#include "dairy/ZevareData.h"
#include "farm/BlockGroup.h"
#include "farm/Blocks.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "platform/rtl/Error.h"

#include <cmath>

namespace verdane {

// Copies the period's diet for the state into a cow-model record: pasture first, then the Cons and
// Conc groups, each summarised with the same month and sub code so that the three describe one
// feeding.
void TDairyPeriod::fillDiet(TZevareData& record, TDairyState state) {
    TDairyIntake& intake = dairy().Intake();
    const std::int32_t code = MonthCode();
    const std::int32_t sub = SubCode();
    TZevareDietItem& past = record.Diet().Past();
    const TDietGroupSummary pasture = intake.Past().Summarise(state, code, sub, false);
    past.SetInputDMEaten(pasture.DMEaten);
    past.SetUtilisation(pasture.Utilisation);
    // The model divides by the pasture's ME density.
    if (!(pasture.MD > 0.0f) || !std::isfinite(pasture.MD))
        throw Error("The pasture's ME density must be above 0 MJ/kg DM.");
    // The test above is written as a negated comparison so that NaN fails it too, together with 0,
    // negative and infinite densities.
    past.SetMD(pasture.MD);
    struct Item {
        TZevareDietItem& item;
        TDairyFeedGroup& group;
    };
    // The rows hold references, so the setters write straight into the record although each row is
    // copied. Unlike pasture, these two groups also pass on NDF, and a density of 0 is accepted.
    for (Item feed :
         {Item{record.Diet().Cons(), intake.Cons()}, Item{record.Diet().Conc(), intake.Conc()}}) {
        const TDietGroupSummary summary = feed.group.Summarise(state, code, sub, true);
        feed.item.SetInputDMEaten(summary.DMEaten);
        feed.item.SetUtilisation(summary.Utilisation);
        feed.item.SetMD(summary.MD);
        feed.item.SetNDFPct(summary.NDF);
    }
}

float TDairyPeriod::dietMD(TDairyState state) {
    return dairy().Intake().Diet().GetMD(state, MonthCode(), SubCode());
}

float TDairyPeriod::dietNDF(TDairyState state) {
    return dairy().Intake().Diet().GetNDF(state, MonthCode(), SubCode());
}

float TDairyPeriod::dietMEEaten(TDairyState state) {
    return dairy().Intake().Diet().GetMEEaten(state, MonthCode(), SubCode());
}

float TDairyPeriod::suppDM1(TDairyState state, bool util) {
    return dairy().Intake().Supp().GetDM1(state, MonthCode(), SubCode(), util);
}

float TDairyPeriod::suppME1(TDairyState state, bool util) {
    return dairy().Intake().Supp().GetME1(state, MonthCode(), SubCode(), util);
}

float TDairyPeriod::pastureDM1(TDairyState state, bool util) {
    return dairy().Intake().Past().GetDM1(state, MonthCode(), SubCode(), util);
}

// Asks for the dry state whichever group the caller is working on, so the answer does not vary
// with milking state.
float TDairyPeriod::pastureMD() {
    return dairy().Intake().Past().GetMD(TDairyState::dsDry, MonthCode(), SubCode());
}

// Averages over the pastoral blocks of the whole plan in this month, not over what this mob ate. A
// mob without a parent plan gets 0.
float TDairyPeriod::meanPastureUtil() {
    TPlan* plan = GetParentPlan(&dairy());
    return plan ? plan->Blocks().Pastoral().List().GetAvgUtil(MonthCode()) : 0.0f;
}

}  // namespace verdane
