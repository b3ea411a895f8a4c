// The mob run (TMob, declared in Mob.h): one mob stepped day by day through the run range.
#include "herd/MobRun.h"

#include "Common/Calendar.h"
#include "Common/SharedTypes.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/DairyPeriod.h"
#include "dairy/ZevareSettings.h"
#include "farm/FarmData.h"
#include "herd/AutoDryOff.h"
#include "herd/BCS.h"
#include "herd/CalvingIn.h"
#include "herd/CalvingOut.h"
#include "herd/DairyMating.h"
#include "herd/Death.h"
#include "herd/DestMobList.h"
#include "herd/DisposeEvent.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/Herd.h"
#include "herd/HerdIndex.h"
#include "herd/MatingHistory.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobState.h"
#include "herd/MobSubPeriod.h"
#include "herd/Purchase.h"
#include "herd/Relocate.h"
#include "herd/Sale.h"
#include "herd/TransferOut.h"
#include "herd/Weight.h"
#include "model/PeriodList.h"
#include "model/Stability.h"
#include "platform/rtl/ProcessState.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/Scope.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

namespace verdane {

namespace {

// The herd's day only moves on during a run (a month's opening is taken the day before its
// first period), so the day cache forgets the days this far behind each period's start: kept,
// they would make it grow with the length of the run.
constexpr std::int32_t RunCacheKeptDays = 62;

// Step lengths of the day loop: a herd outside the cow model steps 11 days (a third is one period
// unless an event cuts it); a cow herd in it steps a day at a time while the herd's lactation day
// is 60 or less, then the cow model's time step.
constexpr std::int32_t NonCowStepDays = 11;
constexpr std::int32_t DailyStepsToLactDay = 60;
// A month's planned gain, kg/day, is held within these for the run.
constexpr float MaxPlannedGain = 2.5f;
constexpr float MinPlannedGain = -5.0f;
// The herd's calves weigh this share of the opening live weight at birth.
constexpr float BirthWtRatio = 0.078f;
// End-of-run matings carried to the opening one year back that then lie less than this many days
// before the run are carried two years back instead.
constexpr std::int64_t CarriedMatingMinDays = 214;

// Takes the fill handler off the mob-period list set for the run, so that reading the mob's
// periods meanwhile never starts another run, and gives it back on every way out.
class FillHandlerDetached {
public:
    // The handler is saved in the initialiser list and cleared only in the body; the other way
    // round there would be nothing to give back.
    explicit FillHandlerDetached(TMobPeriodListSet& set) : m_set(set), m_handler(set.OnFill()) {
        m_set.SetOnFill(nullptr);
    }
    ~FillHandlerDetached() { m_set.SetOnFill(std::move(m_handler)); }
    // A copy would give the handler back a second time, perhaps while the first guard still needs
    // it off.
    FillHandlerDetached(const FillHandlerDetached&) = delete;
    FillHandlerDetached& operator=(const FillHandlerDetached&) = delete;

private:
    TMobPeriodListSet& m_set;
    TPeriodList::FillEvent m_handler;
};

// Detaches an acquisition's number-change handler and gives it back on every way out.
class NumberHandlerDetached {
public:
    // Used where the run itself sets an acquisition's number, so that this does not set off the
    // handler meant for other changes.
    explicit NumberHandlerDetached(TAcquire& event)
        : m_event(event), m_handler(event.OnChangeNumber()) {
        m_event.SetOnChangeNumber(nullptr);
    }
    ~NumberHandlerDetached() { m_event.SetOnChangeNumber(std::move(m_handler)); }
    NumberHandlerDetached(const NumberHandlerDetached&) = delete;
    NumberHandlerDetached& operator=(const NumberHandlerDetached&) = delete;

private:
    TAcquire& m_event;
    TChangeNumberEvent m_handler;
};

// Event dates can carry a time of day, while the run counts whole days: 45000.75 becomes 45000.
std::int32_t dayOf(double date) {
    return static_cast<std::int32_t>(std::trunc(date));
}

// Gives null when the object's root is not farm data; callers test for that and then skip the
// stability reports.
TStability* stabilityOf(TUndoObject& object) {
    auto* root = dynamic_cast<TFarmData*>(object.Root());
    return root ? &root->Stability() : nullptr;
}

bool isFemaleRunMob(const TMob& mob) {
    return mob.MobClass().Sex().IsFemale();
}

// The stored opening state holds only with an aged-from mob in a long-term plan.
TOpenState openStateOf(const TMob& mob) {
    // Both conditions must hold, whatever state is stored. A result other than osNone therefore
    // also promises that OtherMob is not null, which RunMob relies on.
    return mob.OtherMob() && mob.LongTerm() ? mob.OpenState() : TOpenState::osNone;
}

// A closing only takes the state at the end of its third, so it does not cut the period it
// falls in: otherwise every third would end in a one-day period.
bool isClosing(const TMobEvent& event) {
    return event.EventType() == TMobEventType::etMonthFinal ||
           event.EventType() == TMobEventType::etSubMonthFinal;
}

// Whether the mob holds no animals and can be given none during its run, once its opening link
// has set the opening number: no opening head or matings, no event of its own (system events are
// the run's, and transfers in that other mobs make are stored events), no calves recorded to
// arrive, no numbers from the feed wedge. Its months would hold nothing.
bool holdsNothingToRun(const TMob& mob, const TDairy* dairy) {
    const TEventList& events = mob.Events();
    const TPurchase& opening = events.Initial();
    if (opening.Number() != 0 || opening.Matings().Count() > 0) return false;
    // The opening purchase has already been tested above, so it is passed over by address. One
    // event that is not temporary is enough to make the mob run.
    for (int i = 0; i < events.Count(); ++i)
        if (const TMobEvent* event = events.GetEvent(i); event != &opening && !event->Temporary())
            return false;
    if (dairy && dairy->CalvingIn().Count() > 0) return false;
    return !mob.WedgeNumbers();
}

// One run's walk over the months: the locals the steps share.
class MobRunner {
public:
    // Holds references into the mob and its run state, so it must not be used after the state is
    // released. The dairy pointer is null for a mob of another kind.
    MobRunner(TMob& mob, TMobState& state, bool constrain, bool isCow)
        : m_mob(mob),
          m_dairy(dynamic_cast<TDairy*>(&mob)),
          m_state(state),
          m_herd(state.Herd()),
          m_list(mob.MobPeriods().AllUnits()),
          m_constrain(constrain),
          m_isCow(isCow),
          m_isFemale(isFemaleRunMob(mob)) {}

    void runMonth(const TMonth& month);

private:
    std::int32_t stepLength();
    // Steps a to d for a period starting on the day.
    TDairyPeriod& openPeriod(std::int32_t first);
    void prepare(TDairyPeriod& period);
    void closePeriod(TDairyPeriod& period, std::int32_t last);
    void constrainGain(TDairyPeriod& period);
    void runStep(std::int32_t first, std::int32_t last, TEventSet& events);
    void apply(TMobEvent& event, TDairyPeriod& period);
    void closeThird();

    TMob& m_mob;
    TDairy* m_dairy;
    TMobState& m_state;
    THerd& m_herd;
    TMobPeriodList& m_list;
    bool m_constrain;
    bool m_isCow;
    bool m_isFemale;
    std::int32_t m_code = 0;
    // Head in milk at the start of the current step, before that day's calvings and events. The
    // opening and closing events report this number, not a fresh count.
    std::int32_t m_lactating = 0;
    // The closing event waiting for closeThird. It is null unless a closing was the last event
    // applied.
    TAcquire* m_final = nullptr;
};

std::int32_t MobRunner::stepLength() {
    // A herd counts as in the cow model through its country setting, or as soon as it has a
    // pregnant or lactating animal.
    const bool inCowModel = m_state.ZevareCountry() || m_herd.GetPregNum(TDairyState::dsAll) > 0 ||
                            m_herd.GetNumber(TDairyState::dsLact) > 0;
    if (!m_isCow || !inCowModel) return NonCowStepDays;
    if (m_herd.GetLactDay(TDairyState::dsAll) <= DailyStepsToLactDay) return 1;
    return ZevareSettings().TimestepDays;
}

void MobRunner::runMonth(const TMonth& month) {
    m_code = month.Code();
    // runStep cuts periods forward in time as it meets events, so they must be in date order.
    TEventSet& events = m_mob.Events().GetMonthByCode(m_code, 0);
    events.SortByDate();
    m_state.UpdateZevareStatus(m_code);
    // The limited value is written back to the mob, so a plan of 3.1 reads 2.5 afterwards and the
    // later lookups of the month's gain see it.
    const float planned = m_mob.GetBwg(m_code);
    if (planned > MaxPlannedGain) m_mob.Bwg().SetByCode(m_code, MaxPlannedGain);
    if (planned < MinPlannedGain) m_mob.Bwg().SetByCode(m_code, MinPlannedGain);
    // Taken once, after the month's status update, and kept for the whole month. A herd that
    // passes lactation day 60 in mid-month still steps daily until the next month.
    const std::int32_t length = stepLength();

    const std::int32_t monthFirst = month.StartDateInt();
    // The first two thirds have ten days and the last takes what remains, from 8 days in a short
    // February to 11.
    const std::int32_t thirds[3][2] = {{monthFirst, monthFirst + 9},
                                       {monthFirst + 10, monthFirst + 19},
                                       {monthFirst + 20, month.EndDateInt()}};
    for (int third = 0; third < 3; ++third) {
        const std::int32_t thirdLast = thirds[third][1];
        for (std::int32_t first = thirds[third][0]; first <= thirdLast;) {
            // A step never crosses the end of its third. With a length of 4, the first third runs
            // as days 1 to 4, 5 to 8 and 9 to 10; with 11 it is a single step.
            const std::int32_t last = std::min(first + length - 1, thirdLast);
            runStep(first, last, events);
            first = last + 1;
        }
        // Done once a month, and before closeThird so that the closing figures are taken from the
        // smoothed herd.
        if (third == 0) m_herd.Smooth();
        closeThird();
    }
}

void MobRunner::prepare(TDairyPeriod& period) {
    m_state.UpdateInitial(period);
    m_herd.SetDay(period.StartDateInt());
    THerdCache& cache = m_herd.Cache();
    const std::int32_t keepFrom = period.StartDateInt() - RunCacheKeptDays;
    // The start is only moved forward and only within the days held. For a period starting on day
    // 45000, days before 44938 are dropped.
    if (keepFrom > cache.StartDay() && keepFrom < cache.EndDay()) cache.SetStartDay(keepFrom);
    if (m_dairy) period.SetGettingMilk(m_dairy->Intake().AnyMilk(m_code, period.SubCode()));
    m_state.AutoDryOff(period);
    m_state.AddAISubmissions(period);
}

// A period opens one day long and closePeriod sets its real end. Work done in between, such as
// prepare, sees the end equal to the start. The cast relies on the mob's list making dairy
// periods.
TDairyPeriod& MobRunner::openPeriod(std::int32_t first) {
    auto& period = static_cast<TDairyPeriod&>(m_list.Add());
    period.SetStartDate(first);
    period.SetEndDate(first);
    return period;
}

// Does nothing in the cow model's country setting or when the run was asked not to constrain. When
// the period reports a change, its gain is stored for that third, so later periods of the third
// start from the held value.
void MobRunner::constrainGain(TDairyPeriod& period) {
    if (m_state.ZevareCountry() || !m_constrain) return;
    if (period.ConstrainLWG(m_mob.EstablishingDefaultLwg()))
        m_mob.Bwg().SetByCode1(m_code, period.SubCode(), period.BodyWtGain());
}

// Whoever opened the period has already done the calvings of its first day, so only the days after
// it are handled here. Doing the first day again would post its calvings twice, and a one-day
// period has nothing left.
void MobRunner::closePeriod(TDairyPeriod& period, std::int32_t last) {
    period.SetEndDate(last);
    if (period.EndDateInt() > period.StartDateInt())
        m_mob.UpdateCalvings(m_state, period.StartDateInt() + 1, period.EndDateInt());
    period.SetBodyWtGain(m_mob.GetBwg1(m_code, period.SubCode()));
}

// Runs the days from first to last as one or more periods. It opens a period, brings the herd to
// its start, applies the events that fall in the step, and closes the period, splitting it at each
// later day that has an event.
void MobRunner::runStep(std::int32_t first, std::int32_t last, TEventSet& events) {
    TDairyPeriod* period = &openPeriod(first);
    m_lactating = m_herd.GetNumber(TDairyState::dsLact);
    prepare(*period);
    // The day's calvings come before UpdateStart, so that the period's start figures include them.
    m_mob.UpdateCalvings(m_state, first, first);
    m_state.UpdateStart(*period);
    if (m_mob.AutoReturn())
        m_state.AutoRelocate(*period, m_mob.AutoReturnDays1(), m_mob.AutoReturnDays2());

    for (int i = 0; i < events.Count(); ++i) {
        TMobEvent& event = *events.GetEvent(i);
        const std::int32_t day = dayOf(event.EventDate());
        if (day < first || day > last) continue;
        // In a step over days 1 to 10, a sale on day 4 gives periods 1 to 3 and 4 to 10. A second
        // event on day 4 finds the period already starting that day and makes no further cut.
        if (day > period->StartDateInt() && !isClosing(event)) {
            closePeriod(*period, day - 1);
            // The order matters: closePeriod sets the gain, constrainGain may lower or raise it,
            // and UpdateEnd then ends the period with the result.
            constrainGain(*period);
            m_state.UpdateEnd(*period);
            period = &openPeriod(day);
            if (m_mob.UpdateCalvings(m_state, day, day)) m_state.UpdateStart(*period);
            m_herd.SetDay(day);
            prepare(*period);
        }
        // Cleared before each event, so a closing followed by another event is not filled by
        // closeThird.
        m_final = nullptr;
        apply(event, *period);
        // The event has changed the herd, so the period's start figures are taken again; the next
        // event on the same day then builds on them.
        m_state.UpdateStart(*period);
    }

    closePeriod(*period, last);
    // The call in prepare was made while the period was one day long. Its full length is known
    // only now.
    if (m_mob.Species() == TSpecies::spDairy) m_state.AddAISubmissions(*period);
    constrainGain(*period);
    m_state.UpdateEnd(*period);
}

void MobRunner::apply(TMobEvent& event, TDairyPeriod& period) {
    switch (event.EventType()) {
        case TMobEventType::etSale:
        case TMobEventType::etTransferOut: {
            auto& disposal = static_cast<TDisposeEvent&>(event);
            disposal.SetIsLactating(m_herd.GetNumber(TDairyState::dsLact) > 0);
            // The draft comes before the totals, because they read the number and weights sold
            // from the event.
            m_mob.DraftHist(disposal, m_state);
            auto* transfer = dynamic_cast<TTransferOut*>(&event);
            const TStockTransaction total =
                transfer ? TStockTransaction::stTrOut : TStockTransaction::stSold;
            // A transfer that stands for deaths is kept out of the transferred-out totals, yet it
            // still caches its figures and updates its destination below.
            if (!transfer || !transfer->DeadEvent()) {
                period.IncTotalNumber(total, disposal.Sold());
                period.IncTotalLiveWt(total, disposal.TotalSoldLiveWt());
                period.IncTotalCarcassWt(total, disposal.TotalSoldCarcassWt());
            }
            if (transfer) {
                // The figures are stored first, then marked as initialised, and only then is the
                // destination event updated, so it does not meet a half-filled cache.
                transfer->SetCachedNumber(transfer->Sold());
                transfer->SetCachedWeight(transfer->SoldLiveWt());
                transfer->SetCachedWeightCV(transfer->SoldWeightCV());
                transfer->SetCachedBCS(transfer->SoldBCS());
                transfer->SetCachedBCSCV(transfer->SoldBCSCV());
                transfer->SetCacheInitialised(true);
                transfer->UpdateDestEvent();
            }
            break;
        }
        case TMobEventType::etPurchase:
        case TMobEventType::etWeanIn:
        case TMobEventType::etTransferIn: {
            auto& acquired = static_cast<TAcquire&>(event);
            m_state.AcquireStock(acquired);
            // Animals weaned in join the herd but count neither as bought nor as transferred in.
            if (event.EventType() == TMobEventType::etWeanIn) break;
            const TStockTransaction total = event.EventType() == TMobEventType::etPurchase
                                                ? TStockTransaction::stBought
                                                : TStockTransaction::stTrIn;
            period.IncTotalNumber(total, acquired.Number());
            period.IncTotalLiveWt(total, acquired.WeightTotal());
            period.IncTotalCarcassWt(
                total, static_cast<float>(acquired.Number()) * acquired.ReportCarcassWt());
            break;
        }
        case TMobEventType::etDeath: {
            auto& death = static_cast<TDeath&>(event);
            // The dead animals get the period's starting live weight, set before the draft that
            // uses the event.
            death.SetWeight(period.All().StartLwt());
            m_mob.DraftHist(death, m_state);
            // The number recorded as died is what the draft gave, and the totals below use it.
            // With 3 dead and a herd mean of 450 kg, 1350 kg is booked as lost.
            death.SetDied(death.Sold());
            const auto died = static_cast<float>(death.Died());
            period.IncTotalNumber(TStockTransaction::stDied, death.Died());
            period.IncTotalLiveWt(TStockTransaction::stDied,
                                  died * m_herd.GetLwtMean(TDairyState::dsAll));
            period.IncTotalCarcassWt(TStockTransaction::stDied, died * death.ReportCarcassWt());
            break;
        }
        case TMobEventType::etWeight: {
            auto& weighing = static_cast<TWeight&>(event);
            // The change is kept as a difference from the herd's mean: a weighing of 450 against a
            // mean of 430 gives +20. A weight of zero or less means no change.
            weighing.SetDelta(weighing.LiveWeight() > 0
                                  ? weighing.LiveWeight() - m_herd.GetLwtMean(TDairyState::dsAll)
                                  : 0.0f);
            m_state.SavePostEventData(event, false);
            break;
        }
        case TMobEventType::etMonthInitial:
        case TMobEventType::etSubMonthInitial: {
            auto& opening = static_cast<TAcquire&>(event);
            opening.SetNumber(m_herd.GetNumber(TDairyState::dsAll));
            opening.SetNumberOnFarm(m_state.OnFarm());
            opening.SetLiveWt(period.All().InitialLwt());
            opening.SetBCS(period.Dry().InitialBCS());
            opening.SetLiveCV(m_herd.Lwt().GetCV(TDairyState::dsAll));
            opening.SetBCSCV(m_herd.BCS().GetCV(TDairyState::dsAll));
            // Written after the number has been set, since the history is made for that number.
            // Mobs that are not female have no matings to write.
            if (m_isFemale) m_herd.WriteToMatingHistory(opening.Matings(), opening.Number());
            opening.Matings().NumLact().SetValue(m_lactating);
            m_state.SavePostEventData(event, false);
            break;
        }
        case TMobEventType::etMonthFinal:
        case TMobEventType::etSubMonthFinal:
            // Only remembered here; closeThird fills it when the third's last step is done and the
            // herd has its final state.
            m_final = static_cast<TAcquire*>(&event);
            m_state.SavePostEventData(event, false);
            break;
        case TMobEventType::etMgte:
            m_state.SavePreEventData(event, false);
            m_state.SavePostEventData(event, false);
            break;
        case TMobEventType::etMate2: {
            auto& mating = static_cast<TDairyMating&>(event);
            mating.SetMobCount(m_herd.GetNumber(TDairyState::dsAll));
            // The number mated cannot exceed the herd: 250 entered for a mob of 200 becomes 200.
            // The event itself is changed, and AdjustEmpties and ApplyMating then work from the
            // corrected number.
            if (mating.UseInitialNum())
                mating.SetNumMated(mating.MobCount());
            else if (mating.NumMated() > mating.MobCount())
                mating.SetNumMated(mating.MobCount());
            mating.AdjustEmpties();
            m_herd.ApplyMating(dayOf(event.EventDate()), mating, 0);
            m_state.SavePostEventData(event, false);
            break;
        }
        case TMobEventType::etNewDryOff:
            // A dry-off picks its animals by the same draft as a sale, but adds nothing to the
            // period's sold or transferred totals.
            m_mob.DraftHist(static_cast<TDisposeEvent&>(event), m_state);
            break;
        case TMobEventType::etBCS: {
            auto& scoring = static_cast<TBCS&>(event);
            const auto scored = static_cast<TDairyState>(scoring.AppliesTo());
            // Old flags are cleared first so that only the scored state is marked while the data
            // before and after are saved; they are cleared again at the end so that later events
            // do not find them.
            m_herd.UnflagAll();
            m_herd.FlagByState(scored);
            m_state.SavePreEventData(event, true);
            // A score of zero or less leaves the herd's condition alone, though the data around
            // the event are still saved.
            if (scoring.BCS() > 0) m_herd.BCS().SetMean(scored, scoring.BCS());
            m_state.SavePostEventData(event, true);
            m_herd.UnflagAll();
            break;
        }
        case TMobEventType::etRelocate:
            m_state.RelocateStock(static_cast<TRelocate&>(event));
            break;
        default:
            break;
    }
}

void MobRunner::closeThird() {
    if (!m_final) return;
    TAcquire& closing = *m_final;
    closing.SetNumber(m_herd.GetNumber(TDairyState::dsAll));
    closing.SetNumberOnFarm(m_state.OnFarm());
    closing.SetLiveWt(m_herd.Lwt().GetMean(TDairyState::dsAll));
    closing.SetLiveCV(m_herd.Lwt().GetCV(TDairyState::dsAll));
    closing.SetBCS(m_herd.BCS().GetMean(TDairyState::dsAll));
    closing.SetBCSCV(m_herd.BCS().GetCV(TDairyState::dsAll));
    // Only a month's closing carries lactation figures; the closing of a third within the month
    // skips them.
    if (auto* monthFinal = dynamic_cast<TMonthFinal*>(&closing)) {
        monthFinal->SetAvgLactNum(static_cast<float>(m_lactating));
        monthFinal->SetAvgLactDay(static_cast<float>(m_herd.GetLactDay(TDairyState::dsLact)));
    }
    if (m_isFemale) m_herd.WriteToMatingHistory(closing.Matings(), closing.Number());
}

}  // namespace

// Returned by reference, so the same call both reads and sets the watch. It starts as null and is
// shared by the whole process.
CalvingsPostedWatch& CalvingsPosted() {
    static CalvingsPostedWatch watch = nullptr;
    return watch;
}

// The reverse of OtherMob: finds the first mob in the same list that opens from this one by
// ageing, or null if there is none or the mob is in no list.
TMob* TMob::AgesInto() const {
    const TMobList* list = ParentList();
    if (!list) return nullptr;
    for (int i = 0; i < list->Count(); ++i) {
        TMob* mob = list->GetMob(i);
        if (mob != this && mob->OtherMob() == this && mob->OpenState() == TOpenState::osAged)
            return mob;
    }
    return nullptr;
}

// Runs the mob over the whole run range. It clears what earlier runs left, takes the opening from
// an aged-from mob if there is one, steps the months, stores the final figures and passes matings
// back to the opening. The clean-up sits in guards, so it also happens when a step throws.
void TMob::RunMob(const TMobRunOptions& options) {
    const auto [firstPass, constrain] = options;
    FillHandlerDetached detached(MobPeriods());
    FLastWeanDay = 0;
    m_ranIdle = false;
    // The matings found during the run are forgotten on every way out.
    m_runMatings.clear();
    const ScopedAssign keepsRunMatings(m_keepsRunMatings, true);
    const OnExit forgetRunMatings([this] { m_runMatings.clear(); });
    const bool isCow = MobClass().Sex().Sex() == TSexType::sxDairyHeifer;
    auto* dairy = dynamic_cast<TDairy*>(this);
    if (dairy) {
        // The dairy parts are reset before anything is read, so that numbers from the last run do
        // not mix with this one.
        dairy->ZevareReset();
        dairy->Intake().UpdatePastureQual();
        if (dairy->CalvingOut().Count() > 0) dairy->CalvingOut().ClearModelNumbers();
    }
    CalvingMobFemaleNotUsed().ClearDays();
    CalvingMobMaleNotUsed().ClearDays();
    if (dairy) {
        dairy->Intake().SetStartAge(static_cast<std::int32_t>(Round(AgeAtYearStart())));
        dairy->SetFirstCalvingDate(0);
    }

    TPurchase& opening = Events().Initial();
    const TMonthList& months = Cal()->Run()->Months();
    TStability* stability = stabilityOf(*this);
    TMob* agedFrom = OtherMob();
    if (openStateOf(*this) == TOpenState::osAged && months.Count() > 0) {
        // The mob starts at the age the other mob has reached at the end of the run range, as if
        // that mob's end were this one's beginning.
        SetStartAge(
            static_cast<std::int32_t>(Round(agedFrom->GetAgeByDate(months.Last()->EndDate()))));
        // These are the figures the other mob's latest run stored, so they are only as current as
        // that run.
        opening.SetLiveWt(agedFrom->FinalWeight());
        opening.SetLiveCV(agedFrom->FinalWeightCV());
        {
            NumberHandlerDetached quiet(opening);
            const auto carried = static_cast<std::int32_t>(Round(agedFrom->FinalNumber()));
            // Compared before the old number is overwritten. An opening of 100 against a final
            // 96.6 is carried as 97 and reported as 100 against 96.6.
            if (opening.Number() != carried && stability) {
                stability->Ageing().AnalyseDifference(
                    this, dayOf(opening.EventDate()), "Initial Number",
                    static_cast<float>(opening.Number()), agedFrom->FinalNumber());
            }
            opening.SetNumber(carried);
        }
        // The opening now follows the other mob, so it is closed to editing and deletion.
        opening.SetCanDelete1(false);
        opening.SetCanEdit(false);
    }
    // A mob that holds nothing to run makes no periods and keeps no system events: its run
    // costs next to nothing however long the run range is.
    m_ranIdle = holdsNothingToRun(*this, dairy);
    if (m_ranIdle)
        Events().RemoveSystemEvents();
    else
        Events().UpdateSystemEvents();
    MobPeriods().AllUnits().Clear();
    if (dairy) {
        dairy->AutoDryOff().Events().Clear();
        dairy->AutoRelocate().Clear();
    }

    auto state = std::make_unique<TMobState>(*this);
    TMobPeriodList& list = MobPeriods().AllUnits();
    // The run's state goes, then the event sets, the period lengths and the third gains are put
    // in order, however the months end.
    const OnExit finish([&] {
        // The state is released explicitly here because the steps after it must find it gone; left
        // to its own scope it would outlive them.
        state.reset();
        if (!m_ranIdle) Events().UpdateSystemEvents();
        list.UpdatePeriodLengths();
        list.RefreshSets();
        for (int i = 0; i < months.Count() && !m_ranIdle; ++i) {
            const std::int32_t code = months.GetMonth(i)->Code();
            // Only in months with this country setting is the gain reached written back to the
            // mob, third by third. Other months keep their planned gain, as held during the run.
            if (!GetZevareCountry(code, false)) continue;
            for (std::int32_t third = 1; third <= 3; ++third) {
                if (const TMobPeriodSet* set = list.GetMonthByCode(code, third))
                    Bwg().SetByCode1(code, third, set->AvgBodyWtGain2());
            }
        }
    });
    THerd& herd = state->Herd();
    // Set before the opening animals are taken in. An opening live weight of 500 kg gives calves
    // of 500 x 0.078 = 39 kg.
    herd.SetBirthWt(opening.LiveWt() * BirthWtRatio);
    state->AcquireStock(opening);

    MobRunner runner(*this, *state, constrain, isCow);
    {
        // The month steps ask the dairy mob for its matings and dry-offs at every period.
        if (dairy) dairy->KeepEventLists(true);
        const OnExit listsKept([dairy] {
            if (dairy) dairy->KeepEventLists(false);
        });
        for (int i = 0; i < months.Count() && !m_ranIdle; ++i) runner.runMonth(*months.GetMonth(i));
    }

    // Read while the herd still exists, as the exit guard releases it. A mob that ages from this
    // one takes its opening weight and number from these fields.
    FFinalWeight = herd.Lwt().GetMean(TDairyState::dsAll);
    FFinalWeightCV = herd.Lwt().GetCV(TDairyState::dsAll);
    FFinalBCS = herd.BCS().GetMean(TDairyState::dsAll);
    FFinalBCSCV = herd.BCS().GetCV(TDairyState::dsAll);
    const std::int32_t closing = herd.GetNumber(TDairyState::dsAll);
    FFinalNumber = static_cast<float>(closing);
    const bool female = isFemaleRunMob(*this);
    if (dairy) {
        dairy->FinalMatings().SetNumber(closing);
        if (female) herd.WriteToMatingHistory(dairy->FinalMatings(), closing);
    }
    // Waits until the months are done, when the run's calves are known.
    if (female) ResolveCalfDestinations();
    // If another mob opens from this one and its opening number differs from the new final number,
    // the difference is reported against that mob. Its opening itself is changed only in its own
    // run.
    if (TMob* agedInto = AgesInto(); agedInto && stability) {
        const auto next = static_cast<float>(agedInto->Events().Initial().Number());
        if (next != FFinalNumber) {
            stability->Ageing().AnalyseDifference(agedInto, dayOf(opening.EventDate()), "Final",
                                                  next, FFinalNumber);
        }
    }
    // Gives a herd that has matings but no opening ones a starting history made from its own end
    // state. It happens only on the first pass and only while the new-mating flag is set, and it
    // never replaces opening matings that are already there.
    if (dairy && firstPass && NeedsBalancedRepro() && HasNewMating() &&
        dairy->FinalMatings().Count() > 0 && opening.Matings().Count() == 0) {
        TMatingHistory& carried = opening.Matings();
        carried.AssignWithWrap(dairy->FinalMatings(), 1);
        // For a one-year run from 1 June, a mating on 20 November carried one year back lies 193
        // days before the start, under 214, so the list is carried two years back. One on 1
        // October lies 243 days before and stays. Only the first mating is tested.
        if (carried.Count() > 0 && months.Count() > 0 &&
            Round(months.First()->StartDate() - carried.GetMating(0)->EventDate()) <
                CarriedMatingMinDays) {
            carried.AssignWithWrap(dairy->FinalMatings(), 2);
        }
        // The opening has changed after the run used it, so the results no longer match it and
        // ageing is marked unstable. Clearing the flag stops the same matings from being carried
        // again.
        if (stability) stability->Ageing().MakeUnstable();
        SetHasNewMating(false);
    }
}

// Does the marking around a direct run by hand. If the run throws, the list is marked neither
// running nor intact and the exception goes on to the caller; it becomes intact only after a full
// run.
void TMob::RunWhileDragging() {
    TMobPeriodList& list = MobPeriods().AllUnits();
    list.MarkAsRunning();
    try {
        RunMob();
    } catch (...) {
        list.SetRunning(false);
        list.SetIntact(false);
        throw;
    }
    list.MarkAsIntact();
}

// True only for a mixed-age dairy mob with no ageing link that has a mating event or opening
// matings. A mob that ages from another gets its opening from there instead.
bool TMob::NeedsBalancedRepro() const {
    if (Species() != TSpecies::spDairy || !MixedAge() || openStateOf(*this) != TOpenState::osNone) {
        return false;
    }
    const TEventList& events = Events();
    for (int i = 0; i < events.Count(); ++i) {
        if (events.GetEvent(i)->EventType() == TMobEventType::etMate2) return true;
    }
    return events.Initial().Matings().Count() > 0;
}

namespace {

// The variable exists only so that the registration runs when the program starts. A process reset
// then sets the watch back to null.
[[maybe_unused]] const bool calvingsPostedResetRegistered =
    RegisterProcessStateReset("MobRun.CalvingsPosted", [] { CalvingsPosted() = nullptr; });

}  // namespace

}  // namespace verdane
