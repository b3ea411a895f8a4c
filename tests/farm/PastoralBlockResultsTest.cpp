// The pastoral block's land and stock fills, its result child and its denominators.
#include "Common/Calendar.h"
#include "Common/TimeKeeper.h"
#include "Common/UndoDaily.h"
#include "FarmTestSupport.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/FarmletData.h"
#include "farm/General.h"
#include "farm/OpenFarms.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "herd/StockData.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "land/CropList.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "land/NitrogenList.h"
#include "land/PastureTypeList.h"
#include "model/RunningFillsKept.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Dates are whole day numbers, which is why the tests can cast them to integers and add days to
// them.
double date(int year, int month, int dayOfMonth) {
    return EncodeDate(year, month, dayOfMonth);
}

// A block of 100 ha growing 50 kg DM/ha/day in a run from June 2021 (one month unless set).
class BlockResults : public ::testing::Test {
protected:
    BlockResults() {
        setRun(1);
        block = static_cast<TPastoralBlock*>(plan().Blocks().PastoralList().AddItem());
        block->SetArea(100.0f);
        // Growth is set well beyond the one-month run, so a test that lengthens the run to 24
        // months has growth on every day of it.
        block->PGRDaily().SetDailyBetween(static_cast<std::int32_t>(date(2021, 1, 1)),
                                          static_cast<std::int32_t>(date(2023, 12, 31)), 50.0f);
        // Barley is a cash crop, so the area under it leaves the pasture. Most tests here depend
        // on that class.
        barley =
            farm.Feeds().AddFeed("Barley", TFeedClass::fcCashCrop, "tonnes", 1000.0f, 35.0f, 10.5f,
                                 80.0f, 70.0f, 45.0f, 18.0f, 250.0f, 0.0f, 0.0f, 0.0f, 0);
    }
    // The long-term switch is static and outlives the farm, so it is cleared before another test
    // can see it.
    ~BlockResults() override { TGeneral::ClearLongTermSwitched(); }

    TPlan& plan() { return *farm.Plan(); }
    // Farm units up to `unit`, so that the block can be in it.
    void addUnits(int unit) {
        while (plan().Farmlets().Count() <= unit) plan().Farmlets().List().AddItem();
    }
    // Run and display are kept the same, so a result never depends on which of the two ranges a
    // fill reads.
    void setRun(std::int32_t months) {
        for (TMonthRange* range : {farm.FarmCal()->Run(), farm.FarmCal()->Display()}) {
            range->SetStart1Code(202106);
            range->SetCount(months);
        }
    }
    // The list refills itself when it is read while stale, so tests edit the block and read
    // straight away. The helper follows the block member: pointing that at another block redirects
    // land() and periods() too.
    TLandPeriodList& land() { return block->LandPeriods().AllUnits(); }
    // Each period's first day and days.
    std::vector<std::pair<int, int>> periods() {
        // A pair such as {5, 6} is a period that starts on the 5th and lasts 6 days, up to and
        // including the 10th. The month is left out, as the callers use a run of one month.
        std::vector<std::pair<int, int>> result;
        for (int i = 0; i < land().Count(); ++i) {
            int year = 0, month = 0, day = 0;
            DecodeDate(land().GetPeriod(i)->StartDateInt(), year, month, day);
            result.emplace_back(day, land().GetPeriod(i)->Days());
        }
        return result;
    }
    // Both dates are days of the crop, so a land period may begin on date1 and on the day after
    // date2.
    TCrop& crop(double date1, double date2, float area) {
        TCrop& added = block->Crops().AddCrop(*barley);
        added.SetDate1(date1);
        added.SetDate2(date2);
        added.SetArea(area);
        return added;
    }

    ScratchSettings settings;
    TFarm farm{nullptr};
    TPastoralBlock* block = nullptr;
    TFeed* barley = nullptr;
};

TEST_F(BlockResults, LandPeriodsAreTheThirdsSplitAtCropDays) {
    using Periods = std::vector<std::pair<int, int>>;
    // A crop from the 5th to the 14th cuts at its first day and at the day after its last, the
    // 15th: the first third becomes 4 and 6 days, and so does the second. Cuts outside the run are
    // dropped, so a crop ending on the 30th adds only the one at its start.
    const struct {
        const char* name;
        double first;
        double last;
        Periods expected;
    } rows[] = {
        {"no crop", 0, 0, {{1, 10}, {11, 10}, {21, 10}}},
        {"5th to 14th",
         date(2021, 6, 5),
         date(2021, 6, 14),
         {{1, 4}, {5, 6}, {11, 4}, {15, 6}, {21, 10}}},
        {"before to after the run",
         date(2021, 5, 3),
         date(2021, 7, 20),
         {{1, 10}, {11, 10}, {21, 10}}},
        {"to the run's last day",
         date(2021, 6, 25),
         date(2021, 6, 30),
         {{1, 10}, {11, 10}, {21, 4}, {25, 6}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The block is shared by the rows, so the crop of the row before has to go. A first day of
        // 0 adds none.
        block->Crops().Clear();
        if (row.first > 0) crop(row.first, row.last, 10.0f);
        EXPECT_EQ(periods(), row.expected);
    }
}

TEST_F(BlockResults, NitrogenEventsSplitTheThirdsToo) {
    TNitrogen& nitrogen = *static_cast<TNitrogen*>(block->Nitrogen().AddItem());
    nitrogen.SetDate1(date(2021, 6, 8));
    // Five days from the 8th end on the 12th, so the cuts fall at the 8th and the 13th, as they
    // would for a crop on those days.
    nitrogen.SetDays(5);
    EXPECT_EQ(periods(),
              (std::vector<std::pair<int, int>>{{1, 7}, {8, 3}, {11, 2}, {13, 8}, {21, 10}}));
}

TEST_F(BlockResults, ACashCropLeavesThePastureAreaAndItsGrowth) {
    crop(date(2021, 6, 1), date(2021, 6, 30), 40.0f);
    TLandData& data = land().GetPeriod(0)->Data();
    const float days = 10.0f;
    EXPECT_FLOAT_EQ(data.Area().Pastoral(), 100);
    EXPECT_FLOAT_EQ(data.Area().CashCrop(), 40);
    EXPECT_FLOAT_EQ(data.Area().Pasture(), 60);
    EXPECT_FLOAT_EQ(data.Area().Forestry(), 0);
    EXPECT_FLOAT_EQ(data.Area().GrazeArea().Daily(), 60);
    // The simple growth ignores the crop: 50 kg on 100 ha for 10 days is 50,000. The adjusted
    // growth counts only the 60 ha left in pasture, 30,000.
    EXPECT_FLOAT_EQ(data.PGRSimple().Total(), 50 * 100 * days);
    EXPECT_FLOAT_EQ(data.PGRAdjusted().Total(), 50 * 60 * days);
    const std::int32_t first = land().GetPeriod(0)->StartDateInt();
    // The crop covers all 30 days of June, so the denominator is the same 60 ha as in each single
    // period.
    EXPECT_FLOAT_EQ(block->GetDenom('G', first, first + 29, -1), 60);
    EXPECT_FLOAT_EQ(block->GetDenom('E', first, first + 29, -1), 60);
}

// A refill over the same days writes into the periods it has: nothing of the last fill stays.
TEST_F(BlockResults, ARefillOverTheSameDaysKeepsNothingOfTheFillBefore) {
    // The crop starts before the run and ends after it, so it cuts no third. Both fills then have
    // the same three periods, which is what lets the second reuse the first one's objects.
    crop(date(2021, 5, 20), date(2021, 7, 10), 40.0f);
    // The pasture's energy comes from its type. Taking the type away later must bring the total to
    // exactly zero, which shows whether an old figure stayed behind.
    block->SetPastureType(farm.PastureTypes().AddItem());
    TLandPeriod* first = land().GetPeriod(0);
    ASSERT_FLOAT_EQ(first->Data().Area().CashCrop(), 40);
    ASSERT_GT(first->Data().PastureME().Total(), 0.0f);
    block->Crops().Clear();
    block->SetPastureType(nullptr);
    ASSERT_EQ(land().Count(), 3);
    TLandData& data = land().GetPeriod(0)->Data();
    // The same address proves that the period was reused and not made anew. Without that the
    // checks below would say nothing about left-over figures.
    EXPECT_EQ(land().GetPeriod(0), first);
    EXPECT_EQ(land().GetPeriod(0)->Days(), 10);
    EXPECT_EQ(data.Area().CashCrop(), 0.0f);
    EXPECT_EQ(data.Area().RawCrop(), 0.0f);
    EXPECT_FLOAT_EQ(data.Area().Pasture(), 100);
    EXPECT_FLOAT_EQ(data.PGRAdjusted().Total(), 50 * 100 * 10.0f);
    EXPECT_EQ(data.PastureME().Total(), 0.0f);
    // The monthly sums are rebuilt with the periods and must not keep the old 60 ha.
    EXPECT_FLOAT_EQ(land().GetMonthByCode(202106, 0)->Data().Area().Pasture(), 100);
}

TEST_F(BlockResults, EveryEditTouchesTheLandResults) {
    EXPECT_FLOAT_EQ(land().GetPeriod(0)->Data().Area().Pastoral(), 100);
    block->SetArea(80.0f);
    // The edit only marks the list as stale. The refill waits for the read on the next line.
    EXPECT_FALSE(land().Intact());
    EXPECT_FLOAT_EQ(land().GetPeriod(0)->Data().Area().Pastoral(), 80);
}

// A change elsewhere in the plan, or in the farm, touches every block's results at once: each
// list of the block is stale after it, refills on its next read with the figures of the change,
// and only once.
TEST_F(BlockResults, AnEditElsewhereInThePlanOrTheFarmRefreshesTheBlocksResultsOnce) {
    auto* type = static_cast<TPastureType*>(farm.PastureTypes().AddItem());
    block->SetPastureType(type);
    auto& south = *static_cast<TPastoralBlock*>(plan().Blocks().PastoralList().AddItem());
    south.SetArea(50.0f);
    TStockPeriodList& stock = block->StockPeriods();
    TModelPeriodList& model = block->ModelPeriods();
    // Reports land, stock, model and the land list of unit 3, in that order. Intact() only asks
    // for the state and does not fill, so calling it cannot hide a stale list.
    const auto lists = [&] {
        return std::vector<bool>{land().Intact(), stock.Intact(), model.Intact(),
                                 block->LandPeriods().GetListByUnit(3).Intact()};
    };
    const auto fill = [&] {
        land().EnsureFilled();
        stock.EnsureFilled();
        model.SetIntact(true);  // as the pasture model leaves it
        block->LandPeriods().GetListByUnit(3).EnsureFilled();
    };
    // Everything is filled first, because a list that was never filled would look just like one
    // that the edit made stale.
    fill();
    const float before = land().GetPeriod(0)->Data().PastureME().Total();
    ASSERT_GT(before, 0.0f);
    EXPECT_EQ(lists(), (std::vector<bool>{true, true, true, true}));

    south.SetArea(60.0f);
    EXPECT_EQ(lists(), (std::vector<bool>{false, false, false, false}));
    fill();
    EXPECT_EQ(lists(), (std::vector<bool>{true, true, true, true}));
    // The other block's area made the lists stale but has no part in this block's figures, so the
    // refill gives the same energy as before.
    EXPECT_FLOAT_EQ(land().GetPeriod(0)->Data().PastureME().Total(), before);

    // The block's pasture type, read by the refill.
    for (int subCode = 0; subCode <= 3; ++subCode)
        type->SetQualGreen(6, subCode, 2.0f * type->GetQualGreen(6, subCode) + 1.0f);
    EXPECT_EQ(lists(), (std::vector<bool>{false, false, false, false}));
    // Each quality was set to twice its value plus one, which raises it even from zero, so a
    // refill that reads the new type must give more energy.
    EXPECT_GT(land().GetPeriod(0)->Data().PastureME().Total(), before);
    EXPECT_TRUE(land().Intact());
}

// Under RunningFillsKept a change of the plan leaves a block list that is running as it is, as
// a touch of the list does, and touches the block's other lists.
TEST_F(BlockResults, UnderRunningFillsKeptAPlanChangeLeavesTheRunningBlockListAlone) {
    auto& south = *static_cast<TPastoralBlock*>(plan().Blocks().PastoralList().AddItem());
    TStockPeriodList& stock = block->StockPeriods();
    stock.EnsureFilled();
    land().EnsureFilled();
    // The flag stands in for a fill in progress. The list is already filled, so a touch that got
    // through would show as a lost Intact().
    stock.SetRunning(true);
    {
        // The guard has to be alive while the other block is edited. The braces end it before the
        // running flag is taken back.
        const RunningFillsKept kept;
        south.SetArea(60.0f);
    }
    // Ending the run does not itself make the list stale, so the next check shows only what the
    // edit did.
    stock.SetRunning(false);
    EXPECT_TRUE(stock.Intact());
    EXPECT_FALSE(land().Intact());
}

// The land lists are made when first asked for: edits before that, and a block read from its
// stored form, fill them as a block asked for them all along does.
TEST_F(BlockResults, LandResultsFirstAskedForAfterEditsOrAReadAreFilledInFull) {
    TPastoralBlock* early = block;
    // Reading here makes the first block's land list before its edits, while the second block's is
    // not asked for until after them. Both paths must end with the same periods.
    ASSERT_EQ(land().Count(), 3);
    block = static_cast<TPastoralBlock*>(plan().Blocks().PastoralList().AddItem());
    for (TPastoralBlock* edited : {early, block}) {
        edited->SetArea(80.0f);
        edited->PGRDaily().SetDailyBetween(static_cast<std::int32_t>(date(2021, 1, 1)),
                                           static_cast<std::int32_t>(date(2023, 12, 31)), 50.0f);
        TCrop& added = edited->Crops().AddCrop(*barley);
        added.SetDate1(date(2021, 6, 5));
        added.SetDate2(date(2021, 6, 25));
        added.SetArea(30.0f);
    }
    const auto filled = periods();
    // The crop runs from the 5th to the 25th, so the cuts fall at the 5th and the 26th. The middle
    // third stays whole because the crop covers all of it.
    EXPECT_EQ(filled,
              (std::vector<std::pair<int, int>>{{1, 4}, {5, 6}, {11, 10}, {21, 5}, {26, 5}}));
    // Index 1 is the period from the 5th to the 10th, the first one with the crop on it.
    EXPECT_FLOAT_EQ(land().GetPeriod(1)->Data().Area().CashCrop(), 30);
    block = early;
    EXPECT_EQ(periods(), filled);

    MemoryStream stored;
    stored.WriteUInt32(0x03044554);
    farm.WriteStream2(stored);
    // Writing leaves the stream at its end, so it is set back to the start before the reader gets
    // it.
    stored.Seek(0);
    TFarm read(nullptr);
    read.ReadStreamUnzipped(stored);
    // The farm read back holds both blocks in order, and index 1 is the second. Its land list is
    // first asked for by the periods() call below.
    block = static_cast<TPastoralBlock*>(read.Plan()->Blocks().PastoralList().GetItem(1));
    EXPECT_EQ(periods(), filled);
    EXPECT_FLOAT_EQ(land().GetPeriod(1)->Data().Area().CashCrop(), 30);
    // 80 ha less the 30 ha under barley leaves 50, so area and crop were both restored before the
    // fill.
    EXPECT_FLOAT_EQ(land().GetPeriod(1)->Data().Area().Pasture(), 50);
}

TEST_F(BlockResults, DenominatorsByCode) {
    // Units 0 to 2 are made, so unit 2 exists but the block is not in it. That lets the table tell
    // a foreign unit from a missing one.
    addUnits(2);
    block->SetInitialUnit(1);
    const std::int32_t first = farm.FarmCal()->Run()->StartDateInt();
    // G counts pasture for the unit asked for, so it is 100 in the block's unit 1 and 0 in unit 2.
    // T is a plain 1 and A the block's area. The result may be 0, as for H without stock, so a
    // caller must not divide by it unchecked.
    const struct {
        const char* name;
        char code;
        int unit;
        float expected;
    } rows[] = {{"T", 'T', -1, 1},
                {"A", 'A', -1, 100},
                {"F", 'F', 3, 100},
                {"Q", 'Q', -1, 0},
                {"G of its unit", 'G', 1, 100},
                {"G of a unit it has no list for", 'G', 2, 0},
                {"H without stock", 'H', -1, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FLOAT_EQ(block->GetDenom(row.code, first, first + 9, row.unit), row.expected);
    }
}

TEST_F(BlockResults, StockIsThePlansOfItsUnitScaledByTheModelShare) {
    addUnits(2);
    block->SetInitialUnit(1);
    const std::int32_t first = farm.FarmCal()->Run()->StartDateInt();
    const std::int32_t last = farm.FarmCal()->Run()->EndDateInt();
    // The plan's stock is supplied by hand so that its figures are known. The block's own fill
    // stays the real one and is what the test measures.
    plan().StockPeriods().SetOnFill([&](TPeriodList& sender) {
        auto& list = static_cast<TStockPeriodList&>(sender);
        list.Clear();
        for (const auto& [start, end] : {std::pair{first, first + 14}, {first + 15, last}}) {
            TStockPeriod& period = list.Add();
            period.SetStartDate(start);
            period.SetEndDate(end);
            const auto days = static_cast<float>(period.Days());
            // Totals are stored as number times days, so the daily figure comes back as 200
            // whatever the length of the period.
            period.Data().OnFarm().All().Number().SetAllTotals(200 * days);
            period.Data().InclOffFarm().All().Number().SetAllTotals(250 * days);
        }
        // Periods added one by one do not update the list's sets, so these are rebuilt once the
        // last period has its dates and figures.
        list.RefreshSets();
    });
    // The multi-block model's share of the unit's animals: a quarter from the 16th.
    TModelPeriodList& model = block->ModelPeriods();
    model.Clear();
    for (const auto& [start, end, share] :
         {std::tuple{first, first + 14, 1.0f}, {first + 15, last, 0.25f}}) {
        TModelPeriod& period = model.Add();
        period.SetStartDate(start);
        period.SetEndDate(end);
        period.SetProp(share);
    }
    model.RefreshSets();
    // The flag is set last, when the periods are complete. A stale model list would count as
    // unfilled, and the shares entered above could not be relied on.
    model.SetIntact(true);

    TStockPeriodList& stock = block->StockPeriods();
    ASSERT_EQ(stock.Count(), 2);
    EXPECT_FLOAT_EQ(stock.GetPeriod(0)->Data().OnFarm().All().Number().Daily(), 200);
    // In the second half the block holds a quarter of the animals: 200 * 0.25 = 50 on the farm and
    // 250 * 0.25 = 62.5 with those off it. In the first half the share is 1, so all 200 remain.
    EXPECT_FLOAT_EQ(stock.GetPeriod(1)->Data().OnFarm().All().Number().Daily(), 50);
    EXPECT_FLOAT_EQ(stock.GetPeriod(1)->Data().InclOffFarm().All().Number().Daily(), 62.5f);
    // The denominator is the scaled on-farm number, 50, and not the 62.5 that includes animals off
    // the farm.
    EXPECT_FLOAT_EQ(block->GetDenom('H', first + 15, last, -1), 50);

    // A list of another unit stays empty; one of the block's own unit is filled.
    for (const auto& [unit, expected] : {std::pair{2, 0}, {1, 2}}) {
        SCOPED_TRACE(unit);
        TStockPeriodList other(block);
        other.SetUnitIndex(unit);
        // The fill is called directly on a list the block does not own, so the unit index alone
        // decides. Unit 2 gives no periods, and the block's own unit 1 gives the plan's two.
        block->FillStockPeriods(other);
        EXPECT_EQ(other.GetItemCount(), expected);
    }
}

// Every column of every period of the list, with its value.
std::vector<std::string> columnsOf(TStockPeriodList& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.GetItemCount(); ++i) {
        const auto& period = static_cast<const TStockPeriod&>(*list.GetItem(i));
        std::ostringstream keys;
        // The keys are written one to a line, so they are read back below with getline.
        period.Data().ListAllColumns(keys, "", "", false);
        std::istringstream lines(keys.str());
        for (std::string key; std::getline(lines, key);) {
            std::string value;
            // A listed key may start with a dot, which the lookup by name does not take, so it is
            // cut off first.
            period.Data().StringByName(key.starts_with('.') ? key.substr(1) : key, value);
            // The period's first day goes in front, so the same column in two periods gives two
            // different entries.
            out.push_back(std::to_string(period.StartDateInt()) + key + "=" + value);
        }
    }
    return out;
}

TEST_F(BlockResults, ARefillOfTheStockPeriodsIsAFreshFill) {
    const std::int32_t first = farm.FarmCal()->Run()->StartDateInt();
    const std::int32_t last = farm.FarmCal()->Run()->EndDateInt();
    // The first figures fill more of the tree than the second, which a refill must not keep.
    bool firstFigures = true;
    // The flag is captured by reference, so changing it later changes what the next fill of the
    // plan writes.
    plan().StockPeriods().SetOnFill([&](TPeriodList& sender) {
        auto& list = static_cast<TStockPeriodList&>(sender);
        list.Clear();
        for (const auto& [start, end] : {std::pair{first, first + 9}, {first + 10, last}}) {
            TStockPeriod& period = list.Add();
            period.SetStartDate(start);
            period.SetEndDate(end);
            const auto days = static_cast<float>(period.Days());
            TStockSubData& onFarm = period.Data().OnFarm();
            onFarm.All().Number().SetAllTotals((firstFigures ? 200 : 150) * days);
            period.Data().InclOffFarm().All().Number().SetAllTotals(220 * days);
            // The second figures stop here and leave weight, milk, purchases and milkers unset.
            // Whatever a refill shows in them can only come from the first fill.
            if (!firstFigures) continue;
            onFarm.LiveWt().SetAllTotals(450 * days);
            onFarm.GrossMilk().SetTotal(20 * days);
            onFarm.Bought().SetCount(12);
            onFarm.MaxMilkers().SetValue(180);
        }
        list.RefreshSets();
    });
    TStockPeriodList& stock = block->StockPeriods();
    ASSERT_EQ(stock.Count(), 2);
    const TStockPeriod* kept = stock.GetPeriod(1);
    // Two empty lists would compare equal further down, so the columns must be shown to exist.
    EXPECT_FALSE(columnsOf(stock).empty());

    // New figures and a new area: the refill keeps the periods but none of their figures.
    firstFigures = false;
    // The plan's list does not know that the captured flag changed, so it has to be touched before
    // it will fill again with the second figures.
    plan().StockPeriods().Touch();
    block->SetArea(80.0f);
    stock.Touch();
    ASSERT_EQ(stock.Count(), 2);
    // The refill went into the same period object, which is the case where old figures could
    // remain.
    EXPECT_EQ(stock.GetPeriod(1), kept);
    const std::vector<std::string> refilled = columnsOf(stock);
    // Clearing drops the reused periods, so the next read builds new ones from the same plan
    // figures. Equal columns then mean that reuse left nothing behind.
    stock.Clear();
    stock.Touch();
    ASSERT_EQ(stock.Count(), 2);
    EXPECT_EQ(columnsOf(stock), refilled);
    EXPECT_FLOAT_EQ(stock.GetPeriod(1)->Data().OnFarm().All().Number().Daily(), 150);
    // The first figures had a weight of 450 and the second none, so the reused period must read 0
    // here.
    EXPECT_FLOAT_EQ(stock.GetPeriod(1)->Data().OnFarm().LiveWt().Daily(), 0);
}

TEST_F(BlockResults, EachLandPeriodHoldsTheCropsAndNitrogenOfItsDays) {
    // Two years of crops and applications, one crop wrapping the year's end, one of them over
    // many periods; every period's figures are those of all the events on its days.
    setRun(24);
    // Kale is a feed crop, so its area goes to another figure than barley's, and the loop can tell
    // the two classes apart.
    TFeed* kale = farm.Feeds().AddFeed("Kale", TFeedClass::fcFeed, "tonnes", 1000.0f, 35.0f, 10.5f,
                                       80.0f, 70.0f, 45.0f, 18.0f, 250.0f, 0.0f, 0.0f, 0.0f, 0);
    // The run covers June 2021 to May 2023, so some events of the first and last year lie outside
    // it. They must neither cut a period nor count in one.
    for (int year = 2021; year <= 2023; ++year) {
        crop(date(year, 7, 3), date(year, 9, 14), 5.0f);
        // The end date comes before the start date within the same year. This is the crop that
        // wraps the year's end, so it covers days in both winters of the run.
        crop(date(year, 11, 20), date(year, 6, 2), 3.0f);
        TCrop& feed = block->Crops().AddCrop(*kale);
        feed.SetDate1(date(year, 1, 5));
        feed.SetDate2(date(year, 4, 25));
        feed.SetArea(7.0f);
        for (const int month : {3, 8, 10}) {
            auto& nitrogen = *static_cast<TNitrogen*>(block->Nitrogen().AddItem());
            nitrogen.SetDate1(date(year, month, 4 + month));
            // The spans are 60, 110 and 130 days. The August one runs to late November and
            // overlaps the one from October, so some periods hold growth from two applications.
            nitrogen.SetDays(30 + 10 * month);
            nitrogen.SetRate(25.0f);
            // Areas of 3, 8 and 10 ha differ, so a missing or doubled application changes the sum
            // in a way that shows.
            nitrogen.SetArea(static_cast<float>(month));
        }
    }
    const TCropList& crops = block->Crops();
    const TNitrogenList& nitrogen = block->Nitrogen();
    // 24 months of three thirds make 72 periods, so more than 72 shows that the events did split
    // some of them.
    ASSERT_GT(land().Count(), 72);
    for (int i = 0; i < land().Count(); ++i) {
        TLandPeriod& period = *land().GetPeriod(i);
        SCOPED_TRACE(period.StartDateInt());
        // No event begins or ends inside a period, so the middle day can speak for all of its
        // days. That holds only as long as the periods are cut at each event.
        const std::int32_t mid = period.MidDate();
        // An application counts on its own day only, and that day starts a period, so applied area
        // and amount are looked up at the start and not at the middle.
        const std::int32_t start = period.StartDateInt();
        const auto days = static_cast<float>(period.Days());
        TLandData& data = period.Data();
        EXPECT_FLOAT_EQ(data.Area().CashCrop(), crops.CropAreaOn(mid, TFeedClass::fcCashCrop));
        // Feed and forage crops are added into one figure, while cash crops stand alone.
        EXPECT_FLOAT_EQ(data.Area().FeedCrop(), crops.CropAreaOn(mid, TFeedClass::fcFeed) +
                                                    crops.CropAreaOn(mid, TFeedClass::fcForage));
        EXPECT_FLOAT_EQ(data.Area().Nitrogen(), nitrogen.GetGrowthAreaOn(mid));
        EXPECT_EQ(data.NArea().Total(), nitrogen.GetNAreaAppliedOn(start));
        EXPECT_EQ(data.NAmount().Total(), nitrogen.GetNAmountAppliedOn(start));
        // Growth is looked up as a rate per day, so it is multiplied by the days of the period to
        // match its total.
        EXPECT_EQ(data.NGrowth().Total(), nitrogen.GetGrowthOn(mid) * days);
    }
}

TEST_F(BlockResults, TheLandResultsFollowTheStoredChildren) {
    ASSERT_EQ(block->ChildCountEx(), 1);
    EXPECT_EQ(block->GetChildNameEx(0), "LandPeriods");
    // Asking for the number and the name of the child must not fill it. The fill happens when the
    // child itself is fetched on the next line.
    EXPECT_FALSE(land().Intact());
    EXPECT_EQ(block->GetChildEx(0), &block->LandPeriods());
    EXPECT_TRUE(land().Intact());
    // An index past the last child gives null.
    EXPECT_EQ(block->GetChildEx(1), nullptr);
}

TEST_F(BlockResults, TheInitialCoverWeighsByTheFilledPastureAreas) {
    auto* second = static_cast<TPastoralBlock*>(plan().Blocks().PastoralList().AddItem());
    second->SetArea(100.0f);
    block->Paddocks().List().SetInitialCover(2000);
    second->Paddocks().List().SetInitialCover(2600);
    crop(date(2021, 6, 1), date(2021, 6, 30), 50.0f);
    // Weights 50 and 100 ha of pasture.
    EXPECT_FLOAT_EQ(plan().Blocks().PastoralList().InitialCover(), 2400);
}

TEST(BlockResultTasks, TheFillsRunAsTasksOfTheRootsTimer) {
    ScratchSettings settings;
    FakeClock clock;
    // The destructor finalises the farm data even when a check leaves the test early. The object
    // is declared after the settings and the clock, so it is destroyed before them.
    struct ProcessRoot {
        ProcessRoot() { InitialiseFarmData(); }
        ~ProcessRoot() { FinaliseFarmData(); }
    } process;
    // The farm is added to the process root and not made on its own, because the fills are timed
    // by the keeper that belongs to that root.
    TFarm& farm = *FarmData()->AddFarm();
    auto& block = *static_cast<TPastoralBlock*>(farm.Plan()->Blocks().PastoralList().AddItem());
    block.LandPeriods().AllUnits().EnsureFilled();
    block.StockPeriods().EnsureFilled();
    TTimeKeeper& keeper = FarmData()->TimeKeeper();
    // With both fills done, the current task must be the session again. Anything else would mean
    // that a fill left its task open and later tasks would be placed under it.
    EXPECT_EQ(&keeper.Current(), &keeper.Session());
    int found = 0;
    // Only tasks directly under the session are looked at, so a fill recorded inside another task
    // would not be counted.
    for (int i = 0; i < keeper.Session().Count(); ++i) {
        const TTimeKeeperTask& task = keeper.Session().GetTask(i);
        if (task.Name == "FillLandPeriods" || task.Name == "FillStockPeriods (Block)") {
            ++found;
            EXPECT_GE(task.Calls, 1) << task.Name;
        }
    }
    // Each name has one entry however often its fill ran. Repeats raise Calls, which is why that
    // is checked as at least 1.
    EXPECT_EQ(found, 2);
}

}  // namespace
}  // namespace verdane::test
