#pragma once

#include "Common/MonthID.h"
#include "controls/model/PanelButton.h"
#include "controls/model/PopupMenuModel.h"

#include <cstdint>
#include <functional>

namespace verdane {

class TCalendar;

// The period selector of the milk editors' tool bars: the previous and next arrows, the month
// drop-down (the display months, "mmmm yy") and the third drop-down ("Whole Month", "1-10",
// "11-20", "21-" and the month's last day) over the editor's month and sub-code. Owns the
// period, the four buttons and both menus; the calendar is the editor's farm's. Every change of
// the period first ends the editor's cell editing (OnBeforeChange), then refreshes it
// (OnChange).
class TMilkMonthBar {
public:
    TMilkMonthBar();
    TMilkMonthBar(const TMilkMonthBar&) = delete;
    TMilkMonthBar& operator=(const TMilkMonthBar&) = delete;

    TMonthID& Month() { return FMonth; }
    const TMonthID& Month() const { return FMonth; }
    TPanelButton& btnPrev() { return FBtnPrev; }
    TPanelButton& btnNext() { return FBtnNext; }
    TPanelButton& btnMonth() { return FBtnMonth; }
    TPanelButton& btnSubMonth() { return FBtnSubMonth; }
    PopupMenuModel& MonthMenu() { return FMonthMenu; }
    PopupMenuModel& SubMonthMenu() { return FSubMonthMenu; }

    // A month code of 0 becomes the first display month; the month menu is filled once; the
    // captions follow the period; the arrows are enabled while a step stays inside the run.
    void Refresh(TCalendar& cal);
    // Every control disabled (the editor is busy), or as Refresh leaves them.
    void SetEnabled(bool enabled);

    void btnPrevClick();
    void btnNextClick();
    // Opening a drop-down checks the current month, or the current third after renaming the
    // last item for the month's length.
    void btnMonthClick();
    void btnSubMonthClick();
    void itmMonthClick(std::int32_t code);
    void itmSubMonthClick(std::int32_t subCode);

    std::function<void()> OnBeforeChange;
    std::function<void()> OnChange;

private:
    void changed();

    TMonthID FMonth;
    TCalendar* m_cal = nullptr;
    TPanelButton FBtnPrev;
    TPanelButton FBtnNext;
    TPanelButton FBtnMonth;
    TPanelButton FBtnSubMonth;
    PopupMenuModel FMonthMenu;
    PopupMenuModel FSubMonthMenu;
    bool m_isMonthMenuFilled = false;
    bool m_isPrevAllowed = false;
    bool m_isNextAllowed = false;
};

}  // namespace verdane
