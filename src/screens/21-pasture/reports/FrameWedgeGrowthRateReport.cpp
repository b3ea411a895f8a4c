/*
 * Plots the net pasture growth of a farm's plan by model period and tabulates potential and net
 * growth by month. Refresh finds the plan and its calendar and sizes the table; the other methods
 * read those pointers and do nothing useful while they are null. The grid pulls its cells through
 * handlers set in the constructor, and the plot cell passes DrawChart to the legend column as its
 * painter. DrawChart, HighestGrowthRate and GetDataCell each call ForceRun on the all-units period
 * list before they read model results, and that order has to be kept.
 */
#include "screens/21-pasture/reports/FrameWedgeGrowthRateReport.h"

#include "Common/Calendar.h"
#include "Common/StoreObject.h"
#include "Common/TypeCode.h"
#include "Common/VerdanePalette.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "model/SimpleField1.h"
#include "pasture/FarmDayList.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "pasture/PastureModel.h"
#include "plot/PlotFrame.h"
#include "screens/21-pasture/reports/PlotLegendColumn.h"
#include "shell/FrameClassRegistry.h"

#include <algorithm>
#include <cmath>

namespace verdane {

const TFrameDisplayClass& TFrameWedgeGrowthRateReport::Class() {
    return DeclareFrameDisplayClass<TFrameWedgeGrowthRateReport>(
        "TFrameWedgeGrowthRateReport", TFramePlotReport::Class(),
        {"Growth Rates", "wedgegrowthrate", 389});
}

namespace {

constexpr TColor WedgeGrowthGrey = RGB(128, 128, 128);
constexpr TColor WedgeGrowthHeaderGrey = RGB(224, 224, 224);
constexpr TColor WedgeGrowthLegendColor = RGB(0, 128, 0);

// Built once on the first call and shared by every instance, so it may hold only fixed layout and
// colours. The key uses the same colour constant as the line in DrawChart.
const TPlotLegendColumn& wedgeGrowthLegendColumn() {
    static const TPlotLegendColumn column{TFrameWedgeGrowthRateReport::PlotRows,
                                          TFrameWedgeGrowthRateReport::PlotCols,
                                          1.0,
                                          {{"Net Growth", WedgeGrowthLegendColor}}};
    return column;
}

}  // namespace

float TFrameWedgeGrowthRateReport::AxisMax(float highest) {
    return std::max(highest, 80.0f) * 1.1f;
}

TFrameWedgeGrowthRateReport::TFrameWedgeGrowthRateReport() {
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpNone);
    grid.SetGroupCount(2);
    RAdudIvaruvGroup& plot = grid.GetGroups(PlotGroup);
    plot.Caption = "Plot";
    plot.IsPlot = true;
    plot.IncludeWhenExporting = false;
    plot.MaxColWidth = 100;
    plot.Data().SetColCount(PlotCols);
    plot.Data().SetRowCount(PlotRows);
    plot.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetPlotCell(cell); };
    plot.Data().OnDrawCell = [this](RAdudIvaruv&, TReportCellDraw& cell) { DrawPlotCell(cell); };
    RAdudIvaruvGroup& table = grid.GetGroups(TableGroup);
    table.Caption = "Table";
    table.IncludeWhenExporting = true;
    table.MaxColWidth = 100;
    table.ColHeader().SetRowCount(2);
    // FMaxCol is the last column's index, so 2 makes three columns: month, potential growth and
    // net growth.
    table.ColHeader().SetColCount(FMaxCol + 1);
    table.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    table.Data().SetColCount(FMaxCol + 1);
    // No rows until Refresh knows how many months the display range has.
    table.Data().SetRowCount(0);
    table.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    TPlotFrame& frame = Plot();
    frame.SetColorBackground(RGB(232, 232, 232));
    frame.SetColorPlot(clWhite);
    frame.SetColorGrid(WedgeGrowthGrey);
    frame.SetAspectRatio(1.618f);
    PlotFont bold = frame.AxisTop().Caption1Font();
    bold.Bold = true;
    frame.AxisTop().SetCaption1Font(bold);
    frame.AxisTop().SetCaption1("Net Pasture Growth");
    frame.AxisLeft().SetCaption1("Pasture Growth (kg DM/ha/d)");
    frame.AxisLeft().SetRotateCaptions(true);
    frame.AxisLeft().SetShowGrid(true);
    frame.AxisLeft().SetMinValue(0.0f);
    // Gives the axis its lowest possible top, 88, until DrawChart fits it to the plan's own rates.
    frame.AxisLeft().SetMaxValue(AxisMax(0.0f));
    frame.AxisBottom().SetShowGrid(true);
}

// Binds the screen to the selected farm's plan. Only a farm is accepted here: any other selection,
// a plan included, leaves the plan and calendar null, which empties the table and stops DrawChart.
void TFrameWedgeGrowthRateReport::Refresh() {
    TFramePlotReport::Refresh();
    EnableOutputs(true, true);
    FPlan = nullptr;
    TUndoObject* selected = SelObject();
    const auto* named = dynamic_cast<TStoreObject*>(selected);
    if (named && named->Code() == TypeCode::Farm)
        if (auto* farm = dynamic_cast<TFarm*>(selected)) FPlan = farm->Plan();
    FCal = FPlan ? FPlan->Cal() : nullptr;
    FFeedWedge = FPlan ? &FPlan->FeedWedge() : nullptr;
    const int months = FCal ? FCal->Display()->Months().Count() : 0;
    // Without a calendar this is -1, so the row check in GetDataCell turns every row away.
    FMaxRow = months - 1;
    RAdudIvaruv& grid = FairReport();
    grid.GetGroups(TableGroup).Data().SetRowCount(months);
    for (int g = 0; g < grid.GroupCount(); ++g) {
        grid.GetGroups(g).ColHeader().ResetSpanInfo();
        grid.GetGroups(g).Data().ResetSpanInfo();
    }
    grid.Invalidate();
}

// Supplies the peak from which DrawChart scales the left axis. It returns 0 without a plan or
// calendar, and also when no day in range has a positive rate, because the search starts from 0.
float TFrameWedgeGrowthRateReport::HighestGrowthRate() const {
    if (!FPlan || !FCal) return 0.0f;
    FPlan->ModelPeriods().AllUnits().ForceRun(false);
    TFarmDayList& days = FPlan->Model().Days();
    const std::int32_t start = FCal->Display()->StartDateInt();
    const std::int32_t end = FCal->Display()->EndDateInt();
    float highest = 0.0f;
    for (int i = 0; i < days.Count(); ++i) {
        const TFarmDay& day = days.GetDay(i);
        // The day list may reach beyond the display, so each day is tested by its date; the first
        // and last display days both count.
        if (day.FDate < start || day.FDate > end) continue;
        highest = std::max(highest, day.GrowthRate2());
    }
    return highest;
}

void TFrameWedgeGrowthRateReport::DrawChart(Canvas& canvas, const TRect& rect, bool isPrinting) {
    if (!FPlan || !FCal) return;
    TPlotFrame& plot = Plot();
    plot.SetColorBackground(clWhite);
    plot.SetSolidGrids(isPrinting);
    plot.SetPrinting(isPrinting);
    // The top must be set before painting, since the painter asks this axis for its pixel
    // positions. It follows the model's single days, while the line is drawn from figures per
    // period.
    plot.AxisLeft().SetMaxValue(AxisMax(HighestGrowthRate()));
    const TMonthRange& range = *FCal->Display();
    TPlotAxis& bottom = plot.AxisBottom();
    bottom.SetTrueMonths(true);
    bottom.SetStartMonth(range.StartMonth());
    bottom.SetStartYear(range.StartYear());
    bottom.SetMinValue(0.0f);
    // The axis runs in days from the display start, the same unit in which the painter adds up
    // period lengths.
    bottom.SetMaxValue(static_cast<float>(range.Days()));
    TModelPeriodList& list = FPlan->ModelPeriods().AllUnits();
    list.ForceRun(false);
    TModelPeriodSet& display = list.Display();
    // The painter reads the period set and the axes by reference, so it has to run within this
    // call.
    PaintPlotPicture(
        plot, canvas, rect, rect,
        [&](Canvas& target, const TRect&) {
            // Half a millimetre in pixels, never less than one: 6 pixels per mm give 3, while 0.8
            // would round to 0 and leave no width.
            target.pen().Width =
                std::max(1, static_cast<int>(std::lround(0.5 * plot.PixelsPerMm())));
            target.pen().Style = PenStyle::Solid;
            // The legend's colour: the line was the series colour 1, a green its key does not
            // show.
            target.pen().Color = plot.ProcessColor(WedgeGrowthLegendColor);
            // Days drawn so far, which places each period directly after the one before it.
            // Periods of 10, 10 and 11 days cover x = 0 to 10, 10 to 20 and 20 to 31. This holds
            // as long as the display set lists its periods in order, starting at the display
            // start.
            std::int32_t count = 0;
            for (int i = 0; i < display.Count(); ++i) {
                TModelPeriod& period = *display.GetPeriod(i);
                const int x1 = plot.AxisBottom().Position(static_cast<float>(count));
                count += period.Days();
                const int x2 = plot.AxisBottom().Position(static_cast<float>(count));
                // The same net figure as the table's last column, but taken per model period
                // instead of per month.
                const int y = plot.AxisLeft().Position(
                    period.Data().Pasture().Growth().Net2().DailyPerGrazeHa());
                // A period starts where the last one ended, so the line to x1 is the upright of
                // the step and the line to x2 its tread. The first period has nothing to join and
                // only moves the pen.
                if (i == 0)
                    target.moveTo(x1, y);
                else
                    target.lineTo(x1, y);
                target.lineTo(x2, y);
            }
            target.pen().Width = 1;
        },
        nullptr, false);
    plot.RedrawGrid();
    // The plot frame is kept between draws: leave printing mode and let go of the caller's canvas,
    // which may not live as long.
    plot.SetPrinting(false);
    plot.SetCanvas(nullptr);
}

void TFrameWedgeGrowthRateReport::GetPlotCell(TReportCell& cell) {
    wedgeGrowthLegendColumn().GetCell(cell);
}

void TFrameWedgeGrowthRateReport::DrawPlotCell(TReportCellDraw& cell) {
    wedgeGrowthLegendColumn().DrawCell(cell,
                                       [this](Canvas& canvas, const TRect& rect, bool isPrinting) {
                                           DrawChart(canvas, rect, isPrinting);
                                       });
}

void TFrameWedgeGrowthRateReport::GetHeaderCell(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfParchment);
    cell.Color = WedgeGrowthHeaderGrey;
    cell.Frame.Hide();
    // Keeps both indexes of the captions table below in range; a further column needs an entry in
    // each of its two rows.
    if (cell.Col < 0 || cell.Col > FMaxCol || cell.Row < 0 || cell.Row > 1) return;
    if (cell.Row == 0) cell.Frame.Top.Show();
    if (cell.Row == 1) cell.Frame.Bottom.Show();
    if (cell.Col == 0) cell.Frame.Left.Show();
    if (cell.Col == FMaxCol) cell.Frame.Right.Shadow();
    if (cell.Col == 0) {
        // The second header row of the month column lies under the two-row span, so it stays
        // without text.
        if (cell.Row != 0) return;
        cell.RowSpan = 2;
        cell.SetText("Month");
        return;
    }
    static const char* const captions[2][3] = {{"", "Potential Growth", "Net Growth"},
                                               {"", "kg DM/ha/d", "kg DM/ha/d"}};
    cell.SetText(captions[cell.Row][cell.Col]);
}

// Fills one cell on request. A cell outside the table, or one asked for without a plan or
// calendar, keeps just the basic format with no frame.
void TFrameWedgeGrowthRateReport::GetDataCell(TReportCell& cell) {
    InitBasicCell(cell);
    cell.Frame.Hide();
    if (!FPlan || !FCal || cell.Row < 0 || cell.Row > FMaxRow || cell.Col < 0 || cell.Col > FMaxCol)
        return;
    const TMonth* month = FCal->Display()->Months().GetMonth(cell.Row);
    if (!month) return;
    const TColor shade = cell.Row % 2 == 1 ? GetRowShading(cell.Preview) : clWhite;
    if (cell.Row == 0) cell.Frame.Top.Show();
    if (cell.Row == FMaxRow) cell.Frame.Bottom.Shadow();
    if (cell.Col == 0) {
        InitHeader2Cell(cell, TReportFormat::rfParchment);
        // The header format is applied after the edges were first set and the frame is then
        // cleared, so the month cell sets its own edges again; the data cells below do the same.
        cell.Frame.Hide();
        cell.Frame.Left.Show();
        if (cell.Row == 0) cell.Frame.Top.Show();
        if (cell.Row == FMaxRow) cell.Frame.Bottom.Shadow();
        cell.Color = shade;
        cell.Alignment = TCellAlignment::caCenter;
        cell.SetText(month->ShortCaption());
        return;
    }
    InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::mePast);
    cell.Color = shade;
    cell.Frame.Hide();
    if (cell.Row == 0) cell.Frame.Top.Show();
    if (cell.Row == FMaxRow) cell.Frame.Bottom.Shadow();
    if (cell.Col == FMaxCol) cell.Frame.Right.Shadow();
    cell.Alignment = TCellAlignment::caCenterRight;
    cell.WideStr = "0000";
    cell.Decimals = 1;
    TModelPeriodList& list = FPlan->ModelPeriods().AllUnits();
    list.ForceRun(false);
    TModelPeriodSet* set = list.GetMonthByCode(month->Code(), 0);
    // A month with no period set keeps its shading and borders but gets no value.
    if (!set) return;
    const TGrowthData& growth = set->Data().Pasture().Growth();
    if (cell.Col == 1)
        cell.SetAsFloat(growth.Pot2().DailyPerFarmHa());
    else
        cell.SetAsFloat(growth.Net2().DailyPerGrazeHa());
}

}  // namespace verdane
