/*
 * Drives a TCalendarBox over a real farm calendar and checks its caption, child geometry, button
 * states and colours. The run is the span the user may look at and the display is the part shown;
 * the buttons move or widen the display within the run. Tests call open() first, which sets both
 * spans and refreshes the box, and then click the real child widgets.
 */
#include "shell/qt/CalendarBox.h"

#include "../../controls/ControlsTestSupport.h"
#include "../../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "controls/PanelButtonWidget.h"
#include "controls/model/CustomPanel.h"
#include "controls/model/PanelButton.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

using verdane::testing_support::click;

class CalendarBoxTest : public ::testing::Test {
protected:
    void open(std::int32_t runMonths) {
        farm = root.AddFarm();
        TCalendar& cal = *farm->FarmCal();
        cal.Run()->SetStart1Code(202006);
        cal.Run()->SetCount(runMonths);
        // The display starts where the run starts, so moving back is impossible until something
        // has moved it forward.
        cal.Display()->SetStart1Code(202006);
        cal.Display()->SetCount(12);
        // Marked saved so that a test can tell whether changing the display wrongly leaves the
        // farm unsaved.
        farm->SetSaved(true);
        box.SetCal(&cal);
        box.resize(130, 36);
        // Refresh comes after the calendar and size are set, since the expected caption and
        // geometry depend on both.
        box.Refresh();
    }
    std::string caption() const { return box.TopPanel().Panel().Caption(); }

    ScratchSettings settings;
    TFarmData root{nullptr};
    TFarm* farm = nullptr;
    // Declared after root, so the box is destroyed before the farm data it points to.
    TCalendarBox box{nullptr, &root};
};

TEST_F(CalendarBoxTest, AClickOnMonthForwardShowsTheNewRangeInTheTopPanel) {
    open(24);
    int changes = 0;
    box.OnChange = [&](TCalendarBox& sender) {
        EXPECT_EQ(&sender, &box);
        ++changes;
    };
    box.show();
    EXPECT_EQ(caption(), "Jun 20 - May 21");
    PanelButtonWidget& forward = box.MonthFwdButton();
    ASSERT_TRUE(forward.isVisibleTo(&box));
    ASSERT_TRUE(forward.isEnabled());
    click(forward, {forward.width() / 2, forward.height() / 2});
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(caption(), "Jul 20 - Jun 21");
    EXPECT_TRUE(farm->Saved());
    // Month back can go back now.
    EXPECT_TRUE(box.MonthBackButton().isEnabled());
}

TEST_F(CalendarBoxTest, TheChildrenFollowTheLayout) {
    open(24);
    EXPECT_TRUE(box.BothButton().isVisibleTo(&box));
    EXPECT_EQ(box.ContentPanel().geometry(), QRect(0, 0, 107, 36));
    // The button takes 23 of the 130 pixels, which leaves the content 107.
    EXPECT_EQ(box.BothButton().geometry(), QRect(107, 0, 23, 36));
    EXPECT_FALSE(box.BothButton().Button().Down());
    // Inside the content's one-pixel bevel: the bottom half holds the move buttons.
    EXPECT_EQ(box.BottomPanel().geometry(), QRect(1, 17, 105, 18));
    EXPECT_EQ(box.TopPanel().geometry(), QRect(1, 1, 105, 16));
    // The four buttons fill the panel's 105 pixels exactly: 27 + 27 + 24 + 27.
    EXPECT_EQ(box.YearBackButton().geometry(), QRect(0, 0, 27, 18));
    EXPECT_EQ(box.MonthBackButton().geometry(), QRect(27, 0, 27, 18));
    EXPECT_EQ(box.MonthFwdButton().geometry(), QRect(54, 0, 24, 18));
    EXPECT_EQ(box.YearFwdButton().geometry(), QRect(78, 0, 27, 18));
    EXPECT_FALSE(box.YearBackButton().isEnabled());
    // A 24-month run leaves 12 months beyond the 12 displayed, just enough for one year forward.
    EXPECT_TRUE(box.YearFwdButton().isEnabled());
    EXPECT_TRUE(box.TopPanel().Panel().Font().Bold);

    // Pressed, the button shows the whole 24-month run. With nothing left to move to, the move
    // buttons go and the top panel grows to the full inner height, 16 + 18 = 34.
    click(box.BothButton(), {5, 5});
    EXPECT_TRUE(box.BothButton().Button().Down());
    EXPECT_FALSE(box.BottomPanel().isVisibleTo(&box));
    EXPECT_EQ(box.TopPanel().geometry(), QRect(1, 1, 105, 34));
    EXPECT_EQ(caption(), "Jun 20 - May 22");
}

TEST_F(CalendarBoxTest, ATwelveMonthRunHidesTheBothButtonAndTheMoves) {
    // The run is as long as the display, so there is nothing to move or widen, and the content
    // takes the button's 23 pixels as well.
    open(12);
    EXPECT_FALSE(box.BothButton().isVisibleTo(&box));
    EXPECT_EQ(box.ContentPanel().geometry(), QRect(0, 0, 130, 36));
    EXPECT_FALSE(box.BottomPanel().isVisibleTo(&box));
    EXPECT_EQ(box.Panel().BevelOuter(), TPanelBevel::bvNone);

    // Without a calendar the box hides its content and changes to a raised bevel instead of
    // failing.
    box.SetCal(nullptr);
    box.Refresh();
    EXPECT_FALSE(box.ContentPanel().isVisibleTo(&box));
    EXPECT_FALSE(box.BothButton().isVisibleTo(&box));
    EXPECT_EQ(box.Panel().BevelOuter(), TPanelBevel::bvRaised);
}

TEST_F(CalendarBoxTest, ColorReachesTheBoxItsButtonsAndItsTopAndBottomPanels) {
    open(24);
    box.SetColor(RGB(10, 20, 30));
    EXPECT_EQ(box.Panel().Color(), RGB(10, 20, 30));
    for (PanelButtonWidget* button :
         {&box.BothButton(), &box.YearBackButton(), &box.MonthBackButton(), &box.MonthFwdButton(),
          &box.YearFwdButton()})
        EXPECT_EQ(button->Button().Color(), RGB(10, 20, 30));
    EXPECT_EQ(box.TopPanel().Panel().Color(), RGB(10, 20, 30));
    EXPECT_EQ(box.BottomPanel().Panel().Color(), RGB(10, 20, 30));
    // The content panel and the button's pressed colour keep their own values when the box colour
    // changes.
    EXPECT_EQ(box.ContentPanel().Panel().Color(), RGB(230, 227, 227));
    EXPECT_EQ(box.BothButton().Button().DownColor(), RGB(234, 232, 228));
}

}  // namespace
}  // namespace verdane::test
