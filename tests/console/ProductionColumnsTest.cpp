// The column dump's production keys in process, on the steady linked herd run to stability:
// every cell is the operand's production over the run range, by month, third or year.
#include "../farm/FarmTestSupport.h"
#include "../herd/LinkedHerd.h"
#include "console/ColumnDump.h"
#include "farm/Blocks.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/SpeciesGroupList.h"
#include "indicators/ProdData.h"
#include "model/DataNode.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Holds one herd and the latest dump built from it; each test fills its own production data from
// the same herd and compares the cells as formatted text.
class ProductionColumns : public ::testing::Test {
protected:
    // The dump's columns of the keys for the operand.
    const TColumnDumpColList& build(TStoreObject& operand, const std::string& keys,
                                    TColumnDumpInterval interval, int unit = -1) {
        // Each call replaces the previous dump, so a reference returned earlier is dangling after
        // the next call. Finish with the columns, or copy them, before building again.
        m_dump = std::make_unique<TColumnDump>();
        m_dump->Operand = &operand;
        m_dump->Params = keys;
        m_dump->Interval = interval;
        m_dump->Farmlet = unit;
        m_dump->Build();
        return m_dump->Cols;
    }

    // Two seasons, which give the 24 months and 72 thirds the tests count.
    LinkedHerd m_herd{2};
    std::unique_ptr<TColumnDump> m_dump;
};

TEST_F(ProductionColumns, MonthsAndThirdsReadTheRunRangesPeriods) {
    // A display range of one month: the keys still read every month of the run.
    m_herd.farm().FarmCal()->Display()->SetCount(1);
    // Filled straight from the mob with unit -1, the same unit build() uses by default, so both
    // sides cover the same animals.
    TProdData expected;
    expected.KPIExtract = true;
    expected.FillFromMob(m_herd.cows(), -1, false);
    ASSERT_EQ(expected.Months.Count(), 24);

    // The keys differ in letter case on purpose of coverage: the lower-case one must still
    // resolve. The last names no known field and must fill its cells with a message instead of
    // failing the whole dump.
    const TColumnDumpColList& months =
        build(m_herd.cows(), "production.Number.Initial,Production.livewt.sold,production.Number.x",
              TColumnDumpInterval::ciMonthly);
    ASSERT_EQ(months.Count(), 3);
    ASSERT_EQ(months.GetColumn(0).Rows.size(), 24u);
    for (int m = 0; m < 24; ++m) {
        const TProdPeriod& period = *expected.Months.GetPeriod(m);
        EXPECT_EQ(months.GetColumn(0).Rows[static_cast<std::size_t>(m)],
                  TDataNode::FormatValue(period.Number().Initial().Value()));
        EXPECT_EQ(months.GetColumn(1).Rows[static_cast<std::size_t>(m)],
                  TDataNode::FormatValue(period.LiveWt().Sold().Value()));
        EXPECT_EQ(months.GetColumn(2).Rows[static_cast<std::size_t>(m)], "x not found");
    }
    // Without this, a herd that was empty throughout could match in every cell and prove nothing.
    EXPECT_NE(months.GetColumn(0).Rows[0], "0");

    // This call destroys the dump behind months, which must not be read from here on.
    const TColumnDumpColList& thirds =
        build(m_herd.cows(), "production.Number.Initial,production.Number.Final",
              TColumnDumpInterval::ciTenDaily);
    // Three thirds for each of the 24 months.
    ASSERT_EQ(thirds.GetColumn(0).Rows.size(), 72u);
    for (int t = 0; t < 72; ++t) {
        const TProdPeriod& period = *expected.SubMonths.GetPeriod(t);
        EXPECT_EQ(thirds.GetColumn(0).Rows[static_cast<std::size_t>(t)],
                  TDataNode::FormatValue(period.Number().Initial().Value()));
        EXPECT_EQ(thirds.GetColumn(1).Rows[static_cast<std::size_t>(t)],
                  TDataNode::FormatValue(period.Number().Final().Value()));
    }
}

// A year's cell depends on the field: the opening number comes from the season's first month, the
// closing number from its last, and sales are added up over its twelve months.
TEST_F(ProductionColumns, YearsReadEachSeasonsDisplayTotals) {
    TProdData expected;
    expected.KPIExtract = true;
    expected.FillFromEnterprise(m_herd.enterprise(), -1, false);
    const TColumnDumpColList& years =
        build(m_herd.enterprise(),
              "production.Number.Initial,production.Number.Sold,production.Number.Final",
              TColumnDumpInterval::ciAnnually);
    ASSERT_EQ(years.GetColumn(0).Rows.size(), 2u);
    for (int y = 0; y < 2; ++y) {
        SCOPED_TRACE(y);
        float sold = 0.0f;
        // For y = 1 this adds months 12 to 23.
        for (int m = 12 * y; m < 12 * y + 12; ++m)
            sold += expected.Months.GetPeriod(m)->Number().Sold().Value();
        const auto cell = [&](int c) {
            return years.GetColumn(c).Rows[static_cast<std::size_t>(y)];
        };
        EXPECT_EQ(cell(0), TDataNode::FormatValue(
                               expected.Months.GetPeriod(12 * y)->Number().Initial().Value()));
        EXPECT_EQ(cell(1), TDataNode::FormatValue(sold));
        // The season's last month, index 11 for the first season and 23 for the second.
        EXPECT_EQ(cell(2), TDataNode::FormatValue(
                               expected.Months.GetPeriod(12 * y + 11)->Number().Final().Value()));
    }
}

// Covers the operands and intervals around the mob and enterprise cases: those without production
// answer with a message in the cell, while the farm and the group give real figures.
TEST_F(ProductionColumns, DaysABlockAndTheGroupsAndFarmsOwnData) {
    const TColumnDumpColList& days =
        build(m_herd.cows(), "production.Number.Final", TColumnDumpInterval::ciDaily);
    // Production has no daily figures, so even a mob that has monthly ones gets the message here.
    EXPECT_EQ(days.GetColumn(0).Rows.front(), "production not found");

    auto& block = *static_cast<TPastoralBlock*>(m_herd.plan().Blocks().PastoralList().AddItem());
    block.SetArea(10);
    for (const TColumnDumpInterval interval :
         {TColumnDumpInterval::ciMonthly, TColumnDumpInterval::ciAnnually}) {
        // A dump of its own for each interval, separate from the one build() keeps.
        TColumnDump blockDump;
        blockDump.Operand = &block;
        blockDump.Params = "production.Number.Final";
        blockDump.Interval = interval;
        blockDump.Build();
        EXPECT_EQ(blockDump.Cols.GetColumn(0).Rows.front(), "production not found");
    }

    // The farm reads its working plan's production, the group its enterprises'.
    TProdData plan;
    plan.KPIExtract = true;
    plan.FillFromPlan(m_herd.plan(), -1, false);
    const TColumnDumpColList& farm =
        build(m_herd.farm(), "production.Number.Sold", TColumnDumpInterval::ciMonthly);
    // Copied, not referenced, because building the group's dump below destroys the one that holds
    // the farm's columns.
    const std::vector<std::string> farmCells = farm.GetColumn(0).Rows;
    const TColumnDumpColList* group =
        &build(*m_herd.plan().SpeciesGroups().GetGroup(3), "production.Number.Sold",
               TColumnDumpInterval::ciMonthly);
    ASSERT_EQ(farmCells.size(), 24u);
    // One expected value serves both operands, since the herd's dairy group accounts for all the
    // sales of the plan.
    for (int m = 0; m < 24; ++m) {
        const std::string expected =
            TDataNode::FormatValue(plan.Months.GetPeriod(m)->Number().Sold().Value());
        EXPECT_EQ(farmCells[static_cast<std::size_t>(m)], expected);
        EXPECT_EQ(group->GetColumn(0).Rows[static_cast<std::size_t>(m)], expected);
    }
}

}  // namespace
}  // namespace verdane::test
