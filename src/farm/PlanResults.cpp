// The plan's denominators and the checks it answers from its result lists.
#include "Common/Calendar.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MilkPeriodSet.h"
#include "dairy/MonthMilkData.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/FarmWalks.h"
#include "farm/Plan.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "herd/StockData.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "pasture/ModelPeriodListSet.h"
#include "stock/SexObject.h"

#include <algorithm>
#include <cmath>

namespace verdane {

// The code letter picks the measure to divide by. A and F ignore the two days, while the land and
// stock codes average over day1 to day2. T gives 1, so dividing by it leaves a total unchanged,
// and an unknown code gives 0, which a caller must not divide by.
float TPlan::GetDenom(char code, std::int32_t day1, std::int32_t day2, int farmlet) {
    switch (code) {
        case 'A':
            return FBlocks->GetAreaTotal(farmlet);
        case 'F':
            return FBlocks->GetAreaFarm(farmlet);
        case 'E':
        case 'G': {
            TLandPeriodList* land = FLandPeriods->GetByUnit(farmlet);
            return land ? land->AvgAreaBetween(code, day1, day2) : 0.0f;
        }
        case 'H':
        case 'M':
        case 'N':
        case 'X':
            return FStockPeriods->GetByUnit(farmlet).AvgNumberBetween(code, day1, day2, true);
        case 'T':
            return 1.0f;
        default:
            return 0.0f;
    }
}

std::string TPlan::Status() {
    return FModelPeriods->AllUnits().Display().Feasible() ? "Feasible" : "Not Feasible";
}

// Gives the top of the growth axis, in tens and at least 80, from the display months' highest
// growth per grazed area.
float TPlan::PGRAxisRange() {
    TLandPeriodList& land = FLandPeriods->AllUnits();
    const TMonthList& months = Cal()->Display()->Months();
    float highest = 0.0f;
    for (int i = 0; i < months.Count(); ++i) {
        TLandPeriodSet* month = land.GetMonthByCode(months.GetMonth(i)->Code(), 0);
        if (!month || month->None()) continue;
        TLandData& data = month->Data();
        highest = std::max(highest,
                           data.PGRAdjusted().GetDailyPer(data.GetGrazeArea(TPeriodPos::ppMean)));
    }
    // Truncating and then adding a full step keeps the top above the highest value: 87.5 gives 90,
    // and exactly 90 gives 100. A highest value of 42 gives 50, which the floor lifts to 80.
    const float range = 10.0f * std::trunc(highest / 10.0f) + 10.0f;
    return range < 80.0f ? 80.0f : range;
}

namespace {

// The codes of the run months windowStart .. windowStart + 11 that the run holds.
template <class Visit>
void forWindowMonths(const TCalendar& calendar, std::int32_t windowStart, Visit visit) {
    // windowStart is an index into the run's months, not a month code. A window that overhangs
    // either end is shortened, not shifted: a start of -3 visits at most months 0 to 8.
    const TMonthList& months = calendar.Run()->Months();
    const int last = std::min(windowStart + 12, months.Count());
    for (int i = std::max(0, windowStart); i < last; ++i) visit(*months.GetMonth(i));
}

}  // namespace

// Counts the dairy cows in the window's December, or gives 0 when the window holds none. Code 0
// stands for "not found yet", so the first December is kept.
float TPlan::sumDenomCows(std::int32_t windowStart) {
    std::int32_t december = 0;
    forWindowMonths(*Cal(), windowStart, [&](const TMonth& month) {
        if (december == 0 && month.Month() == 12) december = month.Code();
    });
    if (december == 0) return 0.0f;
    float cows = 0.0f;
    ForEachMobOfSpecies(*FEnterprises, TSpecies::spDairy, [&](TMob& mob) {
        if (mob.Ownership() == TOwnership::osGrazedOff) return;
        TStockPeriodSet& shown = mob.StockPeriods().AllUnits().Display();
        // Whether a mob was milked is judged over the display range, although its head count below
        // comes from the December of the run.
        if (shown.Data().InclOffFarm().GrossMilkFat().Total() <= 0.0f) return;
        TMobPeriodSet* month = mob.MobPeriods().AllUnits().GetMonthByCode(december, 0);
        if (!month || month->None()) return;
        cows += static_cast<float>(month->First()->All().NumberTot());
    });
    return cows;
}

namespace {

// Months without a milk set add nothing, so a window partly outside the run gives a smaller sum,
// not an error.
template <class Measure>
float sumModelNetMilk(TPlan& plan, std::int32_t windowStart, Measure measure) {
    TMilkPeriodList& milk = plan.MilkPeriods();
    float sum = 0.0f;
    forWindowMonths(*plan.Cal(), windowStart, [&](const TMonth& month) {
        if (TMilkPeriodSet* set = milk.GetMonthByCode(month.Code(), 0))
            sum += measure(set->Data().ModelNetMilk());
    });
    return sum;
}

}  // namespace

float TPlan::sumDenomMS(std::int32_t windowStart) {
    return sumModelNetMilk(*this, windowStart,
                           [](const TMonthMilk& milk) { return milk.Solids().Total(); });
}

float TPlan::sumDenomVol(std::int32_t windowStart) {
    return sumModelNetMilk(*this, windowStart,
                           [](const TMonthMilk& milk) { return milk.Litres().Total(); });
}

// Starting from 0 makes an empty plan list answer 0.
float TPlanList::MaxCover() const {
    float highest = 0.0f;
    for (int i = 0; i < Count(); ++i)
        highest = std::max(highest, GetPlan(i)->ModelPeriods().AllUnits().All().MaxCover());
    return highest;
}

}  // namespace verdane
