#include "controls/DatePanel.h"

#include "ControlsTestSupport.h"
#include "controls/CalCellList.h"
#include "controls/CalMonthList.h"
#include "controls/MiniButton.h"
#include "controls/PaintPanel.h"
#include "controls/PopupDateForm.h"
#include "controls/PopupScreen.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/rtl/DateTime.h"

#include <QScrollBar>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane {
namespace {

using testing_support::sendMouse;

int day(int year, int month, int dayOfMonth) {
    return static_cast<int>(EncodeDate(year, month, dayOfMonth));
}

TEST(TCalMonth, StartDaysAndCaption) {
    const TCalMonth february(2024, 2);
    EXPECT_EQ(february.StartDate(), day(2024, 2, 1));
    EXPECT_EQ(february.Days(), 29);
    EXPECT_EQ(february.AsString(), "February 2024");
    EXPECT_EQ(february.GetDateByDay(29), day(2024, 2, 29));
}

TEST(TCalMonthList, BuildsTheMonthsOfTheRange) {
    struct Row {
        const char* name;
        int date1;
        int date2;
        int selDate;
        int count;
        int selIndex;
        int firstYear;
        int firstMonth;
    };
    const Row rows[] = {
        {"range across a year end", day(2023, 11, 20), day(2024, 2, 1), day(2024, 1, 5), 4, 2, 2023,
         11},
        {"last month's first day within", day(2024, 1, 31), day(2024, 3, 1), day(2024, 1, 1), 3, 0,
         2024, 1},
        {"minimum after maximum: the date's month", day(2024, 5, 1), day(2024, 4, 1),
         day(2020, 7, 9), 1, 0, 2020, 7},
        {"minimum 0: the date's month", 0, day(2024, 4, 1), day(2021, 3, 9), 1, 0, 2021, 3},
        {"one day", day(2024, 4, 9), day(2024, 4, 9), day(2024, 4, 9), 1, 0, 2024, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TCalMonthList months;
        months.Build(row.date1, row.date2, row.selDate);
        ASSERT_EQ(months.Count(), row.count);
        EXPECT_EQ(months.SelIndex(), row.selIndex);
        EXPECT_EQ(months.GetMonth(0).Year(), row.firstYear);
        EXPECT_EQ(months.GetMonth(0).Month(), row.firstMonth);
    }
}

TEST(TCalMonthList, ASelDateOutsideTheRangeKeepsSelIndexAndSelClamps) {
    TCalMonthList months;
    months.SetSelIndex(7);
    months.Build(day(2024, 1, 1), day(2024, 3, 1), day(2025, 1, 1));
    EXPECT_EQ(months.SelIndex(), 7);
    EXPECT_EQ(months.Sel().Month(), 3);
    EXPECT_EQ(months.SelIndex(), 2);
    months.SetSelIndex(-4);
    EXPECT_EQ(months.Sel().Month(), 1);
}

TEST(LayoutCalendar, TheGridHeadersAndASixthWeekWrappingIntoTheFirstDayRow) {
    // March 2025 starts on a Saturday and has 31 days.
    const TCalMonth march(2025, 3);
    TCalCellList cells;
    LayoutCalendar(cells, march, 181, 127, 0, 0, 30);
    ASSERT_EQ(cells.Count(), 1 + 7 + 31);
    // Columns at 0 26 52 78 103 129 155 181; rows at 0 18 36 54 73 91 109 127.
    EXPECT_EQ(cells.GetDay(0).AsString(), "March 2025");
    EXPECT_EQ(cells.GetDay(0).Rect(), (TRect{1, 1, 180, 17}));
    std::string letters;
    for (int i = 1; i <= 7; ++i) letters += cells.GetDay(i).AsString();
    EXPECT_EQ(letters, "SMTWTFS");
    EXPECT_EQ(cells.GetDay(4).Rect(), (TRect{79, 19, 102, 35}));
    EXPECT_EQ(cells.GetDay(4).Day(), 0);
    const auto dayCell = [&](int d) { return cells.GetDay(7 + d); };
    EXPECT_EQ(dayCell(1).Rect(), (TRect{156, 37, 180, 53}));  // Saturday, first day row
    EXPECT_EQ(dayCell(2).Rect(), (TRect{1, 55, 25, 72}));     // Sunday, next row
    EXPECT_EQ(dayCell(29).Rect(), (TRect{156, 110, 180, 126}));
    EXPECT_EQ(dayCell(30).Rect(), (TRect{1, 37, 25, 53}));  // wraps into the first day row
    EXPECT_EQ(dayCell(31).Rect(), (TRect{27, 37, 51, 53}));
    EXPECT_TRUE(dayCell(30).Selected());
    EXPECT_FALSE(dayCell(29).Selected());
    EXPECT_EQ(dayCell(31).Date(), day(2025, 3, 31));
    EXPECT_EQ(dayCell(31).AsString(), "31");
}

TEST(LayoutCalendar, DaysOutsideTheRangeAreEmptyPlaces) {
    const TCalMonth april(2024, 4);
    TCalCellList cells;
    LayoutCalendar(cells, april, 181, 127, day(2024, 4, 10), day(2024, 4, 20) + 0.5, 0);
    ASSERT_EQ(cells.Count(), 8 + 11);
    EXPECT_EQ(cells.GetDay(8).Day(), 10);
    EXPECT_EQ(cells.GetDay(18).Day(), 20);
    // The 1st's place (Monday of the first day row) holds nothing to press.
    EXPECT_EQ(cells.DayAt(30, 40), nullptr);
    ASSERT_NE(cells.DayAt(cells.GetDay(8).Rect().Left, cells.GetDay(8).Rect().Top), nullptr);
    const TRect tenth = cells.GetDay(8).Rect();
    EXPECT_EQ(cells.DayAt(tenth.Right, tenth.Top), nullptr);    // right edge excluded
    EXPECT_EQ(cells.DayAt(tenth.Left, tenth.Bottom), nullptr);  // bottom edge excluded
    EXPECT_EQ(cells.DayAt(10, 10), nullptr);                    // the caption
}

TEST(TCalCell, DrawsItsTextCentredBoldForCaptionsAndInSelectionColours) {
    TCalCellList cells;
    TCalCell& caption = cells.Add();
    caption.SetCaption("S");
    caption.SetRect({0, 0, 20, 20});
    TCalCell& selected = cells.Add();
    selected.SetDay(12);
    selected.SetSelected(true);
    selected.SetRect({20, 0, 40, 20});
    TCalCell& empty = cells.Add();
    EXPECT_EQ(empty.AsString(), "");
    RecordingCanvas canvas;
    caption.Draw(canvas);
    selected.Draw(canvas);
    const auto captionText = testing_support::textCall(canvas, "S");
    EXPECT_TRUE(captionText.font.Bold);
    EXPECT_EQ(captionText.font.Color, clBtnText);
    EXPECT_EQ(captionText.brush.Color, clWhite);
    EXPECT_EQ(captionText.points.at(0), (TPoint{(0 + 20 - 6) / 2, (20 - 11) / 2}));
    const auto dayText = testing_support::textCall(canvas, "12");
    EXPECT_FALSE(dayText.font.Bold);
    EXPECT_EQ(dayText.font.Color, clHighlightText);
    EXPECT_EQ(dayText.brush.Color, clHighlight);
    EXPECT_EQ(dayText.points.at(0), (TPoint{(20 + 40 - 10) / 2, (20 - 11) / 2}));
}

// A date field limited to 2024 with its events recorded.
struct DateScene {
    PopupScreenGuard screen{PopupScreen{1000, 800, 17}};
    TDatePanel field;
    std::vector<std::string> events;
    DateScene() {
        field.SetMin(day(2024, 1, 1));
        field.SetMax(day(2024, 12, 31));
        field.OnChange = [this](TEditPanel& sender) {
            events.push_back("change " + sender.GetText());
        };
        field.OnValidate = [this](TEditPanel& sender) {
            events.push_back("validate " + sender.GetText());
        };
    }
    TPopupDateForm& calendar() { return field.DateForm(); }
    // Presses the day cell of the month shown.
    void press(int dayOfMonth) {
        for (int i = 0; i < calendar().Cells().Count(); ++i) {
            const TCalCell& cell = calendar().Cells().GetDay(i);
            if (cell.Day() == dayOfMonth) {
                sendMouse(calendar().DrawingSurface(), QEvent::MouseButtonPress,
                          {cell.Rect().Left + 1, cell.Rect().Top + 1});
                return;
            }
        }
        ADD_FAILURE() << "no cell for day " << dayOfMonth;
    }
    void paintCalendar() { calendar().DrawingSurface().grab(); }
};

TEST(TDatePanel, DateWritesClampAlsoToBoundsOfZero) {
    TDatePanel field;
    field.SetDate(day(2024, 3, 15));
    EXPECT_EQ(field.Date(), 0);
    EXPECT_EQ(field.GetText(), "");
    DateScene scene;
    scene.field.SetDate(day(2023, 6, 1));
    EXPECT_EQ(scene.field.Date(), day(2024, 1, 1));
    scene.field.SetDate(day(2025, 6, 1) + 0.25);
    EXPECT_EQ(scene.field.Date(), day(2024, 12, 31));
    scene.field.SetDate(day(2024, 3, 15) + 0.75);
    EXPECT_EQ(scene.field.DateInt(), day(2024, 3, 15));
    EXPECT_EQ(scene.field.GetText(), "15 Mar 24");
    EXPECT_EQ(scene.calendar().Day(), 15);
    scene.field.SetFormat("d/mm/yyyy");
    EXPECT_EQ(scene.field.GetText(), "15/03/2024");
    EXPECT_TRUE(scene.events.empty());
}

TEST(TDatePanel, TheCalendarOpensUnderTheFieldBoxWithAMonthScrollBar) {
    DateScene scene;
    scene.field.move(100, 50);
    scene.field.SetDate(day(2024, 3, 15));
    scene.field.StartEdit();
    TPopupDateForm& calendar = scene.calendar();
    ASSERT_TRUE(calendar.isVisible());
    EXPECT_EQ(calendar.pos(), QPoint(170, 70));
    EXPECT_EQ(calendar.size(), QSize(200, 130));
    EXPECT_EQ(calendar.ScrollBar().width(), 16);
    EXPECT_EQ(calendar.ScrollBar().maximum(), 12);
    EXPECT_EQ(calendar.ScrollBar().value(), 2);
    EXPECT_EQ(calendar.DrawingSurface().size(), QSize(181, 127));
    scene.field.ToggleCalendar();
    EXPECT_FALSE(calendar.isVisible());
    EXPECT_TRUE(scene.events.empty());
}

TEST(TDatePanel, NearTheScreenEdgesTheCalendarOpensLeftOrAbove) {
    DateScene scene;
    scene.field.move(850, 700);
    scene.field.SetDate(day(2024, 3, 15));
    scene.field.StartEdit();
    EXPECT_EQ(scene.calendar().pos(), QPoint(920 - 200, 720 - 130));
    scene.calendar().Hide();
}

TEST(TDatePanel, ChoosingADayChangesAndValidatesAlsoTheShownDay) {
    DateScene scene;
    scene.field.SetDate(day(2024, 3, 15));
    for (const int chosen : {20, 20}) {
        scene.events.clear();
        scene.field.StartEdit();
        scene.paintCalendar();
        scene.press(chosen);
        EXPECT_FALSE(scene.calendar().isVisible());
        EXPECT_EQ(scene.field.Date(), day(2024, 3, chosen));
        EXPECT_EQ(scene.events,
                  (std::vector<std::string>{"change 20 Mar 24", "validate 20 Mar 24"}));
        EXPECT_FALSE(scene.field.Changed());
    }
}

TEST(TDatePanel, PressesOffTheDaysDoNothing) {
    DateScene scene;
    scene.field.SetDate(day(2024, 3, 15));
    scene.field.StartEdit();
    scene.paintCalendar();
    sendMouse(scene.calendar().DrawingSurface(), QEvent::MouseButtonPress, {5, 5});    // caption
    sendMouse(scene.calendar().DrawingSurface(), QEvent::MouseButtonPress, {5, 25});   // "S"
    sendMouse(scene.calendar().DrawingSurface(), QEvent::MouseButtonPress, {26, 60});  // a gap
    EXPECT_TRUE(scene.calendar().isVisible());
    EXPECT_TRUE(scene.events.empty());
    scene.calendar().Hide();
}

TEST(TDatePanel, SteppingMonthsShowsThemAndThePositionAfterTheLastShowsTheLast) {
    DateScene scene;
    scene.field.SetDate(day(2024, 3, 15));
    scene.field.StartEdit();
    scene.calendar().ScrollBar().setValue(5);
    scene.paintCalendar();
    EXPECT_EQ(scene.calendar().Cells().GetDay(0).AsString(), "June 2024");
    scene.calendar().ScrollBar().setValue(12);
    scene.paintCalendar();
    EXPECT_EQ(scene.calendar().Cells().GetDay(0).AsString(), "December 2024");
    // The day of the date is marked in whichever month shows.
    const TCalCell* fifteenth = nullptr;
    for (int i = 0; i < scene.calendar().Cells().Count(); ++i)
        if (scene.calendar().Cells().GetDay(i).Day() == 15)
            fifteenth = &scene.calendar().Cells().GetDay(i);
    ASSERT_NE(fifteenth, nullptr);
    EXPECT_TRUE(fifteenth->Selected());
    scene.press(24);
    EXPECT_EQ(scene.field.GetText(), "24 Dec 24");
}

TEST(TDatePanel, ACalendarWithoutARangeHasOneMonth) {
    for (const bool isReversed : {true, false}) {
        SCOPED_TRACE(isReversed ? "minimum after maximum" : "minimum 0");
        DateScene scene;
        scene.field.SetDate(day(2024, 7, 9));
        if (isReversed) {
            scene.field.SetMin(day(2024, 8, 1));
            scene.field.SetMax(day(2024, 6, 1));
        } else {
            scene.field.SetMin(0);
        }
        scene.field.StartEdit();
        EXPECT_EQ(scene.calendar().Months().Count(), 1);
        EXPECT_EQ(scene.calendar().ScrollBar().maximum(), 1);
        scene.calendar().ScrollBar().setValue(1);
        scene.paintCalendar();
        EXPECT_EQ(scene.calendar().Cells().GetDay(0).AsString(), "July 2024");
        scene.calendar().Hide();
    }
}

TEST(TDatePanel, LosingTheFocusClosesTheCalendarAndSelects) {
    DateScene scene;
    scene.field.SetDate(day(2024, 3, 15));
    scene.field.StartEdit();
    QWidget elsewhere;
    scene.calendar().FocusMoved(&scene.calendar().DrawingSurface(), &elsewhere);
    EXPECT_FALSE(scene.calendar().isVisible());
    EXPECT_EQ(scene.events, (std::vector<std::string>{"change 15 Mar 24", "validate 15 Mar 24"}));
}

TEST(TDatePanel, DisabledOrReadOnlyOpensNoCalendar) {
    for (const bool isDisabled : {true, false}) {
        SCOPED_TRACE(isDisabled ? "disabled" : "read-only");
        DateScene scene;
        if (isDisabled)
            scene.field.SetEnabled(false);
        else
            scene.field.SetReadOnly(true);
        RecordingCanvas canvas;
        scene.field.PaintField(canvas);
        EXPECT_EQ(scene.field.ButtonDown().Visible(), !isDisabled);
        EXPECT_EQ(scene.field.ButtonDown().Enabled(), isDisabled);
        scene.field.StartEdit();
        EXPECT_FALSE(scene.calendar().isVisible());
    }
}

}  // namespace
}  // namespace verdane
