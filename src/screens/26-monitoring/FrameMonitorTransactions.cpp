/*
 * Shows how a mob's numbers move through each month, from opening count over births, deaths and
 * trades to the closing count. The rows follow one fixed table of eleven; TableRow maps a grid row
 * into it, and mobs that are not milkers start at its fourth entry. Each method works on the
 * mapped row, never on the grid row directly. Figures come from three places: the mob's events,
 * its calving records and its mob periods. Only the five event rows can be typed, and those edits
 * go back to the same monthly event set.
 */
#include "screens/26-monitoring/FrameMonitorTransactions.h"

#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "dairy/Dairy.h"
#include "farm/Farm.h"
#include "grid/ReportCell.h"
#include "herd/CalvingIn.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/Mob.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"
#include "stock/StockTypes.h"

namespace verdane {

const TFrameDisplayClass& TFrameMonitorTransactions::Class() {
    return DeclareFrameDisplayClass<TFrameMonitorTransactions>("TFrameMonitorTransactions",
                                                               MonitorMonthGrid::Class(),
                                                               {"Transactions", "transactions", 0});
}

namespace {

TMonitorGridLayout transactionsLayout() {
    TMonitorGridLayout layout;
    layout.CaptionHidesEvents = true;
    layout.PanelName = "MonitorTransactions";
    return layout;
}

constexpr double TransactionsCaptionWidth = 1.5;

// One entry per TRow value, holding what the caption, the event list and the undo log need for
// that row.
struct TransactionsRowInfo {
    const char* caption;
    // The event type listed; -1 none.
    int eventType;
    // Whether its first event is selected.
    bool selectsFirst;
    // The undo-log word of a typed count; null for rows that are not typed.
    const char* word;
};

// Indexed by TRow, so the order must match the enum. The words start with a space because
// MonthAfterEdit appends them directly to the month's caption.
constexpr TransactionsRowInfo TransactionsRows[] = {
    {"TAD", 16, false, nullptr},
    {"OAD", 16, false, nullptr},
    {"Dry", 16, false, nullptr},
    {"Total", 16, false, nullptr},
    {"Born", 6, false, nullptr},
    {"Die", 3, true, " Deaths"},
    {"Buy", 1, true, " Purchases"},
    {"Sell", 0, true, " Sales"},
    {"Transfer In", 12, true, " Transfers In"},
    {"Transfer Out", 11, true, " Transfers Out"},
    {"Total", 17, false, nullptr},
};

}  // namespace

TFrameMonitorTransactions::TFrameMonitorTransactions() : MonitorMonthGrid(transactionsLayout()) {}

// RowCount, TableRow and the captions all ask this, so they change together when the mob changes.
// Without a mob it is false and the page takes the 8-row form.
bool TFrameMonitorTransactions::IsMilker() const {
    return Mob() && TFrameMonitorDairy::MobKind(*Mob()) == 0;
}

// Decides whether the Born row gets a number; for other mobs it stays empty.
bool TFrameMonitorTransactions::IsDairyCalf() const {
    return Mob() && Mob()->Species() == TSpecies::spDairy && Mob()->StartAge() <= 11 &&
           !Mob()->MixedAge();
}

void TFrameMonitorTransactions::Refresh() {
    Title().SetPageName("Transactions");
    MonitorMonthGrid::Refresh();
}

// Takes a table row, not a grid row. The thick lines part the opening, transaction and closing
// blocks; rows inside a block set nothing.
void TFrameMonitorTransactions::setRowEdges(TReportCell& Cell, int tableRow) {
    switch (tableRow) {
        case RowOpenTotal:
        case RowTransferOut:
            Cell.Frame.Bottom.Width = 2;
            break;
        case RowBorn:
            Cell.Frame.Top.Width = 2;
            break;
        case RowClose:
            Cell.Frame.Top.Width = 2;
            Cell.Frame.Bottom.Width = 2;
            break;
        default:
            break;
    }
}

void TFrameMonitorTransactions::GetCaptionCell(TReportCell& Cell) {
    const int tableRow = TableRow(Cell.Row);
    if (tableRow < 0 || tableRow > RowClose) return;
    Cell.ColWidth = TransactionsCaptionWidth;
    Cell.Alignment = TCellAlignment::caCenter;
    if (Cell.Col == 0) {
        // The caption sits on the first opening row shown. For milkers that is RowOpenTAD,
        // spanning four rows; for others grid row 0 maps to 0 + 3, RowOpenTotal, with a span of
        // one.
        if (tableRow == (IsMilker() ? RowOpenTAD : RowOpenTotal)) {
            Cell.SetText("Open");
            Cell.RowSpan = IsMilker() ? 4 : 1;
        } else if (tableRow == RowBorn) {
            Cell.SetText("Transactions");
            Cell.RowSpan = 6;
        } else if (tableRow == RowClose) {
            Cell.SetText("Close");
        }
        // A spanning cell needs the edges of the block's outer rows, not just of its own. The
        // four-row cell borrows those of RowOpenTotal; the six-row cell passes -1, which matches
        // no case, and sets both edges itself below.
        setRowEdges(Cell, Cell.RowSpan == 4 ? RowOpenTotal : Cell.RowSpan == 6 ? -1 : tableRow);
        if (Cell.RowSpan == 6) {
            Cell.Frame.Top.Width = 2;
            Cell.Frame.Bottom.Width = 2;
        }
        return;
    }
    Cell.SetText(TransactionsRows[tableRow].caption);
    Cell.Frame.Right.Width = 2;
    if (tableRow == RowOpenTotal || tableRow == RowClose) Cell.Bold = true;
    setRowEdges(Cell, tableRow);
}

void TFrameMonitorTransactions::GetMonthCell(TReportCell& Cell, TMonth& month) {
    const int tableRow = TableRow(Cell.Row);
    if (tableRow < 0 || tableRow > RowClose || !Mob()) return;
    setRowEdges(Cell, tableRow);
    if (tableRow == RowOpenTotal || tableRow == RowClose) Cell.Bold = true;
    TMob& mob = *Mob();
    const std::int32_t code = month.Code();
    // The range test relies on the enum keeping the five typed rows next to each other, from
    // RowDie to RowTransferOut.
    if (tableRow >= RowDie && tableRow <= RowTransferOut) {
        // Future months still show their counts but cannot be typed; MonthAfterEdit refuses them
        // as well.
        if (month.Era() != TMonthEra::meFuture) MakeEditable(Cell);
        TEventSet& events = mob.Events().GetMonthByCode(code, 0);
        switch (tableRow) {
            case RowDie:
                Cell.SetAsInteger(events.GetDeathNumber2(0));
                break;
            case RowBuy:
                Cell.SetAsInteger(events.GetPurchaseNumber(0));
                break;
            case RowSell:
                Cell.SetAsInteger(events.GetSaleNumber(0));
                break;
            case RowTransferIn:
                Cell.SetAsInteger(events.GetTransferInNumber1(0));
                break;
            default:
                Cell.SetAsInteger(events.GetTransferOutNumber1(0));
                break;
        }
        return;
    }
    if (tableRow == RowBorn) {
        if (auto* dairy = dynamic_cast<TDairy*>(&mob); dairy && IsDairyCalf())
            Cell.SetAsInteger(dairy->CalvingIn().GetNumBestByMonth(code));
        return;
    }
    // The opening rows read the initial numbers of the month's first period and the closing row
    // the total of its last, so movements within the month lie between the two. Without periods
    // the cell gets no number.
    TMobPeriodSet* set = mob.MobPeriods().AllUnits().GetMonthByCode(code, 0);
    if (!set || !set->First()) return;
    switch (tableRow) {
        case RowOpenTAD:
            Cell.SetAsInteger(set->First()->TAD().InitialNumber());
            break;
        case RowOpenOAD:
            Cell.SetAsInteger(set->First()->OAD().InitialNumber());
            break;
        case RowOpenDry:
            Cell.SetAsInteger(set->First()->Dry().InitialNumber());
            break;
        case RowOpenTotal:
            Cell.SetAsInteger(set->First()->All().InitialNumber());
            break;
        default:
            Cell.SetAsInteger(set->Last()->All().NumberTot());
            break;
    }
}

// Repeats the limits of GetMonthCell, so rows outside RowDie to RowTransferOut and future months
// are left untouched.
void TFrameMonitorTransactions::MonthAfterEdit(TReportCellEdit& Cell, TMonth& month) {
    const int tableRow = TableRow(Cell.Row);
    if (tableRow < RowDie || tableRow > RowTransferOut || !Mob()) return;
    if (month.Era() == TMonthEra::meFuture) return;
    TMob& mob = *Mob();
    UndoLog().Add("", month.AsString3() + TransactionsRows[tableRow].word, mob.Name());
    // The snapshot is taken at the farm's root object and must precede the setters below to hold
    // the old counts. Without a farm or root the edit is still written, but no snapshot is taken.
    if (Farm())
        if (TUndoObject* root = Farm()->Root()) root->SaveSnapshot();
    const std::int32_t value = Cell.AsInteger();
    TEventSet& events = mob.Events().GetMonthByCode(month.Code(), 0);
    switch (tableRow) {
        case RowDie:
            events.SetDeathNumber1(value);
            break;
        case RowBuy:
            events.SetPurchaseNumber(0, value);
            break;
        case RowSell:
            events.SetSaleNumber(0, value);
            break;
        case RowTransferIn:
            events.SetTransferInNumber1(0, value);
            break;
        default:
            events.SetTransferOutNumber1(0, value);
            break;
    }
}

// For example, the Buy row gives a filter with the bit of type 1 and selects type 1, while the
// Born row filters on type 6 and leaves the selected type at its default. A row outside the table
// returns with the element name alone.
TMonitorEventsCell TFrameMonitorTransactions::EventsOf(int row, TMonth&) const {
    TMonitorEventsCell cell;
    const int tableRow = TableRow(row);
    cell.Element = "Transactions";
    if (tableRow < 0 || tableRow > RowClose) return cell;
    const TransactionsRowInfo& info = TransactionsRows[tableRow];
    cell.Filter = EventTypeBit(info.eventType);
    if (info.selectsFirst) cell.EventType = info.eventType;
    return cell;
}

}  // namespace verdane
