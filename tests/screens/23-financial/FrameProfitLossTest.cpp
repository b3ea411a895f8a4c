// The profit and loss screen headless: its cells against the statement it shows, the sharing
// choice, the denominator selector and the all-farms sum.
#include "screens/23-financial/FrameProfitLoss.h"

#include "../../finance/StatementFarm.h"
#include "Common/Calendar.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "StatementScreenTestSupport.h"
#include "controls/model/DenomSelect.h"
#include "finance/FinancialParameter.h"
#include "finance/ProfitLoss.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "screens/23-financial/FrameGrossMargin.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The captions take columns 0 to 2, and the header cell over them spans all three, so the first
// value column is 3. The same numbers serve the header band and the data band.
constexpr int captionCol = 0;
constexpr int totalCol = 3;
constexpr int areaCol = 4;
constexpr int cowCol = 5;
constexpr int solidsCol = 6;

// Group 0 is the screen's one group, which the Plot button test asserts, so the three band helpers
// need no group argument.
RAdudIvaruvBand& dataBand(TFrameProfitLoss& screen) {
    return screen.FairReport().GetGroups(0).Data();
}
RAdudIvaruvBand& headerBand(TFrameProfitLoss& screen) {
    return screen.FairReport().GetGroups(0).ColHeader();
}
RAdudIvaruvBand& footNoteBand(TFrameProfitLoss& screen) {
    return screen.FairReport().GetGroups(0).FootNote();
}

// Every data cell's text of one column, row by row.
std::vector<std::string> columnTexts(TFrameProfitLoss& screen, int col) {
    // The texts are copies, asked from the band at the moment of the call. A caller can keep one
    // snapshot, change a choice on the screen and compare it with a second snapshot.
    std::vector<std::string> texts;
    for (int r = 0; r < dataBand(screen).RowCount(); ++r)
        texts.push_back(statementCellText(dataBand(screen), col, r));
    return texts;
}

// The statement the screen shows of one plan, filled on its own.
void fillPlanStatement(TProfitLossFarm& rows, TPlan& plan) {
    // The calendar is set before the fill, as in each direct fill in these tests. Dropping the
    // empty rows afterwards matters as much: the caller compares by row index, and one leftover
    // empty row would shift all rows after it.
    rows.Cal = plan.Cal();
    rows.Fill(*plan.Cal(), plan, false, false);
    rows.RemoveEmptyRows();
}

std::int32_t firstDisplayMonth(TCalendar& cal) {
    // A month code is the year times 100 plus the month, so June 2020 is 202006.
    return cal.Display()->Months().First()->Code();
}

using ProfitLossOnSystem2 = StandardStatementFarmTest;

// The expected statement is filled apart from the screen, and the divisors come from the plan. The
// screen's figures are thus checked against a second calculation, not against themselves.
TEST_F(ProfitLossOnSystem2, ValueColumnsAreTheStatementOverItsDivisors) {
    TFrameProfitLoss screen;
    screen.SetSelObject(&plan());
    TProfitLossFarm expected;
    fillPlanStatement(expected, plan());
    ASSERT_GT(expected.Count(), 10);
    // Both tables are walked with one index from here on, so different row counts must stop the
    // test before any cell is compared.
    ASSERT_EQ(dataBand(screen).RowCount(), expected.Count());

    const float farmArea = plan().LandPeriods().AllUnits().Display().Data().Area().Farm();
    const std::int32_t month = firstDisplayMonth(*plan().Cal());
    const float solids = plan().GetDenomMS(month);
    const float cows = plan().GetDenomCows(month);
    // Each divisor has to be positive, because the expected texts divide by it without a check. A
    // plan with a zero divisor has its own test further down.
    ASSERT_GT(farmArea, 0.0f);
    ASSERT_GT(solids, 0.0f);
    ASSERT_GT(cows, 0.0f);
    EXPECT_EQ(screen.DenomArea(), farmArea);
    EXPECT_EQ(screen.DenomMS(), solids);

    // Counts the rows that carry money. A statement of zeros would pass the division checks
    // whatever the divisors were, so more than five such rows are required at the end.
    int nonZero = 0;
    for (int r = 0; r < expected.Count(); ++r) {
        const TReportRow& row = expected.GetRow(r);
        SCOPED_TRACE(row.GetCaption(1) + " / " + row.GetCaption(2) + " / " + row.GetCaption(3));
        const double value = row.GetByGroup(0);
        if (value != 0.0) ++nonZero;
        EXPECT_EQ(statementCellText(dataBand(screen), totalCol, r), statementNumber(value, 0));
        EXPECT_EQ(statementCellText(dataBand(screen), areaCol, r),
                  statementNumber(value / farmArea, 0));
        EXPECT_EQ(statementCellText(dataBand(screen), cowCol, r), statementNumber(value / cows, 0));
        // Milk solids is the one column with two decimals. A value of 1000 over 400 kg is 2.5, and
        // whole dollars would lose the half.
        EXPECT_EQ(statementCellText(dataBand(screen), solidsCol, r),
                  statementNumber(value / solids, 2));
        EXPECT_EQ(askStatementCell(dataBand(screen), solidsCol, r)->Decimals, 2);
    }
    EXPECT_GT(nonZero, 5);

    EXPECT_EQ(statementCellText(headerBand(screen), totalCol, 0), "$ Total");
    EXPECT_EQ(statementCellText(headerBand(screen), areaCol, 0), "$/Farm ha");
    EXPECT_EQ(statementCellText(headerBand(screen), cowCol, 0), "$/cow");
    EXPECT_EQ(statementCellText(headerBand(screen), solidsCol, 0), "$/kg MS");
    EXPECT_EQ(askStatementCell(headerBand(screen), 0, 0)->ColSpan, 3);
    EXPECT_EQ(screen.Title().PageName(), "Forecast Profit and Loss");
    EXPECT_EQ(screen.Title().HelpPage(), "profitloss");
    EXPECT_EQ(screen.Title().UID, 348u);
}

// Table-only statements offer no Plot button that would do nothing.
TEST_F(ProfitLossOnSystem2, TableOnlyStatementsShowNoPlotAndTableButtons) {
    TFrameProfitLoss profitLoss;
    profitLoss.SetSelObject(&plan());
    TFrameGrossMargin grossMargin;
    grossMargin.SetSelObject(&plan());
    // The braced list needs one common element type. Pointers to two different screen classes
    // would not deduce, so both are cast to the base class.
    for (TFrameReport* screen :
         {static_cast<TFrameReport*>(&profitLoss), static_cast<TFrameReport*>(&grossMargin)}) {
        SCOPED_TRACE(screen->Title().PageName());
        ASSERT_EQ(screen->FairReport().GroupCount(), 1);
        EXPECT_FALSE(screen->SubToolBarVisible());
    }
}

TEST_F(ProfitLossOnSystem2, TheProfitLineIsOneDoubleHeightLineWithTheBottomShadow) {
    TFrameProfitLoss screen;
    // Selects the farm and not its plan, which also covers a farm as the selected object.
    screen.SetSelObject(&m_farm);
    const TProfitLossFarm& rows = screen.Rows();
    // The value -1 stands for not found and is asserted away before it serves as a row index.
    // Should the caption occur twice, the last row would win.
    int profit = -1;
    for (int r = 0; r < rows.Count(); ++r)
        if (rows.GetRow(r).GetCaption(1) == "Farm Profit before Tax") profit = r;
    ASSERT_GE(profit, 0);
    // The profit line is the last line but occupies two rows. With 40 rows it starts at row 38 and
    // its RowSpan of 2 covers row 39, hence Count() - 2.
    ASSERT_EQ(profit, rows.Count() - 2);
    EXPECT_EQ(screen.MaxRow(), profit);

    const auto caption = askStatementCell(dataBand(screen), captionCol, profit);
    EXPECT_EQ(caption->Text(), "Farm Profit before Tax");
    EXPECT_EQ(caption->RowSpan, 2);
    EXPECT_EQ(caption->ColSpan, 3);
    EXPECT_TRUE(caption->Bold);
    EXPECT_EQ(caption->Alignment, TCellAlignment::caLeft);
    EXPECT_TRUE(caption->Frame.Bottom.Visible);
    EXPECT_EQ(caption->Frame.Bottom.Width, 2);
    // The value cell has to span the same two rows and carry the same bottom line as the caption,
    // or the double-height line would break up between the columns.
    const auto value = askStatementCell(dataBand(screen), totalCol, profit);
    EXPECT_EQ(value->RowSpan, 2);
    EXPECT_EQ(value->Frame.Bottom.Width, 2);
    EXPECT_EQ(value->Alignment, TCellAlignment::caCenterRight);
    EXPECT_EQ(value->WideStr, "0000000");
    // The row above ends its own category with a plain line.
    const auto above = askStatementCell(dataBand(screen), totalCol, profit - 1);
    EXPECT_TRUE(above->Frame.Bottom.Visible);
    EXPECT_EQ(above->Frame.Bottom.Width, 1);
    EXPECT_EQ(askStatementCell(dataBand(screen), solidsCol, 0)->Frame.Right.Width, 2);
}

TEST_F(ProfitLossOnSystem2, TheFootnotesAreTheStatementsTwoTexts) {
    TFrameProfitLoss screen;
    screen.SetSelObject(&plan());
    // A single plan gets the two texts and no third line. The all-farms test shows the warning row
    // that can follow them.
    ASSERT_EQ(footNoteBand(screen).RowCount(), 2);
    EXPECT_EQ(statementCellText(footNoteBand(screen), 0, 0),
              "EFS is a measure of farm business profitability independent of ownership or "
              "funding, used to compare performance between farms.");
    EXPECT_EQ(statementCellText(footNoteBand(screen), 0, 1),
              "EFS should include an adjustment for unpaid family labour and management. This can "
              "be added to the expense database as management wage.");
    EXPECT_EQ(askStatementCell(footNoteBand(screen), 0, 0, false)->Size, 6);
}

TEST_F(ProfitLossOnSystem2, CaptionBlocksStayWhiteAndOddRowsAreShaded) {
    // The shading setting is written before the screen is built, so the screen has it from the
    // start.
    VerdanePersist().SetAsInt("RowShading", 2);
    TFrameProfitLoss screen;
    screen.SetSelObject(&plan());
    const TColor shading = GetRowShading(true);
    // If the shading colour were white, the colour checks in the loop would also hold on a screen
    // that shades nothing.
    ASSERT_NE(shading, clWhite);
    bool sawBlock = false;
    for (int r = 0; r < dataBand(screen).RowCount(); ++r) {
        const auto caption = askStatementCell(dataBand(screen), captionCol, r);
        const auto value = askStatementCell(dataBand(screen), totalCol, r);
        SCOPED_TRACE(r);
        EXPECT_EQ(value->Color, r % 2 == 1 ? shading : clWhite);
        // A caption over several rows counts as a block, except in category 14. Those rows are
        // treated like plain ones even when merged, so an odd one is shaded.
        const bool isBlock = caption->RowSpan > 1 && screen.Rows().GetRow(r).Category != 14;
        sawBlock = sawBlock || isBlock;
        // A block that starts on row 5 stays white although the value cell in row 5 is shaded. A
        // plain caption on row 5 takes the shading, and one on row 4 is white anyway.
        EXPECT_EQ(caption->Color, !isBlock && r % 2 == 1 ? shading : clWhite);
    }
    EXPECT_TRUE(sawBlock);
}

TEST_F(ProfitLossOnSystem2, PerGrazeHectareChangesOnlyTheAreaColumnAndIsRemembered) {
    std::map<int, std::vector<std::string>> before;
    {
        // The inner scope destroys this screen before the stored setting is read. The screen
        // opened afterwards can then know the choice from the settings alone.
        TFrameProfitLoss screen;
        screen.SetSelObject(&plan());
        // The test must start from farm hectares. With G already selected, the selection below
        // would change nothing.
        ASSERT_EQ(screen.Denom()->SelCode(), u'F');
        for (int col = 0; col <= 6; ++col) before[col] = columnTexts(screen, col);
        // No Refresh follows. Selecting the item has to bring the new divisor, the header, the
        // button caption and the cells by itself.
        screen.Denom()->GetByCode(u'G')->SetSelected(true);
        const float graze = plan().LandPeriods().AllUnits().Display().Data().Area().Pasture();
        ASSERT_GT(graze, 0.0f);
        // The two areas must differ, otherwise the area column would rightly keep its texts and
        // the check for a change would fail.
        ASSERT_NE(graze, plan().LandPeriods().AllUnits().Display().Data().Area().Farm());
        EXPECT_EQ(screen.DenomArea(), graze);
        EXPECT_EQ(statementCellText(headerBand(screen), areaCol, 0), "$/Graze ha");
        // Columns 0 to 6 are the three caption columns and the four value columns. For the area
        // column one changed row is enough, while the others must match in every row.
        for (int col = 0; col <= 6; ++col) {
            SCOPED_TRACE(col);
            if (col == areaCol)
                EXPECT_NE(columnTexts(screen, col), before[col]);
            else
                EXPECT_EQ(columnTexts(screen, col), before[col]);
        }
        EXPECT_EQ(screen.btnDenom()->Caption(), "/Graze ha");
    }
    EXPECT_EQ(VerdanePersist().GetAsString("profitlossDenom"), "G");
    // No object is selected on this screen, so the selector must take its code from the settings
    // during construction.
    TFrameProfitLoss reopened;
    EXPECT_EQ(reopened.Denom()->SelCode(), u'G');
    // Total and per head are not offered here.
    EXPECT_FALSE(reopened.Denom()->GetByCode(u'T')->Visible());
    EXPECT_FALSE(reopened.Denom()->GetByCode(u'H')->Visible());
}

TEST_F(ProfitLossOnSystem2, AnObjectWithoutAStatementShowsTheHeadersOverAnEmptyTable) {
    TFrameProfitLoss screen;
    // An enterprise can be selected like any store object but has no profit and loss statement.
    // The screen must take it and show zero rows under its normal headers.
    TStoreObject* enterprise = plan().Enterprises().GetEnterprise(0);
    ASSERT_NE(enterprise, nullptr);
    screen.SetSelObject(enterprise);
    EXPECT_EQ(dataBand(screen).RowCount(), 0);
    EXPECT_EQ(statementCellText(headerBand(screen), totalCol, 0), "$ Total");
}

// ---- Sharing ----

class ProfitLossSharing : public ::testing::Test {
protected:
    // The root creates the farm and keeps it, so the reference is good for the whole test. Zero
    // cows is a valid count and gives a farm without a per cow divisor.
    TFarm& addFarm(const std::string& name, std::int32_t cows, bool sharing) {
        TFarm& farm = *m_root.AddFarm();
        farm.SetName(name);
        buildStatementFarm(farm, cows, sharing);
        return farm;
    }

    // Members are destroyed in reverse order, so the farm data goes first and the two setting
    // guards outlast it. Keep m_root last.
    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    TFarmData m_root{nullptr};
};

TEST_F(ProfitLossSharing, APlanWithoutAMilkerShareShowsNoButtonAndTotals) {
    TFarm& farm = addFarm("Hill", 120, false);
    TFrameProfitLoss screen;
    screen.SetSelObject(farm.Plan());
    EXPECT_FALSE(screen.btnSharing().Visible());
    EXPECT_EQ(screen.Sharing(), TSharePart::shTot);
    EXPECT_EQ(screen.btnSharing().Caption(), "Total");
    // Group 0 of a row is its total, so a plan without sharing must show exactly that figure.
    for (int r = 0; r < screen.Rows().Count(); ++r)
        EXPECT_EQ(statementCellText(dataBand(screen), totalCol, r),
                  statementNumber(screen.Rows().GetRow(r).GetByGroup(0), 0));
}

TEST_F(ProfitLossSharing, FarmAndMilkerSharesShowTheirPartsAndAddUpToTheTotal) {
    TFarm& farm = addFarm("Hill", 120, true);
    TFrameProfitLoss screen;
    screen.SetSelObject(farm.Plan());
    ASSERT_TRUE(screen.btnSharing().Visible());
    // The clicks below address the menu by position, up to item 2, so a shorter menu has to stop
    // the test here.
    ASSERT_EQ(screen.mnuSharing().Count(), 3);
    EXPECT_EQ(screen.mnuSharing().Item(0).Caption, "Total");
    EXPECT_EQ(screen.mnuSharing().Item(1).Caption, "Farm Share");
    EXPECT_EQ(screen.mnuSharing().Item(2).Caption, "Milker Share");
    // Kept to prove at the end that going back to Total restores every row after both shares were
    // shown.
    const std::vector<std::string> totals = columnTexts(screen, totalCol);

    // The menu position and the group index of the share happen to be equal here, but they are
    // held apart because they index different things: item goes to the menu, share to GetByGroup.
    struct Choice {
        int item;
        TSharePart part;
        int share;
        const char* caption;
    };
    const Choice choices[] = {{1, TSharePart::shFarmer, 1, "Farm Share"},
                              {2, TSharePart::shMilker, 2, "Milker Share"}};
    bool sawMilkerMoney = false;
    for (const Choice& choice : choices) {
        SCOPED_TRACE(choice.caption);
        screen.mnuSharing().Click(choice.item);
        EXPECT_EQ(screen.Sharing(), choice.part);
        EXPECT_EQ(screen.btnSharing().Caption(), choice.caption);
        for (int r = 0; r < screen.Rows().Count(); ++r) {
            const TReportRow& row = screen.Rows().GetRow(r);
            EXPECT_EQ(statementCellText(dataBand(screen), totalCol, r),
                      statementNumber(row.GetByGroup(choice.share), 0));
            // The slack is 0.1 percent of the total plus 0.01, so a total of 50000 allows 50.01.
            // The fixed part is needed for rows with a total of 0, where the percentage allows
            // nothing.
            EXPECT_NEAR(row.GetByGroup(1) + row.GetByGroup(2), row.GetByGroup(0),
                        1e-3 * std::abs(row.GetByGroup(0)) + 0.01);
            // A milker share of zeros throughout would still add up to the total, so at least one
            // row must give the milker money.
            if (choice.share == 2 && row.GetByGroup(2) != 0.0f) sawMilkerMoney = true;
        }
    }
    EXPECT_TRUE(sawMilkerMoney);
    screen.mnuSharing().Click(0);
    EXPECT_EQ(columnTexts(screen, totalCol), totals);
}

TEST_F(ProfitLossSharing, AMilkerShareFallsBackToTheTotalOnAPlanWithoutSharing) {
    TFarm& shared = addFarm("Hill", 120, true);
    TFarm& owned = addFarm("Flat", 120, false);
    TFrameProfitLoss screen;
    screen.SetSelObject(shared.Plan());
    screen.mnuSharing().Click(2);
    ASSERT_EQ(screen.Sharing(), TSharePart::shMilker);
    // The same screen moves from a sharing plan to one without shares. If the milker share stayed
    // chosen, the hidden button would leave the user no way back to the total.
    screen.SetSelObject(owned.Plan());
    EXPECT_EQ(screen.Sharing(), TSharePart::shTot);
    EXPECT_FALSE(screen.btnSharing().Visible());
    EXPECT_EQ(screen.btnSharing().Caption(), "Total");
}

TEST_F(ProfitLossSharing, WithoutCowsInDecemberThePerCowColumnStaysEmpty) {
    TFarm& farm = addFarm("Dry", 0, false);
    TFrameProfitLoss screen;
    screen.SetSelObject(farm.Plan());
    // The zero divisor is the point of this test: the per cow cells must be blank, as the quotient
    // has no value. The positive area shows that the other columns are unaffected.
    ASSERT_EQ(screen.DenomCows(), 0.0f);
    ASSERT_GT(screen.DenomArea(), 0.0f);
    bool sawTotal = false;
    for (int r = 0; r < screen.Rows().Count(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(statementCellText(dataBand(screen), cowCol, r), "");
        const std::string total = statementCellText(dataBand(screen), totalCol, r);
        // A total of zero is written as "0", so an empty text means no value and must not appear
        // in this column.
        EXPECT_FALSE(total.empty());
        EXPECT_FALSE(statementCellText(dataBand(screen), areaCol, r).empty());
        if (total != "0") sawTotal = true;
    }
    EXPECT_TRUE(sawTotal);
}

TEST_F(ProfitLossSharing, AllFarmsSumsTheFarmsAndWarnsOfAFarmStartingLate) {
    TFarm& first = addFarm("Hill", 120, false);
    TFarm& second = addFarm("Flat", 80, true);
    // Starting in July with 11 months keeps the end at May 2021, the same as 12 months from June
    // 2020. The farm lacks just the first month of the root's period, which is enough for the
    // warning.
    second.FarmCal()->Run()->SetStart1Code(202007);
    second.FarmCal()->Run()->SetCount(11);
    ASSERT_EQ(m_root.Cal().Display()->Months().First()->Code(), 202006);
    ASSERT_TRUE(m_root.RangeWarning());

    TFrameProfitLoss screen;
    screen.SetSelObject(&m_root);
    EXPECT_TRUE(screen.Title().Combined());
    // Each farm's own statement over the root's months, found by row tag.
    TProfitLossFarm firstRows;
    TProfitLossFarm secondRows;
    // Both farms are filled over the root's calendar so that they cover the months of the screen.
    // Their empty rows are left in, so a line that only one farm uses can still be found in the
    // other.
    for (auto [rows, farm] : {std::pair{&firstRows, &first}, std::pair{&secondRows, &second}}) {
        rows->Cal = &m_root.Cal();
        rows->Fill(m_root.Cal(), *farm->Plan(), false, true);
    }
    // The spelled-out return type keeps this a reference, where plain deduction would copy the
    // row. A missing tag throws, because taking it for zero would hide a lost line.
    auto byTag = [](const TProfitLossFarm& rows, std::int32_t tag) -> const TReportRow& {
        for (int r = 0; r < rows.Count(); ++r)
            if (rows.GetRow(r).Tag == tag) return rows.GetRow(r);
        throw std::logic_error("no row of that tag");
    };
    ASSERT_GT(screen.Rows().Count(), 10);
    // At least one row needs money from both farms. Otherwise a screen showing one farm alone
    // could match the sums.
    bool sawBoth = false;
    for (int r = 0; r < screen.Rows().Count(); ++r) {
        const TReportRow& shown = screen.Rows().GetRow(r);
        SCOPED_TRACE(shown.GetCaption(1) + " / " + shown.GetCaption(2));
        const double a = byTag(firstRows, shown.Tag).GetByGroup(0);
        const double b = byTag(secondRows, shown.Tag).GetByGroup(0);
        if (a != 0.0 && b != 0.0) sawBoth = true;
        // The values are added before they are rounded. Parts of 0.4 and 0.4 give 0.8 and show as
        // 1, while adding rounded parts would give 0.
        EXPECT_EQ(statementCellText(dataBand(screen), totalCol, r), statementNumber(a + b, 0));
    }
    EXPECT_TRUE(sawBoth);
    // The sharing button shows because one of the farms shares.
    EXPECT_TRUE(screen.btnSharing().Visible());

    ASSERT_EQ(footNoteBand(screen).RowCount(), 3);
    const auto note = askStatementCell(footNoteBand(screen), 0, 2);
    EXPECT_EQ(note->Text(), "NB: One or more farms do not cover the whole reporting period.");
    EXPECT_TRUE(note->Bold);
    EXPECT_EQ(note->TextColor, static_cast<TColor>(0x000000FF));

    // Without the late start the band has the two footnotes only.
    second.FarmCal()->Run()->SetStart1Code(202006);
    // June 2020 with 12 months makes the second farm cover the root's whole period again, so the
    // range warning ends.
    second.FarmCal()->Run()->SetCount(12);
    ASSERT_FALSE(m_root.RangeWarning());
    // The selection has not changed, so Refresh alone must rebuild the footnote band and drop its
    // third row.
    screen.Refresh();
    EXPECT_EQ(footNoteBand(screen).RowCount(), 2);
}

TEST_F(ProfitLossOnSystem2, AlignedYearsSumEachFarmsFirstSeasonWithTheOthers) {
    TFarm& later = *m_root.AddFarm();
    TFarmGenerator().FillStandardFarm(later, 2, false, 2021);
    m_root.SetAlignYears(true);
    // The difference is in month codes, where 100 is one year: 202106 - 202006 = 100.
    ASSERT_EQ(later.CalDelta(), 100);
    ASSERT_EQ(m_root.Cal().Display()->Months().First()->Code(), 202006);
    TFrameProfitLoss screen;
    screen.SetSelObject(&m_root);

    // Each farm's own season, found by row tag.
    TProfitLossFarm first;
    TProfitLossFarm second;
    // Each farm is filled over its own calendar here, unlike the late-start test. Aligned years
    // put different calendar months side by side, and the root's months would miss the later
    // farm's first season.
    first.Cal = plan().Cal();
    first.Fill(*plan().Cal(), plan(), false, false);
    second.Cal = later.Plan()->Cal();
    second.Fill(*later.Plan()->Cal(), *later.Plan(), false, false);
    auto byTag = [](const TProfitLossFarm& rows, std::int32_t tag) -> double {
        for (int r = 0; r < rows.Count(); ++r)
            if (rows.GetRow(r).Tag == tag) return rows.GetRow(r).GetByGroup(0);
        throw std::logic_error("no row of that tag");
    };
    bool sawLaterMoney = false;
    ASSERT_GT(screen.Rows().Count(), 10);
    for (int r = 0; r < screen.Rows().Count(); ++r) {
        const TReportRow& shown = screen.Rows().GetRow(r);
        SCOPED_TRACE(shown.GetCaption(1) + " / " + shown.GetCaption(2));
        const double laterValue = byTag(second, shown.Tag);
        if (laterValue != 0.0) sawLaterMoney = true;
        EXPECT_EQ(statementCellText(dataBand(screen), totalCol, r),
                  statementNumber(byTag(first, shown.Tag) + laterValue, 0));
    }
    EXPECT_TRUE(sawLaterMoney);
    // Once aligned, both farms cover the shown year, so no warning row follows the two footnotes.
    EXPECT_EQ(footNoteBand(screen).RowCount(), 2);
}

}  // namespace
}  // namespace verdane::test
