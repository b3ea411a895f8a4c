/*
 * Builds a month-by-month nitrogen balance of a plan, with the amounts divided by a denominator
 * chosen by the caller. FillFromPlan first creates one period for each month of the display range,
 * then adds live weight, fertiliser, milk and supplements in separate passes that find their
 * period by month code. The last step sums the months into Display. The period methods derive
 * totals, net and plot bounds from the six stored amounts on demand, so nothing has to be
 * refreshed after an amount changes.
 */
#include "indicators/NBData.h"

#include "Common/Calendar.h"
#include "dairy/Feed.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MilkPeriodSet.h"
#include "dairy/MonthMilk.h"
#include "dairy/MonthMilkData.h"
#include "dairy/SuppPeriodList.h"
#include "dairy/SuppPeriodSet.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/FarmWalks.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "indicators/ProdData.h"
#include "land/NitrogenList.h"
#include "stock/StockTypes.h"

#include <algorithm>

namespace verdane {

namespace {

// kg N per kg live weight.
double liveWeightNitrogen(TSpecies species) {
    // The same factors as TGHGStock::NRetainedLWG, so both calculations hold an equal amount of
    // nitrogen in a kilogram of live weight.
    switch (species) {
        case TSpecies::spSheep:
            return 0.026;
        case TSpecies::spBeef:
            return 0.0326;
        case TSpecies::spDeer:
            return 0.0371;
        case TSpecies::spDairy:
            return 0.0326;
    }
    return 0.0;
}

// The sum is formed in double and stored as float after each addition, so the order of the passes
// can affect the last digits.
void addTo(float& amount, double extra) {
    amount = static_cast<float>(static_cast<double>(amount) + extra);
}

}  // namespace

double TNBPeriod::totalIn() const {
    return static_cast<double>(Fert) + static_cast<double>(SuppIn) + static_cast<double>(LwtIn);
}

double TNBPeriod::totalOut() const {
    return static_cast<double>(Milk) + static_cast<double>(SuppOut) + static_cast<double>(LwtOut);
}

// With 90 in and 120 out the margin is 120 / 9 = 13.33. An empty period uses 1 as the larger side,
// giving 0.11, so the plot range does not collapse to nothing.
double TNBPeriod::margin() const {
    const double largest = std::max(totalIn(), totalOut());
    return (largest == 0.0 ? 1.0 : largest) / 9.0;
}

float TNBPeriod::TotalIn() const {
    return static_cast<float>(totalIn());
}
float TNBPeriod::TotalOut() const {
    return static_cast<float>(totalOut());
}
float TNBPeriod::Net() const {
    return static_cast<float>(totalIn() - totalOut());
}
float TNBPeriod::Margin() const {
    return static_cast<float>(margin());
}
float TNBPeriod::Max() const {
    return static_cast<float>(totalIn() + margin());
}

float TNBPeriod::Min() const {
    const double net = totalIn() - totalOut();
    // With 90 in and 120 out the net is -30 and the lower bound -43.33; with the sides exchanged
    // the net is positive and the bound is -13.33.
    return static_cast<float>(net < 0.0 ? net - margin() : -margin());
}

void TNBPeriod::Clear() {
    Fert = SuppIn = SuppOut = Milk = LwtIn = LwtOut = 0.0f;
}

// Adds the amounts alone; dates and codes of the receiving period stay as they are.
void TNBPeriod::IncFrom(const TNBPeriod& other) {
    Fert += other.Fert;
    SuppIn += other.SuppIn;
    SuppOut += other.SuppOut;
    Milk += other.Milk;
    LwtIn += other.LwtIn;
    LwtOut += other.LwtOut;
}

TNBPeriod& TNBPeriodList::Add() {
    // Periods are held by pointer, so a reference returned here stays valid while the list grows,
    // until Clear.
    FList.push_back(std::make_unique<TNBPeriod>(m_data));
    return *FList.back();
}

void TNBPeriodList::Clear() {
    while (!FList.empty()) FList.pop_back();
}

TNBPeriod* TNBPeriodList::GetPeriod(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return FList[static_cast<std::size_t>(index)].get();
}

TNBPeriod* TNBPeriodList::GetByDate(std::int32_t day) const {
    // Both end days belong to the period, and the first match in list order is returned.
    for (const auto& period : FList)
        if (period->StartDate <= day && day <= period->EndDate) return period.get();
    return nullptr;
}

TNBPeriod* TNBPeriodList::GetByCode(std::int32_t monthCode) const {
    for (const auto& period : FList)
        if (period->MonthCode == monthCode) return period.get();
    return nullptr;
}

void TNBData::Clear() {
    Months.Clear();
    Display.Clear();
    MissingCP = 0;
    MissingCPName.clear();
}

void TNBData::FillFromPlan(TPlan& plan, std::int32_t unit, float denominator) {
    const double d = denominator == 0.0f ? 1.0 : static_cast<double>(denominator);
    // Empties the months and the missing-protein count, so a second fill does not add to the
    // first. Name is not touched by Clear and is set at the end.
    Clear();
    const TMonthList& months = plan.Cal()->Display()->Months();
    for (int m = 0; m < months.Count(); ++m) {
        const TMonth& month = *months.GetMonth(m);
        // The periods must exist before the passes below, which add to a month when they find its
        // code here and pass over it otherwise.
        TNBPeriod& period = Months.Add();
        period.StartDate = month.StartDateInt();
        period.EndDate = month.EndDateInt();
        period.MonthCode = month.Code();
        period.SubCode = 0;
    }
    Display.Clear();

    // Live weight in and out, deaths among the outgoing.
    ForEachMob(plan, [&](TMob& mob) {
        // Stock that is grazed off is left out of both the inflow and the outflow.
        if (mob.Ownership() == TOwnership::osGrazedOff) return;
        mob.MobPeriods().AllUnits().ForceRun(false);
        TProdData production;
        production.ValueDeaths = true;
        production.ValueLostFound = true;
        production.InclAdult = true;
        production.InclMinor = true;
        production.KPIExtract = true;
        production.FillFromMob(mob, unit, false);
        // Fixed per mob, since the factor depends on the species alone. With 1000 kg of beef
        // coming in and a denominator of 100, the month gains 1000 × 0.0326 / 100 = 0.326.
        const double f = liveWeightNitrogen(mob.Species());
        for (int m = 0; m < months.Count(); ++m) {
            const std::int32_t code = months.GetMonth(m)->Code();
            TNBPeriod* period = Months.GetByCode(code);
            const TProdPeriod* prod = production.Months.GetByCode(code, 0);
            // A month missing on either side adds nothing for this mob; the other months still
            // count.
            if (!period || !prod) continue;
            addTo(period->LwtIn, static_cast<double>(prod->LiveWt().Incoming()) * f / d);
            addTo(period->LwtOut, static_cast<double>(prod->LiveWt().Outgoing()) * f / d);
        }
    });

    // Fertiliser of the blocks of the unit.
    TPastoralBlockList& blocks = plan.Blocks().PastoralList();
    for (int b = 0; b < blocks.Count(); ++b) {
        TPastoralBlock& block = *blocks.GetBlock(b);
        // A negative unit takes all blocks; otherwise the block's InitialUnit decides.
        if (unit >= 0 && unit != block.InitialUnit()) continue;
        TNitrogenList& events = block.Nitrogen();
        for (int i = 0; i < events.Count(); ++i) {
            const TNitrogen& event = *events.GetNitrogen(i);
            // An event dated outside the display months finds no period and is dropped.
            if (TNBPeriod* period = Months.GetByCode(event.MonthCode()))
                addTo(period->Fert, static_cast<double>(event.Amount()) / d);
        }
    }

    // Milk protein, farm-wide.
    TMilkPeriodList& milk = plan.MilkPeriods();
    for (int m = 0; m < months.Count(); ++m) {
        const std::int32_t code = months.GetMonth(m)->Code();
        TNBPeriod* period = Months.GetByCode(code);
        if (!period) continue;
        // Protein becomes nitrogen through 6.25, and the denominator is applied in the same
        // division: 1000 kg of protein with a denominator of 100 gives 1.6. The unit is not
        // consulted here.
        if (TMilkPeriodSet* set = milk.GetMonthByCode(code, 0))
            addTo(period->Milk,
                  static_cast<double>(set->Data().BestNetMilk().Protein().Total()) / (d * 6.25));
    }

    // Supplements bought and sold, farm-wide, from the last to the first.
    TSupplementList& supps = plan.Supps();
    // The direction decides which name is reported: MissingCPName is overwritten at each find, so
    // the one that remains belongs to the supplement nearest the start of the list.
    for (int s = supps.Count() - 1; s >= 0; --s) {
        TSupplement& supp = *supps.GetSupp(s);
        const TFeed* feed = supp.Feed();
        if (!feed) continue;
        // Crude protein is a percentage, hence 625 = 100 × 6.25. At 16 % and a denominator of 1, a
        // kilogram of dry matter carries 0.0256 kg N, so 1000 kg bought adds 25.6 kg.
        const double n = static_cast<double>(feed->CrudeProtein()) / (d * 625.0);
        bool moved = false;
        for (int m = 0; m < months.Count(); ++m) {
            const std::int32_t code = months.GetMonth(m)->Code();
            TNBPeriod* period = Months.GetByCode(code);
            if (!period) continue;
            const TSuppPeriodSet* set = supp.Periods().GetMonthByCode(code, 0);
            if (!set) continue;
            const float bought = set->TotRawDMBoughtInclAuto();
            const float sold = set->TotRawDMSold();
            // Recorded whatever the protein value is, because the check after the loop needs to
            // know of movement for feeds that added no nitrogen.
            if (bought > 0.0f || sold > 0.0f) moved = true;
            if (n > 0.0) {
                addTo(period->SuppIn, static_cast<double>(bought) * n);
                addTo(period->SuppOut, static_cast<double>(sold) * n);
            }
        }
        // A negative crude protein marks it as undefined. A feed at exactly 0 adds no nitrogen yet
        // is not counted, and neither are milk feeds or supplements that did not move.
        if (moved && n < 0.0 && !feed->IsMilk()) {
            ++MissingCP;
            MissingCPName = feed->Name();
        }
    }

    Display.Clear();
    // Runs after all passes, as the sums would otherwise miss later additions. It fills Display's
    // amounts but leaves its dates and codes unset.
    for (int m = 0; m < Months.Count(); ++m) Display.IncFrom(*Months.GetPeriod(m));
    Name = "Farm";
}

}  // namespace verdane
