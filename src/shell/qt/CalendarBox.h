#pragma once

#include "controls/PanelWidget.h"
#include "platform/canvas/Color.h"
#include "shell/CalendarBoxModel.h"

#include <functional>

namespace verdane {

class PanelButtonWidget;
class TCalendar;
class TFarmData;

// The calendar box of the main window's button bar: the display range of the selected farm's
// calendar, with buttons that move it by a month or a year and one that switches between a year
// and the whole run. Its children are created with it and laid out by Refresh from the plain
// TCalendarBoxModel; every button's click goes to that model.
class TCalendarBox : public PanelWidget {
public:
    // `root` as for TCalendarBoxModel: nullptr is the process root.
    explicit TCalendarBox(QWidget* parent = nullptr, TFarmData* root = nullptr);

    TCalendar* Cal() const { return m_model.Cal(); }
    // Takes effect at the next Refresh.
    void SetCal(TCalendar* cal) { m_model.SetCal(cal); }
    // Lays the box out for Cal.
    void Refresh();
    // The box, its five buttons and its top and bottom panels.
    void SetColor(TColor color);

    // After a click moved the display range.
    std::function<void(TCalendarBox& sender)> OnChange;

    PanelButtonWidget& BothButton() const { return *m_both; }
    PanelWidget& ContentPanel() const { return *m_content; }
    PanelWidget& TopPanel() const { return *m_top; }
    PanelWidget& BottomPanel() const { return *m_bottom; }
    PanelButtonWidget& YearBackButton() const { return *m_yearBack; }
    PanelButtonWidget& MonthBackButton() const { return *m_monthBack; }
    PanelButtonWidget& MonthFwdButton() const { return *m_monthFwd; }
    PanelButtonWidget& YearFwdButton() const { return *m_yearFwd; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    PanelButtonWidget* makeMoveButton(TCalendarButton button, bool pointsLeft, bool isDouble);
    void apply(const TCalendarBoxLayout& layout);

    TCalendarBoxModel m_model;
    PanelButtonWidget* m_both;
    PanelWidget* m_content;
    PanelWidget* m_top;
    PanelWidget* m_bottom;
    PanelButtonWidget* m_yearBack;
    PanelButtonWidget* m_monthBack;
    PanelButtonWidget* m_monthFwd;
    PanelButtonWidget* m_yearFwd;
};

}  // namespace verdane
