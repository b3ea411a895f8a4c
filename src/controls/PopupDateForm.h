#pragma once

#include "controls/cePopupPanel.h"
#include "controls/model/CalCellList.h"
#include "controls/model/CalMonthList.h"

#include <cstdint>
#include <functional>

class QScrollBar;

namespace verdane {

class TPaintPanel;

// The calendar drop-down: one month as a 7 x 7 grid on a drawing surface with a vertical scroll
// bar stepping through the months from MinDate to MaxDate. Pressing a day chooses it: the
// calendar closes and fires OnSelect; losing the focus closes it and fires OnSelect with the
// date unchanged. A bound of 0 clamps the date too, so screens set both bounds first.
class TPopupDateForm : public TcePopupPanel {
public:
    TPopupDateForm();
    ~TPopupDateForm() override;

    double Date() const { return FDate; }
    // Stored raised to MinDate, then lowered to MaxDate.
    void SetDate(double date);
    double MinDate() const { return FMinDate; }
    void SetMinDate(double date) { FMinDate = date; }
    double MaxDate() const { return FMaxDate; }
    void SetMaxDate(double date) { FMaxDate = date; }
    std::uint16_t Day() const { return FDay; }
    const TCalMonthList& Months() const { return FMonths; }
    const TCalCellList& Cells() const { return FCells; }
    TPaintPanel& DrawingSurface() const { return *FPanelCal; }
    QScrollBar& ScrollBar() const { return *FScrollBar; }

    // Builds the months, shows the one of the date, and fits the calendar on screen.
    void Show() override;

    std::function<void(TPopupDateForm& sender)> OnSelect;

protected:
    void DoExit() override;

private:
    void paintCalendar(Canvas& canvas);
    void pressed(int x, int y);
    void stepped(int position);

    TCalMonthList FMonths;
    TCalCellList FCells;
    QWidget* FPanelBack;
    TPaintPanel* FPanelCal;
    double FDate = 0;
    std::uint16_t FDay = 0;
    double FMaxDate = 0;
    double FMinDate = 0;
    QScrollBar* FScrollBar;
};

}  // namespace verdane
