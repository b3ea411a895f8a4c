// The plan's denominators and model checks over hand-filled result lists.
#include "Common/UndoDaily.h"
#include "EnterpriseMoneyTestSupport.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "dairy/MilkPeriod.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MilkPeriodSet.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "farm/Blocks.h"
#include "farm/FarmletData.h"
#include "farm/ForestryBlock.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Target.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobSubPeriod.h"
#include "herd/StockPeriodSet.h"
#include "land/CoverLog.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Checks the figures a plan derives from its period lists, against inputs small enough to work out
// by hand. The base fixture swaps the plan's own land and model fills for handlers that write one
// period over the whole run, so the tests that call them look at the reading side alone. The
// fixture derived from it mostly leaves the plan's own fills in place and changes what they draw
// on: blocks, covers, targets, supplements and the herd's milk. Order matters throughout: inputs
// are set first, lists filled earlier are touched where needed, and the results are read last.
class PlanResultsTest : public EnterpriseMoneyFixture {
protected:
    // Adds a pastoral block to a farm unit. Units count from 0, so the loop runs until the farmlet
    // at that index exists: unit 1 needs two farmlets. Farmlets already there are kept, so calls
    // may come in any order of unit.
    TPastoralBlock& addBlock(float area, std::int32_t unit = 0) {
        while (plan().Farmlets().Count() <= unit) plan().Farmlets().List().AddItem();
        auto* block = static_cast<TPastoralBlock*>(plan().Blocks().PastoralList().AddItem());
        block->SetArea(area);
        block->SetInitialUnit(unit);
        return *block;
    }
    std::int32_t runStart() { return cal().Run()->StartDateInt(); }
    std::int32_t runEnd() { return cal().Run()->EndDateInt(); }
    // The plan's land list as one period over the run: pastoral and pasture area by hand.
    void fillLand(float pastoral, float pasture) {
        // The handler runs after fillLand has returned, so it holds its own copies of both areas.
        // It also holds the fixture's pointer and must not outlive the fixture.
        plan().LandPeriods().SetOnFill([=, this](TPeriodList& sender) {
            auto& list = static_cast<TLandPeriodList&>(sender);
            // Emptying the list first keeps a second fill from leaving two periods over the same
            // days.
            list.Clear();
            TLandPeriod& period = list.Add();
            period.SetStartDate(runStart());
            period.SetEndDate(runEnd());
            period.SetDays(runEnd() - runStart() + 1);
            const auto days = static_cast<float>(period.Days());
            period.Data().Area().SetPastoral(pastoral);
            // Grazing area is held as hectare-days, while the pastoral area above is plain
            // hectares. 120 ha is stored as 120 times the days of the run, and a reader divides by
            // days to get 120 back.
            period.Data().Area().GrazeArea().SetAllTotals(pasture * days);
            // The rest of the pastoral area becomes cash crop, so the parts add up: 150 ha less
            // 120 ha of pasture leaves 30 ha. Pasture must not exceed pastoral, or this turns
            // negative.
            period.Data().Area().SetCashCrop(pastoral - pasture);
            list.RefreshSets();
        });
    }
    // One model period over the run with the demand met and covers given.
    void fillModel(float demandMet, float startCover, float finishCover) {
        plan().ModelPeriods().SetOnFill([=, this](TPeriodList& sender) {
            auto& list = static_cast<TModelPeriodList&>(sender);
            list.Clear();
            TModelPeriod& period = list.Add();
            period.SetStartDate(runStart());
            period.SetEndDate(runEnd());
            period.SetDays(runEnd() - runStart() + 1);
            const auto days = static_cast<float>(period.Days());
            period.Data().Feed().DMNet().SetTotal(100 * days);
            // Net feed is 100 a day and the deficit is the share not met, so 0.98 gives a
            // shortfall of 2 a day and 1.0 gives none.
            period.Data().Feed().Deficit().SetTotal((1 - demandMet) * 100 * days);
            // Covers on 10 ha of grazing.
            period.Data().Feed().GrazeArea().SetAllTotals(10 * days);
            // Cover is stored as mass per hectare times the 10 ha: 1800 becomes 18000. It belongs
            // to one moment, the start or the finish, so unlike the grazing area it is not
            // multiplied by days.
            period.Data().Pasture().GreenCover().Start().SetTotal(startCover * 10);
            period.Data().Pasture().GreenCover().Finish().SetTotal(finishCover * 10);
            list.RefreshSets();
        });
    }
};

// The inputs differ from one another so that a code reading the wrong one shows up: 150 ha
// pastoral against 120 ha of pasture, and 200 head on the farm against 250 with those off it. The
// blocks also add up to 150 ha, in line with the land list.
TEST_F(PlanResultsTest, DenominatorsByCode) {
    addBlock(100);
    addBlock(50);
    fillLand(150, 120);
    plan().StockPeriods().SetOnFill([this](TPeriodList& sender) {
        auto& list = static_cast<TStockPeriodList&>(sender);
        list.Clear();
        TStockPeriod& period = list.Add();
        period.SetStartDate(runStart());
        period.SetEndDate(runEnd());
        // Days is read here without SetDays having been called, so both dates have to be in place
        // before this line.
        const auto days = static_cast<float>(period.Days());
        // Head numbers are stored as head-days, which is why the 'H' row expects 200 and not 200
        // times the length of the run.
        period.Data().OnFarm().All().Number().SetAllTotals(200 * days);
        period.Data().InclOffFarm().All().Number().SetAllTotals(250 * days);
        list.RefreshSets();
    });
    const struct {
        char code;
        float expected;
    } rows[] = {{'A', 150}, {'F', 150}, {'E', 120}, {'G', 120}, {'H', 200},
                {'M', 0},   {'T', 1},   {'Q', 0},   {'S', 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        // The window is ten days although the lists hold one period over the whole run, so totals
        // must be brought back to a daily level before they can match. Unit -1 asks for the whole
        // plan.
        EXPECT_FLOAT_EQ(plan().GetDenom(row.code, runStart(), runStart() + 9, -1), row.expected);
    }
}

// No land handler is set here, so the areas come from the two blocks. Unit 5 has no block, and 'T'
// still gives 1 for it.
TEST_F(PlanResultsTest, AreaDenominatorsFollowTheFarmUnit) {
    addBlock(100, 0);
    addBlock(40, 1);
    EXPECT_FLOAT_EQ(plan().GetDenom('A', runStart(), runEnd(), 1), 40);
    EXPECT_FLOAT_EQ(plan().GetDenom('F', runStart(), runEnd(), 0), 100);
    EXPECT_FLOAT_EQ(plan().GetDenom('T', runStart(), runEnd(), 5), 1);
}

// The second row changes just the demand met and the third just the finish cover, so each "Not
// Feasible" has a single cause. A shortfall of 2% is already too much, and the lowest finish cover
// allowed lies above 1600 and not above 1900.
TEST_F(PlanResultsTest, StatusTellsTheFeasibilityOfTheDisplayedModelResults) {
    const struct {
        const char* name;
        float demandMet;
        float start;
        float finish;
        const char* expected;
    } rows[] = {{"met, high covers", 1.0f, 1800, 1900, "Feasible"},
                {"demand not met", 0.98f, 1800, 1900, "Not Feasible"},
                {"low finish cover", 1.0f, 1800, 1600, "Not Feasible"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        fillModel(row.demandMet, row.start, row.finish);
        // Touch makes the next read fill the list again with this row's handler; without it the
        // periods of the row before could still be the ones judged.
        plan().ModelPeriods().Touch();
        EXPECT_EQ(plan().Status(), row.expected);
    }
}

// The finish cover, 2450, is above the start cover, 2100, so a maximum taken over starting covers
// alone would fail. A list with no plans gives 0.
TEST_F(PlanResultsTest, MaxCoverIsTheHighestOverThePlans) {
    TPlanList empty(nullptr);
    EXPECT_EQ(empty.MaxCover(), 0.0f);
    fillModel(1.0f, 2100, 2450);
    EXPECT_FLOAT_EQ(m_farm.Plans().MaxCover(), 2450);
}

// Plan fills -----------------------------------------------------------------------------------

class PlanFillsTest : public PlanResultsTest {
protected:
    // Unit -1 gives the whole plan's list, 0 and up that of a farm unit. The pointer is
    // dereferenced unchecked, so the unit must have a list.
    TLandPeriodList& land(int unit = -1) { return *plan().LandPeriods().GetByUnit(unit); }
    // The first days of the land periods of a run month.
    std::vector<int> startsIn(std::int32_t code) {
        std::vector<int> days;
        // The 0 selects the month as a whole, so periods of all its thirds come back; 1 to 3 pick
        // a single third in the milk tests below.
        TLandPeriodSet& month = *land().GetMonthByCode(code, 0);
        for (int i = 0; i < month.Count(); ++i)
            days.push_back(month.GetPeriod(i)->StartDateInt() - month.StartDateInt() + 1);
        // The days count from 1: a period starting with the month gives 1, one starting ten days
        // later gives 11.
        return days;
    }
    // Turns a month code and a day into the integer date the lists use. The day is not checked
    // against the month's length, so 32 in August would give 1 September.
    std::int32_t day(std::int32_t code, int dayOfMonth) {
        return runMonth(monthIndex(code)).StartDateInt() + dayOfMonth - 1;
    }
    TTarget& target() { return m_farm.Target(); }
    // The feed of the plan's colostrum supplement: a calf feed in litres.
    TFeed& addColostrumFeed() {
        auto& feed = *static_cast<TFeed*>(m_farm.Feeds().AddItem());
        // The name is what marks the feed as colostrum: a later test renames it and the plan then
        // finds no colostrum supplement.
        feed.SetName("Colostrum/Milk");
        feed.SetFeedClass(TFeedClass::fcCalfFeed);
        feed.SetUnitName("litre");
        // With litres and a unit size of 1, a bought amount of 100 reads as 100 litres of calf
        // milk.
        feed.SetUnitSize(1.0f);
        return feed;
    }
    // Milk including off the farm by ten-day third, as the herd run leaves it: fat(month index)
    // kg, half as much protein, 25 litres per kg of fat in every third.
    template <class Fat>
    void fillThirds(TStockPeriodList& list, Fat fat) {
        list.Clear();
        for (int i = 0; i < cal().Run()->Months().Count(); ++i) {
            const TMonth& month = runMonth(i);
            for (int third = 0; third < 3; ++third) {
                TStockPeriod& period = list.Add();
                period.SetStartDate(month.StartDateInt() + 10 * third);
                // The first two thirds last ten days and the last runs to the month's end, so it
                // has 11 days in August and 8 in a 28-day February.
                period.SetEndDate(third < 2 ? month.StartDateInt() + 10 * third + 9
                                            : month.EndDateInt());
                // Just the figures that include stock off the farm are filled, so a milk fill that
                // read the on-farm figures would find nothing here.
                TStockSubData& all = period.Data().InclOffFarm();
                all.GrossMilkFat().SetTotal(fat(i));
                all.GrossMilkProtein().SetTotal(fat(i) / 2);
                all.GrossMilk().SetTotal(25 * fat(i));
            }
        }
        list.RefreshSets();
        // Marks the list as up to date, so that reading it does not start a herd run that would
        // replace the hand-made periods. A later change that touches the herd's results undoes
        // this, so inputs have to be set before the call.
        list.SetIntact(true);
    }
};

// Twelve months of three thirds make the 36 periods. They exist even with no land to hold, so
// lookups by date work on an empty plan.
TEST_F(PlanFillsTest, APlanWithoutBlocksHasOneEmptyLandPeriodPerThird) {
    ASSERT_EQ(land().Count(), 36);
    for (int i = 0; i < land().Count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(land().GetPeriod(i)->Data().Area().Total(), 0.0f);
        EXPECT_EQ(land().GetPeriod(i)->Data().PGRSimple().Total(), 0.0f);
    }
    EXPECT_EQ(startsIn(202008), (std::vector<int>{1, 11, 21}));
}

// A cover dated inside a third splits it at that date. One on the 15th turns 11 to 20 August into
// 11 to 14 and 15 to 20, which makes 37 periods; dates outside the run split nothing.
TEST_F(PlanFillsTest, CoversInsideTheRunStartPeriods) {
    const struct {
        const char* name;
        std::int32_t day;
        int periods;
    } rows[] = {{"on the 15th", day(202008, 15), 37},
                {"before the run", runStart() - 3, 36},
                {"after the run", runEnd() + 1, 36}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Covers left from the row before would add their own split, so each row starts with none.
        // There is no Touch here: the land list has to follow the change of covers by itself.
        plan().Covers().Clear();
        plan().Covers().FindOrCreateOn(row.day)->SetMass(2100);
        EXPECT_EQ(land().Count(), row.periods);
    }
    plan().Covers().Clear();
    plan().Covers().FindOrCreateOn(day(202008, 15))->SetMass(2100);
    EXPECT_EQ(startsIn(202008), (std::vector<int>{1, 11, 15, 21}));
    EXPECT_EQ(land().GetByStartDate(day(202008, 11))->Days(), 4);
}

// The whole plan's list holds 100 + 40 = 140 ha, and each unit's list holds its own block. The
// denominator for unit 1 must then agree with that unit's list, 40 ha.
TEST_F(PlanFillsTest, TheLandIsTheSumOfTheBlocksOfTheUnit) {
    addBlock(100, 0);
    addBlock(40, 1);
    const std::int32_t first = day(202008, 1);
    EXPECT_FLOAT_EQ(land().GetByDate(first)->Data().Area().Pastoral(), 140);
    EXPECT_FLOAT_EQ(land(0).GetByDate(first)->Data().Area().Pastoral(), 100);
    EXPECT_FLOAT_EQ(land(1).GetByDate(first)->Data().Area().Pastoral(), 40);
    EXPECT_FLOAT_EQ(plan().GetDenom('G', first, first + 9, 1), 40);
}

TEST_F(PlanFillsTest, ForestryCountsInItsUnitsListAndTheWholeFarmsOnly) {
    addBlock(100, 0);
    addBlock(40, 1);
    auto& forest = *static_cast<TBlock*>(plan().Blocks().Forestry().List().AddItem());
    // The 30 ha is unlike either block, so the sum tells which areas went into it.
    forest.SetArea(30);
    forest.SetInitialUnit(1);
    const std::int32_t first = day(202008, 1);
    const struct {
        int unit;
        float forestry;
    } rows[] = {{-1, 30}, {0, 0}, {1, 30}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.unit);
        TAreaData& areas = land(row.unit).GetByDate(first)->Data().Area();
        EXPECT_FLOAT_EQ(areas.Forestry(), row.forestry);
        // The forest must not turn up a second time as undeveloped land, in its own unit or in
        // another.
        EXPECT_FLOAT_EQ(areas.Undeveloped(), 0);
    }
    // Unit 1 has 40 ha pastoral and 30 ha of forest, so 'A' takes in forestry. A window of one day
    // is enough.
    EXPECT_FLOAT_EQ(plan().GetDenom('A', first, first, 1), 70);
}

TEST_F(PlanFillsTest, TargetCoversRunStraightToEachMonthsEnd) {
    // Totals are cover times area, so with 10 ha every expected value is ten times the cover per
    // hectare.
    addBlock(10);
    // September 2020 has 30 days; the third from the 11th runs a third to two thirds of it.
    const struct {
        const char* name;
        float august;
        float september;
        float belowAugust;
        float start;
        float finish;
    } rows[] = {{"1800 to 2000", 1800, 2000, 0, (1800 * 20 / 30.0f + 2000 * 10 / 30.0f) * 10,
                 (1800 * 10 / 30.0f + 2000 * 20 / 30.0f) * 10},
                {"2000 to 2300", 2000, 2300, 0, 21000, 22000},
                {"no minimum in August", 2000, 2300, 2000, 0, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        target().SetTargetCover(202008, row.august);
        target().SetTargetCover(202009, row.september);
        // A range below of 2000 takes August's minimum to 2000 - 2000 = 0. The target, minimum and
        // maximum of the September third are then all expected to be 0, not a line rising from 0.
        // The other rows write 0 here, which makes the minimum equal the target.
        target().SetRangeBelow(202008, row.belowAugust);
        // The third from the 11th starts 10 days into the 30. From 2000 to 2300 that is 2000 + 300
        // / 3 = 2100 per hectare at its start and 2200 at its finish, or 21000 and 22000 over 10
        // ha.
        TLandData& data = land().GetByStartDate(day(202009, 11))->Data();
        EXPECT_NEAR(data.TargetCover().Start().Total(), row.start, 0.05f);
        EXPECT_NEAR(data.TargetCover().Finish().Total(), row.finish, 0.05f);
        EXPECT_NEAR(data.TargetCoverMin().Start().Total(), row.start, 0.05f);
        // No range above has been set yet, so the maximum is the same as the target.
        EXPECT_NEAR(data.TargetCoverMax().Finish().Total(), row.finish, 0.05f);
    }
    // The maximum adds the range above, each month's at its end.
    target().SetRangeBelow(202008, 0);
    // The maxima at the month ends become 2000 + 300 = 2300 and 2300 + 600 = 2900. The third from
    // the 21st starts two thirds of the way along, at 2700, so 27000 over 10 ha, and finishes at
    // 2900.
    target().SetRangeAbove(202008, 300);
    target().SetRangeAbove(202009, 600);
    TLandData& data = land().GetByStartDate(day(202009, 21))->Data();
    EXPECT_NEAR(data.TargetCoverMax().Start().Total(), (2300 / 3.0f + 2900 * 2 / 3.0f) * 10, 0.05f);
    EXPECT_NEAR(data.TargetCoverMax().Finish().Total(), 29000, 0.05f);
}

// The axis never ends below 80 in these rows: 57 and 0 both give 80. Above that it goes to the
// next ten, 93 to 100, and a value already on a ten moves on too, 100 to 110.
TEST_F(PlanFillsTest, PGRAxisRangeRoundsTheHighestMonthUp) {
    const struct {
        float growth;
        float expected;
    } rows[] = {{57, 80}, {93, 100}, {100, 110}, {0, 80}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.growth);
        fillLand(10, 10);
        // The fill has to happen before the growth is written. Its handler clears the list, so a
        // fill started later by a read would throw the growth away.
        land().EnsureFilled();
        TLandPeriod& period = *land().GetPeriod(0);
        // Growth per hectare and day becomes a total over the 10 ha and the days of the period; 57
        // is stored as 570 for each day.
        period.Data().PGRAdjusted().SetTotal(row.growth * 10 * static_cast<float>(period.Days()));
        land().RefreshSets();
        EXPECT_FLOAT_EQ(plan().PGRAxisRange(), row.expected);
        // Drops the hand-written growth, so the next row's handler fills the list afresh.
        plan().LandPeriods().Touch();
    }
}

TEST_F(PlanFillsTest, MilkComesFromTheStockAndTheActualsEntered) {
    TEnterprise& herd = addEnterprise();
    // Every third gets 80 kg fat, hence 40 kg protein and 25 * 80 = 2000 litres.
    fillThirds(herd.StockPeriods().AllUnits(), [](int) { return 80.0f; });
    TMilkPeriodList& milk = plan().MilkPeriods();
    ASSERT_EQ(milk.Count(), 36);
    TMonthMilkData& august = milk.GetMonthByCode(202008, 1)->Data();
    EXPECT_FLOAT_EQ(august.ModelGrossMilk().Litres().Total(), 2000);
    EXPECT_FLOAT_EQ(august.ModelGrossMilk().Fat().Total(), 80);
    // No colostrum supplement: no calf milk, net is gross.
    EXPECT_FLOAT_EQ(august.ModelCalfMilk().Litres().Total(), 0);
    EXPECT_FLOAT_EQ(august.ModelNetMilk().Protein().Total(), 40);
    EXPECT_FLOAT_EQ(august.BestNetMilk().Litres().Total(), 2000);
    EXPECT_EQ(milk.GetByStartDate(day(202008, 21))->EndDateInt(), day(202008, 31));
    EXPECT_FALSE(milk.GetByStartDate(day(202008, 1))->Data().UseActualMilk());

    // Values of the 5th alone: the series hold a value until the next one.
    for (auto [series, value] : {std::pair{&plan().ActualNetMilk(), 1500.0f},
                                 {&plan().ActualNetFat(), 70.0f},
                                 {&plan().ActualCalfMilk(), 100.0f}}) {
        // The zero on the 6th ends the value: 1500 held from the 5th to the 10th would add up to
        // 9000 litres in this third, not 1500.
        series->SetValueAt(day(202008, 5), value);
        series->SetValueAt(day(202008, 6), 0);
    }
    // The flag is set for the first third of August alone, which is why the second third still
    // reports no actual milk at the end.
    plan().UseActualNet().SetByMonth(202008, 1, true);
    TMonthMilkData& actual = milk.GetByStartDate(day(202008, 1))->Data();
    EXPECT_TRUE(actual.UseActualMilk());
    EXPECT_FLOAT_EQ(actual.BestNetMilk().Litres().Total(), 1500);
    EXPECT_FLOAT_EQ(actual.BestNetMilk().Fat().Total(), 70);
    // Calf milk has the model's gross ratios; without its flag the best is the model's (none).
    EXPECT_FLOAT_EQ(actual.ActualCalfMilk().Fat().Total(), 4);
    EXPECT_FLOAT_EQ(actual.BestCalfMilk().Litres().Total(), 0);
    // Best gross is best net plus best calf milk: 1500 + 0 while the calf flag is off, 1500 + 100
    // = 1600 once it is on.
    EXPECT_FLOAT_EQ(actual.BestGrossMilk().Litres().Total(), 1500);
    plan().UseActualCalfMilk().SetByMonth(202008, 1, true);
    EXPECT_FLOAT_EQ(milk.GetByStartDate(day(202008, 1))->Data().BestGrossMilk().Litres().Total(),
                    1600);
    // The second third had nothing entered.
    EXPECT_FALSE(milk.GetByStartDate(day(202008, 11))->Data().UseActualMilk());
}

TEST_F(PlanFillsTest, CalfMilkIsTheColostrumBoughtWithTheGrossRatios) {
    TEnterprise& herd = addEnterprise();
    TFeed& feed = addColostrumFeed();
    TSupplement& colostrum = *plan().Supps().FindOrCreateByFeed(feed);
    // Everything below rests on the plan taking this supplement for its colostrum, so the test
    // stops here if it does not.
    ASSERT_EQ(plan().Supps().Colostrum(), &colostrum);
    colostrum.SetBought(202008, 1, 100);
    colostrum.SetBought(202008, 2, 500);
    // The herd's milk after the supplements are set, whose changes touch the plan's results.
    fillThirds(herd.StockPeriods().AllUnits(), [](int) { return 80.0f; });

    TMilkPeriodList& milk = plan().MilkPeriods();
    struct Row {
        std::int32_t third;
        float litres;
    };
    for (const Row row : {Row{1, 100}, Row{2, 500}, Row{3, 0}}) {
        SCOPED_TRACE(row.third);
        TMonthMilkData& data = milk.GetMonthByCode(202008, row.third)->Data();
        // 2000 litres with 80 kg fat and 40 kg protein: 0.04 and 0.02 a litre.
        EXPECT_FLOAT_EQ(data.ModelCalfMilk().Litres().Total(), row.litres);
        // For the first third, 100 litres carry 4 kg fat and 2 kg protein, which leaves 1900
        // litres, 76 kg and 38 kg as net milk.
        EXPECT_FLOAT_EQ(data.ModelCalfMilk().Fat().Total(), row.litres * 0.04f);
        EXPECT_FLOAT_EQ(data.ModelCalfMilk().Protein().Total(), row.litres * 0.02f);
        EXPECT_FLOAT_EQ(data.ModelNetMilk().Litres().Total(), 2000 - row.litres);
        EXPECT_FLOAT_EQ(data.ModelNetMilk().Fat().Total(), 80 - row.litres * 0.04f);
        EXPECT_FLOAT_EQ(data.ModelNetMilk().Protein().Total(), 40 - row.litres * 0.02f);
        // Without actuals the best is the model's, and best gross is the model's gross.
        EXPECT_FLOAT_EQ(data.BestCalfMilk().Litres().Total(), row.litres);
        EXPECT_FLOAT_EQ(data.BestNetMilk().Litres().Total(), 2000 - row.litres);
        EXPECT_FLOAT_EQ(data.BestGrossMilk().Litres().Total(), 2000);
        EXPECT_FLOAT_EQ(data.BestGrossMilk().Fat().Total(), 80);
    }
    // The calf milk entered replaces the model's in the best figures only.
    plan().ActualCalfMilk().SetValueAt(day(202008, 1), 300);
    plan().ActualCalfMilk().SetValueAt(day(202008, 2), 0);
    plan().UseActualCalfMilk().SetByMonth(202008, 1, true);
    TMonthMilkData& actual = milk.GetMonthByCode(202008, 1)->Data();
    // The model's net stays at 2000 - 100 = 1900. The best gross adds the 300 entered to that net,
    // giving 2200, so it no longer equals the model's gross of 2000.
    EXPECT_FLOAT_EQ(actual.ModelNetMilk().Litres().Total(), 1900);
    EXPECT_FLOAT_EQ(actual.BestCalfMilk().Litres().Total(), 300);
    EXPECT_FLOAT_EQ(actual.BestGrossMilk().Litres().Total(), 2200);
}

TEST_F(PlanFillsTest, AMilkRefillOverTheSameThirdsKeepsNothingOfTheLastFill) {
    TEnterprise& herd = addEnterprise();
    TFeed& feed = addColostrumFeed();
    TSupplement& colostrum = *plan().Supps().FindOrCreateByFeed(feed);
    colostrum.SetBought(202008, 1, 100);
    fillThirds(herd.StockPeriods().AllUnits(), [](int) { return 80.0f; });
    TMilkPeriodList& milk = plan().MilkPeriods();
    // The pointer is kept to show later that the refill reuses this very period. A reused period
    // could carry old figures over, which a new one could not.
    TMilkPeriod* first = milk.GetByStartDate(day(202008, 1));
    ASSERT_FLOAT_EQ(first->Data().ModelCalfMilk().Litres().Total(), 100);

    // Without a colostrum supplement the refill writes no calf milk: it reads as none, in the
    // same period, as in a list made afresh.
    feed.SetName("Milk powder");
    // The rename alone is made on the feed, so the supplement list is told of a change before it
    // is asked for its colostrum again.
    plan().Supps().Change();
    ASSERT_EQ(plan().Supps().Colostrum(), nullptr);
    fillThirds(herd.StockPeriods().AllUnits(), [](int) { return 80.0f; });
    milk.Touch();
    ASSERT_EQ(milk.GetByStartDate(day(202008, 1)), first);
    TMonthMilkData& data = first->Data();
    EXPECT_EQ(data.ModelCalfMilk().Litres().Total(), 0);
    EXPECT_EQ(data.ModelCalfMilk().Fat().Total(), 0);
    EXPECT_FLOAT_EQ(data.ModelNetMilk().Litres().Total(), 2000);
    // The covered days start again as well; added to those of the first fill they would come to
    // 20.
    EXPECT_EQ(data.DaysCovered(), 10);
}

TEST_F(PlanFillsTest, MilkDenominatorsSumTheWindowsModelNetMilk) {
    // The run needs 24 months so that a second year exists. Month index 12 is July 2021, the one
    // month with double milk.
    setRun(202007, 24);
    TEnterprise& herd = addEnterprise();
    fillThirds(herd.StockPeriods().AllUnits(),
               [](int month) { return month == 12 ? 20.0f : 10.0f; });
    // 15 kg solids a third, 45 a month; 90 in the first month of the second year.
    EXPECT_FLOAT_EQ(plan().GetDenomMS(202103), 12 * 45);
    EXPECT_FLOAT_EQ(plan().GetDenomMS(202107), 11 * 45 + 90);
    EXPECT_FLOAT_EQ(plan().GetDenomVol(202107), 11 * 750 + 1500);
}

TEST_F(PlanFillsTest, CowsAreTheDecemberHeadOfMilkingDairyMobs) {
    TEnterprise& herd = addEnterprise();
    const auto mob = [&](float fat, TOwnership ownership, std::int32_t december) {
        TMob& added = addMob(herd);
        added.SetOwnership(ownership);
        // A mob given no fat counts as not milking, so the third mob's 30 head stay out although
        // its ownership is normal.
        fillMilk(added.StockPeriods().AllUnits(), everyMonth(fat, 0, 0));
        TMobPeriodList& periods = added.MobPeriods().AllUnits();
        for (const auto& [first, last, head] :
             {std::tuple{1, 15, december}, {16, 31, december - 5}}) {
            TMobPeriod& period = periods.Add();
            period.SetStartDate(day(202012, first));
            period.SetEndDate(day(202012, last));
            period.All().SetNumberTot(head);
        }
        periods.RefreshSets();
        // Without this mark, reading the periods could start a herd run in place of the head
        // numbers entered here.
        periods.MarkAsIntact();
    };
    mob(10, TOwnership::osNormal, 100);
    mob(10, TOwnership::osGrazedOff, 50);
    mob(0, TOwnership::osNormal, 30);
    // The answer is the 100 head of the first half of December, not the 95 of the second half nor
    // their daily average of about 97.4. The 50 grazed off are left out.
    EXPECT_FLOAT_EQ(plan().GetDenomCows(202008), 100);

    // A window without a December.
    setRun(202101, 6);
    // Drops the denominators worked out for the earlier run, so the count is taken again over
    // January to June, where no December is found.
    plan().TouchDenominators();
    EXPECT_FLOAT_EQ(plan().GetDenomCows(202102), 0);
}

}  // namespace
}  // namespace verdane::test
