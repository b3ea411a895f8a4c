// The mob's editing operations (TMob, declared in Mob.h): setters with side effects, names,
// deletion, and the fitting and dragging of planned gains, which re-run the mob alone.

#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "dairy/Dairy.h"
#include "farm/Plan.h"
#include "herd/EventList.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "herd/Purchase.h"
#include "platform/notify/WaitCursor.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Rounding.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace verdane {

namespace {

// A sub-code of zero asks for the whole month, and 1 to 3 for one of its thirds. The result can be
// null, which the callers check.
TMobPeriodSet* editedMonthSet(const TMob& mob, std::int32_t code, std::int32_t subCode = 0) {
    return mob.MobPeriods().AllUnits().GetMonthByCode(code, subCode);
}

// The closing live weight, respectively condition score, of the month's last period over all
// animals; none when the month has no period.
std::optional<float> editedClosingLwt(const TMob& mob, std::int32_t code) {
    const TMobPeriodSet* month = editedMonthSet(mob, code);
    TMobPeriod* last = month ? month->Last() : nullptr;
    if (!last) return std::nullopt;
    return last->All().EndLwt();
}

std::optional<float> editedClosingBCS(const TMob& mob, std::int32_t code) {
    const TMobPeriodSet* month = editedMonthSet(mob, code);
    TMobPeriod* last = month ? month->Last() : nullptr;
    if (!last) return std::nullopt;
    return last->All().EndBCS();
}

// The dairy mob's solve-for choices are cleared when a weight drag ends, however it ends.
class EditSolveForCleared {
public:
    // For a mob that is not a dairy mob the cast gives null and the destructor does nothing.
    explicit EditSolveForCleared(TMob& mob) : m_dairy(dynamic_cast<TDairy*>(&mob)) {}
    ~EditSolveForCleared() {
        if (m_dairy) m_dairy->ClearSolveFor();
    }
    // A copy would clear the choices a second time, at the end of its own scope, so copying is
    // ruled out.
    EditSolveForCleared(const EditSolveForCleared&) = delete;
    EditSolveForCleared& operator=(const EditSolveForCleared&) = delete;

private:
    TDairy* m_dairy;
};

}  // namespace

// Setters ---------------------------------------------------------------------------------------

void TMob::SetCategory(TMobCategory category) {
    // The comparison has to come before the new value is stored, or it would never find a
    // difference. A mob outside a plan just takes the value.
    if (category != Category())
        if (TPlan* plan = GetParentPlan(this)) plan->TouchFinancial();
    FCategory.SetValue(static_cast<std::uint8_t>(category));
}

void TMob::SetOwnership(TOwnership ownership) {
    // Read before the value is written. Setting the same ownership again must not drop the
    // contract, which is cleared only on a real change.
    const bool changed = ownership != Ownership();
    FOwnership.SetValue(static_cast<std::uint8_t>(ownership));
    if (!changed) return;
    SetContractOn(nullptr);
    RebuildIcons();
}

void TMob::SetOpenState(TOpenState state) {
    FOpenState.SetValue(static_cast<std::uint8_t>(state));
    // A mob aged from another mob can't be of mixed age, so the flag is dropped as soon as that
    // state is set.
    if (OpenState() == TOpenState::osAged) SetMixedAge(false);
}

// The counterpart of SetOpenStateAsString: an aged mob is shown by the name of the mob it comes
// from, and "None" is the word the setter recognises. A born mob gives an empty text.
std::string TMob::OpenStateAsString() const {
    switch (OpenState()) {
        case TOpenState::osAged: {
            const TMob* other = OtherMob();
            return other ? other->Name() : std::string();
        }
        case TOpenState::osNone:
            return "None";
        case TOpenState::osBorn:
            break;
    }
    return {};
}

// Any text other than "None" is taken as the name of another mob in the list. The first match wins
// if names repeat, and the mob itself is skipped. If no mob matches, the state is still aged, but
// with no other mob, and sex and breed stay as they were.
void TMob::SetOpenStateAsString(std::string_view text) {
    if (text == "None") {
        SetOpenState(TOpenState::osNone);
        SetOtherMob(nullptr);
        return;
    }
    TMob* found = nullptr;
    if (const TMobList* list = ParentList()) {
        for (int i = 0; i < list->Count() && !found; ++i) {
            TMob* mob = list->GetMob(i);
            if (mob != this && mob->Name() == text) found = mob;
        }
    }
    SetOtherMob(found);
    SetOpenState(TOpenState::osAged);
    // Animals aged from another mob are of its sex and breed.
    if (!found) return;
    FMobClass->Sex().SetSex(found->MobClass().Sex().Sex());
    FMobClass->DamBreed().SetBreed(found->MobClass().DamBreed().Breed());
}

void TMob::SetBwg(std::int32_t code, float x) {
    FBwg->SetByCode(code, x);
}

void TMob::SetBwg1(std::int32_t code, std::int32_t subCode, float x) {
    FBwg->SetByCode1(code, subCode, x);
}

void TMob::SetBCSG(std::int32_t code, float x) {
    FBCSG->SetByCode(code, x);
}

bool TMob::GetFixedStartLwt(std::int32_t code) const {
    return FFixedStartLwt1->GetByCode(code);
}

// A fixed start weight is an anchor for SetTargetLwt: dragging a later month leaves the gains
// before it alone, and dragging an earlier month is refused.
void TMob::SetFixedStartLwt(std::int32_t code, bool fixed) {
    FFixedStartLwt1->SetByCode(code, fixed);
}

// With no anchors left, a drag reaches back to the latest month of fresh stock, or else to the
// first displayed month.
void TMob::ClearLwtAnchors() {
    FFixedStartLwt1->Clear();
}

// Queries and names -------------------------------------------------------------------------------

bool TMob::GetFreshStock(std::int32_t code) const {
    // True when the month has animals and the month before had none, so its opening weight does
    // not follow from earlier gains.
    const TMobPeriodSet* month = editedMonthSet(*this, code);
    const bool animals = month && month->Any();
    // The first displayed month has no displayed month before it, so having animals is enough.
    if (code == Cal()->Display()->Start1Code()) return animals;
    const TMobPeriodSet* before = editedMonthSet(*this, PrevMonthCode(code));
    return animals && !(before && before->Any());
}

// Offers the mobs this one could be aged from: same sex, not of mixed age, not depending on this
// mob, which would form a circle, and not already the source of another mob. "None" is added last,
// even when there is no list.
void TMob::FillOpenStateMenu(std::vector<std::string>& names) const {
    names.clear();
    const TMobList* list = ParentList();
    const int count = list ? list->Count() : 0;
    const TSexType sex = MobClass().Sex().Sex();
    auto agedFromByAnother = [&](const TMob* candidate) {
        for (int i = 0; i < count; ++i) {
            const TMob* mob = list->GetMob(i);
            // This mob is left out of the check, so the source it already has stays in the menu.
            if (mob != this && mob->OpenState() == TOpenState::osAged &&
                mob->OtherMob() == candidate)
                return true;
        }
        return false;
    };
    for (int i = 0; i < count; ++i) {
        const TMob* candidate = list->GetMob(i);
        if (candidate == this || candidate->GetDependsOn(this) || candidate->MixedAge() ||
            candidate->MobClass().Sex().Sex() != sex || agedFromByAnother(candidate))
            continue;
        names.push_back(candidate->Name());
    }
    names.emplace_back("None");
}

// Compares names as they stand in the first month of the run and changes the name for that month
// only if another mob has it.
void TMob::MakeNameUnique() {
    const std::int32_t code = Cal()->Run()->Start1Code();
    std::vector<std::string> taken;
    if (const TMobList* list = ParentList())
        for (int i = 0; i < list->Count(); ++i)
            if (const TMob* mob = list->GetMob(i); mob != this)
                taken.push_back(mob->Names().GetMostRecent(code));
    auto isTaken = [&taken](const std::string& name) {
        return std::find(taken.begin(), taken.end(), name) != taken.end();
    };
    std::string stem = FNames->GetMostRecent(code);
    if (!isTaken(stem)) return;
    // A number already at the end is taken off first, so a second "Heifers 2" becomes "Heifers 3"
    // and not "Heifers 2 2".
    while (!stem.empty() && (stem.back() == ' ' || (stem.back() >= '0' && stem.back() <= '9')))
        stem.pop_back();
    // Among n other names one of the first n + 1 numbers is free.
    for (std::size_t n = 2; n <= taken.size() + 2; ++n) {
        std::string name = stem + " " + std::to_string(n);
        if (!isTaken(name)) {
            FNames->SetByCode(code, name);
            return;
        }
    }
}

// A mob with animals can't go, and neither can an empty one that has a wean-in or transfer-in
// event.
bool TMob::CanBeDeleted() const {
    if (Any()) return false;
    const TEventList& events = Events();
    for (int i = 0; i < events.Count(); ++i) {
        const TMobEventType kind = events.GetEvent(i)->EventType();
        if (kind == TMobEventType::etWeanIn || kind == TMobEventType::etTransferIn) return false;
    }
    return true;
}

// Fitting gains to an intake
// ------------------------------------------------------------------------

void TMob::SetBWGFromIntake(float intake, std::int32_t code, std::int32_t subCode) {
    // Walks the planned gain in steps of 0.5, 0.1 and 0.01 until the demand per head meets the
    // intake. If 0.73 is the answer and the gain starts at 0, it goes to 0.5 and 1.0, back to 0.7,
    // then up to 0.73.
    const WaitCursor busy;
    const bool isThird = subCode > 0;
    const double resolution = isThird ? 100.0 : 1000.0;
    auto gain = [&] { return isThird ? GetBwg1(code, subCode) : GetBwg(code); };
    auto demand = [&] {
        const TMobPeriodSet* set = editedMonthSet(*this, code, subCode);
        return set ? set->GetAvgDailyDMPerHead(TEnergyFactor::efTotal) : 0.0f;
    };
    // False when the gain, once the run has taken it (and perhaps clamped or constrained it),
    // rounds as it did before.
    auto change = [&](float delta) {
        const std::int64_t before = Round(gain() * resolution);
        if (isThird)
            SetBwg1(code, subCode, gain() + delta);
        else
            SetBwg(code, gain() + delta);
        // Called for its effect, not its value: asking for the demand brings the run up to date,
        // so the gain read on the next line is the one the run kept.
        demand();
        return Round(gain() * resolution) != before;
    };
    for (const float step : {0.5f, 0.1f, 0.01f}) {
        // The run keeps planned gains from -5 to 2.5 kg a day; a walk longer than that range
        // cannot converge and is cut there.
        const int limit = static_cast<int>(std::ceil(7.5f / step)) + 1;
        int steps = 0;
        while (intake > demand() && steps < limit) {
            ++steps;
            // The gain did not move, so smaller steps would not help either and the whole fit
            // ends.
            if (!change(step)) return;
        }
        // After a walk up, the walk down at the same step size is skipped, as it would only undo
        // the last step. The next finer step corrects the overshoot.
        if (steps > 0) continue;
        while (intake < demand() && steps < limit) {
            ++steps;
            if (!change(-step)) return;
        }
    }
}

// Dragging weights and condition
// ---------------------------------------------------------------------

void TMob::SetTargetLwt(std::int32_t code, float target) {
    // Declared first, so that the choices are cleared on each of the early returns below as well.
    const EditSolveForCleared cleared(*this);
    RestoreBWGs();
    const TMonthList& display = Cal()->Display()->Months();
    if (display.Count() <= 0) return;
    // Looks at the months after the dragged one. A fixed start weight there blocks the drag,
    // because the changed weight would run into it, unless fresh stock arrives first and breaks
    // the link.
    for (int i = 0; i < display.Count(); ++i) {
        const std::int32_t month = display.GetMonth(i)->Code();
        if (month <= code) continue;
        if (GetFreshStock(month)) break;
        if (GetFixedStartLwt(month)) return;
    }
    const std::int32_t displayFirst = display.First()->Code();
    std::int32_t anchor = displayFirst;
    // Finds the latest month before the dragged one where the weight starts anew. Only gains from
    // that month on are changed.
    for (int i = 0; i + 1 < display.Count(); ++i) {
        const std::int32_t month = display.GetMonth(i)->Code();
        if (month >= code) break;
        if (GetFreshStock(month) || GetFixedStartLwt(month)) anchor = month;
    }
    // At the very start of the run there is no earlier gain to alter, so the opening weight itself
    // is set.
    if (code == displayFirst && code == Cal()->Run()->Start1Code() && anchor == code) {
        Events().Initial().SetLiveWt(target);
        RunWhileDragging();
        return;
    }
    const TMobPeriodSet* month = editedMonthSet(*this, code);
    TMobPeriod* first = month ? month->First() : nullptr;
    if (!first) return;
    const float gap = target - first->All().StartLwt();
    const std::int32_t days = SubMonthStartDateInt(code, 0) - SubMonthStartDateInt(anchor, 0);
    // When the anchor is the dragged month itself there are no days to spread the gap over, and
    // the division below would be by zero.
    if (days <= 0) return;
    // The gap is spread evenly: 12 kg over 60 days adds 0.2 kg a day to each planned month from
    // the anchor up to, but not including, the dragged month.
    const float rate = gap / static_cast<float>(days);
    for (int i = 0; i < display.Count(); ++i) {
        const std::int32_t planned = display.GetMonth(i)->Code();
        if (planned < anchor || planned >= code) continue;
        // A month planned by thirds gets the extra gain on each third, which keeps the differences
        // between them.
        if (FBwg->AnyNonZeroSubCodes(planned)) {
            for (std::int32_t third = 1; third <= 3; ++third)
                SetBwg1(planned, third, GetBwg1(planned, third) + rate);
        } else {
            SetBwg(planned, GetBwg(planned) + rate);
        }
    }
    // The next drag restores these gains rather than those of the last herd run, so that its
    // gap, measured on this drag's run, is added to the gains that gave it.
    SaveBWGs();
    RunWhileDragging();
}

void TMob::SetTargetLwt2(std::int32_t code, float target) {
    // One digit finer than the weights are shown: with one decimal displayed the tolerance is
    // 0.01.
    const float tolerance = static_cast<float>(std::pow(10.0, -(1 + DisplayLwtDecimals())));
    const int rounds = Species() == TSpecies::spDairy ? 1 : 3;
    const std::int32_t days = MonthCodeDays(code);
    // Each round measures the closing weight left by the previous run and corrects the rest. A gap
    // of 6 kg in a month of 30 days adds 0.2 kg a day.
    for (int round = 0; round < rounds; ++round) {
        const std::optional<float> closing = editedClosingLwt(*this, code);
        if (!closing) return;
        const float gap = target - *closing;
        if (std::fabs(gap) < tolerance) return;
        SetBwg(code, GetBwg(code) + gap / static_cast<float>(days));
        RunWhileDragging();
    }
    Change();
}

// Works as SetTargetLwt2 does, but on the condition score, for dairy mobs only and with a fixed
// tolerance of 0.01.
void TMob::SetTargetBCS2(std::int32_t code, float target) {
    if (Species() != TSpecies::spDairy) return;
    const std::int32_t days = MonthCodeDays(code);
    for (int round = 0; round < 3; ++round) {
        const std::optional<float> closing = editedClosingBCS(*this, code);
        if (!closing) return;
        const float gap = target - *closing;
        if (std::fabs(gap) < 0.01f) return;
        SetBCSG(code, GetBCSG(code) + gap / static_cast<float>(days));
        Touch();
        RunWhileDragging();
    }
    Change();
}

// Sets the opening weight of a month without touching gains: it is written into the purchases and
// transfers in dated on the month's first day and, in the first month of the run, into the initial
// event.
void TMob::SetTargetLwt3(std::int32_t code, float weight) {
    const std::int32_t firstDay = SubMonthStartDateInt(code, 0);
    TEventList& events = Events();
    for (int i = 0; i < events.Count(); ++i) {
        TMobEvent* event = events.GetEvent(i);
        const TMobEventType kind = event->EventType();
        if (kind != TMobEventType::etPurchase && kind != TMobEventType::etTransferIn) continue;
        // Compares whole days, so a time of day in the event's date does not matter.
        if (DateOf(event->EventDate()) != firstDay) continue;
        static_cast<TAcquire*>(event)->SetLiveWt(weight);
    }
    if (code == Cal()->Run()->Start1Code()) events.Initial().SetLiveWt(weight);
}

// Makes a single correction and does not start a run itself, unlike SetTargetLwt2. From 400 kg to
// 415 kg in 30 days adds 0.5 kg a day. A negative weight is ignored.
void TMob::SetMonthlyEndWeight(std::int32_t code, float weight) {
    if (weight < 0) return;
    const std::optional<float> closing = editedClosingLwt(*this, code);
    if (!closing) return;
    SetBwg(code, GetBwg(code) + (weight - *closing) / static_cast<float>(MonthCodeDays(code)));
}

}  // namespace verdane
