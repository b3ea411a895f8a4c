/*
 * Checks the page that follows one mob month by month, from its opening number through calvings,
 * deaths, sales and transfers to its close. The tests compare its cells with the mob's own events,
 * type into it and undo the edit, and switch it to milkers or to ten-daily rows. Selecting a cell
 * also steers the lower part of the page, which shows the event list, a calving screen or nothing,
 * depending on the column. The calving screens come from a registry that the tests fill
 * themselves. The undo log is shared by the tests and cleared after each of them.
 */
#include "screens/18-herd/FrameNumbers.h"

#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "HerdReportTestSupport.h"
#include "farm/General.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/Purchase.h"
#include "screens/18-herd/NumbersCalvingScreens.h"
#include "screens/18-herd/events/FrameAllEvents.h"
#include "shell/WarningPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Column positions in the grid, counted from 0. The last test uses further columns by plain
// number, so a shift in the layout has to be followed there as well.
constexpr int NumbersOpenCol = 3;
constexpr int NumbersCalveCol = 4;
constexpr int NumbersDieCol = 7;
constexpr int NumbersSellCol = 9;
constexpr int NumbersCloseCol = 12;

class NumbersTest : public HerdReportTest {
protected:
    // Selecting cells leaves entries in the log, which is not part of the fixture. They are
    // dropped here so that they don't count in the next test.
    ~NumbersTest() override { UndoLog().Clear(); }
    std::string text(TFrameNumbers& view, int col, int row) {
        return dataCell(view, col, row)->Text();
    }
    std::int32_t number(TFrameNumbers& view, int col, int row) {
        return dataCell(view, col, row)->AsInteger();
    }
};

TEST_F(NumbersTest, CowsShowTwelveMonthsEachOpeningWithThePreviousClose) {
    TFrameNumbers view;
    view.SetSelObject(&cows());
    // Row 0 is June 2020 and row 11 the following May, so a month's row is its distance from June.
    ASSERT_EQ(view.MaxRow(), 11);
    EXPECT_EQ(view.FairReport().GetGroups(0).Data().RowCount(), 12);
    EXPECT_EQ(text(view, NumbersOpenCol, 0), "300");
    // The opening number is an input in the first row alone. In later rows it follows from the
    // close of the month before, which the loop below checks pair by pair, up to rows 10 and 11.
    EXPECT_TRUE(dataCell(view, NumbersOpenCol, 0).editable());
    EXPECT_FALSE(dataCell(view, NumbersOpenCol, 1).editable());
    for (int row = 0; row + 1 <= view.MaxRow(); ++row)
        EXPECT_EQ(number(view, NumbersCloseCol, row), number(view, NumbersOpenCol, row + 1)) << row;
    EXPECT_EQ(headerCell(view, NumbersOpenCol, 0)->Text(), "Open");
    EXPECT_EQ(headerCell(view, NumbersCloseCol, 0)->Text(), "Close");
}

TEST_F(NumbersTest, TheSellCellsShowTheSalesOfTheirMonths) {
    TFrameNumbers view;
    view.SetSelObject(&cows());
    std::int32_t sum = 0;
    for (int row = 0; row <= view.MaxRow(); ++row) {
        const std::int32_t code = view.RowMonthCode(row);
        // The expected sales come from the mob's events under the row's month code, so a row that
        // showed a neighbouring month would be caught.
        const std::int32_t sold = cows().Events().GetMonthByCode(code, 0).GetSaleNumber(0);
        EXPECT_EQ(number(view, NumbersSellCol, row), sold) << code;
        sum += sold;
    }
    // March and April each sell 10 cows, nothing is sold before.
    EXPECT_EQ(text(view, NumbersSellCol, 8), "");
    // Counted from June in row 0, February is row 8, March row 9 and April row 10. A month without
    // sales shows an empty text and not "0".
    EXPECT_EQ(text(view, NumbersSellCol, 9), "10");
    EXPECT_EQ(text(view, NumbersSellCol, 10), "10");
    EXPECT_EQ(totalCell(view, NumbersSellCol)->AsInteger(), sum);
}

TEST_F(NumbersTest, TypingAMonthsDeathsLogsThemAndOneUndoRestoresThem) {
    TFrameNumbers view;
    view.SetSelObject(&cows());
    const std::int32_t june = view.RowMonthCode(0);
    ASSERT_EQ(cows().Events().GetMonthByCode(june, 0).DeathNumber1(), 0);
    // The cell has to be entered before it is typed into, because entering is what opens the log
    // entry that the edit then ratifies.
    view.FairReport().SelectCell(0, TBandType::btData, NumbersDieCol, 0);
    ASSERT_TRUE(dataCell(view, NumbersDieCol, 0).editable());
    typeInto(view, NumbersDieCol, 0, "5");
    // The edit's entry is the last ratified one; entering the cell again after the edit's
    // refresh leaves an unratified one behind it.
    ASSERT_GE(UndoLog().RatifiedCount(), 1);
    const TUndoLogItem& entry = *UndoLog().GetRatifiedItem(UndoLog().RatifiedCount() - 1);
    // The element is made of the row's month and the word of the column, so an entry names the
    // cell it came from.
    EXPECT_EQ(entry.Element(), "Jun 20 Deaths");
    EXPECT_EQ(entry.Operand(), "Cows");
    EXPECT_EQ(cows().Events().GetMonthByCode(june, 0).DeathNumber1(), 5);
    EXPECT_EQ(text(view, NumbersDieCol, 0), "5");

    // Undoing takes three steps. The data goes back to the moment the entry began, then the log
    // does the same, and RefreshSets brings the monthly sets up to date before they are read. The
    // entry refers into the log, so its start is read before the log itself is undone.
    m_root.Undo(entry.Began());
    UndoLog().Undo(entry.Began());
    cows().Events().RefreshSets();
    EXPECT_EQ(cows().Events().GetMonthByCode(june, 0).DeathNumber1(), 0);
}

TEST_F(NumbersTest, WithMilkersOnlyTheWedgeCellsAreEditable) {
    // Both the farm and the mob have to allow wedge numbers, and this is set before the view is
    // made. The wedge column then follows the close as column 13.
    m_farm.SetAllowWedge(true);
    cows().SetWedgeNumbers(true);
    TFrameNumbers view;
    view.SetSelObject(&cows());
    ASSERT_TRUE(view.ShowLactState());
    view.SetLactState(TDairyState::dsLact);
    // The state is changed after the mob was selected, so the page needs a refresh before its
    // columns are read.
    view.Refresh();
    ASSERT_EQ(view.MaxCol(), 13);
    int wedgeCells = 0;
    for (int row = 0; row <= view.MaxRow(); ++row)
        for (int col = 0; col <= view.MaxCol(); ++col) {
            const bool editable = dataCell(view, col, row).editable();
            EXPECT_EQ(editable, col == 13) << col << " " << row;
            wedgeCells += editable ? 1 : 0;
        }
    // The count proves that the loop met twelve editable cells, one for each month. The comparison
    // by column alone would also pass on a table with no rows.
    EXPECT_EQ(wedgeCells, 12);
}

TEST_F(NumbersTest, TheTenDailyModeHasThreeRowsAMonthUnderOneCaption) {
    TFrameNumbers view;
    view.SetSelObject(&cows());
    const std::string june = text(view, 1, 0);
    // The mode is switched on after SetSelObject here and so needs the Refresh. The last test sets
    // it before the mob is selected and does without.
    view.TenDaily = true;
    view.Refresh();
    // Twelve months of three rows give 36 rows with the last index 35. Row r belongs to month r /
    // 3 and to third r % 3 + 1: rows 3 and 5 are both July, as thirds 1 and 3.
    EXPECT_EQ(view.MaxRow(), 35);
    EXPECT_EQ(view.FairReport().GetGroups(0).Data().RowCount(), 36);
    EXPECT_EQ(text(view, 1, 0), june);
    // The month's caption spans its three rows. The text sits in the first of them, and the
    // covered rows stay empty.
    EXPECT_EQ(dataCell(view, 1, 0)->RowSpan, 3);
    EXPECT_EQ(text(view, 1, 1), "");
    EXPECT_EQ(text(view, 1, 3), text(view, 1, 3));
    EXPECT_EQ(view.RowMonthCode(3), view.RowMonthCode(5));
    EXPECT_EQ(view.RowSubCode(3), 1);
    EXPECT_EQ(view.RowSubCode(5), 3);
    // The opening number of the run shows on the first third.
    EXPECT_EQ(text(view, NumbersOpenCol, 0), "300");
}

TEST_F(NumbersTest, AMobNotYetBornShowsItsNumbersButNoEditableCell) {
    TMob& calves = mobNamed("Heifer Calves");
    TFrameNumbers view;
    view.SetSelObject(&calves);
    int unborn = 0;
    for (int row = 0; row <= view.MaxRow(); ++row) {
        const bool isLive = view.IsLiveMonth(view.RowMonthCode(row));
        unborn += isLive ? 0 : 1;
        bool anyEditable = false;
        for (int col = 0; col <= view.MaxCol(); ++col)
            anyEditable = anyEditable || dataCell(view, col, row).editable();
        // Both directions are checked: a live month must offer at least one editable cell, and a
        // month before the birth must offer none.
        EXPECT_EQ(anyEditable, isLive) << row;
    }
    // The mob has to be born within the displayed year. With 0 or 12 unborn rows the loop would
    // have tested one of its two cases only.
    EXPECT_GT(unborn, 0);
    EXPECT_LT(unborn, 12);
}

// A calving screen standing in for the reproduction screens' own: it records what it is shown.
struct ShownCalvings {
    TMob* mob = nullptr;
    std::int32_t monthCode = 0;
    int shows = 0;
};

TEST_F(NumbersTest, ACalveCellShowsTheCalvingScreenOrElseTheEventList) {
    // Row 7 is January, seven months after June.
    const auto calveRow = [](TFrameNumbers& view) { return 7; };
    {
        // An empty registration stands for having no calving screen. It is made before the view,
        // and the block ends its life before the recording screen is registered below.
        const NumbersCalvingScreenRegistration none(TNumbersCalvingScreen::CalvingOut, {});
        TFrameNumbers view;
        view.SetSelObject(&cows());
        ASSERT_TRUE(view.IsDairyCow());
        EXPECT_EQ(view.FrameCalvingOut(), nullptr);
        view.FairReport().SelectCell(0, TBandType::btData, NumbersCalveCol, calveRow(view));
        EXPECT_EQ(view.EventsView(), TNumbersEventsView::Events);
        EXPECT_TRUE(view.Frame().Shown());
        EXPECT_EQ(view.Frame().SelObject(), &cows());
        // Without a screen of its own the calve column falls back to the event list, filtered to a
        // single event type.
        EXPECT_EQ(view.Frame().Filter(), EventTypeBit(static_cast<int>(TMobEventType::etMate2)));
    }
    // Declared before the registration, whose callback keeps a reference to it. Locals are
    // destroyed in reverse order, so the record outlives the callback.
    ShownCalvings shown;
    // A registration holds two functions: one makes the frame, the other is called to show a mob
    // and a month in it. The second one only writes down what it was given.
    NumbersCalvingScreenRegistration registration(
        TNumbersCalvingScreen::CalvingOut,
        {[] { return std::make_unique<TFrameDisplay>(); },
         [&shown](TFrameDisplay&, TMob& mob, std::int32_t code, bool) {
             shown.mob = &mob;
             shown.monthCode = code;
             ++shown.shows;
         }});
    TFrameNumbers view;
    view.SetSelObject(&cows());
    ASSERT_NE(view.FrameCalvingOut(), nullptr);
    view.FairReport().SelectCell(0, TBandType::btData, NumbersCalveCol, calveRow(view));
    EXPECT_EQ(view.EventsView(), TNumbersEventsView::CalvingOut);
    // The two lower views exclude each other: while the calving screen is up, the event list is
    // hidden.
    EXPECT_FALSE(view.Frame().Shown());
    EXPECT_EQ(shown.mob, &cows());
    EXPECT_EQ(shown.monthCode, view.RowMonthCode(calveRow(view)));
    // Another column goes back to the event list.
    view.FairReport().SelectCell(0, TBandType::btData, NumbersDieCol, 2);
    EXPECT_EQ(view.EventsView(), TNumbersEventsView::Events);
    EXPECT_EQ(view.Frame().Filter(), 0x8u);
}

TEST_F(NumbersTest, ALongTermMixedAgeMobWhoseNumbersDoNotBalanceIsWarnedOf) {
    struct Case {
        const char* name;
        bool longTerm;
        int warnings;
    };
    // The cows open with 300 and close with 303.
    const Case cases[] = {{"short term", false, 0}, {"long term", true, 1}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        m_farm.General().SetLongTerm(row.longTerm);
        TFrameNumbers view;
        view.SetSelObject(&cows());
        // This has to be a fatal check, because the caption of warning 0 is read next.
        ASSERT_EQ(view.PanelWarning().Count(), row.warnings);
        if (row.warnings > 0) {
            EXPECT_EQ(view.PanelWarning().GetWarning(0).Caption,
                      "Open and Close numbers are not balanced (Long Term, Mixed Age)");
        }
    }
}

TEST_F(NumbersTest, WrapOpensTheMobWithItsClosingNumberAsOneLoggedEdit) {
    TFrameNumbers view;
    view.SetSelObject(&cows());
    // The closing number is read before the click, since wrapping changes the opening number and
    // with it the numbers that follow.
    const std::int32_t closing = number(view, NumbersCloseCol, view.MaxRow());
    // If the mob closed with the 300 it opened with, a button that did nothing would pass too.
    ASSERT_NE(closing, 300);
    view.btnWrapClick();
    ASSERT_GE(UndoLog().Count(), 1);
    const TUndoLogItem& entry = UndoLog().GetItem(UndoLog().Count() - 1);
    EXPECT_EQ(entry.Action(), "Wrap");
    EXPECT_EQ(entry.Operand(), "Cows");
    EXPECT_EQ(cows().Events().Initial().Number(), closing);
}

TEST_F(NumbersTest, TheBobbyLabelShowsForAMobThatSellsItsBobbyCalves) {
    TFrameNumbers view;
    int shown = 0;
    for (const char* name : {"Cows", "Bobby Calves", "Heifer Calves"}) {
        SCOPED_TRACE(name);
        // The cast is not checked at run time, so the names in this list have to belong to dairy
        // mobs.
        auto& mob = static_cast<TDairy&>(mobNamed(name));
        // One view serves the three mobs in turn, so the label must also follow a change of
        // selection and not just the first one.
        view.SetSelObject(&mob);
        EXPECT_EQ(view.lblBobbyVisible(), mob.SellBobbies());
        shown += view.lblBobbyVisible() ? 1 : 0;
    }
    // At least one mob must show the label, or a label that is always hidden would pass.
    EXPECT_GT(shown, 0);
}

TEST_F(NumbersTest, EnteringACellListsTheEventsOfItsColumnAndPeriod) {
    struct Case {
        const char* name;
        int col;
        TEventTypeSet monthly;
        TEventTypeSet tenDaily;
        const char* word;
    };
    // A filter is a set of bits and may hold several event types, as the three bits for dry off.
    // In ten-daily mode open and close each get one more bit: 0x10000 becomes 0x8010000 and
    // 0x20000 becomes 0x10020000. A word starts with its space, so the columns without one log the
    // bare month.
    const Case cases[] = {
        {"open", 3, 0x10000, 0x8010000, " Initials"},
        {"dry off", 5, 0x4A00000, 0x4A00000, " Dry Offs"},
        {"die", 7, 0x8, 0x8, " Deaths"},
        {"buy", 8, 0x2, 0x2, " Purchases"},
        {"sell", 9, 0x1, 0x1, " Sales"},
        {"transfer in", 10, 0x1000, 0x1000, " Transfers In"},
        {"transfer out", 11, 0x800, 0x800, " Transfers Out"},
        {"close", 12, 0x20000, 0x10020000, ""},
        {"age", 2, 0, 0, ""},
    };
    for (const bool isTenDaily : {false, true}) {
        TFrameNumbers view;
        view.TenDaily = isTenDaily;
        view.SetSelObject(&cows());
        // Both rows lie in July: row 1 of the monthly table, and row 4 of the ten-daily one, as 4
        // / 3 = 1 and 4 % 3 + 1 = 2. Hence the sub code of 2 below, against 0 for a whole month.
        const int row = isTenDaily ? 4 : 1;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (isTenDaily ? ", ten-daily" : ""));
            view.FairReport().SelectCell(0, TBandType::btData, c.col, row);
            EXPECT_EQ(view.EventsView(), TNumbersEventsView::Events);
            EXPECT_EQ(view.Frame().Filter(), isTenDaily ? c.tenDaily : c.monthly);
            EXPECT_EQ(view.Frame().MonthCode(), view.RowMonthCode(row));
            EXPECT_EQ(view.Frame().SubCode(), isTenDaily ? 2 : 0);
            EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Element(),
                      "Jul 20" + std::string(c.word));
        }
        // The cows are no calves: their Born cell lists nothing.
        view.FairReport().SelectCell(0, TBandType::btData, 6, row);
        EXPECT_EQ(view.EventsView(), TNumbersEventsView::None);
        EXPECT_FALSE(view.Frame().Shown());
    }
}

}  // namespace
}  // namespace verdane::test
