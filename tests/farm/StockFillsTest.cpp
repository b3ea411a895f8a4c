/*
 * Checks how stock numbers travel upwards: mobs into enterprises, enterprises into groups and the
 * plan. Lists at one level are filled by hand and closed with done(), and reading a list above
 * them triggers the merge. A merged list starts a period on days 1, 11 and 21 of each month and
 * wherever a source period starts. Head numbers are stored as totals over days, so averages hold
 * however the periods are cut.
 */
#include "EnterpriseMoneyTestSupport.h"
#include "farm/SpeciesGroupList.h"
#include "herd/StockPeriodSet.h"
#include "platform/notify/WaitCursor.h"
#include "platform/rtl/Error.h"

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Stock lists filled by hand with daily head numbers on the farm and including off it; the
// enterprises, groups and the plan merge them.
class StockFillsTest : public EnterpriseMoneyFixture {
protected:
    static void addHead(TStockPeriodList& list, std::int32_t first, std::int32_t last, float onFarm,
                        float all) {
        TStockPeriod& period = list.Add();
        period.SetStartDate(first);
        period.SetEndDate(last);
        // The dates must be set first, as Days() counts from them with both ends included. 100
        // head from the 1st to the 4th become a total of 400.
        const float days = static_cast<float>(period.Days());
        period.Data().OnFarm().All().Number().SetAllTotals(onFarm * days);
        period.Data().InclOffFarm().All().Number().SetAllTotals(all * days);
    }
    // Call after the last addHead: it rebuilds the sets from the periods, then marks the list
    // intact so that reading keeps the hand-made numbers.
    static void done(TStockPeriodList& list) {
        list.RefreshSets();
        list.SetIntact(true);
    }
    static std::vector<std::int32_t> startsIn(TStockPeriodList& list, std::int32_t code) {
        std::vector<std::int32_t> starts;
        TStockPeriodSet& month = *list.GetMonthByCode(code, 0);
        // Turns start dates into days of the month: a period starting four days after the month
        // does gives 5.
        for (int i = 0; i < month.Count(); ++i)
            starts.push_back(month.GetPeriod(i)->StartDateInt() - month.StartDateInt() + 1);
        return starts;
    }
    static float dailyHead(TStockPeriodList& list, std::int32_t code, bool onFarm) {
        TStockData& data = list.GetMonthByCode(code, 0)->Data();
        // The average covers the whole month, so days without a period count as zero head.
        return (onFarm ? data.OnFarm() : data.InclOffFarm()).All().Number().Daily();
    }
    std::int32_t day(std::int32_t code, int dayOfMonth) {
        return runMonth(monthIndex(code)).StartDateInt() + dayOfMonth - 1;
    }
    std::int32_t lastDay(std::int32_t code) { return runMonth(monthIndex(code)).EndDateInt(); }
};

TEST_F(StockFillsTest, AGrazedOffMobAddsOnlyToTheStockIncludingOffFarm) {
    TEnterprise& enterprise = addEnterprise();
    TMob& home = addMob(enterprise);
    TMob& away = addMob(enterprise);
    away.SetOwnership(TOwnership::osGrazedOff);
    // Splitting the same 100 head at the 5th leaves the average alone but adds a start for the
    // enterprise to take over.
    addHead(home.StockPeriods().AllUnits(), day(202008, 1), day(202008, 4), 100, 100);
    addHead(home.StockPeriods().AllUnits(), day(202008, 5), lastDay(202008), 100, 100);
    done(home.StockPeriods().AllUnits());
    // The mob's own list has the 50 as on the farm. It is the ownership that makes the enterprise
    // count them only in the number including off-farm stock: 100 against 150.
    addHead(away.StockPeriods().AllUnits(), day(202008, 1), lastDay(202008), 50, 50);
    done(away.StockPeriods().AllUnits());

    TStockPeriodList& stock = enterprise.StockPeriods().AllUnits();
    EXPECT_FLOAT_EQ(dailyHead(stock, 202008, true), 100.0f);
    EXPECT_FLOAT_EQ(dailyHead(stock, 202008, false), 150.0f);
    EXPECT_EQ(startsIn(stock, 202008), (std::vector<std::int32_t>{1, 5, 11, 21}));
    // A month without stock still gets its three regular periods.
    EXPECT_EQ(startsIn(stock, 202009), (std::vector<std::int32_t>{1, 11, 21}));
    EXPECT_EQ(dailyHead(stock, 202009, false), 0.0f);
}

// In the dairy group 100 head stand for 27 days (5th to 31st) and 31 head for 17 days (15th to
// 31st): (2700 + 527) / 31 is about 104.1 a day. The plan adds the 10 beef.
TEST_F(StockFillsTest, GroupsAndThePlanSumTheirEnterprisesOnTheUnionOfTheirStarts) {
    TEnterprise& first = addEnterprise();
    TEnterprise& second = addEnterprise();
    TEnterprise& beef = addEnterprise();
    beef.SetSpecies(TSpecies::spBeef);
    plan().SpeciesGroups().Touch();
    addHead(first.StockPeriods().AllUnits(), day(202008, 5), lastDay(202008), 100, 120);
    done(first.StockPeriods().AllUnits());
    addHead(second.StockPeriods().AllUnits(), day(202008, 15), lastDay(202008), 31, 31);
    done(second.StockPeriods().AllUnits());
    addHead(beef.StockPeriods().AllUnits(), day(202008, 1), lastDay(202008), 10, 10);
    done(beef.StockPeriods().AllUnits());

    const struct {
        const char* name;
        TStockPeriodList& list;
        std::vector<std::int32_t> augustStarts;
        float onFarm;
        float all;
    } rows[] = {
        {"dairy group",
         plan().SpeciesGroups().GetGroup(3)->StockPeriods().AllUnits(),
         {1, 5, 11, 15, 21},
         (100.0f * 27 + 31 * 17) / 31,
         (120.0f * 27 + 31 * 17) / 31},
        {"beef group",
         plan().SpeciesGroups().GetGroup(1)->StockPeriods().AllUnits(),
         {1, 11, 21},
         10,
         10},
        {"plan",
         plan().StockPeriods().AllUnits(),
         {1, 5, 11, 15, 21},
         (100.0f * 27 + 31 * 17) / 31 + 10,
         (120.0f * 27 + 31 * 17) / 31 + 10},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(startsIn(row.list, 202008), row.augustStarts);
        EXPECT_FLOAT_EQ(dailyHead(row.list, 202008, true), row.onFarm);
        EXPECT_FLOAT_EQ(dailyHead(row.list, 202008, false), row.all);
        // Twelve months of three periods make 36; the starts on the 5th and the 15th raise the
        // dairy group and the plan to 38.
        EXPECT_EQ(row.list.Count(), 36 + static_cast<int>(row.augustStarts.size()) - 3);
    }
}

TEST_F(StockFillsTest, APlanWithoutEnterprisesHasEmptyTenDailyPeriods) {
    TStockPeriodList& stock = plan().StockPeriods().AllUnits();
    ASSERT_EQ(stock.Count(), 36);
    for (int i = 0; i < stock.Count(); ++i) {
        SCOPED_TRACE(i);
        const TStockPeriod& period = *stock.GetPeriod(i);
        // Three periods per month: index 35 is month 11 with an offset of 20 days, hence the 21st.
        EXPECT_EQ(period.StartDateInt() - runMonth(i / 3).StartDateInt(), 10 * (i % 3));
        EXPECT_FALSE(period.Data().InclOffFarm().Any());
    }
    // The third period runs to the end of the month, however many days that is.
    EXPECT_EQ(stock.GetPeriod(35)->EndDateInt(), runMonth(11).EndDateInt());
}

TEST_F(StockFillsTest, ThePlanShowsTheWaitCursorWhileItMergesAlsoWhenAFillFails) {
    std::vector<bool> shown;
    WaitCursorHandler handler([&shown](bool busy) { shown.push_back(busy); });
    TEnterprise& enterprise = addEnterprise();
    TMob& mob = addMob(enterprise);
    // Count is called for its side effect, the merge. The lists below are filled within it, yet
    // the cursor goes on and off just once.
    plan().StockPeriods().AllUnits().Count();
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));

    shown.clear();
    mob.StockPeriods().SetOnFill([](TPeriodList&) { throw Error("the herd run failed"); });
    // The first merge left these lists filled. Each level has to be touched, or an intact one
    // would answer without ever reaching the failing fill of the mob.
    for (TStockPeriodListSet* lists :
         {&plan().StockPeriods(), &enterprise.StockPeriods(), &mob.StockPeriods()})
        lists->Touch();
    EXPECT_THROW(plan().StockPeriods().AllUnits().Count(), Error);
    // The error passes through enterprise and plan to the caller, and the cursor is still switched
    // off on the way.
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace verdane::test
