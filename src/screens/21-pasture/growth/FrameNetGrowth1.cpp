/*
 * Shows pasture growth as three bar plots and a table, and offers the same screen to the Data Dump
 * without a window. Refresh does the preparation: it resolves the selection into model periods and
 * a calendar, runs the periods, then sets the axis floor and the row and column counts that the
 * cell callbacks rely on. ColumnValue supplies the figures for table, totals, axis floor and
 * nearly all bars. The plots share one plot frame, which DrawChart sets up anew for each drawing.
 * The selected group passes from one screen to the next through a file-level variable.
 */
#include "screens/21-pasture/growth/FrameNetGrowth1.h"

#include "Common/Calendar.h"
#include "Common/ProgramSwitches.h"
#include "Common/StoreObject.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "console/DataDumpFrame.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "model/SimpleField1.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/canvas/Canvas.h"
#include "platform/rtl/ProcessState.h"
#include "plot/PlotFrame.h"
#include "screens/21-pasture/growth/GrowthReportSource.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace verdane {

const TFrameDisplayClass& TFrameNetGrowth1::Class() {
    return DeclareFrameDisplayClass<TFrameNetGrowth1>("TFrameNetGrowth1", TFramePlotReport::Class(),
                                                      {"Pasture Growth", "netgrowth", 321});
}

namespace {

// The grid group every net growth screen shows, kept while the program runs.
int g_netGrowthGroup = 0;

[[maybe_unused]] const bool netGrowthGroupResetRegistered =
    RegisterProcessStateReset("FrameNetGrowth1.Group", [] { g_netGrowthGroup = 0; });

constexpr TColor NetGrowthGrey = RGB(128, 128, 128);
constexpr TColor NetGrowthHeaderGrey = RGB(224, 224, 224);
constexpr TColor NetGrowthPlotBackground = RGB(232, 232, 232);
constexpr TColor NetGrowthMagenta = RGB(255, 0, 255);
constexpr float NetGrowthAspectRatio = 1.618f;
constexpr double NetGrowthLegendWidth = 1.5;

struct NetGrowthLegendRow {
    const char* Caption;
    TColor Color;
};

// The rows are matched by colour to the passes in DrawChart, so the two must change together. A
// group outside 0 to 2 gets the empty list; both lists are static because the caller receives a
// reference.
const std::vector<NetGrowthLegendRow>& netGrowthLegend(int group) {
    static const std::vector<NetGrowthLegendRow> legends[3] = {
        {{"Potential Growth", TFrameNetGrowth1::PotentialColor},
         {"Nitrogen Boost", TFrameNetGrowth1::BoostColor}},
        {{"Loss of Potential", TFrameNetGrowth1::LossColor},
         {"Decay", TFrameNetGrowth1::DecayColor},
         {"Net Growth", TFrameNetGrowth1::PotentialColor}},
        {{"Net Growth", TFrameNetGrowth1::PotentialColor}},
    };
    static const std::vector<NetGrowthLegendRow> none;
    return group >= 0 && group < 3 ? legends[group] : none;
}

const char* const NetGrowthHeader[2][10] = {
    {"kgDM/ha/d", "Potential", "Adjusted for", "Nitrogen", "Adjusted", "Loss of", "Decay", "Net",
     "LAI", "Other"},
    {"", "Growth", "Crop Area", "Boost", "+ N", "Potential", "", "Growth", "Loss", "Loss"},
};

const char* const NetGrowthPlotNote =
    "\"Net Pasture Demand\" - Calculated from total stock demand less that supplied from "
    "supplements, plus the change in cover.";

// The screen as the Data Dump reads it: no window, a plan selected, the table's comma text.
class NetGrowthDataDumpFrame : public TDataDumpFrame {
public:
    void SetTenDaily(bool value) override { m_screen.TenDaily = value; }
    void SetSelObject(TStoreObject* object) override { m_screen.SetSelObject(object); }
    void SetTag1(int value) override { m_screen.Tag1 = value; }
    void GetCSV1(std::vector<std::string>& ACSV) override { m_screen.GetCSV1(ACSV); }

private:
    // The screen is a plain member, so it ends with this frame, and its destructor then writes the
    // remembered group just as a visible screen's does.
    TFrameNetGrowth1 m_screen;
};

// Registers a factory rather than an instance: each call builds a new frame with a screen of its
// own.
const DataDumpFrameScope netGrowthDataDumpRegistration(
    "TFrameNetGrowth1",
    []() -> std::unique_ptr<TDataDumpFrame> { return std::make_unique<NetGrowthDataDumpFrame>(); });

}  // namespace

// Gives the lowest top the left axis may have, in steps of 10 and never under 20. A single peak of
// 50 becomes 55 with a tenth added, is cut to 50 and then raised to 60. An empty list, or one
// without a positive peak, ends at 10 and is lifted to 20.
float TFrameNetGrowth1::AxisFloor(const std::vector<float>& peaks) {
    float highest = 0.0f;
    for (float peak : peaks)
        if (peak > highest) highest = peak * 1.1f;
    const float floor = std::trunc(highest / 10.0f) * 10.0f + 10.0f;
    return std::max(floor, 20.0f);
}

// isAbsolute wins over isDaily and gives the whole amount, divided by neither area nor days.
// Otherwise column 1 is per farm hectare and the others per grazing hectare, so columns 1 and 2
// differ in their area as well as in their field. A column outside 1 to 9 gives 0.
float TFrameNetGrowth1::ColumnValue(int col, const TModelData& data, bool isDaily,
                                    bool isAbsolute) {
    const TGrowthData& growth = data.Pasture().Growth();
    const TFeedData& feed = data.Feed();
    auto graze = [&](const TSimpleField& field) {
        if (isAbsolute) return field.Total();
        return isDaily ? field.DailyPerGrazeHa() : field.PerGrazeHa();
    };
    // With 40 adjusted, 5 boost, 42 gross, 6 decay, 35 net and 1 LAI loss, column 4 is 45, column
    // 5 is 45 - 42 = 3 and column 9 is 45 - 6 - 35 - 1 = 3. All terms go through graze, so they
    // share one unit and can be added.
    const float adjN = graze(growth.Adj2()) + graze(growth.NBoost());
    switch (col) {
        case 1:
            if (isAbsolute) return growth.Pot2().Total();
            return isDaily ? growth.Pot2().DailyPerFarmHa() : growth.Pot2().PerFarmHa();
        case 2:
            return graze(growth.Adj2());
        case 3:
            return graze(growth.NBoost());
        case 4:
            return adjN;
        case 5:
            return adjN - graze(feed.GrossGrowth());
        case 6:
            return graze(feed.Decay());
        case 7:
            return graze(growth.Net2());
        case 8:
            return graze(growth.LAILoss2());
        case 9:
            return adjN - graze(feed.Decay()) - graze(growth.Net2()) - graze(growth.LAILoss2());
        default:
            return 0.0f;
    }
}

TFrameNetGrowth1::TFrameNetGrowth1() {
    UnitAware = true;
    HideTabs = true;
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpNone);
    grid.SetGroupCount(4);
    static const char* const captions[] = {"Pasture Growth", "Potential Growth", "Net Growth",
                                           "Table"};
    for (int g = 0; g < TableGroup; ++g) {
        RAdudIvaruvGroup& plot = grid.GetGroups(g);
        plot.Caption = captions[g];
        plot.IsPlot = true;
        plot.IncludeWhenExporting = false;
        plot.MaxColWidth = 100;
        plot.Data().SetColCount(PlotCols);
        plot.Data().SetRowCount(PlotRows);
        // g is captured by value, so each plot's callbacks keep their own group number after the
        // loop has ended.
        plot.Data().OnGetCell = [this, g](RAdudIvaruv&, TReportCell& cell) {
            GetPlotCell(g, cell);
        };
        plot.Data().OnDrawCell = [this, g](RAdudIvaruv&, TReportCellDraw& cell) {
            DrawPlotCell(g, cell);
        };
        RAdudIvaruvBand& note = plot.FootNote();
        note.SetColCount(1);
        note.SetRowCount(g == 0 ? 0 : 1);
        note.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetPlotNoteCell(cell); };
    }
    RAdudIvaruvGroup& table = grid.GetGroups(TableGroup);
    table.Caption = captions[TableGroup];
    table.IncludeWhenExporting = true;
    table.MaxColWidth = 100;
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
    // The row count stays 0 until Refresh knows the periods. Refresh also sets the column counts
    // again, since the diagnostic columns can come and go.
    table.Data().SetRowCount(0);
    table.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    table.Total().SetColCount(FMaxCol + 1);
    table.Total().SetRowCount(0);
    table.Total().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetTotalCell(cell); };
    RAdudIvaruvBand& rangeNote = grid.FootNote();
    rangeNote.SetColCount(1);
    rangeNote.SetRowCount(0);
    rangeNote.OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        InitRangeNoteCell(sender, cell);
    };
    Plot().SetColorBackground(NetGrowthPlotBackground);
    Plot().AxisLeft().SetMaxValue(80.0f);
    PressSubButton(g_netGrowthGroup);
}

TFrameNetGrowth1::~TFrameNetGrowth1() {
    g_netGrowthGroup = FairReport().SelGroup();
}

// The clamp keeps a remembered value within the existing groups: -1 becomes 0 and 9 becomes
// TableGroup. The button is stored first because SubButtonClick reads it.
void TFrameNetGrowth1::PressSubButton(int group) {
    m_pressedButton = std::clamp(group, 0, TableGroup);
    SubButtonClick();
}

void TFrameNetGrowth1::SubButtonClick() {
    FairReport().SetSelGroup(m_pressedButton);
    FairReport().Invalidate();
}

void TFrameNetGrowth1::RefreshColor() {
    TFramePlotReport::RefreshColor();
    if (OnRefreshColor) OnRefreshColor();
}

void TFrameNetGrowth1::Refresh() {
    TFramePlotReport::Refresh();
    EnableOutputs(true, true);
    Title().SetIncludeObject(!Miniature());
    RAdudIvaruv& grid = FairReport();
    // Cleared on each refresh and set to 1 further down only if the source reports a range
    // warning, so an old warning does not stay.
    grid.FootNote().SetRowCount(0);
    // A miniature is put on the first plot. The pressed button is then taken from the grid, so it
    // follows this change too.
    if (Miniature()) grid.SetSelGroup(0);
    m_pressedButton = grid.SelGroup();
    FMaxTotRow = DiagnosticReports() ? 1 : 0;
    const TGrowthReportSource source = TGrowthReportSource::Of(SelObject());
    Title().SetCombined(source.IsAllFarms);
    FModelPeriods = source.Periods;
    FPlan = source.Plan;
    FBlock = source.Block;
    FCal = source.Cal;
    m_isAligned = source.IsAligned;
    if (source.IsRangeWarning) grid.FootNote().SetRowCount(1);
    // Columns 8 and 9, the LAI and other losses, exist only in diagnostic mode. Header, data and
    // total bands must all get the same count.
    FMaxCol = DiagnosticMode() ? 9 : 7;
    RAdudIvaruvGroup& table = grid.GetGroups(TableGroup);
    table.ColHeader().SetColCount(FMaxCol + 1);
    table.Data().SetColCount(FMaxCol + 1);
    table.Total().SetColCount(FMaxCol + 1);
    FYMax = 20.0f;
    // With nothing to show, the row counts are zeroed and the method returns before FModelPeriods
    // is used.
    if (!source.Any()) {
        FMaxRow = -1;
        table.Data().SetRowCount(0);
        table.Total().SetRowCount(0);
        grid.Invalidate();
        return;
    }
    // The periods have to be run before their data are read for the peaks.
    FModelPeriods->ForceRun(false);
    TModelPeriodSet& display = FModelPeriods->Display();
    // The peaks are daily values of column 4, adjusted growth plus nitrogen, whichever plot is
    // selected, so the three plots share the same minimum axis top.
    std::vector<float> peaks;
    peaks.reserve(static_cast<std::size_t>(display.Count()));
    for (int i = 0; i < display.Count(); ++i)
        peaks.push_back(ColumnValue(4, display.GetPeriod(i)->Data(), true, false));
    FYMax = AxisFloor(peaks);
    FMaxRow = TGrowthMonthRows{FCal, TenDaily}.Count() - 1;
    table.Data().SetRowCount(FMaxRow + 1);
    table.Total().SetRowCount(FMaxTotRow + 1);
    for (int g = 0; g < grid.GroupCount(); ++g) {
        RAdudIvaruvGroup& group = grid.GetGroups(g);
        group.ColHeader().ResetSpanInfo();
        group.Data().ResetSpanInfo();
        group.Total().ResetSpanInfo();
    }
    grid.Invalidate();
}

// Leaves the range of the left axis to DrawChart, since it depends on the group. The bottom axis
// counts days from the start of the displayed range, so 365 days run from 0 to 365.
void TFrameNetGrowth1::setUpPlot(TPlotFrame& plot, bool isPrinting) const {
    plot.SetColorBackground(NetGrowthPlotBackground);
    plot.SetColorPlot(clWhite);
    plot.SetColorGrid(NetGrowthGrey);
    plot.SetSolidGrids(isPrinting);
    plot.SetPrinting(isPrinting);
    plot.SetAspectRatio(NetGrowthAspectRatio);
    TPlotAxis& left = plot.AxisLeft();
    left.SetCaption1("kgDM/ha/d");
    left.SetCaption2("(grazing area)");
    left.SetRotateCaptions(true);
    left.SetShowGrid(true);
    TPlotAxis& bottom = plot.AxisBottom();
    bottom.SetShowGrid(true);
    bottom.SetTrueMonths(true);
    if (FCal) {
        const TMonthRange& range = *FCal->Display();
        bottom.SetStartMonth(range.StartMonth());
        bottom.SetStartYear(range.StartYear());
        bottom.SetMinValue(0.0f);
        bottom.SetMaxValue(static_cast<float>(range.Days()));
    }
}

void TFrameNetGrowth1::DrawChart(int group, Canvas& canvas, const TRect& rect, bool isPrinting) {
    if (!FModelPeriods || !FCal || group < 0 || group >= TableGroup) return;
    TPlotFrame& plot = Plot();
    setUpPlot(plot, isPrinting);
    TModelPeriodSet& periods = FModelPeriods->Display();
    // Indexed by group. The losses plot reaches from adjusted growth down to net growth, so it
    // takes its maximum from one and its minimum from the other.
    static const TPGRType highs[] = {TPGRType::pgrAdj2, TPGRType::pgrAdj2, TPGRType::pgrNet2};
    static const TPGRType lows[] = {TPGRType::pgrAdj2, TPGRType::pgrNet2, TPGRType::pgrNet2};
    const float hi = periods.GetMaxGrowthRate(highs[group]);
    const float lo = periods.GetMinGrowthRate(lows[group]);
    // A tenth of the spread is added at the top, and at the bottom only if the lowest rate is
    // negative. With hi 60 and lo -10 the axis runs from -17 to 67, and an FYMax of 70 then lifts
    // the top to 70. With lo 5 the bottom is 0.
    float top = hi + 0.1f * (hi - lo);
    float bottom = lo >= 0.0f ? 0.0f : lo - 0.1f * (hi - lo);
    top = std::max(top, FYMax);
    bottom = std::min(bottom, 0.0f);
    plot.AxisLeft().SetMinValue(bottom);
    plot.AxisLeft().SetMaxValue(top);
    const std::int32_t start = FCal->Display()->StartDateInt();
    struct Pass {
        TColor Color;
        float (*Value)(const TModelData& data);
    };
    // Each pass draws a whole sum, not a share of it, and later passes go on top. In the losses
    // plot the sums are adjusted growth with nitrogen, gross growth and net growth, so the gap
    // between the first two equals column 5, the loss of potential. Reordering the passes would
    // change which bar ends up on top.
    static const std::vector<Pass> passes[3] = {
        {{BoostColor, [](const TModelData& d) { return ColumnValue(4, d, true, false); }},
         {PotentialColor, [](const TModelData& d) { return ColumnValue(2, d, true, false); }}},
        {{LossColor, [](const TModelData& d) { return ColumnValue(4, d, true, false); }},
         {DecayColor, [](const TModelData& d) { return d.Feed().GrossGrowth().DailyPerGrazeHa(); }},
         {PotentialColor, [](const TModelData& d) { return ColumnValue(7, d, true, false); }}},
        {{PotentialColor, [](const TModelData& d) { return ColumnValue(7, d, true, false); }}},
    };
    PaintPlotPicture(
        plot, canvas, rect, rect,
        [&](Canvas& target, const TRect&) {
            const auto& list = passes[group];
            for (std::size_t p = 0; p < list.size(); ++p) {
                // The net growth of the losses plot is decay-coloured where negative.
                const bool isNet = group == 1 && p == 2;
                int previous = 0;
                for (int i = 0; i < periods.Count(); ++i) {
                    TModelPeriod& period = *periods.GetPeriod(i);
                    // Positions are days since the start of the display: a ten-day period that
                    // begins ten days in covers 10 to 20.
                    const float x1 = static_cast<float>(period.StartDateInt() - start);
                    const float x2 = x1 + static_cast<float>(period.Days());
                    const float value = list[p].Value(period.Data());
                    const TColor color = isNet && value < 0.0f ? DecayColor : list[p].Color;
                    plot.DrawBar(x1, x2, value, color, BrushStyle::Clear, i == 0,
                                 i == periods.Count() - 1, previous);
                }
            }
            // The zero line comes after the bars so that they do not cover it; it stands apart
            // from the bottom edge once the axis reaches below 0.
            target.pen().Color = clBlack;
            target.pen().Width = 1;
            target.pen().Style = PenStyle::Solid;
            const int y0 = plot.AxisLeft().Position(0.0f);
            target.moveTo(plot.AxisBottom().Position(0.0f), y0);
            target.lineTo(plot.AxisBottom().Position(plot.AxisBottom().MaxValue()), y0);
        },
        nullptr, false);
    plot.RedrawGrid();
    plot.SetPrinting(false);
    plot.SetCanvas(nullptr);
}

void TFrameNetGrowth1::GetPlotCell(int group, TReportCell& cell) {
    InitBasicCell(cell);
    cell.Color = clWhite;
    cell.Frame.Hide();
    const int rows = cell.Preview ? 1 : PlotRows;
    const auto& legend = netGrowthLegend(group);
    if (cell.Col == PlotCols - 1) {
        cell.ColWidth = NetGrowthLegendWidth;
        cell.Alignment = TCellAlignment::caLeft;
        if (cell.Row == 0) cell.Frame.Top.Show();
        if (cell.Row == rows - 1) cell.Frame.Bottom.Shadow();
        if (cell.Preview) cell.Frame.Right.Shadow();
        const int entry = cell.Row - 1;
        if (entry >= 0 && entry < static_cast<int>(legend.size())) {
            cell.OwnerDraw = true;
            cell.SetText(legend[static_cast<std::size_t>(entry)].Caption);
        }
        // The single legend cell of a preview has no entry of its own, yet DrawPlotCell has to
        // paint the whole legend into it.
        if (cell.Preview && cell.Row == 0) cell.OwnerDraw = true;
        return;
    }
    if (cell.Col == 0 && cell.Row == 0) {
        cell.ColSpan = PlotCols - 1;
        cell.RowSpan = rows;
        cell.OwnerDraw = true;
        cell.Frame.Top.Show();
        cell.Frame.Left.Show();
        cell.Frame.Bottom.Shadow();
    }
}

void TFrameNetGrowth1::DrawPlotCell(int group, TReportCellDraw& cell) {
    if (cell.Col == 0 && cell.Row == 0) {
        cell.Draw();
        if (cell.Canvas) DrawChart(group, *cell.Canvas, cell.AsRect(), !cell.Preview);
        cell.DrawFrame();
        return;
    }
    const auto& legend = netGrowthLegend(group);
    if (cell.Col != PlotCols - 1) {
        cell.Draw();
        return;
    }
    if (cell.Preview && cell.Row == 0) {
        // Entry i in the place of row i + 1 of the twenty.
        const int top = cell.Top;
        const int left = cell.Left;
        const int right = cell.Right;
        // A cell lower than PlotRows gives a height of 0, and the loop then draws nothing rather
        // than putting every entry at one spot.
        const int height = (cell.Bottom - cell.Top) / PlotRows;
        cell.Draw();
        for (std::size_t i = 0; i < legend.size() && height > 0; ++i) {
            cell.Left = left;
            cell.Right = right;
            cell.Top = top + static_cast<int>(i + 1) * height;
            cell.Bottom = cell.Top + height;
            cell.SetText(legend[i].Caption);
            cell.Frame.Hide();
            cell.DrawLegendItem(legend[i].Color);
        }
        return;
    }
    const int entry = cell.Row - 1;
    if (entry >= 0 && entry < static_cast<int>(legend.size())) {
        cell.DrawLegendItem(legend[static_cast<std::size_t>(entry)].Color);
        return;
    }
    cell.Draw();
}

void TFrameNetGrowth1::GetPlotNoteCell(TReportCell& cell) {
    InitBasicCell(cell);
    cell.Frame.Hide();
    cell.Color = Palette().Background.Face();
    cell.Alignment = TCellAlignment::caLeft;
    cell.SetText(NetGrowthPlotNote);
}

void TFrameNetGrowth1::GetHeaderCell(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfClassic);
    cell.Color = NetGrowthHeaderGrey;
    cell.Frame.Hide();
    if (cell.Col < 0 || cell.Col > FMaxCol || cell.Row < 0 || cell.Row > 1) return;
    if (cell.Row == 0) cell.Frame.Top.Show();
    if (cell.Row == 1) cell.Frame.Bottom.Show();
    if (cell.Col == 0) cell.Frame.Left.Show();
    if (cell.Col == FMaxCol && cell.Preview) cell.Frame.Right.Shadow();
    if (cell.Col >= 8) cell.TextColor = NetGrowthMagenta;
    // These two columns span both rows, so their second-row cells end here. Column 0 is
    // owner-drawn, which hands it to DrawMonthHeaderCell.
    if (cell.Col == 0 || cell.Col == 6) {
        if (cell.Row != 0) return;
        cell.RowSpan = 2;
        if (cell.Col == 0) cell.OwnerDraw = true;
    }
    cell.SetText(NetGrowthHeader[cell.Row][cell.Col]);
}

void TFrameNetGrowth1::GetDataCell(TReportCell& cell) {
    InitBasicCell(cell);
    cell.Frame.Hide();
    if (!FModelPeriods || !FCal || cell.Row < 0 || cell.Row > FMaxRow || cell.Col < 0 ||
        cell.Col > FMaxCol)
        return;
    // The grid may ask for a cell well after Refresh, so the run is requested again before any
    // period is read.
    FModelPeriods->ForceRun(false);
    const TGrowthMonthRows rows{FCal, TenDaily};
    const TMonth* month = rows.MonthOf(cell.Row);
    if (!month) return;
    cell.Color = cell.Row % 2 == 1 ? GetRowShading(cell.Preview) : clWhite;
    if (cell.Col == 0) cell.Frame.Left.Show();
    if (cell.Col == 0) cell.Frame.Right.Show();
    if (cell.Col == FMaxCol && cell.Preview) cell.Frame.Right.Shadow();
    if (cell.Row == FMaxRow) cell.Frame.Bottom.Show();
    // Ten-daily tables have three rows to a month: rows 3, 4 and 5 are the second month, ruled
    // above row 3 and below row 5.
    if (TenDaily && cell.Col > 0) {
        if (cell.Row % 3 == 0) {
            cell.Frame.Top.Show();
            cell.Frame.Top.Color = NetGrowthGrey;
        }
        if (cell.Row % 3 == 2) {
            cell.Frame.Bottom.Show();
            cell.Frame.Bottom.Color = NetGrowthGrey;
        }
    }
    if (cell.Col == 0) {
        InitHeader2Cell(cell, TReportFormat::rfClassic);
        cell.Frame.Hide();
        cell.Frame.Left.Show();
        cell.Frame.Right.Show();
        cell.Alignment = TCellAlignment::caCenter;
        if (TenDaily) {
            cell.Color = clWhite;
            // Only the month's first row carries the caption, in a cell that spans the other two.
            if (cell.Row % 3 != 0) return;
            cell.RowSpan = 3;
            cell.Frame.Bottom.Show();
        }
        cell.SetText(month->GetShortCaption1(m_isAligned));
        return;
    }
    // InitDataCell gets the whole cell to format, so the row shading is set aside and put back
    // after it.
    const TColor shade = cell.Color;
    InitDataCell(cell, TReportFormat::rfClassic, month->Era());
    cell.Color = shade;
    cell.Decimals = 1;
    cell.Alignment = TCellAlignment::caCenterRight;
    cell.WideStr = "0000";
    if (cell.Col >= 8) cell.TextColor = NetGrowthMagenta;
    // A row without a period set stays blank instead of showing 0.
    if (TModelPeriodSet* set = rows.SetOf(*FModelPeriods, cell.Row))
        cell.SetAsFloat(ColumnValue(cell.Col, set->Data(), true, false));
}

void TFrameNetGrowth1::GetTotalCell(TReportCell& cell) {
    InitBasicCell(cell);
    cell.Frame.Hide();
    if (!FModelPeriods || cell.Col < 0 || cell.Col > FMaxCol || cell.Row < 0 ||
        cell.Row > FMaxTotRow)
        return;
    cell.Color = clWhite;
    if (cell.Row == 0) cell.Frame.Top.Show();
    if (cell.Row == FMaxTotRow && cell.Preview) cell.Frame.Bottom.Shadow();
    if (cell.Col == 0) cell.Frame.Left.Show();
    if (cell.Col == 0) cell.Frame.Right.Show();
    if (cell.Col == FMaxCol && cell.Preview) cell.Frame.Right.Shadow();
    // Row 0 is the total per hectare over the displayed periods and row 1 the same in kilograms
    // for the whole area. isDaily is false for both, so neither is a daily rate.
    const bool isAbsolute = cell.Row == 1;
    if (isAbsolute) cell.TextColor = NetGrowthMagenta;
    if (cell.Col == 0) {
        cell.Alignment = TCellAlignment::caCenter;
        cell.SetText(isAbsolute ? "Total (kg DM)" : "Total (kg DM/ha)");
        return;
    }
    if (cell.Col >= 8) return;
    cell.Decimals = 0;
    cell.BlankZero = false;
    cell.Alignment = TCellAlignment::caCenterRight;
    cell.WideStr = "0000";
    cell.SetAsFloat(ColumnValue(cell.Col, FModelPeriods->Display().Data(), false, isAbsolute));
}

}  // namespace verdane
