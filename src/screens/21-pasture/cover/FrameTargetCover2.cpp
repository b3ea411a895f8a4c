/*
 * Shows a farm's target pasture cover as a plot above an editable table, one column per display
 * month. Refresh turns the selection into the plan, farm and calendar and works out the column
 * layout that both grid bands share; the cell handlers read these, so a change of selection or
 * calendar needs a Refresh first. An edit goes through TableAfterEdit into the farm's target and
 * ends in another Refresh, which invalidates the grid and asks for a repaint of the plot.
 * DrawPlotCell either places a separate plot panel over the cell on screen or paints the plot
 * straight into the cell for output.
 */
#include "screens/21-pasture/cover/FrameTargetCover2.h"

#include "Common/Calendar.h"
#include "Common/SharedTypes.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePersist.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "farm/Target.h"
#include "grid/PrintQueue.h"
#include "grid/ReportCell.h"
#include "grid/ReportTypes.h"
#include "grid/cFairReport.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "model/CoverField.h"
#include "platform/canvas/Canvas.h"
#include "plot/PlotFrame.h"
#include "plot/PlotLegend.h"
#include "screens/21-pasture/PastureScreenHelpers.h"
#include "screens/21-pasture/cover/AxisPrintFonts.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace verdane {

const TFrameDisplayClass& TFrameTargetCover2::Class() {
    return DeclareFrameDisplayClass<TFrameTargetCover2>("TFrameTargetCover2", TFrameReport::Class(),
                                                        {"Target Cover", "targetcover", 367});
}

namespace {

// Also the legend's background and frame colour, so the legend blends into the plot cell.
constexpr TColor TargetCaptionGrey = RGB(224, 224, 224);
constexpr int TargetTableRowPixels = 20;

}  // namespace

// m_plot is initialised from m_ownPlot, so m_ownPlot must stay declared before it in the class.
// The column counts set here hold only until the first Refresh derives them from the calendar.
TFrameTargetCover2::TFrameTargetCover2()
    : FLegend(std::make_unique<TPlotLegend>()),
      m_ownPlot(std::make_unique<TPlotFrame>()),
      m_plot(m_ownPlot.get()) {
    FPrintPlotScaler = 0.7f;
    Editable = true;
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpNone);
    grid.SetGroupCount(1);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.Caption = "Table";
    group.IsPlot = true;
    group.MinPlotAspectRatio = 2.0f;
    group.MaxColWidth = 60;
    group.Data().SetRowCount(1);
    group.Data().SetColCount(13);
    group.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetPlotCell(cell); };
    group.Data().OnDrawCell = [this](RAdudIvaruv&, TReportCellDraw& cell) { DrawPlotCell(cell); };
    group.Total().SetRowCount(4);
    group.Total().SetColCount(13);
    group.Total().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetTableCell(cell); };
    group.Total().OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) {
        TableAfterEdit(cell);
    };
    SetUpPlot(*m_plot);
}

TFrameTargetCover2::~TFrameTargetCover2() = default;

// With no plan selected, only the frame's own lock counts.
bool TFrameTargetCover2::IsLocked() const {
    return Locked() || (FPlan && FPlan->Locked());
}

// Follows the row count of the table band: the four rows set in the constructor give 4 * 20 = 80
// pixels.
int TFrameTargetCover2::TableHeight() const {
    return FairReport().GetGroups(0).Total().RowCount() * TargetTableRowPixels;
}

void TFrameTargetCover2::Refresh() {
    TFrameReport::Refresh();
    // A plan found from the selection wins; failing that, a farm found from it supplies its plan.
    // With neither, FPlan stays null, and FFarm and FCal with it, which the other methods test
    // before use.
    TUndoObject* selected = SelObject();
    FPlan = selected ? selected->GetAncestor<TPlan>() : nullptr;
    if (!FPlan && selected)
        if (auto* farm = selected->GetAncestor<TFarm>()) FPlan = farm->Plan();
    FFarm = FPlan ? dynamic_cast<TFarm*>(FPlan->Farm()) : nullptr;
    FCal = FPlan ? FPlan->Cal() : nullptr;
    EnableOutputs(true, true);
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    if (FCal) {
        m_columns = TCoverPlotColumns::Of(FCal->Display()->Months());
        // FMaxCol is the index of the last column, not a count: column 0 holds captions, column 1
        // the start and months begin at column 2. Twelve months give FMaxCol 13 and so 14 columns.
        FMaxCol = FCal->Display()->Months().Count() + 1;
    } else {
        m_columns = TCoverPlotColumns();
        FMaxCol = 1;
    }
    group.Data().SetRowCount(1);
    group.Total().SetRowCount(FMaxRow + 1);
    group.Data().SetColCount(FMaxCol + 1);
    group.Total().SetColCount(FMaxCol + 1);
    // The plot cell spans FMaxCol + 1 columns, so spans from an earlier column count must not
    // survive a change of it.
    group.Data().ResetSpanInfo();
    group.Total().ResetSpanInfo();
    // Clearing first keeps repeated refreshes from piling up entries. The panel's legend is
    // optional and may be null.
    for (TPlotLegend* legend : {FLegend.get(), m_panelLegend}) {
        if (!legend) continue;
        legend->Clear();
        legend->Add("Target Cover", CoverLineColor)->Shape = TLegendShape::lsLine;
        legend->Add("Target Range", TargetCoverColor)->Shape = TLegendShape::lsSquare;
    }
    FairReport().Invalidate();
    if (OnRepaintPlot) OnRepaintPlot();
}

void TFrameTargetCover2::AddToPrintQueue(bool ANewItem) {
    const AxisPrintFonts fonts(m_plot->AxisLeft());
    TFrameReport::AddToPrintQueue(ANewItem);
}

void TFrameTargetCover2::btnPrintClick() {
    {
        // The inner block ends the life of fonts before the queue is marked ready.
        const AxisPrintFonts fonts(m_plot->AxisLeft());
        TFrameReport::btnPrintClick();
    }
    printing::PrintQueue().Ready = true;
}

// The frame does not own a plot passed in, so the caller must bind null before destroying it. The
// panel counts as hidden until DrawPlotCell places it again.
void TFrameTargetCover2::BindPlot(TPlotFrame* plot) {
    m_plot = plot != nullptr ? plot : m_ownPlot.get();
    SetUpPlot(*m_plot);
    m_isPlotPanelVisible = false;
}

// Returns 0 where a column has no month, which callers take as "no value here". Column 1 maps to
// the month before the first displayed one. With twelve months, column 2 is GetMonth(0), column 13
// is GetMonth(11) and column 14 gives 0.
std::int32_t TFrameTargetCover2::MonthCodeOfColumn(int col) const {
    if (!FCal) return 0;
    const TMonthList& months = FCal->Display()->Months();
    if (col == 1) return months.Count() > 0 ? months.First()->PrevCode() : 0;
    if (col < 2 || col - 2 >= months.Count()) return 0;
    return months.GetMonth(col - 2)->Code();
}

// Widths are set for each column, but only column 0 has content: it spans the whole row and is
// drawn by DrawPlotCell.
void TFrameTargetCover2::GetPlotCell(TReportCell& cell) {
    if (cell.Col >= 0 && cell.Col < m_columns.Count())
        cell.ColWidth = m_columns.Widths[static_cast<std::size_t>(cell.Col)];
    if (cell.Col != 0) return;
    InitBasicCell(cell);
    cell.ColSpan = FMaxCol + 1;
    cell.OwnerDraw = true;
    cell.Color = TargetCaptionGrey;
    cell.SetText("(kg)");
    cell.Frame.Hide();
    cell.Frame.Top.Show();
    cell.Frame.Left.Show();
    if (cell.Preview) cell.Frame.Right.Shadow();
}

void TFrameTargetCover2::DrawPlotCell(TReportCellDraw& cell) {
    if (cell.Col != 0 || !cell.Canvas) {
        cell.Draw();
        return;
    }
    Canvas& canvas = *cell.Canvas;
    const TRect box = cell.AsRect();
    canvas.brush().Color = TargetCaptionGrey;
    canvas.brush().Style = BrushStyle::Solid;
    canvas.fillRect(box);
    TPlotFrame& plot = *m_plot;
    SetUpPlot(plot);
    // The axis space is measured with the cell's canvas set; the earlier canvas is then put back
    // so that the plot does not keep this one.
    verdane::Canvas* previous = plot.Canvas();
    plot.SetCanvas(&canvas);
    const int space = plot.AxisLeft().AxisSpace();
    plot.SetCanvas(previous);
    plot.AxisLeft();
    // Pixels taken by the columns left of the months. A box 700 wide with a margin of 100 out of a
    // total of 700 gives 100; with an axis space of 40 the plot then starts at 100 - 40 - 1 = 59,
    // leaving the axis inside the margin. A zero total would divide by zero, so the full width is
    // used instead.
    const int share =
        m_columns.TotWidth > 0.0f
            ? static_cast<int>(std::lround(static_cast<double>(box.Width()) *
                                           m_columns.LeftMarginWidth / m_columns.TotWidth))
            : box.Width();
    TRect plotRect{box.Left + share - space - 1, box.Top - 1, box.Right + 1, box.Bottom};
    RAdudIvaruvBand& band = FairReport().GetGroups(0).Data();
    // Real column positions are used only once the band has some width; otherwise the proportional
    // estimate above stands.
    if (cell.Preview && band.GetColRight(FMaxCol) > band.GetColLeft(0)) {
        // On screen the plot runs from the first month column to the end of the last one.
        plotRect.Left = box.Left + band.GetColLeft(2) - band.GetColLeft(0) - space - 1;
        plotRect.Right = box.Left + band.GetColRight(FMaxCol) - band.GetColLeft(0) + 1;
    }
    FLegend->SetColorBackground(TargetCaptionGrey);
    FLegend->SetColorFrame(TargetCaptionGrey);
    FLegend->SetMaxFontSize(VerdanePersist().ScreenText());
    m_isLegendPanelVisible = Miniature() && cell.Preview;
    if (m_isLegendPanelVisible) {
        // As large as the legend needs, within 40 % of the row's width and 60 % of its height.
        const TRect limit{0, 0, box.Width() * 2 / 5, box.Height() * 3 / 5};
        // Sizes must be calculated before DrawFrameX and DrawFrameY are read. A box of 500 by 200
        // gives a limit of 200 by 120.
        FLegend->CalculateSizes(&canvas, limit);
        m_legendPanelRect = {0, 0, std::min(FLegend->DrawFrameX(), limit.Right),
                             std::min(FLegend->DrawFrameY(), limit.Bottom)};
    } else if (plotRect.Right + 1 < box.Right) {
        // Reached only when the last column ends short of the box, as the initial right edge of
        // box.Right + 1 fails the test. With the box from 0 to 700 and the columns ending at 600,
        // the plot's right edge is 601 and the legend gets 602 to 700.
        FLegend->PrintToCanvas(canvas, {plotRect.Right + 1, box.Top + 1, box.Right, box.Bottom});
    }
    cell.DrawFrame();
    if (cell.Preview) {
        // Rectangle and flag are set before the callback, so that its handler sees the new
        // placement. Nothing is painted into the cell here beyond background, legend and frame.
        m_plotPanelRect = plotRect;
        m_isPlotPanelVisible = true;
        if (OnPlacePlot) OnPlacePlot();
        return;
    }
    // The destructor takes the plot out of printing mode and drops the canvas even if painting
    // throws, so the plot cannot go on holding the output's canvas.
    struct PrintingMode {
        TPlotFrame& plot;
        ~PrintingMode() {
            plot.SetPrinting(false);
            plot.SetCanvas(nullptr);
            plot.AxisLeft();
        }
    } printing{plot};
    plot.SetPrinting(true);
    PaintPlotPicture(
        plot, canvas, plotRect, plotRect,
        [this, &plot](Canvas& target, const TRect&) { pltCoverPaint(plot, target); }, nullptr,
        true);
}

// Takes its widths from m_columns just as GetPlotCell does, which keeps the table's columns lined
// up with the plot's.
void TFrameTargetCover2::GetTableCell(TReportCell& cell) {
    InitBasicCell(cell);
    cell.BlankZero = false;
    if (cell.Col >= 0 && cell.Col < m_columns.Count())
        cell.ColWidth = m_columns.Widths[static_cast<std::size_t>(cell.Col)];
    fillTableCell(cell);
    // The caption columns are framed, but the header row's corner above them is open.
    if (cell.Row == 0 && cell.Col == 0) {
        cell.Frame.Top.Hide();
        cell.Frame.Right.Hide();
    } else if (cell.Row == 0 && cell.Col == 1) {
        cell.Frame.Top.Hide();
        cell.Frame.Left.Hide();
    } else if (cell.Row == 0) {
        cell.Frame.Top.Show();
    }
    if (cell.Col == 0) cell.Frame.Left.Show();
    if (cell.Row == FMaxRow) cell.Frame.Bottom.Shadow();
    if (cell.Col == FMaxCol && cell.Preview) cell.Frame.Right.Shadow();
}

void TFrameTargetCover2::fillTableCell(TReportCell& cell) {
    static const char* const captions[] = {"", "Target", "Range Above", "Range Below"};
    // Also guards the captions array, which has four entries: a larger FMaxRow needs another
    // caption.
    if (cell.Row < 0 || cell.Row > FMaxRow) return;
    if (cell.Col == 0) {
        cell.Color = TargetCaptionGrey;
        cell.SetText(captions[cell.Row]);
        return;
    }
    if (cell.Row == 0) {
        cell.Color = TargetCaptionGrey;
        if (cell.Col == 1) {
            cell.SetText("Start");
        } else if (FCal && cell.Col - 2 < FCal->Display()->Months().Count()) {
            cell.SetText(FCal->Display()->Months().GetMonth(cell.Col - 2)->Initial());
        }
        return;
    }
    if (cell.Col == 1)
        cell.Color = TargetCaptionGrey;
    else
        InitDataCell(cell, TReportFormat::rfEdit, TMonthEra::meNone);
    const std::int32_t code = MonthCodeOfColumn(cell.Col);
    // Without a farm or a month the cell stays empty and never becomes editable.
    if (!FFarm || code == 0) return;
    const TTarget& target = FFarm->Target();
    switch (cell.Row) {
        case 1:
            cell.SetAsFloat(target.GetTargetCover(code));
            break;
        case 2:
            cell.SetAsFloat(target.GetRangeAbove(code));
            break;
        case 3:
            cell.SetAsFloat(target.GetRangeBelow(code));
            break;
        default:
            break;
    }
    // The white background marks the cells that accept typing and replaces the grey of the start
    // column.
    if (!IsLocked()) {
        cell.SetState(TCellState::csEditable);
        cell.Color = clWhite;
    }
}

// Repeats the lock and row checks, and leaves quietly when the text is not a number, before any
// undo step is made.
void TFrameTargetCover2::TableAfterEdit(TReportCellEdit& cell) {
    if (!FFarm || IsLocked() || cell.Row < 1 || cell.Row > 3) return;
    // A number typed under Start is stored for the month before the first displayed one.
    const std::int32_t code = MonthCodeOfColumn(cell.Col);
    double value = 0.0;
    if (code == 0 || !cell.TryAsFloat(value)) return;
    // The undo entry and the snapshot must come before the setters below, or undo would have no
    // earlier value to return to.
    UndoLog().Add("", "Target Cover", "");
    FFarm->SaveSnapshot();
    if (OnMakeActive) OnMakeActive();
    TTarget& target = FFarm->Target();
    const auto typed = static_cast<float>(value);
    switch (cell.Row) {
        case 1:
            target.SetTargetCover(code, typed);
            break;
        case 2:
            target.SetRangeAbove(code, typed);
            break;
        case 3:
            target.SetRangeBelow(code, typed);
            break;
        default:
            break;
    }
    Refresh();
}

// Runs on binding and again on each draw of the plot cell, so it must stay repeatable. Without a
// calendar the bottom axis keeps its start month and year.
void TFrameTargetCover2::SetUpPlot(TPlotFrame& plot) const {
    plot.SetMargin(0);
    plot.SetColorPlot(clWhite);
    plot.SetColorGrid(clGray);
    plot.SetColorBackground(clBtnFace);
    TPlotAxis& bottom = plot.AxisBottom();
    bottom.SetShowTickMarks(false);
    bottom.SetShowLabels(false);
    bottom.SetShowGrid(true);
    bottom.SetTrueMonths(true);
    bottom.SetAutoGrid(true);
    TPlotAxis& left = plot.AxisLeft();
    left.SetShowTickMarks(true);
    left.SetShowLabels(true);
    left.SetShowGrid(true);
    left.SetMinValue(0.0f);
    left.SetMaxValue(4000.0f);
    left.SetCaption1("Cover");
    left.SetCaption2("(kgDM/ha)");
    left.SetAutoGrid(true);
    if (FCal) {
        const TMonthRange& display = *FCal->Display();
        bottom.SetStartMonth(display.StartMonth());
        bottom.SetStartYear(display.StartYear());
    }
}

// Paints the target range first and the target line over it, since the filled shapes would
// otherwise hide the line. Both axis maxima are set before positions are asked for, because x and
// y convert through those axes.
void TFrameTargetCover2::pltCoverPaint(TPlotFrame& plot, Canvas& canvas) {
    if (!FPlan || !FCal) return;
    const TMonthList& months = FCal->Display()->Months();
    if (months.Count() == 0) return;
    plot.AxisLeft().SetMaxValue(4000.0f);
    plot.AxisBottom().SetMaxValue(months.TotalWidth());
    // Half a millimetre, but at least one pixel: 4 pixels per mm give 2, while 0.8 rounds to 0 and
    // is raised to 1.
    canvas.pen().Width = std::max(1, static_cast<int>(std::lround(0.5 * plot.PixelsPerMm())));
    canvas.pen().Style = PenStyle::Solid;
    TLandPeriodSet& periods = FPlan->LandPeriods().AllUnits().Display();
    const std::int32_t displayStart = FCal->Display()->StartDateInt();
    auto x = [&](std::int32_t days) {
        return plot.AxisBottom().Position(months.GetWidthByDay(days));
    };
    auto y = [&](float cover) { return plot.AxisLeft().Position(cover); };
    canvas.pen().Style = PenStyle::Clear;
    canvas.brush().Color = plot.ProcessColor(TargetCoverColor);
    canvas.brush().Style = BrushStyle::Solid;
    for (int i = 0; i < periods.Count(); ++i) {
        TLandPeriod& period = *periods.GetPeriod(i);
        const int x0 = x(period.StartDateInt() - displayStart);
        // The end date is the period's last day, so one is added to reach that day's far edge. A
        // period over days 0 to 30 is drawn from 0 to 31, where one starting on day 31 joins it
        // without a gap.
        const int x1 = x(period.EndDateInt() + 1 - displayStart);
        TLandData& data = period.Data();
        // The corners run along the minimum and back along the maximum, so the outline does not
        // cross itself.
        canvas.polygon({{x0, y(data.TargetCoverMin().Start().PerGrazeHa())},
                        {x1, y(data.TargetCoverMin().Finish().PerGrazeHa())},
                        {x1, y(data.TargetCoverMax().Finish().PerGrazeHa())},
                        {x0, y(data.TargetCoverMax().Start().PerGrazeHa())}});
    }
    canvas.pen().Style = PenStyle::Solid;
    canvas.pen().Color = plot.ProcessColor(CoverLineColor);
    for (int i = 0; i < periods.Count(); ++i) {
        TLandPeriod& period = *periods.GetPeriod(i);
        TLandData& data = period.Data();
        const int x0 = x(period.StartDateInt() - displayStart);
        const int x1 = x(period.EndDateInt() + 1 - displayStart);
        if (i == 0) canvas.moveTo(x0, y(data.TargetCover().Start().PerGrazeHa()));
        // Where a period starts at a different cover from the last one's finish, this draws the
        // step between them; for the first period it has no length.
        canvas.lineTo(x0, y(data.TargetCover().Start().PerGrazeHa()));
        canvas.lineTo(x1, y(data.TargetCover().Finish().PerGrazeHa()));
    }
    // Back to a thin pen before the grid is redrawn over the filled range, which has covered it.
    canvas.pen().Width = 1;
    plot.ClearClippingRegion(canvas);
    plot.RedrawGrid();
    DrawMonthBoundaries(plot, months);
}

}  // namespace verdane
