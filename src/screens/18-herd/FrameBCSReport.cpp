/*
 * Shows the body condition score of the selected object as a plot and as a table by month or
 * ten-day period. Refresh finds the calendar and period lists that fit the selection, sizes the
 * table and sets the axis range; the grid's cell handlers later read those pointers while
 * painting. The pointers are borrowed from the selected object, so Refresh has to run again when
 * the selection changes. FMobPeriods is set for dairy mobs alone, and switches the plot from one
 * line to four with a legend.
 */
#include "screens/18-herd/FrameBCSReport.h"

#include "Common/Calendar.h"
#include "Common/StoreObject.h"
#include "Common/TypeCode.h"
#include "Common/VerdanePalette.h"
#include "dairy/Dairy.h"
#include "farm/Enterprise.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "farm/SpeciesGroupList.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "platform/rtl/ProcessState.h"
#include "plot/PlotFrame.h"
#include "shell/FrameClassRegistry.h"

#include <array>

namespace verdane {

const TFrameDisplayClass& TFrameBCSReport::Class() {
    return DeclareFrameDisplayClass<TFrameBCSReport>("TFrameBCSReport", TFramePlotReport::Class(),
                                                     {"Body Condition Score", "bcsreport", 207});
}

namespace {

// The group selected when a page was last destroyed, shared by all pages of this kind. The
// destructor writes it and the next constructor reads it.
int g_bcsReportGroup = 0;

// The constant exists for its initialiser, which registers the reset at program start. The reset
// puts the choice back to 0, the plot group.
[[maybe_unused]] const bool kBCSReportStateReset =
    RegisterProcessStateReset("BCSReport.Group", [] { g_bcsReportGroup = 0; });

// The order is shared with drawMobLines: an entry's index is also its line number and its
// comparison colour, so all must change together.
constexpr std::array<const char*, 4> BCSReportLegend = {"Dry", "TAD", "OAD", "Mean"};

}  // namespace

TFrameBCSReport::TFrameBCSReport() {
    // Must come first: it creates the two groups that the handlers below are attached to.
    SetUpBCSGrid(*this);
    RAdudIvaruv& grid = FairReport();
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
    // Taken when the last page closed on the table; the plot is group 0 and needs no click.
    if (g_bcsReportGroup == BCSTableGroup) ClickSubButton(true);
}

TFrameBCSReport::~TFrameBCSReport() {
    g_bcsReportGroup = FairReport().SelGroup();
}

void TFrameBCSReport::Refresh() {
    TFramePlotReport::Refresh();
    EnableOutputs(true, true);
    TStoreObject* selected = SelObject() ? StoreObject() : nullptr;
    const char code = selected ? selected->Code() : '\0';
    // Cleared before the type is tested, so a selection that no branch handles leaves null
    // pointers and an empty page, not the data of the previous object.
    FCal = nullptr;
    FStockPeriods = nullptr;
    FMobPeriods = nullptr;
    if (code == TypeCode::Enterprise) {
        if (auto* enterprise = dynamic_cast<TEnterprise*>(selected)) {
            FCal = enterprise->Cal();
            FStockPeriods = &enterprise->StockPeriods().AllUnits();
        }
    } else if (code == TypeCode::Farm) {
        if (auto* farm = dynamic_cast<TFarm*>(selected)) {
            FCal = farm->Plan()->Cal();
            FStockPeriods = &farm->Plan()->StockPeriods().AllUnits();
        }
    } else if (code == TypeCode::SpeciesGroup) {
        if (auto* group = dynamic_cast<TSpeciesGroup*>(selected)) {
            FCal = group->Cal();
            FStockPeriods = &group->StockPeriods().AllUnits();
        }
    } else if (code == TypeCode::Mob) {
        if (auto* mob = dynamic_cast<TMob*>(selected)) {
            FCal = mob->Cal();
            FStockPeriods = &mob->StockPeriods().AllUnits();
            // Only a dairy mob splits its score by milking state.
            if (dynamic_cast<TDairy*>(mob)) FMobPeriods = &mob->MobPeriods().AllUnits();
        }
    } else if (code == TypeCode::Plan) {
        if (auto* plan = selected->GetAncestor<TPlan>()) {
            FCal = plan->Cal();
            FStockPeriods = &plan->StockPeriods().AllUnits();
        }
    }

    const int months = FCal ? FCal->Display()->Months().Count() : 0;
    // Twelve months give 12 rows, or 36 in ten-day mode with FMaxRow 35. Without a calendar there
    // are no rows and FMaxRow is -1.
    const int rows = TenDaily ? 3 * months : months;
    FMaxRow = rows - 1;
    RAdudIvaruvGroup& table = FairReport().GetGroups(BCSTableGroup);
    for (RAdudIvaruvBand* band : {&table.ColHeader(), &table.Data(), &table.Total()})
        band->SetColCount(2);
    table.Data().SetRowCount(rows);
    // The cell handlers set spans as they go, and a month cell spans three rows in ten-day mode
    // but one in monthly mode, so old spans are dropped here.
    table.ColHeader().ResetSpanInfo();
    table.Data().ResetSpanInfo();
    FairReport().GetGroups(BCSPlotGroup).Data().ResetSpanInfo();
    SetAxisRange();
    FairReport().Invalidate();
}

void TFrameBCSReport::SetAxisRange() {
    // Starts from a fresh range because Add can only widen it; otherwise the scores of the last
    // selection would still stretch the axis. A dairy mob adds both its stock list and its milking
    // states.
    m_range = TBCSRange();
    if (FStockPeriods) m_range.Add(*FStockPeriods);
    if (FMobPeriods) m_range.Add(*FMobPeriods);
    Plot().AxisLeft().SetMinValue(m_range.AxisMin());
    Plot().AxisLeft().SetMaxValue(m_range.AxisMax());
}

void TFrameBCSReport::GetPlotCell(RAdudIvaruv&, TReportCell& Cell) {
    InitBCSPlotCell(Cell, Palette().Printing);
    // Legend texts fill rows 1 to 4, with row 0 left blank above them. DrawPlotCell tests the same
    // rows, so text and colour sample stay together.
    if (Cell.Col == BCSLegendCol && FMobPeriods && Cell.Row >= 1 &&
        Cell.Row <= static_cast<int>(BCSReportLegend.size()))
        Cell.SetText(BCSReportLegend[static_cast<std::size_t>(Cell.Row - 1)]);
}

void TFrameBCSReport::DrawPlotCell(RAdudIvaruv&, TReportCellDraw& Cell) {
    if (Cell.Col == BCSLegendCol) {
        if (FMobPeriods && Cell.Row >= 1 && Cell.Row <= static_cast<int>(BCSReportLegend.size()))
            Cell.DrawLegendItem(ComparisonColor(Cell.Row - 1));
        else
            Cell.Draw();
        return;
    }
    // The plot is drawn once, from cell 0,0 that spans the area. Past this test FCal is not null,
    // which drawLines and drawMobLines rely on.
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

void TFrameBCSReport::drawLines(TPlotFrame& plot) {
    if (FMobPeriods) return drawMobLines(plot);
    if (!FStockPeriods) return;
    // Days from the start of the display to the start of the run: a run that begins 10 days into
    // the display starts its line at 10, and one that begins earlier gives a negative offset.
    const float xStart =
        static_cast<float>(FCal->Run()->StartDate() - FCal->Display()->StartDate());
    DrawBCSStockLine(plot, *FStockPeriods, xStart, ComparisonColor(1));
}

// Draws the dry, TAD, OAD and mean lines one after another, going through the periods afresh for
// each.
void TFrameBCSReport::drawMobLines(TPlotFrame& plot) {
    if (!plot.Canvas()) return;
    Canvas& canvas = *plot.Canvas();
    TPlotAxis& bottom = plot.AxisBottom();
    TPlotAxis& left = plot.AxisLeft();
    const float xStart =
        static_cast<float>(FCal->Run()->StartDate() - FCal->Display()->StartDate());
    TMobPeriodSet& periods = FMobPeriods->All();
    for (int line = 0; line < 4; ++line) {
        SetBCSPen(plot, ComparisonColor(line));
        float x = xStart;
        bool isJoined = false;
        for (int i = 0; i < periods.Count(); ++i) {
            TMobPeriod& period = *periods.GetPeriod(i);
            const float days = static_cast<float>(period.Days());
            TMobSubPeriod& sub = line == 0   ? period.Dry()
                                 : line == 1 ? period.TAD()
                                 : line == 2 ? period.OAD()
                                             : period.All();
            if (sub.Any()) {
                const int x1 = bottom.Position(x);
                const int y1 = left.Position(sub.StartBCS());
                if (isJoined)
                    canvas.lineTo(x1, y1);
                else
                    canvas.moveTo(x1, y1);
                canvas.lineTo(bottom.Position(x + days), left.Position(sub.EndBCS()));
            }
            // Breaks the line where a part has no animals. If periods 0, 1 and 3 have some and 2
            // has none, 0 and 1 are joined and 3 starts with a new moveTo.
            isJoined = sub.Any();
            // Time moves on through empty periods too, so the piece after a gap stays at its right
            // date.
            x += days;
        }
    }
}

// Turns a table row into its month and third. In ten-day mode row 7 is third 2 of month 2,
// counting months from 0; in monthly mode third is 0. It is set even when the result is null.
TMonth* TFrameBCSReport::rowMonth(int row, std::int32_t& third) const {
    third = TenDaily ? row % 3 + 1 : 0;
    if (!FCal || row < 0) return nullptr;
    return FCal->Display()->Months().GetMonth(TenDaily ? row / 3 : row);
}

void TFrameBCSReport::GetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    InitBCSTableHeader(Cell, 1);
    if (Cell.Col == 0) {
        if (Cell.Row != 0) return;
        // The Month cell covers both header rows, so row 1 returns without text above. The bottom
        // edge is shown here because InitBCSTableHeader gives it to row 1, which the span hides.
        Cell.RowSpan = 2;
        Cell.Frame.Bottom.Show();
        Cell.OwnerDraw = true;
        return Cell.SetText("Month");
    }
    if (Cell.Row == 0) return Cell.SetText("Body Condition Score");
    Cell.Bold = false;
    Cell.SetText(std::string("(end of ") + (TenDaily ? "period" : "month") + ")");
}

void TFrameBCSReport::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    std::int32_t third = 0;
    TMonth* month = rowMonth(Cell.Row, third);
    if (Cell.Col == 0)
        InitHeader2Cell(Cell, TReportFormat::rfParchment);
    else
        InitDataCell(Cell, TReportFormat::rfParchment, month ? month->Era() : TMonthEra::meNone);
    // Follows the basic style because it replaces the frames and colour set there. It also runs
    // before the month test, so a row without a month is still styled.
    InitBCSTableData(Cell, 1, FMaxRow, TenDaily, third, Palette().Printing);
    if (!month) return;
    if (Cell.Col == 0) {
        Cell.Alignment = TCellAlignment::caCenter;
        if (TenDaily) {
            if (third != 1) return;
            Cell.RowSpan = 3;
            // The last month's cell reaches the bottom of the table from two rows higher: with
            // FMaxRow 35 it starts at row 33, and 33 + 2 meets the limit, so it takes the bottom
            // edge itself.
            if (Cell.Row + 2 >= FMaxRow) Cell.Frame.Bottom.Shadow();
        }
        return Cell.SetText(month->AsExcelString());
    }
    if (!FStockPeriods) return;
    // Shows the score at the end of the month or third. Where the list has no periods for it, the
    // cell gets no value.
    if (TStockPeriodSet* set = FStockPeriods->GetMonthByCode(month->Code(), third))
        Cell.SetAsFloat(set->Data().OnFarm().BCS().Finish().DailyPerZevare());
}

}  // namespace verdane
