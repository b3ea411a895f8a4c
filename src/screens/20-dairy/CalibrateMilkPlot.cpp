// The plot of TFrameCalibrateMilk: the calibrated mob's model milk solids per day as bars and
// its actual as a line, third by third over the display range, and the click that picks a
// period.

#include "Common/Calendar.h"
#include "Common/DrawingHelpers.h"
#include "Common/UndoDaily.h"
#include "Common/VerdanePalette.h"
#include "dairy/Dairy.h"
#include "dairy/MobMilk.h"
#include "platform/rtl/Rounding.h"
#include "plot/PlotAxis.h"
#include "plot/PlotFrame.h"
#include "screens/20-dairy/FrameCalibrateMilk.h"

#include <cstdint>

namespace verdane {

namespace {

constexpr TColor CalibratePlotYellow = RGB(255, 255, 0);
constexpr TColor CalibratePlotGreen = RGB(0, 255, 0);

// A third of a month as the plot draws it: days from the display range's start.
struct CalibrateThird {
    std::int32_t first = 0;
    std::int32_t days = 0;
};

// Turns a third's first and last day, both included, into an offset and a length. With the display
// starting at day 1000, a third from day 1010 to 1019 gives first 10 and days 10.
CalibrateThird calibrateThirdOf(std::int32_t code, std::int32_t third, std::int32_t displayStart) {
    std::int32_t first = 0;
    std::int32_t last = 0;
    TUndoDaily::PeriodDays(code, third, first, last);
    return {first - displayStart, last - first + 1};
}

}  // namespace

// Draws in two passes over the same months, all bars first and then the line of actuals, so that
// no later bar can cover the line.
void TFrameCalibrateMilk::PlotPanelPaint(Canvas& ACanvas, const TRect&) {
    TDairy* mob = CalibratedMob();
    if (mob == nullptr || FCal == nullptr) return;
    TPlotFrame& plot = *m_plot;
    TMobMilk& milk = mob->Milk();
    TMonthRange& display = *FCal->Display();
    const std::int32_t displayStart = display.StartDateInt();
    TMonthList& months = display.Months();
    const TRect& area = plot.PlotRect();
    TPlotAxis& bottom = plot.AxisBottom();
    TPlotAxis& left = plot.AxisLeft();

    for (int m = 0; m < months.Count(); ++m) {
        const std::int32_t code = months.GetMonth(m)->Code();
        for (std::int32_t third = 1; third <= 3; ++third) {
            const CalibrateThird span = calibrateThirdOf(code, third, displayStart);
            const auto x1 = static_cast<float>(span.first);
            const auto x2 = static_cast<float>(span.first + span.days);
            // Sub-code 0 stands for the whole month and marks all its thirds; sub-code 2 marks
            // just the second.
            const bool selected =
                code == Month().Code() && (Month().SubCode() == 0 || Month().SubCode() == third);
            if (selected) {
                ACanvas.brush() = Brush{plot.ProcessColor(LightenColor(CalibratePlotYellow, 80)),
                                        BrushStyle::Solid};
                ACanvas.fillRect({bottom.Position(x1), area.Top, bottom.Position(x2), area.Bottom});
            }
            // The milk model gives a total for the third, so it is divided by the days: 600 over
            // 10 days is drawn at 60. Thirds of unequal length stay comparable this way.
            const float value = milk.GetModelMS(code, third) / static_cast<float>(span.days);
            int previous = 0;
            plot.DrawBar(x1, x2, value, selected ? CalibratePlotYellow : clWhite, BrushStyle::Clear,
                         true, true, previous);
        }
    }

    const int scale = static_cast<int>(Round(plot.PixelScale()));
    // Both variables live outside the loops, so the line runs on from one month into the next.
    bool isJoined = false;
    int previousY = 0;
    for (int m = 0; m < months.Count(); ++m) {
        const TMonth& month = *months.GetMonth(m);
        const std::int32_t code = month.Code();
        for (std::int32_t third = 1; third <= 3; ++third) {
            const CalibrateThird span = calibrateThirdOf(code, third, displayStart);
            const float value = milk.GetHasActual(code, third)
                                    ? milk.GetActualMS(code, third) / static_cast<float>(span.days)
                                    : 0.0f;
            // A third without a positive actual breaks the line. With 60, nothing and 55 in a row,
            // the line stops after the first third and starts afresh at the third one, with no
            // drop to zero between.
            if (value <= 0) {
                isJoined = false;
                continue;
            }
            // Calibrated thirds are drawn in dark green, the others in their month's own colour.
            const TColor color = milk.GetCalibrated(code, third)
                                     ? DarkenColor(CalibratePlotGreen, 20)
                                     : static_cast<TColor>(month.Color());
            ACanvas.pen() = Pen{plot.ProcessColor(color),
                                static_cast<int>(Round(2 * plot.PixelScale())), PenStyle::Solid};
            const int x1 = bottom.Position(static_cast<float>(span.first));
            const int x2 = bottom.Position(static_cast<float>(span.first + span.days));
            const int y = left.Position(value);
            // A joined third first draws the upright step at its left edge, from the previous
            // level to its own; the level stretch across its days follows.
            if (isJoined) {
                ACanvas.moveTo(x1, previousY);
                DashedLineTo(ACanvas, x1, y, month.Dashed());
            } else {
                ACanvas.moveTo(x1, y);
            }
            DashedLineTo(ACanvas, x2, y, month.Dashed());
            previousY = y;
            isJoined = true;
        }
    }
    // The line was drawn two scaled pixels wide; the pen goes back to one before the grid is
    // redrawn.
    ACanvas.pen().Width = scale;
    plot.RedrawGrid();
    plot.ClearClippingRegion(ACanvas);
}

// Clicks are ignored while the automatic search is busy, since it handles window messages between
// its steps and works on the selected period.
void TFrameCalibrateMilk::pltLwtMouseUp(int X) {
    if (m_isBusy || FCal == nullptr || CalibratedMob() == nullptr) return;
    TMonthRange& display = *FCal->Display();
    // The axis counts days from the display's start, so the start is added back: with a start at
    // day 1000, a click at 14.5 means 1014.5.
    const double date = display.StartDateInt() + m_plot->AxisBottom().Value(X);
    if (!display.GetDateInRange(date)) return;
    // Editing has to finish before Month() moves, while the period it belongs to is still the
    // selected one.
    FinishEditing();
    // The second argument tells whether a third is selected now, so the present kind of selection,
    // third or whole month, goes along with the new date.
    Month().SetFromDate(date, Month().SubCode() != 0);
    Refresh();
}

}  // namespace verdane
