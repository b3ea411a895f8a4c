// The cash forecast screen headless: its rows and columns against the cash statement, the month
// cells against the plans' monthly money, and the all-farms sum with years aligned.
#include "screens/23-financial/FrameCashFlow2.h"

#include "Common/Calendar.h"
#include "StatementScreenTestSupport.h"
#include "finance/ExpFinancialData.h"
#include "finance/FinancialParameter.h"
#include "finance/PlanFinancialData.h"
#include "finance/PlanFinancialPeriodList.h"
#include "finance/PlanFinancialPeriodSet.h"
#include "finance/ProfitLoss.h"
#include "finance/StockFinancialData.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace verdane::test {
namespace {

// Checks the cash forecast from three sides: the layout of its rows, each row's total against its
// month cells, and the month cells against money read from the plan. MonthValue links them: it
// takes a row and a month index from zero, goes by the row's tag, and returns false where there is
// no figure. Month m is in grid column 3 + m, with the total in the last column. Later tests
// stretch the display range past the plan's run and lay two farms from different years over each
// other.
RAdudIvaruvBand& cashForecastData(TFrameCashFlow2& screen) {
    return screen.FairReport().GetGroups(0).Data();
}
RAdudIvaruvBand& cashForecastHeader(TFrameCashFlow2& screen) {
    return screen.FairReport().GetGroups(0).ColHeader();
}

// Gives the first row with the tag, or -1 when the table has no such line. Callers assert on the
// result before using it as an index.
int rowOfTag(const TProfitLossFarm& rows, std::int32_t tag) {
    for (int r = 0; r < rows.Count(); ++r)
        if (rows.GetRow(r).Tag == tag) return r;
    return -1;
}

// The sum of a row's month cells as the screen computes them.
double monthSum(const TFrameCashFlow2& screen, const TReportRow& row, int months) {
    double sum = 0.0;
    for (int m = 0; m < months; ++m) {
        double value = 0.0;
        // A month without a figure adds nothing, so the sum also works for a row that is only
        // partly covered.
        if (screen.MonthValue(row, m, value)) sum += value;
    }
    return sum;
}

using CashForecastOnSystem2 = StandardStatementFarmTest;

TEST_F(CashForecastOnSystem2, RowsColumnsAndTotalsFollowTheCashStatement) {
    TFrameCashFlow2 screen;
    screen.SetSelObject(&m_farm);
    const int months = plan().Cal()->Display()->Months().Count();
    ASSERT_EQ(months, 12);
    EXPECT_EQ(screen.ColCount(), 16);
    EXPECT_EQ(cashForecastData(screen).ColCount(), 16);
    EXPECT_EQ(statementCellText(cashForecastHeader(screen), 0, 0), "$ Total");
    EXPECT_EQ(statementCellText(cashForecastHeader(screen), 3, 0), "J");
    EXPECT_EQ(statementCellText(cashForecastHeader(screen), 15, 0), "Total");
    EXPECT_EQ(screen.Title().PageName(), "Cash Forecast");

    // The closing lines and their captions, by tag.
    struct Line {
        std::int32_t tag;
        std::int32_t category;
        const char* caption1;
        const char* caption2;
        bool isTotal;
    };
    // Tag 43 shares category 11 with the surplus line but has no captions and is not a total; it
    // is the row that the double-height surplus line extends over.
    const Line lines[] = {{0, 0, "Revenue", "Stock", false},
                          {7, 2, "Revenue", "Total Cash Revenue", true},
                          {41, 10, "Expenses", "Total Cash Expenses", true},
                          {42, 11, "Cash Surplus/Deficit", "", true},
                          {43, 11, "", "", false}};
    for (const Line& line : lines) {
        SCOPED_TRACE(line.tag);
        const int r = rowOfTag(screen.Rows(), line.tag);
        ASSERT_GE(r, 0);
        const TReportRow& row = screen.Rows().GetRow(r);
        EXPECT_EQ(row.Category, line.category);
        EXPECT_EQ(row.GetCaption(1), line.caption1);
        EXPECT_EQ(row.GetCaption(2), line.caption2);
        EXPECT_EQ(row.IsTotal, line.isTotal);
    }
    // The captionless row has to be the last one, directly below the surplus line, since a cell
    // spanning two rows needs a row beneath it.
    EXPECT_EQ(rowOfTag(screen.Rows(), 43), screen.Rows().Count() - 1);
    // The double-height closing line with its two-pixel line under it.
    const int surplus = rowOfTag(screen.Rows(), 42);
    auto surplusCell = askStatementCell(cashForecastData(screen), 0, surplus);
    EXPECT_EQ(surplusCell->RowSpan, 2);
    EXPECT_EQ(surplusCell->Text(), "Cash Surplus/Deficit");
    // Column 5 is the third month, so this shows that the line runs under the value cells and not
    // just under the caption.
    EXPECT_EQ(askStatementCell(cashForecastData(screen), 5, surplus)->Frame.Bottom.Width, 2);

    // Every line's total is the sum of its month cells, and the cells show those values.
    bool sawMoney = false;
    for (int r = 0; r < screen.Rows().Count(); ++r) {
        const TReportRow& row = screen.Rows().GetRow(r);
        SCOPED_TRACE(row.GetCaption(3) + row.GetCaption(2));
        const double sum = monthSum(screen, row, months);
        // The fixed 0.05 matters for rows such as the surplus, where large revenues and expenses
        // can nearly cancel and a purely relative tolerance would shrink to almost nothing.
        EXPECT_NEAR(row.GetByGroup(0), sum, 1e-5 * std::abs(sum) + 0.05);
        for (int m = 0; m < months; ++m) {
            double value = 0.0;
            ASSERT_TRUE(screen.MonthValue(row, m, value));
            const std::string text = statementCellText(cashForecastData(screen), 3 + m, r);
            // Only an exact zero leaves the cell blank. A small amount that merely rounds to zero
            // still goes through statementNumber.
            EXPECT_EQ(text, value == 0.0 ? "" : statementNumber(value, 0));
            if (value != 0.0) sawMoney = true;
        }
    }
    EXPECT_TRUE(sawMoney);

    // The money items read the plan's months: milk of this season, contract grazing, other
    // expenses.
    struct Item {
        std::int32_t tag;
        // A plain function pointer is enough as long as the lambdas in the table capture nothing.
        double (*money)(const TPlanFinancialData&);
    };
    const Item items[] = {
        {0,
         [](const TPlanFinancialData& d) {
             return double(d.Stock().TotMilkThisYear().GetDollarsByShare(TSharePart::shTot));
         }},
        {4,
         [](const TPlanFinancialData& d) {
             return double(d.Stock().GrazingOn().GetDollarsByShare(TSharePart::shTot));
         }},
        {31,
         [](const TPlanFinancialData& d) {
             return double(d.Expenses().Misc().GetDollarsByShare(TSharePart::shTot));
         }},
    };
    // The probe belongs to no statement and has no captions. Its tag alone selects the money, so
    // an item can be checked even if its row was removed from the table as empty.
    TReportRow probe(nullptr);
    for (const Item& item : items) {
        SCOPED_TRACE(item.tag);
        probe.Tag = item.tag;
        for (int m = 0; m < months; ++m) {
            // The plan's months are found by calendar code, not by position, so the index is first
            // turned into the code of the display month.
            const std::int32_t code = plan().Cal()->Display()->Months().GetMonth(m)->Code();
            TPlanFinancialPeriodSet* set = plan().FinancialPeriods().GetMonthByCode(code, 0);
            // The lookup can come back null for a month the plan has no results for, and the set
            // is dereferenced below.
            ASSERT_NE(set, nullptr);
            double value = 0.0;
            ASSERT_TRUE(screen.MonthValue(probe, m, value));
            EXPECT_DOUBLE_EQ(value, item.money(set->Data()));
        }
    }
}

TEST_F(CashForecastOnSystem2, AMonthWithoutFinancialResultsIsAnEmptyCell) {
    TFrameCashFlow2 screen;
    screen.SetSelObject(&m_farm);
    const TReportRow& row = screen.Rows().GetRow(0);
    // Starts at 1 so that the check for 0 proves that MonthValue clears its output even when it
    // returns false.
    double value = 1.0;
    // Twelve months have the indexes 0 to 11, so 12 is the first one outside the table.
    EXPECT_FALSE(screen.MonthValue(row, 12, value));
    EXPECT_EQ(value, 0.0);
    // A display range running past the plan's run: its months beyond the run stay empty.
    plan().Cal()->Display()->SetCount(24);
    screen.Refresh();
    ASSERT_EQ(screen.ColCount(), 28);
    const int r = rowOfTag(screen.Rows(), 42);
    ASSERT_GE(r, 0);
    EXPECT_FALSE(screen.MonthValue(screen.Rows().GetRow(r), 20, value));
    EXPECT_EQ(statementCellText(cashForecastData(screen), 3 + 20, r), "");
}

// Each farm is read at the root's month code plus its own CalDelta, so equal positions in the
// season are added together although the farms lie a year apart. The combined cells must equal the
// sum of what two single-farm screens give for the same index.
TEST_F(CashForecastOnSystem2, AllFarmsWithYearsAlignedSumsEachFarmsOffsetMonths) {
    TFarm& later = *m_root.AddFarm();
    TFarmGenerator().FillStandardFarm(later, 2, false, 2021);
    m_root.SetAlignYears(true);
    // Month codes are the year times 100 plus the month, so a shift of one year is 100: 202006
    // becomes 202106.
    ASSERT_EQ(later.CalDelta(), 100);
    TFrameCashFlow2 screen;
    screen.SetSelObject(&m_root);
    EXPECT_TRUE(screen.Title().Combined());
    TFrameCashFlow2 first;
    first.SetSelObject(&m_farm);
    TFrameCashFlow2 second;
    second.SetSelObject(&later);
    const int months = m_root.Cal().Display()->Months().Count();
    ASSERT_EQ(months, 12);

    bool sawLaterMoney = false;
    ASSERT_GT(screen.Rows().Count(), 10);
    for (int r = 0; r < screen.Rows().Count(); ++r) {
        // The combined row is also handed to both single-farm screens. That works because
        // MonthValue goes by the tag, and it avoids looking for a row that a single farm may have
        // dropped as empty.
        const TReportRow& row = screen.Rows().GetRow(r);
        SCOPED_TRACE(row.GetCaption(3) + row.GetCaption(2));
        double sum = 0.0;
        for (int m = 0; m < months; ++m) {
            double all = 0.0;
            double a = 0.0;
            double b = 0.0;
            ASSERT_TRUE(screen.MonthValue(row, m, all));
            ASSERT_TRUE(first.MonthValue(row, m, a));
            ASSERT_TRUE(second.MonthValue(row, m, b));
            EXPECT_NEAR(all, a + b, 1e-9 * std::abs(all) + 1e-6);
            if (b != 0.0) sawLaterMoney = true;
            sum += all;
        }
        EXPECT_NEAR(row.GetByGroup(0), sum, 1e-5 * std::abs(sum) + 0.05);
    }
    // Without money on the second farm, the sums above would also hold if the screen left that
    // farm out.
    EXPECT_TRUE(sawLaterMoney);

    // The second farm's own month, a year on, read directly.
    TReportRow milk(nullptr);
    milk.Tag = 0;
    // With a display range starting at 202006, index 8 is 202102, and the later farm is read at
    // 202202.
    const std::int32_t code = m_root.Cal().Display()->Months().GetMonth(8)->Code();
    double all = 0.0;
    ASSERT_TRUE(screen.MonthValue(milk, 8, all));
    const double expected = plan()
                                .FinancialPeriods()
                                .GetMonthByCode(code, 0)
                                ->Data()
                                .Stock()
                                .TotMilkThisYear()
                                .GetDollarsByShare(TSharePart::shTot) +
                            later.Plan()
                                ->FinancialPeriods()
                                .GetMonthByCode(code + 100, 0)
                                ->Data()
                                .Stock()
                                .TotMilkThisYear()
                                .GetDollarsByShare(TSharePart::shTot);
    EXPECT_NEAR(all, expected, 1e-6 * std::abs(expected) + 1e-6);
    // Rules out that the comparison passed with no milk income on either farm.
    EXPECT_GT(expected, 0.0);
}

}  // namespace
}  // namespace verdane::test
