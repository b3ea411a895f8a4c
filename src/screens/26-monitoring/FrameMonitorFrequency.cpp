/*
 * Fills a month grid with a mob's milking states and turns typed numbers back into dry-off events.
 * The numbers come from the last period step of a month, while the bars beneath them come from
 * StateBars, which walks all the month's steps. Both pick the part of a step through
 * frequencyPart, so a row means the same state in each. An edit runs the other way: MonthAfterEdit
 * clears the month's dry-off events, adds new ones on the last day, and reads the last step again
 * after each change to see what remains to be moved.
 */
#include "screens/26-monitoring/FrameMonitorFrequency.h"

#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePalette.h"
#include "farm/Farm.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/Mob.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "herd/NewDryOff.h"
#include "herd/SaleRule.h"
#include "platform/canvas/Canvas.h"
#include "platform/rtl/Rounding.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <cmath>

namespace verdane {

// The quoted name is the key under which the view-class registry knows this page, so it has to
// stay in step with the name that callers look up.
const TFrameDisplayClass& TFrameMonitorFrequency::Class() {
    return DeclareFrameDisplayClass<TFrameMonitorFrequency>(
        "TFrameMonitorFrequency", MonitorMonthGrid::Class(), {"Milking Frequency", "milkfreq", 0});
}

namespace {

TMonitorGridLayout frequencyLayout() {
    TMonitorGridLayout layout;
    layout.FirstCaption = "End of Month";
    layout.PanelName = "Frequency";
    return layout;
}

// Any row other than the three states, the total row included, gets the whole step.
TMobSubPeriod& frequencyPart(TMobPeriod& step, int row) {
    switch (row) {
        case TFrameMonitorFrequency::RowTAD:
            return step.TAD();
        case TFrameMonitorFrequency::RowOAD:
            return step.OAD();
        case TFrameMonitorFrequency::RowDry:
            return step.Dry();
        default:
            return step.All();
    }
}

// The month's end is taken as the last step of its set. The result is null when the month has no
// set, so callers test it before use.
TMobPeriod* frequencyLastStep(TMob& mob, const TMonth& month) {
    TMobPeriodSet* set = mob.MobPeriods().AllUnits().GetMonthByCode(month.Code(), 0);
    return set ? set->Last() : nullptr;
}

// A new dry-off event of the mob on the day, to the state; its rules are the caller's.
TNewDryOff& frequencyAddDryOff(TMob& mob, double day, TDryOffState state) {
    // The cast relies on AddEvent making the type that Info describes. The caller still has to set
    // the Sell and Keep rules and call RefreshSets.
    auto& event = static_cast<TNewDryOff&>(*mob.Events().AddEvent(TNewDryOff::Info));
    event.SetEventDate(day);
    event.SetNewState(state);
    return event;
}

}  // namespace

TFrameMonitorFrequency::TFrameMonitorFrequency() : MonitorMonthGrid(frequencyLayout()) {
    FairReport().GetGroups(0).Data().OnDrawCell =
        [this](RAdudIvaruv& sender, TReportCellDraw& cell) { DrawDataCell(sender, cell); };
}

TColor TFrameMonitorFrequency::BarBaseColor() {
    return LightenColor(static_cast<TColor>(0x00F0CAA6), 20);
}

void TFrameMonitorFrequency::Refresh() {
    Title().SetPageName("Milking Frequency");
    MonitorMonthGrid::Refresh();
}

// The one caption cell spans all the caption columns, so columns after the first have nothing to
// set.
void TFrameMonitorFrequency::GetCaptionCell(TReportCell& Cell) {
    if (Cell.Col != 0) return;
    Cell.ColSpan = Layout().CaptionCols;
    Cell.Frame.Right.Width = 2;
    static const char* const captions[] = {"TAD", "OAD", "Dry", "Total"};
    if (Cell.Row >= 0 && Cell.Row < RowCount()) Cell.SetText(captions[Cell.Row]);
    if (Cell.Row == RowTotal) Cell.Frame.Bottom.Width = 2;
}

void TFrameMonitorFrequency::GetMonthCell(TReportCell& Cell, TMonth& month) {
    Cell.OwnerDraw = true;
    // Only the two milking rows take typing, and not in a future month; dry and total are results.
    if ((Cell.Row == RowTAD || Cell.Row == RowOAD) && month.Era() != TMonthEra::meFuture)
        MakeEditable(Cell);
    if (Cell.Row == RowTotal) {
        Cell.Bold = true;
        Cell.Frame.Bottom.Width = 2;
    }
    // The formatting above is applied even without a mob, so an empty page keeps its look.
    if (!Mob()) return;
    if (TMobPeriod* last = frequencyLastStep(*Mob(), month))
        Cell.SetAsInteger(frequencyPart(*last, Cell.Row).NumberTot());
}

// Gives one bar for each step of the month that has animals in the row's state, in cell pixels.
// The result is empty for the total row, without a mob, or when the month has no steps.
std::vector<TMonitorStateBar> TFrameMonitorFrequency::StateBars(const TMonth& month, int row,
                                                                int left, int top, int right,
                                                                int bottom) const {
    std::vector<TMonitorStateBar> bars;
    if (!Mob() || row < RowTAD || row > RowDry) return bars;
    TMobPeriodSet* set = Mob()->MobPeriods().AllUnits().GetMonthByCode(month.Code(), 0);
    if (!set) return bars;
    const double width = right - left;
    const double height = bottom - top;
    const double days = month.Days();
    const TColor base = BarBaseColor();
    for (int i = 0; i < set->Count(); ++i) {
        TMobPeriod& step = *set->GetPeriod(i);
        TMobSubPeriod& part = frequencyPart(step, row);
        if (!part.Any()) continue;
        TMonitorStateBar bar;
        // Days are scaled to the cell's width. In a 30-day month and a cell from 100 to 190, a
        // step from day 11 to day 20 runs from 100 + 90 * 10 / 30 = 130 to 100 + 90 * 20 / 30 =
        // 160. The end date counts as a full day, hence the + 1, which also makes a step end where
        // the next day's step begins.
        bar.Left =
            left + static_cast<int>(Round(width * (step.StartDate() - month.StartDate()) / days));
        bar.Right =
            left + static_cast<int>(Round(width * (step.EndDate() - month.StartDate() + 1) / days));
        bar.Top = top + static_cast<int>(Round(height / 4));
        bar.Bottom = bottom - static_cast<int>(Round(height / 4));
        // The smaller the state's share of its step, the paler the bar: 100 percent keeps the base
        // colour, 40 percent lightens it by 30.
        bar.Color = LightenColor(base, static_cast<int>(Round((100.0 - part.Pct()) / 2)));
        bars.push_back(bar);
    }
    return bars;
}

void TFrameMonitorFrequency::DrawDataCell(RAdudIvaruv&, TReportCellDraw& Cell) {
    const TMonth* month = ColumnMonth(Cell.Col);
    if (!month || !Cell.Canvas) {
        Cell.Draw();
        return;
    }
    Canvas& canvas = *Cell.Canvas;
    // The background is painted here because the final Draw is not opaque; an opaque Draw at the
    // end would cover the bars.
    canvas.brush() = {Cell.Color, BrushStyle::Solid};
    canvas.fillRect({Cell.Left + 1, Cell.Top, Cell.Right + 1, Cell.Bottom});
    for (const TMonitorStateBar& bar :
         StateBars(*month, Cell.Row, Cell.Left, Cell.Top, Cell.Right, Cell.Bottom)) {
        canvas.brush() = {bar.Color, BrushStyle::Solid};
        canvas.fillRect({bar.Left, bar.Top, bar.Right, bar.Bottom});
    }
    // The number and the frame over the bars.
    Cell.Opaque = false;
    Cell.Draw();
}

// Applies a typed number in two stages: first dry off the surplus milkers, then move animals
// between the two milking states until the edited row matches. The other milking row's number is
// meant to stay as it was, so it is part of the target.
void TFrameMonitorFrequency::MonthAfterEdit(TReportCellEdit& Cell, TMonth& month) {
    if ((Cell.Row != RowTAD && Cell.Row != RowOAD) || !Mob()) return;
    TMob& mob = *Mob();
    const bool isTAD = Cell.Row == RowTAD;
    TMobPeriod* last = frequencyLastStep(mob, month);
    if (!last) return;
    const std::int32_t typed = Cell.AsInteger();
    const std::int32_t shown = isTAD ? last->TAD().NumberTot() : last->OAD().NumberTot();
    // Leaving before the undo entry and snapshot keeps an unchanged number from creating an undo
    // step.
    if (typed == shown) return;
    UndoLog().Add("", isTAD ? "TAD Number" : "OAD Number", mob.Name());
    if (Farm())
        if (TUndoObject* root = Farm()->Root()) root->SaveSnapshot();
    // The wanted number of milkers is read before the events are deleted, while the other row
    // still has its shown number. With 80 and 20 shown and 50 typed over the 80, the target is 50
    // + 20 = 70.
    const std::int32_t target = typed + (isTAD ? last->OAD().NumberTot() : last->TAD().NumberTot());
    mob.Events().GetMonthByCode(month.Code(), 0).DeleteAllByType(TMobEventType::etNewDryOff);
    const double lastDay = month.EndDate();
    // Read again, since the deletion above may have changed the month's numbers.
    last = frequencyLastStep(mob, month);
    if (last && target < last->Lact().NumberTot()) {
        TNewDryOff& dryOff = frequencyAddDryOff(mob, lastDay, TDryOffState::dosDry);
        // The rules select all animals and then keep the target number back, so the surplus goes
        // dry: 100 milkers with a target of 70 means 30 dried off.
        dryOff.Sell().SetActive(true);
        dryOff.Sell().SetVerb(TSaleVerb::svAll);
        dryOff.Keep().SetActive(true);
        dryOff.Keep().SetVerb(TSaleVerb::svNumber);
        dryOff.Keep().SetAmount(static_cast<float>(target));
        mob.Events().RefreshSets();
    }
    // The sets were refreshed after the drying event, so this reads the split that the event left.
    // If it already matches the typed number, no second event is added.
    last = frequencyLastStep(mob, month);
    if (!last) return;
    const std::int32_t now = isTAD ? last->TAD().NumberTot() : last->OAD().NumberTot();
    if (typed == now) return;
    const TDryOffState more = isTAD ? TDryOffState::dosTAD : TDryOffState::dosOAD;
    const TDryOffState fewer = isTAD ? TDryOffState::dosOAD : TDryOffState::dosTAD;
    // Only the difference moves, in the direction its sign gives. If 50 was typed for TAD and the
    // step now holds 56, 6 animals go to OAD; if it holds 45, 5 come from OAD.
    TNewDryOff& move = frequencyAddDryOff(mob, lastDay, typed > now ? more : fewer);
    move.Sell().SetActive(true);
    move.Sell().SetVerb(TSaleVerb::svNumber);
    move.Sell().SetAmount(static_cast<float>(std::abs(typed - now)));
    mob.Events().RefreshSets();
}

// The row is ignored: all rows list the same events, both those of the kind entered here and the
// automatic ones.
TMonitorEventsCell TFrameMonitorFrequency::EventsOf(int, TMonth& month) const {
    TMonitorEventsCell cell;
    cell.Filter = EventTypes({static_cast<int>(TMobEventType::etNewDryOff),
                              static_cast<int>(TMobEventType::etAutoDryOff)});
    cell.Element = month.AsString3() + " Drying Off";
    return cell;
}

}  // namespace verdane
