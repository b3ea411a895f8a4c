/*
 * Checks the operating expense report that TOpexFarm fills from a plan's monthly expenses.
 * distinctExpenses gives the expense lines values that tell them apart, Fill sums them into 37
 * rows, and the table from opexRows names the source that a row must add up. Other tests cover
 * which rows RemoveEmptyRows drops, how amounts reach the totals, and the list of farms to
 * compare. The report needs its calendar and the plan its monthly money before Fill is called.
 */
#include "finance/Opex.h"

#include "../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "StatementTestSupport.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "finance/ExpFinancialData.h"
#include "finance/PlanFinancialPeriodSet.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace verdane::test {
namespace {
// Its own namespace: the helpers' short names stay apart from those of files built with it.
namespace opex_test {

using OpexLine = TExpFinancialData::Item;
using OpexSource = std::function<double(const TExpFinancialData&, TSharePart)>;

double opexPart(const TFinancialParameter& money, TSharePart share) {
    return money.GetDollarsByShare(share);
}

// Captures the item by value, because the returned function is kept in a static table long after
// this call has ended.
OpexSource opexLine(OpexLine item) {
    return [item](const TExpFinancialData& e, TSharePart s) { return opexPart(e.Get(item), s); };
}

// Every expense line of the month its own farmer's and sharemilker's value, growing with the
// month.
void distinctExpenses(TPlanFinancialData& data, const TMonth&, int month) {
    for (int i = 0, k = 0; i < TExpFinancialData::ItemCount; ++i) {
        if (TExpFinancialData::IsTotal(static_cast<OpexLine>(i))) continue;
        ++k;
        auto& money = *dynamic_cast<TFinancialParameter*>(data.Expenses().GetChild(i));
        money.SetFarmer(static_cast<float>((1000 * k + 7 * k * k) * (month + 1)));
        money.SetMilker(static_cast<float>((10 * k + 3) * (month + 1)));
    }
}

// One row the report must show, with the function that recomputes its value for one month and
// share. canDelete is false for a row that must outlast RemoveEmptyRows even at zero.
struct ExpectedOpexRow {
    int index;
    int category;
    const char* caption;
    bool isTotal;
    bool canDelete;
    OpexSource source;
};

const std::vector<ExpectedOpexRow>& opexRows() {
    using L = OpexLine;
    static const std::vector<ExpectedOpexRow> rows = {
        {0, 1, "Wages", false, true, opexLine(L::Wages)},
        {1, 1, "Management Wage", false, true, opexLine(L::MgtWage)},
        {2, 1, "Total Labour", true, true, opexLine(L::TotWages)},
        {3, 2, "Animal Health", false, true, opexLine(L::Health)},
        {4, 2, "Breeding", false, true, opexLine(L::Breeding)},
        {5, 2, "Farm Dairy", false, true, opexLine(L::ShedCost)},
        {6, 2, "Electricity", false, true, opexLine(L::Electricity)},
        {7, 2, "Total Stock", true, true, opexLine(L::TotStock)},
        {8, 3, "Pasture Conserved", false, true, opexLine(L::Conservation)},
        {9, 3, "Cash Crop", false, true, opexLine(L::CashCrop)},
        {10, 3, "Feed Crop", false, true, opexLine(L::FeedCrop)},
        {11, 3, "Bought Feed", false, true, opexLine(L::BoughtFeed)},
        {12, 3, "Calf Feed", false, true, opexLine(L::CalfFeed)},
        {13, 3, "Change in Feed Inventory", false, true, opexLine(L::Inventory)},
        {14, 3, "Total Feed", true, true, opexLine(L::TotFeed)},
        {15, 4, "Grazing", false, true, opexLine(L::GrazingOff)},
        {16, 4, "Run-Off Lease", false, true, opexLine(L::RunOff)},
        {17, 4, "Owned Run-Off Adjustment", false, true, opexLine(L::RunOffAdj)},
        {18, 4, "Total Grazing & Run-Off", true, true, opexLine(L::TotGrazing)},
        {19, 5, "Fertiliser (Excl. N)", false, true, opexLine(L::Fertiliser)},
        {20, 5, "Nitrogen", false, true, opexLine(L::Nitrogen)},
        {21, 5, "Irrigation", false, true, opexLine(L::Irrigation)},
        {22, 5, "Regrassing", false, true, opexLine(L::Regrassing)},
        {23, 5, "WeedPest", false, true, opexLine(L::WeedPest)},
        {24, 5, "Vehicles", false, true, opexLine(L::Vehicles)},
        {25, 5, "Fuel", false, true, opexLine(L::Fuel)},
        {26, 5, "R&M Land & Buildings", false, true, opexLine(L::RMLand)},
        {27, 5, "R&M Plant & Equipment", false, true, opexLine(L::RMPlant)},
        {28, 5, "Freight", false, true, opexLine(L::Freight)},
        {29, 5, "Total Other Farm Working", true, true,
         [](const TExpFinancialData& e, TSharePart s) {
             // This group spans two totals of the expenses, fertiliser and working, so both are
             // added.
             return opexPart(e.TotFertiliser(), s) + opexPart(e.TotWorking(), s);
         }},
        {30, 6, "Administration", false, true, opexLine(L::Admin)},
        {31, 6, "Insurance", false, true, opexLine(L::Insurance)},
        {32, 6, "ACC", false, true, opexLine(L::ACC)},
        {33, 6, "Rates", false, true, opexLine(L::Rates)},
        {34, 6, "Total Overheads", true, true, opexLine(L::TotOverheads)},
        {35, 7, "Depreciation", false, true, opexLine(L::Depreciation)},
        {36, 8, "Total Operating Expenses", true, false,
         [](const TExpFinancialData& e, TSharePart s) {
             // The group totals plus depreciation, a group with a single row. This is not the same
             // as TotOperating, which omits the feed inventory that TotFeed includes.
             return opexPart(e.TotWages(), s) + opexPart(e.TotStock(), s) +
                    opexPart(e.TotFeed(), s) + opexPart(e.TotGrazing(), s) +
                    opexPart(e.TotFertiliser(), s) + opexPart(e.TotWorking(), s) +
                    opexPart(e.TotOverheads(), s) + opexPart(e.Depreciation(), s);
         }},
    };
    return rows;
}

class Opex : public ::testing::Test {
protected:
    Opex() {
        // The first pair of arguments is the run and the second the display, given as start month
        // and number of months. Here they coincide, so no month is cut off.
        setRanges(farm, 202106, 12, 202106, 12);
        report.Cal = farm.FarmCal();
    }

    // Returns null when no row has the caption, as for one that RemoveEmptyRows has dropped.
    const TReportRow* row(const std::string& caption) const {
        for (int i = 0; i < report.Count(); ++i)
            if (report.GetRow(i).GetCaption(1) == caption) return &report.GetRow(i);
        return nullptr;
    }

    TFarm farm{nullptr};
    // Members are built in declaration order, so farm has to stay above this reference to its
    // plan.
    TPlan& plan = *farm.Plan();
    TOpexFarm report;
};

TEST_F(Opex, RowsReadTheirSourcesOverTheMonthsInTheRun) {
    // Twelve display months, of which the last six lie in the run.
    setRanges(farm, 202112, 12, 202106, 12);
    setMonthMoney(plan, distinctExpenses);
    report.Fill(plan);
    ASSERT_EQ(report.Count(), 37);
    std::vector<const TExpFinancialData*> months;
    for (std::int32_t code : {202112, 202201, 202202, 202203, 202204, 202205})
        months.push_back(&plan.FinancialPeriods().GetMonthByCode(code, 0)->Data().Expenses());
    // Were two rows to carry the same value, one reading the other's source could go unnoticed, so
    // the farmer values must differ from row to row.
    std::set<float> seen;
    for (const ExpectedOpexRow& expected : opexRows()) {
        SCOPED_TRACE(expected.index);
        const TReportRow& r = report.GetRow(expected.index);
        EXPECT_EQ(r.Category, expected.category);
        EXPECT_EQ(r.GetCaption(1), expected.caption);
        EXPECT_EQ(r.GetCaption(2), "");
        EXPECT_EQ(r.GetCaption(3), "");
        EXPECT_EQ(r.IsTotal, expected.isTotal);
        EXPECT_EQ(r.CanDelete, expected.canDelete);
        EXPECT_FALSE(r.IsHeader);
        EXPECT_FALSE(r.NA);
        EXPECT_EQ(r.Decimals, 0);
        for (const TSharePart share : {TSharePart::shFarmer, TSharePart::shMilker}) {
            double sum = 0.0;
            for (const TExpFinancialData* month : months) sum += expected.source(*month, share);
            EXPECT_NEAR(r.GetByGroup(static_cast<int>(share)), sum, 1e-6 * std::fabs(sum));
        }
        EXPECT_TRUE(seen.insert(r.Farmer).second) << r.Farmer;
    }
    // The run's first six months: the farmer's wages are 1007 times 1 to 6.
    EXPECT_EQ(report.GetRow(0).Farmer, 1007.0f * (1 + 2 + 3 + 4 + 5 + 6));
}

TEST_F(Opex, MiscShowsOnlyInTheGroupsTotal) {
    setMonthMoney(plan, [](TPlanFinancialData& d, const TMonth& month, int) {
        // The second argument is the farmer's percentage: 100 gives the farmer the whole 500 and
        // the sharemilker 0.
        if (month.Code() == 202108) d.Expenses().Misc().SetValueByShare(500.0f, 100.0f);
    });
    report.Fill(plan);
    report.RemoveEmptyRows();
    ASSERT_EQ(report.Count(), 2);
    EXPECT_EQ(report.GetRow(0).GetCaption(1), "Total Other Farm Working");
    EXPECT_EQ(report.GetRow(0).Farmer, 500.0f);
    EXPECT_EQ(report.GetRow(0).Milker, 0.0f);
    EXPECT_EQ(report.GetRow(1).GetCaption(1), "Total Operating Expenses");
    EXPECT_EQ(report.GetRow(1).Farmer, 500.0f);
}

TEST_F(Opex, TheChangeInFeedInventoryCountsInTheTotals) {
    setMonthMoney(plan, [](TPlanFinancialData& d, const TMonth& month, int) {
        if (month.Code() != 202110) return;
        // Both totals become -200 + 1000 = 800. A negative row does not count as empty, so four
        // rows remain: bought feed, the inventory change, the feed total and the grand total.
        d.Expenses().Inventory().SetValueByShare(-200.0f, 100.0f);
        d.Expenses().BoughtFeed().SetValueByShare(1000.0f, 100.0f);
    });
    report.Fill(plan);
    report.RemoveEmptyRows();
    ASSERT_NE(row("Total Feed"), nullptr);
    EXPECT_EQ(row("Total Feed")->Farmer, 800.0f);
    EXPECT_EQ(row("Change in Feed Inventory")->Farmer, -200.0f);
    EXPECT_EQ(row("Total Operating Expenses")->Farmer, 800.0f);
    // Unlike the operating total of the expenses, which leaves the inventory out.
    EXPECT_EQ(plan.FinancialPeriods().Display().Data().Expenses().TotOperating().Farmer(), 1000.0f);
    EXPECT_EQ(report.Count(), 4);
}

TEST_F(Opex, TheGrandTotalStaysWhenItIsZero) {
    // The callback sets nothing, so the rows are zero and just the one with CanDelete false is
    // left.
    setMonthMoney(plan, [](TPlanFinancialData&, const TMonth&, int) {});
    report.Fill(plan);
    report.RemoveEmptyRows();
    ASSERT_EQ(report.Count(), 1);
    EXPECT_EQ(report.GetRow(0).GetCaption(1), "Total Operating Expenses");
    EXPECT_EQ(report.GetRow(0).GetByGroup(0), 0.0f);
}

TEST_F(Opex, NeedsACalendar) {
    setMonthMoney(plan, distinctExpenses);
    report.Cal = nullptr;
    // This row shows that Fill throws before it touches the rows: had it cleared them first, the
    // count would be 0.
    report.AddRow(0, "kept", 1.0, 0.0, 0, false);
    EXPECT_THROW(report.Fill(plan), Error);
    EXPECT_EQ(report.Count(), 1);
}

TEST(OpexCompare, AddAndGetFarm) {
    TOpexCompare compare;
    TOpexFarm& first = compare.Add();
    EXPECT_EQ(&compare.GetFarm(0), &first);
    // A plain TReportFarm can join the list but is no TOpexFarm, so index 1 fails on its type,
    // while index 2 fails because it is past the end.
    compare.AddReportFarm(std::make_unique<TReportFarm>());
    EXPECT_THROW(compare.GetFarm(1), Error);
    EXPECT_THROW(compare.GetFarm(2), Error);
}

}  // namespace opex_test
}  // namespace
}  // namespace verdane::test
