/*
 * Plots nine daily growth series of the pasture model as step lines in the first grid group, with
 * a monthly table frame in the second. The constructor wires the grid's callbacks, so the cell
 * methods run whenever the grid asks for a cell. Refresh turns the selection into a plan, a
 * calendar and a last row index, and the callbacks depend on those three members. The chart cell
 * leads to DrawChart, which sets up the screen's plot frame anew each time. The chosen group
 * outlives the screen in a file-level variable, read on construction and written on destruction.
 */
#include "screens/21-pasture/growth/FrameGrowthRates.h"

#include "Common/Calendar.h"
#include "Common/TypeCode.h"
#include "Common/VerdanePalette.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "pasture/FarmDayList.h"
#include "pasture/PastureModel.h"
#include "platform/canvas/Canvas.h"
#include "platform/rtl/ProcessState.h"
#include "plot/PlotFrame.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>

namespace verdane {

const TFrameDisplayClass& TFrameGrowthRates::Class() {
    return DeclareFrameDisplayClass<TFrameGrowthRates>(
        "TFrameGrowthRates", TFramePlotReport::Class(), {"Growth Rates", "netgrowth", 276});
}

namespace {

// The grid group every growth-rates screen shows, kept while the program runs.
int g_growthRatesGroup = 0;

// Nothing reads the bool; it makes the registration run during static initialisation. The reset
// puts the remembered group back to 0, the plot.
[[maybe_unused]] const bool growthRatesGroupResetRegistered =
    RegisterProcessStateReset("FrameGrowthRates.Group", [] { g_growthRatesGroup = 0; });

constexpr TColor GrowthRatesGrey = RGB(128, 128, 128);
constexpr TColor GrowthRatesPlotBackground = RGB(232, 232, 232);
constexpr float GrowthRatesAspectRatio = 1.618f;
// The left axis runs from 0 to 80 whatever the data hold, while TFrameNetGrowth1 scales its axis
// to the rates. A negative net rate, or one above 80, falls outside the axis range.
constexpr float GrowthRatesAxisMax = 80.0f;

const char* const GrowthRatesHeader[3][12] = {
    {"Month", "kgDM/ha/d", "", "", "", "", "", "", "", "kgDM/ha", "", "Util"},
    {"", "Rate of", " + Nitrogen", "Base + N", " - Loss of", "Gross", " - Decay", "Net",
     "Standardised", "Net", "Standardised", "%"},
    {"", "Growth", "Boost", "", "Potential", "Growth", "", "Growth", "Net Growth", "Growth",
     "Net Growth", ""},
};

// These columns hold the running results of the header's sum: base plus nitrogen, then gross
// growth after the loss, then net growth after decay.
bool growthRatesItalic(int col) {
    return col == 3 || col == 5 || col == 7;
}

}  // namespace

// One list serves both lines and legend: its order is the drawing order, later series over earlier
// ones, and entry i takes legend row i + 1. It is static, so the returned reference stays valid.
// The lambdas capture nothing, which lets them convert to the plain function pointer in Series.
const std::vector<TFrameGrowthRates::Series>& TFrameGrowthRates::PlotSeries() {
    static const std::vector<Series> series{
        {"PGR1", [](const TFarmDay& d) { return d.FGrowthRate1; }, 4},
        {"PGN1", [](const TFarmDay& d) { return d.GrowthRateN1(); }, 5},
        {"Net1", [](const TFarmDay& d) { return d.NetGrowth1(); }, 6},
        {"Net2", [](const TFarmDay& d) { return d.NetGrowth2(); }, 7},
        {"PGN2", [](const TFarmDay& d) { return d.GrowthRateN2(); }, 8},
        {"PGR2", [](const TFarmDay& d) { return d.GrowthRate2(); }, 9},
        {"Net3", [](const TFarmDay& d) { return d.FNetGrowth3; }, 10},
        {"PGN3", [](const TFarmDay& d) { return d.GrowthRateN3(); }, 11},
        {"PGR3", [](const TFarmDay& d) { return d.GrowthRate3(); }, 12},
    };
    return series;
}

TFrameGrowthRates::TFrameGrowthRates() {
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpNone);
    grid.SetGroupCount(2);
    RAdudIvaruvGroup& plot = grid.GetGroups(0);
    plot.Caption = "Plot";
    plot.IsPlot = true;
    plot.Data().SetColCount(PlotCols);
    plot.Data().SetRowCount(PlotRows);
    plot.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetPlotCell(cell); };
    plot.Data().OnDrawCell = [this](RAdudIvaruv&, TReportCellDraw& cell) { DrawPlotCell(cell); };
    RAdudIvaruvGroup& table = grid.GetGroups(1);
    table.Caption = "Table";
    table.ColHeader().SetRowCount(3);
    table.ColHeader().SetColCount(TableCols);
    table.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    table.Data().SetColCount(TableCols);
    table.Data().SetRowCount(0);
    table.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    table.Total().SetColCount(TableCols);
    table.Total().SetRowCount(1);
    table.Total().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetTotalCell(cell); };
    Plot().SetColorBackground(GrowthRatesPlotBackground);
    // Comes last because the groups must exist before one is chosen. Only a remembered 1, the
    // table, passes true; any other value passes false.
    ClickSubButton(g_growthRatesGroup == 1);
}

TFrameGrowthRates::~TFrameGrowthRates() {
    g_growthRatesGroup = FairReport().SelGroup();
}

void TFrameGrowthRates::Refresh() {
    TFramePlotReport::Refresh();
    EnableOutputs(true, true);
    Title().SetIncludeObject(!Miniature());
    // Both pointers are cleared first, so a selection that is neither a farm nor a plan, or no
    // selection, leaves an empty screen rather than the previous plan's data. A farm gives its own
    // Plan(), a plan object the TPlan found through GetAncestor.
    FPlan = nullptr;
    FCal = nullptr;
    TUndoObject* selected = SelObject();
    const auto* named = dynamic_cast<TStoreObject*>(selected);
    const char code = named ? named->Code() : TypeCode::NoSelection;
    if (code == TypeCode::Farm) {
        if (auto* farm = dynamic_cast<TFarm*>(selected)) FPlan = farm->Plan();
    } else if (code == TypeCode::Plan) {
        FPlan = selected->GetAncestor<TPlan>();
    }
    FCal = FPlan ? FPlan->Cal() : nullptr;
    // The last row index: 12 months give 11 and no calendar gives -1, so adding 1 below yields 12
    // rows or none.
    FMaxRow = FCal ? FCal->Display()->Months().Count() - 1 : -1;
    RAdudIvaruv& grid = FairReport();
    grid.GetGroups(1).Data().SetRowCount(FMaxRow + 1);
    for (int g = 0; g < grid.GroupCount(); ++g) {
        grid.GetGroups(g).ColHeader().ResetSpanInfo();
        grid.GetGroups(g).Data().ResetSpanInfo();
        grid.GetGroups(g).Total().ResetSpanInfo();
    }
    grid.Invalidate();
}

// Called for each drawing, since the grid style and printing flag depend on the target. DrawChart
// sets the bottom axis range itself, from the number of model days. Without a calendar the start
// month and year keep their earlier values.
void TFrameGrowthRates::setUpPlot(TPlotFrame& plot, bool isPrinting) const {
    plot.SetMargin(2);
    plot.SetColorBackground(GrowthRatesPlotBackground);
    plot.SetColorPlot(clWhite);
    plot.SetColorGrid(GrowthRatesGrey);
    plot.SetSolidGrids(isPrinting);
    plot.SetPrinting(isPrinting);
    plot.SetAspectRatio(GrowthRatesAspectRatio);
    TPlotAxis& left = plot.AxisLeft();
    left.SetCaption1("kgDM/ha/d");
    left.SetCaption2("(grazing area)");
    left.SetRotateCaptions(true);
    left.SetShowGrid(true);
    left.SetMinValue(0.0f);
    left.SetMaxValue(GrowthRatesAxisMax);
    TPlotAxis& bottom = plot.AxisBottom();
    bottom.SetShowGrid(true);
    bottom.SetTrueMonths(true);
    if (FCal) {
        const TMonthRange& range = *FCal->Display();
        bottom.SetStartMonth(range.StartMonth());
        bottom.SetStartYear(range.StartYear());
    }
}

void TFrameGrowthRates::DrawChart(Canvas& canvas, const TRect& rect, bool isPrinting) {
    TPlotFrame& plot = Plot();
    setUpPlot(plot, isPrinting);
    TFarmDayList* days = FPlan ? &FPlan->Model().Days() : nullptr;
    const int count = days ? days->Count() : 0;
    plot.AxisBottom().SetMinValue(0.0f);
    // At least 1, so that an empty day list does not give an axis of zero length; 365 days give 0
    // to 365.
    plot.AxisBottom().SetMaxValue(static_cast<float>(std::max(count, 1)));
    PaintPlotPicture(
        plot, canvas, rect, rect,
        [&](Canvas& target, const TRect&) {
            // Also keeps a null day list from being read below, as count is 0 whenever days is
            // null.
            if (count == 0) return;
            target.pen().Width = 2;
            target.pen().Style = PenStyle::Solid;
            for (const Series& series : PlotSeries()) {
                target.pen().Color = plot.ProcessColor(SeriesColor(series.ColorIndex));
                // Day j covers the axis from j to j + 1. With a rate of 20 on day 0 and 30 on day
                // 1, the line starts at (0, 20), runs to (1, 20), rises to (1, 30) and ends at (2,
                // 30).
                for (int j = 0; j < count; ++j) {
                    const int y = plot.AxisLeft().Position(series.Value(days->GetDay(j)));
                    const int x0 = plot.AxisBottom().Position(static_cast<float>(j));
                    const int x1 = plot.AxisBottom().Position(static_cast<float>(j + 1));
                    if (j == 0)
                        target.moveTo(x0, y);
                    else
                        target.lineTo(x0, y);
                    target.lineTo(x1, y);
                }
            }
            target.pen().Width = 1;
        },
        nullptr, false);
    plot.RedrawGrid();
    plot.SetPrinting(false);
    // The canvas belongs to the caller and may be gone after this call, so the longer-lived plot
    // frame must not keep it.
    plot.SetCanvas(nullptr);
}

void TFrameGrowthRates::GetPlotCell(TReportCell& cell) {
    InitBasicCell(cell);
    cell.Color = clWhite;
    cell.Frame.Hide();
    const int rows = cell.Preview ? 1 : PlotRows;
    if (cell.Col == PlotCols - 1) {
        cell.Alignment = TCellAlignment::caLeft;
        cell.Frame.Right.Show();
        cell.Frame.Right.Width = 2;
        if (cell.Row == rows - 1) {
            cell.Frame.Bottom.Show();
            cell.Frame.Bottom.Width = 2;
        }
        // Row 0 gives -1 and has no caption; rows 1 to 9 carry the nine series and the rows below
        // stay empty.
        const int entry = cell.Row - 1;
        if (entry >= 0 && entry < static_cast<int>(PlotSeries().size())) {
            cell.OwnerDraw = true;
            cell.SetText(PlotSeries()[static_cast<std::size_t>(entry)].Caption);
        }
        if (cell.Preview && cell.Row == 0) cell.OwnerDraw = true;
        return;
    }
    // Columns 0 to 3 and all rows merge into one owner-drawn cell for the chart, beside the legend
    // in column 4.
    if (cell.Col == 0 && cell.Row == 0) {
        cell.ColSpan = PlotCols - 1;
        cell.RowSpan = rows;
        cell.OwnerDraw = true;
        cell.Frame.Bottom.Show();
        cell.Frame.Bottom.Width = 2;
    }
}

void TFrameGrowthRates::DrawPlotCell(TReportCellDraw& cell) {
    if (cell.Col == 0 && cell.Row == 0) {
        cell.Draw();
        if (cell.Canvas) DrawChart(*cell.Canvas, cell.AsRect(), !cell.Preview);
        cell.DrawFrame();
        return;
    }
    const auto& series = PlotSeries();
    if (cell.Col != PlotCols - 1) {
        cell.Draw();
        return;
    }
    if (cell.Preview && cell.Row == 0) {
        // The loop overwrites the cell's bounds for each entry, so the originals are kept. In a
        // preview cell 400 high each entry gets 400 / 20 = 20, and the first runs from top + 20 to
        // top + 40. A cell lower than 20 gives a height of 0 and no entries.
        const int top = cell.Top;
        const int left = cell.Left;
        const int right = cell.Right;
        const int height = (cell.Bottom - cell.Top) / PlotRows;
        cell.Draw();
        for (std::size_t i = 0; i < series.size() && height > 0; ++i) {
            cell.Left = left;
            cell.Right = right;
            cell.Top = top + static_cast<int>(i + 1) * height;
            cell.Bottom = cell.Top + height;
            cell.SetText(series[i].Caption);
            cell.Frame.Hide();
            cell.DrawLegendItem(SeriesColor(series[i].ColorIndex));
        }
        return;
    }
    const int entry = cell.Row - 1;
    if (entry >= 0 && entry < static_cast<int>(series.size())) {
        cell.DrawLegendItem(SeriesColor(series[static_cast<std::size_t>(entry)].ColorIndex));
        return;
    }
    cell.Draw();
}

void TFrameGrowthRates::GetHeaderCell(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfClassic);
    if (cell.Col < 0 || cell.Col >= TableCols || cell.Row < 0 || cell.Row > 2) return;
    cell.Alignment = TCellAlignment::caCenter;
    if (growthRatesItalic(cell.Col)) cell.Italic = true;
    // The spans of the top row must add up to the twelve columns: 1, then 8 for the daily rates, 2
    // for the kgDM/ha amounts and 1 for the last.
    if (cell.Row == 0) {
        if (cell.Col == 0) cell.RowSpan = 3;
        if (cell.Col == 1) cell.ColSpan = 8;
        if (cell.Col == 9) cell.ColSpan = 2;
    }
    if (cell.Row == 1 && (cell.Col == 3 || cell.Col == 6)) cell.RowSpan = 2;
    if (cell.Row == 1 && cell.Col == 11) cell.RowSpan = 2;
    cell.SetText(GrowthRatesHeader[cell.Row][cell.Col]);
}

void TFrameGrowthRates::GetDataCell(TReportCell& cell) {
    InitBasicCell(cell);
    if (!FCal || cell.Row < 0 || cell.Row > FMaxRow || cell.Col < 0 || cell.Col >= TableCols)
        return;
    const TMonth* month = FCal->Display()->Months().GetMonth(cell.Row);
    InitDataCell(cell, TReportFormat::rfClassic, month ? month->Era() : TMonthEra::meNone);
    if (cell.Col == 0 && month) cell.SetText(month->ShortCaption());
}

void TFrameGrowthRates::GetTotalCell(TReportCell& cell) {
    InitBasicCell(cell);
    if (cell.Col < 0 || cell.Col >= TableCols) return;
    cell.Alignment = TCellAlignment::caCenterRight;
    cell.WideStr = "0000";
    cell.BlankZero = true;
    if (growthRatesItalic(cell.Col)) cell.Italic = true;
}

}  // namespace verdane
