/*
 * Adjusts the pasture growth of the ticked blocks until the display range is only just feasible.
 * The search first raises daily growth around infeasible months, then lowers the range totals in
 * ever finer steps, reaching the plan only through an access object. It changes the live plan and
 * uses a snapshot before each lowering to take back the one that went too far. The worker supplies
 * the months, the ticked block indexes and the callbacks, and copies growth into the profiles
 * under their lock. Items must stay in block group order, since their indexes select the blocks.
 */
#include "screens/17-dialogs/FModifyPGR.h"

#include "Common/Calendar.h"
#include "Common/UndoClock.h"
#include "Common/UndoDaily.h"
#include "farm/BlockGroup.h"
#include "farm/Blocks.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "pasture/ModelPeriodListSet.h"

#include <algorithm>
#include <mutex>

namespace verdane {

namespace {

// The codes keep display order, which the search relies on when it steps back to earlier months by
// index.
std::vector<std::int32_t> modifyPGRDisplayMonths(TPlan& plan) {
    std::vector<std::int32_t> codes;
    const TMonthList& months = plan.Cal()->Display()->Months();
    for (int i = 0; i < months.Count(); ++i) codes.push_back(months.GetMonth(i)->Code());
    return codes;
}

bool modifyPGRDisplayFeasible(TPlan& plan) {
    return plan.ModelPeriods().AllUnits().Display().Feasible();
}

class ModifyPGRPlanAccess final : public TModifyPGRAccess {
public:
    explicit ModifyPGRPlanAccess(TPlan& plan) : m_plan(plan) {}

    bool MonthFeasible(std::int32_t code) override {
        TModelPeriodSet* set = m_plan.ModelPeriods().AllUnits().GetMonthByCode(code, 0);
        return !set || set->Feasible();
    }
    bool DisplayFeasible() override { return modifyPGRDisplayFeasible(m_plan); }
    double Snapshot() override {
        const double moment = UndoNow();
        m_plan.SaveSnapshot();
        return moment;
    }
    void UndoTo(double moment) override { m_plan.Undo(moment); }

    float GetDaily(int block, std::int32_t code) override {
        return Block(block).PGRDaily().GetDailyByMonth(code, 0);
    }
    void SetDaily(int block, std::int32_t code, float x) override {
        Block(block).PGRDaily().SetDailyByMonth(code, 0, x);
    }
    float GetTotal(int block) override {
        const TMonthRange& range = *m_plan.Cal()->Display();
        return Block(block).PGRDaily().GetTotalBetween(range.StartDateInt(), range.EndDateInt());
    }
    // The block's seasonal curve keeps its shape: every day is scaled so that the range adds to
    // x (never below 0). A range that grows nothing cannot be lowered.
    void SetTotal(int block, float x) override {
        const TMonthRange& range = *m_plan.Cal()->Display();
        TDailySingle& growth = Block(block).PGRDaily();
        const float total = growth.GetTotalBetween(range.StartDateInt(), range.EndDateInt());
        // Without growth there is no curve to scale and the division below would have a zero
        // divisor.
        if (!(total > 0.0f)) return;
        // Lowering a total of 8000 to 7900 scales each day by 0.9875. A request below zero, such
        // as 60 less 100, gives factor 0 and clears the range.
        const double factor = std::max(0.0, static_cast<double>(x) / static_cast<double>(total));
        growth.ScaleBetween(range.StartDateInt(), range.EndDateInt(), static_cast<float>(factor));
    }

private:
    TPastoralBlock& Block(int index) const { return *m_plan.Blocks().Pastoral().GetBlock(index); }
    TPlan& m_plan;
};

void modifyPGRStore(TModifyProfile& profile, TPastoralBlock& block,
                    const std::vector<std::int32_t>& months) {
    for (const std::int32_t code : months) {
        const float daily = block.PGRDaily().GetDailyByMonth(code, 0);
        profile.SetStartValue(1, code, daily);
        profile.SetEndValue(1, code, daily);
    }
}

}  // namespace

void ModifyPGRSearch(TModifyPGRAccess& access, const TModifyPGRRun& run) {
    const int n = static_cast<int>(run.Months.size());
    const auto terminated = [&run] { return run.Terminated && run.Terminated(); };
    const auto update = [&run] {
        if (run.Update) run.Update();
    };
    if (!access.DisplayFeasible()) {
        // Feasibility is read again each round; after 100 rounds the raising gives up and the
        // growth added so far stays.
        for (int round = 0; round < 100 && !access.DisplayFeasible(); ++round) {
            for (int j = 0; j < n; ++j) {
                if (access.MonthFeasible(run.Months[static_cast<std::size_t>(j)])) continue;
                // Growth is raised in the infeasible month and the two before it. Neighbouring
                // infeasible months overlap, so a month can gain more than 1 in the same round.
                for (int k = j - 2; k <= j; ++k) {
                    int index = k;
                    // A long-term plan wraps round the year: for the first month, -2 and -1 become
                    // 10 and 11. Other plans have no earlier display month to raise.
                    if (index < 0) {
                        if (!run.LongTerm) continue;
                        index += 12;
                    }
                    // A wrapped index can lie past the end when fewer than 12 months are
                    // displayed.
                    if (index >= n) continue;
                    const std::int32_t code = run.Months[static_cast<std::size_t>(index)];
                    for (const int b : run.Blocks)
                        access.SetDaily(b, code, access.GetDaily(b, code) + 1.0f);
                }
            }
            if (terminated()) break;
            update();
        }
    }
    // Raising that succeeded goes on into the lowering below, which trims what the last round
    // added beyond need.
    if (!access.DisplayFeasible()) return;
    // Each step size starts from the last feasible total left by the one before. With one block at
    // 1000 and a limit of 873, the totals settle at 900, 880, 875 and then 873.
    for (const float step : {100.0f, 20.0f, 5.0f, 1.0f}) {
        bool changed = false;
        double moment = 0;
        while (access.DisplayFeasible()) {
            // Taken while the range is feasible, so the moment always marks the latest feasible
            // state.
            moment = access.Snapshot();
            changed = true;
            bool lowered = false;
            for (const int b : run.Blocks) {
                const float before = access.GetTotal(b);
                access.SetTotal(b, before - step);
                // Compares the total read back, not the one asked for, because a block without
                // growth ignores the request.
                lowered = lowered || access.GetTotal(b) < before;
            }
            // Blocks that grow nothing any more: feasible without growth, nothing to lower.
            if (!lowered || terminated()) break;
            update();
        }
        // Takes back the last lowering, which is the one that broke feasibility when the loop
        // ended on its condition. After a stop request it is taken back too, even if the range was
        // still feasible.
        if (changed) access.UndoTo(moment);
    }
}

std::unique_ptr<TModifyPGRAccess> MakeModifyPGRPlanAccess(TPlan& plan) {
    return std::make_unique<ModifyPGRPlanAccess>(plan);
}

void TModifyPGR::FillObjectList() {
    Clear();
    TPlan& plan = *Plan();
    const TPastoralBlockGroup& group = plan.Blocks().Pastoral();
    const std::vector<std::int32_t> months = modifyPGRDisplayMonths(plan);
    for (int i = 0; i < group.Count(); ++i) {
        TPastoralBlock& block = *group.GetBlock(i);
        auto item = std::make_unique<TModifyPGRBlock>();
        item->Name = block.Name();
        item->Selected = true;
        item->ImageIndex = 0;
        {
            // The profiles are shared, so they are written only under this lock.
            const std::lock_guard<std::mutex> lock(ProfileLock());
            modifyPGRStore(item->Before(), block, months);
        }
        Add(std::move(item));
    }
}

void TModifyPGR::UpdateDisplayData() {
    TPlan& plan = *Plan();
    const TPastoralBlockGroup& group = plan.Blocks().Pastoral();
    const std::vector<std::int32_t> months = modifyPGRDisplayMonths(plan);
    {
        const std::lock_guard<std::mutex> lock(ProfileLock());
        // Bounded by both counts, so neither a missing item nor a missing block is read.
        for (int i = 0; i < Count() && i < group.Count(); ++i)
            modifyPGRStore(GetItem(i)->After(), *group.GetBlock(i), months);
    }
    Progress();
}

TModifyPGRRun TModifyPGR::SearchRun() {
    TPlan& plan = *Plan();
    TModifyPGRRun run;
    run.Months = modifyPGRDisplayMonths(plan);
    run.LongTerm = plan.LongTerm();
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->Selected) run.Blocks.push_back(i);
    // Polled once per round of raising or lowering, so a stop takes effect between whole rounds
    // and not between blocks.
    run.Terminated = [this] { return Terminated(); };
    run.Update = [this] { UpdateDisplayData(); };
    return run;
}

void TModifyPGR::Execute() {
    ModifyPGRPlanAccess access(*Plan());
    ModifyPGRSearch(access, SearchRun());
}

void TfrmModifyPGR::InitTool() {
    FObjectName = "block";
    FActionName = "adjusted";
    // Uses the same display test that picks the search's first phase, read when the dialog is set
    // up; the search tests again when it runs.
    FUndoString =
        modifyPGRDisplayFeasible(*Plan) ? "Reduce Pasture Growth" : "Increase Pasture Growth";
    FYAxisLabel1 = "kgDM / ha / d";
    FYAxisLabel2.clear();
    FModifyClass = [] { return std::make_unique<TModifyPGR>(); };
}

}  // namespace verdane
