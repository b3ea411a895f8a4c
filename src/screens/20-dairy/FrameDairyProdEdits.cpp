// The edits of TFrameDairyProd: the drag handles of its plot (start live weights, dry-off
// dates, milk-solids targets), the event menu of a right click, and the table's cell edits.

#include "Common/Calendar.h"
#include "Common/UndoDaily.h"
#include "Common/UndoLog.h"
#include "Common/UndoObject.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/DairyPeriod.h"
#include "dairy/DairyPeriodSet.h"
#include "dairy/ZevareData.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "finance/PlanFinancialPeriodList.h"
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
#include "screens/20-dairy/FrameDairyProd.h"

#include <algorithm>
#include <cmath>

namespace verdane {

namespace {

constexpr int ProdEditFirstMonthCol = 2;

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

TProdHandleKind kindOf(const TDragHandle& handle) {
    return static_cast<TProdHandleKind>(handle.Tag1);
}

// The mob's event list still holds the event (a handle outlives the paint that made it).
bool isEventOfMob(TDairy& mob, const void* event) {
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
        if (set == nullptr || !set->GetAnyByState(state)) continue;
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
        handle.Selected = FMob->GetFixedStartLwt(month.Code());
        handle.Draw(ACanvas);
    }
}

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
        if (month.Era() == TMonthEra::meFuture) continue;
        auto* set = dynamic_cast<TDairyPeriodSet*>(periods.GetMonthByCode(month.Code(), 0));
        if (set == nullptr || !set->GetAnyByState(TDairyState::dsLact)) continue;
        TStockPeriodSet* results = stock.GetMonthByCode(month.Code(), 0);
        const float perMilker =
            results != nullptr
                ? results->Data().InclOffFarm().GrossMilkSolids().DailyPerCurrentMilker()
                : 0.0f;
        TDragHandle& handle = m_handles->Add();
        handle.Tag1 = static_cast<std::int32_t>(TProdHandleKind::phMilkSolids);
        handle.Code = month.Code();
        handle.X = xOfDay(month.StartDateInt() + 15 - displayStart);
        handle.Y = m_plot->AxisLeft().Position(perMilker);
        handle.Draw(ACanvas);
    }
}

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
    TUndoObject* root = FFarm != nullptr ? FFarm->GetAncestor<TFarmData>() : nullptr;
    if (root == nullptr) root = FFarm != nullptr ? static_cast<TUndoObject*>(FFarm) : FMob;
    root->SaveSnapshot();
}

void TFrameDairyProd::pltLwtDragStart(bool IsSender) {
    if (!IsSender || FMob == nullptr || FFarm == nullptr || Locked() || m_dragSuspend) return;
    const TDragHandle* handle = m_handles->Current();
    if (handle == nullptr) return;
    UndoLog().Add("", dragElement(kindOf(*handle)), FMob->Name());
    m_dragBegan = UndoLog().GetItem(UndoLog().Count() - 1).Began();
    takeSnapshot();
    FMob->SaveBWGs();
    m_dragSuspend = std::make_unique<SuspendGuard>(*FFarm);
}

void TFrameDairyProd::pltLwtDragMove(bool IsSender) {
    if (FMob == nullptr || FCal == nullptr) return;
    TDragHandle* handle = m_handles->Current();
    if (IsSender && m_dragSuspend && handle != nullptr) {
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
                    static_cast<TMobEvent*>(handle->Event)->SetEventDate(Round(date));
                }
                break;
            case TProdHandleKind::phMilkSolids:
                FMob->TargetMSTAD().SetDailyByMonth(code, 0, w);
                FMob->TargetMSOAD().SetDailyByMonth(code, 0, w);
                FMob->SetSolveFor(code, 0, TZevareSolveFor::sfMS);
                break;
        }
    }
    fillRubberBand(IsSender ? handle : nullptr);
    drawRubberBand();
}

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
                    if (sub.Any() && period.ZevareCountry()) {
                        y1 = sub.StartBCS();
                        y2 = sub.EndBCS();
                    }
                    break;
                default:
                    if (period.All().Any() && period.ZevareCountry() && state != TDairyState::dsDry)
                        y2 = ProdPeriodMilkSolids(period, state);
                    y1 = ProdBarStart(previous, y2);
                    previous = y2;
                    break;
            }
            const bool any = period.All().Any();
            line.Add(x1, left.Position(y1), x2, left.Position(y2), any, any && previousAny);
            previousAny = any;
        }
    }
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

void TFrameDairyProd::eraseRubberBand() {
    if (OnRubberBand)
        OnRubberBand(*FXORLines, true);
    else
        FXORLines->Clear();
}

void TFrameDairyProd::pltLwtDragEnd(bool IsSender) {
    eraseRubberBand();
    if (!IsSender || !m_dragSuspend) return;
    const TDragHandle* handle = m_handles->Current();
    if (handle != nullptr && kindOf(*handle) == TProdHandleKind::phLiveWeight)
        FMob->SetFixedStartLwt(handle->Code, true);
    // Resuming runs the model once and refreshes every view.
    m_dragSuspend.reset();
}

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
    TUndoObject* root = FFarm->GetAncestor<TFarmData>();
    (root != nullptr ? root : static_cast<TUndoObject*>(FFarm))->Undo(m_dragBegan);
    UndoLog().Undo(m_dragBegan);
    m_dragSuspend.reset();
}

// ---- The event menu ----

bool TFrameDairyProd::pltLwtRightClick(int X, int Y) {
    FSelEvent = nullptr;
    for (int i = 0; i < m_handles->Count(); ++i) {
        const TDragHandle& handle = m_handles->GetHandle(i);
        if (handle.IsNearTo(X, Y)) FSelEvent = static_cast<TMobEvent*>(handle.Event);
    }
    FMnuDryOff.Item(3).Visible = FSelEvent != nullptr;
    if (FCal != nullptr && FCal->Display()->SubMonths().Count() > 0)
        FNewDate = FCal->Display()->SubMonths().GetDateByWidth(m_plot->AxisBottom().Value(X));
    return FMob != nullptr && !Locked();
}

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
    m_handles->CancelDrag();
    TEventList& events = FMob->Events();
    const int index = events.IndexOf(FSelEvent);
    if (FSelEvent == nullptr || index < 0) return;
    UndoLog().Add("Delete", "Event", FMob->Name());
    takeSnapshot();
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
    TMonth* month = Cell.Col >= ProdEditFirstMonthCol
                        ? FCal->Display()->SubMonths().GetMonth(Cell.Col - ProdEditFirstMonthCol)
                        : nullptr;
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
            const bool atRunStart = FCal->Display()->Start1Code() == FCal->Run()->Start1Code();
            if (Cell.Col != 1 || !atRunStart || !FMob->ZevareCountryAny()) return;
            UndoLog().Add("", "Start BCS", FMob->Name());
            takeSnapshot();
            FMob->Events().Initial().SetBCS(x);
            break;
        }
        case TProdRowType::rtBWG: {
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
    periods.ForceRun(true);
    auto* set = dynamic_cast<TDairyPeriodSet*>(periods.GetMonthByCode(code, subCode));
    const float pasture = set != nullptr ? set->GetAvgDMPast(TDairyState::dsLact, true) : 0.0f;
    FMob->Intake().Past().SetDMRemoved(TDairyState::dsLact, code, subCode, pasture);
    FMob->SetSolveFor(code, subCode, TZevareSolveFor::sfME);
    periods.ForceRun(true);
    if (FPlan != nullptr) FPlan->FinancialPeriods().ForceRun(false);
}

}  // namespace verdane
