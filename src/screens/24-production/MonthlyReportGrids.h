#pragma once

#include "platform/canvas/Color.h"

#include <cstdint>
#include <string>

namespace verdane {

class TMonthlyReport;
class TReportCell;

// The cells of a monthly report's six section grids, each filled from the stored section alone
// (an archived report shows what it was archived with). Shared by the report screen's grids on
// screen and by their printed, copied and exported forms: a cell whose Preview is false is white
// and takes the printed widths. Every function resets nothing: the grid hands a reset cell.

// Empty for 0; "0.00" below 10 in magnitude, "0.0" below 100, else "0".
std::string MonthlyReportNumberText(double value);
// The header of column Col >= 1 of a grid by ten-day thirds whose first month is Code1:
// "Jul 1- 10", "Jul 11- 20", "Jul 21- 31".
std::string MonthlyReportThirdCaption(std::int32_t Code1, int Col);

// The header row of the land, milkers and feeding grids: the caption in column 0, the thirds
// after it.
void MonthlyReportThirdsHeaderCell(const TMonthlyReport& report, const std::string& caption,
                                   TReportCell& Cell);
void MonthlyReportLandCell(const TMonthlyReport& report, TReportCell& Cell);
void MonthlyReportLivestockCell(const TMonthlyReport& report, TReportCell& Cell);
void MonthlyReportFeedingCell(const TMonthlyReport& report, TReportCell& Cell);
void MonthlyReportSuppHeaderCell(TReportCell& Cell);
void MonthlyReportSuppCell(const TMonthlyReport& report, TReportCell& Cell);
void MonthlyReportStockRecHeaderCell(TReportCell& Cell);
void MonthlyReportStockRecCell(const TMonthlyReport& report, TReportCell& Cell);
// The events grid has no column header; DollarSign is the plan's region's currency sign,
// BlankFace the screen colour of the rows between groups.
void MonthlyReportEventsCell(const TMonthlyReport& report, const std::string& DollarSign,
                             TColor BlankFace, TReportCell& Cell);

}  // namespace verdane
