/*
 * Works out a season's benchmark figures for a plan and keeps them as numbered fields, whose
 * names, units and decimals come from one table. Fill moves the display range to the season first,
 * because the group fills read display totals, and then sets the peak cows, the area and the milk
 * solids that those fills divide by. A figure whose divisor is not above zero is left unset. The
 * groups do not run in number order, so the list is sorted at the end.
 */
#include "indicators/ThwData.h"

#include "Common/Calendar.h"
#include "Common/ProgramSwitches.h"
#include "Common/SharedTypes.h"
#include "Common/UndoObject.h"
#include "dairy/Feed.h"
#include "dairy/MilkPeriod.h"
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
#include "farm/FarmData.h"
#include "farm/FarmWalks.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "finance/ExpFinancialData.h"
#include "finance/FinancialParameter.h"
#include "finance/PlanFinancialData.h"
#include "finance/PlanFinancialPeriodList.h"
#include "finance/PlanFinancialPeriodSet.h"
#include "herd/CalvingOut.h"
#include "herd/DairyMating.h"
#include "herd/EventList.h"
#include "herd/MatingSpread.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "herd/ReproSpread.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "land/CropList.h"
#include "land/NitrogenList.h"
#include "model/DietField.h"
#include "model/FeedMeasure.h"
#include "model/IntakeField.h"
#include "model/IntakeSubField.h"
#include "model/SimpleField.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/ListIndexError.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <algorithm>
#include <functional>

namespace verdane {

namespace {

// The number is the key that the fills pass to set, so it must match between table and code.
// Decimals run from 0 to 2, the range that AsString has patterns for.
struct ThwFieldRow {
    std::int32_t number;
    const char* name;
    const char* units;
    int decimals;
};

// The fields of the benchmark programme, by number.
constexpr ThwFieldRow ThwFieldTable[] = {
    {3, "Area", "ha", 1},
    {4, "Cows (peak)", "", 0},
    {5, "MS", "kg", 0},
    {301, "Total farm area", "ha", 1},
    {302, "Effective farm area", "ha", 1},
    {310, "Nitrogen applied", "kg/ha", 1},
    {406, "Cows calving in spring", "%", 1},
    {407, "3 week submission rate", "%", 1},
    {408, "6 week in-calf rate", "%", 1},
    {409, "Calving rate - week 3", "%", 1},
    {410, "Calving rate - week 6", "%", 1},
    {411, "Calving rate - week 9", "%", 1},
    {412, "Empty rate", "%", 1},
    {413, "Length of AB mating", "weeks", 1},
    {414, "Length of total mating", "weeks", 1},
    {415, "Planned start of calving", "day of year", 0},
    {416, "Planned start of mating", "day of year", 0},
    {524, "10 day peak milk solids", "kg MS/cow/day", 2},
    {525, "Average per cow milk solids", "kg MS/cow/day", 2},
    {526, "Average BCS at calving", "BCS", 1},
    {527, "Average days in milk per cow", "days", 0},
    {528, "kg live weight/tonne DM", "kg/t DM", 1},
    {529, "Milk solids / cow", "kg/cow", 0},
    {530, "Milk solids / ha", "kg/ha", 0},
    {531, "Milk solids / ha to 31 Dec", "kg/ha", 0},
    {532, "kg milk solids / kg live weight", "%", 1},
    {533, "kg DM eaten / kg milk solids", "", 1},
    {534, "Live weight / ha (peak)", "kg/ha", 0},
    {535, "Live weight / ha (wintered)", "kg/ha", 0},
    {536, "Milking frequency (OAD as % of season)", "%", 1},
    {537, "Production drop peak - 31 Dec", "%", 1},
    {601, "Total imported supplement", "kg DM", 0},
    {602, "Total supplement harvested", "kg DM", 0},
    {603, "Area cropped % of effective area", "%", 1},
    {604, "Average pasture cover", "kg DM/ha", 0},
    {605, "Pasture eaten", "t DM/ha", 1},
    {606, "Average ME of imported supplement", "MJ/kg DM", 1},
    {607, "Average utilisation of imported supplement", "%", 1},
    {608, "Bought in feed/feed eaten", "%", 1},
    {609, "Imported supplements and grazing eaten", "t DM/ha", 1},
    {610, "Imported supplements eaten", "t DM/ha", 1},
    {611, "Percent of farm harvested for hay/silage", "%", 1},
    {612, "Supplements eaten", "MJ ME/ha", 1},
    {613, "Total supplements/feed eaten", "%", 1},
    {717, "Average price of purchased/harvested supplement", "$/kg DM", 1},
    {718, "Interest & rent/total revenue", "%", 1},
    {719, "Operating profit margin", "%", 1},
    {720, "Farm wages (incl. unpaid management)/MS", "$/kg", 2},
    {721, "Farm wages (incl. unpaid management)/cow", "$/cow", 1},
    {722, "Farm wages (incl. unpaid management)/ha", "$/ha", 0},
    {724, "Farm working expenses/MS", "$/kg", 2},
    {725, "Farm working expenses/cow", "$/cow", 1},
    {726, "Farm working expenses/ha", "$/ha", 0},
    {728, "Feed purchased/harvested/MS", "$/kg", 2},
    {729, "Feed purchased/harvested/cow", "$/cow", 1},
    {730, "Feed purchased/harvested/ha", "$/ha", 0},
    {732, "Fertiliser & lime/MS", "$/kg", 2},
    {733, "Fertiliser & lime/cow", "$/cow", 1},
    {734, "Fertiliser & lime/ha", "$/ha", 0},
    {736, "Gross Farm Revenue/MS", "$/kg", 2},
    {737, "Gross Farm Revenue/cow", "$/cow", 1},
    {738, "Gross Farm Revenue/ha", "$/ha", 0},
    {740, "Interest & rent/MS", "$/kg MS", 2},
    {741, "Interest & rent/cow", "$/cow", 1},
    {742, "Interest & rent/ha", "$/ha", 0},
    {744, "Operating expenses/MS", "$/kg", 2},
    {745, "Operating expenses/cow", "$/cow", 1},
    {746, "Operating expenses/ha", "$/ha", 0},
    {748, "Operating profit (EFS)/MS", "$/kg", 2},
    {749, "Operating profit (EFS)/cow", "$/cow", 1},
    {750, "Operating profit (EFS)/ha", "$/ha", 0},
};

// A plain search by number, since the numbers have gaps. An unknown number gives nullptr, which
// the field's accessors turn into an empty name, empty units and one decimal.
const ThwFieldRow* thwRowOf(std::int32_t number) {
    for (const ThwFieldRow& row : ThwFieldTable)
        if (row.number == number) return &row;
    return nullptr;
}

// Goes by the mob's sex type alone, not by age; fillMilk adds its own age test for weights and
// intake.
bool thwIsCowMob(const TMob& mob) {
    return mob.MobClass().Sex().Sex() == TSexType::sxDairyHeifer;
}

// A dairy cow's live weight counts from this age on (months).
constexpr float ThwAdultMonths = 20.0f;

}  // namespace

// --- TThwField

std::string TThwField::Name() const {
    const ThwFieldRow* row = thwRowOf(FIndex);
    return row ? row->name : "";
}

std::string TThwField::Units() const {
    const ThwFieldRow* row = thwRowOf(FIndex);
    return row ? row->units : "";
}

int TThwField::Decimals() const {
    const ThwFieldRow* row = thwRowOf(FIndex);
    return row ? row->decimals : 1;
}

// The decimals pick the pattern, so field 720 with 2 decimals uses "0.00" and field 415 with 0
// uses "0". The clamp keeps the index inside the three patterns whatever the table holds.
std::string TThwField::AsString() const {
    static constexpr const char* patterns[] = {"0", "0.0", "0.00"};
    return FormatFloat(patterns[std::clamp(Decimals(), 0, 2)], FValue);
}

// --- TThwData

TThwField& TThwData::GetItem(int position) const {
    // The position is the place in the list, not the field number. After Fill the list runs in
    // ascending number.
    if (position < 0 || position >= Count()) throw ListIndexError(position);
    return *FList[static_cast<std::size_t>(position)];
}

// Finds the field or appends a new one, so asking for a number that is absent lengthens the list.
// The fields are held by pointer, so the reference stays valid when the list grows or is sorted.
TThwField& TThwData::GetByIndex(std::int32_t index) {
    for (const auto& field : FList)
        if (field->Index() == index) return *field;
    auto& field = *FList.emplace_back(std::make_unique<TThwField>());
    field.SetIndex(index);
    return field;
}

// Writes up to three consecutive fields, in the table's order of milk solids, cow and hectare.
// With 100000 kg, 300 cows and 100 ha, an amount of 90000 at first = 720 gives 720 = 0.90, 721 =
// 300 and 722 = 900. Each base is tested by itself, so a plan without cows still gets the other
// two.
void TThwData::perMSCowHa(std::int32_t first, float amount) {
    if (FMS > 0.0f) set(first, amount / FMS);
    if (FCows > 0.0f) set(first + 1, amount / FCows);
    if (FArea > 0.0f) set(first + 2, amount / FArea);
}

namespace {

// Moves the farm's display range to the twelve months from the run's start for a scope and puts
// it back after, with change notification stopped: the sheet's figures are the season's, and
// nothing another page shows changes, nothing is marked changed and nothing is left to undo.
class SeasonDisplay {
public:
    explicit SeasonDisplay(TCalendar& cal)
        : m_display(*cal.Display()),
          m_quiet(m_display),
          m_start(m_display.Start1Code()),
          m_count(m_display.Count()) {
        // The guard is already in place here, because members are initialised before the
        // constructor body runs. The old start and count were also read before this change.
        m_display.SetStart1Code(cal.Run()->Start1Code());
        m_display.SetCount(12);
    }
    // The body runs before the members are destroyed, so the range is put back while the guard
    // still holds notification off.
    ~SeasonDisplay() {
        m_display.SetStart1Code(m_start);
        m_display.SetCount(m_count);
    }
    // A copy would restore the range a second time, at the end of its own scope.
    SeasonDisplay(const SeasonDisplay&) = delete;
    SeasonDisplay& operator=(const SeasonDisplay&) = delete;

private:
    // Members are initialised in the order declared here: the guard needs the range reference, so
    // it must follow it.
    TMonthRange& m_display;
    SuppressGuard m_quiet;
    std::int32_t m_start;
    std::int32_t m_count;
};

}  // namespace

void TThwData::Fill(TPlan& plan) {
    TCalendar& cal = *plan.Cal();
    // Must be created before any display figure is read and must live to the end of Fill. Leaving
    // the function by any path, an exception included, restores the range.
    const SeasonDisplay season(cal);

    // The base figures.
    Clear();
    FCows = 0.0f;
    const TMonthList& months = cal.Display()->Months();
    TStockPeriodList& stock = plan.StockPeriods().AllUnits();
    // The peak is the highest milked count of any month, read with sub-code 0, over the whole
    // plan. Months without a stock set are passed over. FCows starts from zero above so that an
    // earlier fill's peak cannot win.
    for (int m = 0; m < months.Count(); ++m)
        if (TStockPeriodSet* set = stock.GetMonthByCode(months.GetMonth(m)->Code(), 0))
            if (set->MaxNumMilked() > FCows) FCows = set->MaxNumMilked();
    FArea = plan.Blocks().GetAreaTotal(-1);
    FMS = plan.MilkPeriods().Display().Data().ModelNetMilk().Solids().Total();
    // The switch governs only whether the three base figures appear as fields; the members are set
    // either way, as the later fills divide by them.
    if (DiagnosticReports()) {
        set(3, FArea);
        set(4, FCows);
        set(5, FMS);
    }

    fillReproduction(plan);
    fillFinancial(plan);
    fillMilk(plan);
    fillLandAndFeed(plan);

    // Needed because the finance fields, from 717, are added before the milk ones, from 519 up,
    // and field 526 comes with reproduction.
    std::stable_sort(FList.begin(), FList.end(),
                     [](const auto& a, const auto& b) { return a->Index() < b->Index(); });
}

// Calvings, matings and the condition at calving.
void TThwData::fillReproduction(TPlan& plan) {
    const TMonthRange& display = *plan.Cal()->Display();
    const TMonthList& months = display.Months();
    // Without a month there is no first or last year to read, so the whole group is left unset.
    if (months.Count() == 0) return;
    // Twelve months can touch two calendar years: a July start covers this year and the next. Each
    // mob is therefore asked for both years, and inDisplay drops what falls outside the season.
    const std::int32_t firstYear = months.GetMonth(0)->Year();
    const std::int32_t lastYear = months.GetMonth(months.Count() - 1)->Year();
    const auto inDisplay = [&display](double day) { return display.GetDateInRange(day); };

    float spring = 0.0f;
    float autumn = 0.0f;
    float submission = 0.0f;
    float inCalf = 0.0f;
    float weeksAB = 0.0f;
    float weeksMating = 0.0f;
    float empty = 0.0f;
    float matingDay = 0.0f;
    float calvingDay = 0.0f;
    float weight = 0.0f;
    float seasonCalvings = 0.0f;
    float week3 = 0.0f;
    float week6 = 0.0f;
    float week9 = 0.0f;
    ForEachMob(plan, [&](TMob& mob) {
        for (std::int32_t year = firstYear; year <= lastYear; ++year) {
            TReproSpreadYear& spread = mob.ReproSpread().GetByYear(year);
            TReproPeriodList& byMonth = spread.Months();
            for (int p = 0; p < byMonth.Count(); ++p) {
                const TCalvingPeriod& calving = byMonth.GetPeriod(p)->Calving();
                if (!inDisplay(calving.StartDate())) continue;
                const auto born = static_cast<float>(calving.GetNumBest(TSex1::sxAll));
                int y = 0;
                int month = 0;
                int day = 0;
                // The calving period's start month decides the side: August counts as spring,
                // March as autumn. Only the month is used; the year and day are decoded because
                // the call returns them together.
                DecodeDate(calving.StartDate(), y, month, day);
                (month >= 7 ? spring : autumn) += born;
            }

            // The mating is looked up by the year of the calving it leads to and kept only if that
            // calving falls in the season. The mating itself may lie before the displayed months.
            if (const TDairyMating* mating = mob.Events().FindMatingByCalvingYear1(year);
                mating && inDisplay(mating->CalvingDate())) {
                const auto mated = static_cast<float>(mating->NumMated());
                TMatingSpread& matingSpread = mating->Spread();
                TMatingPeriodList& weeks = matingSpread.Weeks();
                float submitted = 0.0f;
                float conceived = 0.0f;
                // Sums weekly percentages: submissions over the first three weeks, conceptions
                // over the first six. Weekly submissions of 30, 30 and 25 give 85. A shorter
                // mating simply ends the loop early.
                for (int w = 0; w < 6 && w < weeks.Count(); ++w) {
                    if (w < 3) submitted += weeks.GetPeriod(w)->SubmPct();
                    conceived += weeks.GetPeriod(w)->CalvingPct();
                }
                // Every mating figure is weighted by the cows mated and divided by their total
                // after the walk. Mobs of 100 cows at 80 and 300 at 90 give (8000 + 27000) / 400 =
                // 87.5, not the plain mean of 85.
                submission += mated * submitted;
                inCalf += mated * conceived;
                weeksAB += mated * static_cast<float>(weeks.WeeksAI());
                weeksMating += mated * static_cast<float>(weeks.WeeksMating());
                empty += mated * matingSpread.EmptyPct();
                matingDay += mated * static_cast<float>(DayOfTheYear(mating->EventDate()));
                calvingDay += mated * static_cast<float>(DayOfTheYear(mating->CalvingDate()));
                weight += mated;
            }

            TReproPeriodList& byWeek = spread.Weeks();
            // The year's weeks are taken or left as a whole, by the date of the first one. The
            // continue moves on to the next year, so anything added to the year loop for every
            // year must stand above it.
            if (byWeek.Count() == 0 || !inDisplay(byWeek.GetPeriod(0)->Date1())) continue;
            int week = 0;
            for (int p = 0; p < byWeek.Count(); ++p) {
                const auto born =
                    static_cast<float>(byWeek.GetPeriod(p)->Calving().GetNumBest(TSex1::sxAll));
                // Leading weeks without births are skipped, so week 1 is the first with a calving.
                // Once counting has started, empty weeks count too: births of 0, 0, 5, 0, 7 make
                // weeks 1 to 3 hold 5, 0 and 7, and week3 is 12. Each mob and year starts its own
                // count.
                if (week == 0 && born <= 0.0f) continue;
                ++week;
                seasonCalvings += born;
                // The three sums are cumulative: a birth in week 2 enters all of them, one in week
                // 8 only week9. Births after week 9 still count in the season's total, which
                // divides them.
                if (week < 4) week3 += born;
                if (week < 7) week6 += born;
                if (week < 10) week9 += born;
            }
        }
    });
    if (spring + autumn > 0.0f) set(406, spring * 100.0f / (spring + autumn));
    if (weight > 0.0f) {
        set(407, submission / weight);
        set(408, inCalf / weight);
        set(412, empty / weight);
        set(413, weeksAB / weight);
        set(414, weeksMating / weight);
        set(415, calvingDay / weight);
        set(416, matingDay / weight);
    }
    if (seasonCalvings > 0.0f) {
        set(409, week3 * 100.0f / seasonCalvings);
        set(410, week6 * 100.0f / seasonCalvings);
        set(411, week9 * 100.0f / seasonCalvings);
    }

    // The condition of the cows that calved: the lactating head gained from one period to the
    // next, by the dry cows' opening condition.
    float calved = 0.0f;
    float condition = 0.0f;
    ForEachMob(plan, [&](TMob& mob) {
        if (!thwIsCowMob(mob)) return;
        TMobPeriodSet& periods = mob.MobPeriods().AllUnits().All();
        // Starts at the second period because each is compared with the one before. The full
        // period list is walked, not the display's, so the first displayed period can be measured
        // against its predecessor outside the season.
        for (int p = 1; p < periods.Count(); ++p) {
            TMobPeriod& period = *periods.GetPeriod(p);
            if (!display.GetMonthCodeInRange(period.MonthCode())) continue;
            const auto gained = static_cast<float>(period.Lact().NumberTot() -
                                                   periods.GetPeriod(p - 1)->Lact().NumberTot());
            // A rise from 40 to 100 lactating cows with dry cows at condition 5.0 adds 60 to
            // calved and 300 to condition. A period with no opening condition is left out of both
            // sums, so it does not pull the average down.
            const float bcs = period.Dry().StartBCS();
            if (gained > 0.0f && bcs > 0.0f) {
                calved += gained;
                condition += gained * bcs;
            }
        }
    });
    if (calved > 0.0f) set(526, condition / calved);
}

// Money from the display range's financial results.
void TThwData::fillFinancial(TPlan& plan) {
    const TPlanFinancialData& money = plan.FinancialPeriods().Display().Data();
    const TExpFinancialData& expenses = money.Expenses();
    // The five feed costs are used twice: over the dry matter of supplements for field 717, and
    // over milk solids, cows and hectares for 728 to 730.
    const float feedCost = expenses.Conservation().Dollars() + expenses.FeedCrop().Dollars() +
                           expenses.CalfFeed().Dollars() + expenses.BoughtFeed().Dollars() +
                           expenses.Regrassing().Dollars();
    float suppDM = 0.0f;
    TSupplementList& supplements = plan.Supps();
    for (int i = 0; i < supplements.Count(); ++i) {
        TSupplement& supplement = *supplements.GetSupp(i);
        const TFeed* feed = supplement.Feed();
        // Without a feed the units cannot be converted to dry matter, so such a supplement adds
        // nothing.
        if (!feed) continue;
        TSuppPeriodSet& display = supplement.Periods().Display();
        suppDM += feed->UnitsToMeasure(display.Produced() + display.BoughtInclAuto(), 0,
                                       TFeedMeasure::fmDM);
    }
    if (suppDM > 0.0f) set(717, feedCost / suppDM);

    const float revenue = money.Revenue().Dollars();
    const float total = expenses.Total().Dollars();
    const float interest = money.ModelInterest().Dollars();
    const float runOff = expenses.RunOff().Dollars();
    // Both figures are percentages of revenue, so neither is set without it. The per-unit figures
    // below do not depend on this test.
    if (revenue > 0.0f) {
        set(718, (interest + runOff) * 100.0f / revenue);
        // Run-off is subtracted after the total, which already holds it, as the programme's
        // sheet does.
        set(719, (revenue - total - interest - runOff) * 100.0f / revenue);
    }
    perMSCowHa(720, expenses.Wages().Dollars() + expenses.MgtWage().Dollars());
    perMSCowHa(724, expenses.TotWorking().Dollars());
    perMSCowHa(728, feedCost);
    perMSCowHa(732, expenses.TotFertiliser().Dollars());
    perMSCowHa(736, revenue);
    // Run-off cost is added to interest here, as in field 718, and the sum fills the "Interest &
    // rent" fields 740 to 742.
    perMSCowHa(740, interest + runOff);
    perMSCowHa(744, total);
    // Revenue less every expense, not the operating surplus of the financial results.
    perMSCowHa(748, revenue - total);
}

// Milk, live weight and intake.
void TThwData::fillMilk(TPlan& plan) {
    const TCalendar& cal = *plan.Cal();
    const TMonthList& months = cal.Display()->Months();
    TMilkPeriodSet& milk = plan.MilkPeriods().Display();
    TStockPeriodList& stock = plan.StockPeriods().AllUnits();

    if (FCows > 0.0f) set(529, FMS / FCows);
    if (FArea > 0.0f) {
        set(530, FMS / FArea);
        float toDecember = 0.0f;
        for (int p = 0; p < milk.Count(); ++p) {
            const TMilkPeriod& period = *milk.GetPeriod(p);
            // Adds the displayed milk periods of July to December; those of January to June stay
            // out.
            if (period.Month() >= 7) toDecember += period.Data().ModelNetMilk().Solids().Total();
        }
        set(531, toDecember / FArea);
    }
    if (FMS > 0.0f)
        set(525, stock.Display().Data().InclOffFarm().GrossMilkSolids().DailyPerMilker());

    float peak = 0.0f;
    float december = 0.0f;
    for (int m = 0; m < months.Count(); ++m) {
        const TMonth& month = *months.GetMonth(m);
        for (std::int32_t third = 1; third <= 3; ++third) {
            // The local pointer hides the member function set inside this loop, so the fields can
            // only be written after it ends. A third without a stock set counts as 0 and cannot
            // become the peak.
            TStockPeriodSet* set = stock.GetMonthByCode(month.Code(), third);
            const float v =
                set ? set->Data().InclOffFarm().GrossMilkSolids().DailyPerMilker() : 0.0f;
            if (v > peak) peak = v;
            // The last third of December is the end point of the drop: a peak of 2.2 and a
            // December value of 1.65 give (2.2 - 1.65) * 100 / 2.2 = 25.
            if (month.Month() == 12 && third == 3) december = v;
        }
    }
    if (FMS > 0.0f) set(524, peak);
    if (peak > 0.0f) set(537, (peak - december) * 100.0f / peak);

    float winteredWeight = 0.0f;
    float peakWeight = 0.0f;
    float eaten = 0.0f;
    ForEachMob(plan, [&](TMob& mob) {
        if (!thwIsCowMob(mob)) return;
        TMobPeriodList& periods = mob.MobPeriods().AllUnits();
        TStockPeriodList& mobStock = mob.StockPeriods().AllUnits();
        for (int m = 0; m < months.Count(); ++m) {
            const TMonth& month = *months.GetMonth(m);
            // Works on months inside the run's range only; a displayed month beyond it is passed
            // over.
            if (!cal.Run()->GetMonthCodeInRange(month.Code())) continue;
            // The age is tested month by month, so a growing mob starts to count partway through
            // the season. Until then neither its weight nor its intake is added.
            if (mob.GetAge1(month.Code()) <= ThwAdultMonths) continue;
            for (std::int32_t third = 1; third <= 3; ++third) {
                // Weight is a snapshot, not a sum over time: the first third of July gives the
                // wintered weight and the first third of December the peak weight. Taking further
                // thirds would count the same animals again.
                if (third == 1 && (month.Month() == 7 || month.Month() == 12)) {
                    TMobPeriodSet* set = periods.GetMonthByCode(month.Code(), 1);
                    if (TMobPeriod* first = set ? set->First() : nullptr) {
                        TMobSubPeriod& all = first->All();
                        // Head times opening live weight gives the mob's total kilograms: 200 cows
                        // at 480 kg add 96000.
                        const float weight = static_cast<float>(all.NumberTot()) * all.StartLwt();
                        (month.Month() == 7 ? winteredWeight : peakWeight) += weight;
                    }
                }
                // Intake, unlike weight, is summed over every third of every counted month, in
                // kilograms of dry matter.
                if (TStockPeriodSet* set = mobStock.GetMonthByCode(month.Code(), third))
                    eaten += set->Data().InclOffFarm().All().Demand().Total().Eaten().DM().Total();
            }
        }
    });
    // Kilograms eaten become tonnes: 150000 kg of live weight on 1500000 kg eaten gives 150000 /
    // 1500 = 100 kg per tonne. Field 533 below uses the same intake undivided.
    if (eaten > 0.0f) set(528, peakWeight / (eaten / 1000.0f));
    if (peakWeight > 0.0f) set(532, FMS * 100.0f / peakWeight);
    if (FMS > 0.0f) set(533, eaten / FMS);
    if (FArea > 0.0f) {
        set(534, peakWeight / FArea);
        set(535, winteredWeight / FArea);
    }

    float lactatingDays = 0.0f;
    float onceADayDays = 0.0f;
    ForEachMob(plan, [&](TMob& mob) {
        TMobPeriodSet& periods = mob.MobPeriods().AllUnits().Display();
        for (int p = 0; p < periods.Count(); ++p) {
            TMobPeriod& period = *periods.GetPeriod(p);
            // Days are added per mob period without weighting by head, so a small mob counts as
            // much as a large one. With 270 lactating days and 90 once-a-day days, field 536 is
            // 33.3.
            const auto days = static_cast<float>(period.Days());
            if (period.Lact().Any()) lactatingDays += days;
            if (period.OAD().Any()) onceADayDays += days;
        }
    });
    if (lactatingDays > 0.0f) set(536, onceADayDays * 100.0f / lactatingDays);
    if (FMS > 0.0f) set(527, plan.DisplayLactLength());
}

// Land and feed.
void TThwData::fillLandAndFeed(TPlan& plan) {
    // The total area of all blocks for both, as the programme's sheet takes it.
    set(301, FArea);
    set(302, FArea);
    if (FArea > 0.0f) {
        float nitrogen = 0.0f;
        float cropped = 0.0f;
        float conserved = 0.0f;
        TPastoralBlockList& blocks = plan.Blocks().PastoralList();
        // The sums run over the pastoral blocks, while the divisor is the area of all blocks.
        for (int b = 0; b < blocks.Count(); ++b) {
            TPastoralBlock& block = *blocks.GetBlock(b);
            // Every event of the block, of whatever season.
            nitrogen += block.Nitrogen().Amount();
            // Feed crops and cash crops count together as cropped area; conservation has its own
            // sum for field 611.
            cropped += block.Crops().FeedCropTotalArea() + block.Crops().CashCropTotalArea();
            conserved += block.Crops().ConservationTotalArea();
        }
        set(310, nitrogen / FArea);
        set(603, cropped * 100.0f / FArea);
        set(611, conserved * 100.0f / FArea);
    }
    set(604, plan.ModelPeriods().AllUnits().Display().Data().Pasture().MeanCover());

    // Demand covers all animals with those off the farm included, over the season set up by Fill.
    // It also supplies the totals for fields 608, 612 and 613 further down.
    const TDietField& demand =
        plan.StockPeriods().AllUnits().Display().Data().InclOffFarm().All().Demand();
    const float pastureEaten = demand.Pasture().Eaten().DM().Total();
    // Kilograms become tonnes before the division by area: 900000 kg on 75 ha gives 12.0.
    if (FArea > 0.0f) set(605, pastureEaten / 1000.0f / FArea);

    float importedDM = 0.0f;
    float utilisedDM = 0.0f;
    float importedME = 0.0f;
    float harvestedDM = 0.0f;
    float eatenDM = 0.0f;
    float eatenTDM = 0.0f;
    TSupplementList& supplements = plan.Supps();
    for (int i = 0; i < supplements.Count(); ++i) {
        TSupplement& supplement = *supplements.GetSupp(i);
        const TFeed* feed = supplement.Feed();
        if (!feed) continue;
        TSuppPeriodSet& display = supplement.Periods().Display();
        const float bought = display.BoughtInclAuto();
        // The same bought amount is converted three ways, to dry matter, utilised dry matter and
        // energy, so that the ratios in fields 606 and 607 rest on one quantity.
        importedDM += feed->UnitsToMeasure(bought, 0, TFeedMeasure::fmDM);
        utilisedDM += feed->UnitsToMeasure(bought, 0, TFeedMeasure::fmUtilDM);
        importedME += feed->UnitsToMeasure(bought, 0, TFeedMeasure::fmME);
        harvestedDM += feed->UnitsToMeasure(display.Produced(), 0, TFeedMeasure::fmDM);
        // What was bought can be eaten only once: consumed beyond it is the farm's own.
        const float importedEaten = std::min(bought, display.Consumed());
        // With 50 bought and 80 consumed, 50 count as imported; with 30 consumed, only 30 do. The
        // amount is kept in kilograms for the share in field 608 and in tonnes for the per-hectare
        // fields 609 and 610.
        eatenDM += feed->UnitsToMeasure(importedEaten, 0, TFeedMeasure::fmDM);
        eatenTDM += feed->UnitsToMeasure(importedEaten, 0, TFeedMeasure::fmTDM);
    }
    set(601, importedDM);
    set(602, harvestedDM);
    // Both are averages weighted by dry matter over all bought supplements: 1000 kg bought with
    // 850 kg utilised gives 85 in field 607.
    if (importedDM > 0.0f) {
        set(606, importedME / importedDM);
        set(607, utilisedDM / importedDM * 100.0f);
    }
    const float totalEaten = demand.Total().Eaten().DM().Total();
    if (totalEaten > 0.0f) set(608, eatenDM / totalEaten * 100.0f);
    if (FArea > 0.0f) {
        set(609, (eatenTDM + pastureEaten / 1000.0f) / FArea);
        set(610, eatenTDM / FArea);
        set(612, demand.Supplement().Eaten().ME().Total() / FArea);
    }
    // Takes all supplement eaten, the farm's own included, whereas field 608 counts the imported
    // part only.
    if (totalEaten > 0.0f) set(613, demand.Supplement().Eaten().DM().Total() * 100.0f / totalEaten);
}

}  // namespace verdane
