/*
 * Compares the condition scores of the included farms in a plot and a table. Refresh takes the
 * farm list and calendar from the root object and sizes the grid from them; the cell callbacks
 * then read these cached members, so a change of farms or calendar needs another Refresh. Table
 * cells get their scores through FarmScore, while the plot's lines are drawn straight from the
 * farms' stock periods. Both allow for the year offsets of aligned farms.
 */
#include "screens/18-herd/FrameCompareBCS.h"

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
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/ProcessState.h"
#include "plot/PlotFrame.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

namespace verdane {

const TFrameDisplayClass& TFrameCompareBCS::Class() {
    return DeclareFrameDisplayClass<TFrameCompareBCS>("TFrameCompareBCS", TFramePlotReport::Class(),
                                                      {"Body Condition Score", "bcs", 218});
}

namespace {

int g_compareBCSGroup = 0;

[[maybe_unused]] const bool kCompareBCSStateReset =
    RegisterProcessStateReset("CompareBCS.Group", [] { g_compareBCSGroup = 0; });

// Reads the finish value, not the mean, to match the heading's "end of month" or "end of period".
// The set must exist; FarmScore checks for null first.
float compareBCSScore(TStockPeriodSet& set) {
    return set.Data().OnFarm().BCS().Finish().DailyPerZevare();
}

}  // namespace

TFrameCompareBCS::TFrameCompareBCS() {
    Title().SetCompare(true);
    SetUpBCSGrid(*this);
    RAdudIvaruv& grid = FairReport();
    RAdudIvaruvBand& note = grid.FootNote();
    note.SetColCount(1);
    note.SetRowCount(0);
    note.OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        InitRangeNoteCell(sender, cell);
    };
    RAdudIvaruvGroup& plot = grid.GetGroups(BCSPlotGroup);
    plot.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetPlotCell(sender, cell);
    };
    plot.Data().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawPlotCell(sender, cell);
    };
    RAdudIvaruvGroup& table = grid.GetGroups(BCSTableGroup);
    table.ColHeader().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetHeaderCell(sender, cell);
    };
    table.ColHeader().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawMonthHeaderCell(sender, cell);
    };
    table.ColHeader().OnClick = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        MonthHeaderClick(sender, cell);
    };
    table.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetDataCell(sender, cell);
    };
    // Acts on a saved table group alone; any other value leaves the group that SetUpBCSGrid left
    // selected.
    if (g_compareBCSGroup == BCSTableGroup) ClickSubButton(true);
}

TFrameCompareBCS::~TFrameCompareBCS() {
    g_compareBCSGroup = FairReport().SelGroup();
}

// The selection counts when it is a TFarmData; otherwise FarmData() stands in. The result can be
// null, which the callers test.
TFarmData* TFrameCompareBCS::root() const {
    auto* selected = SelObject() ? dynamic_cast<TFarmData*>(StoreObject()) : nullptr;
    return selected ? selected : FarmData();
}

// Gives 0 before the first Refresh and without a root, so loops and column tests built on it need
// no null check of their own.
int TFrameCompareBCS::IncludedCount() const {
    return FFarms ? FFarms->IncludedCount() : 0;
}

TFarm* TFrameCompareBCS::included(int index) const {
    return FFarms ? FFarms->GetIncluded(index) : nullptr;
}

bool TFrameCompareBCS::IsOffset() const {
    const TFarmData* farms = root();
    return farms && farms->AlignYears();
}

void TFrameCompareBCS::Refresh() {
    TFramePlotReport::Refresh();
    EnableOutputs(true, true);
    TFarmData* farms = root();
    FFarms = farms ? &farms->Farms() : nullptr;
    FCal = farms ? &farms->Cal() : nullptr;
    if (farms) farms->BuildCompareNames();
    const int count = IncludedCount();
    // Two farms take four columns: month, both farms and the difference. Any other number takes
    // the month plus one per farm, so three farms also give four and none gives one.
    FColCount = count == 2 ? 4 : count + 1;
    FMaxCol = FColCount - 1;
    RAdudIvaruvGroup& table = FairReport().GetGroups(BCSTableGroup);
    for (RAdudIvaruvBand* band : {&table.ColHeader(), &table.Data(), &table.Total()})
        band->SetColCount(FColCount);
    const int months = FCal ? FCal->Display()->Months().Count() : 0;
    // Twelve display months make 12 rows, or 36 in thirds, and FMaxRow is then 35; without a
    // calendar it is -1.
    FRowCount = TenDaily ? 3 * months : months;
    FMaxRow = FRowCount - 1;
    table.Data().SetRowCount(FRowCount);
    // Month cells span three rows in thirds and one otherwise, so spans kept from the former
    // layout would misplace the new cells.
    table.ColHeader().ResetSpanInfo();
    table.Data().ResetSpanInfo();
    FairReport().GetGroups(BCSPlotGroup).Data().ResetSpanInfo();
    m_isFootNoteShown = farms && farms->RangeWarning();
    FairReport().FootNote().SetRowCount(m_isFootNoteShown ? 1 : 0);
    SetAxisRange();
    FairReport().Invalidate();
}

void TFrameCompareBCS::SetAxisRange() {
    // Starting from an empty range lets the axis shrink again when a farm is no longer included.
    m_range = TBCSRange();
    for (int i = 0; i < IncludedCount(); ++i)
        if (TFarm* farm = included(i)) m_range.Add(farm->Plan()->StockPeriods().AllUnits());
    Plot().AxisLeft().SetMinValue(m_range.AxisMin());
    Plot().AxisLeft().SetMaxValue(m_range.AxisMax());
}

// Returns false when the farm, calendar, row or month is missing or the farm's run lacks the
// month. When the run holds the month but there is no period set, it returns true with a score of
// 0. In thirds, row 7 is month index 7 / 3 = 2 and third 7 % 3 + 1 = 2; third 0 stands for the
// whole month.
bool TFrameCompareBCS::FarmScore(int farmIndex, int row, float& score) const {
    score = 0;
    TFarm* farm = included(farmIndex);
    if (!farm || !FCal || row < 0) return false;
    const std::int32_t third = TenDaily ? row % 3 + 1 : 0;
    TMonth* month = FCal->Display()->Months().GetMonth(TenDaily ? row / 3 : row);
    if (!month) return false;
    TPlan& plan = *farm->Plan();
    const bool offset = IsOffset();
    if (!plan.Cal()->Run()->GetMonthCodeInRangeOffset(month->Code(), offset)) return false;
    TStockPeriodSet* set =
        plan.StockPeriods().AllUnits().GetMonthByCodeOffset(month->Code(), third, offset);
    if (set) score = compareBCSScore(*set);
    return true;
}

void TFrameCompareBCS::GetPlotCell(RAdudIvaruv&, TReportCell& Cell) {
    InitBCSPlotCell(Cell, Palette().Printing);
    if (Cell.Col != BCSLegendCol || Cell.Row < 1 || Cell.Row > IncludedCount()) return;
    if (TFarm* farm = included(Cell.Row - 1)) Cell.SetText(farm->CompareName().ShortName);
}

void TFrameCompareBCS::DrawPlotCell(RAdudIvaruv&, TReportCellDraw& Cell) {
    if (Cell.Col == BCSLegendCol) {
        if (Cell.Row >= 1 && Cell.Row <= IncludedCount())
            Cell.DrawLegendItem(ComparisonColor(Cell.Row - 1));
        else
            Cell.Draw();
        return;
    }
    // The whole plot hangs in cell (0, 0); without a canvas or calendar that cell is drawn as a
    // plain one.
    if (Cell.Col != 0 || Cell.Row != 0 || !Cell.Canvas || !FCal) {
        Cell.Draw();
        return;
    }
    TPlotFrame& plot = Plot();
    TMonthRange& display = *FCal->Display();
    SetUpBCSPlot(plot, !Cell.Preview, m_range, display.StartMonth(), display.StartYear(),
                 static_cast<float>(display.Days()));
    DrawBCSPlot(plot, Cell, [this](TPlotFrame& frame) { drawLines(frame); });
}

void TFrameCompareBCS::drawLines(TPlotFrame& plot) {
    for (int i = 0; i < IncludedCount(); ++i) {
        TFarm* farm = included(i);
        if (!farm) continue;
        TPlan& plan = *farm->Plan();
        TCalendar& cal = *plan.Cal();
        // Farms whose years are aligned share the root's axis, each shifted by its offset.
        const double shiftedStart = IncMonth(FCal->Display()->StartDate(), cal.OffsetYears() * 12);
        // Days from the shifted display start to the farm's run start. With an offset of one year,
        // a display from 1 July counts from 1 July a year later, and a run starting on the
        // following 1 August begins at x = 31. The value is negative when the run starts earlier.
        const float xStart = static_cast<float>(cal.Run()->StartDate() - shiftedStart);
        DrawBCSStockLine(plot, plan.StockPeriods().AllUnits(), xStart, ComparisonColor(i));
    }
}

void TFrameCompareBCS::GetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    InitBCSTableHeader(Cell, FMaxCol);
    if (Cell.Col == 0) {
        if (Cell.Row != 0) return;
        Cell.RowSpan = 2;
        Cell.Frame.Bottom.Show();
        Cell.OwnerDraw = true;
        return Cell.SetText("Month");
    }
    if (Cell.Row == 0) {
        if (Cell.Col != 1) return;
        Cell.ColSpan = FColCount - 1;
        Cell.Frame.Right.Shadow();
        return Cell.SetText(std::string("Body Condition Score (end of ") +
                            (TenDaily ? "period" : "month") + ")");
    }
    // Tested before the farm lookup, since column 3 would ask for farm index 2, which two farms do
    // not have.
    if (IncludedCount() == 2 && Cell.Col == 3) return Cell.SetText("Difference");
    if (TFarm* farm = included(Cell.Col - 1)) Cell.SetText(farm->CompareName().ShortName);
}

void TFrameCompareBCS::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    const std::int32_t third = TenDaily ? Cell.Row % 3 + 1 : 0;
    TMonth* month = FCal && Cell.Row >= 0
                        ? FCal->Display()->Months().GetMonth(TenDaily ? Cell.Row / 3 : Cell.Row)
                        : nullptr;
    if (Cell.Col == 0)
        InitHeader2Cell(Cell, TReportFormat::rfParchment);
    else
        InitDataCell(Cell, TReportFormat::rfParchment, TMonthEra::meNone);
    InitBCSTableData(Cell, FMaxCol, FMaxRow, TenDaily, third, Palette().Printing);
    if (!month) return;
    if (Cell.Col == 0) {
        if (TenDaily) {
            if (third != 1) return;
            Cell.RowSpan = 3;
            // The cell covers the month's last third too, so it must carry the table's bottom
            // edge. With 36 rows the last month starts at row 33, and 33 + 2 reaches FMaxRow, 35.
            if (Cell.Row + 2 >= FMaxRow) Cell.Frame.Bottom.Shadow();
        }
        return Cell.SetText(month->GetShortCaption1(IsOffset()));
    }
    float score = 0;
    if (IncludedCount() == 2 && Cell.Col == 3) {
        float first = 0;
        // Both runs must hold the month, else the cell stays blank. Scores of 4.5 and 4.25 give
        // -0.25.
        if (FarmScore(0, Cell.Row, first) && FarmScore(1, Cell.Row, score))
            Cell.SetAsFloat(score - first);
        return;
    }
    if (FarmScore(Cell.Col - 1, Cell.Row, score)) Cell.SetAsFloat(score);
}

}  // namespace verdane
