/*
 * Draws the modelled pasture cover as a plot row above an editable table, both in one grid group
 * and on the same column widths. Refresh turns the selection into plan, calendar and model
 * periods, then sets the row list, columns, legend and row counts that the cell callbacks read
 * while the grid paints. Cell edits and header clicks go back into the plan and calendar. The plot
 * is painted by pltCoverPaint alone; on screen the plot row only places a live panel, while other
 * output paints straight into the cell.
 */
#include "screens/21-pasture/cover/FrameCover2.h"

#include "Common/Calendar.h"
#include "Common/DrawingHelpers.h"
#include "Common/MonthCode.h"
#include "Common/SharedTypes.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/General.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "farm/Target.h"
#include "grid/PrintQueue.h"
#include "grid/ReportCell.h"
#include "grid/ReportTypes.h"
#include "grid/cFairReport.h"
#include "land/CoverEventList.h"
#include "land/CoverLog.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "model/CoverField.h"
#include "model/SimpleField1.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/canvas/Canvas.h"
#include "plot/PlotFrame.h"
#include "plot/PlotLegend.h"
#include "screens/21-pasture/PastureScreenHelpers.h"
#include "screens/21-pasture/cover/AxisPrintFonts.h"
#include "screens/21-pasture/cover/FrameTargetCover2.h"
#include "screens/21-pasture/cover/MinimumCoverLine.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"
#include "shell/ShowHide.h"

#include <algorithm>
#include <cmath>

namespace verdane {

const TFrameDisplayClass& TFrameCover2::Class() {
    return DeclareFrameDisplayClass<TFrameCover2>("TFrameCover2", TFrameReport::Class(),
                                                  {"Pasture Cover", "cover", 398});
}

// The base class's declaration is passed as the parent, so TFrameCover2 is declared before its
// derived classes whichever Class() is called first.
const TFrameDisplayClass& TFrameCover2a::Class() {
    return DeclareFrameDisplayClass<TFrameCover2a>("TFrameCover2a", TFrameCover2::Class());
}

const TFrameDisplayClass& TFrameCover2b::Class() {
    return DeclareFrameDisplayClass<TFrameCover2b>("TFrameCover2b", TFrameCover2::Class());
}

namespace {

constexpr TColor CoverCaptionGrey = RGB(224, 224, 224);
constexpr TColor CoverActualValueColor = RGB(64, 64, 255);
// The two persist keys are each both read and written here: the switches when the screen is made
// and destroyed, the smoothing when it is made and when a menu item is clicked. A changed key
// drops the setting already stored.
constexpr const char* CoverShowKey = "cover";
constexpr const char* SmoothSetting = "smoothmincov";
constexpr int CoverToolBarHeight = 30;
constexpr int CoverMarginHeight = 7;

// Kinds of table row, not row numbers. FRows maps a row index to its kind, so rows can be left
// out: with the minimum row off and growth on, row 2 would be crkGrowth, whose value is 4.
enum CoverRowKind { crkMonths = 0, crkCover = 1, crkMinimum = 2, crkGrowth = 4 };

// Not owned. Null means that no host has registered a form; btnTargetsClick checks for that before
// it shows anything.
CoverTargetsDialog* g_coverTargetsDialog = nullptr;

// Unfades the host when the dialog is left, however it is left.
class HostFadeGuard {
public:
    // Keeps a reference to the callback, not a copy, so the std::function must outlive the guard.
    // An empty callback is allowed and makes the guard do nothing.
    explicit HostFadeGuard(const std::function<void(bool)>& fade) : m_fade(fade) {
        if (m_fade) m_fade(true);
    }
    ~HostFadeGuard() {
        if (m_fade) m_fade(false);
    }
    // A copy would unfade the host a second time, and too early.
    HostFadeGuard(const HostFadeGuard&) = delete;
    HostFadeGuard& operator=(const HostFadeGuard&) = delete;

private:
    const std::function<void(bool)>& m_fade;
};

// Guards the cast from a stored number to the enumeration: 2 is taken as it is, while -1 or 7
// becomes siDaily. An enumerator above 3 would be stored by itmSmoothClick but read back as
// siDaily unless this range grows with it.
TSmoothInterval smoothOf(std::int32_t value) {
    return value >= 0 && value <= 3 ? static_cast<TSmoothInterval>(value)
                                    : TSmoothInterval::siDaily;
}

}  // namespace

CoverTargetsDialog* RegisteredCoverTargetsDialog() {
    return g_coverTargetsDialog;
}

// Remembers the dialog registered before, so scopes can nest. They must end in reverse order of
// their making, or an outer scope's end is overwritten by an inner one's stale pointer.
CoverTargetsDialogScope::CoverTargetsDialogScope(CoverTargetsDialog& dialog)
    : m_previous(g_coverTargetsDialog) {
    g_coverTargetsDialog = &dialog;
}

CoverTargetsDialogScope::~CoverTargetsDialogScope() {
    g_coverTargetsDialog = m_previous;
}

// m_plot is initialised from FPlotFrame, which works because the class declares FPlotFrame first.
// Everything set here is independent of a selection: the grid gets its callbacks but no row or
// column counts until Refresh.
TFrameCover2::TFrameCover2()
    : FShow(std::make_unique<TShowHide>()),
      FSmooth(smoothOf(VerdanePersist().GetAsInt(SmoothSetting))),
      FLegend(std::make_unique<TPlotLegend>()),
      FPlotFrame(std::make_unique<TPlotFrame>()),
      m_plot(FPlotFrame.get()) {
    FShow->LoadFromPersist(CoverShowKey);
    FPrintPlotScaler = 0.7f;
    Editable = true;
    static const struct {
        const char* caption;
        TSmoothInterval smooth;
    } items[] = {{"Daily", TSmoothInterval::siDaily},
                 {"10-Daily", TSmoothInterval::siTenDaily},
                 {"Monthly", TSmoothInterval::siMonthly},
                 {"-", TSmoothInterval::siDaily},
                 {"Hide", TSmoothInterval::siHide}};
    // The separator carries siDaily only to fill its table slot. It is skipped before a tag or
    // handler is set, and Refresh compares the caption as well as the tag so that it never gets a
    // check mark.
    for (const auto& item : items) {
        PopupMenuEntry& entry = m_mnuSmooth.Add(item.caption);
        if (std::string(item.caption) == "-") continue;
        entry.Tag = static_cast<int>(item.smooth);
        // Copied into a local so that the handler captures the value; the menu entry itself is not
        // needed when the click comes.
        const TSmoothInterval smooth = item.smooth;
        entry.OnClick = [this, smooth](const PopupMenuEntry&) { itmSmoothClick(smooth); };
    }
    // Refresh addresses these entries by position: 0 Plot, 1 Table, 2 the separator, 3 Show All, 4
    // Hide All. Reordering or inserting an entry means changing the indices there too.
    m_mnuShow.Add("Plot").OnClick = [this](const PopupMenuEntry&) { itmShowPlotClick(); };
    m_mnuShow.Add("Table").OnClick = [this](const PopupMenuEntry&) { itmShowTableClick(); };
    m_mnuShow.Add("-");
    m_mnuShow.Add("Show All").OnClick = [this](const PopupMenuEntry&) { itmShowAllClick(); };
    m_mnuShow.Add("Hide All").OnClick = [this](const PopupMenuEntry&) { itmHideAllClick(); };
    // One group serves the whole screen: its data band is the single plot row and its total band
    // is the table. Both bands get the same column count, which keeps each month's curve above its
    // table column.
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpNone);
    grid.SetGroupCount(1);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.Caption = "Table";
    group.IsPlot = true;
    group.MaxColWidth = 60;
    group.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetPlotCell(cell); };
    group.Data().OnDrawCell = [this](RAdudIvaruv&, TReportCellDraw& cell) { DrawPlotCell(cell); };
    group.Total().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetTableCell(cell); };
    group.Total().OnDrawCell = [this](RAdudIvaruv&, TReportCellDraw& cell) { DrawTableCell(cell); };
    group.Total().OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) {
        TableAfterEdit(cell);
    };
    group.Total().OnClick = [this](RAdudIvaruv&, TReportCellID& cell) { TableClick(cell); };
    SetUpPlot(*m_plot);
}

// Defined here because the header only forward-declares the types held by the unique_ptr members,
// and deleting them needs the complete types. The smoothing is not saved here, as itmSmoothClick
// stores it at once.
TFrameCover2::~TFrameCover2() {
    FShow->SaveToPersist(CoverShowKey);
}

bool TFrameCover2::CoverRowReadOnly() const {
    return Locked() || (FPlan && FPlan->Locked()) || FLongTerm;
}

// Columns 0 and 1 are captions, so column 2 is sub-month 0. With 12 unsplit months FMaxCol is 13,
// which gives sub-month 11, the last; column 14 gives null. Callers must check for null.
TMonth* TFrameCover2::SubMonthOfColumn(int col) const {
    if (!FCal || col < 2) return nullptr;
    const TMonthList& months = FCal->Display()->SubMonths();
    return col - 2 < months.Count() ? months.GetMonth(col - 2) : nullptr;
}

// Rebuilds all state that depends on the selection. The order matters: the calendar and farm come
// from the plan, the rows and columns from the calendar, and the row counts are set last, once the
// cell callbacks have the data they read.
void TFrameCover2::Refresh() {
    TFrameReport::Refresh();
    m_isGridVisible = FShow->Any();
    m_areMarginsVisible = FShow->Any();
    // Refresh only ever hides the panel. It becomes visible again when DrawPlotCell next draws the
    // plot row on screen and knows its place.
    if (!FShow->Plot().Visible()) m_isPlotPanelVisible = false;
    TUndoObject* selected = SelObject();
    // The cast decides the mode for the whole screen: a non-null FBlock means the block's own
    // model periods, no month-end cover input, no cover markers and no target editor.
    FBlock = dynamic_cast<TPastoralBlock*>(selected);
    FAnyComputed = false;
    FAnyMeasured = false;
    if (FBlock) {
        FPlan = FBlock->GetAncestor<TPlan>();
        FModelPeriods = &FBlock->ModelPeriods();
        FAnyComputed = FBlock->Covers().AnyComputed();
        FAnyMeasured = FBlock->Covers().AnyMeasured();
        m_isTargetRangeVisible = false;
    } else {
        // A selection with no plan above it falls back to its farm's plan. With no selection at
        // all, everything stays null and the early return below empties the grid.
        FPlan = selected ? selected->GetAncestor<TPlan>() : nullptr;
        if (!FPlan && selected)
            if (auto* farm = selected->GetAncestor<TFarm>()) FPlan = farm->Plan();
        FModelPeriods = FPlan ? &FPlan->ModelPeriods().AllUnits() : nullptr;
        m_isTargetRangeVisible = true;
    }
    FCal = FPlan ? FPlan->Cal() : nullptr;
    FFarm = FPlan ? dynamic_cast<TFarm*>(FPlan->Farm()) : nullptr;
    FLongTerm = FFarm && FFarm->General().LongTerm();
    EnableOutputs(true, true);
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    // With any of these missing, both bands get zero rows and the panel is hidden. The tool bar
    // callback still runs, so the host can follow the change.
    if (!FPlan || !FCal || !FFarm || !FModelPeriods) {
        group.Data().SetRowCount(0);
        group.Total().SetRowCount(0);
        m_isPlotPanelVisible = false;
        if (OnToolBarChanged) OnToolBarChanged();
        return;
    }
    FTargetStatus = FFarm->Target().Status();
    const TMonthList& months = FCal->Display()->Months();
    // Only the ends of the display are tested, which relies on the months being in date order. A
    // range that begins in a past month and ends in a future one sets both flags, so the legend
    // lists the solid and the dashed line.
    FAnyActual = months.Count() > 0 && months.First()->Era() != TMonthEra::meFuture;
    FAnyForecast = months.Count() > 0 && months.Last()->Era() == TMonthEra::meFuture;
    // Feasibility is not asked for while plot and table are both hidden; the flag then keeps its
    // last value until something is shown again.
    if (FShow->Any()) FAnyNotFeasible = !FModelPeriods->Display().Feasible();
    for (int i = 0; i < m_mnuSmooth.Count(); ++i) {
        PopupMenuEntry& entry = m_mnuSmooth.Item(i);
        entry.Checked = entry.Caption != "-" && entry.Tag == static_cast<int>(FSmooth);
    }
    m_mnuShow.Item(0).Checked = FShow->Plot().Visible();
    m_mnuShow.Item(1).Checked = FShow->Table().Visible();
    // Exactly one of Show All and Hide All is visible, depending on whether anything is shown.
    m_mnuShow.Item(3).Visible = !FShow->Any();
    m_mnuShow.Item(4).Visible = FShow->Any();
    // The months row must stay first: TableClick accepts clicks on row 0 only and checks that it
    // is crkMonths.
    FRows = {crkMonths, crkCover};
    if (FShowMinCover) FRows.push_back(crkMinimum);
    if (FShowPGR) FRows.push_back(crkGrowth);
    FMaxRow = static_cast<int>(FRows.size()) - 1;
    const TMonthList& subMonths = FCal->Display()->SubMonths();
    m_columns = TCoverPlotColumns::Of(subMonths);
    // FMaxCol is the last column's index, not a count: 12 sub-months plus two caption columns make
    // 14 columns, 0 to 13. Splitting one month adds two sub-months and raises it to 15.
    FMaxCol = subMonths.Count() + 1;
    group.Data().SetColCount(FMaxCol + 1);
    group.Total().SetColCount(FMaxCol + 1);
    // Header spans depend on which months are split, so the span information goes whenever the
    // columns may have changed.
    group.Data().ResetSpanInfo();
    group.Total().ResetSpanInfo();

    FLegend->Clear();
    if (FTargetStatus == TTargetStatus::tsLine)
        FLegend->Add("Target", TargetCoverColor)->Shape = TLegendShape::lsLine;
    else if (FTargetStatus == TTargetStatus::tsRange)
        FLegend->Add("Target Range", TargetCoverColor)->Shape = TLegendShape::lsSquare;
    if (FAnyActual) FLegend->Add("Actual Cover", CoverLineColor)->Shape = TLegendShape::lsLine;
    if (FAnyForecast)
        FLegend->Add("Forecast Cover", CoverLineColor)->Shape = TLegendShape::lsDashed;
    // With the minimum line hidden its legend entries go too. When everything is feasible one
    // plain entry is enough, as the second colour does not occur.
    if (FSmooth != TSmoothInterval::siHide) {
        if (FAnyNotFeasible) {
            FLegend->Add("Min.(Feasible)", MinCoverFeasibleColor)->Shape = TLegendShape::lsLine;
            FLegend->Add("Min.(Not Feasible)", MinCoverInfeasibleColor)->Shape =
                TLegendShape::lsLine;
        } else {
            FLegend->Add("Minimum Cover", MinCoverFeasibleColor)->Shape = TLegendShape::lsLine;
        }
    }
    if (FAnyMeasured) FLegend->Add("Measured", MeasuredCoverColor)->Shape = TLegendShape::lsDot;
    if (FAnyComputed) FLegend->Add("Derived", clBtnFace)->Shape = TLegendShape::lsDot;

    // Hiding a band means giving it no rows; the callbacks and column set-up stay in place for
    // when it is shown again.
    group.Data().SetRowCount(FShow->Plot().Visible() ? 1 : 0);
    group.Total().SetRowCount(FShow->Table().Visible() ? static_cast<int>(FRows.size()) : 0);
    FairReport().Invalidate();
    if (OnToolBarChanged) OnToolBarChanged();
    if (OnRepaintPlot) OnRepaintPlot();
}

void TFrameCover2::SetFaded(bool value) {
    TFrameReport::SetFaded(value);
    m_plot->SetFaded(value);
    if (OnToolBarChanged) OnToolBarChanged();
    FairReport().Invalidate();
    if (OnRepaintPlot) OnRepaintPlot();
}

TColor TFrameCover2::BarColor() const {
    return m_plot->ProcessColor(Palette().Background.Face());
}

// Counts the margin twice, once for the tool bar and once below the grid. With no header panel and
// no warning the result is 30 + 2 * 7 = 44 while anything is shown, and 30 otherwise.
int TFrameCover2::HeaderHeight() const {
    int height =
        (HeaderVisible() ? TViewFrame::HeaderHeight() : 0) + CoverToolBarHeight + WarningHeight();
    if (m_areMarginsVisible) height += 2 * CoverMarginHeight;
    return height;
}

int TFrameCover2::TableHeight() const {
    RAdudIvaruv& grid = FairReport();
    return grid.GetGroups(0).Total().PixelsPerBand(grid.ScreenDest());
}

void TFrameCover2::AddToPrintQueue(bool ANewItem) {
    // The object must live through the base call, since it is what holds the print fonts on the
    // axis.
    const AxisPrintFonts fonts(m_plot->AxisLeft());
    TFrameReport::AddToPrintQueue(ANewItem);
}

void TFrameCover2::btnPrintClick() {
    {
        const AxisPrintFonts fonts(m_plot->AxisLeft());
        TFrameReport::btnPrintClick();
    }
    printing::PrintQueue().Ready = true;
}

// A bound frame is not owned and must stay alive until another, or null, is bound. The set-up and
// fade are applied again because the new frame knows neither, and the panel stays hidden until the
// plot row has been drawn and placed.
void TFrameCover2::BindPlot(TPlotFrame* plot) {
    m_plot = plot != nullptr ? plot : FPlotFrame.get();
    SetUpPlot(*m_plot);
    m_plot->SetFaded(Faded());
    m_isPlotPanelVisible = false;
}

void TFrameCover2::GetPlotCell(TReportCell& cell) {
    // Every column reports its width, even those lying under the span, since the shared widths
    // line up the plot with the table. Only column 0 then has content, and it spans the row.
    if (cell.Col >= 0 && cell.Col < m_columns.Count())
        cell.ColWidth = m_columns.Widths[static_cast<std::size_t>(cell.Col)];
    if (cell.Col != 0) return;
    InitBasicCell(cell);
    cell.ColSpan = FMaxCol + 1;
    cell.OwnerDraw = true;
    cell.Color = CoverCaptionGrey;
    cell.Frame.Left.Show();
    cell.Frame.Top.Show();
    cell.Frame.Right.Shadow();
    // With the table below, the bottom edge is an inner line; without it, the plot row is the
    // group's last and takes the outer shadow edge.
    if (FShow->Table().Visible())
        cell.Frame.Bottom.Show();
    else
        cell.Frame.Bottom.Shadow();
}

// Paints the cell in order: background, legend, frame, then the plot. On screen it stops after
// reporting the plot's rectangle; otherwise it paints the plot itself through pltCoverPaint, so
// both outputs share one drawing routine.
void TFrameCover2::DrawPlotCell(TReportCellDraw& cell) {
    if (cell.Col != 0 || !cell.Canvas) {
        cell.Draw();
        return;
    }
    Canvas& canvas = *cell.Canvas;
    const TRect box = cell.AsRect();
    canvas.brush().Color = CoverCaptionGrey;
    canvas.brush().Style = BrushStyle::Solid;
    canvas.fillRect(box);
    TPlotFrame& plot = *m_plot;
    // Set up before the axis is measured, as the measured space belongs to the axis with its
    // current scale, captions and labels.
    SetUpPlot(plot);
    plot.SetFaded(Faded());
    // The axis measures its space on the cell's canvas, whichever canvas the frame last had.
    verdane::Canvas* previous = plot.Canvas();
    plot.SetCanvas(&canvas);
    const int left = m_columns.PlotLeft(box.Left, box.Width(), plot.AxisLeft().AxisSpace());
    plot.SetCanvas(previous);
    plot.AxisLeft();
    FLegend->SetFaded(Faded());
    FLegend->SetColorBackground(CoverCaptionGrey);
    FLegend->SetColorFrame(CoverCaptionGrey);
    FLegend->SetMaxFontSize(VerdanePersist().ScreenText());
    // Needs at least one pixel of width: with the cell's left at 10, a plot starting at 12 leaves
    // the legend 11 to 12, while 11 leaves nothing and the legend is skipped.
    if (left > box.Left + 1)
        FLegend->PrintToCanvas(canvas, {box.Left + 1, box.Top + 1, left, box.Bottom});
    cell.DrawFrame();
    if (cell.Preview) {
        // On screen the live plot panel lies over the rest of the cell.
        m_plotPanelRect = {left, box.Top, box.Right - 2, box.Bottom - 1};
        m_isPlotPanelVisible = true;
        if (OnPlacePlot) OnPlacePlot();
        return;
    }
    // Ends printing mode and detaches the cell's canvas when the function is left, also by an
    // exception. The canvas belongs to the cell, so the plot must not keep it.
    struct PrintingMode {
        TPlotFrame& plot;
        ~PrintingMode() {
            plot.SetPrinting(false);
            plot.SetCanvas(nullptr);
            plot.AxisLeft();
        }
    } printing{plot};
    plot.SetPrinting(true);
    const TRect plotRect{left, box.Top, box.Right, box.Bottom};
    PaintPlotPicture(
        plot, canvas, plotRect, plotRect,
        [this, &plot](Canvas& target, const TRect&) { pltCoverPaint(plot, target); }, nullptr,
        true);
}

// Sets defaults, lets fillTableCell add the content, and puts the outer edges on last. That order
// is needed because the fill sets whole frames and also the spans that the edge tests use.
void TFrameCover2::GetTableCell(TReportCell& cell) {
    InitBasicCell(cell);
    cell.Bold = false;
    cell.BlankZero = true;
    cell.Frame.Hide();
    if (cell.Col >= 0 && cell.Col < m_columns.Count())
        cell.ColWidth = m_columns.Widths[static_cast<std::size_t>(cell.Col)];
    fillTableCell(cell);
    if (cell.Col == 0) cell.Frame.Left.Show();
    if (cell.Row == 0) cell.Frame.Top.Show();
    // Tests the last column covered, not the cell's own. If the last of 12 months is split,
    // FMaxCol is 15 and its header starts at column 13 with a span of 3: 13 + 3 - 1 = 15, so it
    // gets the right edge.
    if (cell.Col + cell.ColSpan - 1 >= FMaxCol) cell.Frame.Right.Shadow();
    if (cell.Row + cell.RowSpan - 1 >= FMaxRow) cell.Frame.Bottom.Shadow();
}

// Fills one cell by row kind and column: 0 is the caption, 1 the opening value, the rest are
// sub-months. Cells it leaves alone keep the blank defaults from GetTableCell.
void TFrameCover2::fillTableCell(TReportCell& cell) {
    if (cell.Row < 0 || cell.Row >= static_cast<int>(FRows.size()) || !FModelPeriods) return;
    const int kind = FRows[static_cast<std::size_t>(cell.Row)];
    const bool isEditable = !CoverRowReadOnly();
    if (cell.Col == 0) {
        cell.Color = CoverCaptionGrey;
        cell.Frame.Show();
        // Together with the hidden left edge of column 1, this makes the unit and "Start" read as
        // one header box.
        if (cell.Row == 0) cell.Frame.Right.Hide();
        switch (kind) {
            case crkMonths:
                cell.SetText("(kgDM/ha)");
                break;
            case crkCover:
                cell.SetText("Forecast/Actual");
                break;
            case crkMinimum:
                cell.SetText("Minimum");
                break;
            case crkGrowth:
                cell.SetText("Potential Growth (kgDM/ha/d)");
                // Growth has no opening value, so its caption takes the Start column as well.
                cell.ColSpan = 2;
                break;
            default:
                break;
        }
        return;
    }
    TModelPeriodSet& display = FModelPeriods->Display();
    if (cell.Col == 1) {
        cell.Color = CoverCaptionGrey;
        cell.Frame.Show();
        if (cell.Row == 0) cell.Frame.Left.Hide();
        switch (kind) {
            case crkMonths:
                cell.SetText("Start");
                break;
            case crkCover:
                cell.SetAsFloat(display.Data().Pasture().StartCover());
                if (isEditable) {
                    cell.SetState(TCellState::csEditable);
                    cell.Color = clWhite;
                }
                break;
            case crkMinimum: {
                cell.SetAsFloat(display.Data().Pasture().MinCover().Start().PerGrazeHa());
                // The opening minimum is coloured by the first period. A set without periods
                // counts as feasible, which also keeps GetPeriod(0) from being called on an empty
                // one.
                const bool isFirstFeasible =
                    display.Count() == 0 || display.GetPeriod(0)->Feasible();
                if (!isFirstFeasible && FSmooth != TSmoothInterval::siHide)
                    cell.TextColor = MinCoverInfeasibleColor;
                break;
            }
            default:
                break;
        }
        return;
    }
    TMonth* month = SubMonthOfColumn(cell.Col);
    if (!month) return;
    InitDataCell(cell, TReportFormat::rfEdit, month->Era());
    cell.Frame.Show();
    cell.Frame.SetColor(CoverCaptionGrey);
    if (cell.Col == 2) cell.Frame.Left.Color = clBlack;
    const std::int32_t code = month->Code();
    const std::int32_t sub = month->SubCode();
    // SubCode is 0 for a whole month and 1 to 3 for its ten-day parts. The result can be null, in
    // which case the minimum and growth cells stay empty.
    TModelPeriodSet* set = FModelPeriods->GetMonthByCode(code, sub);
    switch (kind) {
        case crkMonths:
            cell.Color = CoverCaptionGrey;
            cell.OwnerDraw = true;
            cell.SetText(month->Initial());
            cell.Frame.SetColor(clBlack);
            // The first part's header spans all three parts of a split month. DrawTableCell takes
            // this span as the sign that the month is split.
            if (sub == 1) cell.ColSpan = 3;
            break;
        case crkCover:
            cell.Frame.Top.Color = clBlack;
            if (FBlock) {
                // A block stores no actual covers: its month cells show and take nothing.
                break;
            }
            cell.SetAsFloat(FPlan->Blocks().PastoralList().GetDisplayEndCover(code, sub));
            // The same Dashed test that makes the plot's line solid or dashed colours the value
            // here, so actual months stand out in both.
            if (!month->Dashed()) cell.TextColor = CoverActualValueColor;
            if (isEditable) {
                cell.SetState(TCellState::csEditable);
                cell.Color = clWhite;
            }
            break;
        case crkMinimum:
            if (set) {
                cell.SetAsFloat(set->Data().Pasture().MinCover().Finish().PerGrazeHa());
                // Infeasible values are coloured only while the minimum line is shown, in keeping
                // with the plot and its legend.
                if (!set->Feasible() && FSmooth != TSmoothInterval::siHide)
                    cell.TextColor = MinCoverInfeasibleColor;
            }
            break;
        case crkGrowth:
            cell.Decimals = 1;
            cell.Frame.Bottom.Color = clBlack;
            if (set) cell.SetAsFloat(set->Data().Pasture().Growth().Pot2().DailyPerFarmHa());
            break;
        default:
            break;
    }
}

// Only month headers get the extra image; captions and values take the plain drawing. Outside
// screen drawing, or while faded, a header is drawn without it.
void TFrameCover2::DrawTableCell(TReportCellDraw& cell) {
    const bool isHeader = cell.Row >= 0 && cell.Row < static_cast<int>(FRows.size()) &&
                          FRows[static_cast<std::size_t>(cell.Row)] == crkMonths && cell.Col >= 2;
    if (!isHeader || !cell.Canvas) {
        cell.Draw();
        return;
    }
    cell.Draw();
    if (cell.Preview && !Faded() && ImageListExpand) {
        // 3 expands a whole month, 2 collapses an expanded one.
        const int index = cell.ColSpan > 1 ? 2 : 3;
        // Right-aligned 16-pixel image, kept inside the cell's left and top. A cell from 60 to 100
        // puts it at x 84; one from 90 to 100 would give 84 and is held at 90. With top 0 and
        // height 20, y is 2 + 1 = 3.
        const int x = std::max(cell.Right - 16, cell.Left);
        const int y = std::max(cell.Top + (cell.Height() - 16) / 2 + 1, cell.Top + 1);
        cell.Canvas->drawTransparent(x, y, ImageListExpand->GetBitmap(index));
    }
    // Drawn again because the image may lie over the frame.
    cell.DrawFrame();
}

// Writes a typed cover into the plan. The read-only test is repeated here, so a lock set while the
// cell was open still holds. Text that is not a number is dropped before any undo entry is made.
void TFrameCover2::TableAfterEdit(TReportCellEdit& cell) {
    if (!FPlan || CoverRowReadOnly()) return;
    if (cell.Row < 0 || cell.Row >= static_cast<int>(FRows.size())) return;
    if (FRows[static_cast<std::size_t>(cell.Row)] != crkCover) return;
    if (OnMakeActive) OnMakeActive();
    double value = 0.0;
    if (!cell.TryAsFloat(value)) return;
    const auto typed = static_cast<float>(value);
    if (cell.Col == 1) {
        UndoLog().Add("", "Initial Cover", "");
        // The snapshot must precede the change, as it is the state that undo returns to.
        FPlan->SaveSnapshot();
        if (FBlock)
            FBlock->Paddocks().List().SetInitialCover(typed);
        else
            FPlan->Blocks().PastoralList().SetInitialCover(typed);
    } else if (TMonth* month = SubMonthOfColumn(cell.Col)) {
        if (FBlock) return;
        UndoLog().Add("", "Actual Cover", "");
        FPlan->SaveSnapshot();
        const std::int32_t sub = month->SubCode();
        // A month-end cover is stored on the last day of its column. A whole month (sub-code 0)
        // uses part 3, whose end is the month's end; part 2 uses the end of the second ten days.
        const std::int32_t day = SubMonthEndDateInt(month->Code(), sub == 0 ? 3 : sub);
        FPlan->Covers().SetMassOn(day, typed);
    }
    FairReport().Invalidate();
}

void TFrameCover2::TableClick(TReportCellID& cell) {
    if (!FCal || cell.Row != 0 || FRows.empty() || FRows[0] != crkMonths) return;
    TMonth* month = SubMonthOfColumn(cell.Col);
    if (!month) return;
    // An open edit is finished while the columns still stand. Splitting the month in column 4
    // moves the following month from column 5 to 7, so a later finish could land on another month.
    FairReport().FinishEditing();
    const std::int32_t code = month->Code();
    // Uses the copied code from here on and not the month pointer, since the sub-months change
    // with the expansion.
    FCal->SetExpanded(code, !FCal->GetExpanded(code));
    // Refresh comes first so that this view has its new columns when the host makes its partner
    // views follow.
    Refresh();
    if (OnMonthExpanded) OnMonthExpanded();
}

void TFrameCover2::btnTargetsClick() {
    if (!FFarm || FBlock) return;
    UndoLog().Add("Edit Target Covers", FFarm->Name(), "");
    // Taken before the editor is made, so that everything changed in it goes back in one undo
    // step.
    if (TUndoObject* root = FFarm->Root()) root->SaveSnapshot();
    TFrameTargetCover2 editor;
    editor.SetIsFloating(true);
    editor.SetLocked(Locked());
    editor.SetSelObject(SelObject());
    editor.Refresh();
    // Declared after the editor, so the host is unfaded before the editor is destroyed. The editor
    // is a local object, which is why ShowModal must not return until the form has closed.
    HostFadeGuard fade(OnFadeHost);
    if (CoverTargetsDialog* dialog = RegisteredCoverTargetsDialog())
        dialog->ShowModal(editor, Palette(), 965, 520, editor.Title().PageName());
}

void TFrameCover2::itmSmoothClick(TSmoothInterval smooth) {
    FSmooth = smooth;
    // Stored at once, Hide included, so a hidden minimum line is still hidden when the screen is
    // next made.
    VerdanePersist().SetAsInt(SmoothSetting, static_cast<std::int32_t>(smooth));
    Refresh();
}

bool TFrameCover2::ShowFrameVisible() const {
    return FShow->Active() && !Faded();
}

void TFrameCover2::itmShowPlotClick() {
    FShow->Plot().Toggle();
    // Refresh must run before OnLayout in all four switch handlers: the host's layout depends on
    // the margins, header height and row counts that Refresh updates.
    Refresh();
    if (OnLayout) OnLayout();
}

void TFrameCover2::itmShowTableClick() {
    FShow->Table().Toggle();
    Refresh();
    if (OnLayout) OnLayout();
}

void TFrameCover2::itmShowAllClick() {
    FShow->ShowAll();
    Refresh();
    if (OnLayout) OnLayout();
}

void TFrameCover2::itmHideAllClick() {
    FShow->HideAll();
    Refresh();
    if (OnLayout) OnLayout();
}

// Runs from the constructor, from BindPlot and before each drawing of the plot cell, so it must
// cope with no plan or calendar and may be repeated freely.
void TFrameCover2::SetUpPlot(TPlotFrame& plot) const {
    plot.SetMargin(-1);
    plot.SetColorPlot(clWhite);
    plot.SetColorGrid(clGray);
    plot.SetColorBackground(CoverCaptionGrey);
    TPlotAxis& bottom = plot.AxisBottom();
    bottom.SetShowTickMarks(false);
    bottom.SetShowLabels(false);
    // The bottom axis draws no grid lines of its own; pltCoverPaint adds them at the month
    // boundaries instead.
    bottom.SetShowGrid(false);
    bottom.SetTrueMonths(true);
    bottom.SetAutoGrid(true);
    TPlotAxis& left = plot.AxisLeft();
    left.SetShowTickMarks(true);
    left.SetShowLabels(true);
    left.SetShowGrid(true);
    left.SetMinValue(0.0f);
    // The frame draws its axis before the paint draws the curves: once there are results the
    // axis takes the paint's scale here already, so that the first paint agrees with itself.
    left.SetMaxValue(4000.0f);
    // Must stay the same formula as in pltCoverPaint. The axis never ends below 2000: a highest
    // cover of 1650 gives 2000, one of 2800 gives 2800.
    if (FPlan && FCal && FModelPeriods && FCal->Display()->SubMonths().Count() > 0)
        left.SetMaxValue(std::max(FModelPeriods->Display().MaxCover1(), 2000.0f));
    left.SetCaption1("kgDM/ha");
    left.SetRotateCaptions(true);
    left.SetAutoGrid(true);
    if (FCal) {
        bottom.SetStartMonth(FCal->Display()->StartMonth());
        bottom.SetStartYear(FCal->Display()->StartYear());
    }
}

// Paints from back to front: target, minimum line, cover line, markers, then the grid. Horizontal
// positions are in the width units of the sub-months, vertical ones in cover per hectare, and the
// axes turn both into pixels.
void TFrameCover2::pltCoverPaint(TPlotFrame& plot, Canvas& canvas) {
    if (!FPlan || !FCal || !FModelPeriods) return;
    const TMonthList& months = FCal->Display()->SubMonths();
    if (months.Count() == 0) return;
    TModelPeriodSet& display = FModelPeriods->Display();
    // Both axis maxima must be set before xPixel or yPixel is used, because Position converts by
    // the axis's current scale.
    plot.AxisLeft().SetMaxValue(std::max(display.MaxCover1(), 2000.0f));
    plot.AxisBottom().SetMaxValue(months.TotalWidth());
    const std::int32_t displayStart = FCal->Display()->StartDateInt();
    // Turns a date into a width from the display's start. Period end dates are inclusive, so their
    // right edge is taken at the day after: a period over days 0 to 9 runs from 0 to 10, where the
    // next one begins.
    auto xOfDay = [&](std::int32_t day) { return months.GetWidthByDay(day - displayStart); };
    auto xPixel = [&](float width) { return plot.AxisBottom().Position(width); };
    auto yPixel = [&](float cover) { return plot.AxisLeft().Position(cover); };
    // Half a millimetre on the output device, but at least one pixel: 4 pixels per mm give 2,
    // while 0.8 would round to 0 and is raised to 1.
    const int width = std::max(1, static_cast<int>(std::lround(0.5 * plot.PixelsPerMm())));
    canvas.pen().Width = width;
    canvas.pen().Style = PenStyle::Solid;

    // The target is read from the plan's land periods even when a block is shown.
    TLandPeriodSet& land = FPlan->LandPeriods().AllUnits().Display();
    if (FTargetStatus == TTargetStatus::tsRange) {
        // Without an outline the neighbouring quadrilaterals join into one band. The pen has to be
        // made solid again afterwards, or the lines that follow would not appear.
        canvas.pen().Style = PenStyle::Clear;
        canvas.brush().Color = plot.ProcessColor(TargetCoverColor);
        canvas.brush().Style = BrushStyle::Solid;
        for (int i = 0; i < land.Count(); ++i) {
            TLandPeriod& period = *land.GetPeriod(i);
            TLandData& data = period.Data();
            const int x0 = xPixel(xOfDay(period.StartDateInt()));
            const int x1 = xPixel(xOfDay(period.EndDateInt() + 1));
            canvas.polygon({{x0, yPixel(data.TargetCoverMin().Start().PerGrazeHa())},
                            {x1, yPixel(data.TargetCoverMin().Finish().PerGrazeHa())},
                            {x1, yPixel(data.TargetCoverMax().Finish().PerGrazeHa())},
                            {x0, yPixel(data.TargetCoverMax().Start().PerGrazeHa())}});
        }
        canvas.pen().Style = PenStyle::Solid;
    } else if (FTargetStatus == TTargetStatus::tsLine) {
        canvas.pen().Color = plot.ProcessColor(TargetCoverColor);
        // A line target uses only the minimum values. Just the first period's start is read; after
        // that each finish is joined to the one before, giving one unbroken line.
        for (int i = 0; i < land.Count(); ++i) {
            TLandPeriod& period = *land.GetPeriod(i);
            TLandData& data = period.Data();
            const int x0 = xPixel(xOfDay(period.StartDateInt()));
            const int x1 = xPixel(xOfDay(period.EndDateInt() + 1));
            if (i == 0) canvas.moveTo(x0, yPixel(data.TargetCoverMin().Start().PerGrazeHa()));
            canvas.lineTo(x1, yPixel(data.TargetCoverMin().Finish().PerGrazeHa()));
        }
    }

    if (FSmooth != TSmoothInterval::siHide) {
        std::vector<TMinCoverSegment> segments =
            MinimumCoverLine(*FModelPeriods, display, FSmooth, *FCal->Run(), xOfDay);
        // The segments come with their plain colours and pass through the plot's colour processing
        // here, so they fade with the rest.
        for (TMinCoverSegment& segment : segments) segment.Color = plot.ProcessColor(segment.Color);
        DrawMinimumCoverLine(canvas, segments, xPixel, yPixel);
    }

    canvas.pen().Color = plot.ProcessColor(CoverLineColor);
    // Each period is a straight line from its start to its finish cover. If a period starts at
    // 2000 where the last one finished at 2100, the extra line to its start draws the step. A
    // month not found in the run counts as not dashed.
    for (int i = 0; i < display.Count(); ++i) {
        TModelPeriod& period = *display.GetPeriod(i);
        const int x0 = xPixel(xOfDay(period.StartDateInt()));
        const int x1 = xPixel(xOfDay(period.EndDateInt() + 1));
        const int y0 = yPixel(period.Data().Pasture().StartCover());
        const int y1 = yPixel(period.Data().Pasture().FinishCover());
        const TMonth* month = FCal->Run()->Months().GetMonthByCode(period.MonthCode());
        const bool isDashed = month && month->Dashed();
        if (i == 0)
            canvas.moveTo(x0, y0);
        else
            DashedLineTo(canvas, x0, y0, isDashed);
        DashedLineTo(canvas, x1, y1, isDashed);
    }

    if (!FBlock) {
        TCoverLog& covers = FPlan->Covers();
        const std::int32_t displayEnd = FCal->Display()->EndDateInt();
        for (int i = 0; i < covers.Count(); ++i) {
            TCoverPoint* point = covers.GetPoint(i);
            const float mass = point->Mass();
            // Points without a positive mass or outside the displayed dates are left out, so
            // clearing a cover to zero removes its marker.
            if (mass <= 0.0f || point->Date() < displayStart || point->Date() > displayEnd)
                continue;
            // The added day puts the marker at the end of its date. A cover typed for a month is
            // stored on its last day and so falls on the right edge of that month's column.
            // DrawMarker is given axis values here, not pixels.
            const float x = months.GetWidthByDay(point->Date() - displayStart + 1);
            TCoverEvent* event = point->Event();
            const bool isActive = event && event->Active();
            plot.DrawMarker(x, mass, isActive ? TMarkerStyle::msDot : TMarkerStyle::msBlob,
                            isActive ? MeasuredCoverColor : InactiveCoverColor);
        }
    }
    // Puts the pen back to one pixel before the grid is drawn. The grid comes last because the
    // filled target band would otherwise cover it.
    canvas.pen().Width = 1;
    plot.ClearClippingRegion(canvas);
    plot.RedrawGrid();
    DrawMonthBoundaries(plot, months);
}

}  // namespace verdane
