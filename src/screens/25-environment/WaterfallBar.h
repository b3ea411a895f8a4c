#pragma once

#include "platform/canvas/Color.h"

#include <memory>
#include <string>
#include <vector>

namespace verdane {

class Canvas;

// One bar of a waterfall chart, in pixels of the canvas it is drawn on: filled from FX1 to FX2
// between the levels FY1 (the running total before its quantity) and FY2 (after it), with a
// connector at FY2 running on to FX3 and the caption written downwards beside it.
class TWaterfallBar {
public:
    int FX1 = 0;
    int FX2 = 0;
    int FX3 = 0;
    int FY1 = 0;
    int FY2 = 0;
    TColor FColor = clBlack;
    std::string FCaption;

    // The upper edge on screen.
    int YMin() const { return FY1 < FY2 ? FY1 : FY2; }

    // The caption (Arial 8, grey, on white, turned to read downwards just right of the bar and
    // moved up to end on Baseline when it would pass it), then the bar and its connector.
    void Draw(Canvas& ACanvas, int Baseline) const;
};

// The bars of a waterfall chart in drawing order; owns them.
class TWaterfallBarList {
public:
    TWaterfallBar& Add();
    void Clear() { FList.clear(); }
    int Count() const { return static_cast<int>(FList.size()); }
    // index must lie inside the list.
    TWaterfallBar& GetBar(int index) const { return *FList.at(static_cast<std::size_t>(index)); }
    TWaterfallBar& Bars(int index) const { return GetBar(index); }

    void Draw(Canvas& ACanvas, int Baseline) const;

private:
    std::vector<std::unique_ptr<TWaterfallBar>> FList;
};

}  // namespace verdane
