// The QA summary screen headless: the one-plan layout of four groups side by side on the
// standard System 2 farm, and the all-farms layout over two such farms: red captions where the
// farms differ, list cells, edits through the row into one farm, and read-only columns.
#include "screens/24-production/FrameQASummary.h"

#include "../23-financial/StatementScreenTestSupport.h"
#include "Common/UUtility.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePalette.h"
#include "farm/OpenFarmList.h"
#include "reports/QASummary.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Builds a cell by hand and passes it to the band's OnGetCell handler, so a test reads the
// screen's answer for one cell without painting a grid. What group and col mean depends on the
// layout: with one plan, group is 0 and the column picks the summary group; with all farms, group
// picks the summary group and the column picks the farm.
std::unique_ptr<TReportCellDraw> summaryCell(RAdudIvaruvBand& band, int group, int col, int row,
                                             bool needsList = false) {
    auto cell = std::make_unique<TReportCellDraw>(&band.Report());
    // Reset comes before the position and the flags are set, so nothing it clears can undo them.
    cell->Reset();
    cell->SetBandType(band.BandType());
    cell->Group = group;
    cell->Col = col;
    cell->Row = row;
    cell->Preview = true;
    cell->NeedsList = needsList;
    band.GetOnGetCell()(band.Report(), *cell);
    return cell;
}

// An edit of a value cell, as the grid hands it over.
class SummaryTyped : public TReportCellEdit {
public:
    // The position decides which plan and row the edit reaches. The text is all the edit carries,
    // as the numeric setters below do nothing.
    SummaryTyped(RAdudIvaruv& grid, int group, int col, int row, const std::string& text)
        : TReportCellEdit(&grid) {
        Group = group;
        Col = col;
        Row = row;
        SetText(text);
    }
    void SetAsFloat(double) override {}
    void SetAsInteger(std::int32_t) override {}
};

// Type and tag are both needed, since one tag can stand on several rows: "Maize bought" marks a
// qaME row and a qaUtil row. The first match wins. Without a match the result is -1, so callers
// assert on it before using it as an index.
int summaryRowOf(const TQAGroup& group, TQARowType type, const std::string& tag) {
    for (int i = 0; i < group.RowCount(); ++i)
        if (group.GetRow(i).RowType() == type && group.GetRow(i).Tag() == tag) return i;
    return -1;
}

using QASummaryOnePlan = StandardStatementFarmTest;

TEST_F(QASummaryOnePlan, FourGroupsStandSideBySideAndShorterOnesAreClosed) {
    TFrameQASummary screen;
    screen.SetSelObject(&m_farm);
    EXPECT_EQ(screen.Title().PageName(), "QA Summary");
    EXPECT_EQ(screen.HelpPage(), "qasumm");
    EXPECT_EQ(screen.Title().UID, 351u);
    EXPECT_FALSE(screen.IsAllFarms());
    EXPECT_FALSE(screen.SubButtonsShown());
    RAdudIvaruv& grid = screen.FairReport();
    // The grid has a single group here although the summary has four. Summary group g takes
    // columns 2g and 2g + 1, so group 3 ends at column 7.
    ASSERT_EQ(grid.GroupCount(), 1);
    EXPECT_EQ(screen.ColCount(), 8);
    EXPECT_EQ(screen.MaxCol(), 7);
    RAdudIvaruvBand& header = grid.GetGroups(0).ColHeader();
    RAdudIvaruvBand& data = grid.GetGroups(0).Data();
    EXPECT_EQ(header.RowCount(), 1);
    EXPECT_EQ(header.ColCount(), 8);
    EXPECT_EQ(data.ColCount(), 8);
    const TQASummary& summary = screen.Data();
    ASSERT_EQ(summary.GroupCount(), 4);
    // The band is as tall as the longest group, which leaves spare rows below the shorter ones.
    EXPECT_EQ(data.RowCount(), summary.MaxRowCount());
    const char* const captions[] = {"Prices", "Feeds", "Land", "Animals"};
    for (int g = 0; g < 4; ++g) {
        SCOPED_TRACE(captions[g]);
        auto caption = summaryCell(header, 0, 2 * g, 0);
        EXPECT_EQ(caption->Text(), captions[g]);
        EXPECT_EQ(caption->ColSpan, 2);
        const TQAGroup& group = summary.GetGroup(g);
        const int rows = group.RowCount();
        // An empty group has to stop the test here, because rows - 1 is used below as the index of
        // its last row.
        ASSERT_GT(rows, 0);
        // Captions in the even column, values in the odd one, the last row shadowed.
        for (int r = 0; r < rows; ++r) {
            EXPECT_EQ(summaryCell(data, 0, 2 * g, r)->Text(), group.GetRow(r).Caption());
            // A header row is checked for its caption alone.
            if (!group.GetRow(r).IsHeader()) {
                EXPECT_EQ(summaryCell(data, 0, 2 * g + 1, r)->Text(),
                          group.GetRow(r).GetValue(plan()));
            }
        }
        EXPECT_EQ(summaryCell(data, 0, 2 * g, rows - 1)->Frame.Bottom.Width, 2);
        EXPECT_EQ(summaryCell(data, 0, 2 * g + 1, rows - 1)->Frame.Bottom.Width, 2);
        // The longest group fills the band, so it has no row at index rows to ask for.
        if (rows == summary.MaxRowCount()) continue;
        // A shorter group: a line under its table, the background face below.
        auto closing = summaryCell(data, 0, 2 * g, rows);
        EXPECT_TRUE(closing->Frame.Top.Visible);
        EXPECT_FALSE(closing->Frame.Bottom.Visible);
        EXPECT_EQ(closing->ColSpan, 2);
        EXPECT_EQ(closing->Color, screen.Palette().Background.Face());
        EXPECT_EQ(closing->Text(), "");
        // Only the first spare row carries the line. Checking the next one takes two spare rows:
        // with 10 rows in a band of 12, row 10 has the line and row 11 has none, but in a band of
        // 11 there is no row 11.
        if (rows + 1 < summary.MaxRowCount()) {
            EXPECT_FALSE(summaryCell(data, 0, 2 * g, rows + 1)->Frame.Top.Visible);
        }
    }
    // If all groups were equally tall, the loop above would skip every closing check and still
    // pass.
    bool anyShorter = false;
    for (int g = 0; g < 4; ++g)
        if (summary.GetGroup(g).RowCount() < summary.MaxRowCount()) anyShorter = true;
    EXPECT_TRUE(anyShorter);

    // A value typed into the feeds' value column reaches the plan through its row.
    const int me = summaryRowOf(summary.GetGroup(1), TQARowType::qaME, "Maize bought");
    ASSERT_GE(me, 0);
    ASSERT_EQ(summaryCell(data, 0, 3, me)->State(), TCellState::csEditable);
    // The new text must differ from the present value, or the last check would hold even if the
    // edit did nothing.
    const std::string changed =
        summary.GetGroup(1).GetRow(me).GetValue(plan()) == "12.5" ? "11.5" : "12.5";
    SummaryTyped typed(grid, 0, 3, me, changed);
    data.GetOnAfterEdit()(grid, typed);
    screen.Refresh();
    // The row is read through the screen again after the refresh. Its index is reused, so the
    // refresh must also keep the row in its place.
    EXPECT_EQ(screen.Data().GetGroup(1).GetRow(me).GetValue(plan()), changed);
}

// Two standard System 2 farms open side by side.
class QASummaryAllFarms : public ::testing::Test {
protected:
    // Both farms are filled with the same arguments, so they start out equal and no caption is red
    // before an edit. Selecting the root, not a farm, is what gives the all-farms layout.
    QASummaryAllFarms() {
        TFarmGenerator().FillStandardFarm(m_first, 2, false, 2020);
        TFarmGenerator().FillStandardFarm(m_second, 2, false, 2020);
        m_screen.SetSelObject(&m_root);
    }
    // In this layout the grid group and the summary group share one index, so data(g) and group(g)
    // belong together.
    RAdudIvaruvBand& data(int g) { return m_screen.FairReport().GetGroups(g).Data(); }
    const TQAGroup& group(int g) { return m_screen.Data().GetGroup(g); }
    // Calls the handler directly without looking at the cell's state, so a test can also send an
    // edit that the cell would not accept.
    void edit(int g, int col, int row, const std::string& text) {
        SummaryTyped typed(m_screen.FairReport(), g, col, row, text);
        data(g).OnAfterEdit(m_screen.FairReport(), typed);
    }
    bool anyRedCaption() {
        for (int g = 0; g < 4; ++g)
            for (int r = 0; r < group(g).RowCount(); ++r)
                if (summaryCell(data(g), g, 0, r)->TextColor == TFrameQASummary::DifferentColor)
                    return true;
        return false;
    }

    // The order of these members matters. The farms are references into m_root and need it built
    // first, and the screen comes last so that it is destroyed before the farms it shows.
    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    TFarmData m_root{nullptr};
    TFarm& m_first = *m_root.AddFarm();
    TFarm& m_second = *m_root.AddFarm();
    TFrameQASummary m_screen;
};

TEST_F(QASummaryAllFarms, OneColumnPerFarmAndAGroupPerButton) {
    ASSERT_TRUE(m_screen.IsAllFarms());
    EXPECT_TRUE(m_screen.SubButtonsShown());
    // Column 0 holds the captions and each farm adds one column, so two farms give three columns,
    // the last with index 2.
    EXPECT_EQ(m_screen.ColCount(), 3);
    EXPECT_EQ(m_screen.MaxCol(), 2);
    ASSERT_EQ(m_screen.FairReport().GroupCount(), 4);
    const char* const captions[] = {"Prices", "Feeds", "Land", "Animals"};
    for (int g = 0; g < 4; ++g) {
        EXPECT_EQ(m_screen.SubButtonCaption(g), captions[g]);
        EXPECT_EQ(m_screen.FairReport().GetGroups(g).Caption, captions[g]);
        // Each group has a band of its own height here, with no spare rows to close.
        EXPECT_EQ(data(g).RowCount(), group(g).RowCount());
    }
    m_screen.ClickSubButtonIndex(2);
    EXPECT_EQ(m_screen.FairReport().SelGroup(), 2);
    EXPECT_EQ(m_screen.SubButtonDown(), 2);

    RAdudIvaruvBand& header = m_screen.FairReport().GetGroups(0).ColHeader();
    EXPECT_EQ(header.RowCount(), 2);
    EXPECT_EQ(summaryCell(header, 0, 0, 0)->RowSpan, 2);
    std::string line1;
    std::string line2;
    // The expected lines are split from the farm's own short name, so the check does not depend on
    // how the farm is called. Only the first line is required to hold text.
    SplitInTwoLines(m_second.CompareName().ShortName, line1, line2);
    EXPECT_FALSE(line1.empty());
    EXPECT_EQ(summaryCell(header, 0, 2, 0)->Text(), line1);
    EXPECT_EQ(summaryCell(header, 0, 2, 1)->Text(), line2);
}

TEST_F(QASummaryAllFarms, AnEditChangesOneFarmAndTurnsTheCaptionRed) {
    const int feeds = 1;
    const int me = summaryRowOf(group(feeds), TQARowType::qaME, "Maize bought");
    ASSERT_GE(me, 0);
    const TQARow& row = group(feeds).GetRow(me);
    const std::string before = row.GetValue(*m_first.Plan());
    // The farms must agree before the edit, or a red caption afterwards would prove nothing.
    ASSERT_EQ(row.GetValue(*m_second.Plan()), before);
    EXPECT_EQ(summaryCell(data(feeds), feeds, 0, me)->TextColor, clBlack);
    EXPECT_FALSE(anyRedCaption());
    auto value = summaryCell(data(feeds), feeds, 2, me);
    ASSERT_EQ(value->State(), TCellState::csEditable);
    EXPECT_EQ(value->Color, clWhite);
    EXPECT_EQ(value->Text(), before);

    const std::string changed = before == "12.5" ? "11.5" : "12.5";
    edit(feeds, 2, me, changed);
    ASSERT_GT(UndoLog().Count(), 0);
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Element(),
              "Edit " + row.Caption() + " (Maize bought)");
    m_screen.Refresh();
    // The row is fetched again, so no reference taken before the refresh is used after it.
    const TQARow& edited = group(feeds).GetRow(me);
    EXPECT_EQ(edited.GetValue(*m_first.Plan()), before);
    EXPECT_EQ(edited.GetValue(*m_second.Plan()), changed);
    EXPECT_EQ(summaryCell(data(feeds), feeds, 0, me)->TextColor, TFrameQASummary::DifferentColor);
    // The other row with the same tag stays black: a difference marks its own row, not everything
    // under that tag.
    const int util = summaryRowOf(group(feeds), TQARowType::qaUtil, "Maize bought");
    ASSERT_GE(util, 0);
    EXPECT_EQ(summaryCell(data(feeds), feeds, 0, util)->TextColor, clBlack);

    // With one farm included nothing differs.
    m_second.SetIncludeInReports(false);
    m_screen.Refresh();
    EXPECT_EQ(m_screen.ColCount(), 2);
    EXPECT_FALSE(anyRedCaption());
}

TEST_F(QASummaryAllFarms, AListCellOffersTheColumnsChoices) {
    const int land = 2;
    // The loop stops at the first pasture type row and leaves -1 if there is none.
    int pastureType = -1;
    for (int r = 0; r < group(land).RowCount() && pastureType < 0; ++r)
        if (group(land).GetRow(r).RowType() == TQARowType::qaPastType) pastureType = r;
    ASSERT_GE(pastureType, 0);
    const TQARow& row = group(land).GetRow(pastureType);
    ASSERT_TRUE(row.DropDown());
    for (const int col : {1, 2}) {
        SCOPED_TRACE(col);
        TPlan& plan = *(col == 1 ? m_first : m_second).Plan();
        std::vector<std::string> expected;
        row.FillList(plan, expected);
        // An empty expected list would also match a cell that was never filled.
        ASSERT_FALSE(expected.empty());
        auto cell = summaryCell(data(land), land, col, pastureType, true);
        EXPECT_EQ(cell->Style, TCellStyle::csList);
        EXPECT_EQ(cell->Items, expected);
    }
    // The same cell asked without NeedsList carries no choices, so they are filled on request
    // only.
    EXPECT_TRUE(summaryCell(data(land), land, 1, pastureType)->Items.empty());
}

TEST_F(QASummaryAllFarms, AReadOnlyFarmsColumnIsNotEditable) {
    m_second.SetReadOnly(true);
    m_screen.Refresh();
    const int feeds = 1;
    const int me = summaryRowOf(group(feeds), TQARowType::qaME, "Maize bought");
    ASSERT_GE(me, 0);
    // The first farm's column stays editable, which shows that the lock works per farm and not on
    // the whole grid.
    EXPECT_EQ(summaryCell(data(feeds), feeds, 1, me)->State(), TCellState::csEditable);
    EXPECT_EQ(summaryCell(data(feeds), feeds, 2, me)->State(), TCellState::csDisplay);
    const std::string before = group(feeds).GetRow(me).GetValue(*m_second.Plan());
    const int entries = UndoLog().Count();
    // The edit goes straight to the handler, so the handler itself has to refuse it, leaving
    // neither an undo entry nor a new value.
    edit(feeds, 2, me, before == "12.5" ? "11.5" : "12.5");
    EXPECT_EQ(UndoLog().Count(), entries);
    EXPECT_EQ(group(feeds).GetRow(me).GetValue(*m_second.Plan()), before);
}

}  // namespace
}  // namespace verdane::test
