/*
 * Drives a date field and its pop-up calendar as a user would, and checks the date, the text and
 * the order of the change and validate events. DateScene holds one field limited to 2024 and logs
 * both events as text. A typical test sets a date, opens the calendar with StartEdit, paints it so
 * that its cells match the month shown, and then presses a day or moves the month scroll bar.
 */
#include "controls/DatePanel.h"

#include "ControlsTestSupport.h"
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

// A date field limited to 2024 with its events recorded.
struct DateScene {
    // Declared before the field, so the popup screen is in place when the field is built and
    // outlasts it.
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
            // The month caption is in the same list as the days, so the match is on the day number
            // and not on the index.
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
    // A new field has both limits at 0, and 0 acts as a real bound: the date is clamped to 0,
    // which shows as empty text.
    EXPECT_EQ(field.Date(), 0);
    EXPECT_EQ(field.GetText(), "");
    DateScene scene;
    scene.field.SetDate(day(2023, 6, 1));
    EXPECT_EQ(scene.field.Date(), day(2024, 1, 1));
    scene.field.SetDate(day(2025, 6, 1) + 0.25);
    EXPECT_EQ(scene.field.Date(), day(2024, 12, 31));
    // The day fraction is cut off, not rounded: 15 March plus 0.75 stays 15 March, where rounding
    // would give the 16th.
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
    // The field box starts 70 pixels into the field, so x is 100 + 70. The field is 21 high and
    // the calendar overlaps its last row, so y is 50 + 20.
    EXPECT_EQ(calendar.pos(), QPoint(170, 70));
    EXPECT_EQ(calendar.size(), QSize(200, 130));
    EXPECT_EQ(calendar.ScrollBar().width(), 16);
    // The bar runs up to the number of months, 12 here, one position past the last month. March,
    // the third month, has position 2.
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
    // Opened to the right and below, the form would end at 920 + 200 = 1120 and 720 + 130 = 850,
    // beyond the 1000 x 800 screen. Each axis moves back by the form's own size, to (720, 590).
    EXPECT_EQ(scene.calendar().pos(), QPoint(920 - 200, 720 - 130));
    scene.calendar().Hide();
}

TEST(TDatePanel, ChoosingADayChangesAndValidatesAlsoTheShownDay) {
    DateScene scene;
    scene.field.SetDate(day(2024, 3, 15));
    // The first pass moves the date from the 15th to the 20th, the second presses the 20th again.
    // Both must raise the same two events.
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
    // The twelve months have positions 0 to 11, counted from the minimum, so 12 lies past the end
    // and falls back to December.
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
    // A press takes the month shown, not that of the old date: 15 March becomes 24 December.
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
        // Even a single month gets the extra end position, 1, which shows that same month.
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
    // Called directly with the old and the new widget, so the test does not depend on the window
    // system moving the focus. Unlike ToggleCalendar, this takes the date as chosen: both events
    // come although it is still the 15th.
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
        // The two states treat the button in opposite ways: a disabled field hides it but leaves
        // it enabled, a read-only field shows it disabled. StartEdit opens the calendar in
        // neither.
        EXPECT_EQ(scene.field.ButtonDown().Visible(), !isDisabled);
        EXPECT_EQ(scene.field.ButtonDown().Enabled(), isDisabled);
        scene.field.StartEdit();
        EXPECT_FALSE(scene.calendar().isVisible());
    }
}

}  // namespace
}  // namespace verdane
