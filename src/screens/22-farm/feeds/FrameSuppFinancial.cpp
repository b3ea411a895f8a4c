/*
 * Builds a table of supplement money that cannot be edited. Refresh collects the plan's
 * supplements that have a feed and something to show in the display range, and the grid then asks
 * for its header, data and total cells through the callbacks set in the constructor. ColumnValue
 * alone decides which figure belongs to which column, so the data rows and the total row agree.
 * The column count, the two header caption arrays and the cases of ColumnValue have to be changed
 * together. FList holds plain pointers into the plan's supplement list and is good only until that
 * list changes; Refresh builds it again.
 */
#include "screens/22-farm/feeds/FrameSuppFinancial.h"

#include "dairy/SuppPeriodList.h"
#include "dairy/SuppPeriodSet.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "screens/22-farm/feeds/SuppScreenParts.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

namespace verdane {

const TFrameDisplayClass& TFrameSuppFinancial::Class() {
    return DeclareFrameDisplayClass<TFrameSuppFinancial>(
        "TFrameSuppFinancial", TFrameReport::Class(), {"Supplement Financial", "suppfin", 0});
}

namespace {

constexpr int FinancialColumns = 8;
constexpr int FinancialLastCol = FinancialColumns - 1;

// Shared by the data and total rows so that both show whole amounts at the right, with a zero left
// blank.
void setMoney(TReportCell& cell, double value) {
    cell.Alignment = TCellAlignment::caCenterRight;
    cell.BlankZero = true;
    cell.Decimals = 0;
    cell.SetAsFloat(value);
}

}  // namespace

TFrameSuppFinancial::TFrameSuppFinancial() {
    // A table without a plot: no Plot and Table buttons.
    HideTabs = true;
    RAdudIvaruv& grid = FairReport();
    grid.ReadOnly = true;
    grid.SetPaging(TReportPaging::rpNone);
    grid.SetGroupCount(1);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.MaxColWidth = 80;
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetRowCount(2);
    group.ColHeader().SetColCount(FinancialColumns);
    // No data rows until Refresh has filled FList; the row count is set from it there.
    group.Data().SetRowCount(0);
    group.Data().SetColCount(FinancialColumns);
    group.Total().SetRowCount(1);
    group.Total().SetColCount(FinancialColumns);
    group.FootNote().SetRowCount(0);
    // The callbacks capture this frame and read FList and FWidest when a cell is asked for, so
    // changed figures appear once the grid is invalidated.
    group.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    group.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    group.Total().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetTotalCell(cell); };
}

void TFrameSuppFinancial::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    FPlan = SuppPlanOf(SelObject());
    TFarm* farm = FPlan ? FPlan->owningFarm() : nullptr;
    FContext = farm ? &farm->Context() : nullptr;
    Title().SetPageName((FContext ? FContext->GetLabelSupplement(false) : "Supplement") +
                        " Financial");
    FList.clear();
    // FWidest sizes the name column. It starts as "Feed" and gives way only to a longer name:
    // "Maize" (5) replaces "Feed" (4), while a later name of 5 characters does not replace
    // "Maize".
    FWidest = "Feed";
    if (FPlan) {
        TSupplementList& supps = FPlan->Supps();
        supps.Refresh();
        const int count = supps.Count();
        for (int i = 0; i < count; ++i) {
            TSupplement* supplement = supps.GetSupp(i);
            if (!supplement->Feed() || supplement->IsDisplayEmpty()) continue;
            FList.push_back(supplement);
            if (supplement->Name().size() > FWidest.size()) FWidest = supplement->Name();
        }
    }
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    // The row count follows FList, the cells' spans are forgotten so that they can be set anew,
    // and only then is the grid redrawn.
    group.Data().SetRowCount(static_cast<int>(FList.size()));
    group.ColHeader().ResetSpanInfo();
    group.Data().ResetSpanInfo();
    group.Total().ResetSpanInfo();
    FairReport().Invalidate();
}

// Reads the supplement's set for the display range. Column 0, the name, and columns past 7 give 0.
// The total cost in column 6 is the set's own figure, not a sum of columns 3 to 5 made here.
float TFrameSuppFinancial::ColumnValue(TSupplement& supplement, int col) const {
    TSuppPeriodSet& display = supplement.Periods().Display();
    switch (col) {
        case 1:
            return display.OpenCapValue();
        case 2:
            return display.CloseCapValue();
        case 3:
            return display.BuyCost();
        case 4:
            return display.ProdCost();
        case 5:
            return display.RegrassingCost();
        case 6:
            return display.TotCost();
        case 7:
            return display.SellIncome();
        default:
            return 0;
    }
}

void TFrameSuppFinancial::GetHeaderCell(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfParchment);
    SetSuppTableFrame(cell, FinancialLastCol, cell.Row == 0, false);
    static const char* const firstRow[] = {"",           "Capital Value", "",      "Purchase",
                                           "Production", "Regrassing",    "Total", "Sale"};
    static const char* const secondRow[] = {"",     "Open", "Close", "Cost",
                                            "Cost", "Cost", "Cost",  "Income"};
    if (cell.Col < 0 || cell.Col > FinancialLastCol) return;
    if (cell.Col == 0) {
        cell.ColWidth = 2;
        cell.WideStr = FWidest;
        if (cell.Row != 0) return;
        // The currency sign covers both header rows, so row 1 of this column sets only its width.
        cell.RowSpan = 2;
        return cell.SetText(FContext ? FContext->DollarSign() : "$");
    }
    if (cell.Row == 0) {
        // "Capital Value" stretches over columns 1 and 2, above "Open" and "Close"; this is why
        // the caption at index 2 of the first row is empty.
        if (cell.Col == 1) cell.ColSpan = 2;
        return cell.SetText(firstRow[cell.Col]);
    }
    cell.SetText(secondRow[cell.Col]);
}

void TFrameSuppFinancial::GetDataCell(TReportCell& cell) {
    if (cell.Row < 0 || cell.Row >= static_cast<int>(FList.size())) return;
    TSupplement& supplement = *FList[static_cast<std::size_t>(cell.Row)];
    InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::meNone);
    ShadeSuppRow(cell, cell.Row);
    SetSuppTableFrame(cell, FinancialLastCol, false, false);
    if (cell.Col == 0) {
        cell.ColWidth = 2;
        cell.WideStr = FWidest;
        cell.Alignment = TCellAlignment::caCenterLeft;
        return cell.SetText(supplement.Name());
    }
    setMoney(cell, ColumnValue(supplement, cell.Col));
}

void TFrameSuppFinancial::GetTotalCell(TReportCell& cell) {
    InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::meNone);
    // The shading carries on from the data rows: with 5 supplements in rows 0 to 4, the total
    // counts as row 5.
    ShadeSuppRow(cell, static_cast<int>(FList.size()) + cell.Row);
    SetSuppTableFrame(cell, FinancialLastCol, false, true);
    cell.Bold = true;
    if (cell.Col == 0) {
        cell.ColWidth = 2;
        cell.WideStr = FWidest;
        cell.Alignment = TCellAlignment::caCenterLeft;
        return cell.SetText("Total");
    }
    // Summed afresh for each total cell. Values of 1200, 0 and 350 give 1550; an empty list gives
    // 0, which shows as blank.
    float total = 0;
    for (TSupplement* supplement : FList) total += ColumnValue(*supplement, cell.Col);
    setMoney(cell, total);
}

}  // namespace verdane
