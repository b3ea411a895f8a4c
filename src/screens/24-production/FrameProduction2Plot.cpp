// The plot group of the production page: the gain plot, the composition plot and the legend.
#include "Common/Calendar.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/Mob.h"
#include "indicators/ProdData.h"
#include "indicators/ProductionBar.h"
#include "platform/canvas/Canvas.h"
#include "plot/PlotFrame.h"
#include "screens/18-herd/MobWeightParts.h"
#include "screens/24-production/FrameProduction2.h"

#include <vector>

namespace verdane {

namespace {

// The bars and the legend swatches share these two colours, so a change here keeps both in step. A
// value of exactly zero counts as a gain.
constexpr TColor ProductionGainColor = RGB(238, 126, 123);
constexpr TColor ProductionLossColor = RGB(248, 188, 152);
constexpr int ProductionLegendCol = 6;
// The gain plot spans rows 0 to 19 and the composition plot the 13 rows from 20 to 32. The legend
// rows are fixed numbers of their own and don't move with these.
constexpr int ProductionGainRows = 20;
constexpr int ProductionSplitRows = 13;

// Releases the plot's canvas and printing state after a cell's drawing, also when it raises.
struct ProductionPlotRelease {
    TPlotFrame& plot;
    // The guard must go out of scope only after drawPlotScene, which takes its target from the
    // plot's canvas.
    ~ProductionPlotRelease() {
        plot.SetPrinting(false);
        plot.SetCanvas(nullptr);
    }
};

}  // namespace

// Two spanned cells in column 0 carry the plots, and column 6 beside them is the legend. The cells
// under the spans keep just the blank settings made at the top.
void TFrameProduction2::GetPlotCell(TReportCell& cell) {
    InitBasicCell(cell);
    cell.Color = clWhite;
    cell.Frame.Hide();
    cell.OwnerDraw = true;
    if (cell.Col == ProductionLegendCol) {
        cell.ColWidth = 1.5;
        cell.Alignment = TCellAlignment::caLeft;
        if (cell.Row == 0) cell.Frame.Top.Show();
        if (cell.Row == FMaxPlotRow) cell.Frame.Bottom.Shadow();
        if (cell.Preview) cell.Frame.Right.Shadow();
        const std::string name = WeightName();
        if (cell.Row == 1) cell.SetText(name + " Gain");
        if (cell.Row == 2) cell.SetText(name + " Loss");
        // Legend rows 21 to 23 stand for bars 0 to 2, so row 22 names bar 1. Where there is no
        // such bar the text stays empty, and DrawPlotCell then draws no swatch.
        if (cell.Row >= 21 && cell.Row <= 23)
            if (const TProductionBar* bar = FBars->GetBar(cell.Row - 21))
                cell.SetText(bar->Caption);
        return;
    }
    if (cell.Col != 0) return;
    if (cell.Row == 0) {
        cell.ColSpan = ProductionLegendCol;
        cell.RowSpan = ProductionGainRows;
        cell.Frame.Top.Show();
        cell.Frame.Left.Show();
        // With FMaxPlotRow at 19 the gain plot is the last thing in the band and closes the frame
        // itself. With more rows the composition cell does that.
        if (FMaxPlotRow + 1 == ProductionGainRows) cell.Frame.Bottom.Shadow();
    } else if (cell.Row == ProductionGainRows && FMaxPlotRow >= ProductionGainRows) {
        cell.ColSpan = ProductionLegendCol;
        cell.RowSpan = ProductionSplitRows;
        cell.Frame.Left.Show();
        cell.Frame.Bottom.Shadow();
    }
}

void TFrameProduction2::DrawPlotCell(TReportCellDraw& cell) {
    if (cell.Col == ProductionLegendCol) {
        if (cell.Row == 1) {
            cell.DrawLegendItem(ProductionGainColor);
        } else if (cell.Row == 2) {
            cell.DrawLegendItem(ProductionLossColor);
        } else if (cell.Row >= 21 && cell.Row <= 23 && !cell.Text().empty()) {
            const TProductionBar* bar = FBars->GetBar(cell.Row - 21);
            cell.DrawLegendItem(bar ? bar->Color : clWhite);
        } else {
            cell.Draw();
        }
        return;
    }
    // Without a canvas the plot cells fall through and are drawn as blank cells.
    if (cell.Col == 0 && cell.Row == 0 && cell.Canvas) return DrawGainPlot(cell);
    if (cell.Col == 0 && cell.Row == ProductionGainRows && cell.Canvas)
        return DrawCompositionPlot(cell);
    cell.SetText("");
    cell.Draw();
}

void TFrameProduction2::DrawGainPlot(TReportCellDraw& cell) {
    Canvas& canvas = *cell.Canvas;
    const TRect box = cell.AsRect();
    canvas.brush() = Brush{clWhite, BrushStyle::Solid};
    canvas.fillRect(box);
    cell.SetText("");
    cell.Draw();
    TPlotFrame& plot = Plot();
    // The caption is set before the early return, so it follows the chosen units even when no
    // object supplies periods or a calendar.
    plot.AxisLeft().SetCaption1(AxisCaption());
    if (!FStockPeriods || !FCal) return;
    const bool printing = !cell.Preview;
    plot.SetSolidGrids(printing);
    plot.SetPrinting(printing);
    const ProductionPlotRelease release{plot};
    std::vector<float> values;
    const int months = FCal->Display()->Months().Count();
    if (hasValues())
        for (int i = 0; i < months; ++i) values.push_back(PlotValue(*FData, i));
    float low = 0.0f;
    float high = 0.0f;
    PlotScale(values, low, high);
    plot.AxisLeft().SetMinValue(low);
    plot.AxisLeft().SetMaxValue(high);
    // The painting lambda borrows the local values by reference, so it may only run during this
    // call.
    PaintPlotPicture(
        plot, canvas, box, box,
        [this, &plot, &values](Canvas&, const TRect&) {
            const TMonthList& list = FCal->Display()->Months();
            float x0 = 0.0f;
            int previous = 0;
            // A clear style fills the bar solid in its colour.
            const int count = static_cast<int>(values.size());
            // The horizontal axis counts days, so a bar is as wide as its month: 31 days then 28
            // give bars from 0 to 31 and from 31 to 59. One "previous" is passed through the whole
            // run, with the first and last bars flagged.
            for (int i = 0; i < count; ++i) {
                const float x1 = x0 + static_cast<float>(list.GetMonth(i)->Days());
                const float v = values[static_cast<std::size_t>(i)];
                plot.DrawPolyBar(x0, v, x1, v,
                                 v >= 0.0f ? ProductionGainColor : ProductionLossColor,
                                 BrushStyle::Clear, i == 0, i == count - 1, previous);
                x0 = x1;
            }
        },
        nullptr, false);
    drawPlotScene(plot);
    cell.DrawFrame();
}

// Takes its left and right edges from the gain plot's rectangle as it stands at this moment, so
// that the months of both plots line up.
void TFrameProduction2::DrawCompositionPlot(TReportCellDraw& cell) {
    Canvas& canvas = *cell.Canvas;
    const TRect box = cell.AsRect();
    TPlotFrame& gain = Plot();
    TPlotFrame& plot = *FPlot2;
    plot.SetBoundRect(false);
    plot.SetAspectRatio(0.0f);
    // The gain plot's axes measure their room on this canvas.
    gain.SetCanvas(&canvas);
    const TRect area{gain.PlotRect().Left, box.Top + gain.AxisTop().AxisSpace() + gain.Margin(),
                     gain.PlotRect().Right,
                     box.Bottom - gain.AxisBottom().AxisSpace() - gain.Margin()};
    // The release guard below covers only the second plot, so the gain plot's canvas has to be
    // cleared here.
    gain.SetCanvas(nullptr);
    canvas.brush() = Brush{clWhite, BrushStyle::Solid};
    canvas.fillRect(box);
    cell.SetText("");
    cell.Draw();
    plot.AxisLeft().SetCaption1(AxisCaption());
    if (!FStockPeriods || !FCal) return;
    const bool printing = !cell.Preview;
    plot.SetSolidGrids(printing);
    plot.SetPrinting(printing);
    const ProductionPlotRelease release{plot};
    // This order is what bar.Index refers to: 0 carcass, 1 fleece, 2 velvet. Reordering it would
    // draw bars with another product's values.
    const TProdData* const products[] = {FCwtData.get(), FFwtData.get(), FVwtData.get()};
    const int months = FCal->Display()->Months().Count();
    std::vector<float> series[3];
    std::vector<float> all;
    if (hasValues())
        for (int p = 0; p < 3; ++p)
            for (int i = 0; i < months; ++i) {
                series[p].push_back(PlotValue(*products[p], i));
                // All three products share one scale, including a product that has no bar.
                all.push_back(series[p].back());
            }
    float low = 0.0f;
    float high = 0.0f;
    PlotScale(all, low, high);
    plot.AxisLeft().SetMinValue(low);
    plot.AxisLeft().SetMaxValue(high);
    PaintPlotPicture(
        plot, canvas, area, area,
        [this, &plot, &series, months](Canvas&, const TRect&) {
            // The three series are filled together, so testing the first is enough.
            if (series[0].empty()) return;
            const TMonthList& list = FCal->Display()->Months();
            const int bars = FBars->Count();
            float x0 = 0.0f;
            for (int i = 0; i < months; ++i) {
                const float x1 = x0 + static_cast<float>(list.GetMonth(i)->Days());
                // The width is one day more than the month, so the gaps between bars come out
                // slightly narrower than the outer ones.
                const float w = x1 - x0 + 1.0f;
                for (int b = 0; b < bars && b < 3; ++b) {
                    const TProductionBar& bar = *FBars->GetBar(b);
                    // An index outside the three series would read past the array. The skipped
                    // bar's slot stays empty, since b still moves on.
                    if (bar.Index < 0 || bar.Index > 2) continue;
                    float from = 0.0f;
                    float to = 0.0f;
                    // Two bars split the month in sevenths: for 30 days from 0, w is 31 and they
                    // run from 4.4 to 13.3 and from 16.7 to 25.6.
                    if (bars == 2) {
                        from = b == 0 ? x0 + w / 7.0f : x1 - 3.0f * w / 7.0f;
                        to = b == 0 ? x0 + 3.0f * w / 7.0f : x1 - w / 7.0f;
                    } else {
                        // Tenths give three slots, for the same month 3.1 to 9.3, 12.4 to 17.6 and
                        // 20.7 to 26.9. A lone bar takes the left one.
                        const float froms[] = {x0 + w / 10.0f, x0 + 4.0f * w / 10.0f,
                                               x1 - 3.0f * w / 10.0f};
                        const float tos[] = {x0 + 3.0f * w / 10.0f, x1 - 4.0f * w / 10.0f,
                                             x1 - w / 10.0f};
                        from = froms[b];
                        to = tos[b];
                    }
                    const float v = series[bar.Index][static_cast<std::size_t>(i)];
                    // Starts afresh for every bar, which is also flagged as both first and last,
                    // because these bars stand apart instead of forming a run.
                    int previous = 0;
                    plot.DrawPolyBar(from, v, to, v, bar.Color, BrushStyle::Clear, true, true,
                                     previous);
                }
                x0 = x1;
            }
        },
        nullptr, false);
    drawPlotScene(plot);
    cell.DrawFrame();
}

// Must follow the bars, which would otherwise cover the grid and zero line. It does nothing once
// the plot has no canvas.
void TFrameProduction2::drawPlotScene(TPlotFrame& plot) {
    Canvas* target = plot.Canvas();
    if (!target) return;
    plot.RedrawGrid();
    TPlotAxis& left = plot.AxisLeft();
    const TRect& area = plot.PlotRect();
    // Depends on the axis limits that the caller set before painting.
    const int zero = left.Position(0.0f);
    target->pen() = Pen{plot.ProcessColor(clBlack), 1, PenStyle::Solid};
    target->moveTo(area.Left, zero);
    target->lineTo(area.Right, zero);
    if (m_namedMob && FCal) weightPageNameLines(plot, *target, *m_namedMob, *FCal);
}

}  // namespace verdane
