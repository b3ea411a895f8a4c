#pragma once

#include "controls/cePopupPanel.h"
#include "grid/CompactCalendar.h"
#include "grid/GridHost.h"

#include <cstdint>
#include <functional>
#include <string>

namespace verdane {

class Canvas;
class RAdudIvaruv;
class TPaintPanel;

// The report grid's compact calendar drop-down, drawn by the program on a paint panel of 7 x 8
// cells: an optional-date check box with its caption (when Caption is set), the month with its
// arrows, the weekday initials and the days. The arrows step a month within MinDate and MaxDate
// (0: no bound); a press on a day chooses it; unchecking the box chooses "no date". A choice, and
// losing the focus, hides the popup and fires OnSelect. Hit tests use the rectangles of the last
// painting. The grid that creates it owns it; FReport is that grid (not owned).
class TFairDateForm1 : public TcePopupPanel, public ReportDateDropDown {
public:
    explicit TFairDateForm1(RAdudIvaruv* AReport = nullptr);
    ~TFairDateForm1() override;

    RAdudIvaruv* Report() const { return FReport; }
    TPaintPanel& CalPanel() const { return *FCalPanel; }
    const std::string& Caption() const { return FCaption; }
    std::uint16_t Day() const { return FDay; }
    std::uint16_t Month() const { return FMonth; }
    std::uint16_t Year() const { return FYear; }
    double MinDate() const { return FMinDate; }
    double MaxDate() const { return FMaxDate; }
    const CompactCalendarRects& Rects() const { return m_rects; }

    void Show() override;
    void Hide() override;
    bool Visible() const override { return isVisible(); }
    void SetBounds(int ALeft, int ATop, int AWidth) override;
    double Date() const override { return FDate; }
    // Raised to MinDate and lowered to MaxDate (each when above 0).
    void SetDate(double AValue) override;
    void SetMinDate(double AValue) override { FMinDate = AValue; }
    void SetMaxDate(double AValue) override { FMaxDate = AValue; }
    void SetCaption(const std::string& AValue) override;
    bool Checked() const override { return FChecked; }
    void SetChecked(bool AValue) override;

    // The paint panel's painting and press (panel pixels).
    void Paint(Canvas& ACanvas);
    void Press(int X, int Y);

    std::function<void(TFairDateForm1& sender)> OnSelect;

protected:
    void DoExit() override;

private:
    void choose();
    void paintCheckBox(Canvas& canvas, const TRect& cell);
    void paintMonth(Canvas& canvas, int width, int height);

    TPaintPanel* FCalPanel;
    std::string FCaption;
    bool FChecked = true;
    double FDate = 0;
    std::uint16_t FDay = 0;
    double FMaxDate = 0;
    double FMinDate = 0;
    std::uint16_t FMonth = 1;
    std::uint16_t FYear = 1900;
    RAdudIvaruv* FReport;
    CompactCalendarRects m_rects;
};

}  // namespace verdane
