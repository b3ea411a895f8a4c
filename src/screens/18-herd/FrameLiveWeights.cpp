/*
 * Shows one mob's weights twice over, as a plot and as a month table, and lets the user change
 * them by dragging handles on the plot or typing into the table. Refresh derives the mob, its farm
 * and its calendar from the selected object, and the drawing and cell handlers then read their
 * figures from the mob as they run. DrawWeights serves two plots: the bound one, which carries the
 * drag handles, and the grid's own, which is drawn without them. Table edits and drags first log
 * an undo entry and take a snapshot, then write to the mob. A drag also holds the farm suspended
 * from DragStart until it finishes, so DragMove and DragEnd do nothing unless DragStart succeeded.
 */
#include "screens/18-herd/FrameLiveWeights.h"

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
#include "herd/Mob.h"
#include "herd/MobEvent.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "herd/Weight.h"
#include "plot/DragHandle.h"
#include "plot/PlotAxis.h"
#include "plot/PlotFrame.h"
#include "plot/PlotLegend.h"
#include "plot/XORLines.h"
#include "screens/17-dialogs/EditorCells.h"
#include "screens/18-herd/EventsPanelHeight.h"
#include "screens/18-herd/MobWeightParts.h"
#include "screens/18-herd/events/FrameAllEvents.h"
#include "shell/FrameClassRegistry.h"

#include <optional>
#include <string>

namespace verdane {

const TFrameDisplayClass& TFrameLiveWeights::Class() {
    return DeclareFrameDisplayClass<TFrameLiveWeights>(
        "TFrameLiveWeights", TFramePlotReport::Class(), {"Live Weights", "livewts", 284});
}

namespace {

constexpr const char* LiveWeightsPanelLayout = "LiveWeights";
// Index of the last table column, so the column counts are this plus one: 0 mob name, 1 date, 2
// start weight, 3 gain, 4 end weight. The header and data handlers switch on these same indexes.
constexpr int LiveWeightsLastCol = 4;
// Weighing events only (bit 13).
constexpr TEventTypeSet LiveWeightsEventFilter = 8192;
constexpr TColor LiveWeightsRed = RGB(255, 0, 0);
constexpr TColor LiveWeightsYellow = RGB(255, 255, 0);
// Background of table cells that cannot be edited; GetDataCell turns a cell white when it accepts
// input.
constexpr TColor LiveWeightsDataFace = RGB(255, 255, 224);

}  // namespace

TFrameLiveWeights::TFrameLiveWeights()
    : FFrame(std::make_unique<TFrameAllEventsDisplay>()),
      FXORLines(std::make_unique<TXORLines>()),
      m_ownPlot(std::make_unique<TPlotFrame>()),
      m_ownHandles(std::make_unique<TDragHandleList>()),
      m_ownLegend(std::make_unique<TPlotLegend>()) {
    Editable = true;
    FFrame->SetIsFloating(true);
    FFrame->SetShowMiniToolBar(true);

    // This is the grid's plot, a different object from m_plot, which is drawn outside the grid.
    // Settings that both need, such as true months and the axis range, have to be applied to each.
    TPlotFrame& gridPlot = Plot();
    gridPlot.AxisLeft().SetShowGrid(true);
    gridPlot.AxisBottom().SetShowGrid(true);
    gridPlot.SetBoundRect(true);
    gridPlot.AxisBottom().SetTrueMonths(true);

    RAdudIvaruv& grid = FairReport();
    // Group 0 is the plot and group 1 the table. Refresh fetches the table by that index, so the
    // order must stay.
    grid.SetGroupCount(2);
    grid.SetPaging(TReportPaging::rpNone);
    RAdudIvaruvGroup& plotGroup = grid.GetGroups(0);
    plotGroup.Caption = "Plot";
    plotGroup.IsPlot = true;
    plotGroup.ColHeader().SetRowCount(0);
    plotGroup.Data().SetColCount(1);
    plotGroup.Data().SetRowCount(1);
    plotGroup.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetPlotCell(sender, cell);
    };
    plotGroup.Data().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawPlotCell(sender, cell);
    };
    // The total band under the plot serves as the legend, one item per column. Columns beyond the
    // legend's count are drawn blank.
    plotGroup.Total().SetColCount(3);
    plotGroup.Total().SetRowCount(1);
    plotGroup.Total().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetPlotCell(sender, cell);
    };
    plotGroup.Total().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawLegendCell(sender, cell);
    };

    RAdudIvaruvGroup& table = grid.GetGroups(1);
    table.Caption = "Table";
    table.ColHeader().SetColCount(LiveWeightsLastCol + 1);
    table.ColHeader().SetRowCount(4);
    table.ColHeader().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetColHeaderCell(sender, cell);
    };
    table.Data().SetColCount(LiveWeightsLastCol + 1);
    // Twelve rows hold only until Refresh sets one row per displayed month.
    table.Data().SetRowCount(12);
    table.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetDataCell(sender, cell);
    };
    table.Data().OnAfterEdit = [this](RAdudIvaruv& sender, TReportCellEdit& cell) {
        AfterEditCell(sender, cell);
    };
    table.Total().SetRowCount(0);
    grid.SetSelGroup(1);

    // The frame's own plot, handles and legend are the defaults; BindPlot can put others in their
    // place. FCal is still null here, so the BindPlot call below does not trigger a Refresh.
    m_plot = m_ownPlot.get();
    m_handles = m_ownHandles.get();
    m_legend = m_ownLegend.get();
    BindPlot(nullptr, nullptr, nullptr);
    PersistedEventsPanel panel(m_eventsHeight);
    VerdanePersist().LoadPanel(panel, LiveWeightsPanelLayout);
}

// A drag still running when the page goes resumes the farm through its guard.
TFrameLiveWeights::~TFrameLiveWeights() = default;

void TFrameLiveWeights::TidyUp() {
    TFramePlotReport::TidyUp();
    FFrame->TidyUp();
}

// Each null argument falls back to the object this frame owns, so m_plot, m_handles and m_legend
// are never null afterwards. Objects passed in are kept as raw pointers and must outlive their use
// here.
void TFrameLiveWeights::BindPlot(TPlotFrame* plot, TDragHandleList* handles, TPlotLegend* legend) {
    m_plot = plot != nullptr ? plot : m_ownPlot.get();
    m_handles = handles != nullptr ? handles : m_ownHandles.get();
    m_legend = legend != nullptr ? legend : m_ownLegend.get();
    m_handles->Plot = m_plot;
    m_plot->SetMargin(8);
    m_plot->SetColorGrid(RGB(128, 128, 128));
    m_plot->AxisBottom().SetTrueMonths(true);
    // The drag callbacks are attached only to the frame's own handle list. A list passed in keeps
    // whatever callbacks it has, so its drags reach this frame only if something else forwards
    // them.
    if (handles == nullptr) {
        m_handles->OnDragStart = [this] { DragStart(true); };
        m_handles->OnDragMove = [this] { DragMove(true); };
        m_handles->OnDragEnd = [this] { DragEnd(true); };
        m_handles->OnDragClick = [this] { DragClick(true); };
        m_handles->OnDragCancel = [this] { DragCancel(true); };
    }
    if (FCal != nullptr) Refresh();
}

void TFrameLiveWeights::Refresh() {
    TFramePlotReport::Refresh();
    // FMob is null when the selection is not a mob, and FFarm and FCal are then null as well. A
    // non-null FCal therefore implies a non-null FMob, which the code below relies on.
    FMob = dynamic_cast<TMob*>(SelObject());
    FFarm = FMob ? dynamic_cast<TFarm*>(FMob->Farm()) : nullptr;
    FCal = FMob ? FMob->Cal() : nullptr;
    EnableOutputs(true, true);
    PersistedEventsPanel panel(m_eventsHeight);
    VerdanePersist().LoadPanel(panel, LiveWeightsPanelLayout);
    ApplyPlotStyle();
    RAdudIvaruvGroup& table = FairReport().GetGroups(1);
    if (FCal) {
        setUpAxes(Plot());
        setUpAxes(*m_plot);
        // One row per displayed month, so a table row is also an index into the display's month
        // list; GetDataCell uses it that way for the date column.
        table.Data().SetRowCount(FCal->Display()->Months().Count());
    } else {
        table.Data().SetRowCount(0);
    }
    // The spans of the "Date" heading depend on whether the name column shows, which can differ
    // from one mob to the next, so spans from the previous selection are dropped.
    table.ColHeader().ResetSpanInfo();
    table.Data().ResetSpanInfo();
    repaintPlot();
    RefreshEvents();
    m_isEventsPanelVisible = FMob != nullptr && !Miniature();
    if (OnPanelsChanged) OnPanelsChanged();
}

// Expects FCal to be set; Refresh checks that first. The bottom axis counts days from the start of
// the display range, the unit in which DrawWeights places periods, markers and handles. An empty
// range has no first month, so the start year is then left as it was.
void TFrameLiveWeights::setUpAxes(TPlotFrame& APlot) {
    const TMonthRange& display = *FCal->Display();
    TPlotAxis& bottom = APlot.AxisBottom();
    bottom.SetStartMonth(display.StartMonth());
    if (display.Months().Count() > 0) bottom.SetStartYear(display.Months().First()->Year());
    bottom.SetMaxValue(static_cast<float>(display.Days()));
}

// Takes the snapshot from the highest object it can reach: the farm data above the farm, else the
// farm, else the mob. With none of them it does nothing. Callers add their undo log entry first
// and change the mob afterwards, so the snapshot holds the state before the edit.
void TFrameLiveWeights::takeSnapshot() {
    TUndoObject* root = FFarm != nullptr ? FFarm->GetAncestor<TFarmData>() : nullptr;
    if (root == nullptr) root = FFarm != nullptr ? static_cast<TUndoObject*>(FFarm) : FMob;
    if (root != nullptr) root->SaveSnapshot();
}

// The entry stands for the edits made in the list; one that sees no change gives way to the
// next.
void TFrameLiveWeights::RefreshEvents() {
    if (FMob) {
        UndoLog().Add("", "Weights", FMob->Name());
        takeSnapshot();
    }
    FFrame->SetFilter(LiveWeightsEventFilter);
    FFrame->SetSelObject(FMob);
    FFrame->SetMonthCode(0);
    FFrame->Refresh();
}

void TFrameLiveWeights::ApplyPlotStyle() {
    m_plot->SetColorPlot(clWhite);
    m_plot->SetAspectRatio(1.618f);
    TPlotFrame& gridPlot = Plot();
    gridPlot.SetColorPlot(clWhite);
    TPlotAxis& top = gridPlot.AxisTop();
    top.SetCaption1("Live Weight");
    PlotFont font = top.Caption1Font();
    font.Bold = true;
    top.SetCaption1Font(font);
    top.SetShowCaptions(true);
    TPlotAxis& left = gridPlot.AxisLeft();
    left.SetCaption1("kg");
    left.SetRotateCaptions(true);
    gridPlot.SetColorBackground(clWhite);
    gridPlot.SetSolidGrids(true);
    gridPlot.SetColorGrid(RGB(192, 192, 192));
    gridPlot.SetAspectRatio(1.618f);
    repaintPlot();
    FairReport().Invalidate();
    // Cleared before being filled, because this runs on each Refresh and would otherwise add the
    // item again. The legend is visible only when the mob has a conceptus.
    m_legend->Clear();
    if (FMob && FMob->HasConceptus()) m_legend->Add("Conceptus", LiveWeightsRed);
    m_isLegendVisible = m_legend->Any();
}

void TFrameLiveWeights::repaintPlot() {
    if (OnRepaintPlot) OnRepaintPlot();
}

// Either lock is enough: the page's own, or that of the plan the mob belongs to. A mob without a
// plan above it is governed by the page's lock alone.
bool TFrameLiveWeights::isLocked() const {
    const TPlan* plan = FMob ? FMob->GetAncestor<TPlan>() : nullptr;
    return Locked() || (plan && plan->Locked());
}

bool TFrameLiveWeights::isBeef() const {
    return FMob && FMob->Species() == TSpecies::spBeef;
}

bool TFrameLiveWeights::showsNames() const {
    return FMob && FCal && weightPageNameChanges(*FMob, *FCal);
}

// ---- Drawing ----

void TFrameLiveWeights::pltLwtPaint(Canvas&, const TRect&) {
    DrawWeights(*m_plot, true);
}

// Needs a mob, a calendar and a canvas set on the plot. The handles are cleared before that check,
// so a page without a mob is not left with handles from the previous one.
void TFrameLiveWeights::DrawWeights(TPlotFrame& APlot, bool WithHandles) {
    // Only pltLwt's own drawing replaces its handles: the grid's plot cell leaves them be.
    if (WithHandles) m_handles->Clear();
    if (!FMob || !FCal || APlot.Canvas() == nullptr) return;
    Canvas& canvas = *APlot.Canvas();
    TPlotAxis& left = APlot.AxisLeft();
    // Leaves a tenth of headroom above the mature weight: a mature weight of 600 kg gives an axis
    // up to 660.
    left.SetMaxValue(1.1f * FMob->MatureLwt());
    left.SetAutoGrid(true);
    left.SetCaption1("kg");
    TPlotAxis& bottom = APlot.AxisBottom();
    const auto px = [&](float day) { return bottom.Position(day); };
    const auto py = [&](float kg) { return left.Position(kg); };

    TMobPeriodSet& periods = FMob->MobPeriods().AllUnits().Display();
    // Periods are laid end to end in days. Periods of 31 and 28 days cover 0 to 31 and 31 to 59.
    float x0 = 0;
    for (int i = 0; i < periods.Count(); ++i) {
        TMobPeriod& period = *periods.GetPeriod(i);
        TMobSubPeriod& all = period.All();
        const float x1 = x0 + static_cast<float>(period.Days());
        const float startBwt = all.StartBwt();
        const float endBwt = all.EndBwt();
        const float startLwt = all.StartLwt();
        const float endLwt = all.EndLwt();
        // The step values are where the vertical stroke at a period's end leads. If a period ends
        // at 450 kg and the next starts at 430, the stroke runs from 450 to 430. An empty next
        // period gives 0, dropping the line to the axis, while the last period steps to its own
        // end and so adds no stroke.
        float stepBwt = endBwt;
        float stepLwt = endLwt;
        if (i + 1 < periods.Count()) {
            TMobSubPeriod& next = periods.GetPeriod(i + 1)->All();
            stepBwt = next.Any() ? next.StartBwt() : 0.0f;
            stepLwt = next.Any() ? next.StartLwt() : 0.0f;
        }
        if (all.Any()) {
            // Fills the band between the Bwt and Lwt curves in the colour the legend gives
            // "Conceptus"; where the two are equal the band has no height. The left edge is moved
            // in by one so that the fill does not cover the vertical stroke the previous period
            // drew at the same x.
            canvas.brush() = Brush{APlot.ProcessColor(LiveWeightsRed), BrushStyle::Solid};
            canvas.pen() = Pen{APlot.ProcessColor(LiveWeightsRed), 1, PenStyle::Solid};
            canvas.polygon({{px(x0) + 1, py(startBwt)},
                            {px(x0) + 1, py(startLwt)},
                            {px(x1), py(endLwt)},
                            {px(x1), py(endBwt)}});
            // The outlines come after the fill, which would otherwise hide them.
            canvas.pen() = Pen{APlot.ProcessColor(clBlack), 1, PenStyle::Solid};
            canvas.moveTo(px(x0), py(startBwt));
            canvas.lineTo(px(x1), py(endBwt));
            canvas.lineTo(px(x1), py(stepBwt));
            canvas.moveTo(px(x0), py(startLwt));
            canvas.lineTo(px(x1), py(endLwt));
            canvas.lineTo(px(x1), py(stepLwt));
        }
        x0 = x1;
    }

    // Weighings are placed by their day offset from the display start, so one held 31 days after
    // it sits at x = 31. Other event types are passed over.
    const TMonthRange& display = *FCal->Display();
    for (TMobEvent* event : FMob->Events().Display().Events())
        if (auto* weighing = dynamic_cast<TWeight*>(event))
            APlot.DrawMarker(static_cast<float>(weighing->EventDate() - display.StartDate()),
                             weighing->LiveWeight(), TMarkerStyle::msBullsEye, LiveWeightsYellow);

    // The first month's start weight can be dragged only when the mob has no open state and the
    // display begins where the calendar's run begins. In other cases the loop below gives that
    // month no handle.
    FCanEditInitial = FMob->OpenState() == TOpenState::osNone &&
                      display.Start1Code() == FCal->Run()->Start1Code();
    if (WithHandles) {
        const TMonthList& months = display.Months();
        for (int i = 0; i < months.Count(); ++i) {
            const TMonth& month = *months.GetMonth(i);
            if (i == 0 && !FCanEditInitial) continue;
            TMobPeriodSet* set = weightPageMonthSet(*FMob, month.Code());
            // A month without periods, or whose first period starts with fewer than one animal,
            // has no start weight to drag.
            if (set == nullptr || set->First()->All().InitialNumber() < 1) continue;
            TDragHandle& handle = m_handles->Add();
            handle.X = px(static_cast<float>(month.StartDateInt() - display.StartDateInt()));
            handle.Y = py(set->First()->All().StartLwt());
            handle.Selected = FMob->GetFixedStartLwt(month.Code());
            // The month code is what links a handle to the mob: DragMove, DragEnd and DragClick
            // use it to say which month's start weight is meant. Selected shows whether that
            // weight is fixed.
            handle.Code = month.Code();
            handle.Draw(canvas);
        }
    }
    // Grid and frame are drawn again because the filled bands may have covered them; the frame
    // comes last so that it lies over everything else.
    APlot.RedrawGrid();
    weightPageNameLines(APlot, canvas, *FMob, *FCal);
    APlot.RedrawFrame();
}

// ---- The grid's plot group ----

void TFrameLiveWeights::GetPlotCell(RAdudIvaruv&, TReportCell& Cell) {
    InitBasicCell(Cell);
    Cell.OwnerDraw = true;
    Cell.Shaded = Cell.Preview;
    if (Cell.BandType() == TBandType::btTotal && Cell.Col < m_legend->Count())
        Cell.SetText(m_legend->GetItem(Cell.Col)->Caption);
}

void TFrameLiveWeights::DrawPlotCell(RAdudIvaruv&, TReportCellDraw& Cell) {
    Cell.Frame.Hide();
    Cell.Draw();
    // Without a mob, a calendar or a canvas the cell stays an empty box.
    if (!FMob || !FCal || !Cell.Canvas) return;
    TPlotFrame& plot = Plot();
    const TRect box = Cell.AsRect();
    // The grid's plot borrows the cell's canvas for this one drawing and gives it up at the end,
    // so it keeps no pointer to a canvas that may be gone. Both rectangles are the cell's box, so
    // the plot fills it.
    plot.SetCanvas(Cell.Canvas);
    plot.SetPaintRect(box);
    plot.SetSourceRect(box);
    plot.AxisBottom().SetTrueMonths(true);
    // DrawWeights sets this same maximum, but Paint runs before it and needs the right scale
    // already.
    plot.AxisLeft().SetMaxValue(1.1f * FMob->MatureLwt());
    plot.Paint();
    DrawWeights(plot, false);
    plot.SetCanvas(nullptr);
}

void TFrameLiveWeights::DrawLegendCell(RAdudIvaruv&, TReportCellDraw& Cell) {
    InitBasicCell(Cell);
    Cell.ShrinkText = false;
    Cell.Alignment = TCellAlignment::caLeft;
    Cell.Color = clWhite;
    Cell.Frame.Hide();
    if (Cell.Col < m_legend->Count()) {
        const TPlotLegendItem& item = *m_legend->GetItem(Cell.Col);
        Cell.SetText(item.Caption);
        // Draws the cell together with its colour sample, hence the return before the plain Draw
        // below.
        Cell.DrawLegendItem(item.Color);
        return;
    }
    Cell.Draw();
}

// ---- The table ----

void TFrameLiveWeights::GetColHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    InitHeader1Cell(Cell, TReportFormat::rfParchment);
    // The stacked words of a column read as one cell.
    if (Cell.Row < 3) Cell.Frame.Bottom.Hide();
    if (Cell.Row > 0) Cell.Frame.Top.Hide();
    switch (Cell.Col) {
        case 0:
            // A width of 0 hides the name column when there are no name changes to show.
            // GetDataCell uses the same widths, and the two must agree.
            Cell.ColWidth = showsNames() ? 0.5 : 0;
            if (Cell.Row == 0 && showsNames()) {
                // With names showing, one "Date" heading covers columns 0 and 1 over all four
                // header rows; without them, column 1 carries the heading alone.
                Cell.SetText("Date");
                Cell.ColSpan = 2;
                Cell.RowSpan = 4;
            }
            return;
        case 1:
            if (Cell.Row == 0) {
                Cell.SetText("Date");
                Cell.RowSpan = 4;
            }
            return;
        default:
            break;
    }
    static const char* const words[3][4] = {{"Start", "Live", "Wt.", "kg"},
                                            {"Body", "Wt.", "Gain", "g/d"},
                                            {"End", "Live", "Wt.", "kg"}};
    if (Cell.Col < 2 || Cell.Col > LiveWeightsLastCol || Cell.Row < 0 || Cell.Row > 3) return;
    // Beef gains are shown in kg/d, not g/d, so the fourth word of the gain column changes.
    // GetDataCell and AfterEditCell scale the number by the same isBeef test.
    if (Cell.Col == 3 && Cell.Row == 3 && isBeef()) return Cell.SetText("kg/d");
    // The word table begins at column 2, so column 3, row 2 reads words[1][2], "Gain".
    Cell.SetText(words[Cell.Col - 2][Cell.Row]);
}

void TFrameLiveWeights::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    InitDataCell(Cell, TReportFormat::rfEdit, TMonthEra::meNone);
    Cell.Alignment = TCellAlignment::caCenter;
    if (Cell.Col == 0) Cell.ColWidth = showsNames() ? 0.5 : 0;
    if (!FMob || !FCal) return;
    const std::int32_t code = weightPageMonthCode(*FCal, Cell.Row);
    TMobPeriodSet* set = weightPageMonthSet(*FMob, code);
    if (code == 0 || (set == nullptr && Cell.Row > 1)) return;
    Cell.Color = LiveWeightsDataFace;
    const bool any = set && set->Any();
    // Editing needs a month that holds animals and neither lock set.
    const bool isEditable = any && !isLocked();
    switch (Cell.Col) {
        case 0:
            if (!showsNames()) return;
            Cell.Shaded = true;
            return weightPageNameCell(Cell, *FMob, *FCal, Cell.Row);
        case 1:
            Cell.Shaded = true;
            return Cell.SetText(FCal->Display()->Months().GetMonth(Cell.Row)->ShortCaption());
        // The start weight is read from the month's first period and the end weight from its last.
        // This case returns before the editable step at the end, so a start weight can be changed
        // on the plot but not typed here. A zero start weight is shown as a shaded blank.
        case 2: {
            Cell.Decimals = FMob->DisplayLwtDecimals();
            const float start = set ? set->First()->All().StartLwt() : 0.0f;
            if (any && start > 0)
                Cell.SetAsFloat(start);
            else
                Cell.Shaded = true;
            return;
        }
        case 3:
            if (!any) {
                Cell.Shaded = true;
                return;
            }
            Cell.Decimals = isBeef() ? 1 : 0;
            // The mob holds its gain in kg per day. For species other than beef it is shown in
            // grams, so 0.15 appears as 150, and AfterEditCell divides by 1000 on the way back.
            Cell.SetAsFloat(isBeef() ? FMob->GetBwg(code) : FMob->GetBwg(code) * 1000.0f);
            break;
        case 4:
            Cell.Decimals = FMob->DisplayLwtDecimals();
            if (!any) {
                Cell.Shaded = true;
                return;
            }
            Cell.SetAsFloat(set->Last()->All().EndLwt());
            break;
        default:
            return;
    }
    // Reached only by columns 3 and 4 with animals in the month, the same two columns
    // AfterEditCell accepts.
    if (isEditable) {
        Cell.SetState(TCellState::csEditable);
        Cell.Color = clWhite;
    }
}

void TFrameLiveWeights::AfterEditCell(RAdudIvaruv&, TReportCellEdit& Cell) {
    if (OnMakeActive) OnMakeActive();
    // The conditions are tested again here and do not rest on the cell having been marked
    // editable.
    if (!FMob || !FCal || isLocked() || (Cell.Col != 3 && Cell.Col != 4)) return;
    const std::int32_t code = weightPageMonthCode(*FCal, Cell.Row);
    TMobPeriodSet* set = weightPageMonthSet(*FMob, code);
    if (set == nullptr || !set->Any()) return;
    // A mistyped number is refused: the cell keeps its value and nothing is written.
    const std::optional<double> entered = EnteredNumber(Cell);
    if (!entered) return;
    const auto value = static_cast<float>(*entered);
    // Logged only once the number has been accepted, so a refused entry leaves no undo step. The
    // snapshot must precede the write below.
    UndoLog().Add("", Cell.Col == 3 ? "Weight Gain" : "Live Weight", FMob->Name());
    takeSnapshot();
    if (Cell.Col == 3)
        FMob->SetBwg(code, isBeef() ? value : value / 1000.0f);
    else
        FMob->SetTargetLwt2(code, value);
    // A changed gain or target weight can alter other cells too, so the whole grid is redrawn.
    FairReport().Invalidate();
}

// ---- Panels ----

void TFrameLiveWeights::FrameResize(int pageWidth) {
    // Multiplying before dividing keeps the integer result close: 1000 gives 666, while 2 / 3 on
    // its own would be 0.
    m_rightWidth = pageWidth * 2 / 3;
    if (OnPanelsChanged) OnPanelsChanged();
}

// Saved at once, because Refresh loads the panel again under the same layout name.
void TFrameLiveWeights::Splitter1Moved(int height) {
    m_eventsHeight = height;
    PersistedEventsPanel panel(m_eventsHeight);
    VerdanePersist().SavePanel(panel, LiveWeightsPanelLayout);
}

// ---- Drags ----

void TFrameLiveWeights::DragStart(bool IsSender) {
    // A non-null m_dragSuspend is also the mark of a running drag, so a second start is refused
    // until the first has finished.
    if (!IsSender || !FMob || !FFarm || isLocked() || m_dragSuspend) return;
    if (m_handles->Current() == nullptr) return;
    UndoLog().Add("", "Weight Plot", FMob->Name());
    takeSnapshot();
    FMob->SaveBWGs();
    // A private copy of the gains as they stood when the drag began, which DragMove returns to
    // each time. The data type is set before the values are copied in.
    m_dragGains = std::make_unique<TMonthlySingle>(nullptr);
    m_dragGains->SetDataType(FMob->Bwg().DataType());
    m_dragGains->CopyFrom(FMob->Bwg());
    // Taken last, after the undo entry and the snapshot, and held for the whole drag so that the
    // moves do not each set off a full model run.
    m_dragSuspend = std::make_unique<SuspendGuard>(*FFarm);
}

void TFrameLiveWeights::DragMove(bool IsSender) {
    if (!IsSender || !m_dragSuspend || isLocked()) return;
    const TDragHandle* handle = m_handles->Current();
    if (handle == nullptr) return;
    // Neither snapped nor clamped: whatever the axis maps the pointer to.
    const float wanted = m_plot->AxisLeft().Value(handle->NewY());
    // Each move starts again from the gains of the drag's start, so moves do not accumulate:
    // SetTargetLwt keeps the gains it reached as the ones it starts from next.
    FMob->Bwg().CopyFrom(*m_dragGains);
    // The restored gains must be saved before the new target is set. Dragging from 400 kg to 420
    // and then back to 410 thus solves for 410 from the starting gains, not from those found for
    // 420.
    FMob->SaveBWGs();
    FMob->SetTargetLwt(handle->Code, wanted);
    DrawDragLine();
}

// Rebuilds the live weight line from the mob's current figures, with the same day positions as
// DrawWeights but on the bound plot, where the handles are. Each segment also carries whether its
// own period and the one before it hold animals; the first has none before it.
void TFrameLiveWeights::DrawDragLine() {
    TXORLine& line = FXORLines->Current();
    line.Clear();
    TPlotAxis& bottom = m_plot->AxisBottom();
    TPlotAxis& left = m_plot->AxisLeft();
    TMobPeriodSet& periods = FMob->MobPeriods().AllUnits().Display();
    float x0 = 0;
    bool previousAny = false;
    for (int i = 0; i < periods.Count(); ++i) {
        TMobPeriod& period = *periods.GetPeriod(i);
        TMobSubPeriod& all = period.All();
        const float x1 = x0 + static_cast<float>(period.Days());
        const bool any = all.Any();
        line.Add(bottom.Position(x0), left.Position(all.StartLwt()), bottom.Position(x1),
                 left.Position(all.EndLwt()), any, previousAny);
        previousAny = any;
        x0 = x1;
    }
    if (OnRubberBand) OnRubberBand(*FXORLines, false);
}

// The second argument of OnRubberBand asks for erasing rather than drawing. With no listener
// nothing is on screen, and the stored lines are simply cleared.
void TFrameLiveWeights::eraseDragLine() {
    if (OnRubberBand)
        OnRubberBand(*FXORLines, true);
    else
        FXORLines->Clear();
}

// The order matters: the rubber band is removed first, then the dragged month's start weight is
// marked as fixed while the farm is still suspended, so that change is covered by the single run
// on resuming.
void TFrameLiveWeights::DragEnd(bool IsSender) {
    if (!IsSender || !m_dragSuspend) return;
    eraseDragLine();
    if (const TDragHandle* handle = m_handles->Current())
        FMob->SetFixedStartLwt(handle->Code, true);
    // Resuming fires the change held back: the model runs once and every view refreshes.
    m_dragSuspend.reset();
    m_dragGains.reset();
}

// A click without a drag toggles whether the month's start weight is fixed. The repaint makes
// DrawWeights rebuild the handles, which then show the new state.
void TFrameLiveWeights::DragClick(bool IsSender) {
    if (!IsSender || !FMob || isLocked() || m_dragSuspend) return;
    const TDragHandle* handle = m_handles->Current();
    if (handle == nullptr) return;
    FMob->SetFixedStartLwt(handle->Code, !FMob->GetFixedStartLwt(handle->Code));
    repaintPlot();
}

void TFrameLiveWeights::DragCancel(bool IsSender) {
    if (!IsSender || !m_dragSuspend) return;
    eraseDragLine();
    m_dragSuspend.reset();
    m_dragGains.reset();
}

}  // namespace verdane
