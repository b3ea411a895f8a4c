/*
 * Fills a feed allocation table from an enterprise, a species group or a plan and checks its rows,
 * columns and colours. Stock results are set by hand on each source, then one fill call builds the
 * columns from the periods and the rows from the mobs, enterprises or units. The cells hold dry
 * matter, a running sum and a percentage, and the table also gives the largest column total. The
 * same table object may be filled again, and then shows the new source.
 */
#include "farm/AllocationData.h"

#include "Common/VerdanePalette.h"
#include "EnterpriseMoneyTestSupport.h"
#include "farm/FarmletData.h"
#include "farm/SpeciesGroupList.h"
#include "herd/StockData.h"
#include "herd/StockSubData.h"
#include "model/DietField.h"
#include "model/IntakeField.h"
#include "model/IntakeSubField.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace verdane::test {
namespace {

// A plan over three months, whose stock results are filled by hand with whole-month periods:
// standard DM eaten on the farm per day, by owner.
class AllocationDataTest : public EnterpriseMoneyFixture {
protected:
    // July to September 2020, so the columns have 31, 31 and 30 days.
    AllocationDataTest() { setRun(202007, 3); }

    // Daily standard DM eaten on the farm in each run month; no periods at all when empty.
    void standIn(TStockPeriodListSet& set, std::vector<float> daily) {
        // The handler owns a copy of the figures, because it runs after this call has returned.
        // The vector may not be longer than the run, as each index asks for a run month.
        set.SetOnFill([this, daily](TPeriodList& sender) {
            auto& list = static_cast<TStockPeriodList&>(sender);
            list.Clear();
            for (std::size_t m = 0; m < daily.size(); ++m) {
                const TMonth& month = runMonth(static_cast<int>(m));
                TStockPeriod& period = list.Add();
                period.SetStartDate(month.StartDateInt());
                period.SetEndDate(month.EndDateInt());
                const auto days = static_cast<float>(period.Days());
                // The daily figure is turned into energy and multiplied by the days, which the
                // table undoes: 3 a day in July is stored as 3 * StdQuality * 31 and read back as
                // 3.
                period.Data().OnFarm().All().Demand().Pasture().Eaten().ME().SetTotal(
                    daily[m] * StdQuality * days);
            }
            list.RefreshSets();
        });
        set.Touch();
    }
    TMob& addMob(TEnterprise& enterprise, const char* name, std::vector<float> daily) {
        // Named with its class because this overload hides the fixture's own addMob, which makes
        // the mob.
        TMob& mob = EnterpriseMoneyFixture::addMob(enterprise);
        mob.Names().SetByCode(runMonth(0).Code(), name);
        standIn(mob.StockPeriods(), std::move(daily));
        return mob;
    }
    // Reads one value down column c, top row first; value picks which of DM, DMCum or Pct.
    static std::vector<float> column(TAllocationData& table, int c,
                                     float (TAllocationPeriodMob::*value)() const) {
        std::vector<float> values;
        TAllocationPeriod& period = *table.Periods().GetPeriod(c);
        for (int r = 0; r < period.Count(); ++r) values.push_back((period.GetMob(r)->*value)());
        return values;
    }
    static void expectNear(const std::vector<float>& actual, const std::vector<float>& expected) {
        // A size mismatch leaves this helper before the loop can index past the shorter vector;
        // the calling test itself goes on.
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i)
            EXPECT_NEAR(actual[i], expected[i], 1e-4) << i;
    }

    TAllocationData m_table;
};

TEST_F(AllocationDataTest, CellsSumFromTheLastRowUp) {
    TEnterprise& herd = addEnterprise();
    addMob(herd, "Cows", {3, 0, 5});
    addMob(herd, "Heifers", {1, 0, 0});
    // The herd's own figures are set apart from its mobs' and are kept equal to their sums: 3 + 1,
    // 0 + 0 and 5 + 0.
    standIn(herd.StockPeriods(), {4, 0, 5});
    m_table.FillFromEnterprise(herd, -1, 'T');
    ASSERT_EQ(m_table.Mobs().Count(), 2);
    EXPECT_EQ(m_table.Mobs().GetMob(0)->Name(), "Cows");
    EXPECT_EQ(m_table.Mobs().GetMob(1)->Source(), herd.Mobs().GetMob(1));
    ASSERT_EQ(m_table.Periods().Count(), 3);
    EXPECT_EQ(m_table.Periods().GetPeriod(0)->Days(), 31);
    EXPECT_EQ(m_table.Periods().GetPeriod(2)->Days(), 30);

    // In the first column the running sum starts at the bottom with 1 and reaches 1 + 3 = 4 at the
    // top; the percentages are these sums over the total, 1 / 4 = 25 and 4 / 4 = 100. A column
    // without dry matter gives 0 percent instead of a division by zero.
    const struct {
        const char* name;
        int column;
        std::vector<float> dm, cum, pct;
        float total;
    } rows[] = {
        {"3 and 1 kg", 0, {3, 1}, {4, 1}, {100, 25}, 4},
        {"all zero", 1, {0, 0}, {0, 0}, {0, 0}, 0},
        {"the last row empty", 2, {5, 0}, {5, 0}, {100, 0}, 5},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        expectNear(column(m_table, row.column, &TAllocationPeriodMob::DM), row.dm);
        expectNear(column(m_table, row.column, &TAllocationPeriodMob::DMCum), row.cum);
        expectNear(column(m_table, row.column, &TAllocationPeriodMob::Pct), row.pct);
        EXPECT_NEAR(m_table.Periods().GetPeriod(row.column)->DM(), row.total, 1e-4);
    }
    EXPECT_NEAR(m_table.Periods().MaxDM(), 5, 1e-4);
}

TEST_F(AllocationDataTest, RowsWithoutDryMatterAreHiddenAndColouredInOrder) {
    TEnterprise& herd = addEnterprise();
    addMob(herd, "Cows", {3, 2, 1});
    addMob(herd, "No results", {});
    addMob(herd, "Calves", {0, 0, 1});
    standIn(herd.StockPeriods(), {3, 2, 2});
    m_table.FillFromEnterprise(herd, -1, 'T');
    ASSERT_EQ(m_table.Mobs().Count(), 3);
    EXPECT_FALSE(m_table.Mobs().GetMob(1)->Visible());
    expectNear(column(m_table, 0, &TAllocationPeriodMob::DM), {3, 0, 0});
    ASSERT_EQ(m_table.Mobs().VisibleCount(), 2);
    // Calves eat only in the last month, which is enough to keep the row visible.
    EXPECT_EQ(m_table.Mobs().GetVisibleMob(1)->Name(), "Calves");
    // Colours go by the row's place among all rows, hidden ones included, so Calves keep colour 2
    // although they are second on show.
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(m_table.Mobs().GetMob(r)->Color(), SeriesColor(r));
        EXPECT_EQ(m_table.Periods().GetPeriod(2)->GetMob(r)->Color(), SeriesColor(r));
    }
}

TEST_F(AllocationDataTest, GrazedOffMobsHaveNoRowsButTheColumnsStay) {
    TEnterprise& herd = addEnterprise();
    // The mob has results of its own, so it is its ownership that keeps it out; the columns come
    // from the herd's periods.
    addMob(herd, "Away", {3, 3, 3}).SetOwnership(TOwnership::osGrazedOff);
    standIn(herd.StockPeriods(), {0, 0, 0});
    m_table.FillFromEnterprise(herd, -1, 'T');
    EXPECT_EQ(m_table.Mobs().Count(), 0);
    ASSERT_EQ(m_table.Periods().Count(), 3);
    EXPECT_EQ(m_table.Periods().GetPeriod(0)->Count(), 0);
    EXPECT_EQ(m_table.Periods().MaxDM(), 0);
}

TEST_F(AllocationDataTest, MaxDMOfAnEmptyTableIsZero) {
    EXPECT_EQ(m_table.Periods().MaxDM(), 0);
    TEnterprise& herd = addEnterprise();
    addMob(herd, "Cows", {3, 3, 3});
    // Without periods on the herd there are no columns, even though the mob has three.
    standIn(herd.StockPeriods(), {});
    m_table.FillFromEnterprise(herd, -1, 'T');
    EXPECT_EQ(m_table.Periods().Count(), 0);
    EXPECT_EQ(m_table.Periods().MaxDM(), 0);
    EXPECT_EQ(m_table.Mobs().VisibleCount(), 0);
}

TEST_F(AllocationDataTest, ValuesDivideByTheCodesDenominator) {
    TEnterprise& herd = addEnterprise();
    TMob& cows = addMob(herd, "Cows", {300, 300, 300});
    standIn(herd.StockPeriods(), {300, 300, 300});
    // Per head: 300 kg a day among 100 cows.
    cows.StockPeriods().SetOnFill([this](TPeriodList& sender) {
        auto& list = static_cast<TStockPeriodList&>(sender);
        list.Clear();
        const TMonth& month = runMonth(0);
        TStockPeriod& period = list.Add();
        period.SetStartDate(month.StartDateInt());
        period.SetEndDate(month.EndDateInt());
        const auto days = static_cast<float>(period.Days());
        TStockLact& all = period.Data().OnFarm().All();
        all.Demand().Pasture().Eaten().ME().SetTotal(300 * StdQuality * days);
        // 100 head times the days gives 100 a day, so the cell is 300 / 100 = 3 per head. Only the
        // first month is filled, and only that column is read.
        all.Number().SetAllTotals(100 * days);
        list.RefreshSets();
    });
    cows.StockPeriods().Touch();
    m_table.FillFromEnterprise(herd, -1, 'H');
    EXPECT_NEAR(m_table.Periods().GetPeriod(0)->GetMob(0)->DM(), 3, 1e-4);
}

TEST_F(AllocationDataTest, ASpeciesGroupTakesItsColumnsOnceAndRowsFromEveryEnterprise) {
    TEnterprise& first = addEnterprise();
    first.SetName("One");
    addMob(first, "Cows", {3, 3, 3});
    standIn(first.StockPeriods(), {3, 3, 3});
    TEnterprise& second = addEnterprise();
    second.SetName("Two");
    addMob(second, "Heifers", {1, 1, 1});
    standIn(second.StockPeriods(), {1, 1, 1});
    TSpeciesGroup* group = nullptr;
    for (int g = 0; g < plan().SpeciesGroups().Count(); ++g)
        if (plan().SpeciesGroups().GetGroup(g)->Species() == TSpecies::spDairy)
            group = plan().SpeciesGroups().GetGroup(g);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->Count(), 2);
    m_table.FillFromGroup(*group, -1, 'T');
    EXPECT_EQ(m_table.Periods().Count(), 3);
    ASSERT_EQ(m_table.Mobs().Count(), 2);
    EXPECT_EQ(m_table.Mobs().GetMob(1)->Name(), "Heifers");
    // Rows of different enterprises share one running sum: 1 for Heifers, then 1 + 3 = 4 for Cows.
    expectNear(column(m_table, 1, &TAllocationPeriodMob::DMCum), {4, 1});
}

TEST_F(AllocationDataTest, ThePlanIsSharedByEnterprisesOrByUnitsInTheirColours) {
    TEnterprise& herd = addEnterprise();
    herd.SetName("Dairy");
    addMob(herd, "Cows", {3, 3, 3});
    standIn(herd.StockPeriods(), {3, 3, 3});
    standIn(plan().StockPeriods(), {3, 3, 3});

    m_table.FillFromPlanByEnterprise(plan(), -1, 'T');
    ASSERT_EQ(m_table.Mobs().Count(), 1);
    EXPECT_EQ(m_table.Mobs().GetMob(0)->Source(), &herd);
    EXPECT_EQ(m_table.Mobs().GetMob(0)->Color(), SeriesColor(0));
    EXPECT_NEAR(m_table.Periods().GetPeriod(0)->DM(), 3, 1e-4);

    while (plan().Farmlets().Count() < 2) plan().Farmlets().List().AddItem();
    plan().Farmlets().GetUnit(0)->SetColor(0x0000FF);
    plan().Farmlets().GetUnit(1)->SetColor(0x00FF00);
    // The second fill replaces the enterprise row with two unit rows; these take the colours set
    // just above, where the enterprise took a series colour.
    m_table.FillFromPlanByUnit(plan(), 'T');
    ASSERT_EQ(m_table.Mobs().Count(), 2);
    EXPECT_EQ(m_table.Periods().Count(), 3);
    for (int u = 0; u < 2; ++u) {
        SCOPED_TRACE(u);
        EXPECT_EQ(m_table.Mobs().GetMob(u)->Source(), plan().Farmlets().GetUnit(u));
        EXPECT_EQ(m_table.Mobs().GetMob(u)->Name(), plan().Farmlets().GetUnit(u)->Name());
        EXPECT_EQ(m_table.Mobs().GetMob(u)->Color(), plan().Farmlets().GetUnit(u)->Color());
        EXPECT_EQ(m_table.Periods().GetPeriod(0)->GetMob(u)->Color(),
                  plan().Farmlets().GetUnit(u)->Color());
    }
}

}  // namespace
}  // namespace verdane::test
