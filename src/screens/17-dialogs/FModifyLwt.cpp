/*
 * Lowers mobs' live weight gain or diet until the display months become feasible, and feeds the
 * dialog's list and plot while doing so. The dialog obtains its worker through the factory set in
 * InitTool; the worker's Execute wraps the plan in an access object and passes it to
 * ModifyLwtSearch with the callbacks built by SearchRun. After a mob is changed, the search calls
 * back into UpdateDisplayData, which reads the plan again and refills the After profiles under the
 * profile lock. Mob indices are shared by the item list, the run and the access object, so the
 * three must keep the plan's enterprise order.
 */
#include "screens/17-dialogs/FModifyLwt.h"

#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "Common/UndoClock.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/DairyPeriod.h"
#include "farm/EnterpriseList.h"
#include "farm/Plan.h"
#include "herd/Mob.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "pasture/ModelPeriodListSet.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace verdane {

namespace {

// The live-weight search over a plan.
class ModifyLwtPlanAccess final : public TModifyLwtAccess {
public:
    explicit ModifyLwtPlanAccess(TPlan& plan) : m_plan(plan) {}

    // A month without a period set counts as met, so the search passes over it.
    bool MonthFeasible(std::int32_t code) override {
        TModelPeriodSet* set = m_plan.ModelPeriods().AllUnits().GetMonthByCode(code, 0);
        return !set || set->Feasible();
    }
    bool DisplayFeasible() override {
        return m_plan.ModelPeriods().AllUnits().Display().Feasible();
    }
    // The moment is read before the snapshot is saved; taken afterwards, it could lie past the
    // snapshot it stands for.
    double Snapshot() override {
        const double moment = UndoNow();
        m_plan.SaveSnapshot();
        return moment;
    }
    void UndoTo(double moment) override { m_plan.Undo(moment); }

    // The DM methods below cast to TDairy without a check, so they may be called only for a mob
    // and month where this answered true.
    bool CowModel(int mob, std::int32_t code) override {
        return dynamic_cast<TDairy*>(Mob(mob)) && Mob(mob)->GetZevareCountry(code, false);
    }
    float GetDMRemoved(int mob, TDairyState state, std::int32_t code) override {
        return static_cast<TDairy*>(Mob(mob))->Intake().Diet().GetDMRemoved(state, code, 0);
    }
    void SetDMRemoved(int mob, TDairyState state, std::int32_t code, float x) override {
        static_cast<TDairy*>(Mob(mob))->Intake().Diet().SetDMRemoved(state, code, 0, x);
    }
    // A month without periods gives 0, which makes the search's reduction 0 as well, so such a mob
    // cannot keep a pass going.
    float StartLwt(int mob, std::int32_t code) override {
        TMobPeriodSet* set = Mob(mob)->MobPeriods().AllUnits().GetMonthByCode(code, 0);
        return set && set->First() ? set->First()->All().StartLwt() : 0.0f;
    }
    float GetBwg(int mob, std::int32_t code) override { return Mob(mob)->GetBwg(code); }
    void SetBwg(int mob, std::int32_t code, float x) override { Mob(mob)->SetBwg(code, x); }

private:
    TMob* Mob(int index) const { return m_plan.Enterprises().GetMob(index); }
    TPlan& m_plan;
};

// The four values of a mob's month: live weight at start and end, intake at start and end.
struct ModifyLwtMonthValues {
    std::int32_t Code = 0;
    float Start1 = 0;
    float End1 = 0;
    float Start2 = 0;
    float End2 = 0;
};

// Gives one entry per display month, with zeros where the mob has no periods, so that storing the
// result also overwrites old values. The intake stays 0 for periods that are not dairy periods.
std::vector<ModifyLwtMonthValues> modifyLwtValues(TPlan& plan, TMob& mob) {
    std::vector<ModifyLwtMonthValues> values;
    const TMonthList& months = plan.Cal()->Display()->Months();
    for (int i = 0; i < months.Count(); ++i) {
        ModifyLwtMonthValues month;
        month.Code = months.GetMonth(i)->Code();
        TMobPeriodSet* set = mob.MobPeriods().AllUnits().GetMonthByCode(month.Code, 0);
        if (set && set->Any()) {
            month.Start1 = set->First()->All().StartLwt();
            month.End1 = set->Last()->All().EndLwt();
            if (auto* first = dynamic_cast<TDairyPeriod*>(set->First()))
                month.Start2 = first->GetDailyDMPerHead1(TPeriodPos::ppStart);
            if (auto* last = dynamic_cast<TDairyPeriod*>(set->Last()))
                month.End2 = last->GetDailyDMPerHead1(TPeriodPos::ppFinish);
        }
        values.push_back(month);
    }
    return values;
}

// Takes no lock itself; the callers hold ProfileLock around it.
void modifyLwtStore(TModifyProfile& profile, const std::vector<ModifyLwtMonthValues>& values) {
    for (const ModifyLwtMonthValues& month : values) {
        profile.SetStartValue(1, month.Code, month.Start1);
        profile.SetEndValue(1, month.Code, month.End1);
        profile.SetStartValue(2, month.Code, month.Start2);
        profile.SetEndValue(2, month.Code, month.End2);
    }
}

}  // namespace

// Example from step 1, where a month needs 6 units in total: passes of 1 and 2 fall short at 3,
// and 4 reaches 7, so it is undone and 4 becomes the next month's first step. Then 2 gives 5, 1
// gives 6, and the month is done.
void ModifyLwtSearch(TModifyLwtAccess& access, const TModifyLwtRun& run) {
    const int n = static_cast<int>(run.Months.size());
    int step = 1;
    for (int d = 0; d < n; ++d) {
        const std::int32_t c = run.Months[static_cast<std::size_t>(d)];
        int cur = std::max(step, 1);
        bool halving = false;
        int iteration = -1;
        bool done = access.MonthFeasible(c);
        while (!done) {
            // Taken before the pass changes anything, so that undoing it removes exactly this pass
            // and keeps the earlier ones.
            const double t = access.Snapshot();
            ++iteration;
            // Each month owns 8 parts of the bar, and the cap stops a long search from running
            // into the next month's share. With 12 months, pass 3 of the second month gives (8 +
            // 3) / 96, about 0.11.
            if (run.SetProgress)
                run.SetProgress(static_cast<float>(8 * d + std::min(iteration, 8)) /
                                static_cast<float>(8 * n));
            // Stays true unless some value visibly moves, so a run without mobs ends each unmet
            // month after one pass.
            bool stuck = true;
            for (const int j : run.Mobs) {
                // The month before is lowered too, even if it was already met, but nothing ahead
                // of the run's first month is touched.
                for (const std::int32_t mc : {PrevMonthCode(c), c}) {
                    if (mc < run.FirstRunMonth) continue;
                    if (access.CowModel(j, mc)) {
                        for (const TDairyState state : {TDairyState::dsDry, TDairyState::dsLact}) {
                            const float x = access.GetDMRemoved(j, state, mc);
                            const auto before = static_cast<std::int64_t>(std::trunc(10.0f * x));
                            access.SetDMRemoved(j, state, mc, x - 0.1f * static_cast<float>(cur));
                            // Read back rather than computed, so a write that leaves the stored
                            // value as it was counts as no movement. The comparison is in whole
                            // tenths.
                            const float now = access.GetDMRemoved(j, state, mc);
                            if (static_cast<std::int64_t>(std::trunc(10.0f * now)) != before)
                                stuck = false;
                        }
                    } else {
                        // The cut is a thousandth of the start weight per unit of step: 500 kg at
                        // step 2 takes 1.0 off the gain, so 0.75 becomes -0.25. The weight is that
                        // of month c for both months.
                        const float r = 0.001f * static_cast<float>(cur) * access.StartLwt(j, c);
                        const float gain = access.GetBwg(j, mc);
                        const auto before = static_cast<std::int64_t>(std::trunc(100.0f * gain));
                        access.SetBwg(j, mc, gain - r);
                        const auto v =
                            static_cast<std::int64_t>(std::trunc(100.0f * access.GetBwg(j, mc)));
                        // Compared in hundredths; a gain at or below -5.00 no longer counts as
                        // movement, which keeps the search from lowering it for ever.
                        if (v != before && v > -500) stuck = false;
                    }
                }
                // Stops in the middle of a pass and leaves the changes made so far in the plan.
                if (run.Terminated && run.Terminated()) return;
                if (run.AfterMob) run.AfterMob();
            }
            const bool feasible = access.MonthFeasible(c);
            if (feasible || stuck) {
                if (!halving) {
                    step = cur;
                    halving = true;
                }
                // A step of 1 or 2 is kept, which is what finally leaves the month met; a larger
                // one is taken back and retried at half size.
                if (cur > 2) access.UndoTo(t);
            }
            cur = halving ? cur / 2 : cur * 2;
            cur = std::max(cur, 1);
            // When nothing moves any more, smaller steps would not help either: the month is given
            // up unmet and the search goes on to the next one.
            if (stuck && !feasible) cur = 1;
            done = cur <= 1 && (feasible || stuck);
        }
    }
}

// Mobs start unticked, so a run changes only those the user chooses.
void TModifyLwt::FillObjectList() {
    Clear();
    TPlan& plan = *Plan();
    const TEnterpriseList& enterprises = plan.Enterprises();
    for (int i = 0; i < enterprises.MobCount(); ++i) {
        TMob& mob = *enterprises.GetMob(i);
        auto item = std::make_unique<TModifyLwtMob>();
        item->Name = mob.LongName();
        item->Selected = false;
        item->ImageIndex = 6;
        const auto values = modifyLwtValues(plan, mob);
        {
            const std::lock_guard<std::mutex> lock(ProfileLock());
            modifyLwtStore(item->Before(), values);
        }
        item->FRangeMax = mob.DisplayRangeMax();
        Add(std::move(item));
    }
}

// The plan is read before the lock is taken, so the plot waits only for the copying. The smaller
// of the two counts keeps the index valid in both lists.
void TModifyLwt::UpdateDisplayData() {
    TPlan& plan = *Plan();
    const TEnterpriseList& enterprises = plan.Enterprises();
    const int count = std::min(Count(), enterprises.MobCount());
    std::vector<std::vector<ModifyLwtMonthValues>> values;
    for (int i = 0; i < count; ++i) values.push_back(modifyLwtValues(plan, *enterprises.GetMob(i)));
    {
        const std::lock_guard<std::mutex> lock(ProfileLock());
        for (int i = 0; i < count; ++i)
            modifyLwtStore(GetItem(i)->After(), values[static_cast<std::size_t>(i)]);
    }
    // Raised after the lock is released: the mutex is not recursive, and a handler that reads the
    // profiles would otherwise block on it.
    Progress();
}

// The result keeps a reference to the plan, which must outlive it.
std::unique_ptr<TModifyLwtAccess> MakeModifyLwtPlanAccess(TPlan& plan) {
    return std::make_unique<ModifyLwtPlanAccess>(plan);
}

void TModifyLwt::Execute() {
    ModifyLwtPlanAccess access(*Plan());
    ModifyLwtSearch(access, SearchRun());
}

// The callbacks capture this worker, so the run must not outlive it. Item indices serve directly
// as mob indices, and the calendar's run needs at least one month.
TModifyLwtRun TModifyLwt::SearchRun() {
    TPlan& plan = *Plan();
    TModifyLwtRun run;
    const TMonthList& months = plan.Cal()->Display()->Months();
    for (int i = 0; i < months.Count(); ++i) run.Months.push_back(months.GetMonth(i)->Code());
    run.FirstRunMonth = plan.Cal()->Run()->Months().First()->Code();
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->Selected) run.Mobs.push_back(i);
    run.Terminated = [this] { return Terminated(); };
    run.SetProgress = [this](float pos) { SetProgressPos(pos); };
    run.AfterMob = [this] { UpdateDisplayData(); };
    return run;
}

// This tool fills both axes and shows the progress bar, which its search moves through
// SetProgressPos.
void TfrmModifyLwt::InitTool() {
    FObjectName = "mob";
    FActionName = "reduced";
    FUndoString = "Reduce Live Weights / Intake";
    FYAxisLabel1 = "Lwt kg";
    FYAxisLabel2 = "Intake kgDM / hd / d";
    FBottomCaption = "(Solid line=Weight       Dotted line=Intake)";
    FModifyClass = [] { return std::make_unique<TModifyLwt>(); };
    ProgressBarVisible = true;
}

}  // namespace verdane
