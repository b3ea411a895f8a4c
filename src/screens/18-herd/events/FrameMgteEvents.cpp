/*
 * Lists management events in a one-group report grid. Refresh collects the events from the mobs in
 * view, sorts them and sets the row count; the grid then asks for each cell through the two
 * callbacks set in the constructor, which read FEvents by row. The pointers in FEvents are
 * borrowed from the mobs, so they are good only as long as those events exist. The selected group
 * is kept in a file-level variable between one page and the next.
 */
#include "screens/18-herd/events/FrameMgteEvents.h"

#include "Common/StoreObject.h"
#include "Common/VerdanePalette.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/MgtEvent.h"
#include "herd/Mob.h"
#include "platform/rtl/ProcessState.h"
#include "shell/FrameClassRegistry.h"

namespace verdane {

const TFrameDisplayClass& TFrameMgteEvents::Class() {
    return DeclareFrameDisplayClass<TFrameMgteEvents>("TFrameMgteEvents", TFrameReport::Class(),
                                                      {"Management Events", "mgtevents", 289});
}

namespace {

// Written by the destructor and read by the constructor, so the last page destroyed decides what
// the next one selects.
int g_mgteEventsGroup = 0;

// The variable exists only for its initializer, which registers the reset that puts the group back
// to 0.
[[maybe_unused]] const bool kMgteEventsStateReset =
    RegisterProcessStateReset("MgteEvents.Group", [] { g_mgteEventsGroup = 0; });

}  // namespace

TFrameMgteEvents::TFrameMgteEvents() {
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpTab);
    grid.SetGroupCount(1);
    grid.MaxColWidth = 100;
    grid.GroupHeader().SetRowCount(0);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.ColHeader().SetRowCount(1);
    // FMaxCol is the last column index, 5, so the count is 6.
    group.ColHeader().SetColCount(FMaxCol + 1);
    // The callbacks capture this and are held by the page's own grid, so they must not be called
    // once the page is gone.
    group.ColHeader().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetHeaderCell(sender, cell);
    };
    // There are no rows until the first Refresh has gathered the events.
    group.Data().SetRowCount(0);
    group.Data().SetColCount(FMaxCol + 1);
    group.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetDataCell(sender, cell);
    };
    group.Total().SetRowCount(0);
    grid.SetSelGroup(g_mgteEventsGroup);
}

TFrameMgteEvents::~TFrameMgteEvents() {
    g_mgteEventsGroup = FairReport().SelGroup();
}

void TFrameMgteEvents::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    m_source = GatherEventTableMobs(SelObject() ? StoreObject() : nullptr, false);
    // Cleared before gathering, so no pointer from the previous refresh stays in the list.
    FEvents.clear();
    std::vector<TMobEvent*> events;
    for (TMob* mob : m_source.Mobs) {
        // Only the display set is read, and events of other kinds fail the cast and are passed
        // over.
        TEventSet& display = mob->Events().Display();
        for (int i = 0; i < display.Count(); ++i)
            if (auto* event = dynamic_cast<TMgtEvent*>(display.GetEvent(i)))
                events.push_back(event);
    }
    // The sort works on base event pointers. Each one got in through the dynamic_cast above, so
    // the static_cast back needs no further test.
    m_source.SortByDateAndMob(events);
    for (TMobEvent* event : events) FEvents.push_back(static_cast<TMgtEvent*>(event));

    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.Data().SetRowCount(static_cast<int>(FEvents.size()));
    // Three events give a last row of 2, and an empty list gives -1. GetDataCell uses it to place
    // the bottom border.
    FLastRow = static_cast<int>(FEvents.size()) - 1;
    group.ColHeader().ResetSpanInfo();
    group.Data().ResetSpanInfo();
    group.Total().ResetSpanInfo();
    FairReport().Invalidate();
}

void TFrameMgteEvents::GetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    InitEventTableHeader(Cell);
    Cell.Frame.Top.Show();
    if (Cell.Col == 0) Cell.Frame.Left.Show();
    if (Cell.Col == FMaxCol) Cell.Frame.Right.Shadow();
    static const char* const captions[] = {"Date",      "Mob",     "Number",
                                           "Treatment", "Product", "Comment"};
    // Keeps the index inside captions, which must have FMaxCol + 1 entries. A new column needs a
    // caption here and a case in both switches of GetDataCell.
    if (Cell.Col < 0 || Cell.Col > FMaxCol) return;
    if (Cell.Col == 1) Cell.ColWidth = m_source.MobColWidth();
    if (Cell.Col == 2) Cell.ColWidth = 0.5;
    if (Cell.Col == 5) Cell.ColWidth = 2;
    Cell.SetText(captions[Cell.Col]);
}

void TFrameMgteEvents::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    // The grid may ask for a row outside the list; the cell is then laid out with a null event and
    // no data is read.
    const bool inList = Cell.Row >= 0 && Cell.Row < static_cast<int>(FEvents.size());
    TMgtEvent* event = inList ? FEvents[static_cast<std::size_t>(Cell.Row)] : nullptr;
    InitEventTableData(Cell, event, Palette().Printing);
    if (Cell.Row == 0) Cell.Frame.Top.Show();
    if (Cell.Col == 0) Cell.Frame.Left.Show();
    if (Cell.Col == FMaxCol) Cell.Frame.Right.Shadow();
    if (Cell.Row == FLastRow) Cell.Frame.Bottom.Shadow();
    // Stands in for the value when there is no event. With one, each of the columns 0 to 5
    // replaces it below.
    Cell.SetText("-");
    // Layout is set before the null check, so a cell without an event has the same width and
    // alignment as a filled one. The widths for columns 1, 2 and 5 repeat those of the header and
    // must change together with them.
    switch (Cell.Col) {
        case 1:
            Cell.ColWidth = m_source.MobColWidth();
            Cell.ShrinkText = false;
            break;
        case 2:
            Cell.ColWidth = 0.5;
            Cell.Alignment = TCellAlignment::caCenterRight;
            Cell.WideStr = "1000";
            break;
        case 3:
        case 4:
            Cell.Alignment = TCellAlignment::caCenter;
            break;
        case 5:
            Cell.ColWidth = 2;
            Cell.Alignment = TCellAlignment::caLeft;
            break;
        default:
            break;
    }
    if (!event) return;
    switch (Cell.Col) {
        case 0:
            return Cell.SetText(event->DateYearAsString());
        case 1:
            return Cell.SetText(event->Mob() ? m_source.MobCaption(*event->Mob()) : std::string());
        case 2:
            return Cell.SetAsInteger(event->NumberTreated());
        case 3:
            return Cell.SetText(event->Treatment());
        case 4:
            return Cell.SetText(event->Product());
        case 5:
            return Cell.SetText(event->Comment());
        default:
            return;
    }
}

}  // namespace verdane
