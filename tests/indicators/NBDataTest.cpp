// The nitrogen balance: a month's totals and plot bounds, the month list, and the fill of a
// plan's blocks.
#include "indicators/NBData.h"

#include "../land/LandTestSupport.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "dairy/MilkPeriod.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MonthMilk.h"
#include "dairy/MonthMilkData.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "land/NitrogenList.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

// The margin is a ninth of the plotted span, which reaches from the lower of 0 and the net up to
// the total in. In the second case that is -45 to 45, so 90 / 9 = 10 and the bounds become -55 and
// 55. In the first the net is positive, so the span starts at 0 and the minimum is just -10.
TEST(NBPeriod, TotalsAndPlotBounds) {
    TNBData data;
    TNBPeriod& period = data.Months.Add();
    EXPECT_EQ(&period.Data(), &data);
    // An empty period is plotted as if its span were 1, which keeps the upper and lower bounds
    // apart.
    EXPECT_FLOAT_EQ(period.Margin(), 1.0f / 9.0f);
    EXPECT_FLOAT_EQ(period.Max(), 1.0f / 9.0f);
    EXPECT_FLOAT_EQ(period.Min(), -1.0f / 9.0f);

    const struct {
        float fert, suppIn, lwtIn, milk, suppOut, lwtOut;
        float margin, max, net, min;
    } cases[] = {{60, 20, 10, 30, 10, 5, 10, 100, 45, -10},
                 {25, 15, 5, 60, 20, 10, 10, 55, -45, -55}};
    for (const auto& row : cases) {
        period.Fert = row.fert;
        period.SuppIn = row.suppIn;
        period.LwtIn = row.lwtIn;
        period.Milk = row.milk;
        period.SuppOut = row.suppOut;
        period.LwtOut = row.lwtOut;
        EXPECT_EQ(period.TotalIn(), row.fert + row.suppIn + row.lwtIn);
        EXPECT_EQ(period.TotalOut(), row.milk + row.suppOut + row.lwtOut);
        EXPECT_FLOAT_EQ(period.Margin(), row.margin);
        EXPECT_FLOAT_EQ(period.Max(), row.max);
        EXPECT_FLOAT_EQ(period.Net(), row.net);
        EXPECT_FLOAT_EQ(period.Min(), row.min);
    }
    // This period belongs to the data but is not in its month list. Adding the last case twice
    // must accumulate, giving a total in of 90 rather than 45.
    TNBPeriod sum(data);
    sum.IncFrom(period);
    sum.IncFrom(period);
    EXPECT_EQ(sum.TotalIn(), 2.0f * period.TotalIn());
    EXPECT_EQ(sum.LwtOut, 2.0f * period.LwtOut);
    sum.Clear();
    EXPECT_EQ(sum.TotalIn(), 0.0f);
    EXPECT_EQ(sum.TotalOut(), 0.0f);
}

// The period carries sub code 2 and is still found by its month code alone. Its end date is part
// of the range: 10 to 39 is 30 days, 39 is found and 40 is not.
TEST(NBPeriodList, ByCodeIgnoresTheSubCode) {
    TNBData data;
    TNBPeriod& first = data.Months.Add();
    first.StartDate = 10;
    first.EndDate = 39;
    first.MonthCode = 201909;
    first.SubCode = 2;
    EXPECT_EQ(first.Days(), 30);
    EXPECT_EQ(data.Months.GetByCode(201909), &first);
    EXPECT_EQ(data.Months.GetByCode(201910), nullptr);
    EXPECT_EQ(data.Months.GetByDate(39), &first);
    EXPECT_EQ(data.Months.GetByDate(40), nullptr);
    EXPECT_EQ(data.Months.GetPeriod(1), nullptr);
    data.MissingCP = 2;
    data.MissingCPName = "Hay";
    data.Clear();
    EXPECT_EQ(data.Months.Count(), 0);
    EXPECT_EQ(data.MissingCP, 0);
    EXPECT_EQ(data.MissingCPName, "");
}

// Two 20 ha blocks in a run and display of June 2019 to May 2020, each with 25 kg N/ha on
// 8 September.
class NBPlanFill : public ::testing::Test {
protected:
    // The references north and south are bound before this body runs, so the loop changes the
    // farm's own blocks. Each gets 20 ha * 25 = 500 kg N, and no fertiliser type is set.
    NBPlanFill() {
        land.farm.FarmCal()->Display()->SetStart1Code(201906);
        land.farm.FarmCal()->Display()->SetCount(12);
        for (TPastoralBlock* block : {&north, &south}) {
            auto& nitrogen = *static_cast<TNitrogen*>(block->Nitrogen().AddItem());
            nitrogen.SetDate1(EncodeDate(2019, 9, 8));
            nitrogen.SetArea(20.0f);
            nitrogen.SetRate(25.0f);
        }
    }
    TPlan& plan() { return *land.farm.Plan(); }

    // The land must stay first, since both blocks are created in its farm.
    LandFarm land;
    TPastoralBlock& north = land.addBlock("North", 20.0f);
    TPastoralBlock& south = land.addBlock("South", 20.0f);
};

// Unit -1 takes in all blocks, 1000 kg N in September 2019. A denominator of 40 turns that into
// 25, and unit 1 keeps only the south block's 500.
TEST_F(NBPlanFill, FertiliserOfTheUnitsBlocksByDenominator) {
    TNBData data;
    data.FillFromPlan(plan(), -1, 1.0f);
    EXPECT_EQ(data.Name, "Farm");
    ASSERT_EQ(data.Months.Count(), 12);
    for (int m = 0; m < 12; ++m) {
        const TNBPeriod& period = *data.Months.GetPeriod(m);
        EXPECT_EQ(period.Fert, period.MonthCode == 201909 ? 1000.0f : 0.0f) << period.MonthCode;
        EXPECT_EQ(period.TotalOut(), 0.0f);
        EXPECT_EQ(period.SubCode, 0);
    }
    EXPECT_EQ(data.Display.Fert, 1000.0f);
    EXPECT_EQ(data.MissingCP, 0);

    TNBData zero;
    // A denominator of 0 acts like 1, so the amounts come out undivided instead of infinite.
    zero.FillFromPlan(plan(), -1, 0.0f);
    EXPECT_EQ(zero.Display.Fert, 1000.0f);
    TNBData perHa;
    perHa.FillFromPlan(plan(), -1, 40.0f);
    EXPECT_EQ(perHa.Months.GetByCode(201909)->Fert, 25.0f);

    // The block is moved only now, because the fills above need both blocks in their starting
    // unit.
    south.SetInitialUnit(1);
    TNBData unit;
    unit.FillFromPlan(plan(), 1, 1.0f);
    EXPECT_EQ(unit.Display.Fert, 500.0f);
}

// Even with nothing to add and a denominator of 0, the fill must create all twelve months and
// leave zeros, not NaN. The bounds are then those of an empty period.
TEST(NBEmptyPlan, APlanWithNothingGivesZeros) {
    LandFarm land;
    land.farm.FarmCal()->Display()->SetStart1Code(201906);
    land.farm.FarmCal()->Display()->SetCount(12);
    land.addBlock("North", 20.0f);
    TNBData data;
    data.FillFromPlan(*land.farm.Plan(), -1, 0.0f);
    ASSERT_EQ(data.Months.Count(), 12);
    for (int m = 0; m < 12; ++m) {
        const TNBPeriod& period = *data.Months.GetPeriod(m);
        EXPECT_EQ(period.TotalIn(), 0.0f);
        EXPECT_EQ(period.TotalOut(), 0.0f);
        EXPECT_FLOAT_EQ(period.Margin(), 1.0f / 9.0f);
        EXPECT_FLOAT_EQ(period.Min(), -1.0f / 9.0f);
    }
}

// Milk and supplements of a plan whose run and display are June 2019 to May 2020: feeds of 1 kg
// units at 100 % DM, and the plan's milk by thirds entered as the plan's fill leaves it.
class NBMilkAndSupplements : public ::testing::Test {
protected:
    // Only the display start is set; the tests below still expect twelve months.
    NBMilkAndSupplements() { land.farm.FarmCal()->Display()->SetStart1Code(201906); }
    TPlan& plan() { return *land.farm.Plan(); }

    // With 1 kg units at 100 % dry matter, an amount bought or sold equals kilograms of dry
    // matter, so only crude protein has to be converted in the expected values.
    TSupplement& supplement(const std::string& name, float crudeProtein, bool milk = false) {
        auto& feed = *static_cast<TFeed*>(land.farm.Feeds().AddItem());
        feed.SetName(name);
        feed.SetUnitName("kg");
        feed.SetUnitSize(1.0f);
        feed.SetDM(100.0f);
        feed.SetCrudeProtein(crudeProtein);
        feed.SetIsMilk(milk);
        return *plan().Supps().FindOrCreateByFeed(feed);
    }
    // Every third of the run, with the given best net milk protein in each third of a month.
    void milkProtein(std::int32_t code, float perThird) {
        TMilkPeriodList& milk = plan().MilkPeriods();
        // The list is emptied first, so a second call replaces the milk instead of adding to it.
        milk.Clear();
        const TMonthList& months = land.farm.FarmCal()->Run()->Months();
        for (int m = 0; m < months.Count(); ++m) {
            const TMonth& month = *months.GetMonth(m);
            for (std::int32_t third = 0; third < 3; ++third) {
                TMilkPeriod& period = milk.Add();
                period.SetStartDate(month.StartDateInt() + 10 * third);
                // The last third runs to the end of the month and takes up its varying length:
                // October splits into days 1 to 10, 11 to 20 and 21 to 31.
                period.SetEndDate(third < 2 ? month.StartDateInt() + 10 * third + 9
                                            : month.EndDateInt());
                // Only the chosen month gets protein, so milk turning up in another month would be
                // noticed.
                period.Data().BestNetMilk().Protein().SetTotal(month.Code() == code ? perThird
                                                                                    : 0.0f);
            }
        }
        // All periods must be in place before the sets are refreshed; the list is marked intact
        // last, when nothing more is added.
        milk.RefreshSets();
        milk.SetIntact(true);
    }

    LandFarm land;
};

// Three thirds of 333.33 make 1000 of protein; 1000 / 6.25 = 160 of nitrogen, and the denominator
// of 100 gives 1.6.
TEST_F(NBMilkAndSupplements, MilkProteinOverSixPointTwoFiveForEveryUnit) {
    milkProtein(201910, 1000.0f / 3.0f);
    // No block is put in unit 1, yet the result must be the same as for the whole farm: milk is
    // not split by unit.
    for (const std::int32_t unit : {-1, 1}) {
        SCOPED_TRACE(unit);
        TNBData data;
        data.FillFromPlan(plan(), unit, 100.0f);
        ASSERT_EQ(data.Months.Count(), 12);
        for (int m = 0; m < 12; ++m) {
            const TNBPeriod& period = *data.Months.GetPeriod(m);
            EXPECT_FLOAT_EQ(period.Milk, period.MonthCode == 201910 ? 1.6f : 0.0f)
                << period.MonthCode;
            EXPECT_EQ(period.TotalOut(), period.Milk);
        }
        EXPECT_FLOAT_EQ(data.Display.Milk, 1.6f);
    }
}

// 500 kg at 18 % protein holds 90 kg, and 90 / 6.25 = 14.4 of nitrogen; the 250 kg sold gives 7.2.
// The amounts are entered by third and must appear in their month, whatever the unit, with a
// denominator of 2 halving them.
TEST_F(NBMilkAndSupplements, SupplementsBoughtAndSoldByTheirCrudeProtein) {
    TSupplement& barley = supplement("Barley", 18.0f);
    barley.SetBought(201909, 1, 500.0f);
    barley.SetSold(201911, 3, 250.0f);
    for (const std::int32_t unit : {-1, 1}) {
        SCOPED_TRACE(unit);
        for (const float d : {1.0f, 2.0f}) {
            TNBData data;
            data.FillFromPlan(plan(), unit, d);
            EXPECT_FLOAT_EQ(data.Months.GetByCode(201909)->SuppIn, 14.4f / d);
            EXPECT_FLOAT_EQ(data.Months.GetByCode(201911)->SuppOut, 7.2f / d);
            EXPECT_FLOAT_EQ(data.Display.SuppIn, 14.4f / d);
            EXPECT_FLOAT_EQ(data.Display.SuppOut, 7.2f / d);
            EXPECT_EQ(data.Months.GetByCode(201910)->SuppIn, 0.0f);
            EXPECT_EQ(data.MissingCP, 0);
        }
    }
}

// Undefined crude protein (below 0) in a supplement bought or sold is counted, except for a milk
// feed; the name kept is that of the first in list order. Crude protein of exactly 0 is defined.
TEST_F(NBMilkAndSupplements, SupplementsWithoutCrudeProteinAreCountedAndAddNothing) {
    // Hay and Baleage make the count of 2. Milk powder is excused as a milk feed, Straw has a
    // defined protein of 0, and Silage is not bought.
    const struct {
        const char* name;
        float crudeProtein;
        bool milk;
        bool bought;
    } rows[] = {
        {"Hay", -1.0f, false, true},     {"Milk powder", -1.0f, true, true},
        {"Straw", 0.0f, false, true},    {"Silage", -1.0f, false, false},
        {"Baleage", -1.0f, false, true},
    };
    for (const auto& row : rows) {
        TSupplement& supp = supplement(row.name, row.crudeProtein, row.milk);
        if (row.bought) supp.SetBought(201908, 2, 300.0f);
    }
    TNBData data;
    data.FillFromPlan(plan(), -1, 1.0f);
    EXPECT_EQ(data.MissingCP, 2);
    EXPECT_EQ(data.MissingCPName, "Hay");
    // An undefined protein of -1 must not enter the sum as a number: 300 kg at -1 % would take off
    // 0.48 of nitrogen for each such feed.
    EXPECT_EQ(data.Display.SuppIn, 0.0f);
    EXPECT_EQ(data.Display.TotalIn(), 0.0f);
}

}  // namespace
}  // namespace verdane::test
