/*
 * Turns clicks on the arrows and the two drop-downs into changes of one month and sub-code. Each
 * change runs OnBeforeChange, alters FMonth and then runs OnChange; nothing here redraws the bar
 * itself, so the owner has to call Refresh for new captions and arrow states. Refresh also keeps
 * the calendar's address for later clicks, so the calendar must outlive the bar's use.
 */
#include "screens/20-dairy/MilkMonthBar.h"

#include "Common/Calendar.h"

#include <string>

namespace verdane {

TMilkMonthBar::TMilkMonthBar() {
    FBtnPrev.SetCaption("<");
    FBtnPrev.SetHint("Previous Period");
    FBtnNext.SetCaption(">");
    FBtnNext.SetHint("Next Period");
    // The handlers capture this, which stays valid because the bar cannot be copied.
    FBtnPrev.OnClick = [this](TPanelButton&) { btnPrevClick(); };
    FBtnNext.OnClick = [this](TPanelButton&) { btnNextClick(); };
    FBtnMonth.SetPopupMenu(&FMonthMenu);
    FBtnMonth.OnClick = [this](TPanelButton&) { btnMonthClick(); };
    FBtnSubMonth.SetPopupMenu(&FSubMonthMenu);
    FBtnSubMonth.OnClick = [this](TPanelButton&) { btnSubMonthClick(); };
    const char* const thirds[4] = {"Whole Month", "1-10", "11-20", "21-31"};
    for (std::int32_t sub = 0; sub < 4; ++sub) {
        PopupMenuEntry& entry = FSubMonthMenu.Add(thirds[sub]);
        // The tag is the sub-code that the click passes on: 0 for the whole month, 1 to 3 for the
        // thirds.
        entry.Tag = sub;
        entry.OnClick = [this](const PopupMenuEntry& sender) { itmSubMonthClick(sender.Tag); };
    }
}

void TMilkMonthBar::Refresh(TCalendar& cal) {
    m_cal = &cal;
    TMonthRange& display = *cal.Display();
    TMonthRange& run = *cal.Run();
    if (FMonth.Code() == 0) FMonth.SetCode(display.Start1Code());
    if (!m_isMonthMenuFilled) {
        m_isMonthMenuFilled = true;
        TMonthList& months = display.Months();
        for (int i = 0; i < months.Count(); ++i) {
            const TMonth& month = *months.GetMonth(i);
            PopupMenuEntry& entry = FMonthMenu.Add(month.AsString0());
            entry.Tag = month.Code();
            entry.OnClick = [this](const PopupMenuEntry& sender) { itmMonthClick(sender.Tag); };
        }
    }
    FBtnMonth.SetCaption(FMonth.MonthLabel());
    FBtnSubMonth.SetCaption(FMonth.SubLabel());
    const std::int32_t code = FMonth.Code();
    const std::int32_t sub = FMonth.SubCode();
    TMonthList& runMonths = run.Months();
    // A run without months makes the current month the last one, so no step to a later month is
    // offered.
    const std::int32_t last = runMonths.Count() > 0 ? runMonths.Last()->Code() : code;
    // Within a month the thirds allow a step of their own: in the run's first month, 11-20 can
    // still go back, while 1-10 and the whole month cannot.
    m_isPrevAllowed = run.Start1Code() < code || sub == 2 || sub == 3;
    m_isNextAllowed = code < last || sub == 1 || sub == 2;
    SetEnabled(true);
}

void TMilkMonthBar::SetEnabled(bool enabled) {
    // The stored permissions outlast a busy spell, so enabling the bar again does not open an
    // arrow that Refresh had closed.
    FBtnPrev.SetEnabled(enabled && m_isPrevAllowed);
    FBtnNext.SetEnabled(enabled && m_isNextAllowed);
    FBtnMonth.SetEnabled(enabled);
    FBtnSubMonth.SetEnabled(enabled);
}

void TMilkMonthBar::changed() {
    if (OnChange) OnChange();
}

void TMilkMonthBar::btnPrevClick() {
    // The method is public, so a call that does not come from the button is stopped here too.
    if (!FBtnPrev.Enabled()) return;
    if (OnBeforeChange) OnBeforeChange();
    FMonth.Prev();
    changed();
}

void TMilkMonthBar::btnNextClick() {
    if (!FBtnNext.Enabled()) return;
    if (OnBeforeChange) OnBeforeChange();
    FMonth.Next();
    changed();
}

void TMilkMonthBar::btnMonthClick() {
    for (int i = 0; i < FMonthMenu.Count(); ++i)
        FMonthMenu.Item(i).Checked = FMonthMenu.Item(i).Tag == FMonth.Code();
}

void TMilkMonthBar::btnSubMonthClick() {
    for (int i = 0; i < FSubMonthMenu.Count(); ++i)
        FSubMonthMenu.Item(i).Checked = FSubMonthMenu.Item(i).Tag == FMonth.SubCode();
    if (m_cal == nullptr) return;
    // Item 3 is the last third; a month of 30 days makes it "21-30". A month outside the run
    // leaves the caption as it was.
    if (const TMonth* month = m_cal->Run()->GetMonthByCode(FMonth.Code()))
        FSubMonthMenu.Item(3).Caption = "21-" + std::to_string(month->Days());
}

void TMilkMonthBar::itmMonthClick(std::int32_t code) {
    if (OnBeforeChange) OnBeforeChange();
    FMonth.SetCode(code);
    changed();
}

void TMilkMonthBar::itmSubMonthClick(std::int32_t subCode) {
    if (OnBeforeChange) OnBeforeChange();
    FMonth.SetSubCode(subCode);
    changed();
}

}  // namespace verdane
