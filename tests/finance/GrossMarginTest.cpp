/*
 * Checks a plan's gross margin statement row by row against a table that names, for each row, its
 * layout and the function that computes its money from a month's data. The plan is filled with
 * amounts that differ from leaf to leaf, the statement is filled from it, and expectRows sums the
 * table's functions over the same display months and compares. Further tests cover a single month,
 * a range without results, the margin per hectare, the names and a missing calendar. The last ones
 * compare two farms, where a comparison object owns the statements and fills one more with their
 * difference. A statement needs its calendar before it is filled.
 */
#include "finance/GrossMargin.h"

#include "../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "StatementTestSupport.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "finance/ExpFinancialData.h"
#include "finance/FeedClassFinancialData.h"
#include "finance/FeedFinancialData.h"
#include "finance/MilkFinancialData.h"
#include "finance/MilkFinancialItem.h"
#include "finance/PlanFinancialPeriodSet.h"
#include "finance/StockFinancialData.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

namespace verdane::test {
namespace {
// Its own namespace: the helpers' short names stay apart from those of files built with it.
namespace gross_margin_test {

using Item = TExpFinancialData::Item;
using Data = TPlanFinancialData;
using Source = std::function<double(const Data&, TSharePart)>;

// Returns double, so the sums over lines and months below are not rounded to single precision at
// each step.
double of(const TFinancialParameter& money, TSharePart share) {
    return money.GetDollarsByShare(share);
}

// The item is captured by value because the returned function is kept in the static row table,
// long after the argument is gone.
Source line(Item item) {
    return [item](const Data& d, TSharePart s) { return of(d.Expenses().Get(item), s); };
}

// Every stored leaf of the month's money its own farmer's and sharemilker's value, growing with
// the month, and dry matter eaten and sold, so that a row reading the wrong source shows it.
void marginMoney(Data& data, const TMonth&, int month) {
    // One counter runs through stock, feed and expenses, so no two leaves share a number. In the
    // first month leaf 1 gets 1007 for the farmer and 13 for the milker, and leaf 2 gets 2028 and
    // 23.
    int k = 0;
    const auto put = [&](TFinancialParameter& money) {
        ++k;
        // The squared term keeps sums of leaves from meeting another leaf: leaves 1 and 2 add up
        // to 3035, while leaf 3 is 3063.
        money.SetFarmer(static_cast<float>((1000 * k + k * k * 7) * (month + 1)));
        money.SetMilker(static_cast<float>((10 * k + 3) * (month + 1)));
    };
    TStockFinancialData& stock = data.Stock();
    // Stored amounts only. Figures such as net sales or the change in capital value are read back
    // later through their own accessors, so the rows test that derivation too.
    for (TFinancialParameter* money : std::initializer_list<TFinancialParameter*>{
             &stock.Store(), &stock.Works(), &stock.Purchases(), &stock.GrazingOn(),
             &stock.CapValStart(), &stock.CapValEnd(), &stock.InternalSales(),
             &stock.InternalPurchases(), &stock.Milk().Premium(), &stock.Milk().Dividend1(),
             &stock.Milk().Increase2().Fat(), &stock.ModelInterest()})
        put(*money);
    TFeedFinancialData& feed = data.Feed();
    for (TFinancialParameter* money : std::initializer_list<TFinancialParameter*>{
             &feed.CashCrop().Income(), &feed.NonCashCrop().Income(),
             &feed.FeedCrop().CapValStart(), &feed.FeedCrop().CapValEnd(),
             &feed.Conservation().Income(), &feed.BoughtFeed().CapValEnd()})
        put(*money);
    TExpFinancialData& expenses = data.Expenses();
    // Relies on child i being the item with value i. Totals are passed over, as they are not
    // leaves; the remaining children have to be financial parameters, or the cast would give a
    // null pointer.
    for (int i = 0; i < TExpFinancialData::ItemCount; ++i)
        if (!TExpFinancialData::IsTotal(static_cast<Item>(i)))
            put(*dynamic_cast<TFinancialParameter*>(expenses.GetChild(i)));
    // Eaten and sold dry matter differ in size, so a row using the wrong one is noticed. Over the
    // twelve months they come to 390000 and 23400, together 413400.
    stock.SetDMEaten(static_cast<float>(5000 * (month + 1)));
    feed.CashCrop().SetDMSold(static_cast<float>(300 * (month + 1)));
}

// Says which dry matter a row must show: none, what the stock ate, what was sold as feed, or the
// sum of both.
enum class DMKind { None, Stock, Feed, Plan };

// One row of the expected statement. The index must match both the position and the tag, and
// source gives the row's money for one month and one share.
struct ExpectedRow {
    int index;
    int category;
    const char* caption1;
    const char* caption2;
    const char* caption3;
    bool isTotal;  // after a fill with results
    bool canDelete;
    DMKind dm;
    Source source;  // empty: the row takes nothing
};

constexpr bool T = true;
constexpr bool F = false;

// Interest is subtracted by itself because it is not among the variable expenses of the expense
// data. The terms are those of rows 13 and 29, so the margin must be the one less the other.
double margin(const Data& d, TSharePart s) {
    return of(d.Revenue(), s) - of(d.Expenses().TotVariable(), s) - of(d.ModelInterest(), s);
}

// Dry matter a row of this kind should show for a single month; the caller adds up the months.
double dmOf(DMKind kind, const Data& d) {
    switch (kind) {
        case DMKind::Stock:
            return d.Stock().DMEaten();
        case DMKind::Feed:
            return d.Feed().DMSold();
        case DMKind::Plan:
            // Widened before the addition, so that the sum itself is made in double.
            return static_cast<double>(d.Stock().DMEaten()) + d.Feed().DMSold();
        case DMKind::None:
            // Leaves the switch for the zero below. There is no default label, which lets a
            // compiler warn when a kind is added and not handled here.
            break;
    }
    return 0.0;
}

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
const std::vector<ExpectedRow>& planRows() {
    static const std::vector<ExpectedRow> rows = {
        {0, 1, "Revenue", "Stock", "Sales - Purchases", F, T, DMKind::None,
         [](const Data& d, TSharePart s) { return of(d.Stock().NetSales(), s); }},
        {1, 1, "Revenue", "Stock", "Internal Sales - Purchases", F, T, DMKind::None,
         [](const Data& d, TSharePart s) { return of(d.Stock().NetInternalSales(), s); }},
        {2, 1, "Revenue", "Stock", "Contract Grazing", F, T, DMKind::None,
         [](const Data& d, TSharePart s) { return of(d.Stock().GrazingOn(), s); }},
        {3, 1, "Revenue", "Stock", "Milk (Standard)", F, T, DMKind::None,
         [](const Data& d, TSharePart s) { return of(d.Stock().TotMilkStandard(), s); }},
        {4, 1, "Revenue", "Stock", "Milk (Value Add)", F, T, DMKind::None,
         [](const Data& d, TSharePart s) { return of(d.Stock().TotMilkValueAdd(), s); }},
        {5, 1, "Revenue", "Stock", "Milk (Premium)", F, T, DMKind::None,
         [](const Data& d, TSharePart s) { return of(d.Stock().TotMilkPremium(), s); }},
        {6, 1, "Revenue", "Stock", "Milk (Dividend)", F, T, DMKind::None,
         [](const Data& d, TSharePart s) { return of(d.Stock().TotMilkDividend(), s); }},
        {7, 1, "Revenue", "Stock", "Capital Value Change", F, T, DMKind::None,
         [](const Data& d, TSharePart s) { return of(d.Stock().CapValChange(), s); }},
        {8, 1, "Revenue", "Stock", "Total Stock", T, T, DMKind::Stock,
         [](const Data& d, TSharePart s) { return of(d.Stock().Revenue(), s); }},
        {9, 4, "Revenue", "Crop & Feed", "Cash Crops", F, T, DMKind::None,
         [](const Data& d, TSharePart s) { return of(d.Feed().CashCrop().Income(), s); }},
        {10, 4, "Revenue", "Crop & Feed", "Surplus Feeds", F, T, DMKind::None,
         [](const Data& d, TSharePart s) { return of(d.Feed().NonCashCrop().Income(), s); }},
        {11, 4, "Revenue", "Crop & Feed", "Capital Value Change", F, T, DMKind::None,
         [](const Data& d, TSharePart s) { return of(d.Feed().CapValChangeAll(), s); }},
        {12, 4, "Revenue", "Crop & Feed", "Total Feed", T, T, DMKind::Feed,
         [](const Data& d, TSharePart s) { return of(d.Feed().Revenue(), s); }},
        {13, 5, "Revenue", "Total Revenue", "", T, F, DMKind::Plan,
         [](const Data& d, TSharePart s) { return of(d.Revenue(), s); }},
        {14, 8, "Expenses", "Crop & Feed", "Conservation", F, T, DMKind::None,
         line(Item::Conservation)},
        {15, 8, "Expenses", "Crop & Feed", "Cash Crops", F, T, DMKind::None, line(Item::CashCrop)},
        {16, 8, "Expenses", "Crop & Feed", "Forage Crops", F, T, DMKind::None,
         line(Item::FeedCrop)},
        {17, 8, "Expenses", "Crop & Feed", "Purchased Feeds", F, T, DMKind::None,
         line(Item::BoughtFeed)},
        {18, 8, "Expenses", "Crop & Feed", "Calf Feed", F, T, DMKind::None, line(Item::CalfFeed)},
        {19, 8, "Expenses", "Crop & Feed", "Regrassing", F, T, DMKind::None,
         line(Item::Regrassing)},
        {20, 8, "Expenses", "Crop & Feed", "Nitrogen", F, T, DMKind::None, line(Item::Nitrogen)},
        {21, 8, "Expenses", "Crop & Feed", "Off-Farm Grazing", F, T, DMKind::None,
         line(Item::GrazingOff)},
        {22, 8, "Expenses", "Crop & Feed", "Total Crop & Feed", T, T, DMKind::None,
         [](const Data& d, TSharePart s) {
             // Wider than the cash feed total alone: nitrogen, regrassing and off-farm grazing are
             // listed in this block of the statement and have to be added to it.
             const TExpFinancialData& e = d.Expenses();
             return of(e.TotFeedCash(), s) + of(e.Nitrogen(), s) + of(e.Regrassing(), s) +
                    of(e.GrazingOff(), s);
         }},
        {23, 9, "Expenses", "Stock Costs", "Animal Health", F, T, DMKind::None, line(Item::Health)},
        {24, 9, "Expenses", "Stock Costs", "Breeding", F, T, DMKind::None, line(Item::Breeding)},
        {25, 9, "Expenses", "Stock Costs", "Farm Dairy", F, T, DMKind::None, line(Item::ShedCost)},
        {26, 9, "Expenses", "Stock Costs", "Electricity", F, T, DMKind::None,
         line(Item::Electricity)},
        {27, 9, "Expenses", "Stock Costs", "Total Stock Costs", T, F, DMKind::None,
         line(Item::TotStock)},
        {28, 14, "Expenses", "Interest on Capital (livestock & feed)", "", F, T, DMKind::None,
         [](const Data& d, TSharePart s) { return of(d.ModelInterest(), s); }},
        {29, 15, "Expenses", "Total Variable Expenses", "", T, F, DMKind::Plan,
         [](const Data& d, TSharePart s) {
             // Includes the interest of row 28, which the expense data's own total leaves out.
             return of(d.Expenses().TotVariable(), s) + of(d.ModelInterest(), s);
         }},
        {30, 16, "Gross Margin", "", "", T, F, DMKind::Plan, &margin},
        {31, 16, "", "", "", F, F, DMKind::None, {}},
    };
    return rows;
}

class GrossMarginPlan : public ::testing::Test {
protected:
    // Run and display both cover June 2021 to May 2022, so all run months are shown unless a test
    // moves the display range.
    GrossMarginPlan() {
        setRanges(farm, 202106, 12, 202106, 12);
        report.Cal = farm.FarmCal();
    }

    // The month sets of the display range whose code passes, as the statement reads them.
    std::vector<Data*> displayMonths(std::int32_t mc) {
        // The pointers lead into the plan's own month sets and are only used within one check,
        // with no new fill in between.
        std::vector<Data*> months;
        const TMonthList& list = farm.FarmCal()->Display()->Months();
        for (int m = 0; m < list.Count(); ++m) {
            const std::int32_t code = list.GetMonth(m)->Code();
            TPlanFinancialPeriodSet* set = plan.FinancialPeriods().GetMonthByCode(code, 0);
            // A code of 0 lets all months through; any other code keeps the one month that equals
            // it. Months without results are dropped in both cases.
            if (set && set->Any() && (mc == 0 || mc == code)) months.push_back(&set->Data());
        }
        return months;
    }

    // Each row's layout, tag, money of both shares and dry matter summed over the months.
    void expectRows(std::int32_t mc, std::size_t monthCount) {
        const std::vector<Data*> months = displayMonths(mc);
        // A failed assertion leaves only this helper, not the test that called it. It also keeps
        // an empty month list from turning all the expected sums into 0.
        ASSERT_EQ(months.size(), monthCount);
        // Collects the farmer's amounts of the rows that have a source, to prove that the test
        // data tells those rows apart.
        std::set<float> seen;
        for (const ExpectedRow& expected : planRows()) {
            SCOPED_TRACE(expected.index);
            const TReportRow& row = report.GetRow(expected.index);
            EXPECT_EQ(row.Category, expected.category);
            EXPECT_EQ(row.GetCaption(1), expected.caption1);
            EXPECT_EQ(row.GetCaption(2), expected.caption2);
            EXPECT_EQ(row.GetCaption(3), expected.caption3);
            EXPECT_EQ(row.IsTotal, expected.isTotal);
            EXPECT_EQ(row.CanDelete, expected.canDelete);
            EXPECT_FALSE(row.IsHeader);
            EXPECT_FALSE(row.NA);
            EXPECT_EQ(row.Decimals, 0);
            EXPECT_EQ(row.Tag, expected.index);
            EXPECT_EQ(row.Number, 0.0f);
            EXPECT_EQ(row.Weight, 0.0f);
            // The shares are checked separately, as an error that moves money from one to the
            // other would not change their sum.
            for (const TSharePart share : {TSharePart::shFarmer, TSharePart::shMilker}) {
                double sum = 0.0;
                // A row without a source, such as the blank last one, keeps the sum at 0 and must
                // show no money.
                if (expected.source)
                    for (const Data* month : months) sum += expected.source(*month, share);
                // The share's numeric value doubles as the group number of the row. The small
                // fixed part of the tolerance covers sums that are 0.
                EXPECT_NEAR(row.GetByGroup(static_cast<int>(share)), sum,
                            1e-6 * std::fabs(sum) + 1e-3);
            }
            double dm = 0.0;
            for (const Data* month : months) dm += dmOf(expected.dm, *month);
            // For rows without dry matter the tolerance is 0 too, so these must hold exactly 0.
            EXPECT_NEAR(row.DM, dm, 1e-6 * dm);
            if (expected.source) {
                // The insertion reports false when the amount was already there. Two rows with
                // equal amounts could be swapped without any comparison above failing.
                EXPECT_TRUE(seen.insert(row.Farmer).second) << row.Farmer;
            }
        }
    }

    TFarm farm{nullptr};
    TPlan& plan = *farm.Plan();
    TGrossMarginFarm report;
};

TEST_F(GrossMarginPlan, RowsReadTheirSourcesOverTheDisplayRange) {
    setMonthMoney(plan, marginMoney);
    report.FillFromPlan(plan, false, false, 0);
    // Asserted before the rows are read by index; the layout without the comparison row has 32.
    ASSERT_EQ(report.Count(), 32);
    expectRows(0, 12);
}

TEST_F(GrossMarginPlan, AMonthCodeTakesThatMonthOnly) {
    setMonthMoney(plan, marginMoney);
    // March 2022 is the tenth month, so its amounts carry the factor 10: the first leaf's farmer
    // value is 1007 * 10 = 10070.
    report.FillFromPlan(plan, false, false, 202203);
    ASSERT_EQ(report.Count(), 32);
    expectRows(202203, 1);
    // A code outside the display range leaves every value 0, and no row turns total.
    report.FillFromPlan(plan, false, false, 202306);
    // The report was filled with March just before, so the zeros also show that a new fill wipes
    // the former values.
    for (int i = 0; i < report.Count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(report.GetRow(i).Farmer, 0.0f);
        EXPECT_EQ(report.GetRow(i).Milker, 0.0f);
        EXPECT_EQ(report.GetRow(i).DM, 0.0f);
    }
    // These three subtotals are marked total in the table for a fill with results and must lose
    // that mark here.
    for (const int i : {8, 12, 22}) EXPECT_FALSE(report.GetRow(i).IsTotal) << i;
}

TEST_F(GrossMarginPlan, PurchasesAreInsideSalesLessPurchases) {
    // A single sale and a single purchase a month keep the margin at 1000 - 400 = 600.
    setMonthMoney(plan, [](Data& d, const TMonth&, int) {
        d.Stock().Store().SetValueByShare(1000.0f, 100.0f);
        d.Stock().Purchases().SetValueByShare(400.0f, 100.0f);
    });
    report.FillFromPlan(plan, false, false, 0);
    EXPECT_EQ(report.GetRow(0).Farmer, 12 * 600.0f);
    EXPECT_EQ(report.GetRow(8).Farmer, 12 * 600.0f);
    // If the purchases were taken off again as an expense, the margin would be 200 a month and not
    // 600.
    EXPECT_EQ(report.GetRow(30).Farmer, 12 * 600.0f);
}

TEST_F(GrossMarginPlan, TheComparisonRowIsMarginPerFarmHectare) {
    setMonthMoney(plan, marginMoney);
    report.FillFromPlan(plan, true, false, 0);
    // The second argument adds one row at the end, after the blank row 31.
    ASSERT_EQ(report.Count(), 33);
    // Used only until the next fill; after that the row is fetched from the report again.
    const TReportRow& perHa = report.GetRow(32);
    EXPECT_EQ(perHa.Category, 17);
    EXPECT_EQ(perHa.GetCaption(1), "Gross Margin per ha");
    EXPECT_TRUE(perHa.IsTotal);
    EXPECT_FALSE(perHa.CanDelete);
    EXPECT_EQ(perHa.Tag, 32);
    // Without farm area the row stays at 0.
    EXPECT_EQ(perHa.Farmer, 0.0f);
    EXPECT_EQ(perHa.Milker, 0.0f);

    // Two blocks, so that the area has to be added up: 15 + 25 = 40 hectares. The list hands out a
    // base pointer, hence the cast to reach the area.
    for (const float area : {15.0f, 25.0f}) {
        auto* block = static_cast<TPastoralBlock*>(plan.Blocks().PastoralList().AddItem());
        block->SetArea(area);
    }
    // Confirms the divisor first, so that a failure below points to the row and not to the blocks.
    ASSERT_EQ(plan.Blocks().GetAreaFarm(-1), 40.0f);
    setMonthMoney(plan, marginMoney);
    report.FillFromPlan(plan, true, false, 0);
    for (const int share : {1, 2}) {
        SCOPED_TRACE(share);
        // Both shares are divided by the whole farm area; the area itself is not split between
        // them.
        const float total = report.GetRow(30).GetByGroup(share);
        EXPECT_NE(total, 0.0f);
        EXPECT_NEAR(report.GetRow(32).GetByGroup(share), total / 40.0, 1e-5 * std::fabs(total));
    }
}

TEST_F(GrossMarginPlan, WithoutResultsOnlyTheFixedRowsRemain) {
    // Moves the display range past the twelve run months, so the money set next never reaches the
    // statement.
    farm.FarmCal()->Display()->SetStart1Code(202306);
    setMonthMoney(plan, marginMoney);
    report.FillFromPlan(plan, false, false, 0);
    report.RemoveEmptyRows();
    // Positions shift when rows are removed, while the tags keep the original index. Row 27, for
    // example, now stands at position 1 and is still recognised.
    std::vector<int> tags;
    for (int i = 0; i < report.Count(); ++i) tags.push_back(report.GetRow(i).Tag);
    // Exactly the rows the table marks as not deletable, the blank row 31 among them.
    EXPECT_EQ(tags, (std::vector<int>{13, 27, 29, 30, 31}));
}

TEST_F(GrossMarginPlan, NamesComeFromTheFarmsComparisonCaption) {
    // No money is set in this test: the names are filled in whether or not the plan has results.
    farm.CompareName().FarmName = "Hill";
    farm.CompareName().ScenarioName = "Base";
    report.FillFromPlan(plan, false, false, 0);
    EXPECT_EQ(report.Name1, "Hill");
    EXPECT_EQ(report.Name2, "Base");
}

TEST_F(GrossMarginPlan, AStatementWithoutCalendarRaises) {
    // The plan comes from the fixture with its ranges set; only this statement's calendar is
    // missing.
    TGrossMarginFarm bare;
    EXPECT_THROW(bare.FillFromPlan(plan, false, false, 0), Error);
}

// Two farms compared: the difference statement holds the second's margin minus the first's,
// per hectare too.
TEST(GrossMarginCompare, TheDifferenceIsTheSecondFarmsLessTheFirsts) {
    // Both farms are declared before the comparison and so outlive it, which matters because its
    // statements hold pointers to their calendars.
    TFarm small{nullptr};
    TFarm large{nullptr};
    const struct {
        TFarm* farm;
        float milk;
        float area;
    } farms[] = {{&small, 1000.0f, 10.0f}, {&large, 3000.0f, 40.0f}};
    TGrossMarginCompare compare;
    for (const auto& f : farms) {
        setRanges(*f.farm, 202106, 12, 202106, 12);
        // Copied to a local so that the handler captures the plain number, not a reference to the
        // loop's element.
        const float milk = f.milk;
        setMonthMoney(*f.farm->Plan(), [milk](Data& d, const TMonth&, int) {
            // With health costs of 100 a month, the margins are 900 for the small farm and 2900
            // for the large one.
            d.Stock().Milk().Premium().SetValueByShare(milk, 100.0f);
            d.Expenses().Health().SetValueByShare(100.0f, 100.0f);
        });
        static_cast<TPastoralBlock*>(f.farm->Plan()->Blocks().PastoralList().AddItem())
            ->SetArea(f.area);
        // The comparison owns the new statement and returns a reference to it; the calendar has to
        // be set before the fill that follows.
        TGrossMarginFarm& report = compare.Add();
        report.Cal = f.farm->FarmCal();
        report.FillFromPlan(*f.farm->Plan(), true, true, 0);
    }
    EXPECT_EQ(compare.GetFarm(0).GetRow(30).Farmer, 12 * 900.0f);
    EXPECT_EQ(compare.GetFarm(1).GetRow(30).Farmer, 12 * 2900.0f);
    // Done while only the two farms are in the comparison, so the difference is built on the rows
    // that are left and ends up with the same count.
    compare.RemoveEmptyRows();
    TGrossMarginFarm& difference = compare.Add();
    // Expects the statement to be one of the comparison's own, added just before, and still empty.
    // It takes the first two farms as its operands.
    compare.FillDifference(difference);
    // Removed rows make fixed indexes useless, so the rows are counted from the end: margin per
    // hectare last, the blank row before it, the gross margin third from last.
    const int count = difference.Count();
    ASSERT_EQ(count, compare.GetFarm(0).Count());
    EXPECT_EQ(difference.GetRow(count - 3).GetCaption(1), "Gross Margin");
    // 34800 - 10800 = 24000, with the second farm's amount as the one subtracted from.
    EXPECT_EQ(difference.GetRow(count - 3).Farmer, 12 * 2000.0f);
    EXPECT_EQ(difference.GetRow(count - 1).GetCaption(1), "Gross Margin per ha");
    // 34800 / 40 = 870 against 10800 / 10 = 1080 gives -210. The larger farm earns more in total
    // and less per hectare, so dividing the total difference by some area would fail here.
    EXPECT_NEAR(difference.GetRow(count - 1).Farmer, 12 * 2900.0 / 40 - 12 * 900.0 / 10, 1e-3);
}

TEST(GrossMarginCompare, AddAndGetFarm) {
    TGrossMarginCompare compare;
    TGrossMarginFarm& first = compare.Add();
    EXPECT_EQ(compare.Count(), 1);
    // Compares addresses: the getter must return the stored statement itself and not a copy.
    EXPECT_EQ(&compare.GetFarm(0), &first);
    EXPECT_THROW(compare.GetFarm(1), Error);
    // Ownership passes to the comparison. Index 1 now exists but holds a plain report farm, so the
    // getter has to raise for the wrong type as it did for the missing index.
    compare.AddReportFarm(std::make_unique<TReportFarm>());
    EXPECT_THROW(compare.GetFarm(1), Error);
}

}  // namespace gross_margin_test
}  // namespace
}  // namespace verdane::test
