/*
 * Shows how many of a mob's animals are off and on the farm at the end of each month or part of a
 * month, and lets the off-farm number be typed. The cells read the last period of the part, found
 * by month code and sub-code. MonthAfterEdit turns a typed number into a relocation on the part's
 * first day, reusing one already there, and then refreshes the event sets.
 */
#include "screens/26-monitoring/FrameMonitorLocation.h"

#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "farm/Farm.h"
#include "grid/ReportCell.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/Mob.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "herd/Relocate.h"
#include "shell/FrameClassRegistry.h"

#include <algorithm>

namespace verdane {

const TFrameDisplayClass& TFrameMonitorLocation::Class() {
    return DeclareFrameDisplayClass<TFrameMonitorLocation>(
        "TFrameMonitorLocation", MonitorMonthGrid::Class(), {"Location", {}, 0});
}

namespace {

TMonitorGridLayout locationLayout() {
    TMonitorGridLayout layout;
    // Columns can be parts of a month, which is why the lookups below pass SubCode.
    layout.SubMonths = true;
    layout.ExpandIconOffset = 17;
    layout.FirstCaption = "End of Month";
    layout.PanelName = "HarrowbyLocation";
    return layout;
}

}  // namespace

TFrameMonitorLocation::TFrameMonitorLocation() : MonitorMonthGrid(locationLayout()) {}

// The number off farm at the close of the previous day; 0 when there is no mob or no period on
// that day.
std::int32_t TFrameMonitorLocation::OffFarmBefore(double day) const {
    if (!Mob()) return 0;
    TMobPeriod* before = Mob()->MobPeriods().AllUnits().GetByDate(day - 1);
    return before ? before->All().NumberOffFarm() : 0;
}

void TFrameMonitorLocation::GetCaptionCell(TReportCell& Cell) {
    if (Cell.Col != 0) return;
    Cell.ColSpan = Layout().CaptionCols;
    Cell.Frame.Right.Width = 2;
    static const char* const captions[] = {"Off-Farm", "On-Farm", "Total"};
    if (Cell.Row >= 0 && Cell.Row < RowCount()) Cell.SetText(captions[Cell.Row]);
    if (Cell.Row == RowTotal) Cell.Frame.Bottom.Width = 2;
}

void TFrameMonitorLocation::GetMonthCell(TReportCell& Cell, TMonth& month) {
    TMobPeriodSet* set =
        Mob() ? Mob()->MobPeriods().AllUnits().GetMonthByCode(month.Code(), month.SubCode())
              : nullptr;
    TMobPeriod* last = set ? set->Last() : nullptr;
    TMobSubPeriod* all = last ? &last->All() : nullptr;
    switch (Cell.Row) {
        case RowOffFarm:
            // Only this row takes typing, and it does so even when the part has no period to show.
            MakeEditable(Cell);
            if (all) Cell.SetAsInteger(all->NumberOffFarm());
            break;
        case RowOnFarm:
            if (all) Cell.SetAsInteger(all->NumberOnFarm());
            break;
        case RowTotal:
            Cell.Bold = true;
            Cell.Frame.Bottom.Width = 2;
            if (all) Cell.SetAsInteger(all->NumberTot());
            break;
        default:
            break;
    }
}

void TFrameMonitorLocation::MonthAfterEdit(TReportCellEdit& Cell, TMonth& month) {
    if (Cell.Row != RowOffFarm || !Mob()) return;
    TMobPeriodSet* set =
        Mob()->MobPeriods().AllUnits().GetMonthByCode(month.Code(), month.SubCode());
    TMobPeriod* last = set ? set->Last() : nullptr;
    if (!last) return;
    const std::int32_t shown = last->All().NumberOffFarm();
    std::int32_t typed = Cell.AsInteger();
    if (typed == shown) return;
    UndoLog().Add("", "Number Off-Farm", Mob()->Name());
    if (Farm())
        if (TUndoObject* root = Farm()->Root()) root->SaveSnapshot();
    // No more animals can be off farm than the mob has: 120 typed for a mob of 100 counts as 100.
    typed = std::min(typed, last->All().NumberTot());
    const double day = month.StartDate();
    TEventList& events = Mob()->Events();
    auto* event =
        static_cast<TRelocate*>(events.Display().FindByDateAndType(day, TMobEventType::etRelocate));
    // A reused event's own move is in the shown number: the difference is taken from the number
    // off farm before its day, so that the part ends with the typed number.
    const std::int32_t current = event ? OffFarmBefore(day) : shown;
    // The cap above can bring the typed number back to the shown one, and then no new event is
    // needed. A reused event is still rewritten, even to a move of 0.
    if (!event && typed == current) return;
    if (!event) event = static_cast<TRelocate*>(events.AddEvent(TRelocate::Info));
    event->SetEventDate(day);
    event->SetMeasure(TRelocateMeasure::rmNumber);
    // Say 30 were off farm before the day and an existing event sends 20 more, so 50 are shown.
    // Typing 40 rewrites that event to send 10. Without an existing event, a new one brings 10
    // back from the 50.
    if (typed > current) {
        event->SetDirection(TRelocateDirection::rdSendOff);
        event->SetValue(static_cast<float>(typed - current));
    } else {
        event->SetDirection(TRelocateDirection::rdBringBack);
        event->SetValue(static_cast<float>(current - typed));
    }
    events.RefreshSets();
}

// All three rows list the same relocations.
TMonitorEventsCell TFrameMonitorLocation::EventsOf(int, TMonth& month) const {
    TMonitorEventsCell cell;
    cell.Filter = EventTypeBit(static_cast<int>(TMobEventType::etRelocate));
    cell.Element = month.AsString3() + " Relocate";
    return cell;
}

}  // namespace verdane
