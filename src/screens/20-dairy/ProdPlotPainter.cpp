// The production plot of TFrameDairyProd: the four views, month lines, dry-off lines and
// badges, name-change lines and the lactation labels.

#include "Common/Calendar.h"
#include "Common/DrawingHelpers.h"
#include "Common/MonthCode.h"
#include "Common/MonthCodeSeries.h"
#include "Common/UndoDaily.h"
#include "dairy/Dairy.h"
#include "dairy/DairyPeriod.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MilkPeriodSet.h"
#include "dairy/MonthMilk.h"
#include "dairy/MonthMilkData.h"
#include "dairy/ZevareData.h"
#include "farm/Plan.h"
#include "herd/AutoDryOff.h"
#include "herd/BCS.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/MobEvent.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "herd/NewDryOff.h"
#include "herd/StockData.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "herd/Weight.h"
#include "model/CompoundField.h"
#include "model/SimpleField.h"
#include "platform/rtl/Rounding.h"
#include "plot/DragHandle.h"
#include "plot/PlotAxis.h"
#include "plot/PlotFrame.h"
#include "screens/20-dairy/FrameDairyProd.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace verdane {

namespace {

constexpr TColor clProdSilver = RGB(192, 192, 192);
constexpr TColor clProdGridGrey = RGB(128, 128, 128);
constexpr TColor clProdMarker = RGB(255, 255, 0);
constexpr TColor clProdPregnancy = RGB(255, 0, 0);

// Our pictures of the four badges: dry-off, once-a-day start, twice-a-day restore, automatic
// dry-off.
constexpr TColor BadgeColors[4] = {RGB(200, 80, 40), RGB(60, 110, 200), RGB(40, 150, 70),
                                   RGB(128, 128, 128)};

}  // namespace

float ProdBarStart(float previous, float value) {
    return std::fabs(value - previous) > 0.1f ? value : previous;
}

// Averages the solids yield of the two milking groups, weighted by their head counts. With 100
// heads at 1.8 in TADData and 50 at 1.2 in OADData the sum is 240: over 150 milkers in dsLact that
// is 1.6, over a whole mob of 200 in the other states 1.2.
float ProdPeriodMilkSolids(TDairyPeriod& period, TDairyState state) {
    TMobSubPeriod& lact = period.Lact();
    if (!lact.Any()) return 0;
    const float n = static_cast<float>(state == TDairyState::dsLact ? lact.NumberNet()
                                                                    : period.All().NumberTot());
    // A divisor below one head gives 0, which also rules out a division by zero.
    if (n < 1) return 0;
    TZevareData& tad = period.TADData();
    TZevareData& oad = period.OADData();
    return (tad.YieldSolids() * static_cast<float>(tad.NumberNet()) +
            oad.YieldSolids() * static_cast<float>(oad.NumberNet())) /
           n;
}

// The day counts from the start of the display, not from the calendar's day zero; callers subtract
// StartDateInt first. The day becomes a width along the sub-months, and the width a pixel.
int TFrameDairyProd::xOfDay(std::int32_t day) const {
    return m_plot->AxisBottom().Position(FCal->Display()->SubMonths().GetWidthByDay(day));
}

// The badge hangs below the plot area, so it shows only once the clipping region has been cleared.
// At a scale of 1 it spans x - 5 to x + 7 and 8 to 20 pixels under the bottom edge. The badge
// number indexes BadgeColors unchecked and must be 0 to 3. The brush and pen are left changed.
void TFrameDairyProd::paintBadge(Canvas& ACanvas, int x, int badge) {
    const float s = m_plot->PixelScale();
    const int y = m_plot->PlotRect().Bottom;
    const auto scaled = [s](float units) { return static_cast<int>(Round(units * s)); };
    const TRect box{x - scaled(5), y + scaled(8), x + scaled(7), y + scaled(20)};
    ACanvas.brush() = Brush{m_plot->ProcessColor(BadgeColors[badge]), BrushStyle::Solid};
    ACanvas.pen() = Pen{m_plot->ProcessColor(clBlack), 1, PenStyle::Solid};
    ACanvas.rectangle(box);
}

// Paints in layers: the chosen view first, then the grid and month ends, then dry-offs and name
// changes, then the lactation labels, and the frame last. The view painters fill the label list
// and some of the drag handles, so they must run before the later layers use them.
void TFrameDairyProd::pltProdPaint(Canvas& ACanvas, const TRect& ARect) {
    TPlotFrame& plot = *m_plot;
    // Both lists are emptied ahead of the early return, so a plot without a mob or calendar keeps
    // no handles or labels from the previous paint.
    m_handles->Clear();
    FLabelsOnPlot.Clear();
    if (FMob == nullptr || FCal == nullptr || FCal->Display()->SubMonths().Count() == 0) return;
    switch (ProdView()) {
        case TProdView::pvMS:
            paintMilkSolids(ACanvas);
            break;
        case TProdView::pvBCS:
            paintBCS(ACanvas);
            break;
        case TProdView::pvLwt:
            paintLiveWeight(ACanvas);
            break;
        case TProdView::pvNum:
            paintNumbers(ACanvas);
            break;
    }

    // Month ends over the grid; the clip goes so that the badges under the plot area show.
    plot.ClearClippingRegion(ACanvas);
    plot.RedrawGrid();
    TMonthRange& display = *FCal->Display();
    TMonthList& parts = display.SubMonths();
    float end = 0;
    for (int i = 0; i < parts.Count(); ++i) {
        // The running sum is the right edge of part i, in the same width units that GetWidthByDay
        // gives.
        end += parts.GetMonth(i)->Width();
        const std::int32_t sub = parts.GetMonth(i)->SubCode();
        // Only a whole month (0) or a last third (3) ends a month; a month shown as thirds 1, 2
        // and 3 gets one line, after the third.
        if (sub == 0 || sub == 3) plot.AxisBottom().DrawGridLine(plot.AxisBottom().Position(end));
    }

    const int w1 = static_cast<int>(Round(plot.PixelScale()));
    const std::int32_t displayStart = display.StartDateInt();
    const TRect& area = plot.PlotRect();
    // A faded plot keeps its month ends and frame but gets no dry-offs, name changes or labels.
    if (!plot.Faded()) {
        TAutoDryOffEventList& autoDryOffs = FMob->AutoDryOff().Events();
        for (int i = 0; i < autoDryOffs.Count(); ++i) {
            const double date = autoDryOffs.GetDryOff(i)->EventDate();
            // This list is not limited to the display, so dates outside it are dropped before they
            // are turned into a position.
            if (!display.GetDateInRange(date)) continue;
            const int x = xOfDay(static_cast<std::int32_t>(date) - displayStart);
            ACanvas.pen() = Pen{plot.ProcessColor(clProdGridGrey), w1, PenStyle::Solid};
            ACanvas.moveTo(x, area.Top);
            ACanvas.lineTo(x, area.Bottom);
            paintBadge(ACanvas, x, 3);
        }
        for (TMobEvent* event : FMob->Events().Display().Events()) {
            if (event->EventType() != TMobEventType::etNewDryOff) continue;
            // The cast relies on the type check just above; keep the two together.
            const auto* dryOff = static_cast<const TNewDryOff*>(event);
            const int x = xOfDay(static_cast<std::int32_t>(event->EventDate()) - displayStart);
            placeEventHandle(ACanvas, *event, x);
            // The new state's numeric value is used directly as the badge index, so the order of
            // that enum and of BadgeColors must stay in step.
            paintBadge(ACanvas, x, static_cast<int>(dryOff->NewState()));
        }
        TMonthList& months = display.Months();
        const TMonthlyString& names = FMob->Names();
        // This test over the whole display spares the month-by-month comparison when the name does
        // not change.
        if (months.Count() > 0 &&
            names.GetHasMultipleValues(months.First()->Code(), months.Last()->Code())) {
            // Starts at the second month, so a name that changed with the first displayed month
            // draws no line on the plot's left edge.
            for (int m = 1; m < months.Count(); ++m) {
                const std::int32_t code = months.GetMonth(m)->Code();
                if (names.GetMostRecent(code) == names.GetMostRecent(PrevMonthCode(code))) continue;
                const int x = xOfDay(months.GetMonth(m)->StartDateInt() - displayStart);
                ACanvas.pen() = Pen{plot.ProcessColor(clBlack), w1, PenStyle::Dash};
                ACanvas.moveTo(x, area.Bottom);
                ACanvas.lineTo(x, area.Top);
            }
            // The dashed style would otherwise stay on the canvas for whatever is drawn next.
            ACanvas.pen().Style = PenStyle::Solid;
        }
        // The labels are drawn after all lines because their opaque white background has to cover
        // them. The dry state shows zero milk, so its labels are left out.
        if (ProdView() == TProdView::pvMS && LactState() != TDairyState::dsDry)
            for (int i = 0; i < FLabelsOnPlot.Count(); ++i) FLabelsOnPlot.GetLabel(i).Draw(ACanvas);
    }
    plot.RedrawFrame();
}

// Works in two passes over the same periods. The first draws the bars and feeds the lactation
// labels; the second, for a plot that is not faded and has a plan, draws the actual milk as a line
// on top and then places the handles.
void TFrameDairyProd::paintMilkSolids(Canvas& ACanvas) {
    TPlotFrame& plot = *m_plot;
    TMonthRange& display = *FCal->Display();
    const std::int32_t displayStart = display.StartDateInt();
    TMonthList& parts = display.SubMonths();
    const TDairyState state = LactState();
    TMobPeriodSet& periods = FMob->MobPeriods().AllUnits().Display();
    TStockPeriodList& stock = FMob->StockPeriods().AllUnits();
    const int count = periods.Count();
    const int w1 = static_cast<int>(Round(plot.PixelScale()));
    const int w2 = static_cast<int>(Round(2 * plot.PixelScale()));

    // The first label needs its right edge and units here, since TakePeriod copies both to each
    // later label; the one Current makes by itself would have an edge of 0 and no units.
    FLabelsOnPlot.Add(plot.PlotRect().Right, "kgMS/hd");
    float previous = 0;
    int previousBar = 0;
    for (int i = 0; i < count; ++i) {
        // The cast holds only while the mob's periods are dairy periods.
        auto& period = *static_cast<TDairyPeriod*>(periods.GetPeriod(i));
        const std::int32_t day1 = period.StartDateInt() - displayStart;
        const float x1 = parts.GetWidthByDay(day1);
        // The end is the start of the day after the last, so neighbouring periods share an edge:
        // 10 days from day 20 run from 20 to 30, and the next period starts at 30.
        const float x2 = parts.GetWidthByDay(day1 + period.Days());
        float value = ProdPeriodMilkSolids(period, state);
        if (period.Lact().Any()) {
            // Without a stock period that starts on this date both stay 0, and TakePeriod then
            // reads the period as one without milk.
            float amount = 0;
            float heads = 0;
            // The stock period over the same days: the month or third holding it would count
            // that month's milk once for every period in it.
            if (const TStockPeriod* own = stock.GetByStartDate(period.StartDate()))
                own->readData([&](const TStockData& data) {
                    amount = data.InclOffFarm().GrossMilkSolids().Total();
                    heads = data.InclOffFarm().NumMilked().Daily();
                });
            // The label is offered the period's right end at half the bar's height, so it lands
            // inside the bar and not on its top edge. This comes before the value is zeroed for
            // the dry state.
            FLabelsOnPlot.TakePeriod(plot.AxisBottom().Position(x2),
                                     plot.AxisLeft().Position(value / 2), amount, heads);
        }
        // Clearing the previous height as well keeps the start at 0; otherwise ProdBarStart could
        // carry an old height into the dry view.
        if (state == TDairyState::dsDry) value = previous = 0;
        if (period.Lact().NumberNet() == 0) value = 0;
        const float start = ProdBarStart(previous, value);
        const bool hasOAD = period.OAD().Any();
        // Tells the groups apart by hatching: none without OAD, black diagonals for OAD alone,
        // silver diagonals when TAD is present too.
        const TColor hatch = period.TAD().Any() ? clProdSilver : clBlack;
        plot.DrawPolyBar1(x1, start, x2, value, hatch, clWhite,
                          hasOAD ? BrushStyle::BDiagonal : BrushStyle::Clear, i == 0,
                          i == count - 1, true, previousBar);
        // Kept after the zeroing, so the bar after an empty period is compared with 0 and not with
        // the last milk before the gap.
        previous = value;
    }

    if (plot.Faded() || FPlan == nullptr) return;
    // The actual milk over the bars, with a marker at each month end where it differs.
    struct Marker {
        float X;
        float Y;
    };
    std::vector<Marker> markers;
    previous = 0;
    bool isDrawing = false;
    for (int i = 0; i < count; ++i) {
        auto& period = *static_cast<TDairyPeriod*>(periods.GetPeriod(i));
        const std::int32_t day1 = period.StartDateInt() - displayStart;
        const float x1 = parts.GetWidthByDay(day1);
        const float x2 = parts.GetWidthByDay(day1 + period.Days());
        const std::int32_t code = period.MonthCode();
        float value = 0;
        // A period that does not use actual figures keeps a value of 0, which interrupts the line
        // below.
        if (period.Lact().Any() && FPlan->UseActualNet().GetValueAt(period.StartDateInt())) {
            float ratio = 1;
            if (TMilkPeriodSet* milk = FPlan->MilkPeriods().GetMonthByCode(code, 0)) {
                // The ratio of best to modelled milk scales the bar's value: 5500 over 5000 is
                // 1.1, which lifts 1.6 to 1.76. A missing milk period or a model total of 0 leaves
                // the ratio at 1, so the line follows the model and nothing is divided by zero.
                const float model = milk->Data().ModelGrossMilk().Solids().Total();
                if (model > 0) ratio = milk->Data().BestGrossMilk().Solids().Total() / model;
            }
            value = ProdPeriodMilkSolids(period, state) * ratio;
            // The last day is inclusive, hence the - 1: 10 days from day 100 end on day 109. Only
            // the period ending with its month stores a marker, so a month split into several
            // periods does not get one for each.
            const std::int32_t last = period.StartDateInt() + period.Days() - 1;
            if (ratio != 1 && last == SubMonthEndDateInt(code, 0)) markers.push_back({x2, value});
        }
        if (state == TDairyState::dsDry) value = previous = 0;
        if (period.Lact().NumberNet() == 0) value = 0;
        const float start = ProdBarStart(previous, value);
        // A value of 0 is not drawn along the axis; it ends the current stretch of line, and the
        // next positive value begins a new one.
        if (value > 0) {
            TMonth* month = display.GetMonthByCode(code);
            const bool dashed = month != nullptr && month->Dashed();
            ACanvas.pen() = Pen{
                plot.ProcessColor(month != nullptr ? static_cast<TColor>(month->Color()) : clBlack),
                w2, PenStyle::Solid};
            const int px1 = plot.AxisBottom().Position(x1);
            const int py1 = plot.AxisLeft().Position(start);
            // The pen moves only at the start of a stretch. Inside one, the next call joins the
            // previous end to this start, which draws the vertical step when ProdBarStart has
            // chosen one.
            if (!isDrawing) ACanvas.moveTo(px1, py1);
            DashedLineTo(ACanvas, px1, py1, dashed);
            DashedLineTo(ACanvas, plot.AxisBottom().Position(x2), plot.AxisLeft().Position(value),
                         dashed);
            isDrawing = true;
        } else {
            isDrawing = false;
        }
        previous = value;
    }
    // The lines were drawn at double width; the thin pen is put back before the markers and
    // handles.
    ACanvas.pen().Width = w1;
    // Markers wait until the whole line is done, so that no later segment crosses them.
    if (state != TDairyState::dsDry)
        for (const Marker& marker : markers)
            plot.DrawMarker(marker.X, marker.Y, TMarkerStyle::msBullsEye, clProdMarker);
    placeMilkSolidsHandles(ACanvas);
}

// Draws each period as a line from its starting to its ending score, in the colour of its month,
// then marks the score events on top.
void TFrameDairyProd::paintBCS(Canvas& ACanvas) {
    TPlotFrame& plot = *m_plot;
    TMonthRange& display = *FCal->Display();
    const std::int32_t displayStart = display.StartDateInt();
    TMonthList& parts = display.SubMonths();
    const TDairyState state = LactState();
    TMobPeriodSet& periods = FMob->MobPeriods().AllUnits().Display();
    const int w1 = static_cast<int>(Round(plot.PixelScale()));
    const int w2 = static_cast<int>(Round(2 * plot.PixelScale()));
    bool previousDrawn = false;
    for (int i = 0; i < periods.Count(); ++i) {
        TMobPeriod& period = *periods.GetPeriod(i);
        TMobSubPeriod& sub = period.GetByState(state);
        if (!sub.Any() || !period.ZevareCountry()) {
            // A period that cannot be drawn breaks the line, so the next one moves to its own
            // start instead of being joined across the gap.
            previousDrawn = false;
            continue;
        }
        const std::int32_t day1 = period.StartDateInt() - displayStart;
        const int x1 = plot.AxisBottom().Position(parts.GetWidthByDay(day1));
        const int x2 = plot.AxisBottom().Position(parts.GetWidthByDay(day1 + period.Days()));
        TMonth* month = display.GetMonthByCode(period.MonthCode());
        const bool dashed = month != nullptr && month->Dashed();
        ACanvas.pen() =
            Pen{plot.ProcessColor(month != nullptr ? static_cast<TColor>(month->Color()) : clBlack),
                w2, PenStyle::Solid};
        const int y1 = plot.AxisLeft().Position(sub.StartBCS());
        // After a drawn neighbour this joins its end to the new start, showing any jump between
        // the two scores as a vertical line.
        if (previousDrawn)
            DashedLineTo(ACanvas, x1, y1, dashed);
        else
            ACanvas.moveTo(x1, y1);
        DashedLineTo(ACanvas, x2, plot.AxisLeft().Position(sub.EndBCS()), dashed);
        previousDrawn = true;
    }
    // Puts back a thin black pen, since the loop leaves the last month's colour and double width
    // behind.
    ACanvas.pen() = Pen{plot.ProcessColor(clBlack), w1, PenStyle::Solid};
    for (TMobEvent* event : FMob->Events().Display().Events()) {
        if (event->EventType() != TMobEventType::etBCS) continue;
        const float x =
            parts.GetWidthByDay(static_cast<std::int32_t>(event->EventDate()) - displayStart);
        // The score events are not filtered by milking state, so each one in the display is marked
        // even where the line has a gap.
        plot.DrawMarker(x, static_cast<const TBCS*>(event)->BCS(), TMarkerStyle::msBullsEye,
                        clProdMarker);
    }
}

// Draws the band between StartLwt/EndLwt and StartBwt/EndBwt first, then the silver bars up to the
// Bwt figures, so that the bars' outlines lie over the band. Weight markers and handles come last.
void TFrameDairyProd::paintLiveWeight(Canvas& ACanvas) {
    TPlotFrame& plot = *m_plot;
    TMonthRange& display = *FCal->Display();
    const std::int32_t displayStart = display.StartDateInt();
    TMonthList& parts = display.SubMonths();
    const TDairyState state = LactState();
    TMobPeriodSet& periods = FMob->MobPeriods().AllUnits().Display();
    const int count = periods.Count();
    plot.AxisLeft().SetAutoGrid(true);
    const auto span = [&](TMobPeriod& period, float& x1, float& x2) {
        const std::int32_t day1 = period.StartDateInt() - displayStart;
        x1 = parts.GetWidthByDay(day1);
        x2 = parts.GetWidthByDay(day1 + period.Days());
    };
    // The test is made once, for the display's end date, so the band is drawn for the whole plot
    // or not at all.
    if (FMob->GetCanBeMated(display.EndDate())) {
        int previousHigh = 0;
        int previousLow = 0;
        for (int i = 0; i < count; ++i) {
            TMobPeriod& period = *periods.GetPeriod(i);
            TMobSubPeriod& sub = period.GetByState(state);
            float x1 = 0;
            float x2 = 0;
            span(period, x1, x2);
            // A period without animals in this state is still passed on, with zeros, so that the
            // first and last flags reach the plot whichever periods are empty.
            const bool any = sub.Any();
            plot.DrawPolyShape(x1, any ? sub.StartLwt() : 0, any ? sub.StartBwt() : 0, x2,
                               any ? sub.EndLwt() : 0, any ? sub.EndBwt() : 0, clProdPregnancy,
                               BrushStyle::Clear, i == 0, i == count - 1, previousHigh,
                               previousLow);
        }
    }
    // The bars keep a running value of their own, starting again at 0, apart from the two used for
    // the band.
    int previousBar = 0;
    for (int i = 0; i < count; ++i) {
        TMobPeriod& period = *periods.GetPeriod(i);
        TMobSubPeriod& sub = period.GetByState(state);
        float x1 = 0;
        float x2 = 0;
        span(period, x1, x2);
        const bool any = sub.Any();
        plot.DrawPolyBar(x1, any ? sub.StartBwt() : 0, x2, any ? sub.EndBwt() : 0, clProdSilver,
                         BrushStyle::Clear, i == 0, i == count - 1, previousBar);
    }
    for (TMobEvent* event : FMob->Events().Display().Events()) {
        if (event->EventType() != TMobEventType::etWeight) continue;
        const float x =
            parts.GetWidthByDay(static_cast<std::int32_t>(event->EventDate()) - displayStart);
        plot.DrawMarker(x, static_cast<const TWeight*>(event)->LiveWeight(),
                        TMarkerStyle::msBullsEye, clProdMarker);
    }
    placeLiveWeightHandles(ACanvas);
}

// Draws one flat bar per period with the head count of the chosen state. An empty period becomes a
// bar of 0 and is not skipped, which keeps the first and last flags on the outer periods.
void TFrameDairyProd::paintNumbers(Canvas& ACanvas) {
    TPlotFrame& plot = *m_plot;
    TMonthRange& display = *FCal->Display();
    const std::int32_t displayStart = display.StartDateInt();
    TMonthList& parts = display.SubMonths();
    const TDairyState state = LactState();
    TMobPeriodSet& periods = FMob->MobPeriods().AllUnits().Display();
    const int count = periods.Count();
    int previousBar = 0;
    for (int i = 0; i < count; ++i) {
        TMobPeriod& period = *periods.GetPeriod(i);
        TMobSubPeriod& sub = period.GetByState(state);
        const std::int32_t day1 = period.StartDateInt() - displayStart;
        plot.DrawBar(parts.GetWidthByDay(day1), parts.GetWidthByDay(day1 + period.Days()),
                     sub.Any() ? static_cast<float>(sub.NumberTot()) : 0.0f, clProdSilver,
                     BrushStyle::Clear, i == 0, i == count - 1, previousBar);
    }
}

}  // namespace verdane
