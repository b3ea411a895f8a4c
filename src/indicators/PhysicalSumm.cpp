/*
 * Gathers the physical figures of a dairy plan over the months of the report calendar: areas,
 * milk, feed, cow numbers and weights, lactation length and condition at calving. Fill first reads
 * the farm-wide period lists, then walks the dairy mobs, and finally turns the sums kept across
 * mobs into averages. Each field stores a total, and the per-hectare, per-cow and similar figures
 * are ratios taken when asked for, with the divisor being another field of the same summary. Fill
 * clears three fields itself and adds to the others, so Clear comes first when a fresh summary is
 * wanted.
 */
#include "indicators/PhysicalSumm.h"

#include "Common/Calendar.h"
#include "Common/SharedTypes.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/DairyPeriodSet.h"
#include "dairy/Feed.h"
#include "dairy/FeedClass.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MilkPeriodSet.h"
#include "dairy/MonthMilk.h"
#include "dairy/MonthMilkData.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmWalks.h"
#include "farm/Plan.h"
#include "finance/PlanFinancialPeriodList.h"
#include "herd/AutoDryOff.h"
#include "herd/DisposeEvent.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/Mob.h"
#include "herd/MobEvent.h"
#include "herd/MobList.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "herd/NewDryOff.h"
#include "herd/Purchase.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "model/CompoundField.h"
#include "model/DietField.h"
#include "model/IntakeField.h"
#include "model/IntakeSubField.h"
#include "model/SimpleField.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"
#include "stock/StockTypes.h"

#include <cstdint>

namespace verdane {

namespace {

// Older than this many months at a month, a dairy-heifer mob counts as cows.
constexpr float SummCowAgeMonths = 20.0f;

// Tests the sex class of the mob, which stays the same across the months; age is tested
// separately, month by month, in Fill.
bool summIsDairyHeifer(const TMob& mob) {
    return mob.MobClass().Sex().Sex() == TSexType::sxDairyHeifer;
}

// The feed fields of one group (cows or all dairy stock).
struct SummFeedGroup {
    // The members are references, so adding through a group writes straight into the summary, and
    // a group must not outlive it.
    TPhysicalSummField& pastEaten;
    TPhysicalSummField& suppEaten;
    TPhysicalSummField& grazeEaten;
    TPhysicalSummField& totEaten;
    TPhysicalSummField& boughtEaten;
    TPhysicalSummField& pastOffered;
    TPhysicalSummField& suppOffered;
    TPhysicalSummField& grazeOffered;
    TPhysicalSummField& totOffered;
    TPhysicalSummField& boughtOffered;
};

// Kg DM to t DM.
double summTonnes(const TSimpleField& kgDM) {
    return static_cast<double>(kgDM.Total()) / 1000.0;
}

// Adds one stock period to a group. Pasture and supplement come from the on-farm demand, totals
// from demand including off-farm grazing, and grazing is the difference between the two. With
// 12000 kg eaten in all and 9000 kg on the farm, grazeEaten gains 3 t and totEaten 12 t. What was
// removed goes to the offered fields; the bought pair is filled by summAddBought.
void summAddFeed(const SummFeedGroup& group, const TStockData& data) {
    const TDietField& on = data.OnFarm().All().Demand();
    const TDietField& all = data.InclOffFarm().All().Demand();
    group.pastEaten.Add(summTonnes(on.Pasture().Eaten().DM()));
    group.suppEaten.Add(summTonnes(on.Supplement().Eaten().DM()));
    group.grazeEaten.Add(summTonnes(all.Total().Eaten().DM()) -
                         summTonnes(on.Total().Eaten().DM()));
    group.totEaten.Add(summTonnes(all.Total().Eaten().DM()));
    group.pastOffered.Add(summTonnes(on.Pasture().Removed().DM()));
    group.suppOffered.Add(summTonnes(on.Supplement().Removed().DM()));
    group.grazeOffered.Add(summTonnes(all.Total().Removed().DM()) -
                           summTonnes(on.Total().Removed().DM()));
    group.totOffered.Add(summTonnes(all.Total().Removed().DM()));
}

// The bought feeds of the mob's supplements group, per head per day by state, times the mob's
// lactating and dry head and the set's days.
void summAddBought(const SummFeedGroup& group, TDairy& dairy, TDairyPeriodSet* periods,
                   std::int32_t dietCode, std::int32_t third) {
    // Covers both a third without a mob period and a set that is not a dairy one, since the
    // caller's cast gives null for either.
    if (!periods) return;
    const double lact = periods->GetAvgNumberByState(TDairyState::dsLact);
    const double dry = periods->GetAvgNumberByState(TDairyState::dsDry);
    const double days = periods->Days();
    TDairyFeedGroup& supp = dairy.Intake().Supp();
    for (int i = 0; i < supp.Count(); ++i) {
        TDairyFeed& line = *supp.GetFeed(i);
        const TFeed* feed = line.Feed();
        // Lines with no feed, or with a feed of another class, do not count as bought.
        if (!feed || feed->FeedClass() != TFeedClass::fcBought) continue;
        // Per-head daily amounts become tonnes for the period: 4 kg for 200 lactating cows over 10
        // days is 4 × 200 × 10 / 1000 = 8 t. The dry cows follow in the same way with their own
        // ration and head.
        group.boughtEaten.Add(line.Lact().GetDMEaten(dietCode, third) * lact * days / 1000.0);
        group.boughtEaten.Add(line.Dry().GetDMEaten(dietCode, third) * dry * days / 1000.0);
        group.boughtOffered.Add(line.Lact().GetDMRemoved(dietCode, third) * lact * days / 1000.0);
        group.boughtOffered.Add(line.Dry().GetDMRemoved(dietCode, third) * dry * days / 1000.0);
    }
}

// Both the first and the last day of the range count as inside.
bool summInRange(const TMonthRange& range, std::int32_t day) {
    return day >= range.StartDateInt() && day <= range.EndDateInt();
}

}  // namespace

// --- TPhysicalSummField

float TPhysicalSummField::over(const TPhysicalSummField& divisor) const {
    // A divisor of 0 or less gives 0, so a plan without milk or land shows zeros in its ratios.
    // The division is made in double before rounding to float.
    return divisor.Total > 0.0f
               ? static_cast<float>(static_cast<double>(Total) / static_cast<double>(divisor.Total))
               : 0.0f;
}

// This and the methods below divide the field's own total by a fixed field of the parent summary,
// so they are meaningful once both have been filled. Milk solids of 100000 kg on an effective area
// of 125 ha give PerEffectiveHa = 800.
float TPhysicalSummField::PerCowTotDMEaten() const {
    return over(FParent->CowTotEaten);
}
float TPhysicalSummField::PerCowTotDMOffered() const {
    return over(FParent->CowTotOffered);
}
float TPhysicalSummField::PerEffectiveHa() const {
    return over(FParent->EffectiveArea);
}
float TPhysicalSummField::PerGrazeHa() const {
    return over(FParent->GrazeArea);
}
float TPhysicalSummField::PerFarmHa() const {
    return over(FParent->FarmArea);
}
float TPhysicalSummField::PerTotalHa() const {
    return over(FParent->TotalArea);
}
float TPhysicalSummField::PerKgCowDecLwt() const {
    return over(FParent->CowDecLwt);
}
float TPhysicalSummField::PerKgMS() const {
    return over(FParent->MilkSolids);
}
float TPhysicalSummField::PerLitreMV() const {
    return over(FParent->MilkVolume);
}
float TPhysicalSummField::PerMilker() const {
    return over(FParent->NumMilked);
}

// --- TPhysicalSumm

TPhysicalSummField& TPhysicalSumm::Field(int index) {
    // The position in this array is the public index of a field: CowJulNum is 0 and BCSAtCalving
    // 38. A new field goes in together with a matching change to FieldCount, because a count
    // larger than the list would leave null pointers at its end. The index is not checked, so
    // callers stay between 0 and FieldCount - 1.
    TPhysicalSummField* const fields[FieldCount] = {
        &CowJulNum,      &CowDecLwt,      &CowDecNum,       &CowAvgLwt,     &CowAvgNum,
        &CowPastEaten,   &CowSuppEaten,   &CowGrazeEaten,   &CowTotEaten,   &CowBoughtEaten,
        &CowPastOffered, &CowSuppOffered, &CowGrazeOffered, &CowTotOffered, &CowBoughtOffered,
        &AllPastEaten,   &AllSuppEaten,   &AllGrazeEaten,   &AllTotEaten,   &AllBoughtEaten,
        &AllPastOffered, &AllSuppOffered, &AllGrazeOffered, &AllTotOffered, &AllBoughtOffered,
        &EffectiveArea,  &GrazeArea,      &FarmArea,        &TotalArea,     &MilkSolids,
        &MilkVolume,     &PeakMilkSolids, &NumMilked,       &DecLwtOnFarm,  &DecNumOnFarm,
        &PastureGrowth,  &Nitrogen,       &DaysInMilk,      &BCSAtCalving};
    return *fields[index];
}

void TPhysicalSumm::Clear() {
    // Works through Field, so a field left out of that array would keep its old total.
    for (int i = 0; i < FieldCount; ++i) Field(i).Clear();
}

void TPhysicalSumm::Fill(TPlan& plan, bool IsOffset, char /*aDenomCode*/,
                         const std::string& /*sDenom*/) {
    const TFarm* farm = plan.owningFarm();
    // The calendar shift between report and plan, 0 unless an offset report has a farm to take it
    // from. Lookups that accept IsOffset are given the report's month code; the diet and
    // mob-period codes handled below need this shift applied by hand.
    const std::int32_t delta = IsOffset && farm ? farm->CalDelta() : 0;
    // Placed ahead of the reading of the stock, land, model and milk lists below.
    plan.FinancialPeriods().ForceRun(false);

    // The months come from the report calendar, while the plan's own run range decides through
    // takesPart which of them contribute. A report can therefore span months that the plan does
    // not cover.
    const TMonthRange& display = *ReportCal->Display();
    const TMonthRange& run = *plan.Cal()->Run();
    const TMonthList& months = display.Months();
    const auto takesPart = [&](const TMonth& month) {
        return run.GetMonthCodeInRangeOffset(month.Code(), IsOffset);
    };

    TStockPeriodList& stock = plan.StockPeriods().AllUnits();
    TLandPeriodList& land = plan.LandPeriods().AllUnits();
    TModelPeriodList& model = plan.ModelPeriods().AllUnits();
    TMilkPeriodList& milk = plan.MilkPeriods();

    // Growth, areas, peak milkers, nitrogen and milk by month.
    float peak = 0.0f;
    // Divisor for the areas. They are summed as hectares times days, which weights a month by its
    // length: 100 ha for 31 days and 110 ha for 28 days average (3100 + 3080) / 59 = 104.75 ha.
    float stockDays = 0.0f;
    float effective = 0.0f;
    float graze = 0.0f;
    float farmArea = 0.0f;
    float total = 0.0f;
    for (int m = 0; m < months.Count(); ++m) {
        const TMonth& month = *months.GetMonth(m);
        if (!takesPart(month)) continue;
        const std::int32_t code = month.Code();
        // Sub-code 0 asks for the month as a whole; the loops over mobs and peak solids use 1 to 3
        // for its thirds. A month absent from one of the four lists skips that list's figures
        // alone.
        if (TModelPeriodSet* set = model.GetMonthByCodeOffset(code, 0, IsOffset))
            PastureGrowth.Add(static_cast<double>(set->Data().Pasture().Growth().Pot2().Total()) /
                              1000.0);
        if (TStockPeriodSet* set = stock.GetMonthByCodeOffset(code, 0, IsOffset)) {
            // The peak is the highest number milked in a single month, not a sum, so it is kept
            // aside until the loop ends.
            if (set->MaxNumMilked() > peak) peak = set->MaxNumMilked();
            stockDays += static_cast<float>(set->Days());
        }
        if (TLandPeriodSet* set = land.GetMonthByCodeOffset(code, 0, IsOffset)) {
            const TLandData& data = set->Data();
            const float days = data.Days();
            effective += data.Area().Effective() * days;
            graze += data.Area().Pasture() * days;
            farmArea += data.Area().Farm() * days;
            total += data.Area().Total() * days;
            Nitrogen.Add(data.NAmount().Total());
        }
        if (TMilkPeriodSet* set = milk.GetMonthByCodeOffset(code, 0, IsOffset)) {
            MilkSolids.Add(set->Data().ModelNetMilk().Solids().Total());
            MilkVolume.Add(set->Data().ModelNetMilk().Litres().Total());
        }
    }
    // Without stock days no average can be formed, and the areas and NumMilked receive nothing.
    if (stockDays > 0.0f) {
        const double days = stockDays;
        EffectiveArea.Add(effective / days);
        GrazeArea.Add(graze / days);
        FarmArea.Add(farmArea / days);
        TotalArea.Add(total / days);
        NumMilked.Add(peak);
    }

    // Initialised by position in the order of SummFeedGroup, the five eaten fields before the five
    // offered. All have the same type, so a swapped pair would still compile.
    const SummFeedGroup cows{CowPastEaten,   CowSuppEaten,    CowGrazeEaten,  CowTotEaten,
                             CowBoughtEaten, CowPastOffered,  CowSuppOffered, CowGrazeOffered,
                             CowTotOffered,  CowBoughtOffered};
    const SummFeedGroup herd{AllPastEaten,   AllSuppEaten,    AllGrazeEaten,  AllTotEaten,
                             AllBoughtEaten, AllPastOffered,  AllSuppOffered, AllGrazeOffered,
                             AllTotOffered,  AllBoughtOffered};

    // These four sums run across all mobs, so the averages formed after the walk are weighted by
    // head and a small mob counts for little.
    float lactDays = 0.0f;
    float lactHead = 0.0f;
    float calvedBCS = 0.0f;
    float calved = 0.0f;
    ForEachMobOfSpecies(plan.Enterprises(), TSpecies::spDairy, [&](TMob& mob) {
        // A mob of the dairy species that is not a TDairy object has no diet to read and is passed
        // over.
        auto* dairy = dynamic_cast<TDairy*>(&mob);
        if (!dairy) return;
        TStockPeriodList& mobStock = dairy->StockPeriods().AllUnits();
        TMobPeriodList& mobPeriods = dairy->MobPeriods().AllUnits();
        // Gives the mob's lists the year offset of the farm-wide list before any lookup with
        // IsOffset, so that mob and farm figures refer to the same years.
        mobStock.SetOffsetYears(stock.OffsetYears());
        mobPeriods.SetOffsetYears(stock.OffsetYears());
        const bool heiferClass = summIsDairyHeifer(*dairy);

        for (int m = 0; m < months.Count(); ++m) {
            const TMonth& month = *months.GetMonth(m);
            if (!takesPart(month)) continue;
            const std::int32_t code = month.Code();
            // Decided afresh each month, so a heifer mob joins the cow figures partway through the
            // range once it is older than 20 months; at exactly 20 it does not yet count.
            const bool isCow = heiferClass && dairy->GetAge1(code) > SummCowAgeMonths;
            for (std::int32_t third = 1; third <= 3; ++third) {
                TMobPeriodSet* mobSet = mobPeriods.GetMonthByCodeOffset(code, third, IsOffset);
                TMobPeriod* first = mobSet ? mobSet->First() : nullptr;
                // The first period of the first third holds the opening state of the month.
                // Reading it in that third alone keeps the head from being added three times.
                if (third == 1 && first) {
                    TMobSubPeriod& opening = first->All();
                    // July numbers are an opening count taken in month 7; the weights and numbers
                    // in the branch below belong to month 12.
                    if (month.Month() == 7 && isCow) CowJulNum.Add(opening.NumberTot());
                    if (month.Month() == 12) {
                        DecLwtOnFarm.Add(static_cast<double>(opening.NumberOnFarm()) *
                                         opening.StartLwt());
                        DecNumOnFarm.Add(opening.NumberTot());
                        if (isCow) {
                            // Stored as head times weight, which is the total live weight: 300
                            // cows at 480 kg add 144000 kg. PerKgCowDecLwt uses this total as its
                            // divisor.
                            CowDecLwt.Add(static_cast<double>(opening.NumberTot()) *
                                          opening.StartLwt());
                            CowDecNum.Add(opening.NumberTot());
                        }
                    }
                }
                // A null set casts to null, and summAddBought then returns at once, so no separate
                // test is needed here.
                auto* dairySet = dynamic_cast<TDairyPeriodSet*>(mobSet);
                TStockPeriodSet* stockSet = mobStock.GetMonthByCodeOffset(code, third, IsOffset);
                if (isCow) {
                    if (stockSet) {
                        const TStockData& data = stockSet->Data();
                        summAddFeed(cows, data);
                        const TStockSubData& all = data.InclOffFarm();
                        const double number = all.All().Number().Daily();
                        // Sums head times weight next to head, leaving the average to be taken as
                        // CowAvgLwt over CowAvgNum. Two thirds with 300 cows at 480 kg and 310 at
                        // 470 kg give 289700 / 610 = 474.9 kg. Neither total is an average by
                        // itself.
                        CowAvgLwt.Add(number * all.LiveWt().Daily());
                        CowAvgNum.Add(number);
                    }
                    // The diet lookups have no IsOffset argument, so the code is shifted to the
                    // plan's calendar before the call.
                    summAddBought(cows, *dairy, dairySet, code + delta, third);
                }
                // Outside the cow test, so cows are counted in the herd group as well as in their
                // own, and the herd figures cover all dairy mobs.
                if (stockSet) summAddFeed(herd, stockSet->Data());
                summAddBought(herd, *dairy, dairySet, code + delta, third);
            }
        }

        // Leaves the callback for this mob only; the walk goes on with the next. Lactation and
        // calving figures come from dairy-heifer mobs alone, here whatever their age.
        if (!heiferClass) return;
        // Lactation lengths of the cows that stop milking, or still milk at the range's end.
        const TEventSet& events = dairy->Events().All();
        for (int k = 0; k < events.Count(); ++k) {
            TMobEvent& event = *events.GetEvent(k);
            // Uses the event's offset date, so that it can be compared with the report calendar.
            if (!summInRange(display, event.OffsetDateInt())) continue;
            switch (event.EventType()) {
                case TMobEventType::etSale:
                case TMobEventType::etDeath:
                case TMobEventType::etTransferOut:
                    if (const auto* disposal = dynamic_cast<const TDisposeEvent*>(&event)) {
                        // Animals leaving while in milk end their lactation here, weighted by the
                        // number sold. Those with a lactation day below 1 are left out of the days
                        // and of the head, so they do not pull the average down.
                        if (disposal->AvgLactDay() >= 1) {
                            const auto sold = static_cast<float>(disposal->Sold());
                            lactDays += sold * static_cast<float>(disposal->AvgLactDay());
                            lactHead += sold;
                        }
                    }
                    break;
                case TMobEventType::etMonthFinal:
                    if (const auto* close = dynamic_cast<const TMonthFinal*>(&event)) {
                        // Month-end events occur throughout the range, but the one on its last day
                        // is the one taken. Cows still in milk are thus counted once, with the
                        // days reached by then.
                        if (event.OffsetDateInt() == display.EndDateInt() &&
                            close->AvgLactDay() > 0.0f) {
                            lactDays += close->AvgLactNum() * close->AvgLactDay();
                            lactHead += close->AvgLactNum();
                        }
                    }
                    break;
                case TMobEventType::etNewDryOff:
                    if (const auto* dryOff = dynamic_cast<const TNewDryOff*>(&event)) {
                        // A dry-off event counts when its new state is dry; changes to another
                        // state do not end a lactation.
                        if (dryOff->NewState() == TDryOffState::dosDry &&
                            dryOff->AvgLactDay() > 0) {
                            const auto sold = static_cast<float>(dryOff->Sold());
                            lactDays += sold * static_cast<float>(dryOff->AvgLactDay());
                            lactHead += sold;
                        }
                    }
                    break;
                default:
                    break;
            }
        }
        // Automatic dry-offs are kept in a list apart from the mob's events and feed the same two
        // sums, under the same conditions of date and a positive lactation day.
        const TAutoDryOffEventList& autoDryOffs = dairy->AutoDryOff().Events();
        for (int k = 0; k < autoDryOffs.Count(); ++k) {
            const TAutoDryOffEvent& dryOff = *autoDryOffs.GetDryOff(k);
            if (!summInRange(display, dryOff.DateInt()) || dryOff.AvgLactDay() <= 0.0f) continue;
            lactDays += static_cast<float>(dryOff.Number()) * dryOff.AvgLactDay();
            lactHead += static_cast<float>(dryOff.Number());
        }

        // Condition at calving: the lactating head gained from one period to the next.
        TMobPeriodSet& periods = mobPeriods.All();
        // Starts at 1 because a gain needs the period before it. Here the whole list is walked, so
        // the test of the display range is made for each period.
        for (int p = 1; p < periods.Count(); ++p) {
            TMobPeriod& period = *periods.GetPeriod(p);
            // The period's code is in the plan's calendar, so the shift is taken off before it is
            // compared with the report range.
            if (!display.GetMonthCodeInRange(period.MonthCode() - delta)) continue;
            // A rise in lactating head is read as that many calvings: from 120 to 150 gives 30. A
            // fall or no change adds nothing.
            const float gained = static_cast<float>(period.Lact().NumberTot() -
                                                    periods.GetPeriod(p - 1)->Lact().NumberTot());
            // The condition is that of the dry cows at the start of the same period, the group
            // from which the calving cows come. A score of 0 or less leaves these cows out of the
            // head as well as the score.
            const float bcs = period.Dry().StartBCS();
            if (gained > 0.0f && bcs > 0.0f) {
                calved += gained;
                calvedBCS += gained * bcs;
            }
        }
    });

    // Cleared before the Add because an average cannot be built up over several fills. With 50
    // cows at 200 days and 150 at 270 the result is 50500 / 200 = 252.5 days; with no lactating
    // head the field stays at its cleared value.
    DaysInMilk.Clear();
    if (lactHead > 0.0f) DaysInMilk.Add(static_cast<double>(lactDays) / lactHead);
    BCSAtCalving.Clear();
    // Weighted by the cows that calved: 30 at a score of 5.0 and 10 at 4.6 give 196 / 40 = 4.9.
    if (calved > 0.0f) BCSAtCalving.Add(static_cast<double>(calvedBCS) / calved);

    // Cleared so that SetMax starts afresh and a higher peak from an earlier fill cannot survive.
    // The peak is the best daily figure per milker among the thirds of the months taking part,
    // read from the farm-wide stock list and not per mob.
    PeakMilkSolids.Clear();
    for (int m = 0; m < months.Count(); ++m) {
        const TMonth& month = *months.GetMonth(m);
        if (!takesPart(month)) continue;
        for (std::int32_t third = 1; third <= 3; ++third)
            if (TStockPeriodSet* set = stock.GetMonthByCodeOffset(month.Code(), third, IsOffset))
                PeakMilkSolids.SetMax(set->Data().InclOffFarm().GrossMilkSolids().DailyPerMilker());
    }
}

}  // namespace verdane
