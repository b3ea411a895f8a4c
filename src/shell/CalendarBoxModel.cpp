/*
 * Works out what the calendar box shows and carries out clicks on its buttons. Both sides rest on
 * two ranges of the calendar: the run, which is the whole span, and the display, the part being
 * shown. Click asks Layout, through isClickable, whether the button is usable, lets move change
 * the display, and then reports the change.
 */
#include "shell/CalendarBoxModel.h"

#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "platform/rtl/Rounding.h"

#include <algorithm>
#include <cstdint>

namespace verdane {

namespace {

// Puts the farm's saved mark back when the scope ends, also when the move raises.
class CalendarFarmSavedGuard {
public:
    // A null farm is allowed: the mark then reads false and the destructor does nothing.
    explicit CalendarFarmSavedGuard(TFarm* farm) : m_farm(farm), m_saved(farm && farm->Saved()) {}
    ~CalendarFarmSavedGuard() {
        if (m_farm) m_farm->SetSaved(m_saved);
    }
    CalendarFarmSavedGuard(const CalendarFarmSavedGuard&) = delete;
    CalendarFarmSavedGuard& operator=(const CalendarFarmSavedGuard&) = delete;

private:
    TFarm* m_farm;
    bool m_saved;
};

// A range without months has no last month, so its start code stands in.
std::int32_t calendarLastMonthCode(const TMonthRange& range) {
    const TMonth* last = range.Months().Last();
    return last ? last->Code() : range.Start1Code();
}

}  // namespace

TCalendarBoxLayout TCalendarBoxModel::Layout(int clientWidth, int clientHeight) const {
    TCalendarBoxLayout layout;
    if (!FCal) return layout;
    const TMonthRange& run = *FCal->Run();
    const TMonthRange& display = *FCal->Display();
    const std::int32_t runCount = run.Count();
    // Only a run of more than 12 months leaves room for the both button. A client width of 200
    // then gives a content width of 164 and leaves 36.
    layout.ContentWidth = runCount < 13 ? clientWidth : static_cast<int>(Round(clientWidth * 0.82));
    const int buttonWidth = static_cast<int>(Round(layout.ContentWidth / 4.0));
    layout.YearBackWidth = buttonWidth;
    layout.MonthBackWidth = buttonWidth;
    layout.YearFwdWidth = buttonWidth;
    // The last button absorbs the rounding, so the four fill the content exactly: a width of 165
    // gives 41, 41 and 41, and 42 here.
    layout.MonthFwdWidth = std::max(0, layout.ContentWidth - 3 * buttonWidth);

    layout.BevelRaised = false;
    layout.ContentVisible = true;
    layout.BottomHeight = clientHeight / 2;

    layout.BothVisible = runCount > 12;
    layout.BothEnabled = runCount > 12;
    layout.BothDown = display.Count() > 12;

    layout.Caption = display.Caption();
    layout.TopVisible = true;
    // Once the display covers the whole run there is nowhere to move, so the move buttons go away.
    layout.BottomVisible = display.Count() < runCount;

    const bool canMoveBack = FCal->CanMoveBack();
    const bool canMoveFwd = FCal->CanMoveFwd();
    layout.YearBackEnabled = runCount >= 13 && canMoveBack;
    layout.YearFwdEnabled = runCount >= 13 && canMoveFwd;
    layout.MonthBackEnabled = canMoveBack;
    layout.MonthFwdEnabled = canMoveFwd;
    return layout;
}

bool TCalendarBoxModel::isClickable(TCalendarButton button) const {
    // The flags read below do not depend on the size, so a zero area will do.
    const TCalendarBoxLayout layout = Layout(0, 0);
    switch (button) {
        case TCalendarButton::cbBoth:
            return layout.BothVisible && layout.BothEnabled;
        case TCalendarButton::cbYearBack:
            return layout.BottomVisible && layout.YearBackEnabled;
        case TCalendarButton::cbMonthBack:
            return layout.BottomVisible && layout.MonthBackEnabled;
        case TCalendarButton::cbMonthFwd:
            return layout.BottomVisible && layout.MonthFwdEnabled;
        case TCalendarButton::cbYearFwd:
            return layout.BottomVisible && layout.YearFwdEnabled;
    }
    return false;
}

void TCalendarBoxModel::Click(TCalendarButton button) {
    TFarmData* root = m_root ? m_root : FarmData();
    if (!FCal || !root || root->None() || !isClickable(button)) return;
    {
        // The inner scope ends before OnChange runs. Handlers see the restored mark, and a change
        // they make to the farm is not undone by the guard.
        const CalendarFarmSavedGuard saved(root->Current());
        move(button);
    }
    if (OnChange) OnChange();
}

void TCalendarBoxModel::move(TCalendarButton button) {
    TMonthRange& run = *FCal->Run();
    TMonthRange& display = *FCal->Display();
    switch (button) {
        case TCalendarButton::cbBoth:
            display.SetStart1Code(run.Start1Code());
            // Toggles between the whole run and its first 12 months. With a run of 24 and a
            // display of 12, one click shows 24 and the next shows 12 again.
            display.SetCount(display.Count() == run.Count() ? 12 : run.Count());
            break;
        case TCalendarButton::cbYearBack:
            // A step of 100 in a month code is one year. A display starting less than a year into
            // the run stops at the run's first month.
            display.SetStart1Code(std::max(display.Start1Code() - 100, run.Start1Code()));
            display.SetCount(12);
            break;
        case TCalendarButton::cbMonthBack:
            display.Move(-1);
            break;
        case TCalendarButton::cbMonthFwd:
            display.Move(1);
            break;
        case TCalendarButton::cbYearFwd:
            // The latest start allowed is one year before the month that follows the run. For a
            // run ending in May that is the June before, so the display shows the run's last 12
            // months.
            display.SetStart1Code(std::min(display.Start1Code() + 100,
                                           NextMonthCode(calendarLastMonthCode(run)) - 100));
            display.SetCount(12);
            break;
    }
}

}  // namespace verdane
