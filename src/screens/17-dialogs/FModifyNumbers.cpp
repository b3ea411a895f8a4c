/*
 * Finds how far the stock numbers of the ticked enterprises can be scaled while the display range
 * stays feasible. The worker lists one item per enterprise, turns the ticked items into a run, and
 * hands it with a plan adapter to a search that touches the plan only through that adapter. The
 * search works on the live plan, so it takes snapshots and undoes its trials, and it ends with the
 * best factor applied or the plan put back. Item order must match enterprise order, because the
 * ticked item indexes address enterprises directly.
 */
#include "screens/17-dialogs/FModifyNumbers.h"

#include "Common/Calendar.h"
#include "Common/UndoClock.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Plan.h"
#include "herd/Death.h"
#include "herd/DisposeEvent.h"
#include "herd/EventList.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "herd/Purchase.h"
#include "herd/SaleRule.h"
#include "pasture/ModelPeriodListSet.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>

namespace verdane {

namespace {

// Twenty-one doublings multiply the starting numbers by at most 2,097,152.
constexpr int NumbersMaxDoublings = 21;
// The tolerance ends the bisection before this cap does: halving [0, 1] eight times leaves a width
// of about 0.0039, which is below 0.005.
constexpr int NumbersMaxTrials = 21;
constexpr double NumbersTolerance = 0.005;

class ModifyNumbersPlanAccess final : public TModifyNumbersAccess {
public:
    explicit ModifyNumbersPlanAccess(TPlan& plan) : m_plan(plan) {}

    bool MonthFeasible(std::int32_t code) override {
        TModelPeriodSet* set = m_plan.ModelPeriods().AllUnits().GetMonthByCode(code, 0);
        // A month that has no period set counts as feasible.
        return !set || set->Feasible();
    }
    bool DisplayFeasible() override {
        return m_plan.ModelPeriods().AllUnits().Display().Feasible();
    }
    double Snapshot() override {
        // The moment is read before the snapshot is saved, and UndoTo later takes it to come back
        // to this state.
        const double moment = UndoNow();
        m_plan.SaveSnapshot();
        return moment;
    }
    void UndoTo(double moment) override { m_plan.Undo(moment); }

    void Scale(int enterprise, float factor) override {
        TMobList& mobs = m_plan.Enterprises().GetEnterprise(enterprise)->Mobs();
        for (int i = 0; i < mobs.Count(); ++i) mobs.GetMob(i)->Events().Scale(factor);
    }
    std::int64_t LargestNumber(int enterprise) override {
        TMobList& mobs = m_plan.Enterprises().GetEnterprise(enterprise)->Mobs();
        // An enterprise without mobs yields 0, so it does not hold back the doubling of the
        // others.
        std::int64_t largest = 0;
        for (int i = 0; i < mobs.Count(); ++i)
            largest = std::max(largest, LargestScaledNumber(mobs.GetMob(i)->Events()));
        return largest;
    }

private:
    TPlan& m_plan;
};

// Only a rule that states a number of animals counts; a rule with another verb yields 0.
std::int64_t numbersRuleNumber(const TSaleRule& rule) {
    return rule.Verb() == TSaleVerb::svNumber ? std::llround(rule.Amount()) : 0;
}

// The enterprise's head count at the start of each display month.
std::vector<std::pair<std::int32_t, float>> modifyNumbersValues(TPlan& plan,
                                                                const TEnterprise& enterprise) {
    std::vector<std::pair<std::int32_t, float>> values;
    const TMonthList& months = plan.Cal()->Display()->Months();
    const TMobList& mobs = enterprise.Mobs();
    for (int i = 0; i < months.Count(); ++i) {
        const std::int32_t code = months.GetMonth(i)->Code();
        std::int64_t total = 0;
        for (int m = 0; m < mobs.Count(); ++m) {
            // The first period of the month stands for the month's start, and a mob without one
            // adds nothing.
            TMobPeriodSet* set = mobs.GetMob(m)->MobPeriods().AllUnits().GetMonthByCode(code, 0);
            if (set && set->First()) total += set->First()->All().NumberTot();
        }
        values.emplace_back(code, static_cast<float>(total));
    }
    return values;
}

void modifyNumbersStore(TModifyProfile& profile,
                        const std::vector<std::pair<std::int32_t, float>>& values) {
    for (const auto& [code, value] : values) {
        profile.SetStartValue(1, code, value);
        profile.SetEndValue(1, code, value);
    }
}

}  // namespace

std::int64_t LargestScaledNumber(const TEventList& events) {
    std::int64_t largest = events.Initial().Number();
    for (int i = 0; i < events.Count(); ++i) {
        const TMobEvent& event = *events.GetEvent(i);
        // The first matching type decides how the number is read, so a death takes its plain
        // number here and does not reach the verb test of the disposal branch.
        if (const auto* acquisition = dynamic_cast<const TAcquire*>(&event)) {
            largest = std::max<std::int64_t>(largest, acquisition->Number());
        } else if (const auto* death = dynamic_cast<const TDeath*>(&event)) {
            largest = std::max<std::int64_t>(largest, death->Sell().Number());
        } else if (const auto* disposal = dynamic_cast<const TDisposeEvent*>(&event)) {
            largest = std::max(largest, numbersRuleNumber(disposal->Sell()));
            largest = std::max(largest, numbersRuleNumber(disposal->Keep()));
        }
    }
    return largest;
}

TModifyNumbersOutcome ModifyNumbersSearch(TModifyNumbersAccess& access,
                                          const TModifyNumbersRun& run) {
    // Every ticked enterprise is scaled before feasibility is read, so the answer is for the
    // combined change.
    const auto scale = [&](float factor) {
        for (const int e : run.Enterprises) access.Scale(e, factor);
        return access.DisplayFeasible();
    };
    const auto step = [&] {
        if (run.AfterStep) run.AfterStep();
    };
    const double start = access.Snapshot();
    const auto unmet = [&](TModifyNumbersOutcome outcome) {
        access.UndoTo(start);
        step();
        return outcome;
    };
    if (run.Raise) {
        constexpr std::int64_t largestAllowed = std::numeric_limits<std::int32_t>::max();
        bool failed = false;
        for (int i = 0; i < NumbersMaxDoublings && !failed; ++i) {
            // Tested for all enterprises before any is scaled, so a doubling applies to all or to
            // none. A largest number of 1,073,741,823 may still be doubled; 1,073,741,824 may not.
            const bool fits =
                std::all_of(run.Enterprises.begin(), run.Enterprises.end(),
                            [&](int e) { return 2 * access.LargestNumber(e) <= largestAllowed; });
            if (!fits) break;
            failed = !scale(2.0f);
            step();
        }
        // Both running out of doublings and reaching the 32-bit limit end here: without a failed
        // doubling there is no infeasible upper end to bisect from.
        if (!failed) return unmet(TModifyNumbersOutcome::NoLimit);
    }
    // Factors are relative to the numbers as they stand now, which after raising are those of the
    // failed doubling. If 100 head are feasible up to 370, doubling stops at 400; the trials then
    // go 0.5, 0.75, 0.875, 0.9375 (375, fails) and so on to a best of 0.921875, about 369 head.
    double lo = 0;
    double hi = 1;
    double best = 0;
    for (int trial = 0; trial < NumbersMaxTrials && hi - lo >= NumbersTolerance; ++trial) {
        // Each trial is undone to its own snapshot, so factors do not compound and any rounding in
        // one trial does not carry into the next.
        const double t = access.Snapshot();
        const double mid = (lo + hi) / 2;
        const bool feasible = scale(static_cast<float>(mid));
        // Reported before the undo, while the plan still holds the trial numbers.
        step();
        access.UndoTo(t);
        if (feasible) {
            best = mid;
            lo = mid;
        } else {
            hi = mid;
        }
    }
    // Still 0 only when every trial failed, down to the smallest factor of 1/256.
    if (best == 0) return unmet(TModifyNumbersOutcome::NoFeasibleNumbers);
    scale(static_cast<float>(best));
    step();
    return TModifyNumbersOutcome::Met;
}

std::string ModifyNumbersUnmetText(TModifyNumbersOutcome outcome) {
    switch (outcome) {
        case TModifyNumbersOutcome::NoFeasibleNumbers:
            return "No numbers of the ticked enterprises make the farm feasible: the target "
                   "cannot be met, and the numbers are left as they were.";
        case TModifyNumbersOutcome::NoLimit:
            return "The farm stays feasible however far the numbers of the ticked enterprises "
                   "are raised: the target cannot be met, and the numbers are left as they were.";
        case TModifyNumbersOutcome::Met:
            break;
    }
    return {};
}

std::unique_ptr<TModifyNumbersAccess> MakeModifyNumbersPlanAccess(TPlan& plan) {
    return std::make_unique<ModifyNumbersPlanAccess>(plan);
}

void TModifyNumbers::FillObjectList() {
    Clear();
    TPlan& plan = *Plan();
    const TEnterpriseList& enterprises = plan.Enterprises();
    for (int i = 0; i < enterprises.Count(); ++i) {
        const TEnterprise& enterprise = *enterprises.GetEnterprise(i);
        auto item = std::make_unique<TModifyNumbersEnterprise>();
        item->Name = enterprise.Name();
        item->Selected = true;
        item->ImageIndex = 3;
        const auto values = modifyNumbersValues(plan, enterprise);
        float largest = 0;
        for (const auto& value : values) largest = std::max(largest, value.second);
        {
            const std::lock_guard<std::mutex> lock(ProfileLock());
            modifyNumbersStore(item->Before(), values);
        }
        // Leaves a fifth of headroom above the highest month: a peak of 500 gives a range of 600.
        item->FRangeMax = 1.2f * largest;
        Add(std::move(item));
    }
}

void TModifyNumbers::UpdateDisplayData() {
    TPlan& plan = *Plan();
    const TEnterpriseList& enterprises = plan.Enterprises();
    const int count = std::min(Count(), enterprises.Count());
    // The values are gathered before the lock is taken, so the lock is held only while they are
    // copied into the profiles.
    std::vector<std::vector<std::pair<std::int32_t, float>>> values;
    for (int i = 0; i < count; ++i)
        values.push_back(modifyNumbersValues(plan, *enterprises.GetEnterprise(i)));
    {
        const std::lock_guard<std::mutex> lock(ProfileLock());
        for (int i = 0; i < count; ++i)
            modifyNumbersStore(GetItem(i)->After(), values[static_cast<std::size_t>(i)]);
    }
    Progress();
}

TModifyNumbersRun TModifyNumbers::SearchRun() {
    TModifyNumbersRun run;
    // The direction comes from the whole run, whereas the search itself tests the display range.
    run.Raise = Plan()->ModelPeriods().AllUnits().All().Feasible();
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->Selected) run.Enterprises.push_back(i);
    // The callback holds a bare pointer to this worker, so the run must not outlive it.
    run.AfterStep = [this] { UpdateDisplayData(); };
    return run;
}

void TModifyNumbers::Execute() {
    ModifyNumbersPlanAccess access(*Plan());
    // A met target gives an empty text.
    SetUnmet(ModifyNumbersUnmetText(ModifyNumbersSearch(access, SearchRun())));
}

void TfrmModifyNumbers::InitTool() {
    const bool raise = Plan && Plan->ModelPeriods().AllUnits().All().Feasible();
    FObjectName = "enterprise";
    FActionName = raise ? "increased" : "reduced";
    FUndoString = raise ? "Increase Numbers" : "Reduce Numbers";
    FYAxisLabel1 = "Number of Animals";
    FYAxisLabel2.clear();
    FModifyClass = [] { return std::make_unique<TModifyNumbers>(); };
}

}  // namespace verdane
