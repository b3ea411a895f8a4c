#pragma once

#include <functional>
#include <string>

namespace verdane {

class TCalendar;
class TFarmData;

// The calendar box's buttons: the whole-run switch and the four moves of the display range.
enum class TCalendarButton { cbBoth, cbYearBack, cbMonthBack, cbMonthFwd, cbYearFwd };

// What the box shows for its calendar, in the box's client coordinates. The content panel sits
// at the left, the both button fills the rest of the box; inside the content the bottom panel
// (the move buttons) lies along the bottom and the top panel fills what is left above it.
struct TCalendarBoxLayout {
    // Only without a calendar: the box shows nothing but its raised bevel.
    bool BevelRaised = true;
    bool ContentVisible = false;
    int ContentWidth = 0;
    bool BothVisible = false;
    bool BothEnabled = false;
    // The display covers more than a year.
    bool BothDown = false;
    bool TopVisible = false;
    // The display range's caption, "Jun 20 - May 21".
    std::string Caption;
    bool BottomVisible = false;
    int BottomHeight = 0;
    int YearBackWidth = 0;
    int MonthBackWidth = 0;
    // The month-forward button takes what the other three leave of the content width.
    int MonthFwdWidth = 0;
    int YearFwdWidth = 0;
    bool YearBackEnabled = false;
    bool MonthBackEnabled = false;
    bool MonthFwdEnabled = false;
    bool YearFwdEnabled = false;
};

// The plain half of the calendar box: the layout for a calendar and what a click on each button
// does to its display range. The calendar (not owned) is the selected object's farm calendar, the
// root's for all farms, or none. Moving the display range never marks the current farm changed.
class TCalendarBoxModel {
public:
    // `root` (not owned) is the root of open farms the clicks consult; nullptr means the process
    // root at the time of each click.
    explicit TCalendarBoxModel(TFarmData* root = nullptr) : m_root(root) {}

    TCalendar* Cal() const { return FCal; }
    void SetCal(TCalendar* cal) { FCal = cal; }

    // The box laid out for Cal over a client area of that size.
    TCalendarBoxLayout Layout(int clientWidth, int clientHeight) const;

    // A click on a button: nothing without Cal, with no farm open, or on a button the layout
    // leaves hidden or disabled; otherwise the display range moves as the button says, the
    // current farm keeps its saved mark, and then OnChange runs once.
    void Click(TCalendarButton button);

    std::function<void()> OnChange;

private:
    bool isClickable(TCalendarButton button) const;
    void move(TCalendarButton button);

    TCalendar* FCal = nullptr;
    TFarmData* m_root;
};

}  // namespace verdane
