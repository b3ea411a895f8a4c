/*
 * Fills a mob's stock-period list by hand and checks the head counts GetDenom derives from it,
 * then checks which changes clear the intact flags of the stock and financial result lists.
 * addPeriod stores totals over a period's days, and GetDenom has to turn them back into a daily
 * average over the dates asked for. Both lists belong to the fixture's mob, so the flags are set
 * again before each change under test.
 */
#include "MobTestSupport.h"
#include "finance/StockFinancialPeriodList.h"
#include "herd/Mob.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"

namespace verdane::test {
namespace {

class MobResultsTest : public MobFixture {
protected:
    // One stock period of the mob with daily numbers on the farm and more off it.
    void addPeriod(std::int32_t first, std::int32_t last, float all, float twice, float once,
                   float milked) {
        // The arguments are numbers per day but the list holds totals over the days, so 100 head
        // for 10 days is stored as 1000.
        TStockPeriod& period = stock().Add();
        period.SetStartDate(first);
        period.SetEndDate(last);
        const float days = static_cast<float>(period.Days());
        TStockSubData& onFarm = period.Data().OnFarm();
        onFarm.All().Number().SetAllTotals(all * days);
        onFarm.NumTAD().SetAllTotals(twice * days);
        onFarm.NumOAD().SetAllTotals(once * days);
        onFarm.NumMilked().SetAllTotals(milked * days);
        // The 50 extra head make the choice of source visible: counting them would give 200
        // instead of 150 in the first row.
        period.Data().InclOffFarm().All().Number().SetAllTotals((all + 50) * days);
    }
    TStockPeriodList& stock() { return m_mob->StockPeriods().AllUnits(); }
    static std::int32_t dayOf(int year, int month, int d) {
        return static_cast<std::int32_t>(date(year, month, d));
    }
};

TEST_F(MobResultsTest, HeadCountsComeFromTheUnitsStockPeriods) {
    EXPECT_EQ(stock().AreaSource(), m_farm.Plan());
    // Both periods last 10 days, so 'H' is (1000 + 2000) / 20 = 150. 'M' matches twice plus once,
    // (800 + 900) / 20 = 85, and 'N' the milked column, (750 + 850) / 20 = 80.
    addPeriod(dayOf(2021, 3, 1), dayOf(2021, 3, 10), 100, 60, 20, 75);
    addPeriod(dayOf(2021, 3, 11), dayOf(2021, 3, 20), 200, 90, 0, 85);
    stock().SetIntact(true);
    const std::int32_t first = dayOf(2021, 3, 1);
    const std::int32_t last = dayOf(2021, 3, 20);
    const struct {
        char code;
        int unit;
        std::int32_t first;
        float expected;
    } rows[] = {{'H', -1, first, 150},
                {'M', -1, first, 85},
                {'N', -1, first, 80},
                {'X', -1, first, 90},
                {'H', -1, dayOf(2021, 3, 11), 200},
                {'H', 3, first, 0},  // the mob is never in unit 3: its own list is empty
                {'H', 1004, first, 0},
                {'T', -1, first, 1},
                {'Q', -1, first, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.code << " unit " << row.unit);
        EXPECT_FLOAT_EQ(m_mob->GetDenom(row.code, row.first, last, row.unit), row.expected);
    }
}

TEST_F(MobResultsTest, HeadCountsAreZeroWithoutStockPeriods) {
    for (char code : {'H', 'M', 'N', 'X'}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(m_mob->GetDenom(code, dayOf(2020, 7, 1), dayOf(2020, 7, 31), -1), 0.0f);
    }
}

TEST_F(MobResultsTest, ChangesTouchTheResultListsAndFreeingMemoryEmptiesThem) {
    TStockFinancialPeriodList& money = m_mob->FinancialPeriods();
    // A flag left cleared by one change would hide whether the next change clears it.
    auto ready = [&] {
        stock().SetIntact(true);
        money.SetIntact(true);
    };
    ready();
    m_enterprise->Mobs().TouchAllFinancial();
    EXPECT_FALSE(money.Intact());
    EXPECT_TRUE(stock().Intact());

    ready();
    m_enterprise->TouchFinancial();
    EXPECT_FALSE(money.Intact());
    EXPECT_TRUE(stock().Intact());

    ready();
    m_enterprise->TouchAll();
    EXPECT_FALSE(money.Intact());
    EXPECT_FALSE(stock().Intact());

    ready();
    m_mob->SetStartAge(30);
    EXPECT_FALSE(money.Intact());
    EXPECT_FALSE(stock().Intact());

    // The list needs a period in it, or its being empty after RecoverMemory would show nothing.
    addPeriod(dayOf(2021, 3, 1), dayOf(2021, 3, 10), 100, 60, 20, 75);
    m_mob->RecoverMemory();
    EXPECT_EQ(stock().GetItemCount(), 0);
}

TEST_F(MobResultsTest, TheResultListsAreNotStored) {
    EXPECT_EQ(TMob::Children().Count(), 31);
    for (const ChildRow& row : TMob::Children().Rows()) {
        EXPECT_NE(row.Name, "StockPeriods");
        EXPECT_NE(row.Name, "FinancialPeriods");
    }
}

}  // namespace
}  // namespace verdane::test
