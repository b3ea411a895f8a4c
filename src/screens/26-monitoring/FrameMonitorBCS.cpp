/*
 * Shows a mob's body condition at month ends, one row per milking state plus an average, and turns
 * typed scores into dated events. Reading and editing both start from the last step of the
 * displayed month, so the old value an edit is compared with comes from the same place as the
 * number shown. Nothing is written into the step itself: an edit changes or adds an event in the
 * mob's list and then refreshes that list's sets.
 */
#include "screens/26-monitoring/FrameMonitorBCS.h"

#include "Common/Calendar.h"
#include "grid/ReportCell.h"
#include "herd/BCS.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/Mob.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/Strings.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <cmath>

namespace verdane {

const TFrameDisplayClass& TFrameMonitorBCS::Class() {
    return DeclareFrameDisplayClass<TFrameMonitorBCS>("TFrameMonitorBCS", MonitorMonthGrid::Class(),
                                                      {"Condition Score", "bcsnumbers", 0});
}

namespace {

TMonitorGridLayout bcsLayout() {
    TMonitorGridLayout layout;
    layout.FirstCaption = "End of Month";
    return layout;
}

// Any row other than the three milking states falls through to the whole step, which is how the
// average row gets its number.
TMobSubPeriod& bcsPart(TMobPeriod& step, int row) {
    switch (row) {
        case TFrameMonitorBCS::RowTAD:
            return step.TAD();
        case TFrameMonitorBCS::RowOAD:
            return step.OAD();
        case TFrameMonitorBCS::RowDry:
            return step.Dry();
        default:
            return step.All();
    }
}

// Null when the mob has no periods for that month, so callers test the result before reading a
// score.
TMobPeriod* bcsLastStep(TMob& mob, const TMonth& month) {
    TMobPeriodSet* set = mob.MobPeriods().AllUnits().GetMonthByCode(month.Code(), 0);
    return set ? set->Last() : nullptr;
}

// A score event for the row may be one for lactating cows, which the row then narrows.
bool bcsSuits(TDairyState appliesTo, int row) {
    switch (row) {
        case TFrameMonitorBCS::RowTAD:
            return appliesTo == TDairyState::dsLact || appliesTo == TDairyState::dsTAD;
        case TFrameMonitorBCS::RowOAD:
            return appliesTo == TDairyState::dsLact || appliesTo == TDairyState::dsOAD;
        default:
            return appliesTo == TDairyState::dsDry;
    }
}

TDairyState bcsState(int row) {
    switch (row) {
        case TFrameMonitorBCS::RowTAD:
            return TDairyState::dsTAD;
        case TFrameMonitorBCS::RowOAD:
            return TDairyState::dsOAD;
        default:
            return TDairyState::dsDry;
    }
}

}  // namespace

TFrameMonitorBCS::TFrameMonitorBCS() : MonitorMonthGrid(bcsLayout()) {}

void TFrameMonitorBCS::Refresh() {
    Title().SetPageName("Condition Score");
    MonitorMonthGrid::Refresh();
}

void TFrameMonitorBCS::GetCaptionCell(TReportCell& Cell) {
    if (Cell.Col != 0) return;
    Cell.ColSpan = Layout().CaptionCols;
    Cell.Alignment = TCellAlignment::caCenter;
    Cell.Frame.Right.Width = 2;
    static const char* const captions[] = {"TAD", "OAD", "Dry", "Average"};
    if (Cell.Row >= 0 && Cell.Row < RowCount()) Cell.SetText(captions[Cell.Row]);
    if (Cell.Row == RowAverage) Cell.Frame.Bottom.Width = 2;
}

// The average row's border is set before the early returns, so the grid keeps its bottom line even
// with no mob or no step for the month.
void TFrameMonitorBCS::GetMonthCell(TReportCell& Cell, TMonth& month) {
    Cell.Decimals = 1;
    if (Cell.Row == RowAverage) Cell.Frame.Bottom.Width = 2;
    if (!Mob()) return;
    TMobPeriod* last = bcsLastStep(*Mob(), month);
    if (!last) return;
    TMobSubPeriod& part = bcsPart(*last, Cell.Row);
    // A milking state without animals shows blank instead of a score. The average row skips this
    // test.
    if (Cell.Row != RowAverage && !part.Any()) {
        Cell.SetText("");
        return;
    }
    Cell.SetAsFloat(part.EndBCS());
    if (Cell.Row != RowAverage && month.Era() != TMonthEra::meFuture) {
        MakeEditable(Cell);
        // The colour follows the state the cell ended up in, so a cell that did not become
        // editable keeps its own colour.
        if (Cell.State() == TCellState::csEditable) Cell.Color = EraBackColor(month.Era());
    }
}

// Clearing a cell leaves the existing score event alone, since blank text returns before anything
// is looked up.
void TFrameMonitorBCS::MonthAfterEdit(TReportCellEdit& Cell, TMonth& month) {
    if (Cell.Row == RowAverage || Trim(Cell.Text()).empty() || !Mob()) return;
    TMob& mob = *Mob();
    TMobPeriod* last = bcsLastStep(mob, month);
    if (!last) return;
    const std::int64_t old = Round(bcsPart(*last, Cell.Row).EndBCS() * 10.0);
    const double entered = Cell.AsFloat();
    // Scores are compared in whole tenths, the precision the cell displays. A computed 4.46 shows
    // as 4.5 and both round to 45, so leaving the cell without a real change creates no event.
    if (Round(entered * 10.0) == old) return;
    // Dropping the time of day lets the exact comparison with event dates below work.
    const double day = std::trunc(month.EndDate());
    TEventList& events = mob.Events();
    TBCS* score = nullptr;
    TEventSet& all = events.All();
    for (int i = 0; i < all.Count() && !score; ++i) {
        TMobEvent* event = all.GetEvent(i);
        if (event->EventType() != TMobEventType::etBCS || event->EventDate() != day) continue;
        auto* candidate = static_cast<TBCS*>(event);
        // The first suitable event of that day is reused, so retyping a score corrects it instead
        // of stacking a second one.
        if (bcsSuits(static_cast<TDairyState>(candidate->AppliesTo()), Cell.Row)) score = candidate;
    }
    if (!score) {
        score = static_cast<TBCS*>(events.AddEvent(TBCS::Info));
        score->SetEventDate(day);
    }
    score->SetBCS(static_cast<float>(entered));
    // Narrows a reused event for all lactating cows to this row's state. After a TAD edit, a later
    // OAD edit on the same day no longer matches it and adds its own event.
    score->SetAppliesTo(static_cast<std::uint8_t>(bcsState(Cell.Row)));
    // Comes last, once date, score and state are all set, so the sets are rebuilt from the
    // finished event.
    events.RefreshSets();
}

// The row is ignored: every row of a month leads to the same list of score events.
TMonitorEventsCell TFrameMonitorBCS::EventsOf(int, TMonth& month) const {
    TMonitorEventsCell cell;
    cell.Filter = EventTypeBit(static_cast<int>(TMobEventType::etBCS));
    cell.Element = month.ShortCaption() + " Condition Scores";
    return cell;
}

}  // namespace verdane
