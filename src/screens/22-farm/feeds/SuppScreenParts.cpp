/*
 * Holds what the supplement pages have in common: finding the plan behind a selection, making
 * month rows, judging exclusions, styling cells and setting up drop-downs. The helpers work on the
 * arguments they are given. The exceptions are the inventory measure and the last allocation
 * group, which live in two process-wide variables and go back to their start values through
 * registered resets.
 */
#include "screens/22-farm/feeds/SuppScreenParts.h"

#include "Common/Calendar.h"
#include "Common/TypeCode.h"
#include "Common/UUtility.h"
#include "Common/UndoObject.h"
#include "Common/VerdanePalette.h"
#include "controls/model/PanelButton.h"
#include "controls/model/PopupMenuModel.h"
#include "dairy/Feed.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "platform/rtl/ProcessState.h"

#include <cmath>

namespace verdane {

namespace {

TFeedMeasure g_inventoryMeasure = TFeedMeasure::fmUnits;
int g_lastAllocationGroup = 0;

// The constant exists so that its initialiser runs and registers the reset; its value is not read.
[[maybe_unused]] const bool kInventoryMeasureReset = RegisterProcessStateReset(
    "FeedScreens.InventoryMeasure", [] { g_inventoryMeasure = TFeedMeasure::fmUnits; });
[[maybe_unused]] const bool kAllocationGroupReset =
    RegisterProcessStateReset("FeedScreens.AllocationGroup", [] { g_lastAllocationGroup = 0; });

}  // namespace

TPlan* SuppPlanOf(TUndoObject* selected) {
    if (!selected) return nullptr;
    // An object with the farm code that is no TFarm falls through both tests and gives null.
    if (selected->Code() == TypeCode::Farm)
        if (auto* farm = dynamic_cast<TFarm*>(selected)) return farm->Plan();
    // A farm unit answers its plan.
    if (selected->Code() == TypeCode::Plan) return selected->GetAncestor<TPlan>();
    return nullptr;
}

std::vector<TSuppMonthRow> SuppMonthRows(const TCalendar& cal, bool tenDaily) {
    std::vector<TSuppMonthRow> rows;
    const TMonthList& months = cal.Display()->Months();
    // Twelve display months reserve 36 rows in ten-day mode, otherwise 12.
    rows.reserve(static_cast<std::size_t>(months.Count()) * (tenDaily ? 3 : 1));
    for (int m = 0; m < months.Count(); ++m) {
        TMonth* month = months.GetMonth(m);
        if (!tenDaily) {
            rows.push_back({month->Code(), 0, month});
            continue;
        }
        for (std::int32_t third = 1; third <= 3; ++third)
            rows.push_back({month->Code(), third, month});
    }
    return rows;
}

bool IsSuppFeedExcluded(const TFeed& feed, bool excludeMilk, bool excludeCalf) {
    // Milk is decided first, so a milk feed stays listed when calf feeds alone are excluded, even
    // if its class is calf feed.
    if (feed.IsMilk()) return excludeMilk;
    return excludeCalf && feed.FeedClass() == TFeedClass::fcCalfFeed;
}

void SetSuppQuantity(TReportCell& cell, double value) {
    cell.BlankZero = true;
    cell.Decimals = -3;
    // 0.0004 and -0.0004 become 0 and so show blank; 0.001 itself is kept.
    cell.SetAsFloat(std::fabs(value) < 0.001 ? 0.0 : value);
}

void SetSuppTableFrame(TReportCell& cell, int lastCol, bool isTop, bool isBottom) {
    cell.Frame.Hide();
    if (cell.Col == 0) cell.Frame.Left.Show();
    if (isTop) cell.Frame.Top.Show();
    // A spanning cell counts by its last column: column 5 with a span of 3 reaches 7 and gets the
    // right edge of an eight-column table.
    if (cell.Col + cell.ColSpan - 1 >= lastCol) {
        if (cell.Preview)
            cell.Frame.Right.Shadow();
        else
            cell.Frame.Right.Show();
    }
    if (isBottom) {
        if (cell.Preview)
            cell.Frame.Bottom.Shadow();
        else
            cell.Frame.Bottom.Show();
    }
}

void ShadeSuppRow(TReportCell& cell, int rowFromFirstData) {
    cell.Color = rowFromFirstData % 2 == 1 ? GetRowShading(cell.Preview) : clWhite;
}

void SetTwoLineCaption(TReportCell& cell, const std::string& caption) {
    std::string line1;
    std::string line2;
    SplitInTwoLines(caption, line1, line2);
    if (line2.empty())
        cell.SetText(line1);
    else
        cell.Items = {line1, line2};
}

void SetUpDropDown(TPanelButton& button, PopupMenuModel& menu, int width) {
    button.SetWidth(width);
    button.SetArrow(true);
    button.SetArrowStyle(TArrowStyle::asMini);
    button.SetArrowDir(TArrowDir::adDown);
    button.SetArrowPos(TArrowPos::apRight);
    button.SetPopupMenu(&menu);
}

void TickMenuEntry(PopupMenuModel& menu, int tag) {
    // Entries with another tag are unticked, so a tag that no entry has leaves the menu without a
    // tick.
    for (int i = 0; i < menu.Count(); ++i) menu.Item(i).Checked = menu.Item(i).Tag == tag;
}

TFeedMeasure SuppInventoryMeasure() {
    return g_inventoryMeasure;
}

void SetSuppInventoryMeasure(TFeedMeasure measure) {
    g_inventoryMeasure = measure;
}

int LastAllocationGroup() {
    return g_lastAllocationGroup;
}

void SetLastAllocationGroup(int group) {
    g_lastAllocationGroup = group;
}

}  // namespace verdane
