/*
 * Turns land events into rectangles on a plot, and pointer positions back into dates and map
 * positions. CropRect gives an event's pixels, and LandMapHitTest uses them to choose the event
 * and the kind of drag. BuildSnapLists gathers the targets, DragLandEvent applies the pointer to
 * the event, and SnapLandEvent can then pull a moved event onto a target. Nothing is remembered
 * here between calls: the caller passes in the scale, the drag start and the snap lists.
 */
#include "screens/22-farm/crops/LandMap.h"

#include "Common/Calendar.h"
#include "land/LandEvent.h"
#include "plot/PlotAxis.h"
#include "plot/PlotFrame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace verdane {

namespace {

bool landMapHolds(const TRect& rect, int x, int y) {
    return x >= rect.Left && x < rect.Right && y >= rect.Top && y < rect.Bottom;
}

// The absolute difference gives the length whichever way the axis runs.
float landMapPixels(const TPlotAxis& axis) {
    return static_cast<float>(std::abs(axis.MaxPosition() - axis.MinPosition()));
}

template <class T>
void landMapAddNew(std::vector<T>& list, T value) {
    // Values are compared exactly, so two float positions that differ only by rounding both stay
    // in the list.
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

// The whole day of a date read off the axis; a pixel on a day's edge reads as that day, not
// as the day before by the float rounding of the axis.
double landMapWhole(double value) {
    // For example 41.9995 gives 42, while 41.99 still gives 41.
    return std::floor(value + 1e-3);
}

}  // namespace

void SetLandMapAxes(TPlotFrame& plot, const TMonthRange& display, float blockArea) {
    TPlotAxis& bottom = plot.AxisBottom();
    // Calendar months over days: without true months the axis would take each day for a month.
    bottom.SetTrueMonths(true);
    bottom.SetStartMonth(display.Start1Month());
    bottom.SetStartYear(display.Start1Year());
    bottom.SetMaxValue(static_cast<float>(display.Days()));
    plot.AxisLeft().SetMaxValue(blockArea);
}

TRect CropRect(const TLandEvent& event, const TLandMapScale& scale) {
    const TPlotAxis& bottom = *scale.Bottom;
    const TPlotAxis& left = *scale.Left;
    const double s = scale.DisplayStart;
    const float a = scale.BlockArea;
    const auto dayX = [&](double offset) {
        const double limited = std::clamp(offset, 0.0, static_cast<double>(bottom.MaxValue()));
        return bottom.Position(static_cast<float>(limited));
    };
    // The band is limited to the block for drawing only.
    const float top = std::clamp(event.MapPos1(), 0.0f, a);
    const float base = std::clamp(event.MapPos2(), 0.0f, a);
    TRect rect;
    rect.Left = dayX(event.Date1() - s);
    // With DisplayStart 1000, an event from day 1010 to 1019 runs from offset 10 to offset 20, so
    // its last day is covered in full.
    rect.Right = dayX(event.Date2() - s + 1) + 1;
    // Map positions count down from the top of the block and the axis counts up from its bottom:
    // in a block of 50, positions 10 and 30 lie at axis values 40 and 20.
    rect.Top = left.Position(a - top);
    rect.Bottom = left.Position(a - base) + 1;
    return rect;
}

TCropDragging CropHitZone(const TRect& r, int x, int y, bool vertical) {
    // With Left at 100 this zone takes pixels 98 to 100. The order decides overlaps: a corner goes
    // to the side edge, and on a very narrow rectangle the left edge wins over the right.
    if (landMapHolds({r.Left - 2, r.Top, r.Left + 1, r.Bottom}, x, y))
        return TCropDragging::cdStretchLeft;
    if (landMapHolds({r.Right - 2, r.Top, r.Right + 1, r.Bottom}, x, y))
        return TCropDragging::cdStretchRight;
    if (vertical && landMapHolds({r.Left, r.Top - 2, r.Right, r.Top + 1}, x, y))
        return TCropDragging::cdStretchTop;
    if (vertical && landMapHolds({r.Left, r.Bottom - 2, r.Right, r.Bottom + 1}, x, y))
        return TCropDragging::cdStretchBottom;
    if (landMapHolds(r, x, y)) return TCropDragging::cdTranslate;
    return TCropDragging::cdNone;
}

TLandMapHit LandMapHitTest(const TLandEventList& list, TLandEvent* selected,
                           const TLandMapScale& scale, int x, int y,
                           const std::function<bool(const TLandEvent&)>& vertical) {
    const auto test = [&](TLandEvent* event) -> TLandMapHit {
        // The negated test also turns away an area that is not a number.
        if (event == nullptr || !(event->Area() > 0)) return {};
        return {event, CropHitZone(CropRect(*event, scale), x, y, vertical(*event))};
    };
    // Asked first, the selected event keeps the pointer even where another event overlaps it.
    if (const TLandMapHit hit = test(selected); hit.Option != TCropDragging::cdNone) return hit;
    for (int i = list.Count() - 1; i >= 0; --i) {
        if (const TLandMapHit hit = test(list.GetEvent(i)); hit.Option != TCropDragging::cdNone)
            return hit;
    }
    return {};
}

void BuildSnapLists(TLandMapSnaps& snaps, const TLandEventList& list, const TLandEvent* dragged,
                    const TLandMapScale& scale, int pixels, const std::vector<float>& extraY) {
    const float b = scale.BlockArea;
    const float leftPixels = landMapPixels(*scale.Left);
    const float bottomPixels = landMapPixels(*scale.Bottom);
    if (leftPixels > 0) snaps.DY = b * static_cast<float>(pixels) / leftPixels;
    const auto days = static_cast<float>(scale.DisplayEnd - scale.DisplayStart + 1);
    // For example 365 days across 730 pixels with a reach of 6 pixels give a tolerance of 3 days.
    if (bottomPixels > 0) snaps.DX = days * static_cast<float>(pixels) / bottomPixels;

    const auto dayNumber = [](double date) { return static_cast<std::int32_t>(date); };
    snaps.X.clear();
    snaps.Y.clear();
    snaps.X.push_back(dayNumber(scale.DisplayStart));
    snaps.Y.push_back(0.0f);
    for (int i = 0; i < list.Count(); ++i) {
        const TLandEvent& event = *list.GetEvent(i);
        // Left in, the dragged event's own old edges would pull it back to where it started.
        if (&event == dragged) continue;
        landMapAddNew(snaps.X, dayNumber(event.Date1()));
        landMapAddNew(snaps.X, dayNumber(event.Date2() + 1));
        landMapAddNew(snaps.Y, event.MapPos1());
        landMapAddNew(snaps.Y, event.MapPos2());
    }
    landMapAddNew(snaps.X, dayNumber(scale.DisplayEnd + 1));
    landMapAddNew(snaps.Y, b);
    for (const float y : extraY) landMapAddNew(snaps.Y, y);
}

void DragLandEvent(TLandEvent& c, TCropDragging drag, const TLandMapScale& scale,
                   const TLandMapDragStart& start, int x, int y, bool byDays) {
    const TPlotAxis& bottom = *scale.Bottom;
    const TPlotAxis& left = *scale.Left;
    const double s = scale.DisplayStart;
    const double e = scale.DisplayEnd;
    const float b = scale.BlockArea;
    const auto dayAt = [&] { return std::clamp(landMapWhole(s + bottom.Value(x)), s, e); };
    const auto posAt = [&] { return std::clamp(b - left.Value(y), 0.0f, b); };
    switch (drag) {
        case TCropDragging::cdNone:
            return;
        case TCropDragging::cdStretchLeft: {
            // Read before SetDate1, because with byDays the last day moves along with the first.
            const double last = c.Date2();
            const double d = std::min(dayAt(), last - 1);
            c.SetDate1(d);
            if (byDays) c.SetDays(static_cast<std::int32_t>(std::lround(last - d + 1)));
            return;
        }
        case TCropDragging::cdStretchRight: {
            const double d = std::max(dayAt(), c.Date1() + 1);
            if (byDays)
                c.SetDays(static_cast<std::int32_t>(std::lround(d - c.Date1() + 1)));
            else
                c.SetDate2(d);
            return;
        }
        case TCropDragging::cdStretchTop: {
            const float m = std::min(posAt(), c.MapPos2() - b / 100);
            // Worked out before SetMapPos1 changes the old top. With top 10, area 20 and a new top
            // of 6 the area becomes 24, so the bottom stays at 30.
            const float area = c.Area() + c.MapPos1() - m;
            c.SetMapPos1(m);
            c.SetArea(area);
            return;
        }
        case TCropDragging::cdStretchBottom: {
            const float m = std::max(posAt(), c.MapPos1() + b / 100);
            c.SetArea(c.Area() - c.MapPos2() + m);
            return;
        }
        case TCropDragging::cdTranslate:
            break;
    }
    // A move is measured from the press and not from the previous step, so limits and snaps
    // applied in one step do not add up in the next.
    c.SetMapPos1(start.MapPos + left.Value(start.Y) - left.Value(y));
    const double rs = scale.RunStart;
    const double re = scale.RunEnd;
    const double k = c.Date2() - c.Date1();
    // An event that began on day 100, pressed at axis value 20.4 and now at 23.1, comes to 102.7
    // and so starts on day 102.
    double d1 = std::max(landMapWhole(start.Date1 - bottom.Value(start.X) + bottom.Value(x)), rs);
    double d2 = landMapWhole(d1 + k);
    // Pushed past the run's end, the event slides back whole: with the end at 200, a start of 195
    // and k of 9, it runs from 191 to 200.
    if (d2 > re) {
        d2 = re;
        d1 = std::max(re - k, rs);
    }
    c.SetDate1(d1);
    if (!byDays) c.SetDate2(d2);
    if (c.MapPos1() < 0) c.SetMapPos1(0);
    if (c.MapPos2() > b) c.SetMapPos1(b - c.Area());
}

void SnapLandEvent(TLandEvent& event, const TLandMapSnaps& snaps, bool byDays) {
    if (!snaps.X.empty()) {
        double best = 99999;
        double candidate = event.Date1();
        const std::int32_t n = event.Days();
        for (const std::int32_t s : snaps.X) {
            if (std::fabs(event.Date1() - s) < best) {
                candidate = s;
                best = std::fabs(event.Date1() - s);
            }
            if (std::fabs(event.Date2() + 1 - s) < best) {
                // Lines up the end by moving the start: for 10 days from day 100 and a target of
                // 112, the start becomes 102, the last day 111 and the day after it 112.
                candidate = s - n;
                best = std::fabs(event.Date2() + 1 - s);
            }
        }
        // A target exactly at the tolerance is not taken, and a tolerance of zero turns snapping
        // off for this direction.
        if (snaps.DX > best) {
            event.SetDate1(candidate);
            if (!byDays) event.SetDate2(candidate + n - 1);
        }
    }
    if (!snaps.Y.empty()) {
        float best = 99999;
        float candidate = event.MapPos1();
        for (const float s : snaps.Y) {
            if (std::fabs(event.MapPos1() - s) < best) {
                candidate = s;
                best = std::fabs(event.MapPos1() - s);
            }
            if (std::fabs(event.MapPos2() - s) < best) {
                // Places the top so that the bottom edge lands on the target; the area is
                // unchanged.
                candidate = s - event.Area();
                best = std::fabs(event.MapPos2() - s);
            }
        }
        if (snaps.DY > best) event.SetMapPos1(candidate);
    }
}

}  // namespace verdane
