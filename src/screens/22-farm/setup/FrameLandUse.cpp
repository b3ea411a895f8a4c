/*
 * Shows land use over the display range as a stacked chart with a legend and as a table, two
 * groups of one report grid. Refresh takes the land periods and calendar from the selected object,
 * then works out the legend, the last row and the band sizes. The cell callbacks read those
 * members later, when the grid asks, so Refresh must run again after the selection or its land
 * changes. Without periods or a calendar the bands get no rows. The chosen group outlives the
 * screen in a file-level variable.
 */
#include "screens/22-farm/setup/FrameLandUse.h"

#include "Common/Calendar.h"
#include "Common/TypeCode.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "farm/AggregatePlan.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "farm/PastoralBlock.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "platform/canvas/Canvas.h"
#include "platform/rtl/ProcessState.h"
#include "plot/PlotFrame.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>

namespace verdane {

const TFrameDisplayClass& TFrameLandUse::Class() {
    return DeclareFrameDisplayClass<TFrameLandUse>("TFrameLandUse", TFramePlotReport::Class(),
                                                   {"Land Use", "landuse", 282});
}

namespace {

// The grid group every land-use screen shows, kept while the program runs: 0 plot, 1 table.
int g_landUseGroup = 0;

[[maybe_unused]] const bool landUseGroupResetRegistered =
    RegisterProcessStateReset("FrameLandUse.Group", [] { g_landUseGroup = 0; });

constexpr int LandUsePlotGroup = 0;
constexpr int LandUseTableGroup = 1;
constexpr TColor LandUseGrey = RGB(128, 128, 128);
constexpr TColor LandUsePlotBackground = RGB(232, 232, 232);
constexpr float LandUseAspectRatio = 1.618f;
constexpr double LandUseLegendWidth = 1.5;

// The legend in its order: caption, colour and the quantity whose mean over the display range
// must be above 0 for the entry to show.
struct LandUseLegendRow {
    const char* Caption;
    TColor Color;
    float (*Quantity)(const TAreaData& area);
};

// The captions are also the keys of LegendColor: one changed here must change in ChartSeries too,
// or its bars turn black.
const LandUseLegendRow LandUseLegendRows[] = {
    {"Other", RGB(229, 166, 84), [](const TAreaData& a) { return a.Undeveloped(); }},
    {"Forestry", RGB(84, 176, 79), [](const TAreaData& a) { return a.Forestry(); }},
    {"Pasture", RGB(197, 215, 185), [](const TAreaData& a) { return a.Pastoral(); }},
    {"Pasture + N", RGB(221, 236, 221), [](const TAreaData& a) { return a.Nitrogen(); }},
    {"Conservation", RGB(255, 255, 128), [](const TAreaData& a) { return a.Conservation(); }},
    {"Cash Crop", RGB(255, 223, 125), [](const TAreaData& a) { return a.CashCrop(); }},
    {"Feed Crop", RGB(189, 182, 132), [](const TAreaData& a) { return a.FeedCrop(); }},
};

// Indexed by table column, 0 to 11, so the order must match the cases of ColumnValue and the
// length must be FMaxCol + 1.
const char* const LandUseColumnCaptions[] = {"(ha)",      "Pasture",   "Nitrogen", "Conservation",
                                             "Feed Crop", "Cash Crop", "Forestry", "Other",
                                             "Graze",     "Effective", "Farm",     "Total"};

}  // namespace

// The heights are cumulative: a later series covers the lower part of the earlier ones, and the
// strip left visible is a height less the next one. With total 100, undeveloped 10, pastoral 80,
// crop 20, nitrogen 15, conservation 8 and feed crop 7, the heights are 100, 90, 80, 35, 20, 12
// and 7, leaving strips of 10, 10, 45, 15, 8, 5 and 7. In another order taller bars would hide
// shorter ones.
const std::vector<TFrameLandUse::Series>& TFrameLandUse::ChartSeries() {
    static const std::vector<Series> series{
        {"Other", [](const TAreaData& a) { return a.Total(); }},
        {"Forestry", [](const TAreaData& a) { return a.Total() - a.Undeveloped(); }},
        {"Pasture", [](const TAreaData& a) { return a.Pastoral(); }},
        {"Pasture + N", [](const TAreaData& a) { return a.Crop() + a.Nitrogen(); }},
        {"Conservation", [](const TAreaData& a) { return a.Crop(); }},
        {"Cash Crop", [](const TAreaData& a) { return a.Crop() - a.Conservation(); }},
        {"Feed Crop", [](const TAreaData& a) { return a.FeedCrop(); }},
    };
    return series;
}

TColor TFrameLandUse::LegendColor(const std::string& caption) {
    for (const LandUseLegendRow& row : LandUseLegendRows)
        if (caption == row.Caption) return row.Color;
    return clBlack;
}

// Serves the month rows and the Average row alike, so a column means the same in both. Pasture is
// returned twice, for the land uses (1) and for Graze (8).
float TFrameLandUse::ColumnValue(int col, const TAreaData& area) {
    switch (col) {
        case 1:
        case 8:
            return area.Pasture();
        case 2:
            return area.Nitrogen();
        case 3:
            return area.Conservation();
        case 4:
            return area.FeedCrop();
        case 5:
            return area.CashCrop();
        case 6:
            return area.Forestry();
        case 7:
            return area.Undeveloped();
        case 9:
            return area.Effective();
        case 10:
            return area.Farm();
        case 11:
            return area.Total();
        default:
            return 0.0f;
    }
}

// Sets up what does not depend on the selection: captions, columns and callbacks. The row counts
// are starting values that Refresh replaces.
TFrameLandUse::TFrameLandUse() {
    UnitAware = true;
    RAdudIvaruv& grid = FairReport();
    grid.SetGroupCount(2);
    RAdudIvaruvGroup& plot = grid.GetGroups(LandUsePlotGroup);
    plot.Caption = "Plot";
    plot.IsPlot = true;
    plot.Data().SetColCount(PlotCols);
    plot.Data().SetRowCount(PlotRows);
    plot.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetPlotCell(cell); };
    plot.Data().OnDrawCell = [this](RAdudIvaruv&, TReportCellDraw& cell) { DrawPlotCell(cell); };

    RAdudIvaruvGroup& table = grid.GetGroups(LandUseTableGroup);
    table.Caption = "Table";
    table.ColHeader().SetRowCount(2);
    table.ColHeader().SetColCount(FMaxCol + 1);
    table.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    table.ColHeader().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawMonthHeaderCell(sender, cell);
    };
    table.ColHeader().OnClick = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        MonthHeaderClick(sender, cell);
    };
    table.Data().SetColCount(FMaxCol + 1);
    table.Data().SetRowCount(0);
    table.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    table.Total().SetColCount(FMaxCol + 1);
    table.Total().SetRowCount(1);
    table.Total().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetTotalCell(cell); };
    // Both groups carry the range note, hidden at 0 rows until Refresh finds a range warning for
    // all farms.
    for (int g = 0; g < grid.GroupCount(); ++g) {
        RAdudIvaruvBand& note = grid.GetGroups(g).FootNote();
        note.SetColCount(1);
        note.SetRowCount(0);
        note.OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
            InitRangeNoteCell(sender, cell);
        };
    }
    Plot().SetColorBackground(LandUsePlotBackground);
    // The comparison gives 1 for the table and 0 for the plot or any other stored value.
    ClickSubButton(g_landUseGroup == LandUseTableGroup);
}

TFrameLandUse::~TFrameLandUse() {
    // With several of these screens open, the last one to close decides which group the next one
    // opens with.
    g_landUseGroup = FairReport().SelGroup();
}

// Hides and shows the content through row counts alone, so columns and callbacks stay in place.
// The data band takes FMaxRow + 1 rows, so FMaxRow must be set before a call with true.
void TFrameLandUse::showBands(bool isShown) {
    RAdudIvaruv& grid = FairReport();
    grid.GetGroups(LandUsePlotGroup).Data().SetRowCount(isShown ? PlotRows : 0);
    RAdudIvaruvGroup& table = grid.GetGroups(LandUseTableGroup);
    table.ColHeader().SetRowCount(isShown ? 2 : 0);
    table.Data().SetRowCount(isShown ? FMaxRow + 1 : 0);
    table.Total().SetRowCount(isShown ? 1 : 0);
}

// What came from the last selection is cleared first, so a selection that no branch accepts ends
// as an empty screen instead of showing the former object's land.
void TFrameLandUse::Refresh() {
    TFramePlotReport::Refresh();
    EnableOutputs(true, true);
    RAdudIvaruv& grid = FairReport();
    for (int g = 0; g < grid.GroupCount(); ++g) grid.GetGroups(g).FootNote().SetRowCount(0);
    FPeriods = nullptr;
    FCal = nullptr;
    m_isAligned = false;
    Title().SetCombined(false);
    TUndoObject* selected = SelObject();
    const auto* named = dynamic_cast<TStoreObject*>(selected);
    const char code = named ? named->Code() : TypeCode::NoSelection;
    if (code == TypeCode::AllFarms) {
        auto* root = dynamic_cast<TFarmData*>(selected);
        if (!root) root = FarmData();
        if (root) {
            FPeriods = &root->Combined().LandPeriods();
            FCal = &root->Cal();
            m_isAligned = root->AlignYears();
            Title().SetCombined(true);
            if (root->RangeWarning())
                for (int g = 0; g < grid.GroupCount(); ++g)
                    grid.GetGroups(g).FootNote().SetRowCount(1);
        }
    } else if (code == TypeCode::Block) {
        if (auto* block = dynamic_cast<TPastoralBlock*>(selected)) {
            // A block shows all its units together; the view's farm unit is applied to farms and
            // plans.
            FPeriods = &block->LandPeriods().AllUnits();
            FCal = block->Cal();
        }
    } else if (code == TypeCode::Farm) {
        if (auto* farm = dynamic_cast<TFarm*>(selected)) {
            FPeriods = farm->Plan()->LandPeriods().GetByUnit(SelUnit());
            FCal = farm->FarmCal();
        }
    } else if (code == TypeCode::Plan) {
        // The selection cannot be null here, because a null one has been given the code
        // NoSelection.
        if (auto* plan = selected->GetAncestor<TPlan>()) {
            FPeriods = plan->LandPeriods().GetByUnit(SelUnit());
            FCal = plan->Cal();
        }
    }
    FLegend.clear();
    // Either one missing empties the screen. FPeriods is nulled even when it is the calendar that
    // is missing, because GetTotalCell tests FPeriods alone.
    if (!FPeriods || !FCal) {
        FPeriods = nullptr;
        FMaxRow = -1;
        showBands(false);
        grid.Invalidate();
        return;
    }
    // The areas of the whole display range, the same figures that the Average row shows.
    const TAreaData& mean = FPeriods->Display().Data().Area();
    FShowUndev = mean.Undeveloped() > 0.0f;
    FShowEffec = VerdanePersist().GetAsBool("ShowEffectiveArea");
    for (const LandUseLegendRow& row : LandUseLegendRows)
        if (row.Quantity(mean) > 0.0f) FLegend.push_back({row.Caption, row.Color});
    const int months = FCal->Display()->Months().Count();
    // The index of the last row, not the count: 12 months give 11, or 35 by ten-day thirds.
    FMaxRow = TenDaily ? months * 3 - 1 : months - 1;
    showBands(true);
    // Spans recorded for the former layout may no longer fit: a month cell covers three rows by
    // thirds and one row otherwise.
    for (int g = 0; g < grid.GroupCount(); ++g) {
        RAdudIvaruvGroup& group = grid.GetGroups(g);
        group.ColHeader().ResetSpanInfo();
        group.Data().ResetSpanInfo();
        group.Total().ResetSpanInfo();
    }
    grid.Invalidate();
}

// By thirds, row 7 is month index 2 with sub-code 2, the middle third of the third month. By
// months it is month index 7 with sub-code 0, the whole month. A row without a month gives code 0.
void TFrameLandUse::rowPeriod(int row, std::int32_t& code, std::int32_t& subCode) const {
    const TMonthList& months = FCal->Display()->Months();
    const int month = TenDaily ? row / 3 : row;
    const TMonth* found = months.GetMonth(month);
    code = found ? found->Code() : 0;
    subCode = TenDaily ? row % 3 + 1 : 0;
}

// Runs before each drawing, since the same plot serves screen and print. The left axis gets its
// maximum afterwards in DrawChart, which looks for the largest total.
void TFrameLandUse::setUpPlot(TPlotFrame& plot, bool isPrinting) const {
    plot.SetColorBackground(clWhite);
    plot.SetColorPlot(clWhite);
    plot.SetColorGrid(LandUseGrey);
    plot.SetSolidGrids(isPrinting);
    plot.SetPrinting(isPrinting);
    plot.SetAspectRatio(LandUseAspectRatio);
    TPlotAxis& left = plot.AxisLeft();
    left.SetCaption1("Area (ha)");
    left.SetMinValue(0.0f);
    TPlotAxis& bottom = plot.AxisBottom();
    bottom.SetTrueMonths(true);
    // The bottom axis counts days from the start of the display range, the unit in which DrawChart
    // places its bars.
    if (FCal) {
        const TMonthRange& display = *FCal->Display();
        bottom.SetStartMonth(display.StartMonth());
        bottom.SetStartYear(display.StartYear());
        bottom.SetMinValue(0.0f);
        bottom.SetMaxValue(static_cast<float>(display.Days()));
    }
}

void TFrameLandUse::DrawChart(Canvas& canvas, const TRect& rect, bool isPrinting) {
    if (!FPeriods || !FCal) return;
    TPlotFrame& plot = Plot();
    setUpPlot(plot, isPrinting);
    TLandPeriodSet& periods = FPeriods->Display();
    // The total is the height of the first, tallest series, so the largest total makes room for
    // the whole stack. Without periods the maximum is 0.
    float highest = periods.Count() > 0 ? periods.GetPeriod(0)->Data().Area().Total() : 0.0f;
    for (int i = 1; i < periods.Count(); ++i)
        highest = std::max(highest, periods.GetPeriod(i)->Data().Area().Total());
    plot.AxisLeft().SetMaxValue(highest);
    PaintPlotPicture(
        plot, canvas, rect, rect,
        [this, &plot, &periods](Canvas&, const TRect&) {
            // Series outside, periods inside: one series is drawn across the whole range before
            // the next covers its lower part.
            for (const Series& series : ChartSeries()) {
                const TColor color = LegendColor(series.ColorOf);
                int previous = 0;
                float first = 0.0f;
                for (int i = 0; i < periods.Count(); ++i) {
                    TLandPeriod& period = *periods.GetPeriod(i);
                    // A bar is as wide as its period is long: periods of 31 and 28 days cover 0 to
                    // 31 and 31 to 59. It begins where the one before ended, so the areas join
                    // without gaps.
                    const float last = first + static_cast<float>(period.Days());
                    // A clear style fills the bar in its colour; the others hatch it.
                    plot.DrawBar(first, last, series.Height(period.Data().Area()), color,
                                 BrushStyle::Clear, i == 0, i == periods.Count() - 1, previous);
                    first = last;
                }
            }
        },
        nullptr, false);
    // Comes after the bars, which would otherwise cover the grid lines.
    plot.RedrawGrid();
    // The plot is used again after this call but the canvas is the caller's, so the plot lets go
    // of it and leaves print mode.
    plot.SetPrinting(false);
    plot.SetCanvas(nullptr);
}

// Lays out the chart as one large cell over columns 0 to 5 and the legend in column 6. Printed,
// the legend has a row for each entry; on screen it is all in row 0.
void TFrameLandUse::GetPlotCell(TReportCell& cell) {
    InitBasicCell(cell);
    cell.Color = clWhite;
    cell.Frame.Hide();
    // On screen the grid shows a plot group's first row alone, as tall as the view allows: the
    // chart fills it and the legend's column draws every entry there.
    const int rows = cell.Preview ? 1 : PlotRows;
    if (cell.Col == PlotCols - 1) {
        cell.ColWidth = LandUseLegendWidth;
        cell.Alignment = TCellAlignment::caLeft;
        cell.Frame.Right.Show();
        // Row 0 stays free above the legend: entry 0 is in row 1, and a full legend of seven ends
        // in row 7.
        const int entry = cell.Row - 1;
        if (entry >= 0 && entry < static_cast<int>(FLegend.size())) {
            cell.OwnerDraw = true;
            cell.SetText(FLegend[static_cast<std::size_t>(entry)].Caption);
        }
        if (cell.Preview && cell.Row == 0 && !FLegend.empty()) cell.OwnerDraw = true;
    }
    if (cell.Col == 0) {
        cell.Frame.Left.Show();
        if (cell.Row == 0) {
            // The chart cell covers all rows, 1 on screen or 20 printed. Its own row number is 0,
            // so in print the last-row test below would miss it; its bottom line is therefore set
            // here.
            cell.ColSpan = PlotCols - 1;
            cell.RowSpan = rows;
            cell.OwnerDraw = true;
            cell.Frame.Bottom.Show();
        }
    }
    if (cell.Row == 0) cell.Frame.Top.Show();
    if (cell.Row == rows - 1) cell.Frame.Bottom.Show();
}

void TFrameLandUse::DrawPlotCell(TReportCellDraw& cell) {
    if (cell.Col == 0 && cell.Row == 0) {
        // The background comes first, then the chart, then the frame once more, so that its lines
        // lie over the chart.
        cell.Draw();
        if (cell.Canvas) DrawChart(*cell.Canvas, cell.AsRect(), !cell.Preview);
        cell.DrawFrame();
        return;
    }
    if (cell.Col != PlotCols - 1) {
        cell.Draw();
        return;
    }
    if (cell.Preview && cell.Row == 0) {
        // Entry i in the place of row i + 1 of the twenty.
        const int top = cell.Top;
        const int left = cell.Left;
        const int right = cell.Right;
        // Each entry gets a twentieth of the cell, rounded down: a cell 400 high gives 20, so
        // entry 0 lies 20 to 40 below the top and entry 6 lies 140 to 160. A cell less than 20
        // high gives 0, and the loop draws nothing.
        const int height = (cell.Bottom - cell.Top) / PlotRows;
        cell.Draw();
        for (std::size_t i = 0; i < FLegend.size() && height > 0; ++i) {
            cell.Left = left;
            cell.Right = right;
            cell.Top = top + static_cast<int>(i + 1) * height;
            cell.Bottom = cell.Top + height;
            cell.SetText(FLegend[i].Caption);
            cell.Frame.Hide();
            cell.DrawLegendItem(FLegend[i].Color);
        }
        return;
    }
    // Row 0 gives entry -1, and rows past the legend give one too large; both are drawn as plain
    // cells.
    const int entry = cell.Row - 1;
    if (entry >= 0 && entry < static_cast<int>(FLegend.size())) {
        cell.DrawLegendItem(FLegend[static_cast<std::size_t>(entry)].Color);
        return;
    }
    cell.Draw();
}

void TFrameLandUse::GetHeaderCell(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfClassic);
    cell.Frame.Hide();
    if (cell.Col < 0 || cell.Col > FMaxCol) return;
    // A hidden column keeps its number and loses its width, so the captions, ColumnValue and the
    // frame rules can rely on fixed column numbers.
    if (cell.Col == 7 && !FShowUndev) cell.ColWidth = 0;
    if (cell.Col == 9 && !FShowEffec) cell.ColWidth = 0;
    if (cell.Col == 2) cell.TextColor = LandUseGrey;
    if (cell.Row == 0) cell.Frame.Top.Show();
    if (cell.Col == 0) {
        cell.Frame.Left.Show();
        cell.Frame.Right.Show();
        if (cell.Row == 0) {
            cell.RowSpan = 2;
            cell.OwnerDraw = true;
            cell.SetText(LandUseColumnCaptions[0]);
        }
        return;
    }
    if (cell.Col == FMaxCol && cell.Preview) cell.Frame.Right.Shadow();
    // Column 7 closes the block of land uses with a line. When it is hidden, column 6 is the last
    // one visible and draws the line as well.
    if ((cell.Col == 6 && !FShowUndev) || cell.Col == 7) cell.Frame.Right.Show();
    if (cell.Col == 8) cell.Frame.Left.Show();
    cell.SetText(cell.Row == 0 ? LandUseColumnCaptions[cell.Col] : "Area");
}

void TFrameLandUse::GetDataCell(TReportCell& cell) {
    InitBasicCell(cell);
    cell.Frame.Hide();
    if (!FPeriods || !FCal || cell.Row < 0 || cell.Row > FMaxRow) return;
    if (cell.Col == 7 && !FShowUndev) cell.ColWidth = 0;
    if (cell.Col == 9 && !FShowEffec) cell.ColWidth = 0;
    cell.Color = cell.Row % 2 == 1 ? GetRowShading(cell.Preview) : clWhite;
    if (cell.Col == 0) cell.Frame.Left.Show();
    if (cell.Col == 0 || (cell.Col == 6 && !FShowUndev) || cell.Col == 7) cell.Frame.Right.Show();
    if (cell.Col == 8) cell.Frame.Left.Show();
    if (cell.Col == FMaxCol && cell.Preview) cell.Frame.Right.Shadow();
    if (cell.Row == FMaxRow) cell.Frame.Bottom.Show();
    // A grey line closes each month's three thirds.
    if (TenDaily && cell.Col > 0 && cell.Row % 3 == 2 && cell.Row != FMaxRow) {
        // These are rows 2, 5, 8 and so on. The last row is left out so that the table's closing
        // line keeps its normal colour.
        cell.Frame.Bottom.Show();
        cell.Frame.Bottom.Color = LandUseGrey;
    }
    std::int32_t code = 0;
    std::int32_t subCode = 0;
    rowPeriod(cell.Row, code, subCode);
    if (cell.Col == 0) {
        cell.Alignment = TCellAlignment::caCenter;
        if (TenDaily) {
            // The month cell sits in the first third's row and spans the other two, whose own
            // cells stay empty. It is white because the row shading alternates within a month, and
            // it sets its own bottom line because the grey-line rule skips column 0.
            cell.Color = clWhite;
            if (cell.Row % 3 != 0) return;
            cell.RowSpan = 3;
            cell.Frame.Bottom.Show();
        }
        if (const TMonth* month = FCal->Display()->GetMonthByCode(code))
            cell.SetText(month->GetShortCaption1(m_isAligned));
        return;
    }
    if (cell.Col > FMaxCol) return;
    cell.Decimals = 1;
    cell.BlankZero = true;
    cell.Alignment = TCellAlignment::caCenterRight;
    cell.WideStr = "0000";
    if (cell.Col == 2) cell.TextColor = LandUseGrey;
    // A period without land data leaves its cell empty, and BlankZero makes a zero area look the
    // same.
    if (TLandPeriodSet* set = FPeriods->GetMonthByCode(code, subCode))
        cell.SetAsFloat(ColumnValue(cell.Col, set->Data().Area()));
}

void TFrameLandUse::GetTotalCell(TReportCell& cell) {
    InitBasicCell(cell);
    cell.Frame.Hide();
    if (!FPeriods || cell.Col < 0 || cell.Col > FMaxCol) return;
    if (cell.Col == 7 && !FShowUndev) cell.ColWidth = 0;
    if (cell.Col == 9 && !FShowEffec) cell.ColWidth = 0;
    cell.Color = clWhite;
    cell.Frame.Top.Show();
    if (cell.Preview) cell.Frame.Bottom.Shadow();
    if (cell.Col == 0) cell.Frame.Left.Show();
    if (cell.Col == 0 || (cell.Col == 6 && !FShowUndev) || cell.Col == 7) cell.Frame.Right.Show();
    if (cell.Col == 8) cell.Frame.Left.Show();
    if (cell.Col == FMaxCol && cell.Preview) cell.Frame.Right.Shadow();
    if (cell.Col == 0) {
        cell.Alignment = TCellAlignment::caCenter;
        cell.SetText("Average");
        return;
    }
    cell.Decimals = 1;
    cell.BlankZero = true;
    cell.Alignment = TCellAlignment::caCenterRight;
    cell.WideStr = "0000";
    if (cell.Col == 2) cell.TextColor = LandUseGrey;
    // Taken from the display range's own period set, not added up from the rows above, so the
    // choice of months or thirds does not enter into it.
    cell.SetAsFloat(ColumnValue(cell.Col, FPeriods->Display().Data().Area()));
}

}  // namespace verdane
