// The benchmark screen headless on the standard System 2 farm: the record count, the rows
// against the sheet and each field's decimals.
#include "screens/23-financial/FrameTuhonoWhenua.h"

#include "../23-financial/StatementScreenTestSupport.h"
#include "Common/ProgramSwitches.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "indicators/ThwData.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

using TuhonoWhenuaOnSystem2 = StandardStatementFarmTest;

// Gives the row of the first field carrying this index, or -1 when the sheet has none. An index
// names a field and is not its position: index 4 may stand in any row, so callers search for it
// and must rule out -1 before GetItem.
int thwRowOfIndex(const TThwData& sheet, int index) {
    for (int r = 0; r < sheet.Count(); ++r)
        if (sheet.GetItem(r).Index() == index) return r;
    return -1;
}

// Walks the grid row by row against the sheet, so the grid must keep the sheet's order as well as
// its texts.
TEST_F(TuhonoWhenuaOnSystem2, TheRowsAreTheSheetsFieldsWithTheirDecimals) {
    // The base figures (area, peak cows, milk solids) join the sheet with the diagnostic reports.
    const ProgramSwitchGuard diagnostics(TProgramSwitch::DgnReports, true);
    TFrameTuhonoWhenua screen;
    screen.SetSelObject(&m_farm);
    EXPECT_EQ(screen.Title().PageName(), "Tehono Whenua");
    EXPECT_EQ(screen.Title().UID, 371u);
    EXPECT_EQ(screen.HelpPage(), "tehonowhenua");
    // Selecting the farm is enough for the screen to settle on the farm's own plan.
    ASSERT_EQ(screen.Plan(), &plan());
    RAdudIvaruvBand& header = screen.FairReport().GetGroups(0).ColHeader();
    RAdudIvaruvBand& data = screen.FairReport().GetGroups(0).Data();
    const TThwData& sheet = screen.Data();
    // A floor on the row count keeps the loop below from passing on an empty or nearly empty
    // sheet.
    ASSERT_GT(sheet.Count(), 10);
    ASSERT_EQ(data.RowCount(), sheet.Count());
    EXPECT_EQ(statementCellText(header, 0, 0), "Index");
    EXPECT_EQ(statementCellText(header, 0, 1), "(" + std::to_string(data.RowCount()) + " records)");
    EXPECT_FALSE(askStatementCell(header, 0, 1)->Bold);
    // The first column uses its second header row for the record count; the next column has
    // nothing to put there, so its heading spans both rows.
    EXPECT_EQ(askStatementCell(header, 1, 0)->RowSpan, 2);
    EXPECT_EQ(statementCellText(header, 2, 0), "Value");
    EXPECT_EQ(statementCellText(header, 3, 0), "Units");
    for (int r = 0; r < sheet.Count(); ++r) {
        const TThwField& field = sheet.GetItem(r);
        SCOPED_TRACE(field.Index());
        EXPECT_EQ(statementCellText(data, 0, r), std::to_string(field.Index()));
        EXPECT_EQ(statementCellText(data, 1, r), field.Name());
        // The expected text is formatted with the field's own decimals, so a wrong rounding shows
        // up even when the value is right.
        EXPECT_EQ(statementCellText(data, 2, r), statementNumber(field.Value(), field.Decimals()));
        EXPECT_EQ(statementCellText(data, 3, r), field.Units());
    }

    // "Cows (peak)" shows no decimals; a field the table gives no decimals for shows one.
    const int cows = thwRowOfIndex(sheet, 4);
    // Stops here on -1, which the GetItem calls below could not take as a row.
    ASSERT_GE(cows, 0);
    EXPECT_EQ(sheet.GetItem(cows).Name(), "Cows (peak)");
    EXPECT_EQ(askStatementCell(data, 2, cows)->Decimals, 0);
    EXPECT_EQ(statementCellText(data, 2, cows), statementNumber(sheet.GetItem(cows).Value(), 0));
    TThwField unlisted;
    // Index 9999 stands for a field outside the decimals table, which falls back to one decimal.
    unlisted.SetIndex(9999);
    EXPECT_EQ(unlisted.Decimals(), 1);
    bool sawOneDecimal = false;
    for (int r = 0; r < sheet.Count(); ++r)
        if (sheet.GetItem(r).Decimals() == 1) {
            EXPECT_EQ(askStatementCell(data, 2, r)->Decimals, 1);
            sawOneDecimal = true;
        }
    // Proves that the loop met at least one such field; otherwise its check could have been
    // skipped for all rows.
    EXPECT_TRUE(sawOneDecimal);
}

TEST_F(TuhonoWhenuaOnSystem2, APlanShowsItsOwnSheetAndAnEnterpriseNone) {
    TFrameTuhonoWhenua screen;
    screen.SetSelObject(&plan());
    EXPECT_EQ(screen.Plan(), &plan());
    EXPECT_GT(screen.FairReport().GetGroups(0).Data().RowCount(), 0);
    // The same screen is reused, so the rows left from the plan must go when an enterprise is
    // selected.
    screen.SetSelObject(plan().Enterprises().GetEnterprise(0));
    EXPECT_EQ(screen.Plan(), nullptr);
    EXPECT_EQ(screen.FairReport().GetGroups(0).Data().RowCount(), 0);
    // The header still answers for an empty grid, and its count follows the rows down to zero.
    EXPECT_EQ(statementCellText(screen.FairReport().GetGroups(0).ColHeader(), 0, 1), "(0 records)");
}

}  // namespace
}  // namespace verdane::test
