/*
 * Gives season grids their captions, cell looks and size. Sizing goes from the grid outwards: row
 * height first, then the heights of the bands, then the view's back panel and its resize.
 */
#include "screens/22-farm/setup/SeasonColumns.h"

#include "Common/VerdanePersist.h"
#include "controls/model/CustomPanel.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "shell/FrameProperties.h"
#include "shell/FrameReport.h"

#include <cmath>

namespace verdane {

std::string SeasonCaption(std::int32_t year) {
    // The second step keeps negative years in 0 to 99: -1 gives (-1 + 100) % 100 = 99. For 2005 it
    // gives 5, padded to "2004-05".
    const std::int32_t lastTwo = ((year % 100) + 100) % 100;
    return std::to_string(year - 1) + "-" + (lastTwo < 10 ? "0" : "") + std::to_string(lastTwo);
}

void InitSeasonCheckCell(TReportCell& cell, bool isChecked, bool isReadOnly) {
    TFrameReport::InitBasicCell(cell);
    cell.Frame.SetColor(clCellLine);
    cell.Style = TCellStyle::csCheckBox;
    cell.SetAsBoolean(isChecked);
    // Returns before csEditable is set, which only the white cell gets.
    if (isReadOnly) {
        cell.Color = clInputFill;
        return;
    }
    cell.Color = clWhite;
    cell.SetState(TCellState::csEditable);
}

void InitSeasonCaptionCell(TReportCell& cell) {
    TFrameReport::InitHeader1Cell(cell, TReportFormat::rfEdit);
}

void SizeSeasonGridPanel(TFrameProperties& view, RAdudIvaruv& grid, double columnUnits) {
    grid.MaxColWidth = SeasonColumnPixels;
    grid.SetRowHeight(VerdanePersist().ScreenRowHeight());
    // 3.5 units give 3.5 * 70 + 4 = 249 pixels.
    const int width = static_cast<int>(std::lround(columnUnits * SeasonColumnPixels)) + 4;
    // At the screen's 96 pixels per inch, whatever canvas the grid has yet.
    const double pixelsPerPoint = 96.0 / 72.0;
    // Read after SetRowHeight, so that the bands are measured with the new rows.
    const int height = grid.ColHeader().PixelsPerBand1(pixelsPerPoint) +
                       grid.Data().PixelsPerBand1(pixelsPerPoint) + 3 + 4;
    TCustomPanel& back = view.PanelBack();
    back.SetBounds(back.Left(), back.Top(), width, height);
    view.FrameResize();
}

}  // namespace verdane
