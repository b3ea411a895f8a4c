// The edits of TFrameDairyProd: the drag handles of its plot (start live weights, dry-off
// dates, milk-solids targets), the event menu of a right click, and the table's cell edits.

#include "Common/Calendar.h"
#include "Common/MonthID.h"
#include "Common/UndoDaily.h"
#include "Common/UndoLog.h"
#include "Common/UndoObject.h"
#include "Common/VerdanePersist.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/DairyPeriod.h"
#include "dairy/DairyPeriodSet.h"
#include "dairy/ZevareData.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "finance/PlanFinancialPeriodList.h"
#include "grid/GridHost.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/Mob.h"
#include "herd/MobEvent.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobSubPeriod.h"
#include "herd/NewDryOff.h"
#include "herd/Purchase.h"
#include "herd/StockData.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "model/SimpleField.h"
#include "platform/rtl/Rounding.h"
#include "plot/DragHandle.h"
#include "plot/PlotAxis.h"
#include "plot/PlotFrame.h"
#include "plot/XORLines.h"
#include "screens/20-dairy/FrameCalibrateMilk.h"
#include "screens/20-dairy/FrameDairyProd.h"
#include "screens/20-dairy/FrameMilkActual.h"
#include "screens/20-dairy/MilkEditorDialog.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <string>

namespace verdane {

namespace {

// Columns 0 and 1 of the table are not periods: sub-month i of the display range sits in column i
// + 2, so column 5 is sub-month 3. TableAfterEdit and openMilkEditor both convert by it.
constexpr int ProdEditFirstMonthCol = 2;

// Gives the text of the undo log entry that pltLwtDragStart adds. The switch has no default, so a
// compiler that warns about unhandled enumerators will point here when a kind is added.
const char* dragElement(TProdHandleKind kind) {
    switch (kind) {
        case TProdHandleKind::phLiveWeight:
            return "Live Weight Plot";
        case TProdHandleKind::phEventDate:
            return "Drying Off Date";
        case TProdHandleKind::phMilkSolids:
            return "Milk Production";
    }
    return "";
}

// Tag1 carries the kind as a plain integer. The place methods below write it, and any new method
// that adds a handle must do so too, since the cast here checks nothing.
TProdHandleKind kindOf(const TDragHandle& handle) {
    return static_cast<TProdHandleKind>(handle.Tag1);
}

// The grid point the milk editors' forms are placed at, from the grid's top-left corner.
constexpr TPoint MilkEditorOffset{15, -285};

// A step of the milk editors' clean-up: every step runs, whatever failed before, and the first
// failure is kept to be raised at the end.
template <class Step>
void milkEditorCleanup(std::exception_ptr& failure, Step step) {
    // Catching here keeps a throwing step from skipping the steps after it. If a failure is
    // already held, a second one is dropped, so the caller sees the cause and not its consequence.
    try {
        step();
    } catch (...) {
        if (!failure) failure = std::current_exception();
    }
}

// The mob's event list still holds the event (a handle outlives the paint that made it).
bool isEventOfMob(TDairy& mob, const void* event) {
    // Only addresses are compared; nothing is read through the pointer, because the event may be
    // gone already. Callers must therefore ask this before they cast and use a handle's event.
    if (event == nullptr) return false;
    for (TMobEvent* each : mob.Events().All().Events())
        if (each == event) return true;
    return false;
}

}  // namespace

// ---- Handles, placed by the painter ----

void TFrameDairyProd::placeLiveWeightHandles(Canvas& ACanvas) {
    TMonthRange& display = *FCal->Display();
    TMonthList& months = display.Months();
    // The opening weight can be edited only if the mob has no open state and the display begins
    // where the calendar's run begins. This is worked out before the lock check, so the field is
    // up to date on a locked page as well.
    FCanEditInitial = FMob->OpenState() == TOpenState::osNone &&
                      display.Start1Code() == FCal->Run()->Start1Code();
    if (Locked()) return;
    const TDairyState state = LactState();
    const std::int32_t displayStart = display.StartDateInt();
    TMobPeriodList& periods = FMob->MobPeriods().AllUnits();
    TPlotAxis& left = m_plot->AxisLeft();
    for (int i = 0; i < months.Count(); ++i) {
        TMonth& month = *months.GetMonth(i);
        auto* set = dynamic_cast<TDairyPeriodSet*>(periods.GetMonthByCode(month.Code(), 0));
        // A month without a dairy period set, or without animals in the shown lactation state,
        // gets no handle.
        if (set == nullptr || !set->GetAnyByState(state)) continue;
        // A cow-model month gets a handle only where it follows a month outside the model. If
        // months 0 to 3 are no, no, yes, yes, then months 1 and 2 can have one, month 3 cannot,
        // and month 0 needs FCanEditInitial too.
        const bool cowModelBefore =
            i > 0 && FMob->GetZevareCountry(months.GetMonth(i - 1)->Code(), false);
        if (set->ZevareCountry() && (i == 0 || cowModelBefore)) continue;
        if (i == 0 && !FCanEditInitial) continue;
        TMobPeriod* first = set->First();
        if (first == nullptr || first->All().InitialNumber() <= 0) continue;
        TDragHandle& handle = m_handles->Add();
        handle.Tag1 = static_cast<std::int32_t>(TProdHandleKind::phLiveWeight);
        handle.Code = month.Code();
        handle.X = xOfDay(month.StartDateInt() - displayStart);
        handle.Y = left.Position(first->All().StartLwt());
        // Selected mirrors the month's fixed flag, which a click toggles and a finished drag sets.
        handle.Selected = FMob->GetFixedStartLwt(month.Code());
        handle.Draw(ACanvas);
    }
}

// Milk-solids handles appear only for the lactating state, on an unfaded, unlocked plot of a mob
// whose milk production is not locked. Their height is the daily milk solids per current milker,
// so pltLwtDragMove can take the height dragged to as the new daily target.
void TFrameDairyProd::placeMilkSolidsHandles(Canvas& ACanvas) {
    if (m_plot->Faded() || Locked() || FMob->LockMilkProd() || LactState() != TDairyState::dsLact)
        return;
    TMonthRange& display = *FCal->Display();
    TMonthList& months = display.Months();
    const std::int32_t displayStart = display.StartDateInt();
    TMobPeriodList& periods = FMob->MobPeriods().AllUnits();
    TStockPeriodList& stock = FMob->StockPeriods().AllUnits();
    for (int i = 0; i < months.Count(); ++i) {
        TMonth& month = *months.GetMonth(i);
        // Future months get no handle, in line with TableAfterEdit, which refuses milk solids
        // there as well.
        if (month.Era() == TMonthEra::meFuture) continue;
        auto* set = dynamic_cast<TDairyPeriodSet*>(periods.GetMonthByCode(month.Code(), 0));
        if (set == nullptr || !set->GetAnyByState(TDairyState::dsLact)) continue;
        TStockPeriodSet* results = stock.GetMonthByCode(month.Code(), 0);
        // With no stock results for the month the handle sits at 0 and can still be dragged from
        // there.
        const float perMilker =
            results != nullptr
                ? results->Data().InclOffFarm().GrossMilkSolids().DailyPerCurrentMilker()
                : 0.0f;
        TDragHandle& handle = m_handles->Add();
        handle.Tag1 = static_cast<std::int32_t>(TProdHandleKind::phMilkSolids);
        handle.Code = month.Code();
        // Fifteen days after the month's start is about its middle: a month that starts 31 days
        // into the display has its handle at day 46.
        handle.X = xOfDay(month.StartDateInt() + 15 - displayStart);
        handle.Y = m_plot->AxisLeft().Position(perMilker);
        handle.Draw(ACanvas);
    }
}

// The caller supplies x; the handle sits halfway down the plot, so a top of 20 and a bottom of 220
// give 120. The drag is horizontal because only the date changes. The handle keeps a bare pointer
// to the event and does not own it, which is why later users check it with isEventOfMob.
void TFrameDairyProd::placeEventHandle(Canvas& ACanvas, TMobEvent& event, int x) {
    if (Locked()) return;
    TDragHandle& handle = m_handles->Add();
    handle.Tag1 = static_cast<std::int32_t>(TProdHandleKind::phEventDate);
    handle.X = x;
    handle.Y = (m_plot->PlotRect().Top + m_plot->PlotRect().Bottom) / 2;
    handle.Target = TDragTarget::dtVLine;
    handle.Direction = TDragDirection::ddHorizontal;
    handle.Event = &event;
    handle.Draw(ACanvas);
}

// ---- Drags ----

void TFrameDairyProd::takeSnapshot() {
    // The snapshot belongs to the farm data root if the farm lies under one, else to the farm,
    // else to the mob; callers have already checked FMob for that last case. pltLwtDragCancel
    // chooses between root and farm in the same way and must keep doing so, or it would undo at
    // another object than the one saved here. Callers add their log entry before they come here.
    TUndoObject* root = FFarm != nullptr ? FFarm->GetAncestor<TFarmData>() : nullptr;
    if (root == nullptr) root = FFarm != nullptr ? static_cast<TUndoObject*>(FFarm) : FMob;
    root->SaveSnapshot();
}

// Opens a drag: log entry, snapshot, saved weight gains, then the suspended farm. The guard
// doubles as the sign that a drag is open: a second start is refused while it is held, and without
// it move, end and cancel leave the model alone.
void TFrameDairyProd::pltLwtDragStart(bool IsSender) {
    if (!IsSender || FMob == nullptr || FFarm == nullptr || Locked() || m_dragSuspend) return;
    const TDragHandle* handle = m_handles->Current();
    if (handle == nullptr) return;
    UndoLog().Add("", dragElement(kindOf(*handle)), FMob->Name());
    // The entry just added is the last item, and its Began value identifies this drag. A cancel
    // passes it to both the farm's undo and the log's.
    m_dragBegan = UndoLog().GetItem(UndoLog().Count() - 1).Began();
    takeSnapshot();
    FMob->SaveBWGs();
    m_dragSuspend = std::make_unique<SuspendGuard>(*FFarm);
}

// Writes the pointer's position into the mob, then rebuilds the band from the result. With
// IsSender false the mob is not changed and the band is redrawn without an event line.
void TFrameDairyProd::pltLwtDragMove(bool IsSender) {
    if (FMob == nullptr || FCal == nullptr) return;
    TDragHandle* handle = m_handles->Current();
    if (IsSender && m_dragSuspend && handle != nullptr) {
        // Pixels become axis values. v is a position along the sub-month widths, used for dates
        // only; w is a live weight or a daily milk-solids figure, depending on the handle's kind.
        const float v = m_plot->AxisBottom().Value(handle->NewX());
        const float w = m_plot->AxisLeft().Value(handle->NewY());
        const std::int32_t code = handle->Code;
        switch (kindOf(*handle)) {
            case TProdHandleKind::phLiveWeight:
                FMob->SetTargetLwt(code, w);
                break;
            case TProdHandleKind::phEventDate:
                if (isEventOfMob(*FMob, handle->Event)) {
                    const double date = FCal->Display()->SubMonths().GetDateByWidth(v);
                    // Events fall on whole days, so a drag that ends at 100.7 sets day 101.
                    static_cast<TMobEvent*>(handle->Event)->SetEventDate(Round(date));
                }
                break;
            case TProdHandleKind::phMilkSolids:
                // Both targets get the same figure, and the month is switched to solving for milk
                // solids so that the target takes effect. That choice stays after the drag,
                // whereas a table edit returns its period to sfME.
                FMob->TargetMSTAD().SetDailyByMonth(code, 0, w);
                FMob->TargetMSOAD().SetDailyByMonth(code, 0, w);
                FMob->SetSolveFor(code, 0, TZevareSolveFor::sfMS);
                break;
        }
    }
    fillRubberBand(IsSender ? handle : nullptr);
    drawRubberBand();
}

// Builds the band anew from the mob's current periods: one line for each period and, for a dragged
// event, a vertical line at its date. The number view has no period lines, so only the event line
// can appear there.
void TFrameDairyProd::fillRubberBand(const TDragHandle* handle) {
    TXORLine& line = FXORLines->Current();
    line.Clear();
    TMonthRange& display = *FCal->Display();
    const std::int32_t displayStart = display.StartDateInt();
    TMonthList& parts = display.SubMonths();
    TPlotAxis& bottom = m_plot->AxisBottom();
    TPlotAxis& left = m_plot->AxisLeft();
    const TDairyState state = LactState();
    const TProdView view = ProdView();
    if (view != TProdView::pvNum) {
        TMobPeriodSet& periods = FMob->MobPeriods().AllUnits().Display();
        bool previousAny = false;
        float previous = 0;
        for (int i = 0; i < periods.Count(); ++i) {
            auto& period = *static_cast<TDairyPeriod*>(periods.GetPeriod(i));
            // This reverses the conversion in pltLwtDragMove: date to day of the display, day to
            // sub-month width, width to pixel. The end is start plus length, so a period of 10
            // days from day 10 ends at day 20, at the same x as a period that starts on day 20.
            const std::int32_t day1 = period.StartDateInt() - displayStart;
            const int x1 = bottom.Position(parts.GetWidthByDay(day1));
            const int x2 = bottom.Position(parts.GetWidthByDay(day1 + period.Days()));
            TMobSubPeriod& sub = period.GetByState(state);
            float y1 = 0;
            float y2 = 0;
            switch (view) {
                case TProdView::pvLwt:
                    if (sub.Any()) {
                        y1 = sub.StartLwt();
                        y2 = sub.EndLwt();
                    }
                    break;
                case TProdView::pvBCS:
                    // Condition scores are read only in cow-model periods; elsewhere both ends
                    // stay at 0.
                    if (sub.Any() && period.ZevareCountry()) {
                        y1 = sub.StartBCS();
                        y2 = sub.EndBCS();
                    }
                    break;
                default:
                    if (period.All().Any() && period.ZevareCountry() && state != TDairyState::dsDry)
                        y2 = ProdPeriodMilkSolids(period, state);
                    // The bar's start depends on the height before it, so previous may be replaced
                    // only after y1 is known. A dry state, an empty period or one outside the cow
                    // model counts as height 0 and is carried on as such.
                    y1 = ProdBarStart(previous, y2);
                    previous = y2;
                    break;
            }
            const bool any = period.All().Any();
            // The last flag needs animals in this period and in the one before. For periods with,
            // without and with animals, the third passes true and then false.
            line.Add(x1, left.Position(y1), x2, left.Position(y2), any, any && previousAny);
            previousAny = any;
        }
    }
    // Handles of the other kinds come through here too; their Event is not in the mob's list, so
    // they add no vertical line.
    if (handle != nullptr && isEventOfMob(*FMob, handle->Event)) {
        const auto* event = static_cast<const TMobEvent*>(handle->Event);
        const int x = bottom.Position(
            parts.GetWidthByDay(static_cast<std::int32_t>(event->EventDate()) - displayStart));
        const TRect& area = m_plot->PlotRect();
        line.Add(x, area.Bottom, x, area.Top, true, false);
    }
}

void TFrameDairyProd::drawRubberBand() {
    if (OnRubberBand) OnRubberBand(*FXORLines, false);
}

// The second argument of OnRubberBand tells erasing from drawing. Without a handler nothing was
// drawn, so it is enough to empty the lines.
void TFrameDairyProd::eraseRubberBand() {
    if (OnRubberBand)
        OnRubberBand(*FXORLines, true);
    else
        FXORLines->Clear();
}

// The band is erased before the sender check, so it also goes when this plot has no open drag. The
// fixed flag is set before the guard is released, so the model run at the resume already sees the
// new weight as fixed.
void TFrameDairyProd::pltLwtDragEnd(bool IsSender) {
    eraseRubberBand();
    if (!IsSender || !m_dragSuspend) return;
    const TDragHandle* handle = m_handles->Current();
    if (handle != nullptr && kindOf(*handle) == TProdHandleKind::phLiveWeight)
        FMob->SetFixedStartLwt(handle->Code, true);
    // Resuming runs the model once and refreshes every view.
    m_dragSuspend.reset();
}

// Toggles whether the month's start weight is fixed. The repaint is what shows it, because
// Selected is read when the handles are placed.
void TFrameDairyProd::pltLwtDragClick(bool IsSender) {
    if (!IsSender || FMob == nullptr || Locked()) return;
    const TDragHandle* handle = m_handles->Current();
    if (handle == nullptr || kindOf(*handle) != TProdHandleKind::phLiveWeight) return;
    FMob->SetFixedStartLwt(handle->Code, !FMob->GetFixedStartLwt(handle->Code));
    if (OnRepaintPlot) OnRepaintPlot();
}

// The moves already changed the model: a cancel takes the farm back to the drag's start
// before it resumes, so that nothing of the drag stays.
void TFrameDairyProd::pltLwtDragCancel(bool IsSender) {
    eraseRubberBand();
    if (!IsSender || !m_dragSuspend) return;
    // The farm's data and the log entry are both taken back by the same Began value while the farm
    // is still suspended, so the run at the resume works on the restored data. FFarm needs no
    // check, as a drag cannot start without one.
    TUndoObject* root = FFarm->GetAncestor<TFarmData>();
    (root != nullptr ? root : static_cast<TUndoObject*>(FFarm))->Undo(m_dragBegan);
    UndoLog().Undo(m_dragBegan);
    m_dragSuspend.reset();
}

// ---- The event menu ----

bool TFrameDairyProd::pltLwtRightClick(int X, int Y) {
    // Clearing first means that a click away from the handles cannot leave an earlier event to
    // DeleteEvent. If several handles are near the point, the last one in the list decides.
    FSelEvent = nullptr;
    for (int i = 0; i < m_handles->Count(); ++i) {
        const TDragHandle& handle = m_handles->GetHandle(i);
        if (handle.IsNearTo(X, Y)) FSelEvent = static_cast<TMobEvent*>(handle.Event);
    }
    FMnuDryOff.Item(3).Visible = FSelEvent != nullptr;
    // The clicked date is kept for addDryOff, which runs later, when a menu entry is chosen. With
    // no sub-months to convert by, the former date stays.
    if (FCal != nullptr && FCal->Display()->SubMonths().Count() > 0)
        FNewDate = FCal->Display()->SubMonths().GetDateByWidth(m_plot->AxisBottom().Value(X));
    // True means that the mob can be edited. The menu's actions test the same conditions again,
    // since they run later.
    return FMob != nullptr && !Locked();
}

// The three New actions share this and differ only in state and log text. The date is the one the
// right click stored in FNewDate, so that click has to come first. The sets are refreshed last,
// when the event has both its state and its date.
void TFrameDairyProd::addDryOff(int newState, const char* element) {
    if (FMob == nullptr || Locked()) return;
    UndoLog().Add("Add", element, FMob->Name());
    takeSnapshot();
    TEventList& events = FMob->Events();
    auto* event = static_cast<TNewDryOff*>(events.AddEvent(TNewDryOff::Info));
    event->SetNewState(static_cast<TDryOffState>(newState));
    event->SetEventDate(Round(FNewDate));
    events.RefreshSets();
}

void TFrameDairyProd::NewOnceADay() {
    addDryOff(static_cast<int>(TDryOffState::dosOAD), "Once-a-Day Milking");
}

void TFrameDairyProd::NewTwiceADay() {
    addDryOff(static_cast<int>(TDryOffState::dosTAD), "Twice-a-Day Milking");
}

void TFrameDairyProd::NewDryingOff() {
    addDryOff(static_cast<int>(TDryOffState::dosDry), "Drying Off");
}

void TFrameDairyProd::DeleteEvent() {
    if (FMob == nullptr || Locked()) return;
    // An open drag could still hold the event that is about to go, so it is cancelled before the
    // list changes.
    m_handles->CancelDrag();
    TEventList& events = FMob->Events();
    // The list may have changed since the right click, so the event is looked up again. If it is
    // no longer there, the method leaves without a log entry or a snapshot.
    const int index = events.IndexOf(FSelEvent);
    if (FSelEvent == nullptr || index < 0) return;
    UndoLog().Add("Delete", "Event", FMob->Name());
    takeSnapshot();
    // The field is cleared before the deletion, so it does not point at a deleted event while the
    // sets are refreshed.
    FSelEvent = nullptr;
    events.DeleteItem(index);
    events.RefreshSets();
}

// ---- Table edits ----

void TFrameDairyProd::TableAfterEdit(RAdudIvaruv& Sender, TReportCellEdit& Cell) {
    if (FMob == nullptr || FCal == nullptr || Locked()) return;
    const TProdRow* row = FRows.GetRow(Cell.Row);
    if (row == nullptr) return;
    // Text that is not a number was reported by the grid; it changes nothing.
    double entered = 0;
    if (!Cell.TryAsFloat(entered)) return;
    const auto x = static_cast<float>(entered);
    const TDairyState state = LactState();
    // Columns 0 and 1 yield no month, which rules them out for the milk-solids and weight-gain
    // rows. The BCS row is the opposite case and takes column 1 only.
    TMonth* month = Cell.Col >= ProdEditFirstMonthCol
                        ? FCal->Display()->SubMonths().GetMonth(Cell.Col - ProdEditFirstMonthCol)
                        : nullptr;
    // Each case makes its checks first and only then adds the log entry, takes the snapshot and
    // changes the model, in that order. A refused edit thus leaves no undo step, and its return
    // also skips the repaint at the end.
    switch (row->RowType()) {
        case TProdRowType::rtMS: {
            if (month == nullptr || state != TDairyState::dsLact ||
                month->Era() == TMonthEra::meFuture || month->Era() == TMonthEra::meNone)
                return;
            UndoLog().Add("", "Milk Production", FMob->Name());
            takeSnapshot();
            editMilkSolids(month->Code(), month->SubCode(), x);
            break;
        }
        case TProdRowType::rtBCS: {
            // The start score is stored in the mob's initial event, so it can be entered only
            // while the display begins at the start of the run, and only if the cow model applies
            // to the mob somewhere.
            const bool atRunStart = FCal->Display()->Start1Code() == FCal->Run()->Start1Code();
            if (Cell.Col != 1 || !atRunStart || !FMob->ZevareCountryAny()) return;
            UndoLog().Add("", "Start BCS", FMob->Name());
            takeSnapshot();
            FMob->Events().Initial().SetBCS(x);
            break;
        }
        case TProdRowType::rtBWG: {
            // Weight gain is an entry only outside the cow model, and only for a period with
            // animals in the shown state.
            if (month == nullptr || FMob->GetZevareCountry(month->Code(), false)) return;
            auto* set = dynamic_cast<TDairyPeriodSet*>(
                FMob->MobPeriods().AllUnits().GetMonthByCode(month->Code(), month->SubCode()));
            if (set == nullptr || !set->GetAnyByState(state)) return;
            UndoLog().Add("", "Weight Gain", FMob->Name());
            takeSnapshot();
            FMob->SetBwg1(month->Code(), month->SubCode(), x);
            break;
        }
        default:
            return;
    }
    FairReport().Invalidate();
}

// The cow model finds the pasture that gives the entered milk solids, which then becomes the
// milkers' pasture feeding. Only the edited period goes back to solving for ME: clearing every
// solve-for choice would also drop the milk-solids targets that drags left in other months.
void TFrameDairyProd::editMilkSolids(std::int32_t code, std::int32_t subCode, float x) {
    FMob->TargetMSTAD().SetDailyByMonth(code, subCode, x);
    FMob->TargetMSOAD().SetDailyByMonth(code, subCode, x);
    FMob->SetSolveFor(code, subCode, TZevareSolveFor::sfMS);
    TMobPeriodList& periods = FMob->MobPeriods().AllUnits();
    // This run must come before the pasture is read, or the figure would still belong to the old
    // target.
    periods.ForceRun(true);
    auto* set = dynamic_cast<TDairyPeriodSet*>(periods.GetMonthByCode(code, subCode));
    const float pasture = set != nullptr ? set->GetAvgDMPast(TDairyState::dsLact, true) : 0.0f;
    FMob->Intake().Past().SetDMRemoved(TDairyState::dsLact, code, subCode, pasture);
    // The pasture is stored by now, so the second run starts from the feeding instead of the
    // target. Switching back before the first run would leave that run without a target to solve
    // for.
    FMob->SetSolveFor(code, subCode, TZevareSolveFor::sfME);
    periods.ForceRun(true);
    if (FPlan != nullptr) FPlan->FinancialPeriods().ForceRun(false);
}

// ---- The milk editors ----

void TFrameDairyProd::btnActualsClick() {
    openMilkEditor(false);
}

void TFrameDairyProd::btnCalibrateClick() {
    openMilkEditor(true);
}

// Whatever way the form ends, also by a failure, the page is unfaded, the farm resumed (which
// runs the model once), the layout saved and the calibrating flag cleared before the editor and
// its form go; a failure then passes on, the log entry and the snapshot staying.
void TFrameDairyProd::openMilkEditor(bool isCalibration) {
    if (FMob == nullptr || FPlan == nullptr || FFarm == nullptr || FCal == nullptr ||
        !m_areMilkButtonsEnabled)
        return;
    // Without a registered dialog nothing happens at all: this check precedes the log entry, the
    // snapshot and the fading, so there is nothing to take back.
    MilkEditorDialog* dialog = RegisteredMilkEditorDialog();
    if (dialog == nullptr) return;
    const std::string caption = isCalibration ? "Calibrate Milk" : "Milk Actuals";
    const std::string layoutKey = isCalibration ? "CalibrateMilk" : "MilkActuals";
    TDairy& mob = *FMob;
    TPlan& plan = *FPlan;
    TFarm& farm = *FFarm;
    TCalendar& cal = *FCal;
    UndoLog().Add("Edit", caption, mob.Name());
    farm.SaveSnapshot();
    TFarmData* root = farm.GetAncestor<TFarmData>();
    // A copy, so that the callback that faded the page also unfades it, even if OnFadeHost is
    // changed while the form is open.
    const std::function<void(bool)> fadeHost = OnFadeHost;
    if (fadeHost) fadeHost(true);

    // These are declared outside the try so that the clean-up can reach them whichever step
    // failed. Each may still be empty there.
    std::unique_ptr<TFrameReport> view;
    std::unique_ptr<MilkEditorWindow> form;
    std::unique_ptr<SuspendGuard> suspended;  // not an optional: GCC -O1 warns falsely on its reset
    bool isCalibrating = false;
    std::exception_ptr failure;
    try {
        // Both point into the object that view takes over. Moving a unique_ptr does not move its
        // object, so they stay valid until view is reset.
        TMilkEditor* editor = nullptr;
        TMonthID* month = nullptr;
        if (isCalibration) {
            auto calibration = std::make_unique<TFrameCalibrateMilk>();
            editor = calibration.get();
            month = &calibration->Month();
            view = std::move(calibration);
            if (root != nullptr) {
                root->SetCalibrating(true);
                // Set only after the call has succeeded, and only when there is a root, so the
                // clean-up can use root without testing it.
                isCalibrating = true;
            }
        } else {
            auto actuals = std::make_unique<TFrameMilkActual>();
            editor = actuals.get();
            month = &actuals->Month();
            view = std::move(actuals);
        }
        form = dialog->CreateForm(*view, *editor, caption);
        VerdanePersist().LoadForm(*form, layoutKey);
        view->SetIsFloating(true);
        view->SetLocked(Locked());
        editor->OnShowHelpPage = [this](const std::string& page, bool) {
            if (OnHelp) OnHelp(*this, page);
        };
        TMonthList& parts = cal.Display()->SubMonths();
        // The editor opens on the period selected in the table: column 4 gives sub-month 2.
        // Columns 0 and 1 give a negative index, which falls back to the first sub-month, as does
        // one past the end.
        int index = FairReport().SelCol() - ProdEditFirstMonthCol;
        if (index < 0 || index >= parts.Count()) index = 0;
        if (const TMonth* part = parts.Count() > 0 ? parts.GetMonth(index) : nullptr) {
            month->SetCode(part->Code());
            month->SetSubCode(part->SubCode());
        } else {
            month->SetCode(cal.Display()->Start1Code());
            month->SetSubCode(0);
        }
        view->SetSelObject(isCalibration ? static_cast<TUndoObject*>(&mob) : &plan);
        WindowBounds bounds = form->bounds();
        // The height the editor needs replaces the one from the loaded layout, so this has to
        // follow LoadForm; the other bounds stay as loaded.
        bounds.Height = editor->RequiredHeight();
        form->SetBounds(bounds);
        const ReportGridHost* gridHost = FairReport().Host();
        // Without a grid host the origin is 0, 0. With an origin of 300, 600 the form is placed at
        // 315, 315.
        const TPoint origin = gridHost != nullptr ? gridHost->PaintPanelOrigin() : TPoint{};
        form->PlaceAt(origin.X + MilkEditorOffset.X, origin.Y + MilkEditorOffset.Y);
        // The farm is suspended only when the form is ready, and stays so until ShowModal returns,
        // so edits made in the form do not each run the model.
        suspended = std::make_unique<SuspendGuard>(farm);
        form->ShowModal();
    } catch (...) {
        failure = std::current_exception();
    }
    milkEditorCleanup(failure, [&] {
        if (fadeHost) fadeHost(false);
    });
    milkEditorCleanup(failure, [&] { suspended.reset(); });
    milkEditorCleanup(failure, [&] {
        // A failure before the form was created leaves no layout to save.
        if (form) VerdanePersist().SaveForm(*form, layoutKey);
    });
    if (isCalibrating) root->SetCalibrating(false);
    // The form holds the editor's widget, which must go before the editor.
    form.reset();
    view.reset();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace verdane
