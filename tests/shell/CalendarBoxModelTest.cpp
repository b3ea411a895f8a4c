/*
 * Tests the model behind the calendar box, which moves a farm's displayed months within its run.
 * The fixture sets up a run and a display range on the farm's calendar, hands that calendar to the
 * box and counts the change notices. Tests then click buttons and read the result from the display
 * range, from the computed layout and from the notice count. A click that cannot move the range
 * must leave it as it is and send no notice.
 */
#include "shell/CalendarBoxModel.h"

#include "../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace verdane::test {
namespace {

// A root with one saved farm whose run starts in June 2020 and lasts `runMonths`, showing the
// first twelve months (or the whole run when shorter); the box shows that farm's calendar.
class CalendarBoxModelTest : public ::testing::Test {
protected:
    // Month codes are year times 100 plus month, so 202006 is June 2020. The farm is marked saved
    // after the ranges are set, because changing the display directly clears that mark. The notice
    // is hooked up last, so the set-up is not counted.
    void open(std::int32_t runMonths) {
        farm = root.AddFarm();
        TCalendar& cal = *farm->FarmCal();
        cal.Run()->SetStart1Code(202006);
        cal.Run()->SetCount(runMonths);
        cal.Display()->SetStart1Code(202006);
        cal.Display()->SetCount(runMonths < 12 ? runMonths : 12);
        farm->SetSaved(true);
        box.SetCal(&cal);
        box.OnChange = [this] {
            ++changes;
            savedAtChange = farm->Saved();
        };
    }
    // Moves the display without the box, so the notice count stays as it was; the saved mark is
    // set again because the direct change clears it.
    void show(std::int32_t start, std::int32_t months) {
        display().SetStart1Code(start);
        display().SetCount(months);
        farm->SetSaved(true);
    }
    TMonthRange& display() const { return *farm->FarmCal()->Display(); }

    ScratchSettings settings;
    TFarmData root{nullptr};
    TFarm* farm = nullptr;
    TCalendarBoxModel box{&root};
    int changes = 0;
    bool savedAtChange = false;
};

TEST_F(CalendarBoxModelTest, WithoutACalendarOnlyTheRaisedBevelShowsAndClicksDoNothing) {
    open(24);
    box.SetCal(nullptr);
    const TCalendarBoxLayout layout = box.Layout(130, 36);
    EXPECT_TRUE(layout.BevelRaised);
    EXPECT_FALSE(layout.ContentVisible);
    EXPECT_FALSE(layout.BothVisible);
    // The farm's own calendar still has 24 months to move through, so it is the missing calendar
    // in the box that stops the click.
    box.Click(TCalendarButton::cbMonthFwd);
    EXPECT_EQ(display().Start1Code(), 202006);
    EXPECT_EQ(changes, 0);
}

TEST_F(CalendarBoxModelTest, ATwelveMonthRunShowsItsCaptionAcrossTheWholeBox) {
    open(12);
    const TCalendarBoxLayout layout = box.Layout(130, 36);
    EXPECT_FALSE(layout.BevelRaised);
    EXPECT_TRUE(layout.ContentVisible);
    // The full width of 130 goes to the content, as a run of twelve months needs no button for
    // switching to the whole run.
    EXPECT_EQ(layout.ContentWidth, 130);
    EXPECT_FALSE(layout.BothVisible);
    EXPECT_FALSE(layout.BothEnabled);
    EXPECT_TRUE(layout.TopVisible);
    EXPECT_EQ(layout.Caption, "Jun 20 - May 21");
    EXPECT_FALSE(layout.BottomVisible);
    EXPECT_FALSE(layout.YearBackEnabled);
    EXPECT_FALSE(layout.YearFwdEnabled);
    for (TCalendarButton button :
         {TCalendarButton::cbBoth, TCalendarButton::cbYearBack, TCalendarButton::cbMonthBack,
          TCalendarButton::cbMonthFwd, TCalendarButton::cbYearFwd})
        box.Click(button);
    EXPECT_EQ(display().Start1Code(), 202006);
    EXPECT_EQ(display().Count(), 12);
    EXPECT_EQ(changes, 0);
}

TEST_F(CalendarBoxModelTest, ALongerRunSharesTheWidthWithTheBothButton) {
    open(24);
    const TCalendarBoxLayout layout = box.Layout(130, 37);
    // round(130 x 0.82) = 107; round(107 / 4) = 27 for three buttons, 26 left for month forward.
    EXPECT_EQ(layout.ContentWidth, 107);
    EXPECT_EQ(layout.YearBackWidth, 27);
    EXPECT_EQ(layout.MonthBackWidth, 27);
    EXPECT_EQ(layout.YearFwdWidth, 27);
    EXPECT_EQ(layout.MonthFwdWidth, 26);
    // Half of the height of 37, rounded down.
    EXPECT_EQ(layout.BottomHeight, 18);
    EXPECT_TRUE(layout.BothVisible);
    EXPECT_TRUE(layout.BothEnabled);
    EXPECT_FALSE(layout.BothDown);
    EXPECT_TRUE(layout.BottomVisible);
    // The display starts at the run's first month, so both back buttons are disabled while twelve
    // later months leave the forward ones enabled.
    EXPECT_FALSE(layout.YearBackEnabled);
    EXPECT_FALSE(layout.MonthBackEnabled);
    EXPECT_TRUE(layout.MonthFwdEnabled);
    EXPECT_TRUE(layout.YearFwdEnabled);
}

TEST_F(CalendarBoxModelTest, YearMovesStayInsideTheRun) {
    open(24);
    box.Click(TCalendarButton::cbYearFwd);
    EXPECT_EQ(display().Start1Code(), 202106);
    EXPECT_EQ(display().Count(), 12);
    EXPECT_FALSE(box.Layout(130, 36).YearFwdEnabled);
    // The display already covers the last twelve months, June 2021 to May 2022, so this click
    // moves nothing and the count stays at 1.
    box.Click(TCalendarButton::cbYearFwd);
    EXPECT_EQ(display().Start1Code(), 202106);
    EXPECT_EQ(changes, 1);

    // From months 7-18 a year either way ends at the run's first or last twelve months.
    show(202012, 12);
    // A full year back from December 2020 would be December 2019, before the run, so the start is
    // held at June 2020. Forward, December 2021 would end in November 2022, past the run, and is
    // held at June 2021.
    box.Click(TCalendarButton::cbYearBack);
    EXPECT_EQ(display().Start1Code(), 202006);
    show(202012, 12);
    box.Click(TCalendarButton::cbYearFwd);
    EXPECT_EQ(display().Start1Code(), 202106);
    EXPECT_EQ(box.Layout(130, 36).Caption, "Jun 21 - May 22");
    EXPECT_EQ(changes, 3);
}

TEST_F(CalendarBoxModelTest, BothSwitchesBetweenTheWholeRunAndItsFirstYear) {
    open(24);
    show(202009, 12);
    box.Click(TCalendarButton::cbBoth);
    EXPECT_EQ(display().Start1Code(), 202006);
    EXPECT_EQ(display().Count(), 24);
    TCalendarBoxLayout layout = box.Layout(130, 36);
    EXPECT_TRUE(layout.BothDown);
    EXPECT_FALSE(layout.BottomVisible);
    // The second click goes to the first twelve months of the run, not back to the September start
    // shown before the first click.
    box.Click(TCalendarButton::cbBoth);
    EXPECT_EQ(display().Start1Code(), 202006);
    EXPECT_EQ(display().Count(), 12);
    EXPECT_FALSE(box.Layout(130, 36).BothDown);
    EXPECT_EQ(changes, 2);
}

TEST_F(CalendarBoxModelTest, MonthMovesGoOneMonthAndStopAtTheRunsEnds) {
    open(24);
    box.Click(TCalendarButton::cbMonthBack);
    EXPECT_EQ(display().Start1Code(), 202006);
    EXPECT_EQ(changes, 0);
    // Twelve of the fourteen clicks take effect: from June 2020 the start can reach June 2021,
    // where a display of twelve months ends with the run in May 2022. The other two send no
    // notice.
    for (int i = 0; i < 14; ++i) box.Click(TCalendarButton::cbMonthFwd);
    EXPECT_EQ(display().Start1Code(), 202106);
    EXPECT_EQ(changes, 12);
    box.Click(TCalendarButton::cbMonthBack);
    EXPECT_EQ(display().Start1Code(), 202105);
    EXPECT_EQ(display().Caption(), "May 21 - Apr 22");
    EXPECT_EQ(changes, 13);
}

TEST_F(CalendarBoxModelTest, TheFarmKeepsItsSavedMarkAndHearsOfTheMoveAfterwards) {
    open(24);
    // A move made directly counts as a change of the farm.
    display().Move(1);
    EXPECT_FALSE(farm->Saved());
    show(202006, 12);

    // The order keeps each click effective: the start goes to July 2020, back to June 2020, on to
    // June 2021, and then the whole run is shown. A click without effect would send no notice and
    // fail the count.
    for (TCalendarButton button : {TCalendarButton::cbMonthFwd, TCalendarButton::cbYearBack,
                                   TCalendarButton::cbYearFwd, TCalendarButton::cbBoth}) {
        // Cleared first, so a true left by the previous button cannot stand in for this one. A
        // true afterwards means the saved mark was already back when the notice came.
        savedAtChange = false;
        const int before = changes;
        box.Click(button);
        EXPECT_EQ(changes, before + 1);
        EXPECT_TRUE(savedAtChange);
        EXPECT_TRUE(farm->Saved());
    }
    // An unsaved farm stays unsaved.
    farm->SetSaved(false);
    box.Click(TCalendarButton::cbBoth);
    EXPECT_FALSE(farm->Saved());
}

TEST_F(CalendarBoxModelTest, WithNoFarmOpenClicksDoNothing) {
    // The root has a calendar of its own even with no farm open, and the box is given that one.
    TCalendar& cal = root.Cal();
    cal.Run()->SetStart1Code(202006);
    cal.Run()->SetCount(24);
    cal.Display()->SetStart1Code(202006);
    cal.Display()->SetCount(12);
    box.SetCal(&cal);
    box.OnChange = [this] { ++changes; };
    ASSERT_TRUE(root.None());
    // The layout does offer the move, so the clicks below are stopped by the absence of a farm and
    // not by a disabled button.
    ASSERT_TRUE(box.Layout(130, 36).MonthFwdEnabled);
    const std::int32_t start = cal.Display()->Start1Code();
    box.Click(TCalendarButton::cbMonthFwd);
    box.Click(TCalendarButton::cbBoth);
    EXPECT_EQ(cal.Display()->Start1Code(), start);
    EXPECT_EQ(cal.Display()->Count(), 12);
    EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace verdane::test
