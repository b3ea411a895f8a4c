/*
 * Checks the figures that a supplement's ten-day periods and their monthly and whole-run sets
 * derive from stock movements: purchases with automatic buying, capital values, dry matter, ratios
 * and sums. Each test writes its movements as rows, and the fixture installs a fill handler that
 * turns them into periods when the list is next read. The expected numbers therefore depend on the
 * rows and the feed's settings alone, not on a herd run.
 */
#include "dairy/SuppPeriod.h"

#include "SupplementTestSupport.h"
#include "dairy/SuppPeriodSet.h"

#include <gtest/gtest.h>

#include <vector>

namespace verdane::test {
namespace {

// Month codes are the year times 100 plus the month.
constexpr std::int32_t December = 202012;
constexpr std::int32_t January = 202101;
constexpr std::int32_t March = 202103;
constexpr std::int32_t May = 202105;

// Figures left out of a row are zero, so {June, 1, 0, 2, 5} opens with nothing, buys 2 and lacks
// 5.
struct Fields {
    std::int32_t code;
    std::int32_t third;
    float open = 0;
    float bought = 0;
    float deficit = 0;
    float sold = 0;
    float close = 0;
    float produced = 0;
};

// Periods filled by hand in place of the inventory fill.
class SuppPeriodTest : public SupplementFixture {
protected:
    void fill(TSupplement& supplement, std::vector<Fields> rows) {
        std::vector<std::pair<std::int32_t, std::int32_t>> spans;
        for (const Fields& row : rows) {
            const TMonth& month = *m_farm.FarmCal()->Run()->GetMonthByCode(row.code);
            // Thirds start on days 1, 11 and 21. The first two last ten days and the last runs to
            // the month's end, so it has 11 days in a month of 31.
            const std::int32_t first = month.StartDateInt() + (row.third - 1) * 10;
            spans.emplace_back(first, row.third < 3 ? first + 9 : month.EndDateInt());
        }
        // The handler runs after this method has returned, perhaps more than once, so it captures
        // its rows and dates by value and clears the list before adding.
        supplement.Periods().SetOnFill([rows, spans](TPeriodList& sender) {
            auto& list = static_cast<TSuppPeriodList&>(sender);
            list.Clear();
            for (std::size_t k = 0; k < rows.size(); ++k) {
                const Fields& row = rows[k];
                TSuppPeriod& period = list.Add();
                period.SetStartDate(spans[k].first);
                period.SetEndDate(spans[k].second);
                period.FOpen = row.open;
                period.FBought = row.bought;
                period.FDeficit = row.deficit;
                period.FSold = row.sold;
                period.FClose = row.close;
                period.FProduced = row.produced;
            }
            // The monthly and whole-run sets are rebuilt from the periods just added; without this
            // they would not match them.
            list.RefreshSets();
        });
        // Marks the list stale, so that the next reader calls the new handler.
        supplement.Periods().Touch();
    }
};

TEST_F(SuppPeriodTest, AnAutomaticallyBoughtFeedBuysAndPaysForItsDeficit) {
    struct Row {
        const char* name;
        bool autoBuy;
        float boughtInclAuto;
        float buyCost;
    };
    for (const Row& row : {Row{"automatic", true, 7, 70}, Row{"entered only", false, 2, 20}}) {
        SCOPED_TRACE(row.name);
        TFeed& feed = addFeed(row.name, TFeedClass::fcBought);
        feed.SetAutoBuy(row.autoBuy);
        feed.CashPrices().SetDailyByMonth(June, 1, 10);
        TSupplement& supplement = supp(feed);
        // Bought 2 and short of 5: with automatic buying that makes 7 at a price of 10, so 70, and
        // without it 2 and 20. The deficit itself stays 5 either way.
        fill(supplement, {{June, 1, 0, 2, 5}});
        const TSuppPeriod& third = period(supplement, June, 1);
        EXPECT_FLOAT_EQ(third.BoughtInclAuto(), row.boughtInclAuto);
        EXPECT_FLOAT_EQ(third.BuyCost(), row.buyCost);
        EXPECT_FLOAT_EQ(third.Deficit(), 5);
        EXPECT_FLOAT_EQ(supplement.Periods().All().BoughtInclAuto(), row.boughtInclAuto);
    }
}

TEST_F(SuppPeriodTest, ClosingStockIsPricedAtTheFollowingPeriod) {
    TFeed& hay = addFeed("Hay");
    hay.CashPrices().SetDailyByMonth(December, 3, 5);
    hay.CashPrices().SetDailyByMonth(January, 1, 8);
    hay.CashPrices().SetDailyByMonth(January, 2, 9);
    TSupplement& supplement = supp(hay);
    // The opening 4 take late December's price of 5. The closing 10 take the 8 of early January,
    // across the year's end; the 9 would show a step too far.
    fill(supplement, {{December, 3, 4, 0, 0, 0, 10}});
    const TSuppPeriod& third = period(supplement, December, 3);
    EXPECT_FLOAT_EQ(third.OpenCapValue(), 4 * 5);
    EXPECT_FLOAT_EQ(third.CloseCapValue(), 10 * 8);

    // Forage has no capital value, whatever stock the period holds.
    hay.SetFeedClass(TFeedClass::fcForage);
    EXPECT_EQ(third.OpenCapValue(), 0.0f);
    EXPECT_EQ(third.CloseCapValue(), 0.0f);
}

TEST_F(SuppPeriodTest, AMonthOpensWithItsFirstThirdAndClosesWithItsLast) {
    TFeed& hay = addFeed("Hay");
    hay.SetDM(50);
    hay.Util2().SetMean(80);
    TSupplement& supplement = supp(hay);
    fill(supplement,
         {{June, 1, 10, 0, 0, 0, 8}, {June, 2, 8, 0, 0, 0, 6}, {June, 3, 6, 0, 0, 0, 4}});
    const TSuppPeriodSet& june = *supplement.Periods().GetMonthByCode(June, 0);
    EXPECT_EQ(june.Open(), 10.0f);
    EXPECT_EQ(june.Close(), 4.0f);
    // Half of the weight is dry matter and 80 percent of that is utilised: 10 opens as 5 and 4,
    // and the closing 4 leaves 1.6.
    EXPECT_FLOAT_EQ(june.TotRawDMOpen(), 10 * 0.5f);
    EXPECT_FLOAT_EQ(june.UtilRawDMOpen(), 10 * 0.5f * 0.8f);
    EXPECT_FLOAT_EQ(june.UtilRawDMClose(), 4 * 0.5f * 0.8f);
    // A month outside the run still gives a set, one that answers zero, so callers need no null
    // check here.
    const TSuppPeriodSet& outside = *supplement.Periods().GetMonthByCode(202608, 0);
    EXPECT_EQ(outside.Open(), 0.0f);
    EXPECT_EQ(outside.Close(), 0.0f);
    EXPECT_EQ(outside.Turnover(), 0.0f);
}

TEST_F(SuppPeriodTest, TheFirstDeficitMonthIsNamedInFull) {
    TFeed& hay = addFeed("Hay");
    TSupplement& supplement = supp(hay);
    fill(supplement, {{June, 1}, {March, 2, 0, 0, 3}, {May, 1, 0, 0, 4}});
    EXPECT_EQ(supplement.Periods().All().FirstDeficitMonth(), "March");
    EXPECT_EQ(supplement.Periods().GetMonthByCode(June, 0)->FirstDeficitMonth(), "");
}

TEST_F(SuppPeriodTest, RatiosAnswerZeroWithoutADivisor) {
    TFeed& hay = addFeed("Hay");
    TSupplement& supplement = supp(hay);
    // July has 10 open, 5 bought and 20 produced: 5 of 35 is about 14.3 percent bought, and 3 sold
    // of 20 produced is 0.15. June has nothing to divide by.
    fill(supplement, {{June, 1}, {July, 1, 10, 5, 0, 3, 0, 20}});
    const TSuppPeriodSet& june = *supplement.Periods().GetMonthByCode(June, 0);
    EXPECT_EQ(june.PctBought(), 0.0f);
    EXPECT_EQ(june.SoldRatio(), 0.0f);
    const TSuppPeriodSet& july = *supplement.Periods().GetMonthByCode(July, 0);
    EXPECT_FLOAT_EQ(july.PctBought(), 5 * 100.0f / (5 + 10 + 20));
    EXPECT_FLOAT_EQ(july.SoldRatio(), 3.0f / 20);
    EXPECT_FLOAT_EQ(july.Turnover(), 10 + 20 + 5);
}

TEST_F(SuppPeriodTest, SumsRoundEachAdditionToSingle) {
    TFeed& hay = addFeed("Hay");
    TSupplement& supplement = supp(hay);
    // Above 16777216 single precision steps by 2, and a tie rounds to the even neighbour, so
    // adding 1 changes nothing. Adding the two units together first would give another sum.
    fill(supplement, {{June, 1, 0, 16777216}, {June, 2, 0, 1}, {June, 3, 0, 1}});
    // In double the two units would make 16777218; each rounding to single drops them.
    EXPECT_EQ(supplement.Periods().GetMonthByCode(June, 0)->Bought(), 16777216.0f);
}

}  // namespace
}  // namespace verdane::test
