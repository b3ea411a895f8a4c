#pragma once

#include "model/FeedMeasure.h"

#include <cstdint>
#include <string>
#include <vector>

namespace verdane {

class PopupMenuModel;
class TCalendar;
class TFeed;
class TMonth;
class TPanelButton;
class TPlan;
class TReportCell;
class TUndoObject;

// What the supplement and intake pages share: the plan of a farm or plan selection, the month
// rows of their tables, the feeds the summary and feeding tables leave out, their drop-down tool
// buttons, and the choices they keep while the program runs.

// The plan the supplement pages show: a farm's working plan, or the plan selected; null for any
// other object.
TPlan* SuppPlanOf(TUndoObject* selected);

// One row of a month table: a display month (sub-code 0), or one of its thirds (1 to 3) in
// ten-day mode.
struct TSuppMonthRow {
    std::int32_t Code = 0;
    std::int32_t SubCode = 0;
    TMonth* Month = nullptr;
    // The month's caption stands in this row (the whole month, or its first third).
    bool IsFirst() const { return SubCode <= 1; }
    bool IsLast() const { return SubCode == 0 || SubCode == 3; }
};

// The rows of the calendar's display range: one a month, or three a month in ten-day mode.
std::vector<TSuppMonthRow> SuppMonthRows(const TCalendar& cal, bool tenDaily);

// The summary's and the feeding table's exclusions: milk feeds with excludeMilk, calf feeds that
// are not milk with excludeCalf.
bool IsSuppFeedExcluded(const TFeed& feed, bool excludeMilk, bool excludeCalf);

// A quantity of a supplement table to three significant figures, blank for 0; below 0.001 either
// way it is 0.
void SetSuppQuantity(TReportCell& cell, double value);

// The cell style of the summary, feeding and financial tables: no inner lines, a frame round the
// table with a shadow right of the last column and under the last row, and the rows counted from
// the first data row (the total rows after them) alternately white and shaded.
void SetSuppTableFrame(TReportCell& cell, int lastCol, bool isTop, bool isBottom);
void ShadeSuppRow(TReportCell& cell, int rowFromFirstData);
// A caption on one line, or on two lines near its middle (SplitInTwoLines).
void SetTwoLineCaption(TReportCell& cell, const std::string& caption);

// The drop-down buttons a page shows on its tool bar after the Print button, in order; its
// widget lays them out. Each button opens its menu.
class TDropDownButtons {
public:
    virtual ~TDropDownButtons() = default;
    virtual std::vector<TPanelButton*> DropDownButtons() = 0;
};

// Makes the button open the menu from a small down arrow at its right.
void SetUpDropDown(TPanelButton& button, PopupMenuModel& menu, int width);
// Ticks exactly the entry of the tag.
void TickMenuEntry(PopupMenuModel& menu, int tag);

// ---- Choices kept while the program runs (reset with the process state) ----

// The measure of every supplement inventory: units when the program starts.
TFeedMeasure SuppInventoryMeasure();
void SetSuppInventoryMeasure(TFeedMeasure measure);
// The allocation page's group last shown: 0 (the plot) when the program starts.
int LastAllocationGroup();
void SetLastAllocationGroup(int group);

}  // namespace verdane
