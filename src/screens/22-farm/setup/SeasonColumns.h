#pragma once

#include <cstdint>
#include <string>

namespace verdane {

class RAdudIvaruv;
class TFrameProperties;
class TReportCell;

// What the two report-exclusion grids share: one column per July-to-June season year of the
// display range, check-box cells, and the back panel sized to the grid.

// Season y as (y - 1), "-" and the last two digits of y: 2020 gives "2019-20".
std::string SeasonCaption(std::int32_t year);

// A season cell that shows a flag: a check box, editable unless read-only.
void InitSeasonCheckCell(TReportCell& cell, bool isChecked, bool isReadOnly);

// The grid's caption and header cells: shaded grey.
void InitSeasonCaptionCell(TReportCell& cell);

// The grid's rows at the screen's row height, and the view's back panel as large as the grid
// needs: columnUnits standard columns wide and every row of its bands tall.
void SizeSeasonGridPanel(TFrameProperties& view, RAdudIvaruv& grid, double columnUnits);

// The grid's standard column width in pixels.
inline constexpr int SeasonColumnPixels = 70;

}  // namespace verdane
