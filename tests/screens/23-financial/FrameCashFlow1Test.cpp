// The cash flow screen headless: its columns and rows against the extended profitability
// statement, its month cells against the plan's months, and contract grazing kept out of the
// cash revenue.
#include "screens/23-financial/FrameCashFlow1.h"

#include "../../finance/StatementTestSupport.h"
#include "Common/Calendar.h"
#include "StatementScreenTestSupport.h"
#include "finance/FinancialParameter.h"
#include "finance/Profitability.h"
#include "finance/StockFinancialData.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace verdane::test {
namespace {

// Checks the cash flow grid by filling the same extended statement separately and comparing it row
// by row, then by asking the screen for each month through MonthValue. A row's months must add up
// to its stored total, and the cells must print both. Rows are looked up by tag, because empty
// rows are removed and positions therefore depend on the farm's data. In the grid, columns 0 to 2
// come before the months, month m is in column 3 + m and the total is in column 15.
RAdudIvaruvBand& cashFlowData(TFrameCashFlow1& screen) {
    return screen.FairReport().GetGroups(0).Data();
}
RAdudIvaruvBand& cashFlowHeader(TFrameCashFlow1& screen) {
    return screen.FairReport().GetGroups(0).ColHeader();
}

// Returns the first row with the tag, or -1 when there is none. The tests use -1 to prove that a
// line was removed, so a result must be checked before it serves as a row index.
int cashFlowRowOfTag(const TProfitabilityFarm& rows, std::int32_t tag) {
    for (int r = 0; r < rows.Count(); ++r)
        if (rows.GetRow(r).Tag == tag) return r;
    return -1;
}

using CashFlowOnSystem2 = StandardStatementFarmTest;

TEST_F(CashFlowOnSystem2, EveryLineTotalsItsMonthsAndMatchesTheExtendedStatement) {
    TFrameCashFlow1 screen;
    screen.SetSelObject(&m_farm);
    EXPECT_EQ(screen.Plan(), &plan());
    const int months = plan().Cal()->Display()->Months().Count();
    ASSERT_EQ(months, 12);
    // Three leading columns, twelve months and one total make 16.
    EXPECT_EQ(screen.ColCount(), 16);
    EXPECT_EQ(cashFlowData(screen).ColCount(), 16);
    EXPECT_EQ(statementCellText(cashFlowHeader(screen), 0, 0), "$ Total");
    EXPECT_EQ(statementCellText(cashFlowHeader(screen), 3, 0), "J");
    EXPECT_EQ(statementCellText(cashFlowHeader(screen), 15, 0), "Total");
    EXPECT_EQ(screen.Title().PageName(), "Cash Flow");

    TProfitabilityFarm expected;
    // The separate statement gets its calendar before it is filled, and loses its empty rows
    // afterwards; without that last step its row count would not match the screen's.
    expected.Cal = plan().Cal();
    expected.FillExtended(plan(), false);
    expected.RemoveEmptyRows();
    ASSERT_EQ(screen.Rows().Count(), expected.Count());
    bool sawMoney = false;
    for (int r = 0; r < screen.Rows().Count(); ++r) {
        const TReportRow& row = screen.Rows().GetRow(r);
        SCOPED_TRACE(row.GetCaption(2) + " " + row.GetCaption(3));
        EXPECT_EQ(row.Tag, expected.GetRow(r).Tag);
        // Equality is exact here because both sides come from the same fill of the same plan. The
        // sum of the months below is a separate calculation and needs a tolerance.
        EXPECT_EQ(row.GetByGroup(0), expected.GetRow(r).GetByGroup(0));
        double sum = 0.0;
        for (int m = 0; m < months; ++m) {
            double value = 0.0;
            ASSERT_TRUE(screen.MonthValue(row, m, value));
            sum += value;
            EXPECT_EQ(statementCellText(cashFlowData(screen), 3 + m, r), statementNumber(value, 0));
            if (value != 0.0) sawMoney = true;
        }
        // For a sum of 400,000 the allowed gap is 4.05, and for a zero row it is 0.05.
        EXPECT_NEAR(row.GetByGroup(0), sum, 1e-5 * std::abs(sum) + 0.05);
        EXPECT_EQ(statementCellText(cashFlowData(screen), 15, r),
                  statementNumber(row.GetByGroup(0), 0));
    }
    // At least one month must hold money, or a grid full of zeros would satisfy the whole loop.
    EXPECT_TRUE(sawMoney);

    EXPECT_EQ(cashFlowRowOfTag(screen.Rows(), 5), -1);  // "Cash Crop Sales"
    const int milk = cashFlowRowOfTag(screen.Rows(), 0);
    ASSERT_GE(milk, 0);
    EXPECT_EQ(screen.Rows().GetRow(milk).GetCaption(2), "Net Milk Sales - this season");
    // Rotated group names beside their lines.
    const int wages = cashFlowRowOfTag(screen.Rows(), 10);
    ASSERT_GE(wages, 0);
    const int firstExpense = cashFlowRowOfTag(screen.Rows(), 8);
    auto expenditure = askStatementCell(cashFlowData(screen), 0, firstExpense);
    EXPECT_EQ(expenditure->Text(), "Expenditure");
    EXPECT_TRUE(expenditure->RotateText);
    EXPECT_TRUE(askStatementCell(cashFlowData(screen), 3, wages)->Bold);
}

// Uses a farm of its own, because the monthly money is overwritten with round figures that make
// the expected totals easy to work out.
TEST(CashFlowContractGrazing, AMonthOfGrazingIncomeShowsOnItsLineOnly) {
    ScratchSettings settings;
    PastureSettingsGuard pasture;
    TFarmData root{nullptr};
    TFarm& farm = *root.AddFarm();
    TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
    TPlan& plan = *farm.Plan();
    setMonthMoney(plan, [](TPlanFinancialData& d, const TMonth&, int index) {
        d.Stock().Store().SetValueByShare(100.0f, 100.0f);
        // The index counts from zero, so the grazing income falls in the fourth month, which is
        // grid column 3 + 3 = 6.
        if (index == 3) d.Stock().GrazingOn().SetValueByShare(700.0f, 100.0f);
    });
    TFrameCashFlow1 screen;
    screen.SetSelObject(&farm);

    struct Case {
        std::int32_t tag;
        double month3;
        double total;
    };
    // Tag 4 carries the grazing income alone. Tags 7 and 42 must stay at 100 a month and 12 x 100
    // = 1200 a year; if the grazing income were counted in them, they would show 800 and 1900.
    const Case cases[] = {{4, 700.0, 700.0}, {7, 100.0, 1200.0}, {42, 100.0, 1200.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const int r = cashFlowRowOfTag(screen.Rows(), c.tag);
        ASSERT_GE(r, 0);
        const TReportRow& row = screen.Rows().GetRow(r);
        double value = 0.0;
        ASSERT_TRUE(screen.MonthValue(row, 3, value));
        EXPECT_DOUBLE_EQ(value, c.month3);
        EXPECT_FLOAT_EQ(row.GetByGroup(0), static_cast<float>(c.total));
        EXPECT_EQ(statementCellText(cashFlowData(screen), 6, r), statementNumber(c.month3, 0));
    }
    // Zeros show "0" on this screen.
    const int grazing = cashFlowRowOfTag(screen.Rows(), 4);
    EXPECT_EQ(statementCellText(cashFlowData(screen), 3, grazing), "0");
}

// The root is not a single plan, so the screen shows no rows and Plan() returns null, which
// callers have to expect.
TEST_F(CashFlowOnSystem2, OtherObjectsShowAnEmptyTable) {
    TFrameCashFlow1 screen;
    screen.SetSelObject(&m_root);
    EXPECT_EQ(cashFlowData(screen).RowCount(), 0);
    EXPECT_EQ(screen.Plan(), nullptr);
}

}  // namespace
}  // namespace verdane::test
