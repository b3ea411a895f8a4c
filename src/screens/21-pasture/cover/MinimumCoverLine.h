#pragma once

#include "platform/canvas/Color.h"
#include "plot/SmoothInterval.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace verdane {

class Canvas;
class TModelPeriodList;
class TModelPeriodSet;
class TMonthRange;

// A neighbouring period set of the minimum-cover interpolation: its mean minimum cover per
// grazing hectare and its middle day; empty when the set does not exist or holds no period.
struct TMinCoverSet {
    float Value = 0.0f;
    double MidDay = 0.0;
};

// The minimum cover on day d between the middle days of neighbouring sets: before the current
// set's middle day from the previous set, else towards the next one. A zero value takes its
// neighbour's; a needed set that is missing gives no value.
std::optional<float> InterpolateMinCover(double d, const std::optional<TMinCoverSet>& previous,
                                         const std::optional<TMinCoverSet>& current,
                                         const std::optional<TMinCoverSet>& next);

// One period's piece of the minimum-cover line, in plot units (x by the caller's mapping, y in
// kg DM/ha, never below the floor); not drawn pieces break the line.
struct TMinCoverSegment {
    bool Drawn = false;
    float X0 = 0.0f;
    float Start = 0.0f;
    float X1 = 0.0f;
    float Finish = 0.0f;
    TColor Color = 0;
};

// The line over the periods of a display set of the list: daily values as they are, ten-daily
// or monthly ones interpolated between the neighbouring sets inside the run; nothing for Hide.
// xOfDay maps a day number to the x position of that day's start.
std::vector<TMinCoverSegment> MinimumCoverLine(TModelPeriodList& list, TModelPeriodSet& set,
                                               TSmoothInterval smooth, const TMonthRange& run,
                                               const std::function<float(std::int32_t)>& xOfDay);

// Draws the segments through the mappings to pixels: joined pieces change colour half-way
// between the previous end and the next start. The pen's width and style are the caller's.
void DrawMinimumCoverLine(Canvas& canvas, const std::vector<TMinCoverSegment>& segments,
                          const std::function<int(float)>& xPixel,
                          const std::function<int(float)>& yPixel);

}  // namespace verdane
