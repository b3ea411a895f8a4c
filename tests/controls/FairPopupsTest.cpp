// The grid's three drop-downs on an offscreen grid: the list, the month calendar and the compact
// calendar, how the grid opens them and what a choice writes into the cell.

#include "ControlsTestSupport.h"
#include "EditingGrid.h"
#include "controls/FairDateForm.h"
#include "controls/FairDateForm1.h"
#include "controls/FairListForm.h"
#include "controls/PopupScreen.h"
#include "platform/qt/PainterCanvas.h"
#include "platform/rtl/DateTime.h"

#include <QAbstractItemView>
#include <QListWidget>
#include <QPainter>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace verdane {
namespace {

using testing_support::EditingGrid;

struct PopupGrid : EditingGrid {
    // A screen far larger than the grid leaves room below each cell, unless a test puts a smaller
    // one in place. The 17 is the scroll bar width that counts towards the width of a long list.
    PopupScreenGuard screen{PopupScreen{4000, 4000, 17}};
    RAdudIvaruvBand& data() { return grid().GetGroups(0).Data(); }
    // The rectangle is relative to the paint panel; add panelOrigin to compare it with the
    // position of a popup.
    TRect cellRect(int col, int row) {
        TRect rect{};
        grid().CellRect(data(), col, row, true, rect);
        return rect;
    }
    // On the cell's button: within 16 pixels of its right edge.
    QPointF button(int col, int row) {
        const TRect rect = cellRect(col, row);
        return {rect.Right - 5.0, rect.Top + 10.0};
    }
    QPoint panelOrigin() { return panel().mapToGlobal(QPoint(0, 0)); }
};

// Counting starts at 1 while list indexes start at 0, so "A3" is found at index 2.
std::vector<std::string> numbered(const std::string& stem, int count) {
    std::vector<std::string> entries;
    for (int i = 1; i <= count; ++i) entries.push_back(stem + std::to_string(i));
    return entries;
}

// ---- The list ----

TEST(TFairListForm, IsABlackOutlined138By97PopupUntilShown) {
    TFairListForm list;
    EXPECT_EQ(list.size(), QSize(138, 97));
    EXPECT_EQ(list.Color(), clBlack);
    EXPECT_FALSE(list.HasRaisedBevel());
    // The box leaves one pixel free on each side, 138 - 2 = 136 by 97 - 2 = 95, and the black form
    // shows there as the outline.
    EXPECT_EQ(list.ListBox().geometry(), QRect(1, 1, 136, 95));
    EXPECT_EQ(list.Font().Name, "Arial");
}

TEST(TFairListForm, TwentyEntriesShowThirteenUnderTheCellWithRoomForAScrollBar) {
    PopupGrid s;
    s.styles[{1, 2}] = TCellStyle::csList2;
    s.items[{1, 2}] = numbered("A", 20);
    s.texts[{1, 2}] = "A3";
    // The press alone opens the list; no release is sent.
    s.mouse(QEvent::MouseButtonPress, s.button(1, 2));
    TFairListForm& list = s.widget->listForm();
    ASSERT_TRUE(list.isVisible());
    const TRect cell = s.cellRect(1, 2);
    // Thirteen rows of 16 pixels and two of outline make 210, although there are 20 entries.
    EXPECT_EQ(list.height(), 2 + 13 * 16);
    // Short entries: 100, plus the scroll bar, plus the outline; wider than the cell's 96.
    EXPECT_EQ(list.width(), 2 + 100 + 17);
    EXPECT_EQ(list.pos(), s.panelOrigin() + QPoint(cell.Left + 1, cell.Bottom));
    EXPECT_EQ(list.ListBox().geometry(), QRect(1, 1, list.width() - 2, list.height() - 2));
    EXPECT_EQ(list.Items(), numbered("A", 20));
    // The list opens on the entry equal to the cell's text, here the third.
    EXPECT_EQ(list.ItemIndex(), 2);
    list.Hide();
}

TEST(TFairListForm, NearTheScreenBottomItOpensAboveWithItsBottomAtTheCellsBottom) {
    PopupGrid s;
    s.styles[{0, 3}] = TCellStyle::csList;
    const TRect cell = s.cellRect(0, 3);
    const int cellBottom = s.panelOrigin().y() + cell.Bottom;
    // Leaves 40 pixels under the cell. The three default entries need 2 + 3 * 16 = 50, so the list
    // cannot open downwards.
    const PopupScreenGuard low(PopupScreen{4000, cellBottom + 40, 17});
    s.click(EditingGrid::at(0, 3));
    TFairListForm& list = s.widget->listForm();
    ASSERT_TRUE(list.isVisible());
    EXPECT_EQ(list.height(), 2 + 3 * 16);
    // The list covers the cell instead of ending at its top edge.
    EXPECT_EQ(list.y() + list.height(), cellBottom);
    list.Hide();
}

TEST(TFairListForm, ChoosingWritesTextAndIndexAndADividerIsNeverChosen) {
    PopupGrid s;
    s.styles[{0, 3}] = TCellStyle::csList;
    s.items[{0, 3}] = {"low", "-", "mid", "high"};
    s.click(EditingGrid::at(0, 3));
    TFairListForm& list = s.widget->listForm();
    ASSERT_TRUE(list.isVisible());
    // The cell's text is empty and matches no entry, so nothing is selected at first.
    EXPECT_EQ(list.ItemIndex(), -1);
    // Row 1 is the "-" entry. Choosing it must neither close the list nor store anything.
    list.ListBox().setCurrentRow(1);
    list.Choose();
    EXPECT_TRUE(list.isVisible());
    EXPECT_TRUE(s.log.empty());
    // A press on an entry chooses it.
    QListWidget& box = list.ListBox();
    const QPoint onHigh = box.visualItemRect(box.item(3)).center();
    // visualItemRect gives viewport coordinates, so the press has to go to the viewport and not to
    // the box.
    EditingGrid::mouseOn(*box.viewport(), QEvent::MouseButtonPress, onHigh);
    EXPECT_FALSE(list.isVisible());
    // The index counts the divider too: "high" is 3 here, not 2.
    EXPECT_EQ(s.log, std::vector<std::string>{"after 0,3 high #3"});
    EXPECT_EQ(s.grid().LastText, "high");
}

TEST(TFairListForm, EnterWithNothingSelectedAndEscapeCloseTheListChoosingNothing) {
    PopupGrid s;
    s.styles[{2, 4}] = TCellStyle::csList;
    // "mid" is entry 1 of the three default ones, so one Down moves to "high" at index 2.
    s.texts[{2, 4}] = "mid";
    s.click(EditingGrid::at(2, 4));
    TFairListForm& list = s.widget->listForm();
    ASSERT_TRUE(list.isVisible());
    // Keys reach the open list through the grid.
    s.key(Qt::Key_Down);
    s.key(Qt::Key_Return);
    EXPECT_FALSE(list.isVisible());
    ASSERT_EQ(s.log, std::vector<std::string>{"after 2,4 high #2"});

    // This text equals no entry, so the list reopens with index -1 and Return has nothing to
    // choose. The click on (0, 0) moves the selection away between the two visits.
    s.texts[{2, 4}] = "none of them";
    s.click(EditingGrid::at(0, 0));
    s.click(EditingGrid::at(2, 4));
    ASSERT_TRUE(list.isVisible());
    ASSERT_EQ(list.ItemIndex(), -1);
    s.key(Qt::Key_Return);
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(s.log.size(), 1u);

    s.click(EditingGrid::at(0, 0));
    s.click(EditingGrid::at(2, 4));
    ASSERT_TRUE(list.isVisible());
    // Down selects an entry first, which shows that Escape drops a selection and does not merely
    // close an empty one.
    s.key(Qt::Key_Down);
    s.key(Qt::Key_Escape);
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(s.log.size(), 1u);
}

TEST(TFairListForm, AListTwoButtonOpensTheListAndASecondPressClosesIt) {
    PopupGrid s;
    s.styles[{3, 1}] = TCellStyle::csList2;
    TFairListForm& list = s.widget->listForm();
    // The body of a csList2 cell opens no list.
    s.click(EditingGrid::at(3, 1));
    EXPECT_FALSE(list.isVisible());
    s.mouse(QEvent::MouseButtonPress, s.button(3, 1));
    s.mouse(QEvent::MouseButtonRelease, s.button(3, 1));
    ASSERT_TRUE(list.isVisible());
    // Counted after the opening press, so the check below sees whether the closing press reaches
    // the grid's OnMouseDown. It must not, or the same press could open the list again.
    const int presses = s.gridMouseDowns;
    s.mouse(QEvent::MouseButtonPress, s.button(3, 1));
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(s.gridMouseDowns, presses);
    EXPECT_TRUE(s.log.empty());
}

TEST(FairPopups, APressOutsideAnOpenPopupClosesItChoosesNothingAndReachesNoWidget) {
    PopupGrid s;
    s.styles[{1, 4}] = TCellStyle::csDate;
    s.dates[{1, 4}] = EncodeDate(2020, 8, 12);
    s.mouse(QEvent::MouseButtonPress, s.button(1, 4));
    TFairDateForm& calendar = s.widget->dateForm();
    ASSERT_TRUE(calendar.isVisible());
    const int presses = s.gridMouseDowns;
    // The press lands on the line edit beside the grid. Closing the calendar uses it up, so the
    // line edit does not take the focus.
    EditingGrid::mouseOn(*s.next, QEvent::MouseButtonPress, {5, 5});
    EXPECT_FALSE(calendar.isVisible());
    EXPECT_FALSE(s.next->hasFocus());
    EXPECT_TRUE(s.log.empty());

    s.mouse(QEvent::MouseButtonPress, s.button(1, 4));
    ASSERT_TRUE(calendar.isVisible());
    s.mouse(QEvent::MouseButtonPress, EditingGrid::at(3, 9));
    EXPECT_FALSE(calendar.isVisible());
    // A press elsewhere on the grid is still reported once through OnMouseDown, but it does not
    // move the selection from (1, 4) to (3, 9).
    EXPECT_EQ(s.gridMouseDowns, presses + 1);
    EXPECT_EQ(s.selected(), (std::pair{1, 4}));
    EXPECT_TRUE(s.log.empty());
}

// ---- The month calendar ----

TEST(TFairDateForm, IsA180By155CalendarWithNoBoundsAtFirst) {
    TFairDateForm form;
    EXPECT_EQ(form.size(), QSize(180, 155));
    EXPECT_EQ(form.MonthCalendar().geometry(), QRect(0, 0, 180, 155));
    EXPECT_EQ(form.Color(), clBtnShadow);
    // A bound of 0 means that there is none.
    EXPECT_EQ(form.MinDate(), 0);
    EXPECT_EQ(form.MaxDate(), 0);
    form.SetDate(EncodeDate(1850, 1, 1));
    EXPECT_EQ(form.Date(), EncodeDate(1850, 1, 1));
    // Setting a lower bound moves an earlier date up to it at once: 1850 becomes 1 January 2020.
    // Setting it back to 0 lets 1850 be set again.
    form.SetMinDate(EncodeDate(2020, 1, 1));
    EXPECT_EQ(form.Date(), EncodeDate(2020, 1, 1));
    form.SetMinDate(0);
    form.SetDate(EncodeDate(1850, 1, 1));
    EXPECT_EQ(form.Date(), EncodeDate(1850, 1, 1));
}

TEST(TFairDateForm, AClickOnADayChoosesItAndAClickInTheTopFortyPixelsDoesNot) {
    PopupGrid s;
    s.styles[{1, 4}] = TCellStyle::csDate;
    const double august12 = EncodeDate(2020, 8, 12);
    s.dates[{1, 4}] = august12;
    s.mouse(QEvent::MouseButtonPress, s.button(1, 4));
    TFairDateForm& form = s.widget->dateForm();
    ASSERT_TRUE(form.isVisible());
    EXPECT_EQ(form.Date(), august12);
    QAbstractItemView* view = form.MonthCalendar().DayView();
    ASSERT_NE(view, nullptr);
    QWidget& days = *view->viewport();
    const QPoint viewTop = days.mapTo(&form.MonthCalendar(), QPoint(0, 0));
    // The press at height 39 must fall inside the day view, or it would prove nothing about the
    // top 40 pixels. That strip covers heights 0 to 39.
    ASSERT_LT(viewTop.y(), 39) << "the days start below the top 40 pixels";
    const QPoint high = days.mapFrom(&form.MonthCalendar(), QPoint(90, 39));
    EditingGrid::mouseOn(days, QEvent::MouseButtonPress, high);
    EditingGrid::mouseOn(days, QEvent::MouseButtonRelease, high);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(s.log.empty());

    // The fourth row of the month (row 0 holds the weekday names) lies within the month.
    const QPoint onDay = view->visualRect(view->model()->index(4, 4)).center();
    // A day inside the strip would be ignored like the press above, so the chosen one has to lie
    // at 40 or lower.
    ASSERT_GE(days.mapTo(&form.MonthCalendar(), onDay).y(), 40);
    EditingGrid::mouseOn(days, QEvent::MouseButtonPress, onDay);
    EditingGrid::mouseOn(days, QEvent::MouseButtonRelease, onDay);
    EXPECT_FALSE(form.isVisible());
    // describe hands this cell over unchecked, as dateChecked has no entry for it; the choice
    // itself makes it checked.
    ASSERT_EQ(s.log, std::vector<std::string>{"after 1,4 date checked"});
    const double chosen = s.dates[(std::pair{1, 4})];
    EXPECT_EQ(chosen, form.Date());
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(chosen, year, month, day);
    // Year and month are compared as one number, 2020 * 100 + 8. The exact day is left open, as
    // long as it is no longer the 12th.
    EXPECT_EQ(year * 100 + month, 202008);
    EXPECT_NE(day, 12);
}

TEST(FairPopups, LosingTheFocusToAWidgetOutsideChoosesTheShownDate) {
    PopupGrid s;
    s.styles[{1, 4}] = TCellStyle::csDate;
    s.dates[{1, 4}] = EncodeDate(2020, 8, 12);
    s.styles[{2, 4}] = TCellStyle::csDate1;
    s.dates[{2, 4}] = EncodeDate(2021, 3, 5);
    s.dateChecked[{2, 4}] = true;
    s.mouse(QEvent::MouseButtonPress, s.button(1, 4));
    TFairDateForm& calendar = s.widget->dateForm();
    ASSERT_TRUE(calendar.isVisible());
    // Selecting a day in the calendar does not store it yet; the date is written when the focus
    // leaves.
    calendar.MonthCalendar().setSelectedDate(QDate(2020, 8, 14));
    // The focus change is reported by a direct call, with the widget that loses the focus first
    // and the one that gains it second.
    calendar.FocusMoved(&calendar.MonthCalendar(), s.next);
    EXPECT_FALSE(calendar.isVisible());
    EXPECT_EQ(s.dates[(std::pair{1, 4})], EncodeDate(2020, 8, 14));

    s.mouse(QEvent::MouseButtonPress, s.button(2, 4));
    TFairDateForm1& compact = s.widget->dateForm1();
    ASSERT_TRUE(compact.isVisible());
    // Nothing was changed in this calendar, yet losing the focus still counts as a choice and logs
    // the date it opened with.
    compact.FocusMoved(&compact.CalPanel(), s.next);
    EXPECT_FALSE(compact.isVisible());
    EXPECT_EQ(s.log,
              (std::vector<std::string>{"after 1,4 date checked", "after 2,4 date checked"}));
    EXPECT_EQ(s.dates[(std::pair{2, 4})], EncodeDate(2021, 3, 5));
}

// ---- The compact calendar ----

// Paints the calendar on an image through the canvas over QPainter.
QImage paintedCalendar(TFairDateForm1& form) {
    QImage image(form.CalPanel().size(), QImage::Format_RGB32);
    // Magenta is none of the colours the tests look for, so a pixel that was never painted cannot
    // pass for a painted one.
    image.fill(Qt::magenta);
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    canvas.font() = form.CalPanel().font();
    form.Paint(canvas);
    return image;
}

TEST(TFairDateForm1, IsA160By130PanelCheckedWithNoBoundsAtFirst) {
    TFairDateForm1 form;
    EXPECT_EQ(form.size(), QSize(160, 130));
    EXPECT_EQ(form.CalPanel().geometry(), QRect(0, 0, 160, 130));
    EXPECT_EQ(form.CalPanel().Color(), clBtnFace);
    EXPECT_EQ(form.Color(), clBtnShadow);
    EXPECT_TRUE(form.Checked());
    EXPECT_EQ(form.Caption(), "");
    EXPECT_EQ(form.MinDate(), 0);
    EXPECT_EQ(form.MaxDate(), 0);
}

TEST(TFairDateForm1, AugustTwentyTwentyIsDrawnWithItsLastDaysInTheFirstRow) {
    TFairDateForm1 form;
    form.SetDate(EncodeDate(2020, 8, 12));
    RecordingCanvas canvas;
    form.Paint(canvas);
    const auto title = testing_support::textCall(canvas, "Aug 2020");
    EXPECT_EQ(title.kind, RecordingCanvas::Kind::Text);
    EXPECT_TRUE(title.font.Bold);
    // The bounds fit columns of 160 / 7 and rows of 130 / 8 pixels, rounded: column 1 runs from 23
    // to 46, row 3 from 49 to 65. August 2020 starts on a Saturday and touches six weeks, one more
    // than the five rows left. Sunday the 30th and Monday the 31st therefore share row 3 with the
    // 1st, which stands in column 6.
    for (const auto& [text, left, right] :
         {std::tuple{"30", 0, 23}, std::tuple{"31", 23, 46}, std::tuple{"1", 137, 160}}) {
        SCOPED_TRACE(text);
        const auto call = testing_support::textCall(canvas, text);
        ASSERT_EQ(call.kind, RecordingCanvas::Kind::Text);
        EXPECT_GE(call.points[0].X, left);
        EXPECT_LT(call.points[0].X, right);
        EXPECT_GE(call.points[0].Y, 49);
        EXPECT_LT(call.points[0].Y, 65);
    }
    EXPECT_EQ(testing_support::textCall(canvas, "S").font.Bold, true);
}

TEST(TFairDateForm1, UncheckedWithACaptionOnlyTheBoxIsDrawnAndAPressElsewhereChoosesNoDate) {
    PopupGrid s;
    s.styles[{2, 6}] = TCellStyle::csDate1;
    s.dates[{2, 6}] = EncodeDate(2020, 8, 12);
    s.dateCaptions[{2, 6}] = "Set";
    s.dateChecked[{2, 6}] = false;
    s.mouse(QEvent::MouseButtonPress, s.button(2, 6));
    TFairDateForm1& form = s.widget->dateForm1();
    ASSERT_TRUE(form.isVisible());
    EXPECT_EQ(form.Caption(), "Set");
    EXPECT_FALSE(form.Checked());
    RecordingCanvas canvas;
    form.Paint(canvas);
    // Neither a month title nor a day number is drawn while the box is unticked.
    EXPECT_EQ(testing_support::textsDrawn(canvas), std::vector<std::string>{"Set"});
    // With the box ticked this point would be the 1st of August, in column 6 (137 to 160) and row
    // 3 (49 to 65). Unticked, the press closes the form and the cell stays unchecked.
    form.Press(140, 55);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(s.log, std::vector<std::string>{"after 2,6 date unchecked"});
}

TEST(TFairDateForm1, ChoosingADayStoresItCheckedAndUncheckingStoresNoDate) {
    PopupGrid s;
    s.styles[{2, 6}] = TCellStyle::csDate1;
    s.dates[{2, 6}] = EncodeDate(2020, 8, 12);
    s.dateCaptions[{2, 6}] = "Set";
    s.dateChecked[{2, 6}] = true;
    s.mouse(QEvent::MouseButtonPress, s.button(2, 6));
    TFairDateForm1& form = s.widget->dateForm1();
    ASSERT_TRUE(form.isVisible());
    RecordingCanvas canvas;
    form.Paint(canvas);
    // The 20th: a Thursday, column 4 of row 6.
    form.Press(100, 105);
    EXPECT_FALSE(form.isVisible());
    ASSERT_EQ(s.log, std::vector<std::string>{"after 2,6 date checked"});
    EXPECT_EQ(s.dates[(std::pair{2, 6})], EncodeDate(2020, 8, 20));

    s.mouse(QEvent::MouseButtonPress, s.button(2, 6));
    ASSERT_TRUE(form.isVisible());
    // Painted again because the date has changed since the last paint, so the press meets the
    // calendar as drawn.
    form.Paint(canvas);
    // The point lies in the tick box. Unticking closes the form at once, without a press on a day.
    form.Press(5, 5);
    EXPECT_FALSE(form.isVisible());
    ASSERT_EQ(s.log.size(), 2u);
    EXPECT_EQ(s.log[1], "after 2,6 date unchecked");
    // The stored date stays the 20th; the checked flag alone records that it no longer applies.
    EXPECT_EQ(s.dates[(std::pair{2, 6})], EncodeDate(2020, 8, 20));
}

TEST(TFairDateForm1, ArrowsStepWithinTheBoundsAndDaysBeforeMinDateAreGreyAndDead) {
    TFairDateForm1 form;
    int choices = 0;
    // Counts choices, to show that neither turning the month nor pressing a dead day makes one.
    form.OnSelect = [&](TFairDateForm1&) { ++choices; };
    form.SetDate(EncodeDate(2020, 8, 12));
    RecordingCanvas canvas;
    // No MaxDate: the right arrow steps on and on.
    form.Paint(canvas);
    form.Press(150, 24);
    EXPECT_EQ(form.Month(), 9);
    form.Paint(canvas);
    form.Press(150, 24);
    EXPECT_EQ(form.Month(), 10);
    EXPECT_EQ(choices, 0);

    // The bound lies inside the shown month, so days on both sides of it can be compared and no
    // earlier month is left to step to.
    form.SetMinDate(EncodeDate(2020, 8, 15));
    form.SetDate(EncodeDate(2020, 8, 20));
    const QImage image = paintedCalendar(form);
    const TColor grey = ColorToRGB(clBtnShadow);
    const TColor black = ColorToRGB(clBtnText);
    EXPECT_EQ(testing_support::pixel(image, 12, 24), grey);
    EXPECT_EQ(testing_support::pixel(image, 149, 24), black);
    // Drops the calls recorded for the other months, so that textCall finds the days of this
    // painting.
    canvas.clear();
    form.Paint(canvas);
    EXPECT_EQ(testing_support::textCall(canvas, "10").font.Color, clGrayText);
    // The bound itself still counts as allowed: the 15th has the normal text colour.
    EXPECT_EQ(testing_support::textCall(canvas, "15").font.Color, clBtnText);
    // The 10th (a Monday, column 1 of row 5) and the left arrow do nothing.
    form.Press(34, 89);
    form.Press(12, 24);
    EXPECT_EQ(form.Date(), EncodeDate(2020, 8, 20));
    EXPECT_EQ(choices, 0);
    // MaxDate in the month: the right arrow is grey too.
    form.SetMaxDate(EncodeDate(2020, 8, 25));
    // With bounds of 15 and 25 August no month remains on either side.
    EXPECT_EQ(testing_support::pixel(paintedCalendar(form), 149, 24), grey);
}

TEST(TFairDateForm1, TheShownDayIsHighlightedAndTheTickDrawnInTheBox) {
    TFairDateForm1 form;
    form.SetCaption("Set");
    form.SetDate(EncodeDate(2020, 8, 12));
    QImage image = paintedCalendar(form);
    // The 12th: a Wednesday, cell (69, 81)-(91, 98), shrunk by a pixel.
    EXPECT_EQ(testing_support::pixel(image, 71, 83), ColorToRGB(clHighlight));
    // Two pixels further left is the cell's own edge, which the shrunken highlight leaves in the
    // panel's colour.
    EXPECT_EQ(testing_support::pixel(image, 69, 83), ColorToRGB(clBtnFace));
    // The box's inside runs from (4, 4) to (12, 12); the tick starts at its left edge at mid
    // height, two pixels thick.
    const TColor window = ColorToRGB(clWindow);
    EXPECT_EQ(testing_support::pixel(image, 4, 8), clBlack);
    EXPECT_EQ(testing_support::pixel(image, 4, 9), clBlack);
    EXPECT_EQ(testing_support::pixel(image, 6, 10), clBlack);
    // This point and the next are inside the box but off the tick, so they show that the box is
    // not simply filled black.
    EXPECT_EQ(testing_support::pixel(image, 10, 10), window);
    EXPECT_EQ(testing_support::pixel(image, 5, 5), window);
    // Unticking removes the tick and the highlight of the 12th together, since the days are not
    // drawn any more.
    form.SetChecked(false);
    image = paintedCalendar(form);
    EXPECT_EQ(testing_support::pixel(image, 4, 8), window);
    EXPECT_EQ(testing_support::pixel(image, 71, 83), ColorToRGB(clBtnFace));
}

}  // namespace
}  // namespace verdane
