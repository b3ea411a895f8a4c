/*
 * Shows the records of an event dump as a one-group grid that asks for its cells through
 * callbacks. The constructor sets up the columns with no rows; Refresh picks the plan from the
 * selected object, fills the dump and gives the grid its row count. The cell handlers then read
 * the dump as the grid asks, so the count and the dump must change together. The selected group
 * passes from a destroyed page to the next through a variable of this file.
 */
#include "screens/18-herd/events/FrameEventDump.h"

#include "Common/Calendar.h"
#include "Common/StoreObject.h"
#include "Common/TypeCode.h"
#include "console/EventDump.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/rtl/ProcessState.h"
#include "screens/18-herd/events/EventTableSource.h"
#include "shell/FrameClassRegistry.h"

#include <cstdint>

namespace verdane {

const TFrameDisplayClass& TFrameEventDump::Class() {
    return DeclareFrameDisplayClass<TFrameEventDump>("TFrameEventDump", TFrameReport::Class(),
                                                     {"Event Dump", "eventdump"});
}

namespace {

// Written by the page's destructor and read by its constructor; with several pages open, the last
// one destroyed decides.
int g_eventDumpGroup = 0;

// Exists for its initializer, which registers the reset at start-up; nothing reads the value.
[[maybe_unused]] const bool kEventDumpStateReset =
    RegisterProcessStateReset("EventDump.Group", [] { g_eventDumpGroup = 0; });

// Puts a farm's display range back as it was: the dump's fill moves it to the run's first
// twelve months.
class EventDumpRangeGuard {
public:
    // Reads the range at once, so the guard must be built before the fill moves it. A null range
    // makes the guard do nothing.
    explicit EventDumpRangeGuard(TMonthRange* range)
        : m_range(range),
          m_start1Code(range ? range->Start1Code() : 0),
          m_count(range ? range->Count() : 0) {}
    // Runs when the scope is left, also by an exception from the fill.
    ~EventDumpRangeGuard() {
        if (!m_range) return;
        m_range->SetStart1Code(m_start1Code);
        m_range->SetCount(m_count);
    }
    // A copy would put the range back a second time, at the end of its own life.
    EventDumpRangeGuard(const EventDumpRangeGuard&) = delete;
    EventDumpRangeGuard& operator=(const EventDumpRangeGuard&) = delete;

private:
    TMonthRange* m_range;
    std::int32_t m_start1Code;
    std::int32_t m_count;
};

// The order must match the cases of GetDataCell: fifteen captions for columns 0 to FMaxCol, which
// is 14.
const char* const EventDumpCaptions[] = {"Date", "Type", "Ent",  "Mob",     "SC",
                                         "Num",  "Lwt",  "Cwt",  "Prod",    "Income",
                                         "Cost", "BCS",  "Dest", "NumProg", "Comment"};

}  // namespace

// Both callbacks capture this page, so they are valid only while it lives. The data group starts
// with no rows because the dump is empty until a Refresh fills it.
TFrameEventDump::TFrameEventDump() : FData(std::make_unique<TEventDump>()) {
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpTab);
    grid.SetGroupCount(1);
    grid.MaxColWidth = 100;
    grid.GroupHeader().SetRowCount(0);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.ColHeader().SetRowCount(1);
    group.ColHeader().SetColCount(FMaxCol + 1);
    group.ColHeader().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetHeaderCell(sender, cell);
    };
    group.Data().SetRowCount(0);
    group.Data().SetColCount(FMaxCol + 1);
    group.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetDataCell(sender, cell);
    };
    group.Total().SetRowCount(0);
    grid.SetSelGroup(g_eventDumpGroup);
}

// The grid belongs to the base, which is destroyed after this body, so its selection can still be
// read here.
TFrameEventDump::~TFrameEventDump() {
    g_eventDumpGroup = FairReport().SelGroup();
}

void TFrameEventDump::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    TStoreObject* selected = SelObject() ? StoreObject() : nullptr;
    const char code = selected ? selected->Code() : '\0';
    TPlan* plan = nullptr;
    // A farm counts only when both its class and its type code say so, and gives its own plan; a
    // plan object is resolved through GetAncestor. Anything else leaves the plan null and skips
    // the fill.
    if (auto* farm = dynamic_cast<TFarm*>(selected); farm && code == TypeCode::Farm)
        plan = farm->Plan();
    else if (code == TypeCode::Plan)
        plan = selected->GetAncestor<TPlan>();
    if (plan) {
        TFarm* farm = plan->owningFarm();
        TCalendar* cal = farm ? farm->Cal() : nullptr;
        // Lives to the end of this block, so the range is back before the grid is updated. A plan
        // without a farm or calendar is still filled, with nothing to restore.
        const EventDumpRangeGuard range(cal ? cal->Display() : nullptr);
        FData->Fill(*plan);
    }
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.Data().SetRowCount(FData->Count());
    group.ColHeader().ResetSpanInfo();
    group.Data().ResetSpanInfo();
    FairReport().Invalidate();
}

// Hides the whole frame before drawing the outer left and right edges, so callers must add top and
// bottom lines after this call.
void TFrameEventDump::initColumn(TReportCell& Cell) const {
    Cell.Frame.Hide();
    if (Cell.Col == 0) Cell.Frame.Left.Show();
    if (Cell.Col == FMaxCol) Cell.Frame.Right.Shadow();
}

void TFrameEventDump::GetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    InitEventTableHeader(Cell);
    initColumn(Cell);
    Cell.Frame.Top.Show();
    Cell.Frame.Bottom.Show();
    if (Cell.Col >= 0 && Cell.Col <= FMaxCol) Cell.SetText(EventDumpCaptions[Cell.Col]);
}

void TFrameEventDump::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    TFrameReport::InitDataCell(Cell, TReportFormat::rfParchment, TMonthEra::meNone);
    initColumn(Cell);
    // The first and last rows close the box: with three records, row 0 gets the top line and row 2
    // the bottom; a single record gets both.
    if (Cell.Row == 0) Cell.Frame.Top.Show();
    if (Cell.Row == FData->Count() - 1) Cell.Frame.Bottom.Show();
    // Remains in a cell whose row lies outside the dump or whose column has no case; with five
    // records, row 5 leaves before GetEvent is asked for it.
    Cell.SetText("-");
    if (Cell.Row < 0 || Cell.Row >= FData->Count()) return;
    const TEventItem& item = FData->GetEvent(Cell.Row);
    switch (Cell.Col) {
        case 0:
            return Cell.SetText(item.EventDateAsString());
        case 1:
            return Cell.SetText(item.Code());
        case 2:
            return Cell.SetText(item.EntName);
        case 3:
            return Cell.SetText(item.MobName);
        case 4:
            return Cell.SetAsInteger(item.StockClassID);
        case 5:
            return Cell.SetAsInteger(item.Number);
        case 6:
            return Cell.SetAsFloat(item.TotLiveWt);
        case 7:
            return Cell.SetAsFloat(item.TotCarcWt);
        case 8:
            return Cell.SetAsFloat(item.TotProdWt);
        case 9:
            return Cell.SetAsFloat(item.TotIncome);
        case 10:
            return Cell.SetAsFloat(item.TotCost);
        case 11:
            return Cell.SetAsFloat(item.TotBCS);
        case 12:
            return Cell.SetText(item.Destination);
        case 13:
            return Cell.SetAsInteger(item.NumProgeny);
        case 14:
            return Cell.SetText(item.Comment);
        default:
            return;
    }
}

}  // namespace verdane
