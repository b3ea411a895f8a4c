// The gross margin screen headless: the stock columns on an enterprise and a species group, the
// per-area and dry-matter columns of a plan.
#include "screens/23-financial/FrameGrossMargin.h"

#include "Common/Calendar.h"
#include "StatementScreenTestSupport.h"
#include "controls/model/DenomSelect.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/SpeciesGroupList.h"
#include "finance/GrossMargin.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace verdane::test {
namespace {

RAdudIvaruvBand& marginData(TFrameGrossMargin& screen) {
    return screen.FairReport().GetGroups(0).Data();
}
// Header and data are separate bands of the same report group, so a column's width has to be
// checked in each of them.
RAdudIvaruvBand& marginHeader(TFrameGrossMargin& screen) {
    return screen.FairReport().GetGroups(0).ColHeader();
}

using GrossMarginOnSystem2 = StandardStatementFarmTest;

// An enterprise has the head, weight and per-head columns in use, while column 8, which a plan
// uses for its per-area figure, is closed.
TEST_F(GrossMarginOnSystem2, AnEnterpriseShowsTheStockColumnsAndNoAreaColumn) {
    TEnterprise& enterprise = *plan().Enterprises().GetEnterprise(0);
    TFrameGrossMargin screen;
    screen.SetSelObject(&enterprise);
    ASSERT_GT(screen.Rows().Count(), 5);
    EXPECT_FALSE(screen.btnDenom()->Visible());
    const char* const headers[] = {"$ Total", "Number", "kg/hd", "$/kg", "$/hd"};
    // The captions start at column 3, so column 3 reads headers[0], "$ Total", and column 7 reads
    // headers[4], "$/hd".
    for (int col = 3; col <= 7; ++col) {
        const auto header = askStatementCell(marginHeader(screen), col, 0);
        EXPECT_EQ(header->Text(), headers[col - 3]);
        EXPECT_EQ(header->ColWidth, 1.0);
    }
    // A hidden column keeps its index and gets width 0. That is why the dry-matter column is still
    // column 9 here, as it is on a plan.
    EXPECT_EQ(askStatementCell(marginHeader(screen), 8, 0)->ColWidth, 0.0);
    EXPECT_EQ(askStatementCell(marginData(screen), 8, 0)->ColWidth, 0.0);
    EXPECT_EQ(statementCellText(marginHeader(screen), 9, 0), "c/kg DM");

    // The two flags prove that rows with and without a head count both occurred. Without them the
    // loop could pass with one branch never run.
    bool sawHeadless = false;
    bool sawHeads = false;
    for (int r = 0; r < screen.Rows().Count(); ++r) {
        const TReportRow& row = screen.Rows().GetRow(r);
        SCOPED_TRACE(row.GetCaption(1) + " / " + row.GetCaption(2));
        // With no head count the Number and kg/hd cells are blank, but $/hd still prints "0.00".
        if (row.Number == 0.0f) {
            sawHeadless = true;
            EXPECT_EQ(statementCellText(marginData(screen), 4, r), "");
            EXPECT_EQ(statementCellText(marginData(screen), 5, r), "");
            EXPECT_EQ(statementCellText(marginData(screen), 7, r), "0.00");
        } else {
            sawHeads = true;
            EXPECT_EQ(statementCellText(marginData(screen), 4, r), statementNumber(row.Number, 0));
            EXPECT_EQ(statementCellText(marginData(screen), 7, r),
                      statementNumber(row.GetDollarsPerHead(0), 2));
        }
        // Weight and dry matter are tested apart from the head count, since a row may have one and
        // lack another. A zero in either blanks the column that would divide by it.
        if (row.Weight == 0.0f) {
            EXPECT_EQ(statementCellText(marginData(screen), 6, r), "");
        }
        if (row.DM == 0.0f) {
            EXPECT_EQ(statementCellText(marginData(screen), 9, r), "");
        }
    }
    EXPECT_TRUE(sawHeadless);
    EXPECT_TRUE(sawHeads);
}

// A species group differs from an enterprise in showing the denominator button, although its area
// column is closed as well.
TEST_F(GrossMarginOnSystem2, ASpeciesGroupKeepsItsDenominatorButton) {
    ASSERT_GT(plan().SpeciesGroups().Count(), 0);
    TFrameGrossMargin screen;
    screen.SetSelObject(plan().SpeciesGroups().GetGroup(0));
    EXPECT_TRUE(screen.btnDenom()->Visible());
    EXPECT_EQ(statementCellText(marginHeader(screen), 4, 0), "Number");
    EXPECT_EQ(askStatementCell(marginHeader(screen), 4, 0)->ColWidth, 1.0);
    EXPECT_EQ(askStatementCell(marginHeader(screen), 8, 0)->ColWidth, 0.0);
    EXPECT_GT(screen.Rows().Count(), 0);
}

TEST_F(GrossMarginOnSystem2, APlanShowsThePerAreaAndDryMatterColumns) {
    TFrameGrossMargin screen;
    screen.SetSelObject(&plan());
    EXPECT_TRUE(screen.btnDenom()->Visible());
    EXPECT_EQ(screen.Title().PageName(), "Gross Margin");
    EXPECT_EQ(screen.Title().HelpPage(), "grossmargin");
    EXPECT_EQ(screen.Title().UID, 275u);
    // The four stock columns that an enterprise opens are closed on a plan.
    for (int col = 4; col <= 7; ++col)
        EXPECT_EQ(askStatementCell(marginHeader(screen), col, 0)->ColWidth, 0.0);
    EXPECT_EQ(statementCellText(marginHeader(screen), 8, 0), "$/Farm ha");

    // The expected rows are built straight from the finance class. The calendar is set before the
    // fill and empty rows are removed last, so that row r here lines up with row r on the screen.
    TGrossMarginFarm expected;
    expected.Cal = plan().Cal();
    expected.FillFromPlan(plan(), false, false, 0);
    expected.RemoveEmptyRows();
    // Both lists are read with the same index below, so a different count has to stop the test.
    ASSERT_EQ(screen.Rows().Count(), expected.Count());
    const float area = plan().LandPeriods().AllUnits().Display().Data().Area().Farm();
    // The area is a divisor in the loop and must be above 0.
    ASSERT_GT(area, 0.0f);
    bool sawDryMatter = false;
    for (int r = 0; r < expected.Count(); ++r) {
        const TReportRow& row = expected.GetRow(r);
        SCOPED_TRACE(row.GetCaption(1) + " / " + row.GetCaption(2));
        const double value = row.GetByGroup(0);
        // A zero total is left blank in column 3, whereas column 8 prints its zero as a number.
        EXPECT_EQ(statementCellText(marginData(screen), 3, r),
                  value == 0.0 ? "" : statementNumber(value, 0));
        EXPECT_EQ(statementCellText(marginData(screen), 8, r), statementNumber(value / area, 0));
        if (row.DM > 0.0f) {
            sawDryMatter = true;
            // Dividing dry matter by 100 turns dollars into cents per unit: a margin of 500 on
            // 10000 of dry matter is 500 / 100 = 5.0, which fits the "c/kg DM" heading.
            EXPECT_EQ(statementCellText(marginData(screen), 9, r),
                      statementNumber(value / (row.DM / 100.0), 1));
        } else {
            EXPECT_EQ(statementCellText(marginData(screen), 9, r), "");
        }
    }
    EXPECT_TRUE(sawDryMatter);
    // The margin line spans two rows and carries the bottom shadow.
    const int margin = expected.Count() - 2;
    // With 20 rows the margin line would be row 18, spanning rows 18 and 19. The category check
    // makes sure that the index has hit the intended row before its frame is examined.
    EXPECT_EQ(expected.GetRow(margin).Category, 16);
    const auto cell = askStatementCell(marginData(screen), 0, margin);
    EXPECT_EQ(cell->RowSpan, 2);
    EXPECT_EQ(cell->Frame.Bottom.Width, 2);
    EXPECT_EQ(askStatementCell(marginData(screen), 9, 0)->Frame.Right.Width, 2);
}

// The second farm is filled by the standard generator too, so each combined figure should be twice
// that of the single plan.
TEST_F(GrossMarginOnSystem2, AllFarmsSumsThePlansAndNotesAFarmThatStartsLate) {
    TFarm& second = *m_root.AddFarm();
    TFarmGenerator().FillStandardFarm(second, 2, false, 2020);
    TFrameGrossMargin screen;
    screen.SetSelObject(&m_root);
    EXPECT_TRUE(screen.Title().Combined());
    // While both farms cover the period there is no note; this is the baseline for the change made
    // at the end.
    EXPECT_EQ(screen.FairReport().GetGroups(0).FootNote().RowCount(), 0);
    TGrossMarginFarm one;
    one.Cal = plan().Cal();
    one.FillFromPlan(plan(), false, false, 0);
    one.RemoveEmptyRows();
    // Equal counts show that the farms are added row by row and not listed one after the other.
    ASSERT_EQ(screen.Rows().Count(), one.Count());
    // The tolerance grows with the figure and has a floor: 50000 may be off by 5.01, and a row of
    // 0 by 0.01.
    for (int r = 0; r < one.Count(); ++r)
        EXPECT_NEAR(screen.Rows().GetRow(r).GetByGroup(0), 2.0 * one.GetRow(r).GetByGroup(0),
                    1e-4 * std::abs(one.GetRow(r).GetByGroup(0)) + 0.01);
    const float area = plan().LandPeriods().AllUnits().Display().Data().Area().Farm();
    EXPECT_FLOAT_EQ(screen.DenomArea(), 2.0f * area);

    // Only the second farm's run is changed. The range warning is asserted before the screen is
    // refreshed, so a failure tells whether the range check or the footnote is at fault.
    second.FarmCal()->Run()->SetStart1Code(202007);
    second.FarmCal()->Run()->SetCount(11);
    ASSERT_TRUE(m_root.RangeWarning());
    screen.Refresh();
    RAdudIvaruvBand& notes = screen.FairReport().GetGroups(0).FootNote();
    ASSERT_EQ(notes.RowCount(), 1);
    EXPECT_EQ(statementCellText(notes, 0, 0),
              "NB: One or more farms do not cover the whole reporting period.");
}

}  // namespace
}  // namespace verdane::test
