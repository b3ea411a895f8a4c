/*
 * Lets the user calibrate a plan's pasture cover by dragging handles on a plot or typing into the
 * table below it. OpenOn notes the time and takes a snapshot, and Refresh then resolves the plan,
 * calendar and model periods that the painting and cell callbacks read. The check boxes gate
 * editing: enableOK sets the flag that PlaceHandles, the table and the OK button depend on. A drag
 * runs from DragStart through DragMove to DragEnd or DragCancel, with the farm held by a guard in
 * between. OK keeps the changes, while Cancel or closing the form undoes them back to the opening
 * time.
 */
#include "screens/21-pasture/cover/FramePastureCalibration.h"

#include "Common/Calendar.h"
#include "Common/UndoClock.h"
#include "Common/UndoLog.h"
#include "Common/UndoObject.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "farm/CloudInfo.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/ReportTypes.h"
#include "grid/cFairReport.h"
#include "land/CoverLog.h"
#include "model/CoverField.h"
#include "model/SimpleField1.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/canvas/Canvas.h"
#include "plot/DragHandle.h"
#include "plot/PlotFrame.h"
#include "plot/XORLines.h"
#include "screens/20-dairy/DairyScreenParts.h"
#include "screens/21-pasture/PastureScreenHelpers.h"
#include "screens/21-pasture/cover/MinimumCoverLine.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameDisplay.h"

#include <algorithm>
#include <cmath>

namespace verdane {

// The order matters, because enableOK treats boxes by index: 0 to 3 are always required, 4 and 5
// only while visible.
const std::array<const char*, TFramePastureCalibration::BoxCount>
    TFramePastureCalibration::BoxCaptions = {"Stock Numbers",         "Live Weight Gains",
                                             "Supplementary Feeding", "Block Growth Rates",
                                             "Milk Production",       "Condition Score Profiles"};

const TFrameDisplayClass& TFramePastureCalibration::Class() {
    return DeclareFrameDisplayClass<TFramePastureCalibration>(
        "TFramePastureCalibration", TFramePlotReport::Class(),
        {"Calibrate Pasture", "calibratepasture", 337});
}

namespace {

constexpr std::uint32_t CalibrationAcceptedActivity = 103;

// A stored number outside 0 to 3 falls back to daily, so 7 gives siDaily and is never cast to an
// enumerator that does not exist.
TSmoothInterval calibrationSmoothOf(std::int32_t value) {
    return value >= 0 && value <= 3 ? static_cast<TSmoothInterval>(value)
                                    : TSmoothInterval::siDaily;
}

}  // namespace

TFramePastureCalibration::TFramePastureCalibration()
    : FXORLines(std::make_unique<TXORLines>()),
      m_handles(std::make_unique<TDragHandleList>()),
      m_activeHandles(m_handles.get()),
      FSmooth(calibrationSmoothOf(VerdanePersist().GetAsInt("smoothmincov"))) {
    Editable = true;
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpNone);
    grid.SetGroupCount(1);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.Caption = "Table";
    group.IsPlot = true;
    group.MaxColWidth = 60;
    // The grid has a single group: its one data row carries the plot, and its three total rows
    // carry the month names, cover and growth. Both parts have the same columns, which Refresh
    // sizes again for the current calendar.
    group.Data().SetRowCount(1);
    group.Data().SetColCount(FMaxCol + 1);
    group.Total().SetRowCount(3);
    group.Total().SetColCount(FMaxCol + 1);
    group.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetPlotCell(cell); };
    group.Data().OnDrawCell = [this](RAdudIvaruv&, TReportCellDraw& cell) { DrawPlotCell(cell); };
    group.Total().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetTableCell(cell); };
    group.Total().OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) {
        TableAfterEdit(cell);
    };
    m_plot = &Plot();
    m_handles->Plot = &Plot();
    m_handles->OnDragStart = [this] { DragStart(); };
    m_handles->OnDragMove = [this] { DragMove(); };
    m_handles->OnDragEnd = [this] { DragEnd(); };
    m_handles->OnDragCancel = [this] { DragCancel(); };
    m_handles->OnDragClick = [this] {
        if (OnRepaint) OnRepaint();
    };
    SetUpPlot(Plot());
}

TFramePastureCalibration::~TFramePastureCalibration() = default;

// Null returns to the report's own plot. The setup is applied on each binding, so a plot supplied
// by the widget gets the same axes and colours.
void TFramePastureCalibration::BindPlot(TPlotFrame* plot) {
    m_plot = plot ? plot : &Plot();
    SetUpPlot(*m_plot);
}

void TFramePastureCalibration::BindHandles(TDragHandleList* handles) {
    m_activeHandles = handles ? handles : m_handles.get();
}

bool TFramePastureCalibration::IsLocked() const {
    return Locked() || (FPlan && FPlan->Locked());
}

void TFramePastureCalibration::OpenOn(TPlan* plan) {
    // The time is taken before the snapshot, since Cancel and FormClose pass it to Undo to go back
    // to the state at opening.
    m_openedAt = UndoNow();
    if (plan) plan->SaveSnapshot();
    m_isClosed = false;
    SetSelObject(plan);
    Refresh();
}

void TFramePastureCalibration::SetUpPlot(TPlotFrame& plot) const {
    plot.SetMargin(-1);
    plot.SetColorPlot(clWhite);
    plot.SetColorGrid(RGB(128, 128, 128));
    TPlotAxis& bottom = plot.AxisBottom();
    bottom.SetMinValue(0.0f);
    bottom.SetTrueMonths(true);
    bottom.SetShowTickMarks(false);
    bottom.SetShowLabels(false);
    bottom.SetShowGrid(false);
    bottom.SetAutoGrid(true);
    TPlotAxis& left = plot.AxisLeft();
    left.SetMinValue(0.0f);
    left.SetShowGrid(true);
    left.SetCaption1("Pasture Cover");
    left.SetCaption2("(kgDM/ha)");
}

void TFramePastureCalibration::Refresh() {
    TFramePlotReport::Refresh();
    FPlan = dynamic_cast<TPlan*>(SelObject());
    FCal = FPlan ? FPlan->Cal() : nullptr;
    FFarm = FPlan ? dynamic_cast<TFarm*>(FPlan->Farm()) : nullptr;
    FModelPeriods = FPlan ? &FPlan->ModelPeriods().AllUnits() : nullptr;
    EnableOutputs(true, true);
    if (!FPlan || !FCal || !FModelPeriods) return;
    const TMonthList& months = FCal->Display()->SubMonths();
    // The margin column is a fifth of the whole width and the months fill the rest. Months of
    // total width 12 give 15 in all, with a margin of 3.
    FTotWidth = months.TotalWidth() * 5.0f / 4.0f;
    FLeftMarginWidth = FTotWidth / 5.0f;
    FMaxCol = months.Count();
    TPlotAxis& bottom = m_plot->AxisBottom();
    bottom.SetStartMonth(FCal->Display()->StartMonth());
    bottom.SetStartYear(FCal->Display()->StartYear());
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.Data().SetColCount(FMaxCol + 1);
    group.Total().SetColCount(FMaxCol + 1);
    // Span information belongs to the old column count, so it is reset once the new count is set.
    group.Data().ResetSpanInfo();
    group.Total().ResetSpanInfo();
    FairReport().Invalidate();
    m_statusText = FPlan->Status();
    // Blue when the display periods are feasible, red when they are not.
    m_statusColor = FModelPeriods->Display().Feasible() ? RGB(0, 0, 255) : RGB(255, 0, 0);
    enableOK();
    if (OnRepaint) OnRepaint();
}

void TFramePastureCalibration::RefreshColor() {
    TFramePlotReport::RefreshColor();
    m_barColor = Palette().Background.Face();
    m_helpColor = Palette().Button.Face();
    if (OnRepaint) OnRepaint();
}

void TFramePastureCalibration::SetChecked(int box, bool on) {
    m_checked.at(static_cast<std::size_t>(box)) = on;
    enableOK();
}

// Recomputes whether the user may accept and edit. Handles are removed whenever the answer is no,
// but the table and plot are redrawn only when it changes, because cell editability and the
// handles follow this flag.
void TFramePastureCalibration::enableOK() {
    bool enabled = m_checked[0] && m_checked[1] && m_checked[2] && m_checked[3];
    for (std::size_t box : {std::size_t{4}, std::size_t{5}})
        enabled = enabled && (m_checked[box] || !m_visible[box]);
    const bool changed = enabled != m_isOKEnabled;
    m_isOKEnabled = enabled;
    if (!enabled) Handles().Clear();
    if (changed) {
        FairReport().Invalidate();
        if (OnRepaint) OnRepaint();
    }
}

// Turns a pixel height back into a cover value, the reverse of the axis position used to place the
// handles.
float TFramePastureCalibration::handleValue(int y) const {
    return m_plot->AxisLeft().Value(y);
}

// Paints from the back to the front: the minimum cover line, the cover line, the handles and the
// month separators. The handles are rebuilt on each paint, so their pixels fit the scale just set.
void TFramePastureCalibration::pltCoverPaint(TPlotFrame& plot, Canvas& canvas) {
    Handles().Clear();
    if (!FPlan || !FCal || !FModelPeriods) return;
    const TMonthList& months = FCal->Display()->SubMonths();
    if (months.Count() == 0) return;
    TModelPeriodSet& display = FModelPeriods->Display();
    // The scale reaches at least 2000: a highest cover of 1800 leaves it at 2000, and 2600 raises
    // it to 2600.
    plot.AxisLeft().SetMaxValue(std::max(2000.0f, display.MaxCover1()));
    plot.AxisBottom().SetMaxValue(months.TotalWidth());
    const std::int32_t displayStart = FCal->Display()->StartDateInt();
    auto xOfDay = [&](std::int32_t day) { return months.GetWidthByDay(day - displayStart); };
    auto xPixel = [&](float width) { return plot.AxisBottom().Position(width); };
    auto yPixel = [&](float cover) { return plot.AxisLeft().Position(cover); };
    canvas.pen().Style = PenStyle::Solid;
    if (FSmooth != TSmoothInterval::siHide) {
        canvas.pen().Width = 2;
        std::vector<TMinCoverSegment> segments =
            MinimumCoverLine(*FModelPeriods, display, FSmooth, *FCal->Run(), xOfDay);
        for (TMinCoverSegment& segment : segments)
            segment.Color =
                plot.ProcessColor(segment.Color == clBlack ? BlackSegmentGrey : segment.Color);
        DrawMinimumCoverLine(canvas, segments, xPixel, yPixel);
    }
    canvas.pen().Width = 3;
    canvas.pen().Color = plot.ProcessColor(CoverLineColor);
    for (int i = 0; i < display.Count(); ++i) {
        TModelPeriod& period = *display.GetPeriod(i);
        // The line begins at the first period's start cover and then joins the finish covers. A
        // finish is drawn at the end date plus one, the right-hand edge of its last day.
        if (i == 0)
            canvas.moveTo(xPixel(xOfDay(period.StartDateInt())),
                          yPixel(period.Data().Pasture().StartCover()));
        canvas.lineTo(xPixel(xOfDay(period.EndDateInt() + 1)),
                      yPixel(period.Data().Pasture().FinishCover()));
    }
    canvas.pen().Width = 1;
    PlaceHandles(plot);
    for (int i = 0; i < Handles().Count(); ++i) Handles().GetHandle(i).Draw(canvas);
    canvas.pen().Color = RGB(128, 128, 128);
    for (int i = 0; i < months.Count(); ++i) {
        const TMonth& month = *months.GetMonth(i);
        // Only sub-months with code 0 or 3 get a separator, so the other divisions of a month stay
        // unmarked.
        if (month.SubCode() != 0 && month.SubCode() != 3) continue;
        const int x = xPixel(xOfDay(month.EndDateInt() + 1));
        canvas.moveTo(x, yPixel(0.0f));
        canvas.lineTo(x, yPixel(plot.AxisLeft().MaxValue()));
    }
}

// Adds a handle at the end of each sub-month that has a model period ending on the same day, and
// skips the others. When editing is not allowed the list stays empty, which leaves nothing to
// drag.
void TFramePastureCalibration::PlaceHandles(TPlotFrame& plot) {
    Handles().Clear();
    Handles().Plot = &plot;
    if (!m_isOKEnabled || IsLocked() || !FCal || !FModelPeriods) return;
    const TMonthList& months = FCal->Display()->SubMonths();
    const std::int32_t displayStart = FCal->Display()->StartDateInt();
    for (int i = 0; i < months.Count(); ++i) {
        const TMonth& month = *months.GetMonth(i);
        TModelPeriod* period = FModelPeriods->GetByEndDate(month.EndDateInt());
        if (!period) continue;
        TDragHandle& handle = Handles().Add();
        handle.X =
            plot.AxisBottom().Position(months.GetWidthByDay(month.EndDateInt() + 1 - displayStart));
        handle.Y = plot.AxisLeft().Position(period->Data().Pasture().FinishCover());
        handle.Selected = false;
        // Packs the month and sub-month into one number that DragEnd splits with / 10 and % 10:
        // month 7, part 3 becomes 73. The sub-code has to stay below 10 for this to work.
        handle.Code = month.Code() * 10 + month.SubCode();
    }
}

// Prepares an undoable drag. The time is taken before the undo entry and snapshot so that
// DragCancel can return to it, and the farm is suspended before any cover changes. If the drag is
// refused no guard is made, and DragEnd and DragCancel read that as nothing having started.
void TFramePastureCalibration::DragStart() {
    TDragHandle* handle = Handles().Current();
    if (!FPlan || !FFarm || !handle || IsLocked() || !m_isOKEnabled) return;
    m_dragStartedAt = UndoNow();
    UndoLog().Add("Calibrate", "Cover", FPlan->Name());
    FPlan->SaveSnapshot();
    m_dragGuard = std::make_unique<SuspendGuard>(*FFarm);
    FDragCode = handle->Code;
}

// Rebuilds the moving line from all the handles, using the new height for the dragged one and the
// stored height for the rest.
void TFramePastureCalibration::DragMove() {
    TDragHandle* current = Handles().Current();
    TXORLine& line = FXORLines->Current();
    line.Clear();
    for (int i = 0; i < Handles().Count(); ++i) {
        TDragHandle& handle = Handles().GetHandle(i);
        const int y = &handle == current ? handle.NewY() : handle.Y;
        line.Add(handle.X, y, handle.X, y, true, i > 0);
    }
}

void TFramePastureCalibration::endDrag() {
    FXORLines->Clear();
    m_dragGuard.reset();
}

void TFramePastureCalibration::DragEnd() {
    TDragHandle* current = Handles().Current();
    if (!m_dragGuard) {
        endDrag();
        Refresh();
        return;
    }
    {
        // Releases the farm at the end of this block even if a cover change throws, and before the
        // Refresh below, which would otherwise run with the farm still suspended.
        struct ResumeOnExit {
            TFramePastureCalibration& view;
            ~ResumeOnExit() { view.endDrag(); }
        } resume{*this};
        TCoverLog& covers = FPlan->Covers();
        // Writes the displayed cover of every handle first, so the neighbours are fixed at the
        // values the user saw. The dragged month is written again afterwards with its new height,
        // and that last write counts.
        for (int i = 0; i < Handles().Count(); ++i) {
            const TDragHandle& handle = Handles().GetHandle(i);
            covers.SetCoverByEndMonth(handle.Code / 10, handle.Code % 10, handleValue(handle.Y));
        }
        if (current)
            covers.SetCoverByEndMonth(FDragCode / 10, FDragCode % 10, handleValue(current->NewY()));
    }
    Refresh();
}

void TFramePastureCalibration::DragCancel() {
    // Read before endDrag, which drops the guard and with it the sign that a drag had begun.
    const bool started = m_dragGuard != nullptr;
    endDrag();
    if (started && FPlan) FPlan->Undo(m_dragStartedAt);
    Refresh();
}

void TFramePastureCalibration::GetPlotCell(TReportCell& cell) {
    // The columns are as wide as the table's, so that the cell spans the table.
    if (cell.Col == 0) {
        // Column 0 is the margin, so month columns are offset by one: column 1 shows month 0.
        cell.ColWidth = FLeftMarginWidth;
    } else if (FCal && cell.Col <= FCal->Display()->SubMonths().Count()) {
        cell.ColWidth = FCal->Display()->SubMonths().GetMonth(cell.Col - 1)->Width();
    }
    if (cell.Col != 0) return;
    cell.ColSpan = FMaxCol + 1;
    cell.OwnerDraw = true;
    cell.Color = PlotGrey;
    cell.Frame.Left.Show();
    cell.Frame.Top.Show();
    cell.Frame.Bottom.Show();
    cell.Frame.Right.Shadow();
}

void TFramePastureCalibration::DrawPlotCell(TReportCellDraw& cell) {
    if (cell.Col != 0) return;
    cell.Color = PlotGrey;
    cell.Draw();
    TPlotFrame& plot = *m_plot;
    // The scale is set here, before the panel lays out its axes, so that the first paint draws
    // lines, handles and labels on one scale.
    if (FModelPeriods)
        plot.AxisLeft().SetMaxValue(std::max(2000.0f, FModelPeriods->Display().MaxCover1()));
    if (FCal) plot.AxisBottom().SetMaxValue(FCal->Display()->SubMonths().TotalWidth());
    const int left = PlotCellLeft(plot, cell, cell.Canvas, FLeftMarginWidth, FTotWidth);
    // In the preview only the rectangle is recorded, and the widget places its live plot panel
    // there. Any other drawing needs a canvas and paints the plot into the cell.
    if (cell.Preview) {
        m_plotPanelRect = {left, cell.Top, cell.Right - 2, cell.Bottom - 1};
        m_isPlotPanelVisible = true;
        if (OnPlacePlot) OnPlacePlot();
        cell.DrawFrame();
        return;
    }
    if (!cell.Canvas) return;
    // Drawn for output: the plot is painted into the cell, with handles of its own so that the
    // panel's stay as they are.
    struct OutputGuard {
        TFramePastureCalibration& view;
        TPlotFrame& plot;
        TDragHandleList* handles;
        ~OutputGuard() {
            plot.SetPrinting(false);
            plot.SetCanvas(nullptr);
            plot.AxisLeft();
            view.m_activeHandles = handles;
        }
    } output{*this, plot, m_activeHandles};
    // Switched after the guard has stored the current list, so the guard puts it back when the
    // cell is done, also when painting throws.
    m_activeHandles = m_handles.get();
    plot.SetPrinting(true);
    plot.SetColorBackground(PlotGrey);
    const TRect area{left, cell.Top, cell.Right - 2, cell.Bottom - 1};
    PaintPlotPicture(
        plot, *cell.Canvas, area, area,
        [this, &plot](Canvas& canvas, const TRect&) { pltCoverPaint(plot, canvas); }, {}, true);
    cell.DrawFrame();
}

void TFramePastureCalibration::GetTableCell(TReportCell& cell) {
    cell.Bold = false;
    cell.Frame.Show();
    if (cell.Col == FMaxCol) cell.Frame.Right.Shadow();
    if (cell.Row == 2) cell.Frame.Bottom.Shadow();
    if (cell.Col == 0) {
        cell.ColWidth = FLeftMarginWidth;
        if (cell.Row == 1) cell.SetText("Pasture Cover");
        if (cell.Row == 2) cell.SetText("Pasture Growth");
        cell.Alignment = TCellAlignment::caLeft;
        return;
    }
    if (!FCal || !FModelPeriods) return;
    const TMonthList& months = FCal->Display()->SubMonths();
    if (cell.Col > months.Count()) return;
    const TMonth& month = *months.GetMonth(cell.Col - 1);
    cell.ColWidth = month.Width();
    TModelPeriodSet* set = FModelPeriods->GetMonthByCode(month.Code(), month.SubCode());
    switch (cell.Row) {
        case 0:
            // Up to 12 months leave room for the longer name; from 13 on the initial is used.
            cell.SetText(FCal->Display()->Months().Count() < 13 ? month.AsString4()
                                                                : month.Initial());
            break;
        case 1:
            if (set) cell.SetAsFloat(set->Data().Pasture().FinishCover());
            // The cover cells turn white and editable under the same condition that allows
            // handles.
            if (m_isOKEnabled && !IsLocked()) {
                cell.SetState(TCellState::csEditable);
                cell.Color = clWhite;
            }
            break;
        case 2:
            cell.Decimals = 1;
            if (set) cell.SetAsFloat(set->Data().Pasture().Growth().Pot2().DailyPerFarmHa());
            break;
        default:
            break;
    }
}

void TFramePastureCalibration::TableAfterEdit(TReportCellEdit& cell) {
    // Checks the conditions again at the time of the edit, because the boxes or the lock may have
    // changed since the cell was drawn.
    if (!FPlan || !FCal || cell.Row != 1 || cell.Col < 1 || !m_isOKEnabled || IsLocked()) return;
    const TMonthList& months = FCal->Display()->SubMonths();
    if (cell.Col > months.Count()) return;
    FPlan->Covers().SetCoverByEndMonth(months.GetMonth(cell.Col - 1)->Code(), 0,
                                       static_cast<float>(cell.AsFloat()));
    FairReport().Invalidate();
    if (OnRepaint) OnRepaint();
}

void TFramePastureCalibration::btnOKClick() {
    if (!m_isOKEnabled || !FPlan) return;
    FOK = true;
    // Set before OnClose, so a FormClose that follows returns at once and does not undo the
    // accepted calibration.
    m_isClosed = true;
    FPlan->StripActuals(true, true, false);
    // The activity is logged only for a farm with a cloud model, and only while a sink is
    // registered.
    if (FFarm && FFarm->Cloud().HasModel())
        if (ActivitySink* sink = RegisteredActivitySink())
            sink->LogActivity(*FFarm->Cloud().Model(), CalibrationAcceptedActivity);
    if (OnClose) OnClose();
}

void TFramePastureCalibration::btnCancelClick() {
    FOK = false;
    // Undoes only while the form is still open, so a second Cancel cannot undo again.
    if (FPlan && !m_isClosed) FPlan->Undo(m_openedAt);
    m_isClosed = true;
    if (OnClose) OnClose();
}

// Closing without a button counts as Cancel; after OK or Cancel it does nothing.
void TFramePastureCalibration::FormClose() {
    if (m_isClosed) return;
    FOK = false;
    if (FPlan) FPlan->Undo(m_openedAt);
    m_isClosed = true;
}

}  // namespace verdane
