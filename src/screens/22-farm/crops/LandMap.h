#pragma once

#include "platform/canvas/Canvas.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace verdane {

class TLandEvent;
class TLandEventList;
class TMonthRange;
class TPlotAxis;
class TPlotFrame;

// What a press on the land map does to the event under the pointer: nothing, move its first
// day, its last day, its top edge, its bottom edge, or the whole event.
enum class TCropDragging : std::uint8_t {
    cdNone,
    cdStretchLeft,
    cdStretchRight,
    cdStretchTop,
    cdStretchBottom,
    cdTranslate
};

// The scales of a block's land map: the bottom axis in days since the display range's start,
// the left axis in hectares from the bottom of the block (its top is the block's area). Dates
// are day numbers. The axes are the plot's; not owned.
struct TLandMapScale {
    const TPlotAxis* Bottom = nullptr;
    const TPlotAxis* Left = nullptr;
    double DisplayStart = 0;
    double DisplayEnd = 0;
    double RunStart = 0;
    double RunEnd = 0;
    float BlockArea = 0;
};

// The land map's axes for the display range and the block: the bottom axis counts the
// range's days and labels them as calendar months (true month lengths, from its first month and
// year), the left axis runs up to the block's area.
void SetLandMapAxes(TPlotFrame& plot, const TMonthRange& display, float blockArea);

// The event's rectangle in pixels: from its first day to the day after its last (+1 pixel), and
// from (block area - MapPos1) down to (block area - MapPos2) (+1 pixel). Day offsets are limited
// to the bottom axis and the band to the block; only the rectangle is limited, never the event.
TRect CropRect(const TLandEvent& event, const TLandMapScale& scale);

// The zone of the rectangle that holds the pixel: the left edge, the right edge, and with
// `vertical` the top and bottom edges (three pixels each, tested in that order), else the inside
// (cdTranslate), else cdNone. Rectangles hold their left and top rows, not their right and bottom.
TCropDragging CropHitZone(const TRect& rect, int x, int y, bool vertical);

// The hit target under the pixel: the selected event first, then the list's events from the
// last to the first; events without area are skipped. `vertical` says whether an event offers
// its top and bottom edges.
struct TLandMapHit {
    TLandEvent* Event = nullptr;
    TCropDragging Option = TCropDragging::cdNone;
};
TLandMapHit LandMapHitTest(const TLandEventList& list, TLandEvent* selected,
                           const TLandMapScale& scale, int x, int y,
                           const std::function<bool(const TLandEvent&)>& vertical);

// The snap targets of one drag: days (the display range's start, every other event's first day
// and the day after its last, the day after the display range) and map positions (0, every
// other event's edges, the block's area, then the extra positions), each once; the tolerances
// are `pixels` worth of days and of hectares, kept from before while an axis has no length.
struct TLandMapSnaps {
    std::vector<std::int32_t> X;
    std::vector<float> Y;
    float DX = 0;
    float DY = 0;
};
void BuildSnapLists(TLandMapSnaps& snaps, const TLandEventList& list, const TLandEvent* dragged,
                    const TLandMapScale& scale, int pixels, const std::vector<float>& extraY);

// Where the pointer was pressed and what the event was then.
struct TLandMapDragStart {
    int X = 0;
    int Y = 0;
    float MapPos = 0;
    double Date1 = 0;
};

// One step of a drag to the pixel (x, y). Stretches keep two days and a hundredth of the block
// and stay in the display range; a move stays in the run range and in the block, keeping its
// length against the run's end. `byDays`: the event's last day follows from its day count
// (nitrogen), so stretches set the count and a move keeps it.
void DragLandEvent(TLandEvent& event, TCropDragging drag, const TLandMapScale& scale,
                   const TLandMapDragStart& start, int x, int y, bool byDays);

// After a move: the nearest snap day to the event's first day or the day after its last, and
// the nearest snap position to its top or bottom edge, are taken when nearer than the
// tolerance. Ties go to the earlier target and to the start edge. Keeps the day count.
void SnapLandEvent(TLandEvent& event, const TLandMapSnaps& snaps, bool byDays);

}  // namespace verdane
