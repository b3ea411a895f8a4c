/*
 * Fits the axes of a plot to one or two histograms and paints them as bars with optional mean
 * arrows. A change in a histogram arrives through its subscription, which recomputes the automatic
 * ranges and then notifies the plot's own listeners. Painting only reads the ranges, so they must
 * be up to date before it runs. The subscriptions also tell whether a histogram still exists, so
 * the code reaches them through Hist1 and Hist2 rather than the raw pointers.
 */
#include "plot/HistPlot.h"

#include "Common/UndoHistogram.h"
#include "platform/rtl/Rounding.h"

#include <algorithm>

namespace verdane {

namespace {

// Start value for the search of the lowest and, negated, the highest x; the first histogram
// replaces both as long as its limits lie within this span.
constexpr float histRangeStart = 2147483648.0f;  // 2^31

bool takesPart(const HistAccess* hist) {
    return hist != nullptr && hist->Count() != 0;
}

}  // namespace

THistPlot::THistPlot() {
    CalcRanges();
}

THistPlot::~THistPlot() = default;

// FHist1 is not cleared when the histogram is destroyed, so it may be used only while the link is
// active.
HistAccess* THistPlot::Hist1() const {
    return m_link1.isActive() ? FHist1 : nullptr;
}

HistAccess* THistPlot::Hist2() const {
    return m_link2.isActive() ? FHist2 : nullptr;
}

// The order matters: following must be on before histChanged, which otherwise returns at once, and
// the link must be in place, since CalcRanges sees a histogram only through an active link. The
// following flag is shared, so assigning either histogram resumes following for both.
void THistPlot::setHist(HistAccess*& field, HistSubscription& link, HistAccess* hist) {
    link.reset();
    field = hist;
    if (hist == nullptr) return;
    m_isFollowing = true;
    link = hist->SubscribeChange([this] { histChanged(); });
    histChanged();
}

void THistPlot::SetHist1(HistAccess* AHist) {
    setHist(FHist1, m_link1, AHist);
}

void THistPlot::SetHist2(HistAccess* AHist) {
    setHist(FHist2, m_link2, AHist);
}

void THistPlot::histChanged() {
    // The subscription stays in place after DetachChangeHooks, because Hist1 and Hist2 need it to
    // notice a destroyed histogram; its change calls are dropped here.
    if (!m_isFollowing) return;
    CalcRanges();
    changed();
}

// As in the other appearance setters, an equal value returns early, so that listeners are told of
// real changes only.
void THistPlot::SetColor1(TColor AValue) {
    if (FColor1 == AValue) return;
    FColor1 = AValue;
    changed();
}

void THistPlot::SetColor2(TColor AValue) {
    if (FColor2 == AValue) return;
    FColor2 = AValue;
    changed();
}

void THistPlot::SetFrameBars(bool AValue) {
    if (FFrameBars == AValue) return;
    FFrameBars = AValue;
    changed();
}

void THistPlot::SetGenerousRange(bool AValue) {
    if (FGenerousRange == AValue) return;
    FGenerousRange = AValue;
    // The ranges are not recomputed here, so the axis keeps its limits until CalcRanges next runs.
    changed();
}

void THistPlot::SetPattern1(BrushStyle AValue) {
    if (FPattern1 == AValue) return;
    FPattern1 = AValue;
    changed();
}

void THistPlot::SetPattern2(BrushStyle AValue) {
    if (FPattern2 == AValue) return;
    FPattern2 = AValue;
    changed();
}

// Switching it off leaves the x axis at its present limits, since CalcRanges then skips that axis.
void THistPlot::SetAutoXRange(bool AValue) {
    if (FAutoXRange == AValue) return;
    FAutoXRange = AValue;
    CalcRanges();
}

void THistPlot::SetAutoYRange(bool AValue) {
    if (FAutoYRange == AValue) return;
    FAutoYRange = AValue;
    CalcRanges();
}

void THistPlot::SetMeanArrow1(bool AValue) {
    if (FMeanArrow1 == AValue) return;
    FMeanArrow1 = AValue;
    changed();
}

void THistPlot::SetMeanArrow2(bool AValue) {
    if (FMeanArrow2 == AValue) return;
    FMeanArrow2 = AValue;
    changed();
}

void THistPlot::CalcRanges() {
    const HistAccess* hists[] = {Hist1(), Hist2()};
    const bool isAny = takesPart(hists[0]) || takesPart(hists[1]);
    if (FAutoXRange) {
        TPlotAxis& axis = AxisBottom();
        axis.SetMinValue(0);
        axis.SetMaxValue(1);
        if (isAny) {
            float width = 0;
            float lowest = histRangeStart;
            float highest = -histRangeStart;
            for (const HistAccess* hist : hists) {
                if (!takesPart(hist)) continue;
                width = std::max(width, hist->UnitsPerBin());
                lowest = std::min(lowest, hist->Minimum());
                highest = std::max(highest, hist->Maximum());
            }
            // The wider of the two bin widths serves both sides: limits of 10 and 20 with widths 1
            // and 2 become 8 and 22.
            if (FGenerousRange) {
                lowest -= width;
                highest += width;
            }
            axis.SetMinValue(lowest);
            axis.SetMaxValue(highest);
        }
    }
    if (FAutoYRange) {
        TPlotAxis& axis = AxisLeft();
        axis.SetMinValue(0);
        axis.SetMaxValue(1);
        if (isAny) {
            float tallest = 0;
            for (const HistAccess* hist : hists)
                if (takesPart(hist)) tallest = std::max(tallest, hist->MaxCount());
            // Leaves the top tenth of the axis free: a tallest bar of 90 gives a maximum of 100.
            axis.SetMaxValue(static_cast<float>(tallest / 0.9));
        }
    }
}

void THistPlot::drawBars(HistAccess* hist, TColor color, BrushStyle pattern) {
    if (!takesPart(hist)) return;
    verdane::Canvas& canvas = *Canvas();
    const float w = hist->UnitsPerBin();
    const float carry = hist->Carry();
    const int first = hist->MinBin();
    const int last = hist->MaxBin();
    int previousTop = 0;
    for (int i = first; i <= last; ++i) {
        // The edges of a bar in axis units. With w = 2 and no carry, bin 3 spans 5 to 7 when
        // centred and 6 to 8 otherwise. Bin -1, not centred, spans -4 to -2, or -2 to 0 when
        // FVerdane is set.
        float lo = 0;
        float hi = 0;
        if (hist->CenterBin()) {
            lo = (static_cast<float>(i) + carry - 0.5f) * w;
            hi = (static_cast<float>(i) + carry + 0.5f) * w;
        } else if (i < 0 && !FVerdane) {
            hi = (static_cast<float>(i) + carry) * w;
            lo = hi - w;
        } else {
            lo = (static_cast<float>(i) + carry) * w;
            hi = (static_cast<float>(i) + 1 + carry) * w;
        }
        const float height = hist->Data(i);
        DrawBar(lo, hi, height, color, pattern, i == first, i == last, previousTop);
        if (FFrameBars) {
            TPlotAxis& bottom = AxisBottom();
            TPlotAxis& left = AxisLeft();
            canvas.pen() = Pen{ProcessColor(clBlack), 1, PenStyle::Solid};
            // The frame comes after the bar, and a clear brush keeps the bar's fill visible inside
            // it.
            canvas.brush().Style = BrushStyle::Clear;
            canvas.rectangle({bottom.Position(lo), left.Position(height), bottom.Position(hi) + 1,
                              PlotRect().Bottom + 1});
        }
    }
}

// A filled triangle pointing down at x, built from rows that widen upwards. In a plot 600 wide and
// 300 high the tip lies 21 pixels below the top and the arrow is 20 rows tall. Below a width of
// 30, n is 0 and no row is drawn.
void THistPlot::drawMeanArrow(int x) {
    verdane::Canvas& canvas = *Canvas();
    const TRect& plot = PlotRect();
    const int tip = plot.Top + static_cast<int>(Trunc(0.07 * (plot.Bottom - plot.Top)));
    const int n = (plot.Right - plot.Left) / 30;
    canvas.pen() = Pen{ProcessColor(clBlack), 1, PenStyle::Solid};
    for (int i = 1; i <= n; ++i) {
        canvas.moveTo(x - i, tip - i);
        canvas.lineTo(x + i + 1, tip - i);
    }
    // The rows start one pixel above the tip, so this stroke down the middle completes the point.
    canvas.moveTo(x, tip);
    canvas.lineTo(x, tip - n);
}

void THistPlot::Paint() {
    TPlotFrame::Paint();
    if (Canvas() == nullptr) return;
    verdane::Canvas& canvas = *Canvas();
    SetClippingRegion(canvas);
    drawBars(Hist1(), FColor1, FPattern1);
    drawBars(Hist2(), FColor2, FPattern2);
    // Arrows follow both sets of bars, so the second histogram cannot cover the first one's arrow.
    const std::pair<HistAccess*, bool> arrows[] = {{Hist1(), FMeanArrow1}, {Hist2(), FMeanArrow2}};
    for (const auto& [hist, isShown] : arrows)
        if (isShown && hist != nullptr && hist->Count() > 0)
            drawMeanArrow(AxisBottom().Position(hist->Mean()));
    // Clipping must end before the grid and the axis frame, which are drawn again because the bars
    // may have covered them.
    ClearClippingRegion(canvas);
    RedrawGrid();
    AxisBottom().RedrawFrame();
}

}  // namespace verdane
