/*
 * Builds one table of herd counts with a row per display month or third and a total below. Refresh
 * resolves the selection to a plan and calendar and sets the row count; the cell callbacks work
 * from those members. For a data cell, rowMonth turns the row into a month and third, the selected
 * object's period list gives the set for them, and ColumnValue picks the figure. The total row
 * passes the list's display-wide set to the same function.
 */
#include "screens/18-herd/FrameCounts.h"

#include "Common/Calendar.h"
#include "Common/MonthCodeSeries.h"
#include "Common/StoreObject.h"
#include "Common/TypeCode.h"
#include "Common/VerdanePalette.h"
#include "farm/Enterprise.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "farm/SpeciesGroupList.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/Mob.h"
#include "herd/StockData.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "shell/FrameClassRegistry.h"

namespace verdane {

const TFrameDisplayClass& TFrameCounts::Class() {
    return DeclareFrameDisplayClass<TFrameCounts>("TFrameCounts", TFrameReport::Class(),
                                                  {"Counts", {}, 240});
}

namespace {

constexpr TColor CountsThirdLine = 0x00808080;

}  // namespace

TFrameCounts::TFrameCounts() {
    // Column 0 is kept for mob names, so the month heading sits in column 1.
    FMonthHeaderCol = 1;
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpTab);
    grid.SetGroupCount(1);
    grid.MaxColWidth = 90;
    grid.ReadOnly = true;
    grid.GroupHeader().SetRowCount(0);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.Caption = "Table";
    group.ColHeader().SetRowCount(1);
    group.ColHeader().SetColCount(FMaxCol + 1);
    group.ColHeader().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetHeaderCell(sender, cell);
    };
    group.ColHeader().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawMonthHeaderCell(sender, cell);
    };
    group.ColHeader().OnClick = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        MonthHeaderClick(sender, cell);
    };
    group.Data().SetRowCount(0);
    group.Data().SetColCount(FMaxCol + 1);
    group.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetDataCell(sender, cell);
    };
    group.Total().SetRowCount(1);
    group.Total().SetColCount(FMaxCol + 1);
    group.Total().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetTotalCell(sender, cell);
    };
    grid.SetSelGroup(0);
}

TFrameCounts::~TFrameCounts() = default;

// Null when nothing is selected or the selection is not a mob, so callers use it as the test for a
// mob page.
TMob* TFrameCounts::mob() const {
    TStoreObject* selected = SelObject() ? StoreObject() : nullptr;
    return selected && selected->Code() == TypeCode::Mob ? dynamic_cast<TMob*>(selected) : nullptr;
}

// Finds the list on the selected object itself, except that a farm or plan goes through FPlan and
// so depends on a prior Refresh. The list stays with its owner; the result is null for other types
// of object and when the plan is missing.
TStockPeriodList* TFrameCounts::StockPeriods() const {
    TStoreObject* selected = SelObject() ? StoreObject() : nullptr;
    if (!selected) return nullptr;
    switch (selected->Code()) {
        case TypeCode::Enterprise:
            if (auto* enterprise = dynamic_cast<TEnterprise*>(selected))
                return &enterprise->StockPeriods().AllUnits();
            return nullptr;
        case TypeCode::SpeciesGroup:
            if (auto* group = dynamic_cast<TSpeciesGroup*>(selected))
                return &group->StockPeriods().AllUnits();
            return nullptr;
        case TypeCode::Mob:
            if (TMob* selectedMob = mob()) return &selectedMob->StockPeriods().AllUnits();
            return nullptr;
        case TypeCode::Farm:
        case TypeCode::Plan:
            return FPlan ? &FPlan->StockPeriods().AllUnits() : nullptr;
        default:
            return nullptr;
    }
}

void TFrameCounts::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    TStoreObject* selected = SelObject() ? StoreObject() : nullptr;
    auto* farm = dynamic_cast<TFarm*>(selected);
    // A farm hands over its own plan; other selections look for theirs with GetAncestor. With no
    // plan the calendar is null and the table gets no rows.
    if (farm && selected->Code() == TypeCode::Farm)
        FPlan = farm->Plan();
    else
        FPlan = selected ? selected->GetAncestor<TPlan>() : nullptr;
    FCal = FPlan ? FPlan->Cal() : nullptr;
    const int months = FCal ? FCal->Display()->Months().Count() : 0;
    // Twelve months give 12 rows, or 36 in thirds.
    const int rows = TenDaily ? 3 * months : months;
    FMaxRow = rows - 1;
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.Data().SetRowCount(rows);
    // Name and month cells span rows, and how many they span depends on the selection and on
    // TenDaily, so old spans must go.
    group.ColHeader().ResetSpanInfo();
    group.Data().ResetSpanInfo();
    group.Total().ResetSpanInfo();
    FairReport().Invalidate();
}

// False for anything but a mob. The empty test comes before First() and Last(), whose results are
// dereferenced.
bool TFrameCounts::ShowsNames() const {
    TMob* selectedMob = mob();
    if (!selectedMob || !FCal) return false;
    TMonthList& months = FCal->Display()->Months();
    if (months.Count() == 0) return false;
    return selectedMob->Names().GetHasMultipleValues(months.First()->Code(), months.Last()->Code());
}

// Sets third even when it returns null. In thirds, row 4 gives third 4 % 3 + 1 = 2 of month index
// 4 / 3 = 1.
TMonth* TFrameCounts::rowMonth(int row, std::int32_t& third) const {
    third = TenDaily ? row % 3 + 1 : 0;
    if (!FCal || row < 0) return nullptr;
    return FCal->Display()->Months().GetMonth(TenDaily ? row / 3 : row);
}

// Columns 2 to 5 are means over the set's period and column 6 is its maximum. A null set yields 0,
// which the cells show as blank because they set BlankZero.
float TFrameCounts::ColumnValue(TStockPeriodSet* set, int col) {
    if (!set) return 0;
    TStockSubData& data = set->Data().InclOffFarm();
    switch (col) {
        case 2:
            return data.GetHeadCount(TPeriodPos::ppMean);
        case 3:
            return data.GetMilkerCount(TPeriodPos::ppMean);
        case 4:
            return data.GetCurrentMilkerCount(TPeriodPos::ppMean);
        case 5:
            return data.GetZevareCount(TPeriodPos::ppMean);
        case 6:
            return data.MaxMilkers().Value();
        default:
            return 0;
    }
}

void TFrameCounts::GetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    InitHeader1Cell(Cell, TReportFormat::rfEdit);
    Cell.Color = clHeaderFill;
    Cell.Frame.Hide();
    Cell.Frame.Top.Show();
    Cell.Frame.Bottom.Show();
    if (Cell.Col <= 1) Cell.Frame.Left.Show();
    if (Cell.Col == FMaxCol) Cell.Frame.Right.Shadow();
    switch (Cell.Col) {
        case 0:
            // Zero width hides the column. When names show, it opens to 0.5 and "Month" spans both
            // columns, covering column 1's own heading.
            Cell.ColWidth = 0;
            if (ShowsNames()) {
                Cell.ColWidth = 0.5;
                Cell.ColSpan = 2;
                Cell.OwnerDraw = true;
                Cell.SetText("Month");
            }
            return;
        case 1:
            Cell.OwnerDraw = true;
            return Cell.SetText("Month");
        case 2:
            return Cell.SetText("Head");
        case 3:
            return Cell.SetText("Milkers");
        case 4:
            return Cell.SetText("Current Milkers");
        case 5:
            return Cell.SetText("Zevare");
        case 6:
            return Cell.SetText("Max Milkers");
        default:
            return;
    }
}

void TFrameCounts::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    std::int32_t third = 0;
    TMonth* month = rowMonth(Cell.Row, third);
    if (Cell.Col <= 1)
        InitHeader2Cell(Cell, TReportFormat::rfEdit);
    else
        InitDataCell(Cell, TReportFormat::rfEdit, month ? month->Era() : TMonthEra::meNone);
    Cell.Frame.Hide();
    if (Cell.Row == 0) Cell.Frame.Top.Show();
    if (Cell.Col == FMaxCol) Cell.Frame.Right.Shadow();
    if (Cell.Col <= 1) Cell.Frame.Left.Show();
    if (TenDaily) {
        // Grey lines mark where a month's thirds begin and end. Row 0 keeps the colour of the
        // table's top line.
        if (third == 1) {
            Cell.Frame.Top.Visible = true;
            if (Cell.Row != 0) Cell.Frame.Top.Color = CountsThirdLine;
        }
        if (third == 3) {
            Cell.Frame.Bottom.Visible = true;
            Cell.Frame.Bottom.Color = CountsThirdLine;
        }
        if (Cell.Col == 0) Cell.Frame.Right.Show();
        if (Cell.Col == 1) Cell.Frame.Left.Show();
    }
    // In thirds the name column stays white; elsewhere odd-numbered rows are shaded.
    const bool isTenDayName = TenDaily && Cell.Col == 0;
    Cell.Color = Cell.Row % 2 == 1 && !isTenDayName ? GetRowShading(!Palette().Printing) : clWhite;
    Cell.Alignment = TCellAlignment::caCenter;
    Cell.WideStr = "00000";
    Cell.BlankZero = true;
    Cell.Decimals = 0;
    if (!month) return;
    switch (Cell.Col) {
        case 0: {
            Cell.ColWidth = 0;
            TMob* selectedMob = mob();
            // The width of 0 set above then keeps the column closed, in step with the heading.
            if (!selectedMob || !ShowsNames()) return;
            Cell.ColWidth = 0.5;
            Cell.RotateText = true;
            Cell.ShrinkText = false;
            // The span counts months, also in rows of thirds.
            const std::int32_t last = FCal->Display()->Months().Last()->Code();
            const std::int32_t months = selectedMob->Names().GetDuration(month->Code(), last);
            // A duration below 1 still needs a span of one row.
            Cell.RowSpan = months < 1 ? 1 : months;
            return Cell.SetText(selectedMob->Names().GetMostRecent(month->Code()));
        }
        case 1:
            if (TenDaily) {
                // The month's first third carries the caption across all three rows; the other two
                // are covered by its span.
                if (third != 1) return;
                Cell.RowSpan = 3;
            }
            return Cell.SetText(month->AsExcelString());
        default: {
            TStockPeriodList* list = StockPeriods();
            if (!list) return;
            // Third 0 asks for the whole month.
            return Cell.SetAsFloat(
                ColumnValue(list->GetMonthByCode(month->Code(), third), Cell.Col));
        }
    }
}

// Passes the list's Display() set to ColumnValue, so columns 2 to 5 show means over the display
// range, not sums of the rows: equal halves at 100 and 200 head give 150. Column 6 gives the
// range's maximum.
void TFrameCounts::GetTotalCell(RAdudIvaruv&, TReportCell& Cell) {
    if (Cell.Col <= 1)
        InitHeader2Cell(Cell, TReportFormat::rfEdit);
    else
        InitDataCell(Cell, TReportFormat::rfEdit, TMonthEra::meNone);
    Cell.Frame.Hide();
    Cell.Frame.Bottom.Shadow();
    if (Cell.Col == FMaxCol) Cell.Frame.Right.Shadow();
    if (Cell.Col <= 1) Cell.Frame.Left.Show();
    Cell.Color = clWhite;
    Cell.Alignment = TCellAlignment::caCenter;
    Cell.WideStr = "00000";
    Cell.BlankZero = true;
    Cell.Decimals = 0;
    if (Cell.Col == 0) {
        Cell.ColWidth = 0;
        return;
    }
    if (Cell.Col == 1) return Cell.SetText("Total");
    TStockPeriodList* list = StockPeriods();
    if (list) Cell.SetAsFloat(ColumnValue(&list->Display(), Cell.Col));
}

}  // namespace verdane
