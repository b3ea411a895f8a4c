/*
 * Checks the profit and loss statement in its accrual and cash forms against tables that state,
 * row by row, the captions, the flags and the money to be summed. distinctMoney gives the stored
 * leaves of the plan's months different values, a fill of the report then reads the display range,
 * and expectRows works out the same sums from the plan's month sets. Further tests remove the
 * empty rows and identify what is left by Tag, since positions shift while tags keep the original
 * row number. The last ones combine farms with aligned years and check the container of compared
 * farms.
 */
#include "finance/ProfitLoss.h"

#include "../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "StatementTestSupport.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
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
namespace profit_loss_test {

using Item = TExpFinancialData::Item;
using Data = TPlanFinancialData;
using Source = std::function<double(const Data&, TSharePart)>;

// Returns double so that the sums and differences built on it do not pick up float rounding at
// each step.
double of(const TFinancialParameter& money, TSharePart share) {
    return money.GetDollarsByShare(share);
}

// Captures the item by value, so the returned function stays valid after this call ends.
Source line(Item item) {
    return [item](const Data& d, TSharePart s) { return of(d.Expenses().Get(item), s); };
}

// Every stored leaf of the month's money its own farmer's and sharemilker's value, growing with
// the month, so that a row reading the wrong source shows it.
void distinctMoney(Data& data, const TMonth&, int month) {
    // k numbers the leaves in the order they are put, starting at 1. The second leaf in the second
    // month gets (2000 + 28) x 2 = 4056 for the farmer and 23 x 2 = 46 for the sharemilker. The
    // square keeps sums apart: with 1000 x k alone, leaves 1 and 4 would add up to the same as
    // leaves 2 and 3.
    int k = 0;
    const auto put = [&](TFinancialParameter& money) {
        ++k;
        money.SetFarmer(static_cast<float>((1000 * k + k * k * 7) * (month + 1)));
        money.SetMilker(static_cast<float>((10 * k + 3) * (month + 1)));
    };
    TStockFinancialData& stock = data.Stock();
    // The order of this list and the two that follow fixes each leaf's number. A leaf added in the
    // middle changes the later values, and the expected sums follow, as they are read from the
    // same money.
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
    // Totals are skipped because they are derived from the other items. The loop relies on a
    // child's index being its Item value.
    for (int i = 0; i < TExpFinancialData::ItemCount; ++i)
        if (!TExpFinancialData::IsTotal(static_cast<Item>(i)))
            put(*dynamic_cast<TFinancialParameter*>(expenses.GetChild(i)));
}

// One row of a statement as it should come out. index is the row's place after a fill and also its
// Tag; canDelete says whether RemoveEmptyRows may take the row away when it holds no money.
struct ExpectedRow {
    int index;
    int category;
    const char* caption1;
    const char* caption2;
    const char* caption3;
    bool isTotal;
    bool canDelete;
    Source source;  // empty: the row takes nothing
};

constexpr bool T = true;
constexpr bool F = false;

// Equals the EFS of row 44 less the rent and the interest of rows 45 and 46.
double profitBeforeTax(const Data& d, TSharePart s) {
    return of(d.Revenue(), s) - of(d.Expenses().TotOperating(), s) -
           of(d.Expenses().Interest(), s) - of(d.Expenses().Lease(), s);
}

// The accrual form as laid out; row 49 is checked apart.
const std::vector<ExpectedRow>& accrualRows() {
    // Built once, on the first call, and shared by later ones. Row 10 is captioned Total but is a
    // deletable row without the total flag, so it can vanish together with the other crop and feed
    // rows. The milk and stock revenue rows stay even at 0, and among the single expense lines
    // only depreciation does.
    static const std::vector<ExpectedRow> rows = {
        {0, 0, "Revenue", "Stock", "Net Milk Sales - this season", F, F,
         [](const Data& d, TSharePart s) { return of(d.Stock().TotMilkThisYear(), s); }},
        {1, 0, "Revenue", "Stock", "Net Milk Sales - last season", F, F,
         [](const Data& d, TSharePart s) { return of(d.Stock().TotMilkLastYear(), s); }},
        {2, 0, "Revenue", "Stock", "Net Milk Sales - dividend", F, F,
         [](const Data& d, TSharePart s) { return of(d.Stock().TotMilkDividend(), s); }},
        {3, 0, "Revenue", "Stock", "Net Livestock Sales", F, F,
         [](const Data& d, TSharePart s) { return of(d.Stock().NetSales(), s); }},
        {4, 0, "Revenue", "Stock", "Contract Grazing", F, F,
         [](const Data& d, TSharePart s) { return of(d.Stock().GrazingOn(), s); }},
        {5, 0, "Revenue", "Stock", "Change in Livestock Value", F, F,
         [](const Data& d, TSharePart s) { return of(d.Stock().CapValChange(), s); }},
        {6, 0, "Revenue", "Stock", "Total", T, F,
         [](const Data& d, TSharePart s) { return of(d.Stock().Revenue(), s); }},
        {7, 1, "Revenue", "Crop & Feed", "Cash Crops", F, T,
         [](const Data& d, TSharePart s) { return of(d.Feed().CashCrop().Income(), s); }},
        {8, 1, "Revenue", "Crop & Feed", "Surplus Feeds", F, T,
         [](const Data& d, TSharePart s) { return of(d.Feed().NonCashCrop().Income(), s); }},
        {9, 1, "Revenue", "Crop & Feed", "Capital Value Change", F, T,
         [](const Data& d, TSharePart s) { return of(d.Feed().CapValChangeAll(), s); }},
        {10, 1, "Revenue", "Crop & Feed", "Total", F, T,
         [](const Data& d, TSharePart s) { return of(d.Feed().Revenue(), s); }},
        {11, 2, "Revenue", "Total Revenue", "", T, F,
         [](const Data& d, TSharePart s) { return of(d.Revenue(), s); }},
        {12, 3, "Expenses", "Wages", "Wages", F, T, line(Item::Wages)},
        {13, 3, "Expenses", "Wages", "Management Wage", F, T, line(Item::MgtWage)},
        {14, 4, "Expenses", "Stock", "Animal Health", F, T, line(Item::Health)},
        {15, 4, "Expenses", "Stock", "Breeding", F, T, line(Item::Breeding)},
        {16, 4, "Expenses", "Stock", "Farm Dairy", F, T, line(Item::ShedCost)},
        {17, 4, "Expenses", "Stock", "Electricity", F, T, line(Item::Electricity)},
        {18, 5, "Expenses", "Feed/Crop", "Pasture Conserved", F, T, line(Item::Conservation)},
        {19, 5, "Expenses", "Feed/Crop", "Cash Crop", F, T, line(Item::CashCrop)},
        {20, 5, "Expenses", "Feed/Crop", "Feed Crop", F, T, line(Item::FeedCrop)},
        {21, 5, "Expenses", "Feed/Crop", "Bought Feed", F, T, line(Item::BoughtFeed)},
        {22, 5, "Expenses", "Feed/Crop", "Calf Feed", F, T, line(Item::CalfFeed)},
        {23, 6, "Expenses", "Grazing", "Grazing", F, T, line(Item::GrazingOff)},
        {24, 6, "Expenses", "Grazing", "Run-Off Lease", F, T, line(Item::RunOff)},
        {25, 6, "Expenses", "Grazing", "Owned Run-Off Adj.", F, T, line(Item::RunOffAdj)},
        {26, 7, "Expenses", "Other Farm Working", "Fertiliser (Excl. N)", F, T,
         line(Item::Fertiliser)},
        {27, 7, "Expenses", "Other Farm Working", "Nitrogen", F, T, line(Item::Nitrogen)},
        {28, 7, "Expenses", "Other Farm Working", "Irrigation", F, T, line(Item::Irrigation)},
        {29, 7, "Expenses", "Other Farm Working", "Regrassing", F, T, line(Item::Regrassing)},
        {30, 7, "Expenses", "Other Farm Working", "Weed & Pest Control", F, T,
         line(Item::WeedPest)},
        {31, 7, "Expenses", "Other Farm Working", "Vehicle Expenses", F, T, line(Item::Vehicles)},
        {32, 7, "Expenses", "Other Farm Working", "Fuel", F, T, line(Item::Fuel)},
        {33, 7, "Expenses", "Other Farm Working", "R&M Land/Buildings", F, T, line(Item::RMLand)},
        {34, 7, "Expenses", "Other Farm Working", "R&M Plant/Equipment", F, T, line(Item::RMPlant)},
        {35, 7, "Expenses", "Other Farm Working", "Freight & Cartage", F, T, line(Item::Freight)},
        {36, 7, "Expenses", "Other Farm Working", "Other Expenses", F, T, line(Item::Misc)},
        {37, 8, "Expenses", "Overheads", "Administration Expenses", F, T, line(Item::Admin)},
        {38, 8, "Expenses", "Overheads", "Insurance", F, T, line(Item::Insurance)},
        {39, 8, "Expenses", "Overheads", "ACC Levies", F, T, line(Item::ACC)},
        {40, 8, "Expenses", "Overheads", "Rates", F, T, line(Item::Rates)},
        {41, 9, "Expenses", "Total Farm Working Expenses", "", T, F,
         [](const Data& d, TSharePart s) {
             // Depreciation comes off here because row 42 shows it by itself; rows 41 and 42
             // together give the operating total of row 43.
             return of(d.Expenses().TotOperating(), s) - of(d.Expenses().Depreciation(), s);
         }},
        {42, 10, "Expenses", "Depreciation", "", F, F, line(Item::Depreciation)},
        {43, 11, "Expenses", "Total Farm Expenses", "", T, F, line(Item::TotOperating)},
        {44, 12, "Economic Farm Surplus (EFS)", "", "", T, F,
         [](const Data& d,
            TSharePart s) { return of(d.Revenue(), s) - of(d.Expenses().TotOperating(), s); }},
        {45, 13, "Other Expenses", "", "Rent/Lease", F, T, line(Item::Lease)},
        {46, 13, "Other Expenses", "", "Interest", F, T, line(Item::Interest)},
        {47, 14, "Farm Profit before Tax", "", "", T, F, &profitBeforeTax},
        {48, 14, "", "", "", F, F, {}},
    };
    return rows;
}

const std::vector<ExpectedRow>& cashRows() {
    // Differs from the accrual form in more than its length. Changes in capital value and
    // depreciation are left out, while principal, drawings and taxation come in. The milk and
    // livestock rows may be deleted when empty, so only the three totals and the last row are
    // fixed.
    static const std::vector<ExpectedRow> rows = {
        {0, 0, "Revenue", "Stock", "Net Milk Sales - this season", F, T,
         [](const Data& d, TSharePart s) { return of(d.Stock().TotMilkThisYear(), s); }},
        {1, 0, "Revenue", "Stock", "Net Milk Sales - last season", F, T,
         [](const Data& d, TSharePart s) { return of(d.Stock().TotMilkLastYear(), s); }},
        {2, 0, "Revenue", "Stock", "Net Milk Sales - dividend", F, T,
         [](const Data& d, TSharePart s) { return of(d.Stock().TotMilkDividend(), s); }},
        {3, 0, "Revenue", "Stock", "Net Livestock Sales", F, T,
         [](const Data& d, TSharePart s) { return of(d.Stock().NetSales(), s); }},
        {4, 0, "Revenue", "Stock", "Contract Grazing", F, T,
         [](const Data& d, TSharePart s) { return of(d.Stock().GrazingOn(), s); }},
        {5, 1, "Revenue", "Crop & Feed", "Cash Crops", F, T,
         [](const Data& d, TSharePart s) { return of(d.Feed().CashCrop().Income(), s); }},
        {6, 1, "Revenue", "Crop & Feed", "Surplus Feeds", F, T,
         [](const Data& d, TSharePart s) { return of(d.Feed().NonCashCrop().Income(), s); }},
        {7, 2, "Revenue", "Total Cash Revenue", "", T, F,
         [](const Data& d, TSharePart s) { return of(d.CashRevenue(), s); }},
        {8, 3, "Expenses", "Wages", "Wages", F, T, line(Item::Wages)},
        {9, 3, "Expenses", "Wages", "Management Wage", F, T, line(Item::MgtWage)},
        {10, 4, "Expenses", "Stock", "Animal Health", F, T, line(Item::Health)},
        {11, 4, "Expenses", "Stock", "Breeding", F, T, line(Item::Breeding)},
        {12, 4, "Expenses", "Stock", "Farm Dairy", F, T, line(Item::ShedCost)},
        {13, 4, "Expenses", "Stock", "Electricity", F, T, line(Item::Electricity)},
        {14, 5, "Expenses", "Feed/Crop", "Pasture Conserved", F, T, line(Item::Conservation)},
        {15, 5, "Expenses", "Feed/Crop", "Cash Crop", F, T, line(Item::CashCrop)},
        {16, 5, "Expenses", "Feed/Crop", "Feed Crop", F, T, line(Item::FeedCrop)},
        {17, 5, "Expenses", "Feed/Crop", "Bought Feed", F, T, line(Item::BoughtFeed)},
        {18, 5, "Expenses", "Feed/Crop", "Calf Feed", F, T, line(Item::CalfFeed)},
        {19, 6, "Expenses", "Grazing", "Grazing", F, T, line(Item::GrazingOff)},
        {20, 6, "Expenses", "Grazing", "Run-Off Lease", F, T, line(Item::RunOff)},
        {21, 7, "Expenses", "Other Farm Working", "Fertiliser (Excl. N)", F, T,
         line(Item::Fertiliser)},
        {22, 7, "Expenses", "Other Farm Working", "Nitrogen", F, T, line(Item::Nitrogen)},
        {23, 7, "Expenses", "Other Farm Working", "Irrigation", F, T, line(Item::Irrigation)},
        {24, 7, "Expenses", "Other Farm Working", "Regrassing", F, T, line(Item::Regrassing)},
        {25, 7, "Expenses", "Other Farm Working", "Weed & Pest Control", F, T,
         line(Item::WeedPest)},
        {26, 7, "Expenses", "Other Farm Working", "Vehicle Expenses", F, T, line(Item::Vehicles)},
        {27, 7, "Expenses", "Other Farm Working", "Fuel", F, T, line(Item::Fuel)},
        {28, 7, "Expenses", "Other Farm Working", "R&M Land/Buildings", F, T, line(Item::RMLand)},
        {29, 7, "Expenses", "Other Farm Working", "R&M Plant/Equipment", F, T, line(Item::RMPlant)},
        {30, 7, "Expenses", "Other Farm Working", "Freight & Cartage", F, T, line(Item::Freight)},
        {31, 7, "Expenses", "Other Farm Working", "Other Expenses", F, T, line(Item::Misc)},
        {32, 8, "Expenses", "Overheads", "Administration Expenses", F, T, line(Item::Admin)},
        {33, 8, "Expenses", "Overheads", "Insurance", F, T, line(Item::Insurance)},
        {34, 8, "Expenses", "Overheads", "ACC Levies", F, T, line(Item::ACC)},
        {35, 8, "Expenses", "Overheads", "Rates", F, T, line(Item::Rates)},
        {36, 9, "Expenses", "Other", "Rent/Lease", F, T, line(Item::Lease)},
        {37, 9, "Expenses", "Other", "Interest", F, T, line(Item::Interest)},
        {38, 9, "Expenses", "Other", "Principal", F, T, line(Item::Principal)},
        {39, 9, "Expenses", "Other", "Drawings", F, T, line(Item::Drawings)},
        {40, 9, "Expenses", "Other", "Taxation", F, T, line(Item::Taxation)},
        {41, 10, "Expenses", "Total Cash Expenses", "", T, F, line(Item::CashTotal)},
        {42, 11, "Cash Surplus/Deficit", "", "", T, F,
         [](const Data& d, TSharePart s) {
             // Row 7 less row 41, so whatever the cash total takes in lowers the surplus, drawings
             // included.
             return of(d.CashRevenue(), s) - of(d.Expenses().CashTotal(), s);
         }},
        {43, 11, "", "", "", F, F, {}},
    };
    return rows;
}

class ProfitLoss : public ::testing::Test {
protected:
    ProfitLoss() { setRanges(farm, 202106, 12, 202106, 12); }

    // The month sets of the display range, as the statement reads them.
    std::vector<Data*> displayMonths(TFarm& of) {
        // The parameter hides the free function of the same name within this method.
        std::vector<Data*> months;
        const TMonthList& list = of.FarmCal()->Display()->Months();
        for (int m = 0; m < list.Count(); ++m) {
            TPlanFinancialPeriodSet* set =
                of.Plan()->FinancialPeriods().GetMonthByCode(list.GetMonth(m)->Code(), 0);
            // A month without a set and a month whose set is empty are both passed over.
            // expectRows asserts twelve months, so a gap would not go unnoticed there.
            if (set && set->Any()) months.push_back(&set->Data());
        }
        return months;
    }

    // Each row's layout, its tag, and both shares summed over the months from its source.
    void expectRows(const TProfitLossFarm& report, const std::vector<ExpectedRow>& rows) {
        const std::vector<Data*> months = displayMonths(farm);
        // Without this check, missing months would shorten both the statement and the expected
        // sums, and the comparison would still hold.
        ASSERT_EQ(months.size(), 12u);
        std::set<float> seen;
        for (const ExpectedRow& expected : rows) {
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
            // Group 0 is the whole. The two parts are added in double and rounded to float once,
            // and the row must match that exactly.
            EXPECT_EQ(row.GetByGroup(0), static_cast<float>(static_cast<double>(row.Farmer) +
                                                            static_cast<double>(row.Milker)));
            for (const TSharePart share : {TSharePart::shFarmer, TSharePart::shMilker}) {
                double sum = 0.0;
                if (expected.source)
                    for (const Data* month : months) sum += expected.source(*month, share);
                const float value = row.GetByGroup(static_cast<int>(share));
                // The relative part allows for float rounding in large sums; the fixed 0.001 keeps
                // the tolerance above zero when the sum is 0.
                EXPECT_NEAR(value, sum, 1e-6 * std::fabs(sum) + 1e-3);
            }
            // The money makes every source's farmer sum its own.
            if (expected.source) {
                // insert reports false for a sum that was met before. If two rows had the same
                // farmer sum, one could read the other's source without the value check failing.
                EXPECT_TRUE(seen.insert(row.Farmer).second) << row.Farmer;
            }
        }
    }

    TFarm farm{nullptr};
    TPlan& plan = *farm.Plan();
};

TEST_F(ProfitLoss, AccrualRowsReadTheirSources) {
    setMonthMoney(plan, distinctMoney);
    TProfitLossFarm report;
    // The third argument asks for the comparison form, which adds row 49; without it the accrual
    // statement has rows 0 to 48.
    report.Fill(*farm.FarmCal(), plan, false, false);
    ASSERT_EQ(report.Count(), 49);
    expectRows(report, accrualRows());
}

TEST_F(ProfitLoss, CashRowsReadTheirSources) {
    setMonthMoney(plan, distinctMoney);
    TProfitLossFarm report;
    // The cash form is asked for as a comparison here and still has 44 rows, so it gains no row
    // per hectare.
    report.FillCash(*farm.FarmCal(), plan, true, false);
    ASSERT_EQ(report.Count(), 44);
    expectRows(report, cashRows());
}

TEST_F(ProfitLoss, TheComparisonRowIsProfitPerFarmHectare) {
    setMonthMoney(plan, distinctMoney);
    TProfitLossFarm report;
    // Without farm area the row stays at 0.
    report.Fill(*farm.FarmCal(), plan, true, false);
    ASSERT_EQ(report.Count(), 50);
    const TReportRow& perHa = report.GetRow(49);
    EXPECT_EQ(perHa.Category, 15);
    EXPECT_EQ(perHa.GetCaption(1), "Farm Profit per ha before Tax");
    EXPECT_EQ(perHa.GetCaption(2), "");
    EXPECT_EQ(perHa.GetCaption(3), "");
    EXPECT_TRUE(perHa.IsTotal);
    EXPECT_FALSE(perHa.CanDelete);
    EXPECT_EQ(perHa.Tag, 49);
    // With no area there is nothing to divide by, and the row holds 0 instead of an infinite
    // value.
    EXPECT_EQ(perHa.Farmer, 0.0f);
    EXPECT_EQ(perHa.Milker, 0.0f);

    // The two blocks make 15 + 25 = 40 hectares, the divisor expected below.
    for (const float area : {15.0f, 25.0f}) {
        auto* block = static_cast<TPastoralBlock*>(plan.Blocks().PastoralList().AddItem());
        block->SetArea(area);
    }
    ASSERT_EQ(plan.Blocks().GetAreaFarm(-1), 40.0f);
    setMonthMoney(plan, distinctMoney);
    // Fills the same report again; the rows from the first fill are replaced, not added to.
    report.Fill(*farm.FarmCal(), plan, true, false);
    const TReportRow& profit = report.GetRow(47);
    for (const int share : {1, 2}) {
        SCOPED_TRACE(share);
        // A profit of 0 would make the division check true whatever the divisor was.
        EXPECT_NE(profit.GetByGroup(share), 0.0f);
        EXPECT_NEAR(report.GetRow(49).GetByGroup(share), profit.GetByGroup(share) / 40.0,
                    1e-5 * std::fabs(profit.GetByGroup(share)));
    }
}

TEST_F(ProfitLoss, WithoutResultsOnlyTheFixedRowsRemain) {
    // The display range lies after the run.
    farm.FarmCal()->Display()->SetStart1Code(202306);
    // The money falls in June 2021 to May 2022 while the display starts in June 2023, so the
    // statement finds no month to sum.
    setMonthMoney(plan, distinctMoney);
    struct Case {
        const char* name;
        bool isCompare;
        bool cash;
        // The original numbers of the rows that may not be deleted. For the cash form these are
        // its three totals and the closing row.
        std::vector<int> tags;
    } const cases[] = {
        {"accrual", false, false, {0, 1, 2, 3, 4, 5, 6, 11, 41, 42, 43, 44, 47, 48}},
        {"accrual compared", true, false, {0, 1, 2, 3, 4, 5, 6, 11, 41, 42, 43, 44, 47, 48, 49}},
        {"cash", false, true, {7, 41, 42, 43}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TProfitLossFarm report;
        if (c.cash)
            report.FillCash(*farm.FarmCal(), plan, c.isCompare, false);
        else
            report.Fill(*farm.FarmCal(), plan, c.isCompare, false);
        // Takes away rows that are both deletable and without money. Each Tag keeps the number the
        // row had after the fill.
        report.RemoveEmptyRows();
        std::vector<int> tags;
        for (int i = 0; i < report.Count(); ++i) {
            tags.push_back(report.GetRow(i).Tag);
            EXPECT_EQ(report.GetRow(i).Farmer, 0.0f);
        }
        EXPECT_EQ(tags, c.tags);
    }
}

TEST_F(ProfitLoss, TheCropAndFeedTotalGoesWithItsBlock) {
    // Milk and wages only: no crop or feed money.
    setMonthMoney(plan, [](Data& d, const TMonth&, int) {
        // 80 percent to the farmer gives 4000 and 1000 a month, or 48000 and 12000 over the year.
        d.Stock().Milk().Premium().SetValueByShare(5000.0f, 80.0f);
        d.Expenses().Wages().SetValueByShare(1000.0f, 100.0f);
    });
    TProfitLossFarm report;
    report.Fill(*farm.FarmCal(), plan, false, false);
    EXPECT_FALSE(report.GetRow(10).IsTotal);
    report.RemoveEmptyRows();
    EXPECT_EQ(report.CategoryCount(1), 0);
    std::vector<int> tags;
    for (int i = 0; i < report.Count(); ++i) tags.push_back(report.GetRow(i).Tag);
    EXPECT_EQ(tags, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 11, 12, 41, 42, 43, 44, 47, 48}));
    EXPECT_EQ(report.GetRow(0).Farmer, 12 * 4000.0f);
    EXPECT_EQ(report.GetRow(0).Milker, 12 * 1000.0f);
    EXPECT_EQ(report.GetRow(0).GetByGroup(0), 12 * 5000.0f);
    // Position 8 holds the row with Tag 12: the seven stock rows and the total revenue come first,
    // and the four crop and feed rows are gone.
    EXPECT_EQ(report.GetRow(8).GetCaption(2), "Wages");
    EXPECT_EQ(report.GetRow(12).Tag, 44);
    EXPECT_EQ(report.GetRow(12).GetByGroup(1), 48000.0f - 12000.0f);

    // With feed money the block shows, its total among it.
    setMonthMoney(plan, [](Data& d, const TMonth&, int) {
        d.Feed().CashCrop().Income().SetValueByShare(300.0f, 100.0f);
    });
    // The rows removed above are back after this fill, so one report can be used again.
    report.Fill(*farm.FarmCal(), plan, false, false);
    report.RemoveEmptyRows();
    // Cash crops and the block's total. Surplus feeds and the capital value change are still empty
    // and go, although their block stays.
    ASSERT_EQ(report.CategoryCount(1), 2);
    EXPECT_EQ(report.GetRow(7).Tag, 7);
    EXPECT_EQ(report.GetRow(8).Tag, 10);
    EXPECT_EQ(report.GetRow(8).Farmer, 3600.0f);
}

TEST_F(ProfitLoss, ACashStatementWithoutWagesHasNoWageTags) {
    setMonthMoney(plan, [](Data& d, const TMonth&, int) {
        // Each month costs the farmer 100 + 50 and there is no income, so the surplus ends at 12 x
        // -150 = -1800.
        d.Expenses().Health().SetValueByShare(100.0f, 100.0f);
        d.Expenses().Drawings().SetValueByShare(50.0f, 100.0f);
    });
    TProfitLossFarm report;
    report.FillCash(*farm.FarmCal(), plan, false, false);
    report.RemoveEmptyRows();
    std::vector<int> tags;
    for (int i = 0; i < report.Count(); ++i) tags.push_back(report.GetRow(i).Tag);
    // Row 7, the cash revenue, stays although it is 0, because it may not be deleted; the wage
    // rows 8 and 9 are gone.
    EXPECT_EQ(tags, (std::vector<int>{7, 10, 39, 41, 42, 43}));
    EXPECT_EQ(report.GetRow(4).Farmer, -1800.0f);
}

TEST_F(ProfitLoss, NamesComeFromTheFarmsComparisonCaption) {
    farm.CompareName().FarmName = "Hill";
    farm.CompareName().ScenarioName = "Base";
    TProfitLossFarm report;
    // A leftover value shows that the fill overwrites the name and does not only set it when
    // empty.
    report.Name1 = "old";
    report.FillCash(*farm.FarmCal(), plan, false, false);
    EXPECT_EQ(report.Name1, "Hill");
    EXPECT_EQ(report.Name2, "Base");
}

TEST(ProfitLossFootNotes, AreWordForWord) {
    EXPECT_EQ(TProfitLossFarm::GetFootNote(0),
              "EFS is a measure of farm business profitability independent of ownership or "
              "funding, used to compare performance between farms.");
    EXPECT_EQ(TProfitLossFarm::GetFootNote(1),
              "EFS should include an adjustment for unpaid family labour and management. This "
              "can be added to the expense database as management wage.");
}

// Two open farms a year apart with their years aligned: the later farm's months are read a year
// on from the root calendar's.
class ProfitLossAllFarms : public ::testing::Test {
protected:
    // Gives the farm the same twelve months as run and display. Each month's wage is the rate
    // times the calendar month number, so at a rate of 10 March has 30 and May 50, and a sum over
    // other months comes out different.
    TFarm& addFarm(std::int32_t start, float wages) {
        TFarm& farm = *root.AddFarm();
        setRanges(farm, start, 12, start, 12);
        setMonthMoney(*farm.Plan(), [wages](Data& d, const TMonth& month, int) {
            d.Expenses().Wages().SetValueByShare(wages * static_cast<float>(month.Month()), 100.0f);
        });
        return farm;
    }

    ScratchSettings settings;
    TFarmData root{nullptr};
};

TEST_F(ProfitLossAllFarms, AlignedYearsReadEachFarmShiftedByItsDelta) {
    TFarm& early = addFarm(202006, 10.0f);
    TFarm& later = addFarm(202106, 1000.0f);
    root.SetAlignYears(true);
    root.UpdateCalendar();
    ASSERT_EQ(early.CalDelta(), 0);
    // Codes are year x 100 + month, so one year is 100: the later farm's start 202106 lines up
    // with 202006.
    ASSERT_EQ(later.CalDelta(), 100);
    ASSERT_EQ(root.Cal().Display()->Start1Code(), 202006);
    // Starting in March, the display's months differ in wages: a shift shows.
    root.Cal().Display()->SetStart1Code(202103);
    // March to May 2021 for the early farm and, one year on, March to May 2022 for the later one.
    // Unshifted, those months would lie before the later farm's run and add nothing.
    root.Cal().Display()->SetCount(3);
    // The later farm gives 1000 x 12 and the early one adds 10 x 12, so the row shows 12120, and
    // each farm's part can be told from the figure.
    const float wagesByMonth = 1000.0f * (3 + 4 + 5);
    for (const bool cash : {false, true}) {
        SCOPED_TRACE(cash ? "cash" : "accrual");
        TProfitLossFarm shown;
        for (TFarm* farm : {&early, &later}) {
            // Each farm gets its own report, which is then added to shown, as a fill replaces a
            // report's rows.
            TProfitLossFarm scratch;
            scratch.Cal = &root.Cal();
            if (cash)
                scratch.FillCash(root.Cal(), *farm->Plan(), false, true);
            else
                scratch.Fill(root.Cal(), *farm->Plan(), false, true);
            shown.AddFrom(scratch);
        }
        shown.RemoveEmptyRows();
        const int wagesRow = cash ? 8 : 12;
        const TReportRow* wages = nullptr;
        // Found by Tag, because removing empty rows has moved the positions. Wages are row 8 of
        // the cash form and row 12 of the accrual form.
        for (int i = 0; i < shown.Count(); ++i)
            if (shown.GetRow(i).Tag == wagesRow) wages = &shown.GetRow(i);
        ASSERT_NE(wages, nullptr);
        // The early farm's run ends in May 2021: only its March to May count.
        EXPECT_EQ(wages->Farmer, wagesByMonth + 10.0f * (3 + 4 + 5));
    }
}

TEST(ProfitLossCompare, AddAndGetFarm) {
    TProfitLossCompare compare;
    TProfitLossFarm& first = compare.Add();
    EXPECT_EQ(compare.Count(), 1);
    EXPECT_EQ(&compare.GetFarm(0), &first);
    EXPECT_THROW(compare.GetFarm(1), Error);
    // The container accepts a plain report farm too. GetFarm hands out profit and loss farms only,
    // so it still throws at index 1: first because nothing is there, then because the type does
    // not fit.
    compare.AddReportFarm(std::make_unique<TReportFarm>());
    EXPECT_THROW(compare.GetFarm(1), Error);
}

}  // namespace profit_loss_test
}  // namespace
}  // namespace verdane::test
