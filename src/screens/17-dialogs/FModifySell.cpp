/*
 * Raises stock sales step by step until the display months become feasible, and shows the effect
 * on head counts as it goes. Execute turns the ticked items into a run and hands it to the search,
 * which touches the plan through an access object. After each round the search calls back into
 * UpdateDisplayData, which refreshes the After profiles that stand beside the Before profiles
 * stored by FillObjectList. Item positions double as mob indexes, so the list has to be filled, in
 * mob order, before a run is built. Profiles are written under ProfileLock.
 */
#include "screens/17-dialogs/FModifySell.h"

#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "Common/UndoClock.h"
#include "farm/EnterpriseList.h"
#include "farm/Plan.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/Mob.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "pasture/ModelPeriodListSet.h"

#include <algorithm>
#include <mutex>

namespace verdane {

namespace {

constexpr int SellPctStep = 5;
constexpr int SellPctLimit = 100;

class ModifySellPlanAccess final : public TModifySellAccess {
public:
    explicit ModifySellPlanAccess(TPlan& plan) : m_plan(plan) {}

    // A month for which the plan has no period set counts as feasible, so the search changes no
    // sales on its account.
    bool MonthFeasible(std::int32_t code) override {
        TModelPeriodSet* set = m_plan.ModelPeriods().AllUnits().GetMonthByCode(code, 0);
        return !set || set->Feasible();
    }
    bool DisplayFeasible() override {
        return m_plan.ModelPeriods().AllUnits().Display().Feasible();
    }
    double Snapshot() override {
        // The clock is read before the save, so the returned moment is not later than the snapshot
        // it stands for.
        const double moment = UndoNow();
        m_plan.SaveSnapshot();
        return moment;
    }
    void UndoTo(double moment) override { m_plan.Undo(moment); }

    // A month without periods gives zero head, which makes the search's target zero at every
    // percentage.
    std::int32_t ClosingNumber(int mob, std::int32_t code) override {
        TMobPeriodSet* set = Mob(mob)->MobPeriods().AllUnits().GetMonthByCode(code, 0);
        return set && set->Last() ? set->Last()->All().NumberTot() : 0;
    }
    std::int32_t GetSaleNumber(int mob, std::int32_t code) override {
        return Mob(mob)->Events().GetMonthByCode(code, 0).GetSaleNumber(0);
    }
    void SetSaleNumber(int mob, std::int32_t code, std::int32_t value) override {
        Mob(mob)->Events().GetMonthByCode(code, 0).SetSaleNumber(0, value);
    }

private:
    TMob* Mob(int index) const { return m_plan.Enterprises().GetMob(index); }
    TPlan& m_plan;
};

// The mob's head count at the start of each display month.
std::vector<std::pair<std::int32_t, float>> modifySellValues(TPlan& plan, TMob& mob) {
    std::vector<std::pair<std::int32_t, float>> values;
    const TMonthList& months = plan.Cal()->Display()->Months();
    for (int i = 0; i < months.Count(); ++i) {
        const std::int32_t code = months.GetMonth(i)->Code();
        TMobPeriodSet* set = mob.MobPeriods().AllUnits().GetMonthByCode(code, 0);
        const float value =
            set && set->First() ? static_cast<float>(set->First()->All().NumberTot()) : 0.0f;
        values.emplace_back(code, value);
    }
    return values;
}

// Start and end of a month get the same number, so the profile is level within the month. Both
// callers hold ProfileLock around this.
void modifySellStore(TModifyProfile& profile,
                     const std::vector<std::pair<std::int32_t, float>>& values) {
    for (const auto& [code, value] : values) {
        profile.SetStartValue(1, code, value);
        profile.SetEndValue(1, code, value);
    }
}

}  // namespace

void ModifySellSearch(TModifySellAccess& access, const TModifySellRun& run) {
    // Starts at the second month because the sales that get changed are those of the month before.
    for (std::size_t d = 1; d < run.Months.size(); ++d) {
        const std::int32_t c = run.Months[d];
        const std::int32_t p = PrevMonthCode(c);
        int pct = 0;
        // Feasibility is asked again before each round, so raising stops at the first percentage
        // that suffices. A month still infeasible after 20 rounds, at 100 %, is left as it is and
        // the search moves on.
        while (pct < SellPctLimit && !access.MonthFeasible(c)) {
            pct += SellPctStep;
            for (const int j : run.Mobs) {
                // Read again in each round, and held in 64 bits so that the product with the
                // percentage cannot overflow. The division drops the fraction: 130 head at 5 %
                // gives 6.
                const std::int64_t closing = access.ClosingNumber(j, p);
                const auto target = static_cast<std::int32_t>(closing * pct / 100);
                // Sales are only raised. With 130 head closing and 20 already sold, the 15 %
                // target of 19 changes nothing, while the 20 % target of 26 is written.
                if (access.GetSaleNumber(j, p) < target) access.SetSaleNumber(j, p, target);
            }
            // Checked after the whole round, so a stopped search has treated each ticked mob at
            // the same percentage.
            if (run.Terminated && run.Terminated()) return;
            if (run.AfterStep) run.AfterStep();
        }
    }
}

std::unique_ptr<TModifySellAccess> MakeModifySellPlanAccess(TPlan& plan) {
    return std::make_unique<ModifySellPlanAccess>(plan);
}

void TModifySell::FillObjectList() {
    Clear();
    TPlan& plan = *Plan();
    const TEnterpriseList& enterprises = plan.Enterprises();
    for (int i = 0; i < enterprises.MobCount(); ++i) {
        TMob& mob = *enterprises.GetMob(i);
        auto item = std::make_unique<TModifySellMob>();
        item->Name = mob.LongName();
        item->Selected = false;
        item->ImageIndex = 6;
        const auto values = modifySellValues(plan, mob);
        float largest = 0;
        for (const auto& value : values) largest = std::max(largest, value.second);
        {
            const std::lock_guard<std::mutex> lock(ProfileLock());
            modifySellStore(item->Before(), values);
        }
        // Leaves a fifth of headroom above the largest count: 500 head give a range of 600.
        item->FRangeMax = 1.2f * largest;
        Add(std::move(item));
    }
}

void TModifySell::UpdateDisplayData() {
    TPlan& plan = *Plan();
    const TEnterpriseList& enterprises = plan.Enterprises();
    // Guards against the plan's mob count differing from the list built earlier.
    const int count = std::min(Count(), enterprises.MobCount());
    std::vector<std::vector<std::pair<std::int32_t, float>>> values;
    for (int i = 0; i < count; ++i)
        values.push_back(modifySellValues(plan, *enterprises.GetMob(i)));
    {
        // The plan has been read by now, so the lock covers just the copying, and a reader holding
        // it sees all mobs from the same round. Progress follows after the release.
        const std::lock_guard<std::mutex> lock(ProfileLock());
        for (int i = 0; i < count; ++i)
            modifySellStore(GetItem(i)->After(), values[static_cast<std::size_t>(i)]);
    }
    Progress();
}

TModifySellRun TModifySell::SearchRun() {
    TModifySellRun run;
    const TMonthList& months = Plan()->Cal()->Display()->Months();
    for (int i = 0; i < months.Count(); ++i) run.Months.push_back(months.GetMonth(i)->Code());
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->Selected) run.Mobs.push_back(i);
    // Both callbacks capture this worker, so the run must not outlive it.
    run.Terminated = [this] { return Terminated(); };
    run.AfterStep = [this] { UpdateDisplayData(); };
    return run;
}

void TModifySell::Execute() {
    ModifySellPlanAccess access(*Plan());
    ModifySellSearch(access, SearchRun());
}

void TfrmModifySell::InitTool() {
    FObjectName = "mob";
    FActionName = "sold";
    FUndoString = "Sell Stock";
    FYAxisLabel1 = "Number of Animals";
    FYAxisLabel2.clear();
    FModifyClass = [] { return std::make_unique<TModifySell>(); };
}

}  // namespace verdane
