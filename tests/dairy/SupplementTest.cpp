/*
 * Exercises a supplement's stock account on a small farm: trades, feeding and crops go in through
 * setters, and the results are read back from periods of a third of a month. Within a third,
 * opening stock plus purchases and production, less what is fed and sold, gives the close that the
 * next third opens with. Trades are stored on the supplement as entered, while the periods hold
 * the worked-out figures, so the two can differ. The later tests turn to storage: tagged, JSON and
 * XML forms, then legacy bodies whose layout depends on the file version set around the read.
 */
#include "dairy/Supplement.h"

#include "Common/FileVersion.h"
#include "SupplementTestSupport.h"
#include "farm/Blocks.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "herd/StockData.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodList.h"
#include "herd/StockSubData.h"
#include "land/CropList.h"
#include "model/SimpleField.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <vector>

namespace verdane::test {
namespace {

constexpr std::int32_t August = 202008;

class SupplementTest : public SupplementFixture {
protected:
    // One dry animal on farm makes the sums easy: x kg a head a day over a 10-day third is 10x
    // units of feed.
    SupplementTest() { fillThirds(1); }
    // The five thirds of June and early July, each of 10 days.
    static constexpr std::array<std::pair<std::int32_t, std::int32_t>, 5> FiveThirds{
        {{June, 1}, {June, 2}, {June, 3}, {July, 1}, {July, 2}}};
};

// The IDs must equal the row positions, so inserting or reordering a child fails here.
TEST(SupplementRegistry, TheSupplementsChildrenKeepTheirOrderAndIDs) {
    ScratchSettings settings;
    const ChildTable& table = TSupplement::Children();
    const char* names[] = {"Name",       "Bought",      "Sold",       "Feed",
                           "OpenOnHand", "CloseOnHand", "SellSurplus"};
    // Has to stop the test on a mismatch, because the loop runs to the table's count and would
    // index past the seven names.
    ASSERT_EQ(table.Count(), 7);
    for (int i = 0; i < table.Count(); ++i) {
        EXPECT_EQ(table.Row(i).Name, names[i]);
        EXPECT_EQ(table.Row(i).ID, i);
    }
}

// Feeds 3 a day, 30 a third, from an opening stock of 100, so stock gives out in the fourth third:
// 100 - 4 * 30 = -20.
TEST_F(SupplementTest, StockRunsShortWithOrWithoutAutomaticBuying) {
    struct Row {
        const char* name;
        bool autoBuy;
        std::array<float, 5> close;
        std::array<float, 5> deficit;
    };
    // Without automatic buying the shortage is carried on, so the deficit accumulates: 20, then 20
    // + 30 = 50. With it, the gap is filled within the third and the close is 0, so the last
    // deficit is just that third's own 30.
    const Row rows[] = {
        {"entered purchases only", false, {70, 40, 10, -20, -50}, {0, 0, 0, 20, 50}},
        {"automatic purchases", true, {70, 40, 10, 0, 0}, {0, 0, 0, 20, 30}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TFeed& meal = addFeed(row.name, TFeedClass::fcBought);
        meal.SetAutoBuy(row.autoBuy);
        TSupplement& supplement = supp(meal);
        supplement.SetOpenOnHand(100);
        for (const auto& [code, third] : FiveThirds) feedDry(meal, code, third, 3);
        for (std::size_t k = 0; k < FiveThirds.size(); ++k) {
            const TSuppPeriod& third =
                period(supplement, FiveThirds[k].first, FiveThirds[k].second);
            EXPECT_FLOAT_EQ(third.Consumed(), 30) << k;
            EXPECT_NEAR(third.Close(), row.close[k], 1e-3) << k;
            EXPECT_NEAR(third.Deficit(), row.deficit[k], 1e-3) << k;
        }
        // Nothing is fed in this third, so the previous close is carried through unchanged, even
        // when it is negative.
        EXPECT_NEAR(period(supplement, July, 3).Close(), row.close[4], 1e-3);
    }
}

// Feeding comes before selling. Stock of 20 + 10 cannot cover the 50 fed, so the period sells
// nothing of the 40 entered, and the deficit is 50 - 30 = 20, without the unmet sale.
TEST_F(SupplementTest, SalesThatStockCannotGiveAreCutInThePeriodOnly) {
    TFeed& hay = addFeed("Hay");
    TSupplement& supplement = supp(hay);
    supplement.SetOpenOnHand(20);
    supplement.SetBought(June, 1, 10);
    supplement.SetSold(June, 1, 40);
    feedDry(hay, June, 1, 5);
    const TSuppPeriod& first = period(supplement, June, 1);
    EXPECT_FLOAT_EQ(first.Consumed(), 50);
    EXPECT_EQ(first.Sold(), 0.0f);
    EXPECT_FLOAT_EQ(first.Deficit(), 20);
    // The entered sale survives the cut; writing the cut figure back would lose the user's number.
    EXPECT_EQ(supplement.GetSold(June, 1), 40.0f);

    MemoryStream saved;
    supps().WriteStream2(saved);
    supps().ClearWithoutUndo();
    saved.Seek(0);
    supps().ReadStream2(saved);
    // The list was cleared and read again, so the supplement is looked up anew by its feed instead
    // of through the earlier reference.
    TSupplement& reopened = *supps().FindByFeed(hay);
    EXPECT_EQ(reopened.GetSold(June, 1), 40.0f);
    EXPECT_EQ(period(reopened, June, 1).Sold(), 0.0f);

    // With stock enough the entered sales come back.
    reopened.SetOpenOnHand(200);
    // Now 200 + 10 - 50 leaves 160, enough for the full sale of 40.
    EXPECT_FLOAT_EQ(period(reopened, June, 1).Sold(), 40);
    EXPECT_EQ(period(reopened, June, 1).Deficit(), 0.0f);
}

TEST_F(SupplementTest, ColostrumKeepsForOneThirdAndNeverRunsShort) {
    TFeed& colostrum = addFeed("Colostrum/Milk", TFeedClass::fcCalfFeed);
    // Replaces the mob's own filling with a single period that yields 50 of colostrum in the first
    // ten days of June, the source of the production expected below.
    m_mob->StockPeriods().SetOnFill([this](TPeriodList& sender) {
        auto& stock = static_cast<TStockPeriodList&>(sender);
        stock.Clear();
        TStockPeriod& made = stock.Add();
        made.SetStartDate(date(2020, 6, 1));
        made.SetEndDate(date(2020, 6, 10));
        made.Data().InclOffFarm().Colostrum().SetTotal(50);
        stock.RefreshSets();
    });
    TSupplement& supplement = supp(colostrum);
    EXPECT_EQ(supps().Colostrum(), &supplement);
    EXPECT_TRUE(supplement.IsColostrum());
    EXPECT_FLOAT_EQ(period(supplement, June, 1).Produced(), 50);
    EXPECT_FLOAT_EQ(period(supplement, June, 1).Close(), 50);
    EXPECT_FLOAT_EQ(period(supplement, June, 2).Open(), 50);
    // What is left of the 50 is dropped after the second third rather than carried into a third
    // one.
    EXPECT_EQ(period(supplement, June, 3).Open(), 0.0f);

    feedDry(colostrum, June, 2, 7);
    // 70 is fed against 50 on hand. The missing 20 shows as a deficit, but the close stops at 0
    // instead of going to -20, so no debt reaches the next third.
    EXPECT_FLOAT_EQ(period(supplement, June, 2).Deficit(), 20);
    EXPECT_EQ(period(supplement, June, 2).Close(), 0.0f);
    EXPECT_EQ(period(supplement, June, 3).Close(), 0.0f);
}

// Yield and cost fall on different dates: the cost in the third of the crop's first date, the
// yield on its feeding date, which the feed delay helps push beyond July.
TEST_F(SupplementTest, ACropsYieldAndCostsLandInThePeriodsOfTheirDates) {
    TFeed& silage = addFeed("Silage");
    silage.SetFeedDelay(60);
    auto& block = *static_cast<TPastoralBlock*>(m_farm.Plan()->Blocks().PastoralList().AddItem());
    block.SetArea(20);
    auto& crop = *static_cast<TCrop*>(block.Crops().AddItem());
    crop.SetFeed(&silage);
    crop.SetDate1(date(2020, 7, 5));
    crop.SetDate2(date(2020, 8, 20));
    // The yield uses the crop's own area and not the block's 20: 5 * 2 = 10 units.
    crop.SetArea(5);
    crop.SetRawYieldPerHa(2);
    crop.ProductionCostActual().SetValue(123);
    supps().Refresh();
    // Looks the supplement up without creating it, so it must already be in the list once the
    // refresh is done.
    TSupplement& supplement = *supps().FindByFeed(silage);
    const TSuppPeriod* fed = supplement.Periods().GetByDate(crop.FeedingDate());
    ASSERT_NE(fed, nullptr);
    EXPECT_GT(fed->MonthCode(), July);
    EXPECT_FLOAT_EQ(fed->Produced(), 10);
    EXPECT_FLOAT_EQ(supplement.Periods().All().Produced(), 10);
    EXPECT_FLOAT_EQ(period(supplement, July, 1).ProdCost(), 123);
    EXPECT_FLOAT_EQ(supplement.Periods().All().ProdCost(), 123);
    // Third 0 stands for the whole month.
    EXPECT_EQ(supplement.Periods().GetMonthByCode(July, 0)->Produced(), 0.0f);
}

// Opening stock is derived for periods after the first, so setting it there works by entering a
// trade in the third before: a purchase to raise it, a sale to lower it.
TEST_F(SupplementTest, OpeningStockOfTheFirstMonthIsOnHandAndLaterTheThirdBeforeTrades) {
    TFeed& hay = addFeed("Hay");
    TSupplement& supplement = supp(hay);
    supplement.SetOpen(June, 1, 40);
    EXPECT_EQ(supplement.OpenOnHand(), 40.0f);
    EXPECT_EQ(supplement.GetOpen(July, 1), 40.0f);

    // July would open with 40, so 60 needs a purchase of 20 in the last third of June.
    supplement.SetOpen(July, 0, 60);
    EXPECT_FLOAT_EQ(supplement.GetBought(June, 3), 20);
    EXPECT_EQ(supplement.GetSold(June, 3), 0.0f);
    EXPECT_FLOAT_EQ(supplement.GetOpen(July, 1), 60);

    // The second third of July would open with 60, so 50 needs a sale of 10 in the first.
    supplement.SetOpen(July, 2, 50);
    EXPECT_FLOAT_EQ(supplement.GetSold(July, 1), 10);
    EXPECT_FLOAT_EQ(supplement.GetOpen(July, 2), 50);
    EXPECT_EQ(supplement.OpenOnHand(), 40.0f);

    // Negative amounts are not taken. A stored purchase of -3 would show as an opening of 47 in
    // the next third.
    supplement.SetOpen(July, 2, -5);
    supplement.SetOpenOnHand(-1);
    supplement.SetBought(July, 1, -3);
    EXPECT_FLOAT_EQ(supplement.GetOpen(July, 2), 50);
    EXPECT_EQ(supplement.OpenOnHand(), 40.0f);
}

TEST_F(SupplementTest, DisplayTotalsAreSpreadOverTheThirds) {
    TFeed& meal = addFeed("Meal", TFeedClass::fcBought);
    TSupplement& supplement = supp(meal);
    supplement.SetBought(June, 1, 10);
    supplement.SetBought(June, 2, 10);
    // A lower total is taken off the earliest purchases first: of the 15 to remove, 10 come from
    // the first third and 5 from the second.
    supplement.SetTotalBought(5);
    EXPECT_FLOAT_EQ(supplement.TotalBought(), 5);
    EXPECT_EQ(supplement.GetBought(June, 1), 0.0f);
    EXPECT_FLOAT_EQ(supplement.GetBought(June, 2), 5);
    // A higher total puts the whole increase, 30 - 5 = 25, in the first third.
    supplement.SetTotalBought(30);
    EXPECT_FLOAT_EQ(supplement.GetBought(June, 1), 25);

    supplement.SetOpenOnHand(100);
    supplement.SetTotalSold(12);
    EXPECT_FLOAT_EQ(supplement.TotalSold(), 12);
    // With no sales to scale, the total goes to the last third of the last month of the display
    // calendar, the opposite end from purchases.
    const TMonth& last = *m_farm.FarmCal()->Display()->Months().Last();
    EXPECT_FLOAT_EQ(supplement.GetSold(last.Code(), 3), 12);
    EXPECT_TRUE(supplement.HasTrading());
    EXPECT_TRUE(supplement.EliminateTrading());
    EXPECT_EQ(supplement.TotalBought(), 0.0f);
    EXPECT_EQ(supplement.TotalSold(), 0.0f);
    // The result tells whether there was trading to remove, so a second call returns false.
    EXPECT_FALSE(supplement.EliminateTrading());
}

TEST_F(SupplementTest, EmptinessLooksAtStockTradingAndFeedingUnlessMarked) {
    TFeed& hay = addFeed("Hay");
    TSupplement& supplement = supp(hay);
    EXPECT_TRUE(supplement.IsEmpty());
    EXPECT_TRUE(supplement.IsDisplayEmpty());
    // The mark alone makes an otherwise empty supplement count as in use.
    supplement.SetMarked(true);
    EXPECT_FALSE(supplement.IsEmpty());
    supplement.SetMarked(false);
    feedDry(hay, July, 1, 1);
    EXPECT_FALSE(supplement.IsEmpty());
    EXPECT_TRUE(supplement.InUseByMobs());
    EXPECT_TRUE(supplement.BeingFed());
    EXPECT_FALSE(supplement.BeingProduced());
    EXPECT_FLOAT_EQ(supplement.MaxFedOut(), 10);
    EXPECT_FLOAT_EQ(supplement.PaidFor().Ratio(), 0);
    supplement.SetBought(July, 1, 40);
    // 40 bought against 10 fed gives a ratio of 1, not 4.
    EXPECT_FLOAT_EQ(supplement.PaidFor().Ratio(), 1);
}

// Calves and adults add up to the total, and setting the total leaves the calves' share alone: 10
// - 4 gives adults 6. The flag switches between feed given and feed eaten, which differ by the 50
// % utilisation set here.
TEST_F(SupplementTest, FedOutSplitsIntoCalvesAndAdults) {
    TFeed& hay = addFeed("Hay");
    hay.Util2().SetMean(50);
    TSupplement& supplement = supp(hay);
    supplement.SetFedOut(June, 1, TFedTo::ftCalves, false, 4);
    supplement.SetFedOut(June, 1, TFedTo::ftTotal, false, 10);
    EXPECT_FLOAT_EQ(supplement.GetFedOut(June, 1, TFedTo::ftAdults, false), 6);
    EXPECT_FLOAT_EQ(supplement.GetFedOut(June, 1, TFedTo::ftTotal, true), 5);
    // A total below the calves' 4 leaves adults at 0 rather than -3.
    supplement.SetFedOut(June, 1, TFedTo::ftTotal, false, 1);
    EXPECT_EQ(supplement.GetFedOut(June, 1, TFedTo::ftAdults, false), 0.0f);
    // 3 eaten at 50 % utilisation means 6 fed out.
    supplement.SetFedOut(June, 2, TFedTo::ftLactMobs, true, 3);
    EXPECT_FLOAT_EQ(supplement.GetFedOut(June, 2, TFedTo::ftLactMobs, false), 6);
    // A unit is 1 kg of standard DM before utilisation, so 2 eaten needs 4 fed out.
    supplement.SetFedOutUtilStdDM(June, 3, TFedTo::ftAdults, 2);
    EXPECT_FLOAT_EQ(supplement.GetFedOutUtilStdDM(June, 3, TFedTo::ftAdults), 2);
    EXPECT_FLOAT_EQ(supplement.GetFedOut(June, 3, TFedTo::ftAdults, false), 4);
}

TEST_F(SupplementTest, StoredFormsRoundTrip) {
    TFeed& hay = addFeed("Hay");
    TSupplement& supplement = supp(hay);
    supplement.SetOpenOnHand(12.5f);
    supplement.SetBought(July, 2, 3);
    supplement.SetSold(August, 0, 4);
    supplement.SetSellSurplus(true);

    MemoryStream tagged;
    supplement.WriteStream2(tagged);
    auto& copy = *static_cast<TSupplement*>(supps().AddItem());
    // The stream stands at its end after writing and must be rewound before reading.
    tagged.Seek(0);
    copy.ReadStream2(tagged);
    EXPECT_EQ(copy.Feed(), &hay);
    EXPECT_EQ(copy.Name(), "Hay");
    EXPECT_EQ(copy.OpenOnHand(), 12.5f);
    EXPECT_EQ(copy.GetSold(August, 0), 4.0f);
    EXPECT_TRUE(copy.SellSurplus());
    MemoryStream again;
    copy.WriteStream2(again);
    // Comparing the rewritten bytes also covers fields not checked one by one, such as the July
    // purchase.
    EXPECT_EQ(again.Bytes(), tagged.Bytes());

    const std::string json = supplement.ToJSON();
    EXPECT_TRUE(nlohmann::json::accept(json));
    auto& fromJSON = *static_cast<TSupplement*>(supps().AddItem());
    MemoryStream jsonStream{std::string_view(json)};
    fromJSON.ReadJSON(jsonStream);
    EXPECT_EQ(fromJSON.Feed(), &hay);
    EXPECT_EQ(fromJSON.ToJSON(), json);
    EXPECT_EQ(fromJSON.ToXML("Supplement"), supplement.ToXML("Supplement"));
    EXPECT_NE(supplement.ToXML("Supplement").find("<openOnHand>"), std::string::npos);
}

// The legacy body of a version, hand-built: monthly purchases and sales of 6203 to 6400 (items
// with sub-codes from 6339), daily series above 6400, then the feed index and the two stocks.
MemoryStream legacyBody(std::int16_t v, std::int32_t feedIndex) {
    MemoryStream s;
    const auto monthly = [&s, v](std::int32_t code, float value) {
        s.WriteInt32(1);
        s.WriteInt32(code);
        if (v >= 6339) s.WriteInt32(0);
        s.WriteSingle(value);
    };
    // The 99s here and the 7 below are filler values unlike the expected trades, so a reader that
    // took them for purchases or sales would be caught.
    if (v < 6136)
        for (int k = 0; k < 12; ++k) s.WriteSingle(99);
    if (v >= 6136 && v <= 6400) monthly(July, 7);
    if (v >= 6203 && v <= 6400) {
        monthly(July, 30);
        monthly(August, 6);
    }
    if (v > 6400) {
        TDailySingle bought(nullptr), sold(nullptr);
        // A month's purchase sits on its first day and its sale on its last, as the monthly items
        // are expected to read too.
        bought.SetFirstByMonth(July, 0, 30);
        sold.SetLastByMonth(August, 0, 6);
        bought.WriteStream(s);
        sold.WriteStream(s);
    }
    s.WriteInt32(feedIndex);
    s.WriteSingle(15);
    s.WriteSingle(2);
    // Versions 6135 and 6203 both get the two extra singles at the end.
    if (v < 6208) {
        s.WriteSingle(1);
        if (v > 6123) s.WriteSingle(1);
    }
    s.Seek(0);
    return s;
}

TEST_F(SupplementTest, LegacyBodiesOfEveryVersionRead) {
    TFeed& hay = addFeed("Hay");
    TFeed& grazed = addFeed("Grazed", TFeedClass::fcForage);
    struct Row {
        std::int16_t version;
        bool trading;
        bool needsUpdate;
    };
    // The versions sit on either side of layout changes: no trades, monthly items without and with
    // sub-codes, then daily series. 6514 and 6515 share a layout and differ in whether the
    // supplement needs an update.
    for (const Row& row : {Row{6135, false, true}, Row{6203, true, true}, Row{6400, true, true},
                           Row{6401, true, true}, Row{6514, true, true}, Row{6515, true, false}}) {
        SCOPED_TRACE(row.version);
        // Points at the feed added second, so a reader that ignored the index and took the first
        // feed would fail.
        MemoryStream s = legacyBody(row.version, m_farm.Feeds().IndexOf(&grazed));
        auto& read = *static_cast<TSupplement*>(supps().AddItem());
        {
            // The body carries no version of its own; the scope supplies it and must be alive
            // during the read.
            ReadingFileScope scope;
            scope.SetVersion(row.version);
            read.ReadStream(s);
        }
        // Nothing may be left over, which catches a wrong choice of layout even where the values
        // happen to agree.
        EXPECT_EQ(s.Remaining(), 0u);
        EXPECT_EQ(read.Feed(), &grazed);
        EXPECT_EQ(read.OpenOnHand(), 15.0f);
        EXPECT_EQ(read.CloseOnHand(), 2.0f);
        EXPECT_EQ(read.GetBought(July, 1), row.trading ? 30.0f : 0.0f);
        EXPECT_EQ(read.GetSold(August, 0), row.trading ? 6.0f : 0.0f);
        EXPECT_EQ(read.GetSold(August, 2), 0.0f);
        EXPECT_EQ(read.Bought().GetValueAt(date(2020, 7, 2)), 0.0f);
        EXPECT_EQ(read.NeedsUpdate(), row.needsUpdate);
    }
    // The same old layout with a bought feed needs no update, so the flag depends on the feed
    // class as well as the version.
    MemoryStream buyable = legacyBody(6400, m_farm.Feeds().IndexOf(&hay));
    hay.SetFeedClass(TFeedClass::fcBought);
    auto& read = *static_cast<TSupplement*>(supps().AddItem());
    ReadingFileScope scope;
    scope.SetVersion(6400);
    read.ReadStream(buyable);
    EXPECT_FALSE(read.NeedsUpdate());
}

TEST_F(SupplementTest, TheLegacyWriterWritesTheCurrentLayout) {
    TFeed& hay = addFeed("Hay");
    TSupplement& supplement = supp(hay);
    supplement.SetOpenOnHand(15);
    supplement.SetBought(July, 0, 30);
    supplement.SetSold(August, 0, 6);
    MemoryStream written;
    supplement.WriteStream(written);
    // Any version above 6400 would give this body; from 6208 on it ends with the close on hand, so
    // dropping the last 4 bytes removes exactly that single.
    MemoryStream expected = legacyBody(6600, m_farm.Feeds().IndexOf(&hay));
    // The stored close on hand is 0 here.
    MemoryStream closing;
    closing.Write(expected.Bytes().data(), expected.Size() - 4);
    closing.WriteSingle(0);
    EXPECT_EQ(written.Bytes(), closing.Bytes());
}

TEST_F(SupplementTest, TruncatedLegacyBodiesAreAFileError) {
    addFeed("Hay");
    for (std::int16_t version : {6135, 6300, 6401}) {
        SCOPED_TRACE(version);
        MemoryStream whole = legacyBody(version, 0);
        // Cuts near the start, in the middle and one byte short of the end, the last of which
        // falls inside the final single.
        for (std::size_t cut : {std::size_t{3}, whole.Size() / 2, whole.Size() - 1}) {
            MemoryStream s;
            s.Write(whole.Bytes().data(), cut);
            s.Seek(0);
            auto& read = *static_cast<TSupplement*>(supps().AddItem());
            ReadingFileScope scope;
            scope.SetVersion(version);
            EXPECT_THROW(read.ReadStream(s), FileError) << cut;
        }
    }
}

}  // namespace
}  // namespace verdane::test
