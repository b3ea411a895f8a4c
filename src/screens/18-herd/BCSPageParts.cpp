/*
 * Supplies the set-up, cell styling and drawing that condition score pages call from their grid
 * handlers. A page sets up the grid once, collects its scores in a TBCSRange, and passes that
 * range to SetUpBCSPlot so the left axis fits them. DrawBCSPlot then lends the plot frame the
 * cell's canvas and calls back to the page for its lines, so SetBCSPen and DrawBCSStockLine belong
 * inside that callback. The table functions restyle cells that already have a basic style.
 */
#include "screens/18-herd/BCSPageParts.h"

#include "Common/VerdanePalette.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "herd/StockData.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "platform/rtl/Rounding.h"
#include "plot/PlotFrame.h"
#include "shell/FrameReport.h"

namespace verdane {

namespace {

constexpr TColor BCSGridGrey = 0x00808080;
constexpr TColor BCSPlotBackground = 0x00E8E8E8;
constexpr const char* BCSCaption = "Body Condition Score";

// Reads one end of the period's on-farm score. An index without a period gives 0, which the range
// treats as no score.
float bcsScore(TStockPeriodList& periods, int index, bool atStart) {
    TStockPeriod* period = periods.GetPeriod(index);
    if (!period) return 0;
    return period->readData([atStart](const TStockData& data) {
        TCompoundField& bcs = data.OnFarm().BCS();
        return (atStart ? bcs.Start() : bcs.Finish()).DailyPerZevare();
    });
}

}  // namespace

// Widens the range and does not reset it, so several lists can be added to one TBCSRange. A zero
// score is kept out of Lowest, or it would pull the axis down to 0. Start scores of 4, 0 and 5
// leave Lowest 4 and Highest 5, for an axis from 3.6 to 5.5.
void TBCSRange::Add(TStockPeriodList& periods) {
    const int count = periods.Count();
    for (int i = 0; i < count; ++i) {
        const float score = BCSStartScore(periods, i);
        if (score > Highest) Highest = score;
        if (score > 0 && score < Lowest) Lowest = score;
    }
}

void TBCSRange::Add(TMobPeriodList& periods) {
    TMobPeriodSet& run = periods.All();
    for (int i = 0; i < run.Count(); ++i) {
        TMobPeriod& period = *run.GetPeriod(i);
        // The scores the page shows are the cow model's.
        if (!period.ZevareCountry()) continue;
        for (TMobSubPeriod* sub : {&period.Dry(), &period.TAD(), &period.OAD(), &period.All()}) {
            // A part without animals has no line to fit, so its scores must not stretch the axis.
            if (!sub->Any()) continue;
            for (const float score : {sub->StartBCS(), sub->EndBCS()}) {
                if (score > Highest) Highest = score;
                if (score > 0 && score < Lowest) Lowest = score;
            }
        }
    }
}

float BCSStartScore(TStockPeriodList& periods, int index) {
    return bcsScore(periods, index, true);
}

float BCSEndScore(TStockPeriodList& periods, int index) {
    return bcsScore(periods, index, false);
}

void SetUpBCSGrid(TFrameReport& view) {
    RAdudIvaruv& grid = view.FairReport();
    grid.SetPaging(TReportPaging::rpNone);
    grid.SetGroupCount(2);
    grid.ReadOnly = true;
    grid.MaxColWidth = 100;
    grid.GroupHeader().SetRowCount(0);
    RAdudIvaruvGroup& plot = grid.GetGroups(BCSPlotGroup);
    plot.Caption = "Plot";
    plot.ColHeader().SetRowCount(0);
    plot.Data().SetRowCount(BCSPlotRows);
    plot.Data().SetColCount(BCSLegendCol + 1);
    plot.Total().SetRowCount(0);
    RAdudIvaruvGroup& table = grid.GetGroups(BCSTableGroup);
    table.Caption = "Table";
    table.ColHeader().SetRowCount(2);
    // The table starts without rows; the page sets the count once it knows how many months it
    // shows.
    table.Data().SetRowCount(0);
    table.Total().SetRowCount(0);
}

// Styles by position. Cell 0,0 is stretched over the whole plot area and returns early, the legend
// column gets the outer edges, and the other cells keep the plain white style.
void InitBCSPlotCell(TReportCell& cell, bool printing) {
    TFrameReport::InitBasicCell(cell);
    cell.Frame.Hide();
    cell.Color = clWhite;
    cell.OwnerDraw = true;
    if (cell.Col == 0 && cell.Row == 0) {
        cell.ColSpan = BCSLegendCol;
        cell.RowSpan = BCSPlotRows;
        cell.Frame.Top.Show();
        cell.Frame.Left.Show();
        cell.Frame.Bottom.Shadow();
        return;
    }
    if (cell.Col != BCSLegendCol) return;
    cell.ColWidth = 1.5;
    cell.Alignment = TCellAlignment::caLeft;
    if (cell.Row == 0) cell.Frame.Top.Show();
    if (cell.Row == BCSPlotRows - 1) cell.Frame.Bottom.Shadow();
    // The legend's right edge is drawn on screen but left out in print.
    if (!printing) cell.Frame.Right.Shadow();
}

void SetUpBCSPlot(TPlotFrame& plot, bool printing, const TBCSRange& range, int startMonth,
                  int startYear, float displayDays) {
    plot.SetColorBackground(BCSPlotBackground);
    plot.SetColorPlot(clWhite);
    plot.SetColorGrid(BCSGridGrey);
    plot.SetSolidGrids(printing);
    plot.SetAspectRatio(1.618f);
    TPlotAxis& top = plot.AxisTop();
    top.SetCaption1(BCSCaption);
    PlotFont bold = top.Caption1Font();
    bold.Bold = true;
    top.SetCaption1Font(bold);
    TPlotAxis& left = plot.AxisLeft();
    left.SetCaption1(BCSCaption);
    left.SetRotateCaptions(true);
    // The score grid and the limits come from the caller's range, so the range must be complete
    // before this call.
    left.SetShowGrid(true);
    left.SetMinValue(range.AxisMin());
    left.SetMaxValue(range.AxisMax());
    TPlotAxis& bottom = plot.AxisBottom();
    bottom.SetShowGrid(true);
    bottom.SetTrueMonths(true);
    // The bottom axis counts days from the start of the display, so 0 is its first day. The start
    // month and year only serve to label it.
    bottom.SetMinValue(0);
    bottom.SetStartMonth(startMonth);
    bottom.SetStartYear(startYear);
    bottom.SetMaxValue(displayDays);
}

void DrawBCSPlot(TPlotFrame& plot, TReportCellDraw& cell,
                 const std::function<void(TPlotFrame&)>& drawLines) {
    Canvas& canvas = *cell.Canvas;
    const TRect box = cell.AsRect();
    canvas.brush().Color = clWhite;
    canvas.brush().Style = BrushStyle::Solid;
    canvas.fillRect(box);
    // Clears the frame's canvas pointer however the function is left, even by an exception from
    // drawLines. The canvas belongs to the cell being drawn, and the plot frame must not keep it.
    struct PlotCanvasRelease {
        TPlotFrame& plot;
        ~PlotCanvasRelease() { plot.SetCanvas(nullptr); }
    } release{plot};
    PaintPlotPicture(
        plot, canvas, box, box,
        [&plot, &drawLines](Canvas&, const TRect&) {
            drawLines(plot);
            plot.RedrawGrid();
        },
        nullptr, true);
}

// Uses plot.Canvas() without a test, so the caller must check it first. At 4 pixels per mm the pen
// is 2 pixels wide, at 12 it is 6.
void SetBCSPen(TPlotFrame& plot, TColor color) {
    Canvas& canvas = *plot.Canvas();
    canvas.pen().Color = plot.ProcessColor(color);
    canvas.pen().Style = PenStyle::Solid;
    canvas.pen().Width = static_cast<int>(Round(0.5 * plot.PixelsPerMm()));
}

// Draws each period as a straight piece from its start score to its end score. With xStart 5 and
// two periods of 10 days, the pieces run from 5 to 15 and from 15 to 25.
void DrawBCSStockLine(TPlotFrame& plot, TStockPeriodList& periods, float xStart, TColor color) {
    if (!plot.Canvas()) return;
    SetBCSPen(plot, color);
    Canvas& canvas = *plot.Canvas();
    TPlotAxis& bottom = plot.AxisBottom();
    TPlotAxis& left = plot.AxisLeft();
    float x = xStart;
    const int count = periods.Count();
    for (int i = 0; i < count; ++i) {
        TStockPeriod* period = periods.GetPeriod(i);
        const float days = static_cast<float>(period->Days());
        const int x1 = bottom.Position(x);
        const int y1 = left.Position(BCSStartScore(periods, i));
        if (i == 0)
            canvas.moveTo(x1, y1);
        else
            canvas.lineTo(x1, y1);
        // The next period starts at this same x, so a start score that differs from this end score
        // shows as a vertical step.
        canvas.lineTo(bottom.Position(x + days), left.Position(BCSEndScore(periods, i)));
        x += days;
    }
}

// Takes off the frames of the first-level style and puts back just the outer edges of the two-row
// header; lastCol tells where the right edge goes.
void InitBCSTableHeader(TReportCell& cell, int lastCol) {
    TFrameReport::InitHeader1Cell(cell, TReportFormat::rfParchment);
    cell.Color = clHeaderFill;
    cell.Frame.Hide();
    if (cell.Row == 0) cell.Frame.Top.Show();
    if (cell.Row == 1) cell.Frame.Bottom.Show();
    if (cell.Col == 0) cell.Frame.Left.Show();
    if (cell.Col == lastCol) cell.Frame.Right.Shadow();
}

// Call it after the cell's basic style, since it replaces frames and colour. In ten-day tables
// third is 1 to 3, and grey lines above 1 and below 3 mark off the months; in monthly tables it is
// 0.
void InitBCSTableData(TReportCell& cell, int lastCol, int lastRow, bool tenDaily, int third,
                      bool printing) {
    cell.Frame.Hide();
    if (tenDaily) {
        if (third == 1) {
            cell.Frame.Top.Visible = true;
            cell.Frame.Top.Color = BCSGridGrey;
        }
        if (third == 3) {
            cell.Frame.Bottom.Visible = true;
            cell.Frame.Bottom.Color = BCSGridGrey;
        }
        if (cell.Col == 0) cell.Frame.Right.Show();
        if (cell.Col == 1) cell.Frame.Left.Show();
    }
    // The table's outer edges come after the grey month lines, so the first and last rows end up
    // with the edge style.
    if (cell.Row == 0) cell.Frame.Top.Show();
    if (cell.Row == lastRow) cell.Frame.Bottom.Shadow();
    if (cell.Col == 0) cell.Frame.Left.Show();
    if (cell.Col == lastCol) cell.Frame.Right.Shadow();
    // In ten-day tables the month cell spans three rows and takes the colour of its first. Without
    // this, the second month, starting on odd row 3, would be shaded over all three rows while the
    // first stayed white.
    const bool staysWhite = tenDaily && cell.Col == 0;
    cell.Color = cell.Row % 2 == 1 && !staysWhite ? GetRowShading(!printing) : clWhite;
    cell.Decimals = 2;
    cell.BlankZero = true;
}

}  // namespace verdane
