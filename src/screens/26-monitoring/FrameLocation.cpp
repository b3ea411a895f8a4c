/*
 * Shows how many animals of the selected mob are on and off the farm, as a plot above a small
 * table of month columns, and lets the user change the numbers. Refresh fills the location model
 * from the mob and derives steps, lines and handles in plot units; painting turns these into
 * pixels. A drag changes the model alone until DragEnd writes it to the mob, whereas an edit in
 * the table writes a relocate event at once. DragStart, DragMove and then DragEnd or DragCancel
 * must come in that order, with the farm suspended in between.
 */
#include "screens/26-monitoring/FrameLocation.h"

#include "Common/Calendar.h"
#include "Common/MonthCodeSeries.h"
#include "Common/UndoLog.h"
#include "Common/UndoObject.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/LocationData.h"
#include "herd/Mob.h"
#include "herd/MobEvent.h"
#include "herd/Relocate.h"
#include "platform/rtl/Rounding.h"
#include "plot/DragHandle.h"
#include "plot/PlotAxis.h"
#include "plot/PlotFrame.h"
#include "plot/PlotLegend.h"
#include "plot/XORLines.h"
#include "screens/17-dialogs/EditorCells.h"
#include "screens/18-herd/EventsPanelHeight.h"
#include "screens/18-herd/events/FrameAllEvents.h"
#include "shell/FrameClassRegistry.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace verdane {

const TFrameDisplayClass& TFrameLocation::Class() {
    return DeclareFrameDisplayClass<TFrameLocation>("TFrameLocation", TFrameReport::Class(),
                                                    {"Location", "location", 286});
}

namespace {

constexpr const char* LocationPanelLayout = "Location";
constexpr int LocationTotalRows = 4;
constexpr int LocationHeaderRow = 0;
constexpr int LocationOffFarmRow = 1;
constexpr int LocationOnFarmRow = 2;
constexpr int LocationTotalRow = 3;
constexpr int LocationImageWhole = 3;
constexpr int LocationImageExpanded = 2;

const char* const LocationRowCaptions[LocationTotalRows] = {"End of Month Numbers", "Off-Farm",
                                                            "On-Farm", "Total"};

}  // namespace

// The page starts on a plot and handle list of its own, so it can work before BindPlot supplies
// others. m_plot and m_handleList are plain pointers to whichever pair is in use, and must be set
// before setUpPlot runs.
TFrameLocation::TFrameLocation()
    : FLocationData(std::make_unique<TLocationData>()),
      FLegend(std::make_unique<TPlotLegend>()),
      FXORLines(std::make_unique<TXORLines>()),
      FFrame(std::make_unique<TFrameAllEventsDisplay>()),
      m_ownPlot(std::make_unique<TPlotFrame>()),
      m_ownHandles(std::make_unique<TDragHandleList>()),
      m_plot(m_ownPlot.get()),
      m_handleList(m_ownHandles.get()) {
    Editable = true;
    FPrintPlotScaler = 0.7f;
    FFrame->SetIsFloating(true);
    FFrame->SetShowMiniToolBar(true);
    FFrame->ShowEventHeaders = false;
    FLegend->SetColorBackground(clWhite);
    m_handleList->Plot = m_plot;
    setUpPlot();
    setUpGrid();
    PersistedEventsPanel panel(m_eventsHeight);
    VerdanePersist().LoadPanel(panel, LocationPanelLayout);
}

// A drag still running when the page goes resumes the farm through its guard.
TFrameLocation::~TFrameLocation() = default;

void TFrameLocation::TidyUp() {
    TFrameReport::TidyUp();
    FFrame->TidyUp();
}

// Gives the fixed settings to whichever plot m_plot points at, so it runs again after each bind.
// The maximum of both axes depends on the mob and is set by Refresh.
void TFrameLocation::setUpPlot() {
    TPlotFrame& plot = *m_plot;
    plot.SetMargin(-1);
    plot.SetColorGrid(RGB(128, 128, 128));
    plot.SetColorBackground(clBtnFace);
    TPlotAxis& left = plot.AxisLeft();
    left.SetAutoGrid(true);
    left.SetRotateCaptions(true);
    left.SetShowGrid(true);
    left.SetShowTickMarks(true);
    left.SetShowLabels(true);
    left.SetMinorTickSize(0);
    left.SetMinValue(0);
    TPlotAxis& bottom = plot.AxisBottom();
    bottom.SetShowTickMarks(false);
    bottom.SetShowLabels(false);
    bottom.SetShowGrid(false);
    bottom.SetTrueMonths(false);
    bottom.SetAutoGrid(true);
    bottom.SetMinValue(0);
}

// The report has one group: a single owner-drawn data cell for the plot, and a totals band for the
// table under it. The callbacks read the page's fields when they are called, so Refresh only has
// to correct the column count and spans.
void TFrameLocation::setUpGrid() {
    HideTabs = true;
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpNone);
    grid.MaxColWidth = 60;
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.Caption = "Table";
    group.IsPlot = true;
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetRowCount(0);
    group.FootNote().SetRowCount(0);
    RAdudIvaruvBand& data = group.Data();
    data.SetRowCount(1);
    data.SetColCount(1);
    data.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) {
        InitBasicCell(cell);
        cell.OwnerDraw = true;
        // The cell is as wide as the caption column and all month columns together, which lets the
        // plot line up with the table.
        cell.ColWidth = FTotWidth;
    };
    data.OnDrawCell = [this](RAdudIvaruv&, TReportCellDraw& cell) { DrawPlotCell(cell); };
    RAdudIvaruvBand& totals = group.Total();
    totals.SetRowCount(LocationTotalRows);
    totals.SetColCount(FColCount + 1);
    totals.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetTotalCell(cell); };
    totals.OnDrawCell = [this](RAdudIvaruv&, TReportCellDraw& cell) { DrawTotalCell(cell); };
    totals.OnClick = [this](RAdudIvaruv&, TReportCellID& cell) { TotalClick(cell.Row, cell.Col); };
    totals.OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) { TotalAfterEdit(cell); };
}

// A null argument falls back to the page's own object. Objects passed in stay the caller's and
// must live until they are replaced by another call. The new plot has no axis ranges yet, so a
// page that has a mob is refreshed.
void TFrameLocation::BindPlot(TPlotFrame* plot, TDragHandleList* handles) {
    m_plot = plot != nullptr ? plot : m_ownPlot.get();
    m_handleList = handles != nullptr ? handles : m_ownHandles.get();
    m_handleList->Plot = m_plot;
    m_isPlotPanelVisible = false;
    setUpPlot();
    if (FMob) Refresh();
}

// ---- Refresh ----

void TFrameLocation::Refresh() {
    TFrameReport::Refresh();
    // A selection that is not a mob gives null here, and the farm, plan and calendar then become
    // null with it.
    FMob = dynamic_cast<TMob*>(SelObject());
    FPlan = FMob ? FMob->GetAncestor<TPlan>() : nullptr;
    FFarm = FMob ? FMob->GetAncestor<TFarm>() : nullptr;
    FCal = FMob ? FMob->Cal() : nullptr;
    // Emptied before the early return below, so that a page without a mob has no old steps or
    // handles left to paint.
    m_steps.clear();
    m_handles.clear();
    m_monthLines.clear();
    m_nameLines.clear();
    FLegend->Clear();
    if (FMob && FCal)
        FLocationData->FillFromMob(*FMob);
    else
        FLocationData->Clear();
    EnableOutputs(true, true);
    m_isContentVisible = FMob && FCal;
    if (!m_isContentVisible) {
        FColCount = 0;
        // Only the caption column remains.
        FairReport().GetGroups(0).Total().SetColCount(1);
        FairReport().Invalidate();
        if (onContentChanged) onContentChanged();
        return;
    }
    PersistedEventsPanel panel(m_eventsHeight);
    VerdanePersist().LoadPanel(panel, LocationPanelLayout);
    m_isAutoReturnChecked = FMob->AutoReturn();
    // Done when another mob is chosen, not on each refresh of the same one.
    if (FMob != FLastMob) {
        FMob->ClearLwtAnchors();
        FLastMob = FMob;
    }

    TPlotAxis& left = m_plot->AxisLeft();
    left.SetCaption1(FMob->IsLactatingCows() ? "Cow Numbers" : "Numbers");
    const TMonthList& subMonths = FCal->Display()->SubMonths();
    const float total = subMonths.Count() > 0 ? subMonths.TotalWidth() : 0.0f;
    m_plot->AxisBottom().SetMaxValue(total);

    FColCount = subMonths.Count();
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.Total().SetColCount(FColCount + 1);
    // Header cells span three columns where a month is expanded, so spans from the former layout
    // no longer fit.
    group.Total().ResetSpanInfo();
    group.Data().ResetSpanInfo();
    // The caption column takes a fifth of the row and the months the rest: with months 48 wide in
    // all, the row is 60 and the margin 12.
    FTotWidth = total * 5 / 4;
    FMarginWidth = FTotWidth / 5;

    UndoLog().Add("Edit", "Weights", FMob->Name());
    FMob->SaveSnapshot();
    RefreshEvents();
    // The legend and plot are built from the model filled above, and the listener is told last,
    // when everything it may read is current.
    buildLegend();
    buildPlot();
    FairReport().Invalidate();
    if (onContentChanged) onContentChanged();
}

void TFrameLocation::RefreshScale() {
    TFrameReport::RefreshScale();
    if (onContentChanged) onContentChanged();
}

void TFrameLocation::RefreshColor() {
    TFrameReport::RefreshColor();
    if (onContentChanged) onContentChanged();
}

TColor TFrameLocation::ToolPanelColor() {
    return VerdanePalette().Button.Face();
}

void TFrameLocation::RefreshEvents() {
    FFrame->SetFilter(EventTypeBit(static_cast<int>(TMobEventType::etRelocate)));
    FFrame->SetSelObject(FMob);
    FFrame->SetMonthCode(0);
    FFrame->Refresh();
}

// Off-farm entries are hatched and on-farm ones solid, as in the plot. With automatic return the
// milkers get a single solid entry; a mob without lactation uses the dry colour for both of its
// entries.
void TFrameLocation::buildLegend() {
    TPlotLegend& legend = *FLegend;
    legend.Clear();
    const auto add = [&legend](const char* caption, TColor color, BrushStyle style) {
        legend.Add(caption, color)->Style = style;
    };
    if (FMob->HasLactation()) {
        add("Dries - Off Farm", DryColor, BrushStyle::BDiagonal);
        add("Dries - On Farm", DryColor, BrushStyle::Solid);
        if (FMob->AutoReturn()) {
            add("Milkers", MilkerColor, BrushStyle::Solid);
        } else {
            add("Milkers - Off Farm", MilkerColor, BrushStyle::BDiagonal);
            add("Milkers - On Farm", MilkerColor, BrushStyle::Solid);
        }
    } else {
        add("Off Farm", DryColor, BrushStyle::BDiagonal);
        add("On Farm", DryColor, BrushStyle::Solid);
    }
}

// Turns the model into steps, lines and handles whose X is a width along the sub-months, counted
// from the first day displayed. Steps are added one per period in the same order, so one index
// serves both; the handles and DragMove depend on that.
void TFrameLocation::buildPlot() {
    const TMonthList& subMonths = FCal->Display()->SubMonths();
    if (subMonths.Count() == 0) return;
    const std::int32_t start = FCal->Display()->StartDateInt();
    const TLocationData& model = *FLocationData;
    std::int32_t largest = 0;
    for (int i = 0; i < model.Count(); ++i) {
        const TLocationPeriod& step = *model.GetPeriod(i);
        largest = std::max(largest, step.NumTot());
        // The right edge is taken at the day after the period ends: 30 days starting at day offset
        // 10 run from the width at 10 to the width at 40.
        m_steps.push_back({subMonths.GetWidthByDay(step.StartDay() - start),
                           subMonths.GetWidthByDay(step.StartDay() + step.Days() - start),
                           step.NumTot(), step.NumLact(), step.NumOnFarm()});
    }
    // Leaves a tenth of headroom: a largest total of 200 gives an axis up to 220. With no animals
    // m_axisMax stays 0, but the axis gets 1 so that its range is not empty.
    m_axisMax = 1.1f * static_cast<float>(largest);
    m_plot->AxisLeft().SetMaxValue(m_axisMax > 0 ? m_axisMax : 1);

    for (int i = 0; i < subMonths.Count(); ++i) {
        const TMonth& month = *subMonths.GetMonth(i);
        // Sub-code 0 is a whole month and 1 to 3 are the parts of an expanded one, so a line is
        // drawn at the end of a month but not between its parts.
        if (month.SubCode() == 0 || month.SubCode() == 3)
            m_monthLines.push_back(subMonths.GetWidthByDay(month.EndDateInt() + 1 - start));
    }
    const TMonthList& months = FCal->Display()->Months();
    const TMonthlyString& names = FMob->Names();
    // Looks for changes only when the displayed months hold more than one name, then marks the
    // start of each month whose name differs from the month before.
    if (months.Count() > 0 &&
        names.GetHasMultipleValues(months.First()->Code(), months.Last()->Code()))
        for (int i = 1; i < months.Count(); ++i) {
            const std::int32_t code = months.GetMonth(i)->Code();
            if (names.GetMostRecent1(code) != names.GetMostRecent1(months.GetMonth(i - 1)->Code()))
                m_nameLines.push_back(
                    subMonths.GetWidthByDay(months.GetMonth(i)->StartDateInt() - start));
        }

    // Tests RelocationShown and not Relocatable, so a locked page still shows its handles;
    // DragStart refuses the drag.
    if (!RelocationShown()) return;
    const bool isAutoReturn = FMob->AutoReturn();
    for (int i = 0; i < model.Count(); ++i) {
        const TLocationPeriod& step = *model.GetPeriod(i);
        const TLPStatus status = step.Status();
        if (status != TLPStatus::lpNode && status != TLPStatus::lpEvent &&
            status != TLPStatus::lpOtherEvent)
            continue;
        // With automatic return, a step without dry cows gets no handle.
        if (isAutoReturn && step.NumDry() == 0) continue;
        // The handle sits at the step's left edge, on the on-farm line.
        m_handles.push_back(
            {i, m_steps[static_cast<std::size_t>(i)].X1, static_cast<float>(step.NumOnFarm())});
    }
}

// ---- Painting ----

void TFrameLocation::pltLocationPaint(Canvas& ACanvas, const TRect&) {
    // Handles hold pixel positions, so they are made anew on each paint, and cleared even when
    // there is nothing to draw.
    m_handleList->Clear();
    if (m_steps.empty()) return;
    TPlotFrame& plot = *m_plot;
    TPlotAxis& left = plot.AxisLeft();
    TPlotAxis& bottom = plot.AxisBottom();
    left.SetMaxValue(m_axisMax > 0 ? m_axisMax : 1);
    const int count = static_cast<int>(m_steps.size());
    // A clear style fills the bars with their colour.
    int previous = 0;
    // Totals are drawn first and the lactating numbers over them, so the dry part is what stays
    // visible above: with 200 in all and 150 lactating, the band from 150 to 200. The previous
    // value is carried from bar to bar and starts from 0 again for the second row.
    for (int i = 0; i < count; ++i) {
        const TLocationStep& step = m_steps[static_cast<std::size_t>(i)];
        const auto y = static_cast<float>(step.NumTot);
        plot.DrawPolyBar(step.X1, y, step.X2, y, DryColor, BrushStyle::Clear, i == 0,
                         i == count - 1, previous);
    }
    previous = 0;
    for (int i = 0; i < count; ++i) {
        const TLocationStep& step = m_steps[static_cast<std::size_t>(i)];
        const auto y = static_cast<float>(step.NumLact);
        plot.DrawPolyBar(step.X1, y, step.X2, y, MilkerColor, BrushStyle::Clear, i == 0,
                         i == count - 1, previous);
    }
    const BackgroundMode mode = ACanvas.backgroundMode();
    // Lets the bar colours show between the hatch lines; the canvas gets its former mode back
    // afterwards.
    ACanvas.setBackgroundMode(BackgroundMode::Transparent);
    for (const TLocationStep& step : m_steps) {
        // The hatch covers the animals off the farm: with 120 of 200 on the farm it runs from 120
        // up to 200, and with all of them there it is left out.
        if (step.NumOnFarm >= step.NumTot) continue;
        ACanvas.brush() = Brush{plot.ProcessColor(HatchColor), BrushStyle::BDiagonal};
        ACanvas.fillRect(
            TRect{bottom.Position(step.X1), left.Position(static_cast<float>(step.NumTot)),
                  bottom.Position(step.X2), left.Position(static_cast<float>(step.NumOnFarm))});
    }
    ACanvas.setBackgroundMode(mode);
    ACanvas.pen() = Pen{plot.ProcessColor(clBlack), 1, PenStyle::Solid};
    for (int i = 0; i < count; ++i) {
        const TLocationStep& step = m_steps[static_cast<std::size_t>(i)];
        const int y = left.Position(static_cast<float>(step.NumOnFarm));
        // Only the first step moves the pen. The later ones draw to their left edge, which gives
        // the upright joins of the stepped line.
        if (i == 0)
            ACanvas.moveTo(bottom.Position(step.X1), y);
        else
            ACanvas.lineTo(bottom.Position(step.X1), y);
        ACanvas.lineTo(bottom.Position(step.X2), y);
    }
    // The bars have covered the grid, so it is drawn again over them.
    plot.RedrawGrid();
    const int top = left.Position(left.MaxValue());
    const int base = left.Position(left.MinValue());
    ACanvas.pen() = Pen{plot.ProcessColor(plot.ColorGrid()), 1,
                        plot.SolidGrids() ? PenStyle::Solid : PenStyle::Dot};
    for (const float x : m_monthLines) {
        ACanvas.moveTo(bottom.Position(x), base);
        ACanvas.lineTo(bottom.Position(x), top);
    }
    ACanvas.pen() = Pen{plot.ProcessColor(clBlack), 1, PenStyle::Dash};
    for (const float x : m_nameLines) {
        ACanvas.moveTo(bottom.Position(x), base);
        ACanvas.lineTo(bottom.Position(x), top);
    }
    ACanvas.pen().Style = PenStyle::Solid;
    for (const TLocationHandle& spot : m_handles) {
        TDragHandle& handle = m_handleList->Add();
        handle.X = bottom.Position(spot.X);
        handle.Y = left.Position(spot.Y);
        // Carries the step's index, which is what DragMove takes as its step.
        handle.Tag0 = spot.Step;
        handle.Selected = false;
        handle.Target = TDragTarget::dtPoint;
        handle.Direction = TDragDirection::ddVertical;
        handle.Style = TDragHandleStyle::dsDefault;
        handle.Draw(ACanvas);
    }
    plot.RedrawFrame();
}

// Places the legend in the caption column's share and the plot beside it. In a preview with
// OnPlacePlot set, it records the rectangle and leaves the plot to that callback; otherwise it
// paints the picture into the cell.
void TFrameLocation::DrawPlotCell(TReportCellDraw& cell) {
    cell.Draw();
    if (!cell.Canvas || !m_isContentVisible) return;
    Canvas& canvas = *cell.Canvas;
    TPlotFrame& plot = *m_plot;
    const TRect box = cell.AsRect();
    const int width = box.Right - box.Left;
    Canvas* previousCanvas = plot.Canvas();
    // The axis space is measured on the canvas being drawn to, then the plot gets its former
    // canvas back.
    plot.SetCanvas(&canvas);
    const int space = plot.AxisLeft().AxisSpace();
    plot.SetCanvas(previousCanvas);
    // The month columns begin a fifth of the row in: the caption column's share.
    const int inset =
        FTotWidth > 0 ? static_cast<int>(std::trunc(width * FMarginWidth / FTotWidth)) : 0;
    // With an inset of 100 and an axis space of 30, the legend runs from 2 to 68 and the plot area
    // starts at 70, so the axis fills the gap up to the first month at 100.
    const TRect legendRect{box.Left + 2, box.Top + 2, box.Left + inset - space - 2, box.Bottom - 2};
    if (legendRect.Right > legendRect.Left) FLegend->PrintToCanvas(canvas, legendRect);
    const TRect area{box.Left + inset - space, box.Top, box.Right - 1, box.Bottom - 1};
    if (cell.Preview && OnPlacePlot) {
        m_plotPanelRect = area;
        m_isPlotPanelVisible = true;
        OnPlacePlot();
        return;
    }
    if (m_steps.empty()) return;
    plot.SetSolidGrids(!cell.Preview);
    PaintPlotPicture(
        plot, canvas, area, area,
        [this](Canvas& target, const TRect& rect) { pltLocationPaint(target, rect); }, {}, true);
    // The canvas belongs to this one cell drawing, so the plot must not keep a pointer to it.
    plot.SetCanvas(nullptr);
}

// ---- Drags ----

void TFrameLocation::DragStart() {
    // A start during a running drag is ignored, so one drag takes one snapshot and one guard.
    if (m_drag || !FMob || !FFarm || !m_isContentVisible || !Relocatable()) return;
    // The snapshot is taken at the farm data above the farm, or at the farm itself when there is
    // none, and before the guard suspends the farm.
    TUndoObject* root = FFarm->GetAncestor<TFarmData>();
    (root != nullptr ? root : static_cast<TUndoObject*>(FFarm))->SaveSnapshot();
    FMob->SaveBWGs();
    m_drag = std::make_unique<SuspendGuard>(*FFarm);
    m_preview.clear();
}

void TFrameLocation::DragMove(int step, float number) {
    // A move without a started drag, or for a step outside the model, does nothing.
    if (!m_drag || step < 0 || step >= FLocationData->Count()) return;
    // Keeps the number on the axis: with a maximum of 220, 250 becomes 220, and 119.6 is rounded
    // to 120 below. The inner max keeps the upper bound from falling below the lower one, which
    // std::clamp requires.
    const float limited = std::clamp(number, 0.0f, std::max(0.0f, m_axisMax));
    FLocationData->SetEvent(step, static_cast<std::int32_t>(Round(limited)));
    m_preview.clear();
    TXORLine& line = FXORLines->Current();
    line.Clear();
    const TPlotAxis& bottom = m_plot->AxisBottom();
    const TPlotAxis& left = m_plot->AxisLeft();
    // The line is rebuilt over all periods, since a change to one may alter others. X comes from
    // the steps of the last refresh and Y from the changed model.
    for (int i = 0; i < FLocationData->Count(); ++i) {
        const std::int32_t onFarm = FLocationData->GetPeriod(i)->NumOnFarm();
        m_preview.push_back(onFarm);
        const TLocationStep& drawn = m_steps[static_cast<std::size_t>(i)];
        const int y = left.Position(static_cast<float>(onFarm));
        line.Add(bottom.Position(drawn.X1), y, bottom.Position(drawn.X2), y, true, i > 0);
    }
    if (OnRubberBand) OnRubberBand(*FXORLines, false);
}

void TFrameLocation::erasePreview() {
    m_preview.clear();
    // True asks the handler to take the band away, where DragMove passes false to show it. Without
    // a handler the lines are just cleared.
    if (OnRubberBand)
        OnRubberBand(*FXORLines, true);
    else
        FXORLines->Clear();
}

void TFrameLocation::DragEnd() {
    if (!m_drag) return;
    // Held here, the guard resumes the farm also when the write-back fails.
    const std::unique_ptr<SuspendGuard> drag = std::move(m_drag);
    erasePreview();
    if (!FMob) return;
    // Dead events leave the model before it is written to the mob, and a newly made event is
    // selected in the events list after that.
    FLocationData->DeleteDeadEvents();
    FLocationData->UpdateMobEvents(*FMob);
    if (TRelocate* event = FLocationData->NewEvent()) FFrame->SetSelEvent(event);
}

void TFrameLocation::DragCancel() {
    if (!m_drag) return;
    erasePreview();
    // The farm is resumed before the page is rebuilt.
    m_drag.reset();
    // The moves changed only the model: it is filled again from the mob.
    Refresh();
}

// ---- The totals band ----

TMonth* TFrameLocation::subMonth(int col) const {
    // Column 0 holds the captions, so month columns count from 1: column 1 is sub-month 0. Any
    // other column gives null, which callers must check.
    if (!FCal || col < 1 || col > FColCount) return nullptr;
    return FCal->Display()->SubMonths().GetMonth(col - 1);
}

// Finds the last period that starts within the month or part of a month, both end days included.
// If periods start on its 3rd and 20th day, the second is taken. With none the result is -1, and
// the table cell stays blank.
int TFrameLocation::lastStepOf(const TMonth& month) const {
    int found = -1;
    for (int i = 0; i < FLocationData->Count(); ++i) {
        const std::int32_t day = FLocationData->GetPeriod(i)->StartDay();
        if (day >= month.StartDateInt() && day <= month.EndDateInt()) found = i;
    }
    return found;
}

void TFrameLocation::GetTotalCell(TReportCell& cell) {
    cell.BlankZero = false;
    cell.Decimals = 0;
    if (cell.Col == 0) {
        InitHeader1Cell(cell, TReportFormat::rfEdit);
        cell.ColWidth = FMarginWidth;
        cell.Alignment = TCellAlignment::caLeft;
        if (cell.Row >= 0 && cell.Row < LocationTotalRows)
            cell.SetText(LocationRowCaptions[cell.Row]);
        if (cell.Row == LocationHeaderRow) {
            cell.Italic = true;
            cell.Bold = false;
        }
        if (cell.Row == LocationTotalRow) cell.Frame.Bottom.Shadow();
        return;
    }
    const TMonth* month = subMonth(cell.Col);
    if (!month) return;
    cell.ColWidth = month->Width();
    if (cell.Row == LocationHeaderRow) {
        InitHeader2Cell(cell, TReportFormat::rfEdit);
        cell.OwnerDraw = true;
        cell.SetState(TCellState::csSelectable);
        // A whole month shows its initial in its own column. An expanded one shows it on part 1,
        // which spans all three columns, so parts 2 and 3 get no text.
        if (month->SubCode() <= 1) {
            cell.SetText(month->Initial());
            if (month->SubCode() == 1) cell.ColSpan = 3;
        }
    } else {
        InitDataCell(cell, TReportFormat::rfParchment, month->Era());
        cell.Color = EraFillColor(month->Era());
        const int step = lastStepOf(*month);
        const TLocationPeriod* period = step >= 0 ? FLocationData->GetPeriod(step) : nullptr;
        switch (cell.Row) {
            case LocationOffFarmRow:
                cell.Color = clWhite;
                // Leaves before the cell is made editable or filled, so on a locked page this row
                // is blank and read-only.
                if (Locked()) break;
                // Set even when no period starts here, so a number can be entered in an empty
                // cell.
                if (Relocatable()) cell.SetState(TCellState::csEditable);
                if (period) cell.SetAsInteger(period->NumOffFarm());
                break;
            case LocationOnFarmRow:
                if (period) cell.SetAsInteger(period->NumOnFarm());
                break;
            case LocationTotalRow:
                if (period) cell.SetAsInteger(period->NumTot());
                cell.Frame.Bottom.Shadow();
                break;
            default:
                break;
        }
    }
    if (cell.Col == FColCount) cell.Frame.Right.Shadow();
}

int TFrameLocation::HeaderImage(int col) const {
    const TMonth* month = subMonth(col);
    if (!month) return -1;
    // The caption column has no month and gets -1; a whole month and a part of an expanded one get
    // different images.
    return month->SubCode() == 0 ? LocationImageWhole : LocationImageExpanded;
}

void TFrameLocation::DrawTotalCell(TReportCellDraw& cell) {
    cell.Draw();
    if (cell.Row != LocationHeaderRow || cell.Col < 1 || !cell.Preview || Faded()) return;
    // Parts 2 and 3 have no text, so an expanded month gets one image and not three.
    if (ImageListExpand == nullptr || cell.Canvas == nullptr || cell.Text().empty()) return;
    // The image is 16 pixels square at the right edge, but never starts left of the cell. In a row
    // 20 pixels high it sits 2 below the top.
    const int x = std::max(cell.Right - 16, cell.Left);
    const int y = cell.Top + (cell.Height() - 16) / 2;
    cell.Canvas->drawTransparent(x, y, ImageListExpand->GetBitmap(HeaderImage(cell.Col)));
}

void TFrameLocation::TotalClick(int row, int col) {
    if (row != LocationHeaderRow) return;
    const TMonth* month = subMonth(col);
    if (!month || !FCal) return;
    // An open edit is finished while its column still exists, as expanding or folding a month
    // changes the columns.
    FairReport().FinishEditing();
    // Copied out because the month pointer is not to be relied on once the calendar has changed.
    const std::int32_t code = month->Code();
    FCal->SetExpanded(code, !FCal->GetExpanded(code));
    Refresh();
}

// Turns a number typed in the off-farm row into a relocate event on the first day of that column's
// month or part. Entering 40 gives an event that sets the number to 40 from that day.
void TFrameLocation::TotalAfterEdit(TReportCellEdit& cell) {
    if (cell.Row != LocationOffFarmRow || !FMob || !Relocatable()) return;
    const TMonth* month = subMonth(cell.Col);
    if (!month) return;
    if (OnMakeActive) OnMakeActive();
    const std::optional<double> entered = EnteredNumber(cell);
    // An entry that yields no number leaves the mob's events as they were.
    if (!entered) return;
    const std::int32_t day = month->StartDateInt();
    TEventList& events = FMob->Events();
    // An event of this type already on that day is changed, so typing again in the same cell does
    // not add a second one.
    auto* relocate = dynamic_cast<TRelocate*>(
        events.Display().FindByDateAndType(day, TMobEventType::etRelocate));
    const bool isNew = relocate == nullptr;
    if (isNew) relocate = static_cast<TRelocate*>(events.AddEvent(TRelocate::Info));
    relocate->SetEventDate(day);
    relocate->SetMeasure(TRelocateMeasure::rmNumber);
    relocate->SetDirection(TRelocateDirection::rdSetTo);
    relocate->SetValue(static_cast<float>(*entered));
    // The sets are refreshed after the new event has its date and values, and before it is
    // selected.
    if (isNew) events.RefreshSets();
    FFrame->SetSelEvent(relocate);
}

// ---- Panels and automatic return ----

void TFrameLocation::Splitter1Moved(int height) {
    // Saved under the same layout name that the constructor and Refresh load from, so the next
    // refresh finds this height.
    m_eventsHeight = height;
    PersistedEventsPanel panel(m_eventsHeight);
    VerdanePersist().SavePanel(panel, LocationPanelLayout);
}

bool TFrameLocation::RelocationShown() const {
    return FMob != nullptr && FMob->Ownership() == TOwnership::osNormal;
}

// What the mob's ownership allows and the page's lock does not forbid. Each handler that changes
// the mob's numbers checks this, while RelocationShown alone decides whether handles are drawn.
bool TFrameLocation::Relocatable() const {
    return RelocationShown() && !Locked();
}

void TFrameLocation::edtAutoReturnClick(bool checked) {
    if (!FMob || !Relocatable()) return;
    m_isAutoReturnChecked = checked;
    // The mob gets the new setting first, then the model's events are written back in the same
    // order as at the end of a drag.
    FMob->SetAutoReturn(checked);
    FLocationData->DeleteDeadEvents();
    FLocationData->UpdateMobEvents(*FMob);
}

void TFrameLocation::btnDetailClick() {
    if (!FMob || !Relocatable() || !OnShowAutoReturn) return;
    // The callback works on local copies, so the mob keeps its days unless the callback returns
    // true.
    std::int32_t days1 = FMob->AutoReturnDays1();
    std::int32_t days2 = FMob->AutoReturnDays2();
    if (!OnShowAutoReturn(days1, days2)) return;
    FMob->SetAutoReturnDays1(days1);
    FMob->SetAutoReturnDays2(days2);
}

}  // namespace verdane
