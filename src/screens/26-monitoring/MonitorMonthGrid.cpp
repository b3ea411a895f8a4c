/*
 * Drives a grid with caption columns on the left and one column per month or sub-month, and
 * optionally a pane that shows the events of the selected cell. Refresh resolves the mob, plan,
 * farm and calendar from the selected object and sizes the bands; the cell, click and edit
 * handlers then rely on that state, so it must run after the selection or the columns change. The
 * handlers apply the common look and checks, then pass month cells on to GetMonthCell and
 * MonthAfterEdit. Entering a cell goes through FollowCell, which fills or hides the pane and
 * reports it through OnPanelsChanged.
 */
#include "screens/26-monitoring/MonitorMonthGrid.h"

#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePersist.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/Mob.h"
#include "platform/canvas/Canvas.h"
#include "screens/18-herd/EventsPanelHeight.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>
#include <utility>

namespace verdane {

const TFrameDisplayClass& MonitorMonthGrid::Class() {
    return DeclareAbstractFrameDisplayClass<MonitorMonthGrid>("MonitorMonthGrid",
                                                              TFrameReport::Class());
}

namespace {

constexpr int MonitorGridMaxColWidth = 70;
// Applied last in FrameResize, so it wins over the page reserve on a short page.
constexpr int MonitorMinEventsHeight = 20;
// The page keeps this much of its height above the events pane.
constexpr int MonitorPageReserve = 100;
// Asked of the owning page so that the grid always fills it.
constexpr int MonitorFillHeight = 999999;

}  // namespace

TColor MonitorHeaderColor(TMonthEra era) {
    switch (era) {
        case TMonthEra::mePast:
            return clHeaderFill;
        case TMonthEra::mePresent:
            return static_cast<TColor>(0x00A6E0FF);
        default:
            return static_cast<TColor>(0x00F0F0F0);
    }
}

// Sets up what never changes and wires the bands to the members; column and row counts wait for
// Refresh, which knows the calendar. The handlers capture this, so they are valid only while the
// frame lives.
MonitorMonthGrid::MonitorMonthGrid(TMonitorGridLayout layout) : m_layout(std::move(layout)) {
    Editable = true;
    HideTabs = true;
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpNone);
    grid.SetGroupCount(1);
    grid.SetBorder(false);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.MaxColWidth = MonitorGridMaxColWidth;
    RAdudIvaruvBand& header = group.ColHeader();
    header.SetRowCount(2);
    header.OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetHeaderCell(sender, cell);
    };
    header.OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawHeaderCell(sender, cell);
    };
    header.OnClick = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        HeaderClick(sender, cell);
    };
    RAdudIvaruvBand& data = group.Data();
    data.OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) { GetDataCell(sender, cell); };
    data.OnAfterEdit = [this](RAdudIvaruv& sender, TReportCellEdit& cell) {
        DataAfterEdit(sender, cell);
    };
    data.OnEnterCell = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        DataEnterCell(sender, cell);
    };
    // Without events FFrame stays null, which Refresh, TidyUp and FollowCell test for.
    if (m_layout.HasEvents) {
        FFrame = std::make_unique<TFrameAllEventsDisplay>();
        FFrame->SetShowMiniToolBar(true);
        FFrame->SetMiniature(true);
        FFrame->SetShowPopout(false);
        FFrame->Title().SetIncludeObject(false);
    }
}

MonitorMonthGrid::~MonitorMonthGrid() = default;

// Null until Refresh has found a calendar with a display range; callers must allow for that.
TMonthList* MonitorMonthGrid::Columns() const {
    if (!FCal || !FCal->Display()) return nullptr;
    return m_layout.SubMonths ? &FCal->Display()->SubMonths() : &FCal->Display()->Months();
}

// With 4 caption columns, column 6 is month 2 of the list. Caption columns give null, and so does
// every column when there is no calendar.
TMonth* MonitorMonthGrid::ColumnMonth(int col) const {
    TMonthList* columns = Columns();
    if (!columns || col < m_layout.CaptionCols) return nullptr;
    return columns->GetMonth(col - m_layout.CaptionCols);
}

// Counts whole months even when the columns are sub-months, so opening a month does not change how
// the headings are worded.
int MonitorMonthGrid::MonthCount() const {
    return FCal && FCal->Display() ? FCal->Display()->Months().Count() : 0;
}

// Sub-code 0 is an unsplit month and 3 the last third of a split one, so the heavy border falls
// after the present month and not between its thirds.
bool MonitorMonthGrid::IsPresentEnd(int col) const {
    const TMonth* month = ColumnMonth(col);
    return month && month->Era() == TMonthEra::mePresent &&
           (month->SubCode() == 0 || month->SubCode() == 3);
}

bool MonitorMonthGrid::IsFuture(int col) const {
    const TMonth* month = ColumnMonth(col);
    return month && month->Era() == TMonthEra::meFuture;
}

void MonitorMonthGrid::Refresh() {
    SetShowPopout(false);
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    TUndoObject* object = SelObject();
    FMob = dynamic_cast<TMob*>(object);
    // The selection may be a mob, whose plan is looked up above it, or a plan itself. Anything
    // else leaves plan, farm and calendar null and the grid with caption columns only.
    FPlan = FMob ? FMob->GetAncestor<TPlan>() : dynamic_cast<TPlan*>(object);
    FFarm = FPlan ? FPlan->GetAncestor<TFarm>() : nullptr;
    FCal = FPlan ? FPlan->Cal() : nullptr;
    // Must follow the assignment of FCal, which Columns reads.
    const TMonthList* columns = Columns();
    FColCount = m_layout.CaptionCols + (columns ? columns->Count() : 0);
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.ColHeader().SetColCount(FColCount);
    group.Data().SetColCount(FColCount);
    group.Data().SetRowCount(FCal ? RowCount() : 0);
    // Spans belong to the old columns: a month just closed would otherwise keep its heading over
    // three.
    group.ColHeader().ResetSpanInfo();
    group.Data().ResetSpanInfo();
    FairReport().Invalidate();
    AskPanelHeight(MonitorFillHeight);
    // An empty panel name means the height is not kept: it is neither loaded here nor saved in
    // Splitter1Moved.
    if (!m_layout.PanelName.empty()) {
        PersistedEventsPanel panel(m_eventsHeight);
        VerdanePersist().LoadPanel(panel, m_layout.PanelName);
    }
    if (FFrame) {
        RAdudIvaruv& grid = FairReport();
        // A selection in another band is passed as row -1, which FollowCell takes as outside the
        // grid and so hides the pane.
        FollowCell(grid.SelCol(), grid.SelBandType() == TBandType::btData ? grid.SelRow() : -1,
                   false);
    }
}

void MonitorMonthGrid::TidyUp() {
    TFrameReport::TidyUp();
    if (FFrame) FFrame->TidyUp();
}

void MonitorMonthGrid::GetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    InitHeader1Cell(Cell, TReportFormat::rfEdit);
    Cell.RowSpan = 2;
    Cell.Frame.Bottom.Width = 2;
    if (Cell.Col == 0) {
        Cell.ColSpan = m_layout.CaptionCols;
        Cell.Frame.Right.Width = 2;
        Cell.Bold = false;
        Cell.Italic = true;
        Cell.SetText(m_layout.FirstCaption);
        return;
    }
    TMonth* month = ColumnMonth(Cell.Col);
    if (!month) return;
    int span = 1;
    // The first third carries the heading for all three, so one at column 4 covers columns 4 to 6.
    if (m_layout.SubMonths && month->SubCode() == 1) span = 3;
    Cell.ColSpan = span;
    // Past 12 months the heading shrinks to the initial.
    Cell.SetText(MonthCount() > 12 ? month->Initial() : month->AsString3());
    Cell.Color = MonitorHeaderColor(month->Era());
    // Counts the span: with 17 columns, a heading at column 14 that spans 3 ends at 16 and is the
    // last.
    const bool isLast = Cell.Col + span - 1 >= FColCount - 1;
    const bool isPresent = month->Era() == TMonthEra::mePresent;
    if (isPresent || isLast) Cell.Frame.Right.Width = 2;
    Cell.OwnerDraw = m_layout.SubMonths;
}

void MonitorMonthGrid::DrawHeaderCell(RAdudIvaruv&, TReportCellDraw& Cell) {
    // The cell is painted first so that the icon lands on top of it.
    Cell.Draw();
    if (!m_layout.SubMonths || Cell.Col < m_layout.CaptionCols) return;
    if (!Cell.Preview || Faded() || !ImageListExpand || !Cell.Canvas) return;
    const TMonth* month = ColumnMonth(Cell.Col);
    if (!month) return;
    // Unsplit months and split ones get different images, so the icon tells which way a click will
    // go.
    const int index = month->SubCode() == 0 ? 3 : 2;
    // In a cell narrower than the offset the icon starts at the left edge and not in the
    // neighbouring column.
    const int x = std::max(Cell.Right - m_layout.ExpandIconOffset, Cell.Left);
    // Centres a 16-pixel icon: a 40-pixel cell puts it 12 below the top.
    const int y = Cell.Top + (Cell.Height() - 16) / 2;
    Cell.Canvas->drawTransparent(x, y, ImageListExpand->GetBitmap(index));
}

void MonitorMonthGrid::HeaderClick(RAdudIvaruv& Sender, TReportCellID& Cell) {
    if (!m_layout.SubMonths || !FCal) return;
    const TMonth* part = ColumnMonth(Cell.Col);
    if (!part) return;
    // An open editor is closed before the toggle, because the columns it sits in are about to
    // change.
    Sender.FinishEditing();
    TMonth* month = FCal->Run()->GetMonthByCode(part->Code());
    if (!month) return;
    month->SetExpanded(!month->Expanded());
    Refresh();
}

// Sets the shared look first and calls GetCaptionCell or GetMonthCell last, so those can override
// it. Cells start out selectable and become editable only through MakeEditable.
void MonitorMonthGrid::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    if (Cell.Col < m_layout.CaptionCols) {
        InitHeader2Cell(Cell, TReportFormat::rfEdit);
        Cell.SetState(TCellState::csSelectable);
        GetCaptionCell(Cell);
        return;
    }
    TMonth* month = ColumnMonth(Cell.Col);
    if (!month) return;
    InitDataCell(Cell, TReportFormat::rfEdit, month->Era());
    Cell.SetState(TCellState::csSelectable);
    Cell.Color = EraFillColor(month->Era());
    if (m_layout.IsMobPage) {
        Cell.BlankZero = true;
        Cell.Alignment = TCellAlignment::caCenterRight;
        Cell.WideStr = "0000";
    }
    if (IsPresentEnd(Cell.Col) || Cell.Col == FColCount - 1) Cell.Frame.Right.Width = 2;
    GetMonthCell(Cell, *month);
}

// On a locked page the cell keeps the selectable state and era colour it was given before.
void MonitorMonthGrid::MakeEditable(TReportCell& Cell) const {
    if (Locked()) return;
    Cell.SetState(TCellState::csEditable);
    Cell.Color = clWhite;
}

void MonitorMonthGrid::MakeActive() {
    if (OnMakeActive) OnMakeActive();
}

void MonitorMonthGrid::DataAfterEdit(RAdudIvaruv&, TReportCellEdit& Cell) {
    // Comes before the lock test, so an entry on a locked page still makes the page active.
    MakeActive();
    if (Locked()) return;
    TMonth* month = ColumnMonth(Cell.Col);
    if (!month || Cell.Row < 0 || Cell.Row >= RowCount()) return;
    MonthAfterEdit(Cell, *month);
}

void MonitorMonthGrid::DataEnterCell(RAdudIvaruv&, TReportCellID& Cell) {
    FollowCell(Cell.Col, Cell.Row, true);
}

// Needs FFrame, which FollowCell checks first. The flag is cleared before panelsChanged, so the
// host reads the new state.
void MonitorMonthGrid::hideEvents() {
    FFrame->SetSelObject(nullptr);
    FFrame->Refresh();
    TEventsCell none;
    none.HasEvents = false;
    FFrame->ShowCell(none);
    m_isEventsVisible = false;
    panelsChanged();
}

// Shows the events for a month cell and hides the pane for a position outside the grid or without
// a mob. A caption cell leaves the pane as it was unless the layout says captions hide it.
void MonitorMonthGrid::FollowCell(int col, int row, bool entering) {
    if (!FFrame) return;
    const bool isInGrid = FMob && col >= 0 && col < FColCount && row >= 0 && row < RowCount();
    if (!isInGrid) {
        hideEvents();
        return;
    }
    if (col < m_layout.CaptionCols) {
        if (m_layout.CaptionHidesEvents) hideEvents();
        return;
    }
    TMonth* month = ColumnMonth(col);
    if (!month) {
        hideEvents();
        return;
    }
    const TMonitorEventsCell events = EventsOf(row, *month);
    // The log entry and snapshot precede ShowCell, so they hold the mob as it was before the pane
    // is used on this cell.
    UndoLog().Add("", events.Element, FMob->Name());
    FMob->SaveSnapshot();
    TEventsCell cell;
    cell.Filter = events.Filter;
    cell.Mob = FMob;
    cell.MonthCode = month->Code();
    cell.SubCode = month->SubCode();
    cell.EventType = events.EventType;
    FFrame->ShowCell(cell);
    FFrame->Title().SetPageName(EventsPrefix(entering) + " " + month->AsString3());
    m_isEventsVisible = true;
    panelsChanged();
}

// The cap comes first and the floor second. A pane of 350 on a page of 400 becomes 300; on a page
// of 110 the cap gives 10 and the floor lifts it to 20.
void MonitorMonthGrid::FrameResize(int pageHeight) {
    m_eventsHeight = std::min(m_eventsHeight, pageHeight - MonitorPageReserve);
    m_eventsHeight = std::max(m_eventsHeight, MonitorMinEventsHeight);
    panelsChanged();
}

// Stores the height as dragged; the limits are applied at the next FrameResize.
void MonitorMonthGrid::Splitter1Moved(int height) {
    m_eventsHeight = height;
    PersistedEventsPanel panel(m_eventsHeight);
    if (!m_layout.PanelName.empty()) VerdanePersist().SavePanel(panel, m_layout.PanelName);
}

void MonitorMonthGrid::panelsChanged() {
    if (OnPanelsChanged) OnPanelsChanged();
}

}  // namespace verdane
