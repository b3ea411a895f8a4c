/*
 * Checks the compact and the extended profitability statement by putting known money into a farm's
 * months, filling the report and comparing its rows with sums read straight from the same months.
 * Two tables pair the layout expected of a row with a function that reads one month's money for
 * one share; the fixture adds that function up over the display months. Other tests use a few
 * round amounts to pin down what a total includes, which rows survive removal and how the
 * per-hectare rows are divided. Calendar, ranges and money must be in place before a fill. The
 * last test compares two farms.
 */
#include "finance/Profitability.h"

#include "../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "StatementTestSupport.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/ForestryBlock.h"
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
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace verdane::test {
namespace {
// Its own namespace: the helpers' short names stay apart from those of files built with it.
namespace profitability_test {

using Item = TExpFinancialData::Item;
using Data = TPlanFinancialData;
using Source = std::function<double(const Data&, TSharePart)>;

double of(const TFinancialParameter& money, TSharePart share) {
    return money.GetDollarsByShare(share);
}

// The item is captured by value because the returned function outlives this call: the row tables
// keep it for the rest of the run.
Source line(Item item) {
    return [item](const Data& d, TSharePart s) { return of(d.Expenses().Get(item), s); };
}

// Money is deduced, so getters with different return types fit as long as of() can take the result
// as a TFinancialParameter. The const in the pointer type also chooses the overload: GrazingOn has
// a non-const form as well, which profitMoney uses for writing.
template <typename Money>
Source stock(const Money& (TStockFinancialData::*read)() const) {
    return [read](const Data& d, TSharePart s) { return of((d.Stock().*read)(), s); };
}

// Every stored leaf of the month's money its own farmer's and sharemilker's value, growing with
// the month, so that a row reading the wrong source shows it.
void profitMoney(Data& data, const TMonth&, int month) {
    int k = 0;
    const auto put = [&](TFinancialParameter& money) {
        // Counting before use starts k at 1. For month 0, k = 1 stores 1007 and 13, k = 2 stores
        // 2028 and 23; month 1 doubles them. The square keeps sums apart that a linear rule would
        // make equal: leaves 1 and 4 give 1007 + 4112 = 5119, leaves 2 and 3 give 2028 + 3063 =
        // 5091, though their linear parts both come to 5000.
        ++k;
        money.SetFarmer(static_cast<float>((1000 * k + k * k * 7) * (month + 1)));
        money.SetMilker(static_cast<float>((10 * k + 3) * (month + 1)));
    };
    TStockFinancialData& stock = data.Stock();
    // A leaf's place in these lists decides its k: CapValStart is 5 and CapValEnd 6, so month 0
    // holds 5175 and 6252. The expected sums are read back from the data, so a leaf added here
    // shifts the later amounts without touching the tables.
    for (TFinancialParameter* money : std::initializer_list<TFinancialParameter*>{
             &stock.Store(), &stock.Works(), &stock.Purchases(), &stock.GrazingOn(),
             &stock.CapValStart(), &stock.CapValEnd(), &stock.InternalSales(),
             &stock.InternalPurchases(), &stock.Milk().Premium(), &stock.Milk().Dividend1(),
             &stock.Milk().Increase2().Fat()})
        put(*money);
    TFeedFinancialData& feed = data.Feed();
    for (TFinancialParameter* money : std::initializer_list<TFinancialParameter*>{
             &feed.CashCrop().Income(), &feed.NonCashCrop().Income(),
             &feed.FeedCrop().CapValStart(), &feed.FeedCrop().CapValEnd(),
             &feed.Conservation().Income(), &feed.BoughtFeed().CapValEnd()})
        put(*money);
    TExpFinancialData& expenses = data.Expenses();
    // Totals are passed over so that only the stored items receive values. The loop needs child i
    // to be the object for item i, and a TFinancialParameter, since the pointer form of
    // dynamic_cast yields null for any other type.
    for (int i = 0; i < TExpFinancialData::ItemCount; ++i)
        if (!TExpFinancialData::IsTotal(static_cast<Item>(i)))
            put(*dynamic_cast<TFinancialParameter*>(expenses.GetChild(i)));
}

// The tables below fill this by position, so inserting or reordering a field means changing all
// their rows.
struct ExpectedRow {
    int index;
    int category;
    const char* caption1;
    const char* caption2;
    const char* caption3;
    bool isHeader;
    bool isTotal;  // after a fill with results
    // When true, RemoveEmptyRows may drop the row if it holds no money; when false, the row stays
    // even at zero.
    bool canDelete;
    Source source;  // empty: checked apart
};

// In a table row the three letters follow the field order header, total, deletable. F, T, F is
// thus a total that stays in the statement when empty.
constexpr bool T = true;
constexpr bool F = false;

Source cashCrops() {
    return [](const Data& d, TSharePart s) { return of(d.Feed().CashCrop().Income(), s); };
}
Source feedSales() {
    return [](const Data& d, TSharePart s) { return of(d.Feed().NonCashCrop().Income(), s); };
}
// The data totals fertiliser apart from the other working expenses, while the statement shows them
// as one group, so both totals are added. Compact row 13 and extended row 35 share this source.
Source otherWorking() {
    return [](const Data& d, TSharePart s) {
        return of(d.Expenses().TotFertiliser(), s) + of(d.Expenses().TotWorking(), s);
    };
}
// Contract grazing and the change in livestock value are left out here, unlike in the compact
// revenue total. Extended rows 7 and 42 both build on this function, so the surplus rests on the
// same revenue that the statement shows.
double cashRevenue(const Data& d, TSharePart s) {
    return of(d.Stock().TotMilk(), s) + of(d.Stock().NetSales(), s) +
           of(d.Feed().CashCrop().Income(), s) + of(d.Feed().NonCashCrop().Income(), s);
}

// The table is built on the first call and kept, so the returned reference stays valid. The header
// flag sits on the first row of categories 0 and 1, that is rows 0 and 9; the profit row has a
// category of its own and no header. The per-hectare row 18 has a separate test, as this table
// serves fills without it.
const std::vector<ExpectedRow>& compactRows() {
    static const std::vector<ExpectedRow> rows = {
        {0, 0, "Revenue", "Net Milk Sales - this season", "", T, F, F,
         stock(&TStockFinancialData::TotMilkThisYear)},
        {1, 0, "Revenue", "Net Milk Sales - last season", "", F, F, F,
         stock(&TStockFinancialData::TotMilkLastYear)},
        {2, 0, "Revenue", "Net Milk Sales - dividend", "", F, F, F,
         stock(&TStockFinancialData::TotMilkDividend)},
        {3, 0, "Revenue", "Net Livestock Sales", "", F, F, F,
         stock(&TStockFinancialData::NetSales)},
        {4, 0, "Revenue", "Contract Grazing", "", F, F, F, stock(&TStockFinancialData::GrazingOn)},
        {5, 0, "Revenue", "Change in Livestock Value", "", F, F, F,
         stock(&TStockFinancialData::CapValChange)},
        {6, 0, "Revenue", "Cash Crop Sales", "", F, F, T, cashCrops()},
        {7, 0, "Revenue", "Supplementary Feed Sales", "", F, F, T, feedSales()},
        {8, 0, "Revenue", "Total", "", F, T, F,
         [](const Data& d, TSharePart s) {
             // Adds the same eight sources as rows 0 to 7, one by one, so a report total that
             // skips or doubles a line no longer matches.
             return of(d.Stock().TotMilkThisYear(), s) + of(d.Stock().TotMilkLastYear(), s) +
                    of(d.Stock().TotMilkDividend(), s) + of(d.Stock().NetSales(), s) +
                    of(d.Stock().GrazingOn(), s) + of(d.Stock().CapValChange(), s) +
                    of(d.Feed().CashCrop().Income(), s) + of(d.Feed().NonCashCrop().Income(), s);
         }},
        {9, 1, "Expenditure", "Wages", "", T, F, F, line(Item::TotWages)},
        {10, 1, "Expenditure", "Stock Expenses", "", F, F, F, line(Item::TotStock)},
        {11, 1, "Expenditure", "Supplementary Feed (incl. change in inventory)", "", F, F, F,
         line(Item::TotFeed)},
        {12, 1, "Expenditure", "Grazing & Run-Off", "", F, F, T, line(Item::TotGrazing)},
        {13, 1, "Expenditure", "Other Farm Working Expenses", "", F, F, F, otherWorking()},
        {14, 1, "Expenditure", "Overheads", "", F, F, F, line(Item::TotOverheads)},
        {15, 1, "Expenditure", "Depreciation", "", F, F, F, line(Item::Depreciation)},
        {16, 1, "Expenditure", "Total Operating Expenses", "", F, T, F, line(Item::Total)},
        {17, 2, "Operating Profit", "", "", F, T, F,
         [](const Data& d, TSharePart s) { return of(d.Profitability(), s); }},
    };
    return rows;
}

// Category 7 is not used: overheads are 6 and the grand total is 8. Feed, grazing and the grand
// total read TotFeedCash, TotGrazingCash and CashTotal, where the compact table reads TotFeed,
// TotGrazing and Total. Subtotals are deletable here, so an empty group can vanish together with
// its total.
const std::vector<ExpectedRow>& extendedRows() {
    static const std::vector<ExpectedRow> rows = {
        {0, 0, "Revenue", "Net Milk Sales - this season", "", F, F, F,
         stock(&TStockFinancialData::TotMilkThisYear)},
        {1, 0, "Revenue", "Net Milk Sales - last season", "", F, F, F,
         stock(&TStockFinancialData::TotMilkLastYear)},
        {2, 0, "Revenue", "Net Milk Sales - dividend", "", F, F, F,
         stock(&TStockFinancialData::TotMilkDividend)},
        {3, 0, "Revenue", "Net Livestock Sales", "", F, F, F,
         stock(&TStockFinancialData::NetSales)},
        {4, 0, "Revenue", "Contract Grazing", "", F, F, F, stock(&TStockFinancialData::GrazingOn)},
        {5, 0, "Revenue", "Cash Crop Sales", "", F, F, T, cashCrops()},
        {6, 0, "Revenue", "Supplementary Feed Sales", "", F, F, T, feedSales()},
        {7, 0, "Revenue", "Total Cash Revenue", "", F, T, F, &cashRevenue},
        {8, 1, "Expenditure", "Labour", "Wages", F, F, T, line(Item::Wages)},
        {9, 1, "Expenditure", "Labour", "Mgt. Wage", F, F, T, line(Item::MgtWage)},
        {10, 1, "Expenditure", "Labour", "Total", F, T, T, line(Item::TotWages)},
        {11, 2, "Expenditure", "Stock", "Health", F, F, T, line(Item::Health)},
        {12, 2, "Expenditure", "Stock", "Breeding", F, F, T, line(Item::Breeding)},
        {13, 2, "Expenditure", "Stock", "Shed", F, F, T, line(Item::ShedCost)},
        {14, 2, "Expenditure", "Stock", "Electricity", F, F, T, line(Item::Electricity)},
        {15, 2, "Expenditure", "Stock", "Total", F, T, T, line(Item::TotStock)},
        {16, 3, "Expenditure", "Feed", "Pasture Conserved", F, F, T, line(Item::Conservation)},
        {17, 3, "Expenditure", "Feed", "Cash Crop", F, F, T, line(Item::CashCrop)},
        {18, 3, "Expenditure", "Feed", "Feed Crop", F, F, T, line(Item::FeedCrop)},
        {19, 3, "Expenditure", "Feed", "Bought Feed", F, F, T, line(Item::BoughtFeed)},
        {20, 3, "Expenditure", "Feed", "Calf Feed", F, F, T, line(Item::CalfFeed)},
        {21, 3, "Expenditure", "Feed", "Total", F, T, T, line(Item::TotFeedCash)},
        {22, 4, "Expenditure", "Grazing", "Grazing Off", F, F, T, line(Item::GrazingOff)},
        {23, 4, "Expenditure", "Grazing", "Run Off Lease", F, F, T, line(Item::RunOff)},
        {24, 4, "Expenditure", "Grazing", "Total", F, T, T, line(Item::TotGrazingCash)},
        {25, 5, "Expenditure", "Other", "Fertiliser", F, F, T, line(Item::Fertiliser)},
        {26, 5, "Expenditure", "Other", "Nitrogen", F, F, T, line(Item::Nitrogen)},
        {27, 5, "Expenditure", "Other", "Irrigation", F, F, T, line(Item::Irrigation)},
        {28, 5, "Expenditure", "Other", "Regrassing", F, F, T, line(Item::Regrassing)},
        {29, 5, "Expenditure", "Other", "Vehicles", F, F, T, line(Item::Vehicles)},
        {30, 5, "Expenditure", "Other", "Fuel", F, F, T, line(Item::Fuel)},
        {31, 5, "Expenditure", "Other", "R/M Land", F, F, T, line(Item::RMLand)},
        {32, 5, "Expenditure", "Other", "R/M Plant", F, F, T, line(Item::RMPlant)},
        {33, 5, "Expenditure", "Other", "Weed & Pest", F, F, T, line(Item::WeedPest)},
        {34, 5, "Expenditure", "Other", "Freight", F, F, T, line(Item::Freight)},
        {35, 5, "Expenditure", "Other", "Total", F, T, T, otherWorking()},
        {36, 6, "Expenditure", "Overheads", "Admin", F, F, T, line(Item::Admin)},
        {37, 6, "Expenditure", "Overheads", "Insurance", F, F, T, line(Item::Insurance)},
        {38, 6, "Expenditure", "Overheads", "ACC", F, F, T, line(Item::ACC)},
        {39, 6, "Expenditure", "Overheads", "Rates", F, F, T, line(Item::Rates)},
        {40, 6, "Expenditure", "Overheads", "Total", F, T, T, line(Item::TotOverheads)},
        {41, 8, "Expenditure", "Total Cash Operating Expenses", "", F, T, F, line(Item::CashTotal)},
        {42, 9, "Cash Surplus/Deficit", "", "", F, T, F,
         [](const Data& d, TSharePart s) {
             return cashRevenue(d, s) - of(d.Expenses().CashTotal(), s);
         }},
    };
    return rows;
}

// Every call adds one block of each kind instead of resizing an existing one, so a second call on
// the same plan would raise the total area. The unchecked casts rely on each list creating its own
// kind of block.
void addArea(TPlan& plan, float pastoral, float forestry) {
    static_cast<TPastoralBlock*>(plan.Blocks().PastoralList().AddItem())->SetArea(pastoral);
    static_cast<TForestryBlock*>(plan.Blocks().Forestry().List().AddItem())->SetArea(forestry);
}

// GoogleTest builds a new fixture for each TEST_F, so money, areas and range changes made in one
// test do not reach the next.
class Profitability : public ::testing::Test {
protected:
    Profitability() {
        setRanges(farm, 202106, 12, 202106, 12);
        report.Cal = farm.FarmCal();
    }

    // Looks up each display month by its code and keeps those whose period set exists and has
    // results; the others are skipped silently. The pointers lead into the plan's own data and
    // hold only as long as those sets do.
    std::vector<Data*> displayMonths() {
        std::vector<Data*> months;
        const TMonthList& list = farm.FarmCal()->Display()->Months();
        for (int m = 0; m < list.Count(); ++m) {
            TPlanFinancialPeriodSet* set =
                plan.FinancialPeriods().GetMonthByCode(list.GetMonth(m)->Code(), 0);
            if (set && set->Any()) months.push_back(&set->Data());
        }
        return months;
    }

    // Each row's layout, tag, and both shares summed over the months from its source.
    void expectRows(const std::vector<ExpectedRow>& rows, bool tagged) {
        const std::vector<Data*> months = displayMonths();
        // Without this check an empty month list would make every expected sum 0, and a report of
        // zeros would pass. A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(months.size(), 12u);
        // Rows are fetched by index, so callers assert the row count first. Every entry needs a
        // source, because calling an empty std::function throws std::bad_function_call.
        for (const ExpectedRow& expected : rows) {
            SCOPED_TRACE(expected.index);
            const TReportRow& row = report.GetRow(expected.index);
            EXPECT_EQ(row.Category, expected.category);
            EXPECT_EQ(row.GetCaption(1), expected.caption1);
            EXPECT_EQ(row.GetCaption(2), expected.caption2);
            EXPECT_EQ(row.GetCaption(3), expected.caption3);
            EXPECT_EQ(row.IsHeader, expected.isHeader);
            EXPECT_EQ(row.IsTotal, expected.isTotal);
            EXPECT_EQ(row.CanDelete, expected.canDelete);
            EXPECT_FALSE(row.NA);
            EXPECT_EQ(row.Decimals, 0);
            EXPECT_EQ(row.Tag, tagged ? expected.index : 0);
            // The numeric value of the share doubles as the group number for GetByGroup. Both
            // shares are compared, since a row could read the right leaf but the wrong party's
            // part.
            for (const TSharePart share : {TSharePart::shFarmer, TSharePart::shMilker}) {
                double sum = 0.0;
                for (const Data* month : months) sum += expected.source(*month, share);
                // The relative part allows for float rounding in the report, the fixed part for
                // sums near zero. A sum of 1,000,000 may be off by 1.01, a sum of 0 by 0.01.
                EXPECT_NEAR(row.GetByGroup(static_cast<int>(share)), sum,
                            1e-6 * std::fabs(sum) + 1e-2);
            }
        }
    }

    // Changes the report as well as reading it, so refill before calling it again. After an
    // extended fill the tags are the original row indexes, which makes the result a list of the
    // rows that survived.
    std::vector<int> tagsAfterRemoval() {
        report.RemoveEmptyRows();
        std::vector<int> tags;
        for (int i = 0; i < report.Count(); ++i) tags.push_back(report.GetRow(i).Tag);
        return tags;
    }

    TFarm farm{nullptr};
    // Members are initialised in the order they are declared, so farm has to stand before this
    // reference into it. The report comes last and is therefore destroyed before the farm whose
    // calendar it uses.
    TPlan& plan = *farm.Plan();
    TProfitabilityFarm report;
};

TEST_F(Profitability, ANewStatementIsCompactAndFillFollowsTheFlag) {
    setMonthMoney(plan, profitMoney);
    EXPECT_TRUE(report.Compact);
    // One report is filled three times on purpose: each fill must replace the earlier rows.
    // Appending would give 18 + 43 = 61 at the second count.
    report.Fill(plan, false);
    EXPECT_EQ(report.Count(), 18);
    report.Compact = false;
    report.Fill(plan, false);
    EXPECT_EQ(report.Count(), 43);
    report.Fill(plan, true);
    EXPECT_EQ(report.Count(), 44);
    TProfitabilityCompare compare;
    EXPECT_TRUE(compare.Add().Compact);
}

TEST_F(Profitability, CompactRowsReadTheirSources) {
    setMonthMoney(plan, profitMoney);
    report.FillCompact(plan, false);
    ASSERT_EQ(report.Count(), 18);
    expectRows(compactRows(), false);
    // The operating profit includes the change in livestock value, as the revenue total does.
    EXPECT_NE(report.GetRow(5).Farmer, 0.0f);
}

TEST_F(Profitability, ExtendedRowsReadTheirSources) {
    setMonthMoney(plan, profitMoney);
    report.FillExtended(plan, false);
    ASSERT_EQ(report.Count(), 43);
    expectRows(extendedRows(), true);
}

TEST_F(Profitability, ContractGrazingIsOutsideTheCashRevenueAndSurplus) {
    setMonthMoney(plan, [](Data& d, const TMonth&, int) {
        d.Stock().GrazingOn().SetValueByShare(700.0f, 100.0f);
        d.Stock().Store().SetValueByShare(100.0f, 100.0f);
    });
    report.FillExtended(plan, false);
    // The farmer gets 700 from grazing and 100 from stock sales in each of twelve months: 8400 and
    // 1200. Counting grazing as cash revenue would turn row 7 into 9600. With no expenses set, the
    // surplus in row 42 equals the revenue.
    EXPECT_EQ(report.GetRow(4).Farmer, 12 * 700.0f);
    EXPECT_EQ(report.GetRow(7).Farmer, 12 * 100.0f);
    EXPECT_EQ(report.GetRow(42).Farmer, 12 * 100.0f);
}

TEST_F(Profitability, TheOperatingProfitIncludesTheChangeInLivestockValue) {
    setMonthMoney(plan, [](Data& d, const TMonth&, int) {
        d.Stock().CapValStart().SetValueByShare(1000.0f, 100.0f);
        d.Stock().CapValEnd().SetValueByShare(1300.0f, 100.0f);
    });
    report.FillCompact(plan, false);
    // The value rises by 1300 - 1000 = 300 a month, 3600 over the year. No other money is set, so
    // the same figure has to appear in the row itself, in the revenue total and in the profit.
    EXPECT_EQ(report.GetRow(5).Farmer, 12 * 300.0f);
    EXPECT_EQ(report.GetRow(8).Farmer, 12 * 300.0f);
    EXPECT_EQ(report.GetRow(17).Farmer, 12 * 300.0f);
}

TEST_F(Profitability, WithoutResultsOnlyTheFixedRowsRemain) {
    // Moving the display start puts the months that receive money outside the displayed range, so
    // the totals are 0 although the plan holds results.
    farm.FarmCal()->Display()->SetStart1Code(202306);
    setMonthMoney(plan, profitMoney);
    report.FillCompact(plan, false);
    EXPECT_EQ(report.GetRow(8).Farmer, 0.0f);
    EXPECT_EQ(report.GetRow(17).Farmer, 0.0f);
    const int compactCount = report.Count();
    report.RemoveEmptyRows();
    // The three rows that go are the compact rows marked deletable: 6, 7 and 12.
    EXPECT_EQ(report.Count(), compactCount - 3);
    for (int i = 0; i < report.Count(); ++i) {
        const std::string caption = report.GetRow(i).GetCaption(2);
        EXPECT_NE(caption, "Cash Crop Sales");
        EXPECT_NE(caption, "Supplementary Feed Sales");
        EXPECT_NE(caption, "Grazing & Run-Off");
    }
    // The revenue total stood at index 8; with the two sales rows above it gone, it moves up to 6.
    EXPECT_EQ(report.GetRow(6).GetCaption(2), "Total");

    report.FillExtended(plan, false);
    // The expense groups disappear along with their subtotals, leaving the rows marked as not
    // deletable. The refill below restores the removed rows first, and the per-hectare row 43 then
    // stays as well, even at zero.
    EXPECT_EQ(tagsAfterRemoval(), (std::vector<int>{0, 1, 2, 3, 4, 7, 41, 42}));
    report.FillExtended(plan, true);
    EXPECT_EQ(tagsAfterRemoval(), (std::vector<int>{0, 1, 2, 3, 4, 7, 41, 42, 43}));
}

TEST_F(Profitability, ExtendedTagsSurviveRemovingEmptyRows) {
    setMonthMoney(plan, [](Data& d, const TMonth&, int) {
        d.Expenses().Rates().SetValueByShare(50.0f, 100.0f);
        d.Feed().CashCrop().Income().SetValueByShare(80.0f, 100.0f);
    });
    report.FillExtended(plan, true);
    std::vector<int> all;
    for (int i = 0; i < report.Count(); ++i) all.push_back(report.GetRow(i).Tag);
    std::vector<int> expected;
    for (int i = 0; i <= 43; ++i) expected.push_back(i);
    EXPECT_EQ(all, expected);
    // Cash crop sales (5), rates (39) and the overheads total (40) stay because they hold money;
    // supplementary feed sales (6) go. Positions close up while tags do not, so tag 39 is now at
    // index 7 and tag 40 at index 8.
    EXPECT_EQ(tagsAfterRemoval(), (std::vector<int>{0, 1, 2, 3, 4, 5, 7, 39, 40, 41, 42, 43}));
    EXPECT_EQ(report.GetRow(5).Farmer, 12 * 80.0f);
    EXPECT_EQ(report.GetRow(6).Farmer, 12 * 80.0f);
    EXPECT_EQ(report.GetRow(7).Farmer, 12 * 50.0f);
    EXPECT_EQ(report.GetRow(8).Farmer, 12 * 50.0f);
    EXPECT_TRUE(report.GetRow(8).IsTotal);
    // Index 10 now holds the surplus, tag 42: 80 of revenue less 50 of rates is 30 a month.
    EXPECT_EQ(report.GetRow(10).Farmer, 12 * 30.0f);
}

TEST_F(Profitability, PerHectareRowsUseTheTotalArea) {
    setMonthMoney(plan, profitMoney);
    addArea(plan, 30.0f, 10.0f);
    // Pastoral and forestry land both count: 30 + 10 = 40. Dividing by the pastoral 30 alone would
    // make the per-hectare figures a third too high.
    ASSERT_EQ(plan.Blocks().GetAreaTotal(-1), 40.0f);
    report.FillCompact(plan, true);
    ASSERT_EQ(report.Count(), 19);
    const TReportRow& compact = report.GetRow(18);
    EXPECT_EQ(compact.Category, 3);
    EXPECT_EQ(compact.GetCaption(1), "Operating Profit / ha");
    EXPECT_TRUE(compact.IsTotal);
    EXPECT_FALSE(compact.CanDelete);
    EXPECT_EQ(compact.Tag, 0);
    // The tolerance is taken from the undivided profit. A profit of 1,000,000 gives 25,000 per
    // hectare with 10 either way, far from the 33,333 that 30 hectares would give.
    for (const int s : {1, 2})
        EXPECT_NEAR(compact.GetByGroup(s), report.GetRow(17).GetByGroup(s) / 40.0,
                    1e-5 * std::fabs(report.GetRow(17).GetByGroup(s)));

    report.FillExtended(plan, true);
    ASSERT_EQ(report.Count(), 44);
    const TReportRow& extended = report.GetRow(43);
    EXPECT_EQ(extended.Category, 10);
    EXPECT_EQ(extended.GetCaption(1), "Cash Surplus/Deficit / ha");
    EXPECT_TRUE(extended.IsTotal);
    EXPECT_EQ(extended.Tag, 43);
    for (const int s : {1, 2}) {
        // With a surplus of 0 the next check would compare 0 with 0 and prove nothing about the
        // division.
        EXPECT_NE(report.GetRow(42).GetByGroup(s), 0.0f);
        EXPECT_NEAR(extended.GetByGroup(s), report.GetRow(42).GetByGroup(s) / 40.0,
                    1e-5 * std::fabs(report.GetRow(42).GetByGroup(s)));
    }
}

TEST_F(Profitability, NamesComeFromTheFarmsComparisonCaption) {
    farm.CompareName().FarmName = "Hill";
    farm.CompareName().ScenarioName = "Base";
    for (const bool compact : {true, false}) {
        // Name1 is spoiled before each pass, so the second fill cannot pass on the name left by
        // the first.
        report.Name1 = "old";
        report.Compact = compact;
        report.Fill(plan, false);
        EXPECT_EQ(report.Name1, "Hill");
        EXPECT_EQ(report.Name2, "Base");
    }
    // This statement has had no calendar assigned, unlike the fixture's report, and Fill has to
    // refuse it with an Error.
    TProfitabilityFarm bare;
    EXPECT_THROW(bare.Fill(plan, false), Error);
}

// Two farms compared, one without area: its per-hectare row is 0, and the difference carries the
// other farm's value with the sign of its place.
TEST(ProfitabilityComparison, AFarmWithoutAreaGivesTheOthersPerHectareValue) {
    TFarm withArea{nullptr};
    TFarm withoutArea{nullptr};
    // Both farms get the same money, so their operating profits agree and only the area separates
    // the per-hectare rows.
    for (TFarm* farm : {&withArea, &withoutArea}) {
        setRanges(*farm, 202106, 12, 202106, 12);
        setMonthMoney(*farm->Plan(), profitMoney);
    }
    addArea(*withArea.Plan(), 20.0f, 5.0f);
    // Both orders are run because the place in the comparison decides the sign of the difference.
    for (const bool areaFirst : {false, true}) {
        SCOPED_TRACE(areaFirst);
        TProfitabilityCompare compare;
        for (TFarm* farm : areaFirst ? std::vector<TFarm*>{&withArea, &withoutArea}
                                     : std::vector<TFarm*>{&withoutArea, &withArea}) {
            TProfitabilityFarm& report = compare.Add();
            report.Cal = farm->FarmCal();
            report.Fill(*farm->Plan(), true);
        }
        const TProfitabilityFarm& bare = compare.GetFarm(areaFirst ? 1 : 0);
        const TProfitabilityFarm& other = compare.GetFarm(areaFirst ? 0 : 1);
        EXPECT_EQ(bare.GetRow(18).Farmer, 0.0f);
        // Copied as a plain number before rows are removed and another statement is added, as the
        // expected difference is still needed after both steps.
        const float perHa = other.GetRow(18).Farmer;
        EXPECT_GT(std::fabs(perHa), 0.0f);
        compare.RemoveEmptyRows();
        TProfitabilityFarm& difference = compare.Add();
        compare.FillDifference(difference);
        // Removing empty rows may have moved the per-hectare row away from index 18, so it is
        // found as the last one.
        const TReportRow& last = difference.GetRow(difference.Count() - 1);
        EXPECT_EQ(last.GetCaption(1), "Operating Profit / ha");
        // The difference is the second farm less the first. With the area first it is 0 - perHa,
        // with the area second perHa - 0.
        EXPECT_EQ(last.Farmer, areaFirst ? -perHa : perHa);
    }
}

}  // namespace profitability_test
}  // namespace
}  // namespace verdane::test
