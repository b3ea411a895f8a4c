/*
 * Shows pasture cover split into green leaf, dead and stem, as a stacked chart and as a table with
 * the cover's quality. Refresh resolves the selection to model periods and a calendar and sizes
 * the table; chart and cells read their values later, when the grid asks for them. The table runs
 * by month or, with TenDaily set, by three parts of each month, and its first row holds the
 * opening values. In diagnostic mode a block or farm also gets a line for the controlled
 * percentage on the right axis.
 */
#include "screens/21-pasture/reports/FrameQuality.h"

#include "Common/Calendar.h"
#include "Common/ProgramSwitches.h"
#include "Common/StoreObject.h"
#include "Common/TypeCode.h"
#include "Common/VerdanePalette.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "model/CoverField.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/rtl/ProcessState.h"
#include "plot/PlotFrame.h"
#include "screens/21-pasture/growth/GrowthReportSource.h"
#include "screens/21-pasture/reports/PlotLegendColumn.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>

namespace verdane {

const TFrameDisplayClass& TFrameQuality::Class() {
    return DeclareFrameDisplayClass<TFrameQuality>("TFrameQuality", TFramePlotReport::Class(),
                                                   {"Pasture Quality", "quality", 352});
}

namespace {

// The grid group every quality screen shows, kept while the program runs.
int g_qualityGroup = 0;

// Registration happens as a side effect of initializing this constant, whose value is not used.
[[maybe_unused]] const bool qualityGroupResetRegistered =
    RegisterProcessStateReset("FrameQuality.Group", [] { g_qualityGroup = 0; });

constexpr TColor QualityGrey = RGB(128, 128, 128);
constexpr TColor QualityHeaderGrey = RGB(224, 224, 224);

// The column is built on the first call and then shared by all quality frames, so it may hold
// nothing that belongs to one frame. The entries run from the top of the legend in the reverse of
// the order in which DrawChart paints the areas.
const TPlotLegendColumn& qualityLegendColumn() {
    static const TPlotLegendColumn column{TFrameQuality::PlotRows,
                                          TFrameQuality::PlotCols,
                                          1.5,
                                          {{"Green Leaf", TFrameQuality::GreenColor},
                                           {"Dead", TFrameQuality::DeadColor},
                                           {"Stem", TFrameQuality::StemColor}}};
    return column;
}

}  // namespace

// Wires the grid to this frame. The callbacks hold a plain this pointer and are valid only during
// the frame's life.
TFrameQuality::TFrameQuality() {
    UnitAware = true;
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
    // FMaxCol is the index of the last column, not a count, hence the + 1 here and for the data
    // band.
    table.ColHeader().SetColCount(FMaxCol + 1);
    table.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    table.ColHeader().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawMonthHeaderCell(sender, cell);
    };
    table.ColHeader().OnClick = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        MonthHeaderClick(sender, cell);
    };
    table.Data().SetColCount(FMaxCol + 1);
    // The table has no rows until Refresh knows the calendar.
    table.Data().SetRowCount(0);
    table.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    RAdudIvaruvBand& rangeNote = grid.FootNote();
    rangeNote.SetColCount(1);
    rangeNote.SetRowCount(0);
    rangeNote.OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        InitRangeNoteCell(sender, cell);
    };
    // A starting value only: DrawChart replaces it with the highest cover of the display periods.
    Plot().AxisLeft().SetMaxValue(4200.0f);
    grid.SetSelGroup(std::clamp(g_qualityGroup, 0, 1));
}

// The group is saved on destruction, so a change made in one open screen does not affect others
// that are already open.
TFrameQuality::~TFrameQuality() {
    g_qualityGroup = FairReport().SelGroup();
}

// Everything taken from the source is overwritten on each call, including with null pointers, so
// nothing of the previous selection stays behind.
void TFrameQuality::Refresh() {
    TFramePlotReport::Refresh();
    EnableOutputs(true, true);
    RAdudIvaruv& grid = FairReport();
    grid.FootNote().SetRowCount(0);
    const TGrowthReportSource source = TGrowthReportSource::Of(SelObject());
    Title().SetCombined(source.IsAllFarms);
    FModelPeriods = source.Periods;
    FCal = source.Cal;
    m_isAllFarms = source.IsAllFarms;
    m_isAligned = source.IsAligned;
    if (source.IsRangeWarning) grid.FootNote().SetRowCount(1);
    const auto* named = dynamic_cast<TStoreObject*>(SelObject());
    const char code = named ? named->Code() : TypeCode::NoSelection;
    // The control line needs both a block or farm as selection and diagnostic mode. The flag is
    // worked out here once, and the axis and the chart follow it.
    FInclControl = (code == TypeCode::Block || code == TypeCode::Farm) && DiagnosticMode();
    TPlotAxis& right = Plot().AxisRight();
    right.SetShowCaptions(FInclControl);
    right.SetShowLabels(FInclControl);
    right.SetShowTickMarks(FInclControl);
    const int months = FCal ? FCal->Display()->Months().Count() : 0;
    // FMaxRow is the index of the last row. Row 0 is the "Start" row, so twelve months give
    // FMaxRow 12 and 13 rows, or 36 and 37 rows with TenDaily. Without a calendar the table has no
    // rows, not even the opening one.
    FMaxRow = TenDaily ? months * 3 : months;
    RAdudIvaruvGroup& table = grid.GetGroups(TableGroup);
    table.Data().SetRowCount(FCal ? FMaxRow + 1 : 0);
    // Switching between monthly and ten-day rows changes which date cells span three rows, so old
    // spans must go before the cells are asked for again.
    for (int g = 0; g < grid.GroupCount(); ++g) {
        RAdudIvaruvGroup& group = grid.GetGroups(g);
        group.ColHeader().ResetSpanInfo();
        group.Data().ResetSpanInfo();
    }
    grid.Invalidate();
}

// Prepares the plot before each drawing for either preview or print. The top of the left axis is
// missing here because it depends on model results, which DrawChart fetches afterwards.
void TFrameQuality::setUpPlot(TPlotFrame& plot, bool isPrinting) const {
    plot.SetColorBackground(clWhite);
    plot.SetColorPlot(clWhite);
    plot.SetColorGrid(QualityGrey);
    plot.SetSolidGrids(isPrinting);
    plot.SetPrinting(isPrinting);
    plot.SetAspectRatio(1.618f);
    TPlotAxis& left = plot.AxisLeft();
    left.SetCaption1("kgDM/ha");
    left.SetRotateCaptions(true);
    left.SetShowGrid(true);
    left.SetMinValue(0.0f);
    TPlotAxis& right = plot.AxisRight();
    right.SetCaption1("Control %");
    right.SetMinValue(0.0f);
    // The scale ends above 100 so that a line at full control stays clear of the top edge.
    right.SetMaxValue(120.0f);
    right.SetShowGrid(false);
    right.SetShowCaptions(FInclControl);
    right.SetShowLabels(FInclControl);
    right.SetShowTickMarks(FInclControl);
    // The fonts are changed as copies and have to be set back for the colour to take effect.
    // Labels and caption then match the control line, which shows which axis it belongs to.
    PlotFont font = right.LabelFont();
    font.Color = ControlColor;
    right.SetLabelFont(font);
    font = right.Caption1Font();
    font.Color = ControlColor;
    right.SetCaption1Font(font);
    TPlotAxis& bottom = plot.AxisBottom();
    bottom.SetShowGrid(true);
    bottom.SetTrueMonths(true);
    // The bottom axis runs in days from the display start, the unit in which the drawing below
    // adds up period lengths.
    if (FCal) {
        const TMonthRange& range = *FCal->Display();
        bottom.SetStartMonth(range.StartMonth());
        bottom.SetStartYear(range.StartYear());
        bottom.SetMinValue(0.0f);
        bottom.SetMaxValue(static_cast<float>(range.Days()));
    }
}

void TFrameQuality::DrawChart(Canvas& canvas, const TRect& rect, bool isPrinting) {
    if (!FModelPeriods || !FCal) return;
    TPlotFrame& plot = Plot();
    setUpPlot(plot, isPrinting);
    // The run comes before the display set and its maximum are read, since both the scale and the
    // areas depend on the results.
    FModelPeriods->ForceRun(false);
    TModelPeriodSet& display = FModelPeriods->Display();
    plot.AxisLeft().SetMaxValue(display.MaxCover1());
    PaintPlotPicture(
        plot, canvas, rect, rect,
        [&](Canvas& target, const TRect&) {
            const int count = display.Count();
            // Each series is measured from zero, not from the one below it: total cover in the
            // stem colour, cover without stem in the dead colour, then green cover.
            const struct {
                TColor Color;
                float (*Start)(const TPastureData&);
                float (*Finish)(const TPastureData&);
            } series[] = {
                {StemColor, [](const TPastureData& p) { return p.StartCover(); },
                 [](const TPastureData& p) { return p.FinishCover(); }},
                {DeadColor, [](const TPastureData& p) { return p.StartNonStem(); },
                 [](const TPastureData& p) { return p.FinishNonStem(); }},
                {GreenColor,
                 [](const TPastureData& p) { return p.GreenCover().Start().PerGrazeHa(); },
                 [](const TPastureData& p) { return p.GreenCover().Finish().PerGrazeHa(); }},
            };
            // Later areas paint over earlier ones, so the order of the series is what makes the
            // stack. With a total of 2500, 2000 without stem and 1500 green, 500 of stem and 500
            // of dead stay visible above the 1500 of green. Reversing the order would hide the
            // smaller areas.
            for (const auto& s : series) {
                // Position and previous start again for each series, because every one begins at
                // the left edge of the chart.
                int previous = 0;
                float x = 0.0f;
                for (int i = 0; i < count; ++i) {
                    TModelPeriod& period = *display.GetPeriod(i);
                    const TPastureData& pasture = period.Data().Pasture();
                    const float x2 = x + static_cast<float>(period.Days());
                    // A clear style fills the area in its colour; solid would fill it black.
                    plot.DrawPolyBar(x, s.Start(pasture), x2, s.Finish(pasture), s.Color,
                                     BrushStyle::Clear, i == 0, i == count - 1, previous);
                    x = x2;
                }
            }
            // This ends the painting callback only; the grid is still redrawn and the plot reset
            // after it.
            if (!FInclControl) return;
            TPlotAxis& right = plot.AxisRight();
            target.pen().Color = ControlColor;
            target.pen().Width = 2;
            target.pen().Style = PenStyle::Solid;
            float x = 0.0f;
            // Draws a stepped line: the pen moves to the first point, then each period adds a
            // vertical piece at its start and a level piece across its days. A controlled fraction
            // of 0.8 becomes 80 on the right axis.
            for (int i = 0; i < count; ++i) {
                TModelPeriod& period = *display.GetPeriod(i);
                const int y = right.Position(period.Controlled() * 100.0f);
                const float x2 = x + static_cast<float>(period.Days());
                if (i == 0)
                    target.moveTo(plot.AxisBottom().Position(x), y);
                else
                    target.lineTo(plot.AxisBottom().Position(x), y);
                target.lineTo(plot.AxisBottom().Position(x2), y);
                x = x2;
            }
            // The pen belongs to the canvas, so the wider line is undone before other drawing uses
            // it.
            target.pen().Width = 1;
        },
        nullptr, false);
    // The filled areas hide the grid lines, which are therefore drawn again on top.
    plot.RedrawGrid();
    plot.SetPrinting(false);
    // The canvas is the caller's and may be gone after this call, so the plot must not keep
    // pointing to it.
    plot.SetCanvas(nullptr);
}

void TFrameQuality::GetPlotCell(TReportCell& cell) {
    qualityLegendColumn().GetCell(cell);
}

void TFrameQuality::DrawPlotCell(TReportCellDraw& cell) {
    // The shared column decides where the chart goes within the cells; the lambda supplies this
    // frame's drawing for it.
    qualityLegendColumn().DrawCell(cell,
                                   [this](Canvas& canvas, const TRect& rect, bool isPrinting) {
                                       DrawChart(canvas, rect, isPrinting);
                                   });
}

void TFrameQuality::GetHeaderCell(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfParchment);
    cell.Color = QualityHeaderGrey;
    cell.Frame.Hide();
    // Besides skipping stray cells, this test bounds the column index used for the table of
    // captions below, which has entries for columns 0 to 5. A higher FMaxCol needs more captions.
    if (cell.Col < 0 || cell.Col > FMaxCol || cell.Row < 0 || cell.Row > 1) return;
    if (cell.Row == 0) cell.Frame.Top.Show();
    if (cell.Row == 1) cell.Frame.Bottom.Show();
    if (cell.Col == 0) cell.Frame.Left.Show();
    if (cell.Col == FMaxCol) cell.Frame.Right.Shadow();
    static const char* const second[] = {"", "Green", "Dead", "Stem", "Total", "MJME/kgDM"};
    if (cell.Col == 0) {
        // The date heading spans both rows, so the cell under it in row 1 is left without text.
        if (cell.Row != 0) return;
        cell.RowSpan = 2;
        cell.OwnerDraw = true;
        cell.SetText("Date");
        return;
    }
    if (cell.Row == 1) {
        cell.SetText(second[cell.Col]);
        return;
    }
    // The unit heading starts in column 1 and spans the four cover columns; columns 2 to 4 get no
    // text of their own in this row.
    if (cell.Col == 1) {
        cell.ColSpan = 4;
        cell.SetText(TenDaily ? "kgDM/ha (End of Period)" : "kgDM/ha (End of Month)");
    } else if (cell.Col == 5) {
        cell.SetText("Total Cover");
    }
}

// Translates a table row to its model periods. Row 0 is the opening row and has no period of its
// own, so it gives null, and row 1 maps to index 0.
TModelPeriodSet* TFrameQuality::setOfRow(int row) const {
    if (!FModelPeriods || !FCal || row < 1) return nullptr;
    const TGrowthMonthRows rows{FCal, TenDaily};
    return rows.SetOf(*FModelPeriods, row - 1);
}

void TFrameQuality::GetDataCell(TReportCell& cell) {
    InitBasicCell(cell);
    cell.Frame.Hide();
    if (!FCal || cell.Row < 0 || cell.Row > FMaxRow || cell.Col < 0 || cell.Col > FMaxCol) return;
    // Odd rows are shaded and even rows, the "Start" row included, are white.
    const TColor shade = cell.Row % 2 == 1 ? GetRowShading(cell.Preview) : clWhite;
    cell.Color = shade;
    if (cell.Col == 0) cell.Frame.Left.Show();
    if (cell.Col == FMaxCol) cell.Frame.Right.Shadow();
    if (cell.Row == 0) cell.Frame.Top.Show();
    if (cell.Row == FMaxRow) cell.Frame.Bottom.Shadow();
    const TGrowthMonthRows rows{FCal, TenDaily};
    // The place of a row within its month, 1 to 3: rows 1, 2 and 3 give 1, 2 and 3, and row 4
    // gives 1 again. It is 0 for the opening row and for monthly rows, which switches off the
    // month borders below.
    const int part = TenDaily && cell.Row > 0 ? (cell.Row - 1) % 3 + 1 : 0;
    if (cell.Col == 0) {
        // The header style is applied over the basic one, so the frame, alignment and colour are
        // set again after it.
        InitHeader2Cell(cell, TReportFormat::rfParchment);
        cell.Frame.Hide();
        cell.Frame.Left.Show();
        cell.Alignment = TCellAlignment::caCenter;
        cell.Color = TenDaily && cell.Row > 0 ? clWhite : shade;
        if (cell.Row == FMaxRow) cell.Frame.Bottom.Shadow();
        if (cell.Row == 0) {
            cell.Frame.Top.Show();
            if (TenDaily) cell.Frame.Right.Show();
            cell.SetText("Start");
            return;
        }
        const TMonth* month = rows.MonthOf(cell.Row - 1);
        if (!month) return;
        if (TenDaily) {
            // The first part carries the month's caption over three rows; parts 2 and 3 lie under
            // that span.
            if (part != 1) return;
            cell.RowSpan = 3;
            cell.Frame.Top.Show();
            cell.Frame.Top.Color = QualityGrey;
            cell.Frame.Bottom.Show();
            cell.Frame.Bottom.Color = QualityGrey;
        }
        cell.SetText(month->GetShortCaption1(IsOffset()));
        return;
    }
    // This call sets the cell's look anew, so the shade and borders chosen above have to be
    // applied a second time.
    InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::mePast);
    cell.Color = shade;
    cell.Frame.Hide();
    if (cell.Col == FMaxCol) cell.Frame.Right.Shadow();
    if (cell.Row == FMaxRow) cell.Frame.Bottom.Shadow();
    if (cell.Row == 0 && TenDaily && cell.Col == 1) cell.Frame.Left.Show();
    // With ten-day rows, a grey line above part 1 and below part 3 groups the three rows of a
    // month.
    if (part == 1) {
        cell.Frame.Top.Show();
        cell.Frame.Top.Color = QualityGrey;
    }
    if (part == 3) {
        cell.Frame.Bottom.Show();
        cell.Frame.Bottom.Color = QualityGrey;
    }
    cell.Alignment = TCellAlignment::caCenterRight;
    cell.WideStr = "0000";
    cell.Decimals = cell.Col == 5 ? 1 : 0;
    cell.BlankZero = true;
    // The formatting is finished before this point, so a cell without periods still looks like
    // part of the table.
    if (!FModelPeriods) return;
    FModelPeriods->ForceRun(false);
    // The opening row reads the start values of the first display month, while the rows below read
    // the finish values of their own period. Row 0 and row 1 therefore show both ends of the same
    // first month when the rows are monthly.
    if (cell.Row == 0) {
        const TMonth* first = rows.MonthOf(0);
        TModelPeriodSet* set = first ? FModelPeriods->GetMonthByCode(first->Code(), 0) : nullptr;
        if (!set) return;
        const TPastureData& pasture = set->Data().Pasture();
        switch (cell.Col) {
            case 1:
                cell.SetAsFloat(pasture.GreenCover().Start().PerGrazeHa());
                break;
            case 2:
                cell.SetAsFloat(pasture.DeadCover().Start().PerGrazeHa());
                break;
            case 3:
                cell.SetAsFloat(pasture.StemCover().Start().PerGrazeHa());
                break;
            case 4:
                cell.SetAsFloat(pasture.StartCover());
                break;
            case 5:
                cell.SetAsFloat(pasture.Cover().QualStart());
                break;
            default:
                break;
        }
        return;
    }
    // A row without periods stays blank instead of showing a zero or the values of a neighbour.
    TModelPeriodSet* set = setOfRow(cell.Row);
    if (!set) return;
    const TPastureData& pasture = set->Data().Pasture();
    switch (cell.Col) {
        case 1:
            cell.SetAsFloat(pasture.GreenCover().Finish().PerGrazeHa());
            break;
        case 2:
            cell.SetAsFloat(pasture.DeadCover().Finish().PerGrazeHa());
            break;
        case 3:
            cell.SetAsFloat(pasture.StemCover().Finish().PerGrazeHa());
            break;
        case 4:
            cell.SetAsFloat(pasture.FinishCover());
            break;
        case 5:
            cell.SetAsFloat(pasture.Cover().QualFinish());
            break;
        default:
            break;
    }
}

}  // namespace verdane
