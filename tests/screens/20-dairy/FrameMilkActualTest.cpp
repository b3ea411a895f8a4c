// The milk actuals editor on the standard farm: its farm grid, its period bar and its edits.
#include "screens/20-dairy/FrameMilkActual.h"

#include "Common/UndoDaily.h"
#include "DairyIntakeTestSupport.h"
#include "MilkEditorTestSupport.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MilkPeriodSet.h"
#include "dairy/MonthMilk.h"
#include "dairy/MonthMilkData.h"
#include "model/SimpleField.h"
#include "platform/rtl/FormatFloat.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Month codes are the year times 100 plus the month, so 202010 is the month the grid's title
// prints as "October 20".
constexpr std::int32_t kActualsOctober = 202010;

// Each test puts the editor on a period with open(), changes cells through type(), and then checks
// both the grid's text and the plan behind it, so an edit that shows but is not stored, or the
// reverse, fails.
class MilkActuals : public DairyIntakeTest {
protected:
    // GoogleTest builds a new fixture for each test, so the snapshot is taken before the body runs
    // and before open() first hands the plan to the editor.
    MilkActuals() { m_farm.SaveSnapshot(); }
    TPlan& plan() { return *m_farm.Plan(); }
    // The editor on the plan at a month and third.
    void open(std::int32_t code, std::int32_t sub) {
        // The sub code picks the part of the month: 0 is the whole month and 1 to 3 are its
        // thirds. Some tests call this several times on the same editor, so both codes are set
        // anew each time and the Refresh at the end follows them.
        m_editor.Month().SetCode(code);
        m_editor.Month().SetSubCode(sub);
        m_editor.SetSelObject(&plan());
        m_editor.Refresh();
    }
    RAdudIvaruv& farmGrid() { return m_editor.FairReport(); }
    // Makes a new cell on each call, so a check after an edit does not look at a cell built before
    // it.
    MilkGridCell cell(int col, int row) { return MilkGridCell(farmGrid(), col, row); }
    std::string text(int col, int row) { return cell(col, row)->Text(); }
    // True does not mean that the value was stored: "-5" returns true although the editor refuses
    // it, while "12a" returns false. Tests that care must also look at the plan or the messages.
    bool type(int col, int row, const std::string& entry) {
        return typeIntoCell(farmGrid(), col, row, entry);
    }
    // Reads the flag by day instead of by month and third, so a test can look at the days just
    // outside a period.
    bool sentFlagOnDay(std::int32_t day) { return plan().UseActualNet().GetValueAt(day); }
    // PeriodDays hands back both ends of the period through its last two arguments; the last day
    // is not used here. For 202010 and third 2 the result is the day number of 11 October.
    static std::int32_t firstDay(std::int32_t code, std::int32_t sub) {
        std::int32_t first = 0;
        std::int32_t last = 0;
        TUndoDaily::PeriodDays(code, sub, first, last);
        return first;
    }
    // The month's pointer is used without a check, so the code has to be a month the plan holds.
    // The result is a reference into the plan, not a copy.
    TMonthMilkData& milk(std::int32_t code, std::int32_t sub) {
        return plan().MilkPeriods().GetMonthByCode(code, sub)->Data();
    }

    // Declared before the editor, so it is constructed first and destroyed last, and is there for
    // the editor's whole life.
    MilkMessages m_messages;
    TFrameMilkActual m_editor;
};

// The grid's columns are 1 for the captions, 2 for the sent figures, 3 for their units, 4 for the
// withheld figures and 5 for their units. Rows 2 to 5 are volume, fat, protein and solids.
TEST_F(MilkActuals, TheFarmGridShowsThePeriodsCaptionsUnitsAndModelledCalfMilk) {
    open(kActualsOctober, 1);
    EXPECT_EQ(m_editor.Title().PageName(), "Milk Actuals");
    EXPECT_EQ(m_editor.Title().HelpPage(), "milkactuals");
    EXPECT_EQ(text(0, 0), "Total Farm Production (1-10 October 20)");
    EXPECT_EQ(cell(0, 0)->ColSpan, 7);
    EXPECT_TRUE(cell(0, 0)->Bold);
    EXPECT_EQ(text(2, 1), "Sent to Factory");
    EXPECT_EQ(text(4, 1), "Withheld");
    const std::vector<std::string> labels = {"Volume", "Fat", "Protein", "Milk Solids"};
    const std::vector<std::string> units = {"litres", "kg", "kg", "kg"};
    for (int row = 2; row <= 5; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(text(1, row), labels[static_cast<std::size_t>(row - 2)]);
        EXPECT_EQ(cell(1, row)->Alignment, TCellAlignment::caRight);
        EXPECT_EQ(text(3, row), units[static_cast<std::size_t>(row - 2)]);
        EXPECT_EQ(cell(3, row)->Alignment, TCellAlignment::caLeft);
        // Nothing is entered yet: the sent cells are empty, white and editable.
        if (row <= 4) {
            EXPECT_EQ(text(2, row), "");
            EXPECT_EQ(cell(2, row)->Color, clWhite);
            EXPECT_EQ(cell(2, row)->State(), TCellState::csEditable);
        }
    }
    // The solids row is the sum of fat and protein, so its cell can be selected but not typed
    // into, and it has the fill of a read-only cell.
    EXPECT_EQ(cell(2, 5)->Color, clInputFill);
    EXPECT_EQ(cell(2, 5)->State(), TCellState::csSelectable);
    EXPECT_EQ(text(4, 3), "(calf milk & penicillin)");
    EXPECT_EQ(text(5, 2), "litres");
    EXPECT_EQ(text(5, 5), "kg");
    // The withheld cell shows the model's calf milk in grey until an actual is entered.
    const float calfLitres = milk(kActualsOctober, 1).ModelCalfMilk().Litres().Total();
    // With no modelled calf milk the grey cell would have nothing to show, so the test stops here
    // instead of comparing an empty case.
    ASSERT_GT(calfLitres, 0);
    EXPECT_EQ(text(4, 2), FormatFloat(",0", calfLitres));
    EXPECT_EQ(cell(4, 2)->TextColor, RGB(128, 128, 128));
    EXPECT_EQ(cell(0, 1)->Color, clBtnFace);
    EXPECT_EQ(cell(0, 1)->Frame.Top.Width, 5);
    EXPECT_DOUBLE_EQ(cell(0, 3)->ColWidth, 0.1);
    EXPECT_DOUBLE_EQ(cell(5, 3)->ColWidth, 0.6);
    // One milking mob: no split among mobs.
    EXPECT_FALSE(m_editor.MobPanelVisible());
}

// The editor is not locked here: it is the month itself that makes the cells read-only. The sent
// cells and the withheld volume take the same fill as the solids cell of an open month.
TEST_F(MilkActuals, APeriodWithoutModelledMilkIsReadOnlyColoured) {
    open(202006, 0);
    EXPECT_EQ(text(0, 0), "Total Farm Production (June 20)");
    for (int row = 2; row <= 4; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(cell(2, row)->Color, clInputFill);
        EXPECT_EQ(cell(2, row)->State(), TCellState::csSelectable);
    }
    EXPECT_EQ(cell(4, 2)->Color, clInputFill);
}

// The three entries are made in the middle third so that there is a neighbour on both sides to
// prove untouched. The fat is typed with a thousands separator, and "2,400" has to be stored as
// 2400.
TEST_F(MilkActuals, SentVolumeFatAndProteinSetTheThirdsTotalsAndItsFlagOnly) {
    open(kActualsOctober, 2);
    EXPECT_TRUE(type(2, 2, "60000"));
    EXPECT_TRUE(type(2, 3, "2,400"));
    EXPECT_TRUE(type(2, 4, "2000"));
    EXPECT_FLOAT_EQ(plan().ActualNetMilk().GetTotalByMonth(kActualsOctober, 2), 60000);
    EXPECT_FLOAT_EQ(plan().ActualNetFat().GetTotalByMonth(kActualsOctober, 2), 2400);
    EXPECT_FLOAT_EQ(plan().ActualNetProtein().GetTotalByMonth(kActualsOctober, 2), 2000);
    EXPECT_FLOAT_EQ(plan().ActualNetFat().GetTotalByMonth(kActualsOctober, 1), 0);
    EXPECT_FLOAT_EQ(plan().ActualNetFat().GetTotalByMonth(kActualsOctober, 3), 0);
    // The second third runs from 11 to 20 October, so the first day and the first day plus 9 are
    // flagged, while 10 and 21 October, one day outside at either end, are not.
    EXPECT_TRUE(sentFlagOnDay(firstDay(kActualsOctober, 2)));
    EXPECT_TRUE(sentFlagOnDay(firstDay(kActualsOctober, 2) + 9));
    EXPECT_FALSE(sentFlagOnDay(firstDay(kActualsOctober, 2) - 1));
    EXPECT_FALSE(sentFlagOnDay(firstDay(kActualsOctober, 3)));
    // The grid shows them, with the solids they add up to and, as October's withheld milk has
    // solids, the farm's total.
    EXPECT_EQ(text(2, 2), "60,000");
    // 2,400 kg of fat and 2,000 kg of protein; the solids are never typed.
    EXPECT_EQ(text(2, 5), "4,400");
    ASSERT_GT(milk(kActualsOctober, 2).BestCalfMilk().Solids().Total(), 0);
    // The expected text is formed from the plan's own gross figure, because the withheld solids in
    // it come from the model and are not a number the test entered.
    EXPECT_EQ(text(2, 6),
              "(Total " +
                  FormatFloat(",0", milk(kActualsOctober, 2).BestGrossMilk().Solids().Total()) +
                  " kg)");
    EXPECT_EQ(cell(2, 6)->ColSpan, 3);
    // The withheld volume, once entered, is black; clearing it goes back to the model's.
    EXPECT_TRUE(type(4, 2, "1500"));
    EXPECT_TRUE(plan().UseActualCalfMilk().GetByMonth(kActualsOctober, 2));
    EXPECT_EQ(text(4, 2), "1,500");
    EXPECT_EQ(cell(4, 2)->TextColor, clBlack);
    // An empty entry takes the flag off instead of storing a zero, which is why the cell turns
    // grey again.
    EXPECT_TRUE(type(4, 2, ""));
    EXPECT_FALSE(plan().UseActualCalfMilk().GetByMonth(kActualsOctober, 2));
    EXPECT_EQ(cell(4, 2)->TextColor, RGB(128, 128, 128));
}

// Clearing one sent cell empties all three with their totals: none comes back when another is
// typed again.
TEST_F(MilkActuals, ClearingTheFatCellClearsAllThreeSentTotals) {
    open(kActualsOctober, 1);
    type(2, 2, "60000");
    type(2, 3, "2400");
    type(2, 4, "2000");
    // A lone space counts as an empty entry.
    EXPECT_TRUE(type(2, 3, " "));
    EXPECT_FALSE(plan().UseActualNet().GetByMonth(kActualsOctober, 1));
    for (int row = 2; row <= 4; ++row) EXPECT_EQ(text(2, row), "") << row;
    EXPECT_FLOAT_EQ(plan().ActualNetMilk().GetTotalByMonth(kActualsOctober, 1), 0);
    EXPECT_FLOAT_EQ(plan().ActualNetProtein().GetTotalByMonth(kActualsOctober, 1), 0);
    // Typing the protein sets the third's flag again. Had the clearing only dropped the flag and
    // kept the totals, the volume cell would now show 60,000 again.
    type(2, 4, "1900");
    EXPECT_EQ(text(2, 2), "");
    EXPECT_EQ(text(2, 4), "1,900");
}

// There are two refusals. "-5" is a number, so it gets as far as the editor, which turns it down
// with its own message; "12a" is not a number, and typing it already fails.
TEST_F(MilkActuals, ANegativeOrNonNumericEntryIsRefusedAndChangesNothing) {
    open(kActualsOctober, 1);
    type(2, 3, "2400");
    // The message list is compared as a whole, so it is emptied before each entry whose message is
    // checked.
    m_messages.texts.clear();
    EXPECT_TRUE(type(2, 3, "-5"));
    EXPECT_EQ(m_messages.texts, std::vector<std::string>{"Actual milk cannot be less than 0."});
    EXPECT_FLOAT_EQ(plan().ActualNetFat().GetTotalByMonth(kActualsOctober, 1), 2400);
    EXPECT_TRUE(type(4, 2, "-1"));
    EXPECT_FALSE(plan().UseActualCalfMilk().GetByMonth(kActualsOctober, 1));
    m_messages.texts.clear();
    EXPECT_FALSE(type(2, 4, "12a"));
    EXPECT_EQ(m_messages.texts, std::vector<std::string>{"'12a' is not a valid number."});
    EXPECT_FLOAT_EQ(plan().ActualNetProtein().GetTotalByMonth(kActualsOctober, 1), 0);
    // The flag comes from the 2400 typed at the start, and the refused entries must leave it on.
    EXPECT_TRUE(plan().UseActualNet().GetByMonth(kActualsOctober, 1));
    // Such text reaching the editor by another way than the grid's editor is refused as well.
    TReportCellDraw edit(&farmGrid());
    edit.Col = 2;
    edit.Row = 3;
    edit.SetText("x");
    // Column 2, row 3 is the fat cell, so the plan must still hold the 2400 from the first entry.
    m_editor.FarmAfterEdit(farmGrid(), edit);
    EXPECT_FLOAT_EQ(plan().ActualNetFat().GetTotalByMonth(kActualsOctober, 1), 2400);
}

TEST_F(MilkActuals, TheTotalNoteShowsOnlyWithSentActualsAndWithheldSolids) {
    struct Case {
        const char* name;
        std::int32_t code;
        bool sent;
        bool shown;
    };
    // The order matters, as the cases share one plan: the second October case types an empty fat
    // cell to remove the 7000 that the first one left behind.
    const Case cases[] = {
        {"October, sent entered", kActualsOctober, true, true},
        {"October, nothing entered", kActualsOctober, false, false},
        {"November has no withheld solids", 202011, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.code, 0);
        type(2, 3, c.sent ? "7000" : "");
        // A search from the back limited to position 0 can match only at the start of the text, so
        // this asks whether the note begins with "(Total ".
        EXPECT_EQ(text(2, 6).rfind("(Total ", 0) == 0, c.shown) << text(2, 6);
    }
}

// The run goes from June 2020 to May 2021. A whole month steps by months, so June has nothing
// before it; a third steps by thirds, so June's second third can still go back to its first, and
// May's second can go on to its third.
TEST_F(MilkActuals, TheArrowsStopAtTheRunsEnds) {
    struct Case {
        const char* name;
        std::int32_t code;
        std::int32_t sub;
        bool previous;
        bool next;
    };
    const Case cases[] = {
        {"first month, whole", 202006, 0, false, true},
        {"first month, first third", 202006, 1, false, true},
        {"first month, second third", 202006, 2, true, true},
        {"last month, whole", 202105, 0, true, false},
        {"last month, last third", 202105, 3, true, false},
        {"last month, second third", 202105, 2, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.code, c.sub);
        EXPECT_EQ(m_editor.MonthBar().btnPrev().Enabled(), c.previous);
        EXPECT_EQ(m_editor.MonthBar().btnNext().Enabled(), c.next);
    }
    // Stepping by thirds runs into the next month.
    open(202010, 3);
    m_editor.MonthBar().btnNextClick();
    EXPECT_EQ(m_editor.Month().Code(), 202011);
    EXPECT_EQ(m_editor.Month().SubCode(), 1);
    EXPECT_EQ(text(0, 0), "Total Farm Production (1-10 November 20)");
}

TEST_F(MilkActuals, TheMonthAndThirdMenusChooseThePeriod) {
    open(0, 0);
    // Month code 0 is the first display month.
    EXPECT_EQ(m_editor.Month().Code(), 202006);
    TMilkMonthBar& bar = m_editor.MonthBar();
    ASSERT_EQ(bar.MonthMenu().Count(), 12);
    EXPECT_EQ(bar.MonthMenu().Item(0).Caption, "June 20");
    EXPECT_EQ(bar.MonthMenu().Item(11).Caption, "May 21");
    // Items count from the first display month, so item 8 is June plus eight months, February
    // 2021.
    bar.MonthMenu().Click(8);
    EXPECT_EQ(m_editor.Month().Code(), 202102);
    EXPECT_EQ(bar.btnMonth().Caption(), "February 21");
    // The ticks are read after the button's click, and the tick must have moved from June to the
    // chosen month.
    bar.btnMonthClick();
    EXPECT_TRUE(bar.MonthMenu().Item(8).Checked);
    EXPECT_FALSE(bar.MonthMenu().Item(0).Checked);
    bar.btnSubMonthClick();
    // The last third takes what is left of the month, here the eight days from 21 to 28 February
    // 2021. Item 0 is the whole month, so an item's index is also its sub code.
    EXPECT_EQ(bar.SubMonthMenu().Item(3).Caption, "21-28");
    EXPECT_TRUE(bar.SubMonthMenu().Item(0).Checked);
    bar.SubMonthMenu().Click(3);
    EXPECT_EQ(m_editor.Month().SubCode(), 3);
    EXPECT_EQ(bar.btnSubMonth().Caption(), "21-28");
    EXPECT_EQ(text(0, 0), "Total Farm Production (21-28 February 21)");
    // The month menu is filled once.
    m_editor.Refresh();
    // A second fill on top of the first would leave 24 items.
    EXPECT_EQ(bar.MonthMenu().Count(), 12);
}

TEST_F(MilkActuals, LockedNothingIsEditable) {
    m_editor.SetLocked(true);
    open(kActualsOctober, 0);
    for (int row = 2; row <= 4; ++row)
        EXPECT_EQ(cell(2, row)->State(), TCellState::csSelectable) << row;
    EXPECT_EQ(cell(4, 2)->State(), TCellState::csSelectable);
    TReportCellDraw edit(&farmGrid());
    edit.Col = 2;
    edit.Row = 3;
    edit.SetText("2400");
    // Calls the edit handler directly, past the cell's state, because the lock has to hold there
    // too and not just in how the cells look.
    m_editor.FarmAfterEdit(farmGrid(), edit);
    EXPECT_FALSE(plan().UseActualNet().GetByMonth(kActualsOctober, 0));
}

TEST_F(MilkActuals, HelpAndDoneGoToTheHost) {
    open(kActualsOctober, 0);
    std::vector<std::pair<std::string, bool>> pages;
    int closes = 0;
    // The flag that goes with the page is true on the first press of Help and false on the second,
    // so both presses are logged in order.
    m_editor.OnShowHelpPage = [&](const std::string& page, bool first) {
        pages.emplace_back(page, first);
    };
    m_editor.OnCloseForm = [&] { ++closes; };
    m_editor.btnHelp().Click();
    m_editor.btnHelp().Click();
    const std::vector<std::pair<std::string, bool>> expected = {{"milkactuals", true},
                                                                {"milkactuals", false}};
    EXPECT_EQ(pages, expected);
    m_editor.btnDone().Click();
    EXPECT_EQ(closes, 1);
}

TEST_F(MilkActuals, TheRequiredHeightStacksTheBarsAndTheFarmGrid) {
    open(kActualsOctober, 0);
    // Seven rows of 20 points at the screen's 96 pixels per inch, and the grid's 3 pixels.
    const int grid = 7 * 26 + 3;
    // 20 points at 96 pixels per inch are 26.67 pixels, cut to 26, so the grid is 7 * 26 + 3 = 185
    // high. The grid panel adds the 15 above it, making 200; the whole height adds the three bars
    // and another 15 below.
    EXPECT_EQ(m_editor.RequiredHeight(), 15 + grid + TFrameMilkActual::BottomBarHeight +
                                             TFrameMilkActual::ToolBarHeight +
                                             TFrameMilkActual::SubToolBarHeight + 15);
    EXPECT_EQ(m_editor.GridPanelHeight(), 15 + grid);
    EXPECT_EQ(farmGrid().MinHeightWithoutScrolling(), grid);
}

}  // namespace
}  // namespace verdane::test
