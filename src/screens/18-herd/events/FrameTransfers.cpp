/*
 * Lists the transfers in and out of the gathered mobs in one read-only table with a total row.
 * Refresh collects the events into FEvents and sets the row count to match; the grid then asks for
 * its text cell by cell through the callbacks set in the constructor. A data row is an index into
 * FEvents, so the list and the row count have to change together. The selected group outlives the
 * frame in a file-level variable.
 */
#include "screens/18-herd/events/FrameTransfers.h"

#include "Common/StoreObject.h"
#include "Common/VerdanePalette.h"
#include "farm/RemoteMob.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/Mob.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/Purchase.h"
#include "herd/TransferOut.h"
#include "platform/rtl/ProcessState.h"
#include "shell/FrameClassRegistry.h"

namespace verdane {

const TFrameDisplayClass& TFrameTransfers::Class() {
    return DeclareFrameDisplayClass<TFrameTransfers>("TFrameTransfers", TFrameReport::Class(),
                                                     {"Transfers", {}, 370});
}

namespace {

// Written by the destructor and read by the constructor, so the next frame opens on the group the
// last one closed with.
int g_transfersGroup = 0;

// The variable exists only for its initialiser, which registers the reset while static objects are
// built; nothing reads it.
[[maybe_unused]] const bool kTransfersStateReset =
    RegisterProcessStateReset("Transfers.Group", [] { g_transfersGroup = 0; });

}  // namespace

TFrameTransfers::TFrameTransfers() {
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpTab);
    grid.SetGroupCount(1);
    grid.MaxColWidth = 100;
    grid.ReadOnly = true;
    grid.GroupHeader().SetRowCount(0);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.ColHeader().SetRowCount(1);
    // FMaxCol is the index of the last column, so the count is one more. Header, data and total
    // use the same count to stay aligned.
    group.ColHeader().SetColCount(FMaxCol + 1);
    group.ColHeader().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetHeaderCell(sender, cell);
    };
    group.Data().SetRowCount(0);
    group.Data().SetColCount(FMaxCol + 1);
    group.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetDataCell(sender, cell);
    };
    group.Total().SetRowCount(1);
    group.Total().SetColCount(FMaxCol + 1);
    group.Total().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetTotalCell(sender, cell);
    };
    // Comes last, when the group that the stored index refers to has been set up.
    grid.SetSelGroup(g_transfersGroup);
}

TFrameTransfers::~TFrameTransfers() {
    g_transfersGroup = FairReport().SelGroup();
}

void TFrameTransfers::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    m_source = GatherEventTableMobs(SelObject() ? StoreObject() : nullptr, true);
    FPlan = m_source.Plan;
    // The list holds plain pointers to events owned elsewhere, so it is emptied and gathered again
    // at each refresh.
    FEvents.clear();
    for (TMob* mob : m_source.Mobs) {
        mob->MobPeriods().AllUnits().ForceRun(false);
        TEventSet& display = mob->Events().Display();
        for (int i = 0; i < display.Count(); ++i) {
            TMobEvent* event = display.GetEvent(i);
            if (dynamic_cast<TTransferOut*>(event) || dynamic_cast<TTransferIn*>(event))
                FEvents.push_back(event);
        }
    }
    m_source.SortByDateAndMob(FEvents);

    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    // Set after the sort and from the same list, so that each row finds its event. The spans are
    // then reset, as they were worked out for the earlier rows.
    group.Data().SetRowCount(static_cast<int>(FEvents.size()));
    group.ColHeader().ResetSpanInfo();
    group.Data().ResetSpanInfo();
    group.Total().ResetSpanInfo();
    FairReport().Invalidate();
}

// Added up afresh at each call from FEvents, so it agrees with the rows shown. A transfer of 20
// head between two gathered mobs, with an event at both ends, adds 20 here and 20 to TotalOut.
std::int32_t TFrameTransfers::TotalIn() const {
    std::int32_t total = 0;
    for (TMobEvent* event : FEvents)
        if (auto* in = dynamic_cast<TTransferIn*>(event)) total += in->Number();
    return total;
}

std::int32_t TFrameTransfers::TotalOut() const {
    std::int32_t total = 0;
    for (TMobEvent* event : FEvents)
        if (auto* out = dynamic_cast<TTransferOut*>(event)) total += out->Sold();
    return total;
}

// Shared by header, data and total cells so that their columns match. It is called after the
// general cell set-up, so the settings made here are the ones that stand.
void TFrameTransfers::initColumn(TReportCell& Cell) const {
    if (Cell.Col == 0) Cell.Frame.Left.Show();
    if (Cell.Col == FMaxCol) Cell.Frame.Right.Shadow();
    switch (Cell.Col) {
        case 1:
            Cell.ColWidth = m_source.MobColWidth();
            break;
        case 2:
            Cell.Alignment = TCellAlignment::caCenterRight;
            Cell.WideStr = "00000";
            break;
        case 4:
            Cell.Alignment = TCellAlignment::caCenterRight;
            Cell.WideStr = "0000";
            break;
        default:
            break;
    }
}

void TFrameTransfers::GetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    InitEventTableHeader(Cell);
    initColumn(Cell);
    Cell.Frame.Top.Show();
    if (Cell.Col <= 1) Cell.Frame.Bottom.Show();
    static const char* const captions[] = {"Date",   "Mob",        "Number In",
                                           "Source", "Number Out", "Destination"};
    // The test keeps the index inside captions, which must hold FMaxCol + 1 entries; a new column
    // needs a caption here and a case in GetDataCell.
    if (Cell.Col >= 0 && Cell.Col <= FMaxCol) Cell.SetText(captions[Cell.Col]);
}

void TFrameTransfers::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    // A row outside the list gets a null event: the cell still receives its format and frame but
    // no text.
    const bool inList = Cell.Row >= 0 && Cell.Row < static_cast<int>(FEvents.size());
    TMobEvent* event = inList ? FEvents[static_cast<std::size_t>(Cell.Row)] : nullptr;
    InitEventTableData(Cell, event, Palette().Printing);
    initColumn(Cell);
    if (Cell.Row == 0) Cell.Frame.Top.Show();
    if (!event) return;
    // Refresh admits just these two kinds of event, so a transfer in leaves columns 4 and 5 blank
    // and a transfer out leaves 2 and 3 blank.
    auto* in = dynamic_cast<TTransferIn*>(event);
    auto* out = dynamic_cast<TTransferOut*>(event);
    switch (Cell.Col) {
        case 0:
            return Cell.SetText(event->DateYearAsString());
        case 1:
            return Cell.SetText(event->Mob() ? m_source.MobCaption(*event->Mob()) : std::string());
        case 2:
            if (in) Cell.SetAsInteger(in->Number());
            return;
        case 3:
            if (in) Cell.SetText(in->SourceAsString());
            return;
        case 4:
            if (out) Cell.SetAsInteger(out->Sold());
            return;
        case 5:
            if (out) Cell.SetText(out->Dest().Name());
            return;
        default:
            return;
    }
}

void TFrameTransfers::GetTotalCell(RAdudIvaruv&, TReportCell& Cell) {
    // The total row belongs to no event, hence the null; it takes the same format as a data cell
    // without an event.
    InitEventTableData(Cell, nullptr, Palette().Printing);
    initColumn(Cell);
    Cell.Frame.Top.Show();
    Cell.Frame.Bottom.Shadow();
    switch (Cell.Col) {
        case 0:
            return Cell.SetText("Total");
        case 2:
            return Cell.SetAsInteger(TotalIn());
        case 4:
            return Cell.SetAsInteger(TotalOut());
        default:
            return;
    }
}

}  // namespace verdane
