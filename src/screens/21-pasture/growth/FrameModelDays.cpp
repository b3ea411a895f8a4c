/*
 * Lists the pasture model's days in a grid, one row per day. Refresh finds the plan behind the
 * selection and sizes the table from its day list. GetDataCell then goes back to that list for
 * each cell the grid asks for, so the screen keeps no copy of the figures. ColumnValue ties a
 * column number to a figure of the day record, and its order must agree with the header texts.
 */
#include "screens/21-pasture/growth/FrameModelDays.h"

#include "Common/TypeCode.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "pasture/FarmDayList.h"
#include "pasture/PastureModel.h"
#include "platform/rtl/FormatDateTime.h"
#include "shell/FrameClassRegistry.h"

namespace verdane {

const TFrameDisplayClass& TFrameModelDays::Class() {
    return DeclareFrameDisplayClass<TFrameModelDays>("TFrameModelDays", TFrameReport::Class(),
                                                     {"Model Days Report", "modeldays", 304});
}

namespace {

const char* const ModelDaysHeader[2][8] = {
    {"Day", "Base", "", "", "Adj.", "", "", "Decay %"},
    {"", "Rate", "Gross", "Net", "Rate", "Gross", "Net", ""},
};

}  // namespace

// Columns 1 to 3 use the first set of rates and 4 to 6 the second, each in the order rate, gross,
// net. Column 0 is the date, which GetDataCell handles itself, so here it falls to the default 0.
float TFrameModelDays::ColumnValue(int col, const TFarmDay& day) {
    switch (col) {
        case 1:
            return day.FGrowthRate1;
        case 2:
            return day.GrossGrowth1();
        case 3:
            return day.NetGrowth1();
        case 4:
            return day.GrowthRate2();
        case 5:
            return day.GrossGrowth2();
        case 6:
            return day.NetGrowth2();
        case 7:
            return day.Decay2();
        default:
            return 0.0f;
    }
}

TFrameModelDays::TFrameModelDays() {
    HideTabs = true;
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpTab);
    grid.SetGroupCount(1);
    RAdudIvaruvGroup& table = grid.GetGroups(0);
    table.Caption = "Table";
    table.ColHeader().SetRowCount(2);
    table.ColHeader().SetColCount(8);
    table.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    table.Data().SetColCount(8);
    table.Data().SetRowCount(0);
    table.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
}

TFrameModelDays::~TFrameModelDays() = default;

void TFrameModelDays::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    // Cleared first, so that a selection of another kind shows no rows instead of the earlier
    // plan's days.
    FPlan = nullptr;
    TUndoObject* selected = SelObject();
    const auto* named = dynamic_cast<TStoreObject*>(selected);
    const char code = named ? named->Code() : TypeCode::NoSelection;
    if (code == TypeCode::Farm) {
        if (auto* farm = dynamic_cast<TFarm*>(selected)) FPlan = farm->Plan();
    } else if (code == TypeCode::Plan) {
        FPlan = selected->GetAncestor<TPlan>();
    }
    m_rowCount = FPlan ? FPlan->Model().Days().Count() : 0;
    RAdudIvaruvGroup& table = FairReport().GetGroups(0);
    table.Data().SetRowCount(m_rowCount);
    table.ColHeader().ResetSpanInfo();
    table.Data().ResetSpanInfo();
    FairReport().Invalidate();
}

void TFrameModelDays::GetHeaderCell(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfClassic);
    cell.Bevel = false;
    cell.GradientFill = false;
    cell.Alignment = TCellAlignment::caCenter;
    if (cell.Col < 0 || cell.Col > 7 || cell.Row < 0 || cell.Row > 1) return;
    // The spans of the top row add up to eight columns: 1 + 3 + 3 + 1. Columns 0 and 7 cover both
    // rows, so their second-row cells return without text.
    if (cell.Row == 0) {
        if (cell.Col == 0 || cell.Col == 7) cell.RowSpan = 2;
        if (cell.Col == 1 || cell.Col == 4) cell.ColSpan = 3;
    } else if (cell.Col == 0 || cell.Col == 7) {
        return;
    }
    cell.SetText(ModelDaysHeader[cell.Row][cell.Col]);
}

void TFrameModelDays::GetDataCell(TReportCell& cell) {
    InitBasicCell(cell);
    if (!FPlan || cell.Row < 0 || cell.Row >= m_rowCount || cell.Col < 0 || cell.Col > 7) return;
    TFarmDayList& days = FPlan->Model().Days();
    // The day list may have become shorter since Refresh stored m_rowCount, so the row is checked
    // against the live count before GetDay.
    if (cell.Row >= days.Count()) return;
    const TFarmDay& day = days.GetDay(cell.Row);
    InitDataCell(cell, TReportFormat::rfClassic, TMonthEra::meNone);
    if (cell.Col == 0) {
        cell.Alignment = TCellAlignment::caCenter;
        cell.SetText(FormatDateTime("dd mmm yy", static_cast<double>(day.FDate)));
        return;
    }
    cell.Alignment = TCellAlignment::caCenterRight;
    cell.Decimals = 1;
    cell.WideStr = "0000";
    cell.SetAsFloat(ColumnValue(cell.Col, day));
}

}  // namespace verdane
