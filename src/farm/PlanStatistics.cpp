// The plan's whole-plan figures of the display range for reports and exports.
#include "Common/Calendar.h"
#include "Common/UndoDaily.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MilkPeriodSet.h"
#include "dairy/MonthMilkData.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Plan.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/NewDryOff.h"
#include "herd/Purchase.h"
#include "herd/StockData.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "platform/rtl/Rounding.h"
#include "stock/BreedingValue.h"
#include "stock/MobClass.h"
#include "stock/StockTypes.h"

#include <algorithm>
#include <cstdint>

namespace verdane {

namespace plan_statistics {

// Visits every mob of the plan's enterprises that pass the test, enterprise by enterprise.
template <class EnterpriseTest, class Visit>
void forMobs(TEnterpriseList& enterprises, EnterpriseTest takes, Visit visit) {
    // The test is asked once per enterprise, so conditions on a mob belong in the visitor. A
    // return in the visitor only moves on to the next mob; nothing it does ends the walk early.
    for (int e = 0; e < enterprises.Count(); ++e) {
        TEnterprise& enterprise = *enterprises.GetEnterprise(e);
        if (!takes(enterprise)) continue;
        TMobList& mobs = enterprise.Mobs();
        for (int i = 0; i < mobs.Count(); ++i) visit(*mobs.GetMob(i));
    }
}

auto ofSpecies(TSpecies species) {
    // The species is captured by value because the returned test outlives this call's parameter.
    return [species](const TEnterprise& enterprise) { return enterprise.Species() == species; };
}

bool femaleMixedAge(const TMob& mob) {
    return mob.MixedAge() && mob.MobClass().Sex().IsFemale();
}

TStockSubData& shownInclOffFarm(TMob& mob) {
    return mob.StockPeriods().AllUnits().Display().Data().InclOffFarm();
}

// The head at the start of the display range, the animals off the farm included.
float openingNumber(TMob& mob) {
    return shownInclOffFarm(mob).All().Number().Start().Daily();
}

// The mob's events dated in the display range, from a fresh run.
const TEventSet& shownEvents(TMob& mob) {
    // The run comes before the read, so that the events handed back are not those of an earlier
    // run. Each call asks for a run again: call it once per mob and loop over the result.
    mob.MobPeriods().AllUnits().ForceRun(false);
    return mob.Events().Display();
}

// The wean-ins of the species' mobs under 12 months old at the start, by Σ number and Σ number
// times the measure.
template <class Measure>
double weanMean(TEnterpriseList& enterprises, TSpecies species, Measure measure) {
    // Weights each weaning by its head: 100 at 25 and 50 at 28 give 3900 / 150 = 26. The sums are
    // double because dates go through here too: day 45000 times 400 head is 18 million, beyond the
    // range where float holds every whole number.
    double number = 0;
    double weighted = 0;
    forMobs(enterprises, ofSpecies(species), [&](TMob& mob) {
        if (mob.StartAge() >= 12) return;
        for (TMobEvent* event : shownEvents(mob).Events()) {
            if (event->EventType() != TMobEventType::etWeanIn) continue;
            // The cast is unchecked and relies on the event type tested just above.
            const auto& weaning = static_cast<const TWeanIn&>(*event);
            number += weaning.Number();
            weighted += weaning.Number() * measure(weaning);
        }
    });
    // With no animals weaned the mean is 0, which for a date means none rather than a real day.
    return number > 0 ? weighted / number : 0;
}

}  // namespace plan_statistics

// Births count from every mob of the species, but only mixed-age females that open the range form
// the divisor. The result may pass 100: 130 born to 100 females gives 130.
float TPlan::GetBirthPct(TSpecies species) {
    float born = 0;
    float females = 0;
    plan_statistics::forMobs(*FEnterprises, plan_statistics::ofSpecies(species), [&](TMob& mob) {
        born += plan_statistics::shownInclOffFarm(mob).Born().Count();
        if (plan_statistics::femaleMixedAge(mob)) females += plan_statistics::openingNumber(mob);
    });
    return females > 0 ? born * 100 / females : 0;
}

// Deaths and sales of mixed-age females stand for the animals to be replaced. With 200 at the
// start, 30 died and 20 sold give 25; 120 lost would be 60 and is capped at 50.
float TPlan::GetReplacementPct(TSpecies species) {
    float lost = 0;
    float females = 0;
    plan_statistics::forMobs(*FEnterprises, plan_statistics::ofSpecies(species), [&](TMob& mob) {
        if (!plan_statistics::femaleMixedAge(mob)) return;
        females += plan_statistics::openingNumber(mob);
        const TStockSubData& shown = plan_statistics::shownInclOffFarm(mob);
        lost += shown.Died().Count() + shown.Sold().Count();
    });
    if (females <= 0) return 0;
    return std::min(lost * 100 / females, 50.0f);
}

double TPlan::GetWeanDate(TSpecies species) {
    return plan_statistics::weanMean(*FEnterprises, species,
                                     [](const TWeanIn& weaning) { return weaning.EventDate(); });
}

float TPlan::GetWeanWt(TSpecies species) {
    return static_cast<float>(plan_statistics::weanMean(
        *FEnterprises, species,
        [](const TWeanIn& weaning) { return static_cast<double>(weaning.LiveWt()); }));
}

// This total and the two after it read the modelled gross milk, whereas sumDenomMS and sumDenomVol
// add up the net milk.
float TPlan::DisplayTotalMS() {
    return FMilkPeriods->Display().Data().ModelGrossMilk().Solids().Total();
}

float TPlan::DisplayTotalMilkFat() {
    return FMilkPeriods->Display().Data().ModelGrossMilk().Fat().Total();
}

float TPlan::DisplayTotalMilkVol() {
    return FMilkPeriods->Display().Data().ModelGrossMilk().Litres().Total();
}

// Averages days in milk over two groups: cows dried off within the range, at their day of drying
// off, and cows still milking on its last day. With 60 dried off at day 240 and 40 milking at day
// 270, the result is 25200 / 100 = 252.
float TPlan::DisplayLactLength() {
    const std::int32_t lastDay = Cal()->Display()->EndDateInt();
    float weights = 0;
    float days = 0;
    plan_statistics::forMobs(
        *FEnterprises, plan_statistics::ofSpecies(TSpecies::spDairy), [&](TMob& mob) {
            if (mob.MobClass().Sex().Sex() != TSexType::sxDairyHeifer) return;
            for (TMobEvent* event : plan_statistics::shownEvents(mob).Events()) {
                if (event->EventType() == TMobEventType::etNewDryOff) {
                    const auto& dryOff = static_cast<const TNewDryOff&>(*event);
                    // A change to any state but dry does not end the lactation, so it must not add
                    // cows here.
                    if (dryOff.NewState() != TDryOffState::dosDry || dryOff.AvgLactDay() <= 0)
                        continue;
                    // For this event Sold() supplies the number of head going dry.
                    const auto head = static_cast<float>(dryOff.Sold());
                    weights += head;
                    days += head * static_cast<float>(dryOff.AvgLactDay());
                } else if (event->EventType() == TMobEventType::etMonthFinal &&
                           event->DateInt() == lastDay) {
                    // Only the month end on the range's last day counts; taking earlier ones would
                    // count the same cows again each month.
                    const auto& final = static_cast<const TMonthFinal&>(*event);
                    if (final.AvgLactDay() <= 0) continue;
                    weights += final.AvgLactNum();
                    days += final.AvgLactNum() * final.AvgLactDay();
                }
            }
        });
    return weights > 0 ? days / weights : 0;
}

// Weights each mob by its opening head. The constant is added per head, so it shifts the mean by
// the same amount: 100 head at base 10 and 300 at base -10 give 504.2 - 5 = 499.2.
float TPlan::DisplayDairyWt() {
    float weights = 0;
    float sum = 0;
    plan_statistics::forMobs(*FEnterprises, plan_statistics::ofSpecies(TSpecies::spDairy),
                             [&](TMob& mob) {
                                 auto* dairy = dynamic_cast<TDairy*>(&mob);
                                 if (!dairy || !plan_statistics::femaleMixedAge(mob)) return;
                                 const float head = plan_statistics::openingNumber(mob);
                                 weights += head;
                                 sum += head * (dairy->BV().Lwt().Base() + 504.2f);
                             });
    return weights > 0 ? sum / weights : 0;
}

// Starts from code 1 and lets each matching event overwrite the code, so the last match in mob and
// event order decides, not the latest date across mobs.
std::int32_t TPlan::DisplayOADMilk() {
    std::int32_t code = 1;
    plan_statistics::forMobs(
        *FEnterprises, plan_statistics::ofSpecies(TSpecies::spDairy), [&](TMob& mob) {
            if (!mob.IsLactatingCows()) return;
            for (TMobEvent* event : plan_statistics::shownEvents(mob).Events()) {
                if (event->EventType() != TMobEventType::etNewDryOff) continue;
                const auto& change = static_cast<const TNewDryOff&>(*event);
                // Rounding to a whole day first leaves no gap between the bands below: 180.4
                // counts as 180 and gives 5, while 181 gives 4. Days outside both bands give 2.
                const auto day = Round(change.AvgLactDay());
                if (change.NewState() == TDryOffState::dosOAD)
                    code = day >= 100 && day <= 180 ? 5 : day >= 181 && day <= 999 ? 4 : 2;
                else if (change.NewState() == TDryOffState::dosTAD && day >= 0 && day <= 60)
                    code = 3;
            }
        });
    return code;
}

// Answers 1 when a dairy mob that is not grazed off, and is mixed-age or lactating, uses the feed;
// otherwise 6.
std::int32_t TPlan::OverseerAnimalTypeFedTo(const TFeed* feed) {
    bool fed = false;
    plan_statistics::forMobs(*FEnterprises, plan_statistics::ofSpecies(TSpecies::spDairy),
                             [&](TMob& mob) {
                                 // The walk cannot be stopped, so once a mob is found the rest are
                                 // passed over; without this a later mob could reset the answer.
                                 if (fed || mob.Ownership() == TOwnership::osGrazedOff) return;
                                 if (!mob.MixedAge() && !mob.IsLactatingCows()) return;
                                 auto* dairy = dynamic_cast<TDairy*>(&mob);
                                 fed = dairy && dairy->Intake().Using(feed);
                             });
    return fed ? 1 : 6;
}

// Divides the energy eaten on the farm over the display range by 6000: a total of 1200000 gives
// 200.
float TPlan::GetRevisedStockUnits() {
    return FStockPeriods->AllUnits()
               .Display()
               .Data()
               .OnFarm()
               .All()
               .Demand()
               .Total()
               .Eaten()
               .ME()
               .Total() /
           6000;
}

// The run's start year is the lower bound, and also the answer for a plan without mobs.
std::int32_t TPlan::LastCalvingYearWithCalvingInRange() {
    std::int32_t year = Cal()->Run()->StartYear();
    plan_statistics::forMobs(
        *FEnterprises, [](const TEnterprise&) { return true; },
        [&](TMob& mob) {
            year = std::max(year, mob.Events().LastCalvingYearWithCalvingInRange());
        });
    return year;
}

bool TPlan::GetAnyBySpecies(TSpecies species, int unit) {
    for (int e = 0; e < FEnterprises->Count(); ++e) {
        const TEnterprise& enterprise = *FEnterprises->GetEnterprise(e);
        if (enterprise.Species() == species && enterprise.GetAnyStock(unit)) return true;
    }
    return false;
}

// The month's flag chooses between entered and modelled figures. Without the flag, a month that
// has no stock set gives 0.
float TPlan::GetBestMilkSolids(std::int32_t code, std::int32_t subCode) {
    if (!FUseActualNet->GetByMonth(code, subCode)) {
        TStockPeriodSet* set = FStockPeriods->AllUnits().GetMonthByCode(code, subCode);
        return set ? set->Data().OnFarm().GrossMilkSolids().DailyPerCurrentMilker() : 0;
    }
    return FActualNetFat->GetTotalByMonth(code, subCode) +
           FActualNetProtein->GetTotalByMonth(code, subCode);
}

}  // namespace verdane
