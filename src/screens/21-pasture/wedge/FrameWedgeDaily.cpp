/*
 * Builds a read-only grid that sets farm-level growth and intake beside the paddock simulation's
 * covers, growth and intake, day by day. Refresh finds the plan and its wedge, takes the date
 * range from the calendar and sizes the grid; it has to run before the cells hold data. The grid
 * then asks for its cells through the two callbacks set in the constructor, which read the state
 * Refresh stored. Values are fetched anew for each data cell and not kept here.
 */
#include "screens/21-pasture/wedge/FrameWedgeDaily.h"

#include "Common/Calendar.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "land/FWPaddockList.h"
#include "land/FeedWedge.h"
#include "model/SimpleField1.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/rtl/FormatDateTime.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

namespace verdane {

const TFrameDisplayClass& TFrameWedgeDaily::Class() {
    return DeclareFrameDisplayClass<TFrameWedgeDaily>("TFrameWedgeDaily", TFrameReport::Class(),
                                                      {"Wedge Daily Report", {}, 385});
}

namespace {

constexpr int WedgeDailyColumns = 9;
constexpr int WedgeDailyLastCol = WedgeDailyColumns - 1;

// Second header row, indexed by column. Columns 1 to 4 are the farm figures and 5 to 8 repeat the
// captions for the paddocks; entry 0 is empty because the "Date" cell spans both rows.
const char* const WedgeDailyCaptions[WedgeDailyColumns] = {
    "",           "Start Cover", "Net Growth", "Eaten", "End Cover", "Start Cover",
    "Net Growth", "Eaten",       "End Cover"};
const int WedgeDailyDecimals[WedgeDailyColumns] = {0, 0, 1, 1, 0, 0, 1, 1, 0};

// The farm's two cover columns get zero width but still count, so the indexes used by the
// captions, the decimals and DayValue stay the same.
bool wedgeDailyHidden(int col) {
    return col == 1 || col == 4;
}

// Prefers the plan the selected object lies in and falls back to the plan of its farm. The result
// is null when neither is found.
TPlan* wedgeDailyPlan(TUndoObject* selected) {
    if (selected == nullptr) return nullptr;
    if (TPlan* plan = selected->GetAncestor<TPlan>()) return plan;
    if (auto* farm = selected->GetAncestor<TFarm>()) return farm->Plan();
    return nullptr;
}

}  // namespace

TFrameWedgeDaily::TFrameWedgeDaily() {
    Editable = true;
    HideTabs = true;
    RAdudIvaruv& grid = FairReport();
    grid.ReadOnly = true;
    grid.SetBorder(false);
    grid.SetGroupCount(1);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.MaxColWidth = 100;
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetRowCount(2);
    group.ColHeader().SetColCount(WedgeDailyColumns);
    group.Data().SetRowCount(0);
    group.Data().SetColCount(WedgeDailyColumns);
    group.Data().FastDraw = true;
    group.Total().SetRowCount(0);
    group.FootNote().SetRowCount(0);
    group.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    group.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
}

void TFrameWedgeDaily::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    FPlan = wedgeDailyPlan(SelObject());
    FWedge = FPlan ? &FPlan->FeedWedge() : nullptr;
    // An end before the start marks an empty range: it gives 0 rows and FMaxRow -1, so GetDataCell
    // turns down every row.
    FDate1 = 0;
    FDate2 = -1;
    if (FPlan != nullptr && FPlan->Cal() != nullptr) {
        const TMonthRange& display = *FPlan->Cal()->Display();
        FDate1 = display.StartDateInt();
        FDate2 = display.EndDateInt();
    }
    // Both end dates count: days 100 to 130 give 31 rows, with FMaxRow 30.
    const int rows = FDate2 >= FDate1 ? FDate2 - FDate1 + 1 : 0;
    FMaxRow = rows - 1;
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.Data().SetRowCount(rows);
    group.ColHeader().ResetSpanInfo();
    group.Data().ResetSpanInfo();
    FairReport().Invalidate();
}

TModelPeriod* TFrameWedgeDaily::periodOn(std::int32_t day) const {
    if (FPlan == nullptr) return nullptr;
    return FPlan->ModelPeriods().AllUnits().GetByDate(day);
}

float TFrameWedgeDaily::DayValue(int col, std::int32_t day) {
    if (FPlan == nullptr || FWedge == nullptr) return 0.0f;
    switch (col) {
        case 2:
        // The farm figures come from the model period holding the day, so days within one period
        // read the same source.
        case 3: {
            TModelPeriod* period = periodOn(day);
            if (period == nullptr) return 0.0f;
            return col == 2 ? period->Data().Pasture().Growth().Net2().DailyPerGrazeHa()
                            : period->Eaten();
        }
        case 5:
            return FWedge->Paddocks().GetPreCover(day);
        case 6:
            return FWedge->Paddocks().GetGrown(day);
        case 7:
            return FWedge->Paddocks().GetEaten(day);
        case 8:
            return FWedge->Paddocks().GetPostCover(day, day);
        default:
            return 0.0f;
    }
}

// Closes the grid's right and bottom edges. It must run after ColSpan is set: the header cell at
// column 5 spans 4, so its last column is 5 + 4 - 1 = 8 and it gets the right line.
void TFrameWedgeDaily::setDailyFrame(TReportCell& cell) const {
    const int lastCol = cell.Col + cell.ColSpan - 1;
    if (lastCol >= WedgeDailyLastCol) {
        if (cell.Preview)
            cell.Frame.Right.Shadow();
        else
            cell.Frame.Right.Show();
    }
    if (cell.BandType() != TBandType::btData || cell.Row < FMaxRow) return;
    if (cell.Preview)
        cell.Frame.Bottom.Shadow();
    else
        cell.Frame.Bottom.Show();
}

void TFrameWedgeDaily::GetHeaderCell(TReportCell& cell) {
    if (cell.Col < 0 || cell.Col > WedgeDailyLastCol) return;
    InitHeader1Cell(cell, TReportFormat::rfEdit);
    if (wedgeDailyHidden(cell.Col)) cell.ColWidth = 0;
    if (cell.Row == 0) {
        if (cell.Col == 0) {
            cell.RowSpan = 2;
            cell.SetText("Date");
        } else if (cell.Col == 2) {
            // Spans columns 2 to 4, of which column 4 has no width, so the title stands over
            // growth and eaten.
            cell.ColSpan = 3;
            cell.SetText("Farm Level");
        } else if (cell.Col == 5) {
            cell.ColSpan = 4;
            cell.SetText("Paddock Level");
        }
    } else if (cell.Col > 0) {
        cell.SetText(WedgeDailyCaptions[cell.Col]);
    }
    setDailyFrame(cell);
}

void TFrameWedgeDaily::GetDataCell(TReportCell& cell) {
    if (cell.Col < 0 || cell.Col > WedgeDailyLastCol || cell.Row < 0 || cell.Row > FMaxRow) return;
    const std::int32_t day = FDate1 + cell.Row;
    if (cell.Col == 0) {
        InitHeader2Cell(cell, TReportFormat::rfEdit);
        cell.SetText(FormatDateTime("dd mmm yy", day));
    } else {
        InitDataCell(cell, TReportFormat::rfEdit, TMonthEra::meNone);
        if (wedgeDailyHidden(cell.Col)) {
            cell.ColWidth = 0;
        } else {
            cell.Alignment = TCellAlignment::caCenterRight;
            cell.BlankZero = true;
            cell.Decimals = WedgeDailyDecimals[cell.Col];
            cell.SetAsFloat(DayValue(cell.Col, day));
        }
    }
    setDailyFrame(cell);
}

}  // namespace verdane
