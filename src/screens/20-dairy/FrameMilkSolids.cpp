/*
 * Shows milk solids per cow per day as a stepped plot and as a month table, once for a single plan
 * and once for the included farms side by side. Both views hand their cell callbacks to one shared
 * set-up routine, and the grid then asks for text and drawing through them. Refresh must run
 * before cells can show figures, since it finds the plan or farm list and the calendar, sizes the
 * table and scales the left axis. On destruction a view stores its selected group at file level,
 * which lets the next one reopen on the table.
 */
#include "screens/20-dairy/FrameMilkSolids.h"

#include "Common/Calendar.h"
#include "Common/StoreObject.h"
#include "Common/VerdanePalette.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "farm/OpenFarms.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/StockData.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "model/SimpleField.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/ProcessState.h"
#include "plot/PlotFrame.h"
#include "screens/18-herd/BCSPageParts.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>
#include <string>

namespace verdane {

const TFrameDisplayClass& TFrameMilkSolids::Class() {
    return DeclareFrameDisplayClass<TFrameMilkSolids>("TFrameMilkSolids", TFramePlotReport::Class(),
                                                      {"Milk Solids", "", 296});
}

const TFrameDisplayClass& TFrameCompareMilk::Class() {
    return DeclareFrameDisplayClass<TFrameCompareMilk>(
        "TFrameCompareMilk", TFramePlotReport::Class(), {"Milk Solids", "", 226});
}

namespace {

// The plot and table groups, cells and frames are those of the condition score pages.
constexpr int MilkSolidsPlotGroup = BCSPlotGroup;
constexpr int MilkSolidsTableGroup = BCSTableGroup;
constexpr int MilkSolidsLegendCol = BCSLegendCol;
constexpr TColor MilkSolidsGridGrey = RGB(128, 128, 128);
constexpr const char* MilkSolidsCaption = "Milk Solids";

// The group last selected in each view, written by its destructor and read by the next
// constructor. The two pages have separate variables, so leaving one on its table does not change
// how the other opens.
int g_milkSolidsGroup = 0;
int g_compareMilkGroup = 0;

// The constant exists so that its initializer performs the registration during static
// initialization. Nothing reads its value, hence maybe_unused.
[[maybe_unused]] const bool kMilkSolidsGroupReset =
    RegisterProcessStateReset("MilkSolids.Group", [] { g_milkSolidsGroup = 0; });
[[maybe_unused]] const bool kCompareMilkGroupReset =
    RegisterProcessStateReset("CompareMilk.Group", [] { g_compareMilkGroup = 0; });

// A farm's working plan; the plan that holds any other object.
TPlan* milkSolidsPlanOf(TStoreObject* selected) {
    // Null in gives null out, which Refresh relies on when nothing is selected.
    if (selected == nullptr) return nullptr;
    if (auto* farm = dynamic_cast<TFarm*>(selected)) return farm->Plan();
    return GetParentPlan(selected);
}

// Both the step heights and the axis maximum read their figure here, so they cannot disagree. Only
// the on-farm part of the stock data counts.
float milkSolidsPerMilker(const TStockPeriod& period) {
    return period.readData(
        [](const TStockData& data) { return data.OnFarm().GrossMilkSolids().DailyPerMilker(); });
}

float milkSolidsHighest(TStockPeriodList& periods) {
    float highest = 0;
    const int count = periods.Count();
    for (int i = 0; i < count; ++i)
        highest = std::max(highest, milkSolidsPerMilker(*periods.GetPeriod(i)));
    return highest;
}

// Set up once in the constructor: the look and captions of both pages' plot.
void setUpMilkSolidsPlot(TPlotFrame& plot) {
    plot.SetColorBackground(clWhite);
    plot.SetColorPlot(clWhite);
    plot.SetColorGrid(MilkSolidsGridGrey);
    plot.SetAspectRatio(1.618f);
    TPlotAxis& top = plot.AxisTop();
    top.SetCaption1(MilkSolidsCaption);
    // The caption's font is copied and handed back with only Bold changed, which keeps its other
    // attributes.
    PlotFont bold = top.Caption1Font();
    bold.Bold = true;
    top.SetCaption1Font(bold);
    TPlotAxis& left = plot.AxisLeft();
    left.SetCaption1("Milksolids production (kg/cow/day)");
    left.SetRotateCaptions(true);
    left.SetShowGrid(true);
    left.SetMinValue(0);
    // This maximum stands until the first Refresh, which replaces it with one taken from the stock
    // periods.
    left.SetMaxValue(4200);
    plot.AxisBottom().SetShowGrid(true);
}

// The bottom axis over the display range, in true month lengths from its first month.
void setMilkSolidsBottomAxis(TPlotFrame& plot, TCalendar& cal, bool printing) {
    TMonthRange& display = *cal.Display();
    // Set at each drawing, not once in the constructor, because the same plot serves both preview
    // and print. Callers pass the negated Preview flag of the cell.
    plot.SetSolidGrids(printing);
    TPlotAxis& bottom = plot.AxisBottom();
    bottom.SetTrueMonths(true);
    // Positions on this axis are days from the start of the display range. A display range of 365
    // days runs from 0 to 365, and the steps must be given in the same unit.
    bottom.SetMinValue(0);
    bottom.SetStartMonth(display.StartMonth());
    bottom.SetStartYear(display.StartYear());
    bottom.SetMaxValue(static_cast<float>(display.Days()));
}

// Each stock period a flat step at its solids per milker, joined to the previous one by a
// vertical, from xStart days after the display start.
void drawMilkSolidsSteps(TPlotFrame& plot, TStockPeriodList& periods, float xStart, TColor color) {
    if (plot.Canvas() == nullptr) return;
    SetBCSPen(plot, color);
    Canvas& canvas = *plot.Canvas();
    TPlotAxis& bottom = plot.AxisBottom();
    TPlotAxis& left = plot.AxisLeft();
    // A running day count lays the periods end to end; their own dates are not read. The list must
    // therefore be in time order and without gaps. With xStart -31 and periods of 31 and 28 days,
    // the steps run from -31 to 0 and from 0 to 28.
    float x = xStart;
    const int count = periods.Count();
    for (int i = 0; i < count; ++i) {
        const TStockPeriod& period = *periods.GetPeriod(i);
        const float days = static_cast<float>(period.Days());
        const int y = left.Position(milkSolidsPerMilker(period));
        const int x1 = bottom.Position(x);
        // The first period only moves the pen, so no line arrives from where it last stood. For
        // later ones x1 is where the previous step ended, so the line to the new height is the
        // vertical.
        if (i == 0)
            canvas.moveTo(x1, y);
        else
            canvas.lineTo(x1, y);
        canvas.lineTo(bottom.Position(x + days), y);
        x += days;
    }
}

// Attaches the handlers both pages have in common, after SetUpBCSGrid has run on the view. The
// constructors add the month header's drawing and click handlers themselves afterwards.
void connectMilkSolidsGroups(TFramePlotReport& view,
                             const std::function<void(RAdudIvaruv&, TReportCell&)>& plotCell,
                             const std::function<void(RAdudIvaruv&, TReportCellDraw&)>& drawPlot,
                             const std::function<void(RAdudIvaruv&, TReportCell&)>& headerCell,
                             const std::function<void(RAdudIvaruv&, TReportCell&)>& dataCell) {
    SetUpBCSGrid(view);
    setUpMilkSolidsPlot(view.Plot());
    RAdudIvaruv& grid = view.FairReport();
    RAdudIvaruvGroup& plot = grid.GetGroups(MilkSolidsPlotGroup);
    plot.Data().OnGetCell = plotCell;
    plot.Data().OnDrawCell = drawPlot;
    RAdudIvaruvGroup& table = grid.GetGroups(MilkSolidsTableGroup);
    table.ColHeader().OnGetCell = headerCell;
    table.Data().OnGetCell = dataCell;
}

// The table's month column of a data row: the caption, over the three thirds by ten days.
void milkSolidsMonthCell(TReportCell& Cell, const std::string& caption, bool tenDaily,
                         std::int32_t third, int maxRow) {
    Cell.Alignment = TCellAlignment::caCenter;
    if (tenDaily) {
        // The first third carries the caption and spans the month; the other two rows lie under
        // that span and stay empty.
        if (third != 1) return;
        Cell.RowSpan = 3;
        // The spanning cell begins two rows above the month's last row, so the end of the table is
        // tested from there. Twelve months by thirds give maxRow 35, and only the cell at row 33
        // gets the shadowed bottom line.
        if (Cell.Row + 2 >= maxRow) Cell.Frame.Bottom.Shadow();
    }
    Cell.SetText(caption);
}

void milkSolidsMonthHeader(TReportCell& Cell) {
    // Row 1 of the month column is covered by the span set in row 0. OwnerDraw goes with the
    // OnDrawCell handler that both constructors attach to the column header.
    if (Cell.Row != 0) return;
    Cell.RowSpan = 2;
    Cell.Frame.Bottom.Show();
    Cell.OwnerDraw = true;
    Cell.SetText("Month");
}

}  // namespace

// ---- One plan ----

TFrameMilkSolids::TFrameMilkSolids() {
    connectMilkSolidsGroups(
        *this, [this](RAdudIvaruv& sender, TReportCell& cell) { GetPlotCell(sender, cell); },
        [this](RAdudIvaruv& sender, TReportCellDraw& cell) { DrawPlotCell(sender, cell); },
        [this](RAdudIvaruv& sender, TReportCell& cell) { GetHeaderCell(sender, cell); },
        [this](RAdudIvaruv& sender, TReportCell& cell) { GetDataCell(sender, cell); });
    RAdudIvaruvGroup& table = FairReport().GetGroups(MilkSolidsTableGroup);
    table.ColHeader().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawMonthHeaderCell(sender, cell);
    };
    table.ColHeader().OnClick = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        MonthHeaderClick(sender, cell);
    };
    // Comes after the handlers are attached, so whatever the click sets off finds them in place.
    if (g_milkSolidsGroup == MilkSolidsTableGroup) ClickSubButton(true);
}

TFrameMilkSolids::~TFrameMilkSolids() {
    // The destructor body runs before members and base classes are destroyed, so the grid can
    // still be asked for its selection.
    g_milkSolidsGroup = FairReport().SelGroup();
}

void TFrameMilkSolids::Refresh() {
    TFramePlotReport::Refresh();
    EnableOutputs(true, true);
    // Without a selection or a plan, both pointers become null and the table gets no rows. The
    // calendar is taken from the plan, so a calendar that is set implies a plan that is set;
    // DrawPlotCell depends on this.
    FPlan = milkSolidsPlanOf(SelObject() != nullptr ? StoreObject() : nullptr);
    FCal = FPlan != nullptr ? FPlan->Cal() : nullptr;
    RAdudIvaruvGroup& table = FairReport().GetGroups(MilkSolidsTableGroup);
    for (RAdudIvaruvBand* band : {&table.ColHeader(), &table.Data(), &table.Total()})
        band->SetColCount(2);
    const int months = FCal != nullptr ? FCal->Display()->Months().Count() : 0;
    // By thirds a month takes three rows, so 12 months give 36 rows and FMaxRow 35. Without a
    // calendar there are 0 rows and FMaxRow is -1.
    const int rows = TenDaily ? 3 * months : months;
    FMaxRow = rows - 1;
    table.Data().SetRowCount(rows);
    // Spans belong to the row layout they were set under. A month cell spanning three rows no
    // longer fits when the table goes back to one row a month, so they are cleared before the
    // cells are fetched again.
    table.ColHeader().ResetSpanInfo();
    table.Data().ResetSpanInfo();
    FairReport().GetGroups(MilkSolidsPlotGroup).Data().ResetSpanInfo();
    const float highest =
        FPlan != nullptr ? milkSolidsHighest(FPlan->StockPeriods().AllUnits()) : 0.0f;
    // Leaves a tenth of headroom above the highest step: a highest value of 2.0 puts the top of
    // the axis at 2.2.
    Plot().AxisLeft().SetMaxValue(1.1f * highest);
    FairReport().Invalidate();
}

void TFrameMilkSolids::GetPlotCell(RAdudIvaruv&, TReportCell& Cell) {
    InitBCSPlotCell(Cell, Palette().Printing);
    if (Cell.Col == MilkSolidsLegendCol && Cell.Row == 1) Cell.SetText(MilkSolidsCaption);
}

void TFrameMilkSolids::DrawPlotCell(RAdudIvaruv&, TReportCellDraw& Cell) {
    // The legend sample must use the same colour index as the steps drawn below, or the key would
    // not match the line.
    if (Cell.Col == MilkSolidsLegendCol) {
        if (Cell.Row == 1)
            Cell.DrawLegendItem(ComparisonColor(1));
        else
            Cell.Draw();
        return;
    }
    // Only cell 0,0 holds the plot. The calendar test covers the plan too, so the drawing lambda
    // uses FPlan without a test of its own.
    if (Cell.Col != 0 || Cell.Row != 0 || Cell.Canvas == nullptr || FCal == nullptr) {
        Cell.Draw();
        return;
    }
    TPlotFrame& plot = Plot();
    setMilkSolidsBottomAxis(plot, *FCal, !Cell.Preview);
    DrawBCSPlot(plot, Cell, [this](TPlotFrame& frame) {
        // The steps begin with the calendar's run, but the axis begins with the display range, so
        // they are shifted by the difference in days. A run starting 30 days before the display
        // range gives -30.
        const float xStart =
            static_cast<float>(FCal->Run()->StartDate() - FCal->Display()->StartDate());
        drawMilkSolidsSteps(frame, FPlan->StockPeriods().AllUnits(), xStart, ComparisonColor(1));
    });
}

void TFrameMilkSolids::GetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    InitBCSTableHeader(Cell, 1);
    if (Cell.Col == 0) return milkSolidsMonthHeader(Cell);
    if (Cell.Row == 0) {
        Cell.Frame.Right.Shadow();
        return Cell.SetText(MilkSolidsCaption);
    }
    Cell.Bold = false;
    Cell.SetText("(kg/cow/day)");
}

void TFrameMilkSolids::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    // The third is 1 to 3 by ten-day rows and 0 for a whole month, the numbering also passed to
    // GetMonthByCode. By thirds, row 7 is month index 2 (7 / 3) and third 2 (7 % 3 + 1).
    const std::int32_t third = TenDaily ? Cell.Row % 3 + 1 : 0;
    TMonth* month = FCal != nullptr && Cell.Row >= 0
                        ? FCal->Display()->Months().GetMonth(TenDaily ? Cell.Row / 3 : Cell.Row)
                        : nullptr;
    if (Cell.Col == 0)
        InitHeader2Cell(Cell, TReportFormat::rfParchment);
    else
        InitDataCell(Cell, TReportFormat::rfParchment, TMonthEra::meNone);
    // Styling precedes the month test, so a row without a month still gets its frame and shading.
    InitBCSTableData(Cell, 1, FMaxRow, TenDaily, third, Palette().Printing);
    if (month == nullptr) return;
    if (Cell.Col == 0)
        return milkSolidsMonthCell(Cell, month->AsExcelString(), TenDaily, third, FMaxRow);
    if (FPlan == nullptr) return;
    // A month without a stock set leaves the cell without a number instead of showing 0. The
    // figure here is per maximum milker while the plot's steps are per milker, so the two need not
    // be equal.
    if (TStockPeriodSet* set =
            FPlan->StockPeriods().AllUnits().GetMonthByCode(month->Code(), third))
        Cell.SetAsFloat(set->Data().OnFarm().GrossMilkSolids().DailyPerMaxMilker());
}

// ---- The open farms compared ----

TFrameCompareMilk::TFrameCompareMilk() {
    Title().SetCompare(true);
    connectMilkSolidsGroups(
        *this, [this](RAdudIvaruv& sender, TReportCell& cell) { GetPlotCell(sender, cell); },
        [this](RAdudIvaruv& sender, TReportCellDraw& cell) { DrawPlotCell(sender, cell); },
        [this](RAdudIvaruv& sender, TReportCell& cell) { GetHeaderCell(sender, cell); },
        [this](RAdudIvaruv& sender, TReportCell& cell) { GetDataCell(sender, cell); });
    RAdudIvaruv& grid = FairReport();
    RAdudIvaruvBand& note = grid.FootNote();
    note.SetColCount(1);
    // The note starts without rows; Refresh gives it one when the farm data reports a range
    // warning.
    note.SetRowCount(0);
    note.OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        InitRangeNoteCell(sender, cell);
    };
    RAdudIvaruvGroup& table = grid.GetGroups(MilkSolidsTableGroup);
    table.ColHeader().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawMonthHeaderCell(sender, cell);
    };
    table.ColHeader().OnClick = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        MonthHeaderClick(sender, cell);
    };
    if (g_compareMilkGroup == MilkSolidsTableGroup) ClickSubButton(true);
}

TFrameCompareMilk::~TFrameCompareMilk() {
    g_compareMilkGroup = FairReport().SelGroup();
}

TFarmData* TFrameCompareMilk::root() const {
    // A selected farm data object is preferred. Another kind of object, or no selection, falls
    // back to FarmData(), which may be null, as the callers test for.
    auto* selected = SelObject() != nullptr ? dynamic_cast<TFarmData*>(StoreObject()) : nullptr;
    return selected != nullptr ? selected : FarmData();
}

int TFrameCompareMilk::IncludedCount() const {
    // Gives 0 until Refresh has found a farm list, so loops over the included farms simply do
    // nothing.
    return FFarms != nullptr ? FFarms->IncludedCount() : 0;
}

TFarm* TFrameCompareMilk::included(int index) const {
    return FFarms != nullptr ? FFarms->GetIncluded(index) : nullptr;
}

void TFrameCompareMilk::Refresh() {
    TFramePlotReport::Refresh();
    EnableOutputs(true, true);
    TFarmData* farms = root();
    FFarms = farms != nullptr ? &farms->Farms() : nullptr;
    FCal = farms != nullptr ? &farms->Cal() : nullptr;
    // The legend and the column headers read CompareName, so the names are built before the grid
    // is invalidated.
    if (farms != nullptr) farms->BuildCompareNames();
    const int count = IncludedCount();
    // One month column and one a farm, with an extra column for the difference when there are
    // exactly two. Counts of 1, 2 and 3 give 2, 4 and 4 columns.
    FColCount = count == 2 ? 4 : count + 1;
    FMaxCol = FColCount - 1;
    RAdudIvaruvGroup& table = FairReport().GetGroups(MilkSolidsTableGroup);
    for (RAdudIvaruvBand* band : {&table.ColHeader(), &table.Data(), &table.Total()})
        band->SetColCount(FColCount);
    const int months = FCal != nullptr ? FCal->Display()->Months().Count() : 0;
    FRowCount = TenDaily ? 3 * months : months;
    FMaxRow = FRowCount - 1;
    table.Data().SetRowCount(FRowCount);
    table.ColHeader().ResetSpanInfo();
    table.Data().ResetSpanInfo();
    FairReport().GetGroups(MilkSolidsPlotGroup).Data().ResetSpanInfo();
    m_isFootNoteShown = farms != nullptr && farms->RangeWarning();
    FairReport().FootNote().SetRowCount(m_isFootNoteShown ? 1 : 0);
    // The farms share one left axis, so its maximum is taken over all of them. Farms with highest
    // steps of 1.8 and 2.1 give a top of 2.31.
    float highest = 0;
    for (int i = 0; i < count; ++i)
        if (TFarm* farm = included(i))
            highest = std::max(highest, milkSolidsHighest(farm->Plan()->StockPeriods().AllUnits()));
    Plot().AxisLeft().SetMaxValue(1.1f * highest);
    FairReport().Invalidate();
}

// False means the farm has no such month: no farm, calendar or display month, or a month outside
// its run. True with solids at 0 can mean that the month is in the run but has no stock set.
// Callers must test the result, not the number, to tell these apart.
bool TFrameCompareMilk::FarmSolids(int farmIndex, int row, float& solids) const {
    solids = 0;
    TFarm* farm = included(farmIndex);
    if (farm == nullptr || FCal == nullptr || row < 0) return false;
    const std::int32_t third = TenDaily ? row % 3 + 1 : 0;
    TMonth* month = FCal->Display()->Months().GetMonth(TenDaily ? row / 3 : row);
    if (month == nullptr) return false;
    TPlan& plan = *farm->Plan();
    const TFarmData* farms = root();
    // The same flag goes to the range test and to the stock set lookup; otherwise a month could be
    // accepted under one matching and looked up under the other.
    const bool IsOffset = farms != nullptr && farms->AlignYears();
    if (!plan.Cal()->Run()->GetMonthCodeInRangeOffset(month->Code(), IsOffset)) return false;
    if (TStockPeriodSet* set =
            plan.StockPeriods().AllUnits().GetMonthByCodeOffset(month->Code(), third, IsOffset))
        solids = set->Data().OnFarm().GrossMilkSolids().DailyPerMilker();
    return true;
}

void TFrameCompareMilk::GetPlotCell(RAdudIvaruv&, TReportCell& Cell) {
    InitBCSPlotCell(Cell, Palette().Printing);
    // Legend row 0 belongs to no farm, so farm names occupy rows 1 to IncludedCount().
    if (Cell.Col != MilkSolidsLegendCol || Cell.Row < 1 || Cell.Row > IncludedCount()) return;
    if (TFarm* farm = included(Cell.Row - 1)) Cell.SetText(farm->CompareName().ShortName);
}

void TFrameCompareMilk::DrawPlotCell(RAdudIvaruv&, TReportCellDraw& Cell) {
    if (Cell.Col == MilkSolidsLegendCol) {
        // Row 1 stands for farm index 0, so the row less one picks the colour used for that farm's
        // steps.
        if (Cell.Row >= 1 && Cell.Row <= IncludedCount())
            Cell.DrawLegendItem(ComparisonColor(Cell.Row - 1));
        else
            Cell.Draw();
        return;
    }
    if (Cell.Col != 0 || Cell.Row != 0 || Cell.Canvas == nullptr || FCal == nullptr) {
        Cell.Draw();
        return;
    }
    // Without a farm the cell stays white.
    if (IncludedCount() == 0) {
        Canvas& canvas = *Cell.Canvas;
        canvas.brush().Color = clWhite;
        canvas.brush().Style = BrushStyle::Solid;
        canvas.fillRect(Cell.AsRect());
        return;
    }
    TPlotFrame& plot = Plot();
    setMilkSolidsBottomAxis(plot, *FCal, !Cell.Preview);
    DrawBCSPlot(plot, Cell, [this](TPlotFrame& frame) {
        for (int i = 0; i < IncludedCount(); ++i) {
            TFarm* farm = included(i);
            // A skipped farm still uses up its index, so the colours of the farms after it
            // continue to match the legend.
            if (farm == nullptr) continue;
            TPlan& plan = *farm->Plan();
            TCalendar& cal = *plan.Cal();
            // The display start is moved by the farm's own year offset before its run is measured
            // against it, which puts farms of different years on one axis. With an offset of 2 the
            // start moves 24 months; a run beginning 30 days before the moved start gives xStart
            // -30.
            const double shiftedStart =
                IncMonth(FCal->Display()->StartDate(), cal.OffsetYears() * 12);
            const float xStart = static_cast<float>(cal.Run()->StartDate() - shiftedStart);
            drawMilkSolidsSteps(frame, plan.StockPeriods().AllUnits(), xStart, ComparisonColor(i));
        }
    });
}

void TFrameCompareMilk::GetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    InitBCSTableHeader(Cell, FMaxCol);
    if (Cell.Col == 0) return milkSolidsMonthHeader(Cell);
    if (Cell.Row == 0) {
        // Column 1 carries the caption across all the columns after the month, three of them when
        // two farms are compared; the others are covered.
        if (Cell.Col != 1) return;
        Cell.ColSpan = FColCount - 1;
        Cell.Frame.Right.Shadow();
        return Cell.SetText("Milk Solids (kg/cow/day)");
    }
    // Column 3 is the difference only with exactly two farms. With three or more it belongs to
    // farm index 2, so the count is tested as well as the column.
    if (IncludedCount() == 2 && Cell.Col == 3) return Cell.SetText("Difference");
    if (TFarm* farm = included(Cell.Col - 1)) Cell.SetText(farm->CompareName().ShortName);
}

void TFrameCompareMilk::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    const std::int32_t third = TenDaily ? Cell.Row % 3 + 1 : 0;
    TMonth* month = FCal != nullptr && Cell.Row >= 0
                        ? FCal->Display()->Months().GetMonth(TenDaily ? Cell.Row / 3 : Cell.Row)
                        : nullptr;
    if (Cell.Col == 0)
        InitHeader2Cell(Cell, TReportFormat::rfParchment);
    else
        InitDataCell(Cell, TReportFormat::rfParchment, TMonthEra::meNone);
    InitBCSTableData(Cell, FMaxCol, FMaxRow, TenDaily, third, Palette().Printing);
    if (month == nullptr) return;
    if (Cell.Col == 0) {
        const TFarmData* farms = root();
        return milkSolidsMonthCell(Cell,
                                   month->GetShortCaption1(farms != nullptr && farms->AlignYears()),
                                   TenDaily, third, FMaxRow);
    }
    float solids = 0;
    if (IncludedCount() == 2 && Cell.Col == 3) {
        float first = 0;
        // The difference is the second farm less the first: 1.5 and 1.9 give 0.4. If either farm
        // lacks the month the cell stays empty, since a difference against nothing would look like
        // a real figure.
        if (FarmSolids(0, Cell.Row, first) && FarmSolids(1, Cell.Row, solids))
            Cell.SetAsFloat(solids - first);
        return;
    }
    // Column 1 is farm index 0. A month outside the farm's run leaves the cell empty instead of
    // showing 0.
    if (FarmSolids(Cell.Col - 1, Cell.Row, solids)) Cell.SetAsFloat(solids);
}

}  // namespace verdane
