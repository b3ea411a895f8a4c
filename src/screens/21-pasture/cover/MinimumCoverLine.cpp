/*
 * Turns the minimum cover of a set's periods into coloured line pieces and paints them.
 * MinimumCoverLine makes one segment per period; daily values come from the period itself, while
 * ten-daily and monthly ones are blended by InterpolateMinCover from the sets around it. A value
 * that cannot be formed travels as an empty optional and ends as a segment that is not drawn.
 * DrawMinimumCoverLine then walks the segments in order and relies on the canvas pen staying where
 * the piece before left it.
 */
#include "screens/21-pasture/cover/MinimumCoverLine.h"

#include "Common/Calendar.h"
#include "model/CoverField.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/canvas/Canvas.h"
#include "screens/21-pasture/PastureScreenHelpers.h"

#include <algorithm>

namespace verdane {

namespace {

// A null set and a set without periods both come out empty, so the results of the list lookups can
// be passed in unchecked.
std::optional<TMinCoverSet> minCoverSetOf(TModelPeriodSet* set) {
    if (!set || !set->Any()) return std::nullopt;
    return TMinCoverSet{set->Data().Pasture().MinCover().DailyPerGrazeHa(),
                        static_cast<double>(set->MidDate())};
}

// Straight between the middle days of a (the earlier set) and b; a zero value takes the other's.
float minCoverBetween(const TMinCoverSet& a, const TMinCoverSet& b, double d) {
    // Zero counts as no value: with 0 and 1800 both ends become 1800 and the line runs flat; two
    // zeros stay zero.
    float va = a.Value;
    float vb = b.Value;
    if (va == 0.0f) va = vb;
    if (vb == 0.0f) vb = va;
    const double span = b.MidDay - a.MidDay;
    // Equal middle days would divide by zero below.
    if (span == 0.0) return vb;
    // Each value is weighted by the distance to the other's middle day: 2000 at day 10 and 2300 at
    // day 40 give (2300 x 10 + 2000 x 20) / 30 = 2100 at day 20.
    return static_cast<float>((vb * (d - a.MidDay) + va * (b.MidDay - d)) / span);
}

TColor minCoverColour(const TModelPeriod& period) {
    return period.Color() == 0 ? MinCoverFeasibleColor : MinCoverInfeasibleColor;
}

}  // namespace

// A day exactly on the current middle day takes the branch towards the next set: that set then has
// weight zero, but must still exist for a value to come out.
std::optional<float> InterpolateMinCover(double d, const std::optional<TMinCoverSet>& previous,
                                         const std::optional<TMinCoverSet>& current,
                                         const std::optional<TMinCoverSet>& next) {
    if (!current) return std::nullopt;
    if (current->MidDay > d) {
        if (!previous) return std::nullopt;
        return minCoverBetween(*previous, *current, d);
    }
    if (!next) return std::nullopt;
    return minCoverBetween(*current, *next, d);
}

std::vector<TMinCoverSegment> MinimumCoverLine(TModelPeriodList& list, TModelPeriodSet& set,
                                               TSmoothInterval smooth, const TMonthRange& run,
                                               const std::function<float(std::int32_t)>& xOfDay) {
    std::vector<TMinCoverSegment> segments;
    if (smooth == TSmoothInterval::siHide) return segments;
    const std::int32_t firstCode = run.Start1Code();
    // A run without months ends at its first code, so no set after that month is looked up.
    const std::int32_t lastCode =
        run.Months().Count() > 0 ? run.Months().Last()->Code() : firstCode;
    for (int i = 0; i < set.Count(); ++i) {
        TModelPeriod& period = *set.GetPeriod(i);
        TMinCoverSegment segment;
        segment.X0 = xOfDay(period.StartDateInt());
        // The end is the start of the day after the last one, so the piece covers its last day in
        // full and meets a period that begins the next day.
        segment.X1 = xOfDay(period.EndDateInt() + 1);
        segment.Color = minCoverColour(period);
        const TCoverField& minCover = period.Data().Pasture().MinCover();
        std::optional<float> start = minCover.Start().PerGrazeHa();
        std::optional<float> finish = minCover.Finish().PerGrazeHa();
        if (smooth != TSmoothInterval::siDaily) {
            const std::int32_t code = period.MonthCode();
            const std::int32_t part = period.SubCode();
            TModelPeriodSet* previous = nullptr;
            TModelPeriodSet* current = nullptr;
            TModelPeriodSet* next = nullptr;
            // Year x 100 + month: January's previous month is December of the year before.
            const std::int32_t prevCode = code % 100 == 1 ? code - 89 : code - 1;
            // 202312 + 89 gives 202401, and 202401 - 89 gives 202312 again.
            const std::int32_t nextCode = code % 100 == 12 ? code + 89 : code + 1;
            if (smooth == TSmoothInterval::siTenDaily) {
                // Part 1 reaches back to part 3 of the month before, but not past the start of the
                // run; parts 2 and 3 have their predecessor in the same month.
                if (part <= 1) {
                    if (code > firstCode) previous = list.GetMonthByCode(prevCode, 3);
                } else {
                    previous = list.GetMonthByCode(code, part - 1);
                }
                current = list.GetMonthByCode(code, part);
                if (part < 3)
                    next = list.GetMonthByCode(code, part + 1);
                else if (code < lastCode)
                    next = list.GetMonthByCode(nextCode, 1);
            } else {
                // The neighbours stay empty at the ends of the run, so the line begins at the
                // first month's middle day and stops at the last one's.
                if (code > firstCode) previous = list.GetMonthByCode(prevCode, 0);
                current = list.GetMonthByCode(code, 0);
                if (code < lastCode) next = list.GetMonthByCode(nextCode, 0);
            }
            const std::optional<TMinCoverSet> p = minCoverSetOf(previous);
            const std::optional<TMinCoverSet> c = minCoverSetOf(current);
            const std::optional<TMinCoverSet> n = minCoverSetOf(next);
            // Both ends are interpolated separately, so a period over the middle day uses the
            // previous set for its start and the next for its finish. Adjoining periods ask for
            // the same day and the same pair of sets, which makes their ends meet.
            start = InterpolateMinCover(period.StartDateInt(), p, c, n);
            finish = InterpolateMinCover(period.EndDateInt() + 1, p, c, n);
        }
        // One missing end drops the whole piece; it is still added, so that the drawing sees the
        // gap.
        segment.Drawn = start.has_value() && finish.has_value();
        if (segment.Drawn) {
            segment.Start = std::max(*start, MinCoverFloor);
            segment.Finish = std::max(*finish, MinCoverFloor);
        }
        segments.push_back(segment);
    }
    return segments;
}

void DrawMinimumCoverLine(Canvas& canvas, const std::vector<TMinCoverSegment>& segments,
                          const std::function<int(float)>& xPixel,
                          const std::function<int(float)>& yPixel) {
    bool previousDrawn = false;
    TColor previousColour = 0;
    for (const TMinCoverSegment& segment : segments) {
        const int x0 = xPixel(segment.X0);
        const int x1 = xPixel(segment.X1);
        if (!segment.Drawn) {
            // Only x matters here: clearing previousDrawn makes the next drawn piece begin with a
            // moveTo of its own.
            canvas.moveTo(x1, canvas.penPos().Y);
            previousDrawn = false;
            continue;
        }
        const int y0 = yPixel(segment.Start);
        if (previousDrawn) {
            // The position is copied before lineTo moves the pen. From (100, 50) to (104, 60) the
            // old colour runs to (102, 55) and the new one covers the rest.
            const TPoint from = canvas.penPos();
            canvas.pen().Color = previousColour;
            canvas.lineTo((from.X + x0) / 2, (from.Y + y0) / 2);
            canvas.pen().Color = segment.Color;
            canvas.lineTo(x0, y0);
        } else {
            canvas.moveTo(x0, y0);
        }
        canvas.pen().Color = segment.Color;
        canvas.lineTo(x1, yPixel(segment.Finish));
        previousDrawn = true;
        previousColour = segment.Color;
    }
}

}  // namespace verdane
