/*
 * Fills a ten-column report table on demand. Refresh settles the plan, its calendar and the number
 * of rows, and the grid then calls the cell handlers, which work out their figures afresh for each
 * cell they are asked for. Month cells and total cells share one helper that turns a supplement, a
 * stock and a milk record into nine figures, of which the cell shows the one matching its own
 * column. The handlers read the plan and calendar stored by the last Refresh, so Refresh has to
 * run before they can show anything.
 */
#include "screens/20-dairy/FrameColostrumReport.h"

#include "Common/Calendar.h"
#include "Common/StoreObject.h"
#include "Common/TypeCode.h"
#include "Common/VerdanePalette.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MilkPeriodSet.h"
#include "dairy/MonthMilk.h"
#include "dairy/MonthMilkData.h"
#include "dairy/SuppPeriodList.h"
#include "dairy/SuppPeriodSet.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/StockData.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "model/SimpleField.h"
#include "shell/FrameClassRegistry.h"

#include <array>

namespace verdane {

const TFrameDisplayClass& TFrameColostrumReport::Class() {
    return DeclareFrameDisplayClass<TFrameColostrumReport>(
        "TFrameColostrumReport", TFrameReport::Class(), {"Colostrum Production", "colostrum", 216});
}

namespace {

constexpr int ColostrumColumns = 10;
constexpr int ColostrumLastCol = ColostrumColumns - 1;
constexpr TColor ColostrumGreyLine = RGB(128, 128, 128);

// Columns 1 to 9 of a row (index 0 unused): colostrum, whole milk and milk solids, each as
// produced, fed to calves and remaining. Without the colostrum supplement its three columns
// and the whole milk fed are 0.
using ColostrumBalance = std::array<float, ColostrumColumns>;

// Each argument may be null, and its columns then stay 0. What was bought of the supplement is
// taken to be whole milk: with 500 consumed and 120 bought, column 2 shows 380 litres of colostrum
// fed and column 5 shows 120 litres of whole milk fed.
ColostrumBalance colostrumBalance(TSuppPeriodSet* colostrum, TStockPeriodSet* stock,
                                  TMilkPeriodSet* milk) {
    ColostrumBalance values{};
    if (colostrum != nullptr) {
        values[1] = colostrum->Produced();
        values[2] = colostrum->Consumed() - colostrum->BoughtInclAuto();
        values[3] = colostrum->Close();
        values[5] = colostrum->BoughtInclAuto();
    }
    float grossSolids = 0;
    if (stock != nullptr) {
        const TStockSubData& onFarm = stock->Data().OnFarm();
        values[4] = onFarm.GrossMilk().Total();
        grossSolids = onFarm.GrossMilkSolids().Total();
    }
    // The solids fed are a difference, not a stored figure: 900 kg gross and 850 kg net give 50 kg
    // in column 8, provided column 5 is above 0.
    float netSolids = 0;
    if (milk != nullptr) {
        const TMonthMilk& net = milk->Data().ModelNetMilk();
        values[6] = net.Litres().Total();
        netSolids = net.Solids().Total();
    }
    values[7] = grossSolids;
    // The calves get milk solids only in whole milk; without it the two totals differ by their
    // rounding alone.
    values[8] = values[5] > 0.0f ? grossSolids - netSolids : 0.0f;
    values[9] = netSolids;
    return values;
}

// A farm's working plan, or the plan selected.
TPlan* colostrumPlanOf(TStoreObject* selected) {
    // A null result is a normal outcome, for no selection or for an object that is neither farm
    // nor plan; the page then has no rows.
    if (selected == nullptr) return nullptr;
    if (selected->Code() == TypeCode::Farm) {
        auto* farm = dynamic_cast<TFarm*>(selected);
        return farm != nullptr ? farm->Plan() : nullptr;
    }
    if (selected->Code() == TypeCode::Plan) return GetParentPlan(selected);
    return nullptr;
}

}  // namespace

TFrameColostrumReport::TFrameColostrumReport() {
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpTab);
    grid.ReadOnly = true;
    grid.SetGroupCount(1);
    grid.SetSelGroup(0);
    grid.GroupHeader().SetRowCount(0);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.Caption = "Table";
    group.MaxColWidth = 80;
    RAdudIvaruvBand& header = group.ColHeader();
    // The header, data and total bands need the same column count, because the handlers use the
    // column number directly as the index into the balance.
    header.SetColCount(ColostrumColumns);
    header.SetRowCount(2);
    header.OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetHeaderCell(sender, cell);
    };
    header.OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawMonthHeaderCell(sender, cell);
    };
    header.OnClick = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        MonthHeaderClick(sender, cell);
    };
    group.Data().SetColCount(ColostrumColumns);
    // No rows exist until Refresh knows the calendar.
    group.Data().SetRowCount(0);
    group.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetDataCell(sender, cell);
    };
    group.Total().SetColCount(ColostrumColumns);
    group.Total().SetRowCount(1);
    group.Total().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetTotalCell(sender, cell);
    };
}

void TFrameColostrumReport::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    // With nothing selected the helper gets null, so the plan and then the calendar are cleared
    // instead of keeping those of the previous selection.
    FPlan = colostrumPlanOf(SelObject() != nullptr ? StoreObject() : nullptr);
    FCal = FPlan != nullptr ? FPlan->Cal() : nullptr;
    if (FPlan != nullptr) FPlan->RefreshFinancial();
    const int months = FCal != nullptr ? FCal->Display()->Months().Count() : 0;
    // Twelve months give 12 rows, or 36 by ten-day thirds with FMaxRow 35. Without a calendar
    // there are 0 rows and FMaxRow is -1.
    const int rows = TenDaily ? 3 * months : months;
    FMaxRow = rows - 1;
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.Data().SetRowCount(rows);
    // The handlers set spans that depend on the layout, such as three rows per month in the
    // ten-day view, so spans from the previous layout are dropped before the grid redraws.
    group.ColHeader().ResetSpanInfo();
    group.Data().ResetSpanInfo();
    group.Total().ResetSpanInfo();
    FairReport().Invalidate();
}

void TFrameColostrumReport::GetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    InitHeader1Cell(Cell, TReportFormat::rfParchment);
    if (Cell.Col == ColostrumLastCol && Cell.Preview) Cell.Frame.Right.Show();
    if (Cell.Col == 0) {
        // Row 1 of this column lies under the two-row "Month" cell and needs no text.
        if (Cell.Row != 0) return;
        Cell.RowSpan = 2;
        Cell.Bold = true;
        Cell.OwnerDraw = true;
        return Cell.SetText("Month");
    }
    if (Cell.Row == 0) {
        static const char* const groups[] = {"Colostrum (litres)", "Whole Milk (litres)",
                                             "Milk Solids (kg)"};
        // Columns 1, 4 and 7 each start a heading three columns wide; for column 4, (4 - 1) / 3
        // gives 1, "Whole Milk (litres)". The columns between are covered by the span.
        if ((Cell.Col - 1) % 3 != 0) return;
        Cell.ColSpan = 3;
        return Cell.SetText(groups[(Cell.Col - 1) / 3]);
    }
    static const char* const parts[] = {"Production", "Fed to Calves", "Remaining"};
    Cell.SetText(parts[(Cell.Col - 1) % 3]);
}

void TFrameColostrumReport::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    // In the ten-day view row 7 is month 7 / 3 = 2, counted from 0, and third 7 % 3 + 1 = 2. In
    // the monthly view the third is 0, which is passed on to the lookups below.
    TMonth* month = FCal != nullptr && Cell.Row >= 0
                        ? FCal->Display()->Months().GetMonth(TenDaily ? Cell.Row / 3 : Cell.Row)
                        : nullptr;
    const std::int32_t third = TenDaily ? Cell.Row % 3 + 1 : 0;
    if (Cell.Col == 0)
        InitHeader2Cell(Cell, TReportFormat::rfParchment);
    else
        InitDataCell(Cell, TReportFormat::rfParchment,
                     month != nullptr ? month->Era() : TMonthEra::meNone);
    if (TenDaily) {
        // Lines only between months: above the first third and below the third.
        Cell.Frame.Top.Visible = third == 1;
        Cell.Frame.Bottom.Visible = third == 3;
        Cell.Frame.Top.Color = ColostrumGreyLine;
        Cell.Frame.Bottom.Color = ColostrumGreyLine;
        if (Cell.Col == 0) Cell.Frame.Right.Show();
        if (Cell.Col == 1) Cell.Frame.Left.Show();
    }
    if (Cell.Col == ColostrumLastCol && Cell.Preview) Cell.Frame.Right.Show();
    if (month == nullptr || FPlan == nullptr) return;
    TSupplement* colostrum = FPlan->Supps().Colostrum();
    // The frame and colours are already set here, so a plan without the supplement still shows its
    // grid, but with neither month names nor figures.
    if (colostrum == nullptr) return;
    Cell.Alignment = TCellAlignment::caCenter;
    Cell.WideStr = "0000";
    Cell.Decimals = 0;
    Cell.BlankZero = true;
    if (Cell.Col == 0) {
        if (TenDaily) {
            // The month name is written once, in the first third, and spans the other two rows.
            if (third != 1) return;
            Cell.RowSpan = 3;
        }
        return Cell.SetText(month->AsExcelString());
    }
    const ColostrumBalance values =
        colostrumBalance(colostrum->Periods().GetMonthByCode(month->Code(), third),
                         FPlan->StockPeriods().AllUnits().GetMonthByCode(month->Code(), third),
                         FPlan->MilkPeriods().GetMonthByCode(month->Code(), third));
    // Column 0 has returned above, so the index runs from 1 to 9 and the unused entry 0 is not
    // shown.
    Cell.SetAsFloat(values[static_cast<std::size_t>(Cell.Col)]);
}

void TFrameColostrumReport::GetTotalCell(RAdudIvaruv&, TReportCell& Cell) {
    if (Cell.Col == 0) {
        InitHeader2Cell(Cell, TReportFormat::rfParchment);
        return Cell.SetText("Total");
    }
    InitDataCell(Cell, TReportFormat::rfParchment, TMonthEra::meNone);
    Cell.Bold = true;
    Cell.Alignment = TCellAlignment::caCenter;
    Cell.WideStr = "0000";
    Cell.Decimals = 0;
    if (Cell.Col == ColostrumLastCol && Cell.Preview) Cell.Frame.Right.Show();
    if (FPlan == nullptr || FCal == nullptr) return;
    TSupplement* colostrum = FPlan->Supps().Colostrum();
    // These columns come from the supplement record alone. Without it they stay empty, while
    // columns 4, 6, 7 and 9 still show the herd's totals and column 8 gets 0.
    const bool needsColostrum = Cell.Col <= 3 || Cell.Col == 5;
    if (colostrum == nullptr && needsColostrum) return;
    // The totals are read from each list's Display() record, not added up from the rows.
    const ColostrumBalance values = colostrumBalance(
        colostrum != nullptr ? &colostrum->Periods().Display() : nullptr,
        &FPlan->StockPeriods().AllUnits().Display(), &FPlan->MilkPeriods().Display());
    Cell.SetAsFloat(values[static_cast<std::size_t>(Cell.Col)]);
}

}  // namespace verdane
