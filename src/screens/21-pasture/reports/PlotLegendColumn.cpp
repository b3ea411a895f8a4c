/*
 * Lays out and paints a report group that pairs one large plot cell with a legend in the last
 * column. GetCell sets spans, frames and captions, and DrawCell paints the same cells by the same
 * row and column tests, so the two must change together. A preview has a single row: GetCell then
 * finds no entry for the legend cell, and DrawCell places the captions and keys itself.
 */
#include "screens/21-pasture/reports/PlotLegendColumn.h"

#include "grid/ReportCell.h"
#include "shell/FrameReport.h"

namespace verdane {

namespace {

void drawLegendKey(TReportCellDraw& cell, const TLegendColumnItem& item) {
    if (item.Shape == TLegendShape::lsDashed)
        cell.DrawLegendItem1(item.Color);
    else if (item.Shape == TLegendShape::lsCircle)
        cell.DrawLegendItem2(item.Color);
    else
        cell.DrawLegendItem(item.Color);
}

}  // namespace

void TPlotLegendColumn::GetCell(TReportCell& cell) const {
    TFrameReport::InitBasicCell(cell);
    cell.Color = clWhite;
    cell.Frame.Hide();
    cell.OwnerDraw = true;
    // In a preview row 0 is also the last row, so the legend cell gets both its top and bottom
    // edges and the plot spans 1 row instead of Rows.
    const int rows = cell.Preview ? 1 : Rows;
    if (cell.Col == Cols - 1) {
        cell.ColWidth = LegendWidth;
        cell.Alignment = TCellAlignment::caLeft;
        if (cell.Row == 0) cell.Frame.Top.Show();
        if (cell.Row == rows - 1) cell.Frame.Bottom.Shadow();
        if (cell.Preview) cell.Frame.Right.Shadow();
        // Row 0 gives -1 and stays without text, as do rows past the list: with 3 items only rows
        // 1 to 3 get a caption.
        const int entry = cell.Row - 1;
        if (entry >= 0 && entry < static_cast<int>(Items.size()))
            cell.SetText(Items[static_cast<std::size_t>(entry)].Caption);
        return;
    }
    if (cell.Col == 0 && cell.Row == 0) {
        cell.ColSpan = Cols - 1;
        cell.RowSpan = rows;
        cell.Frame.Top.Show();
        cell.Frame.Left.Show();
        cell.Frame.Bottom.Shadow();
    }
}

void TPlotLegendColumn::DrawCell(
    TReportCellDraw& cell, const std::function<void(Canvas&, const TRect&, bool)>& chart) const {
    if (cell.Col == 0 && cell.Row == 0) {
        cell.Draw();
        if (cell.Canvas) chart(*cell.Canvas, cell.AsRect(), !cell.Preview);
        cell.DrawFrame();
        return;
    }
    if (cell.Col != Cols - 1) {
        cell.Draw();
        return;
    }
    if (cell.Preview && cell.Row == 0) {
        // Entry i in the place of row i + 1 of the group's rows.
        const int top = cell.Top;
        // The bounds are saved because the loop reuses this cell for each entry and overwrites
        // them.
        const int left = cell.Left;
        const int right = cell.Right;
        // Whole-number division: 410 high with 20 rows gives 20 a row, so entry 0 starts 20 below
        // the top. A cell lower than Rows gives 0 and no entry is drawn.
        const int height = (cell.Bottom - cell.Top) / Rows;
        cell.Draw();
        for (std::size_t i = 0; i < Items.size() && height > 0; ++i) {
            cell.Left = left;
            cell.Right = right;
            cell.Top = top + static_cast<int>(i + 1) * height;
            cell.Bottom = cell.Top + height;
            cell.SetText(Items[i].Caption);
            cell.Frame.Hide();
            drawLegendKey(cell, Items[i]);
        }
        return;
    }
    const int entry = cell.Row - 1;
    if (entry >= 0 && entry < static_cast<int>(Items.size())) {
        drawLegendKey(cell, Items[static_cast<std::size_t>(entry)]);
        return;
    }
    cell.Draw();
}

}  // namespace verdane
