#include "herd/StockPeriodList.h"

#include "../model/ResultStandIns.h"
#include "Common/UndoClock.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/FarmletData.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "land/LandPeriodListSet.h"
#include "model/CompoundField.h"
#include "model/DietField.h"
#include "model/IntakeField.h"
#include "model/MaxField.h"
#include "model/SimpleField1.h"
#include "model/TransactionField.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

namespace verdane::test {
namespace {

// The members must stay in this order, since the owner takes the farm's address and the list takes
// the owner's. The constructor sets the run before a test adds its first period.
struct StockListFixture {
    StockListFixture() { farm.setRun(202103, 12); }
    TStockPeriod& add(std::int32_t first, std::int32_t last) {
        TStockPeriod& period = list.Add();
        period.SetStartDate(first);
        period.SetEndDate(last);
        return period;
    }
    // Call this once the periods are in. The sets are regrouped over them, and the list is marked
    // intact so that reading it does not call for a fill.
    void ready() {
        list.RefreshSets();
        list.SetIntact(true);
    }
    TStandInFarm farm;
    TStandInOwner owner{&farm};
    TStockPeriodList list{&owner};
};

// The fields hold totals over a period, so a daily rate goes in multiplied by the days: 280 a day
// over 10 days is stored as 2800.
void setDaily(TCompoundField& field, float daily, float days) {
    field.SetAllTotals(daily * days);
}

TEST(StockPeriodSet, DataIsJoinedOnceUntilTheSetsAreRefreshed) {
    StockListFixture f;
    TStockPeriod& first = f.add(day(2021, 3, 1), day(2021, 3, 10));
    TStockPeriod& second = f.add(day(2021, 3, 11), day(2021, 3, 31));
    first.Data().OnFarm().DMPot().SetTotal(4000);
    second.Data().OnFarm().DMPot().SetTotal(6000);
    first.Data().OnFarm().Initial().SetCount(100);
    second.Data().OnFarm().Initial().SetCount(105);
    first.Data().OnFarm().Final().SetCount(105);
    second.Data().OnFarm().Final().SetCount(98);
    f.ready();
    // Quantities add up over the periods, 4000 + 6000, but counts at a point in time do not: the
    // opening count is the first period's 100 and the closing count the last period's 98. The 105
    // where the two periods meet drops out.
    TStockData& all = f.list.All().Data();
    EXPECT_FLOAT_EQ(all.OnFarm().DMPot().Total(), 10000);
    EXPECT_FLOAT_EQ(all.OnFarm().Initial().Count(), 100);
    EXPECT_FLOAT_EQ(all.OnFarm().Final().Count(), 98);
    EXPECT_FLOAT_EQ(all.Days(), 31);
    EXPECT_TRUE(all.Intact());
    // The joined data is kept by the set. A change to one of its periods stays unseen until
    // RefreshSets, after which the total reads 4000 + 1000.
    second.Data().OnFarm().DMPot().SetTotal(1000);
    EXPECT_FLOAT_EQ(f.list.All().Data().OnFarm().DMPot().Total(), 10000);
    f.list.RefreshSets();
    EXPECT_FLOAT_EQ(f.list.All().Data().OnFarm().DMPot().Total(), 5000);
    EXPECT_EQ(f.list.All().First(), &first);
    EXPECT_EQ(f.list.All().Last(), &second);
    // Part 2 of the month holds the period from the 11th to the 31st, and part 0, used further
    // down, holds both. A month the list has no set for gives null and not an empty set, so
    // callers have to check.
    EXPECT_EQ(f.list.GetMonthByCode(202103, 2)->Count(), 1);
    EXPECT_EQ(f.list.GetMonthByCode(202103, 2)->GetPeriod(0), &second);
    EXPECT_EQ(f.list.GetMonthByCode(202101, 0), nullptr);
    EXPECT_EQ(f.list.GetMonthByCodeOffset(202103, 0, false)->Count(), 2);
}

TEST(StockPeriodSet, ASetOfOnePeriodAnswersZeroForEveryPeak) {
    StockListFixture f;
    TStockPeriod& only = f.add(day(2021, 10, 1), day(2021, 10, 10));
    TStockSubData& branch = only.Data().InclOffFarm();
    // Numbers, milking figures and eaten pasture are all well above zero here, so the zero peaks
    // below come from leaving out the set's first period, which is also its only one, and not from
    // missing data.
    branch.Initial().SetCount(300);
    setDaily(branch.All().Number(), 280, 10);
    setDaily(branch.NumMilked(), 250, 10);
    setDaily(only.Data().OnFarm().NumMilked(), 250, 10);
    branch.All().Demand().Pasture().Eaten().DM().SetTotal(40000);
    f.ready();
    TStockPeriodSet& set = f.list.All();
    ASSERT_EQ(set.Count(), 1);
    EXPECT_EQ(set.MaxDailyDM(), 0.0f);
    EXPECT_EQ(set.MaxDailyDMPerGrazeHa(), 0.0f);
    EXPECT_EQ(set.MaxDailyDMPerFarmHa(), 0.0f);
    EXPECT_EQ(set.MaxNumber(), 0.0f);
    EXPECT_EQ(set.MaxNumMilked(), 0.0f);
    EXPECT_EQ(set.MaxNumMilked1(), 0.0f);
    EXPECT_EQ(set.MaxNumMilkedOnFarm1(), 0.0f);
}

TEST(StockPeriodSet, PeaksSkipTheFirstPeriodAndTheSpringPeakItsMonths) {
    StockListFixture f;
    // One period's dates and daily figures. The opening figure is a count at the period's start
    // and is stored as it is, while the other three are rates that get multiplied by the days.
    struct Row {
        std::int32_t first;
        std::int32_t last;
        float milked;
        float number;
        float opening;
        float dmDaily;
    };
    // The first row has the largest figure in each column, so a peak that wrongly counted it would
    // show at once as 900, 950, 990 or 99.
    const std::vector<Row> rows = {
        {day(2021, 9, 21), day(2021, 9, 30), 900, 950, 990, 99},  // first: never counted
        {day(2021, 10, 1), day(2021, 10, 10), 200, 260, 270, 12},
        {day(2021, 10, 21), day(2021, 10, 31), 230, 255, 0, 15},
        {day(2021, 11, 1), day(2021, 11, 10), 240, 250, 0, 14},
        {day(2021, 11, 11), day(2021, 11, 20), 300, 300, 0, 13},  // after the 10th
    };
    for (const Row& row : rows) {
        TStockPeriod& period = f.add(row.first, row.last);
        // The days are read from the period because the rows differ in length: 21 to 31 October is
        // 11 days, so 230 milked a day is stored as 2530.
        const float days = static_cast<float>(period.Days());
        TStockSubData& branch = period.Data().InclOffFarm();
        setDaily(branch.NumMilked(), row.milked, days);
        // The farm's own branch gets half the number, which lets the on-farm peak of 120 be told
        // from the 240 of the branch that includes stock off the farm.
        setDaily(period.Data().OnFarm().NumMilked(), row.milked / 2, days);
        setDaily(branch.All().Number(), row.number, days);
        branch.Initial().SetCount(row.opening);
        branch.All().Demand().Supplement().Eaten().DM().SetTotal(row.dmDaily * days);
    }
    f.farm.setRun(202109, 12);
    f.ready();
    TStockPeriodSet& set = f.list.All();
    // With the first period left out, the highest number milked is the 300 of 11 to 20 November.
    // The spring peak does not take periods after 10 November, so it stops at 240.
    EXPECT_FLOAT_EQ(set.MaxNumMilked(), 300);
    EXPECT_FLOAT_EQ(set.MaxNumMilked1(), 240);
    EXPECT_FLOAT_EQ(set.MaxNumMilkedOnFarm1(), 120);
    // The last period's daily 300 wins over the second period's opening count of 270.
    EXPECT_FLOAT_EQ(set.MaxNumber(), 300);
    EXPECT_FLOAT_EQ(set.MaxDailyDM(), 15);
    // The opening count counts too.
    f.list.GetPeriod(2)->Data().InclOffFarm().Initial().SetCount(400);
    // The new count shows without a refresh, so this peak is not kept by the set in the way its
    // joined data is.
    EXPECT_FLOAT_EQ(set.MaxNumber(), 400);
    // No area source: no areas, no per-hectare peaks.
    EXPECT_EQ(set.MaxDailyDMPerFarmHa(), 0.0f);
}

TEST(StockPeriodList, AvgNumberBetweenByCode) {
    StockListFixture f;
    TStockPeriod& a = f.add(day(2021, 3, 1), day(2021, 3, 10));
    TStockPeriod& b = f.add(day(2021, 3, 11), day(2021, 3, 20));
    setDaily(a.Data().OnFarm().All().Number(), 100, 10);
    setDaily(b.Data().OnFarm().All().Number(), 200, 10);
    setDaily(a.Data().InclOffFarm().All().Number(), 110, 10);
    setDaily(b.Data().InclOffFarm().All().Number(), 210, 10);
    // The milking figures are chosen so that the codes give different answers. M adds NumTAD and
    // NumOAD, 60 + 20 = 80 in the first period and 90 in the second, for a mean of 85; N reads
    // NumMilked, which is 70 in the second period.
    setDaily(a.Data().OnFarm().NumTAD(), 60, 10);
    setDaily(a.Data().OnFarm().NumOAD(), 20, 10);
    setDaily(b.Data().OnFarm().NumTAD(), 90, 10);
    setDaily(b.Data().OnFarm().NumMilked(), 70, 10);
    f.ready();
    // A mean weighs each period by its days inside the range: 6 to 15 March takes five days of
    // both, (5 * 100 + 5 * 200) / 10 = 150. Days without a period are left out of the divisor as
    // well, so 16 to 31 March gives 5 * 200 / 5 = 200 and not 1000 / 16. With no days at all the
    // answer is zero, not a division by zero.
    const struct {
        const char* name;
        char code;
        std::int32_t first;
        std::int32_t last;
        bool onFarm;
        float expected;
    } rows[] = {
        {"H over both, on farm", 'H', day(2021, 3, 6), day(2021, 3, 15), true, 150},
        {"H including off farm", 'H', day(2021, 3, 6), day(2021, 3, 15), false, 160},
        {"M counts twice and once a day", 'M', day(2021, 3, 1), day(2021, 3, 20), true, 85},
        {"N", 'N', day(2021, 3, 11), day(2021, 3, 20), true, 70},
        {"X is the peak, not a mean", 'X', day(2021, 3, 1), day(2021, 3, 20), true, 90},
        {"days past the list do not count", 'H', day(2021, 3, 16), day(2021, 3, 31), true, 200},
        {"no days with periods", 'H', day(2021, 4, 1), day(2021, 4, 30), true, 0},
        {"X with no days", 'X', day(2021, 4, 1), day(2021, 4, 30), true, 0},
        {"another code", 'Q', day(2021, 3, 1), day(2021, 3, 20), true, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FLOAT_EQ(f.list.AvgNumberBetween(row.code, row.first, row.last, row.onFarm),
                        row.expected);
    }
}

TEST(StockPeriodList, FindOrCreateToMatch) {
    StockListFixture f;
    TStockPeriod& whole = f.add(day(2021, 3, 1), day(2021, 3, 31));
    whole.Data().OnFarm().GrossMilk().SetTotal(3100);
    f.ready();
    // The range fits an existing period exactly, so nothing is split, and the set points at the
    // list's own period and not at a copy.
    TStockPeriodSet& same = f.list.FindOrCreateToMatch(day(2021, 3, 1), day(2021, 3, 31), true);
    EXPECT_EQ(f.list.GetItemCount(), 1);
    ASSERT_EQ(same.Count(), 1);
    EXPECT_EQ(same.GetPeriod(0), &whole);

    // Straddling the start: split there, the part from the start is answered.
    TStockPeriodSet& tail = f.list.FindOrCreateToMatch(day(2021, 3, 11), day(2021, 3, 31), true);
    ASSERT_EQ(f.list.GetItemCount(), 2);
    ASSERT_EQ(tail.Count(), 1);
    // A later call refills the set that an earlier call returned. A caller has to be done with one
    // answer before asking for the next.
    EXPECT_EQ(&tail, &same);  // the one temporary list
    TStockPeriod* part = tail.GetPeriod(0);
    EXPECT_EQ(part, f.list.GetItem(1));
    EXPECT_EQ(part->StartDateInt(), day(2021, 3, 11));
    EXPECT_EQ(part->EndDateInt(), day(2021, 3, 31));
    // Totals are shared out by days: the part from the 11th has 21 of the 31 days, so it gets 3100
    // * 21 / 31 = 2100.
    EXPECT_FLOAT_EQ(part->Data().OnFarm().GrossMilk().Total(), 2100);
    // The existing period keeps the earlier part, and the later part goes into a new one behind
    // it. References to the old period stay valid, but it now ends the day before the split.
    EXPECT_EQ(whole.EndDateInt(), day(2021, 3, 10));
    // The sets were refreshed after the split.
    EXPECT_EQ(f.list.GetMonthByCode(202103, 2)->Count(), 1);
    EXPECT_EQ(f.list.All().Count(), 2);

    // Resuming: a range that ends inside a period splits it at the day after the end.
    TStockPeriodSet& middle = f.list.FindOrCreateToMatch(day(2021, 3, 11), day(2021, 3, 20), true);
    // The period ran on to the 31st, so the days from the 21st become a third item and only the
    // ten days asked for are answered.
    ASSERT_EQ(f.list.GetItemCount(), 3);
    ASSERT_EQ(middle.Count(), 1);
    EXPECT_EQ(middle.GetPeriod(0)->EndDateInt(), day(2021, 3, 20));
    EXPECT_EQ(middle.Days(), 10);
    // The split above left a period with exactly these dates, so this call finds it and the item
    // count stays at three.
    TStockPeriodSet& next = f.list.FindOrCreateToMatch(day(2021, 3, 21), day(2021, 3, 31), false);
    ASSERT_EQ(next.Count(), 1);
    EXPECT_EQ(next.GetPeriod(0), f.list.GetItem(2));
    EXPECT_EQ(f.list.GetItemCount(), 3);
    // Splitting loses nothing. The three parts hold 1000, 1000 and 1100 for their 10, 10 and 11
    // days, which is the 3100 put in at the start.
    EXPECT_FLOAT_EQ(f.list.All().Data().OnFarm().GrossMilk().Total(), 3100);
}

TEST(StockPeriodList, ReadersFillFirst) {
    StockListFixture f;
    int fills = 0;
    f.list.SetOnFill([&](TPeriodList& sender) {
        ++fills;
        auto& list = static_cast<TStockPeriodList&>(sender);
        // Clearing first drops anything an earlier fill left behind, which is why the list still
        // holds one period after three fills.
        list.Clear();
        TStockPeriod& period = list.Add();
        period.SetStartDate(day(2021, 3, 1));
        period.SetEndDate(day(2021, 3, 31));
    });
    // The list was never marked intact, so the first reader fills it before searching. Count then
    // finds it filled and does not run the handler again.
    EXPECT_NE(f.list.GetByStartDate(day(2021, 3, 1)), nullptr);
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(f.list.Count(), 1);
    // One Touch leads to exactly one more fill, whether the next call is a reader such as
    // GetByDate or a plain RunIfNeeded1.
    f.list.Touch();
    EXPECT_EQ(f.list.GetByDate(day(2021, 3, 15)), f.list.GetPeriod(0));
    EXPECT_EQ(fills, 2);
    f.list.Touch();
    f.list.RunIfNeeded1();
    EXPECT_EQ(fills, 3);
    EXPECT_EQ(f.list.Count(), 1);
}

// The undo clock is reached through a free function and so is not tied to one fixture's farm. It
// is reset at both ends of a test so that no test sees the state another one left.
class StockAreasTest : public ::testing::Test {
protected:
    StockAreasTest() { ResetUndoClock(); }
    ~StockAreasTest() override { ResetUndoClock(); }
    // The plan's list owns the new block and answers it by a more general type, hence the cast.
    // The reference stays good only as long as the block remains in that list.
    TPastoralBlock& addPastoral(float area, int unit) {
        auto& block = *static_cast<TPastoralBlock*>(plan().Blocks().PastoralList().AddItem());
        // The qualified name runs TBlock's own SetArea and passes by whatever TPastoralBlock may
        // declare under the same name.
        block.TBlock::SetArea(area);
        block.SetInitialUnit(unit);
        return block;
    }
    TPlan& plan() { return *farm.Plan(); }
    TFarm farm{nullptr};
};

TEST_F(StockAreasTest, ThePlansAreasByTheListsUnitAndTheBlocksOwn) {
    addPastoral(100.0f, 0);
    TPastoralBlock& south = addPastoral(50.0f, 1);
    TStockPeriodList& all = plan().StockPeriods().AllUnits();
    EXPECT_EQ(all.AreaSource(), &plan());
    // The list of all units adds up both blocks, 100 + 50.
    EXPECT_FLOAT_EQ(all.FarmArea(0, 10), 150);
    EXPECT_FLOAT_EQ(all.TotalArea(0, 10), 150);
    // This list has the same area source as the one above. Its unit index alone brings the farm
    // area down from 150 to the 50 of the block whose initial unit is 1.
    TStockPeriodList own(&plan());
    own.SetAreaSource(&plan());
    own.SetUnitIndex(1);
    EXPECT_FLOAT_EQ(own.FarmArea(0, 10), 50);

    TStockPeriodList& blockList = south.StockPeriods();
    // A block's list asks the block itself and not the plan, so the other block's 100 is not
    // counted.
    EXPECT_EQ(blockList.AreaSource(), &south);
    EXPECT_FLOAT_EQ(blockList.FarmArea(0, 10), 50);
    EXPECT_FLOAT_EQ(blockList.TotalArea(0, 10), 50);
}

TEST_F(StockAreasTest, GrazeAreaComesFromTheLandListAndIsKeptUntilCleared) {
    TPastoralBlock& block = addPastoral(60.0f, 0);
    // The period below stands in for the block's land fill, also after the area changes.
    block.LandPeriods().SetOnFill({});
    TLandPeriodList& land = block.LandPeriods().AllUnits();
    const std::int32_t first = day(2021, 3, 1);
    const std::int32_t last = day(2021, 3, 31);
    TLandPeriod& landPeriod = land.Add();
    landPeriod.SetStartDate(first);
    landPeriod.SetEndDate(last);
    landPeriod.Data().Area().SetPastoral(40.0f);
    // Marking the land list intact makes the hand-made period count as its finished content.
    land.SetIntact(true);

    TStockPeriodList& stock = block.StockPeriods();
    TStockPeriod& period = stock.Add();
    period.SetStartDate(first);
    period.SetEndDate(last);
    // The 40 comes from the pastoral area of the land period covering these dates, not from the
    // block's own area of 60.
    EXPECT_FLOAT_EQ(stock.GrazeArea(first, last), 40);
    EXPECT_FLOAT_EQ(period.Data().GetGrazeArea(TPeriodPos::ppMean), 40);
    EXPECT_FLOAT_EQ(period.Data().GetFarmArea(TPeriodPos::ppMean), 60);
    // Both areas now change beneath the stock period. Its data stored the grazing area at the
    // first request and goes on answering 40, while the farm area is read from the block anew and
    // becomes 70. Clear drops the stored value, so the next request finds 20.
    landPeriod.Data().Area().SetPastoral(20.0f);
    block.TBlock::SetArea(70.0f);
    EXPECT_FLOAT_EQ(period.Data().GetGrazeArea(TPeriodPos::ppStart), 40);  // kept
    EXPECT_FLOAT_EQ(period.Data().GetFarmArea(TPeriodPos::ppMean), 70);    // asked again
    period.Data().Clear();
    EXPECT_FLOAT_EQ(period.Data().GetGrazeArea(TPeriodPos::ppMean), 20);
}

TEST_F(StockAreasTest, AUnitListOfABlockGrazesOnlyInTheBlocksUnits) {
    while (plan().Farmlets().Count() < 4) plan().Farmlets().List().AddItem();
    TPastoralBlock& block = addPastoral(60.0f, 2);
    const std::int32_t first = day(2021, 3, 1);
    const std::int32_t last = day(2021, 3, 31);
    TLandPeriodList& land = block.LandPeriods().AllUnits();
    TLandPeriod& landPeriod = land.Add();
    landPeriod.SetStartDate(first);
    landPeriod.SetEndDate(last);
    landPeriod.Data().Area().SetPastoral(40.0f);
    land.SetIntact(true);
    EXPECT_FLOAT_EQ(block.StockPeriods().GrazeArea(first, last), 40);
    // A unit index of -1 means all units and 2 is the block's own unit, so both see the 40 of the
    // land list. Units 0 and 3 have no share in the block and get zero, not the block's whole
    // area.
    const struct {
        int unit;
        float expected;
    } rows[] = {{-1, 40}, {2, 40}, {0, 0}, {3, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "unit " << row.unit);
        // The parent is the plan but the area source is the block, so the list's unit need not be
        // one the block belongs to.
        TStockPeriodList list(&plan());
        list.SetAreaSource(&block);
        list.SetUnitIndex(row.unit);
        EXPECT_FLOAT_EQ(list.GrazeArea(first, last), row.expected);
    }
}

// The leaves of a stock tree with a second per-grazing-hectare value, in walk order.
void grazeLeaves(TDataNode& node, std::vector<TSimpleField1*>& out) {
    // A diet's parts are taken by name in a fixed order. Returning here keeps the general walk
    // below away from the diet, so none of its leaves can be listed twice.
    if (auto* diet = dynamic_cast<TDietField*>(&node)) {
        for (TIntakeField* part : {&diet->Pasture(), &diet->Supplement(), &diet->Deficit()})
            grazeLeaves(*part, out);
        return;
    }
    // There is no return after a leaf is listed, so any children it has are walked as well.
    if (auto* leaf = dynamic_cast<TSimpleField1*>(&node)) out.push_back(leaf);
    for (int i = 0; i < node.GetChildCount(); ++i) grazeLeaves(*node.GetChild(i), out);
}

TEST_F(StockAreasTest, ASummedOrScaledStockTreeReadsEachRootsGrazeArea) {
    const std::int32_t first = day(2021, 3, 1);
    const std::int32_t last = day(2021, 3, 31);
    // A period of a block of its own grazing the area over March.
    const auto grazing = [&](float area) -> TStockData& {
        TPastoralBlock& block = addPastoral(60.0f, 0);
        block.LandPeriods().SetOnFill({});
        TLandPeriodList& land = block.LandPeriods().AllUnits();
        TLandPeriod& landPeriod = land.Add();
        landPeriod.SetStartDate(first);
        landPeriod.SetEndDate(last);
        landPeriod.Data().Area().SetPastoral(area);
        land.SetIntact(true);
        TStockPeriod& period = block.StockPeriods().Add();
        period.SetStartDate(first);
        period.SetEndDate(last);
        return period.Data();
    };
    TStockData& source = grazing(40.0f);
    TStockData& summed = grazing(20.0f);
    TStockData& leafByLeaf = grazing(20.0f);
    TStockData& scaled = grazing(20.0f);
    std::vector<TSimpleField1*> from, sum, reference, copy;
    grazeLeaves(source, from);
    grazeLeaves(summed, sum);
    grazeLeaves(leafByLeaf, reference);
    grazeLeaves(scaled, copy);
    // The trees have the same shape, so position i means the same leaf in all four vectors. The
    // number has to be changed when a field of this kind is added to the stock tree or taken out.
    ASSERT_EQ(from.size(), 72u);
    for (std::size_t i = 0; i < from.size(); ++i) {
        // Leaves get different totals so that a mix-up between two of them shows: the source holds
        // 31, 62, 93 and so on. The summed and the reference tree both start from 0, 3, 6, which
        // makes them equal before the add.
        from[i]->SetTotal(31.0f * static_cast<float>(i + 1));
        sum[i]->SetTotal(3.0f * static_cast<float>(i));
        reference[i]->SetTotal(3.0f * static_cast<float>(i));
    }

    summed.AddFrom(source);
    scaled.CopyScaledFrom(source, 0.25f);
    for (std::size_t i = 0; i < from.size(); ++i) {
        SCOPED_TRACE(i);
        // Each leaf by itself asks its own roots.
        reference[i]->AddFrom(*from[i]);
        // The comparison is exact on purpose: adding a whole tree has to give the same floats as
        // adding leaf by leaf, not merely close ones.
        EXPECT_EQ(sum[i]->Total(), reference[i]->Total());
        EXPECT_EQ(sum[i]->storedPerGrazeHa1(), reference[i]->storedPerGrazeHa1());
        // A scaled copy takes the source's value per hectare, reckoned over the source's 40 ha,
        // times the factor. The target's own 20 ha plays no part.
        EXPECT_EQ(copy[i]->storedPerGrazeHa1(), from[i]->PerGrazeHa1() * 0.25f);
    }
    // The sum's own total over its 20 ha, plus the source's over its 40 ha.
    EXPECT_FLOAT_EQ(sum[0]->storedPerGrazeHa1(), 31.0f / 20.0f + 31.0f / 40.0f);
    EXPECT_FLOAT_EQ(copy[0]->storedPerGrazeHa1(), 31.0f / 40.0f * 0.25f);
}

// Every value a stock tree's node holds, in walk order, each node given values i, i + 1, ...
// first when fill is set.
std::vector<float> nodeValues(TDataNode& node, float* fill = nullptr, bool shares = true) {
    // One walk serves both reading and filling, so values are written and read back in the same
    // order. When filling, the returned vector stays empty.
    std::vector<float> out;
    const auto take = [&](float value, const auto& set) {
        // The counter goes up before it is stored, so a start of 1000 gives the first value 1001.
        if (fill)
            set(*fill += 1.0f);
        else
            out.push_back(value);
    };
    // These checks are not alternatives, as a node can be of more than one of the types. A
    // compound field is also a simple field: it gives its own total here and its start and finish
    // further down.
    if (auto* field = dynamic_cast<TSimpleField*>(&node))
        take(field->Total(), [&](float v) { field->SetTotal(v); });
    if (auto* field = dynamic_cast<TSimpleField1*>(&node))
        take(field->storedPerGrazeHa1(), [&](float v) { field->setStoredPerGrazeHa1(v); });
    if (auto* field = dynamic_cast<TMaxField*>(&node))
        take(field->Value(), [&](float v) { field->SetValue(v); });
    if (auto* field = dynamic_cast<TTransactionField*>(&node)) {
        take(field->Count(), [&](float v) { field->SetCount(v); });
        take(field->TotLiveWt(), [&](float v) { field->SetTotLiveWt(v); });
        take(field->TotCarcWt(), [&](float v) { field->SetTotCarcWt(v); });
        take(field->TotWoolWt(), [&](float v) { field->SetTotWoolWt(v); });
    }
    // The child works on the same counter, so numbering runs on through the whole tree. When
    // filling, the child returns nothing and the insert has no effect.
    const auto walk = [&](TDataNode& child) {
        const std::vector<float> more = nodeValues(child, fill, shares);
        out.insert(out.end(), more.begin(), more.end());
    };
    if (auto* compound = dynamic_cast<TCompoundField*>(&node)) {
        walk(compound->Start());
        walk(compound->Finish());
    }
    // A diet names its parts and shares apart from its children.
    if (auto* diet = dynamic_cast<TDietField*>(&node)) {
        for (TIntakeField* part : {&diet->Pasture(), &diet->Supplement(), &diet->Deficit()})
            walk(*part);
        // Leaving the shares out allows a comparison with a tree joined by adjacentByLeaves, which
        // does not touch them.
        if (shares) {
            take(diet->MainPct(), [&](float v) { diet->SetMainPct(v); });
            take(diet->BoughtPct(), [&](float v) { diet->SetBoughtPct(v); });
        }
        return out;
    }
    for (int i = 0; i < node.GetChildCount(); ++i)
        if (TDataNode* child = node.GetChild(i)) walk(*child);
    return out;
}

// A stock tree's nodes joined leaf by leaf, each leaf as it joins by itself; a diet's shares are
// left as they are.
void adjacentByLeaves(TDataNode& mine, const TDataNode& theirs, bool isFirst, bool isLast) {
    // These types know how to join themselves. Anything else is treated as a container and taken
    // apart further.
    if (dynamic_cast<TSimpleField*>(&mine) || dynamic_cast<TMaxField*>(&mine) ||
        dynamic_cast<TTransactionField*>(&mine))
        return mine.AddAdjacent(theirs, isFirst, isLast);
    if (auto* diet = dynamic_cast<TDietField*>(&mine)) {
        // The cast to a reference throws if the other node is not a diet, so trees of different
        // shape stop the test instead of being joined wrongly.
        const auto& from = dynamic_cast<const TDietField&>(theirs);
        adjacentByLeaves(diet->Pasture(), from.Pasture(), isFirst, isLast);
        adjacentByLeaves(diet->Supplement(), from.Supplement(), isFirst, isLast);
        adjacentByLeaves(diet->Deficit(), from.Deficit(), isFirst, isLast);
        return;
    }
    // Children are paired by index and counted on one side only, so both trees need the same
    // layout.
    for (int i = 0; i < mine.GetChildCount(); ++i)
        adjacentByLeaves(*mine.GetChild(i), *theirs.GetChild(i), isFirst, isLast);
}

// A branch added into another, or joined to it, gives what its leaves do one by one, bit for
// bit: a month of one block's grazing into ten days of another's.
TEST_F(StockAreasTest, ABranchAddsAndJoinsAsItsLeavesOneByOne) {
    // The land period covers the whole of March whatever dates the stock period gets, so the
    // ten-day targets find a grazing area too.
    const auto grazing = [&](float area, std::int32_t first, std::int32_t last) -> TStockData& {
        TPastoralBlock& block = addPastoral(60.0f, 0);
        block.LandPeriods().SetOnFill({});
        TLandPeriodList& land = block.LandPeriods().AllUnits();
        TLandPeriod& landPeriod = land.Add();
        landPeriod.SetStartDate(day(2021, 3, 1));
        landPeriod.SetEndDate(day(2021, 3, 31));
        landPeriod.Data().Area().SetPastoral(area);
        land.SetIntact(true);
        TStockPeriod& period = block.StockPeriods().Add();
        period.SetStartDate(first);
        period.SetEndDate(last);
        return period.Data();
    };
    // When add is set the branch goes through AddFrom and the two flags are not used; otherwise
    // they are handed to AddAdjacent.
    struct Row {
        const char* name;
        bool add;
        bool isFirst;
        bool isLast;
    };
    const Row rows[] = {{"added", true, false, false},
                        {"joined first", false, true, false},
                        {"joined last", false, false, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Trees are made afresh for each row because the row before has changed its targets. The
        // two targets must start alike in area, dates and values, or the comparison would say
        // nothing about the two ways of adding.
        TStockData& source = grazing(40.0f, day(2021, 3, 1), day(2021, 3, 31));
        TStockData& typed = grazing(20.0f, day(2021, 3, 11), day(2021, 3, 20));
        TStockData& byLeaves = grazing(20.0f, day(2021, 3, 11), day(2021, 3, 20));
        // The source is numbered from 1 and both targets from 1001, so a value taken from the
        // wrong tree or the wrong leaf changes the result.
        float next = 0.0f;
        nodeValues(source, &next);
        for (TStockData* target : {&typed, &byLeaves}) {
            float start = 1000.0f;
            nodeValues(*target, &start);
        }
        for (const auto branch : {&TStockData::OnFarm, &TStockData::InclOffFarm}) {
            // Naming TDataNode's AddFrom passes by the branch's own version, so one target gets
            // the general walk over the nodes and the other the branch's way of adding.
            if (row.add) {
                (typed.*branch)().AddFrom((source.*branch)());
                (byLeaves.*branch)().TDataNode::AddFrom((source.*branch)());
            } else {
                (typed.*branch)().AddAdjacent((source.*branch)(), row.isFirst, row.isLast);
                adjacentByLeaves((byLeaves.*branch)(), (source.*branch)(), row.isFirst, row.isLast);
            }
        }
        // The shares are the diets' own reckoning either way.
        const std::vector<float> expected = nodeValues(byLeaves, nullptr, row.add);
        const std::vector<float> actual = nodeValues(typed, nullptr, row.add);
        ASSERT_EQ(actual.size(), expected.size());
        // A join is compared without the diets' shares: two in each of six diets makes 12 fewer,
        // 310 values in place of 322.
        ASSERT_EQ(actual.size(), row.add ? 322u : 322u - 2u * 2u * 3u);
        // Comparing bits is stricter than comparing floats: 0.0 and -0.0 count as different, and a
        // NaN matches only a NaN with the same bits.
        for (std::size_t i = 0; i < actual.size(); ++i)
            EXPECT_EQ(std::bit_cast<std::uint32_t>(actual[i]),
                      std::bit_cast<std::uint32_t>(expected[i]))
                << "value " << i;
    }
}
}  // namespace
}  // namespace verdane::test
