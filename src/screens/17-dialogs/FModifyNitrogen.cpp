/*
 * Adds nitrogen events ahead of the first infeasible month of a plan, then scales them down to
 * about the smallest rate that still keeps the display range feasible. TModifyNitrogen builds the
 * run from the ticked blocks and the entered response, and ModifyNitrogenSearch works on the plan
 * through an access object. Trials are bracketed by a snapshot and an undo, and the update
 * callback refills the After profiles between the two, so the plot shows attempts that are later
 * taken back. The dialog passes the response to the worker before the run starts, since SearchRun
 * copies it.
 */
#include "screens/17-dialogs/FModifyNitrogen.h"

#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "Common/UndoClock.h"
#include "farm/BlockGroup.h"
#include "farm/Blocks.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "land/CoverLog.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "land/NitrogenList.h"
#include "pasture/ModelPeriodListSet.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace verdane {

namespace {

// Keeps the calendar's order; the search treats the front entry as the start of the range.
std::vector<std::int32_t> modifyNitrogenDisplayMonths(TPlan& plan) {
    std::vector<std::int32_t> codes;
    const TMonthList& months = plan.Cal()->Display()->Months();
    for (int i = 0; i < months.Count(); ++i) codes.push_back(months.GetMonth(i)->Code());
    return codes;
}

class ModifyNitrogenPlanAccess final : public TModifyNitrogenAccess {
public:
    explicit ModifyNitrogenPlanAccess(TPlan& plan) : m_plan(plan) {}

    bool MonthFeasible(std::int32_t code) override {
        TModelPeriodSet* set = m_plan.ModelPeriods().AllUnits().GetMonthByCode(code, 0);
        return !set || set->Feasible();
    }
    bool DisplayFeasible() override {
        return m_plan.ModelPeriods().AllUnits().Display().Feasible();
    }
    double Snapshot() override {
        const double moment = UndoNow();
        m_plan.SaveSnapshot();
        return moment;
    }
    void UndoTo(double moment) override { m_plan.Undo(moment); }

    // Looks at the covers of the whole plan, so one cover rules the month out for all blocks.
    bool CoverIn(std::int32_t code) override { return m_plan.Covers().GetAnyByMonth(code, 0); }
    // The area is the one at the month's start; without a land period there it is 0, and the
    // search skips the block.
    float PastureArea(int block, std::int32_t code) override {
        TLandPeriod* period =
            Block(block).LandPeriods().AllUnits().GetByDate(SubMonthStartDateInt(code, 0));
        return period ? period->Data().Area().Pasture() : 0.0f;
    }
    // Takes the mark off events already present, so that ScaleAutoCreated leaves their rates
    // alone.
    void ClearAutoCreated(int block) override {
        TNitrogenList& list = Block(block).Nitrogen();
        for (int i = 0; i < list.Count(); ++i) list.GetNitrogen(i)->SetAutoCreated(false);
    }
    void AddEvent(int block, std::int32_t code, float response) override {
        TPastoralBlock& owner = Block(block);
        // If the month already has an event, it is reused and its days, area, rate and response
        // are overwritten.
        TNitrogen& event = owner.Nitrogen().FindOrCreateNitrogen(code);
        event.SetDays(60);
        event.SetArea(owner.Area());
        event.SetRate(45.0f);
        event.SetResponse(response);
    }
    // Multiplies the current rate, so calls add up: 0.5 and then 0.5 leaves a quarter. The search
    // therefore undoes each trial before the next.
    void ScaleAutoCreated(const std::vector<int>& blocks, float factor) override {
        for (const int b : blocks) {
            TNitrogenList& list = Block(b).Nitrogen();
            for (int i = 0; i < list.Count(); ++i) {
                TNitrogen& event = *list.GetNitrogen(i);
                if (event.AutoCreated()) event.SetRate(event.Rate() * factor);
            }
        }
    }
    // Covers every pastoral block, not just the ticked ones.
    void SortByDate() override {
        const TPastoralBlockGroup& group = m_plan.Blocks().Pastoral();
        for (int b = 0; b < group.Count(); ++b) group.GetBlock(b)->Nitrogen().SortByDate();
    }

private:
    TPastoralBlock& Block(int index) const { return *m_plan.Blocks().Pastoral().GetBlock(index); }
    TPlan& m_plan;
};

// Each display month's summed rate of the block's events.
std::vector<std::pair<std::int32_t, float>> modifyNitrogenSums(
    TPastoralBlock& block, const std::vector<std::int32_t>& months) {
    // Events in the same month add up, such as 45 and 20 to 65; those outside the display months
    // are dropped below.
    std::map<std::int32_t, float> byMonth;
    TNitrogenList& list = block.Nitrogen();
    for (int i = 0; i < list.Count(); ++i) {
        const TNitrogen& event = *list.GetNitrogen(i);
        byMonth[event.MonthCode()] += event.Rate();
    }
    std::vector<std::pair<std::int32_t, float>> sums;
    // Months without events get an explicit 0, which clears a value the profile still holds from
    // an attempt since undone.
    for (const std::int32_t code : months) {
        const auto it = byMonth.find(code);
        sums.emplace_back(code, it == byMonth.end() ? 0.0f : it->second);
    }
    return sums;
}

// Start and end get the same sum, so a month is drawn level. Returns the largest sum, or 0 if
// there is none, for scaling the axis; callers hold the profile lock.
float modifyNitrogenStore(TModifyProfile& profile,
                          const std::vector<std::pair<std::int32_t, float>>& sums) {
    float most = 0;
    for (const auto& [code, sum] : sums) {
        profile.SetStartValue(1, code, sum);
        profile.SetEndValue(1, code, sum);
        most = std::max(most, sum);
    }
    return most;
}

// Sorts every block's events when the search ends, also through an exception.
class ModifyNitrogenSortOnExit {
public:
    explicit ModifyNitrogenSortOnExit(TModifyNitrogenAccess& access) : m_access(access) {}
    ~ModifyNitrogenSortOnExit() { m_access.SortByDate(); }
    ModifyNitrogenSortOnExit(const ModifyNitrogenSortOnExit&) = delete;
    ModifyNitrogenSortOnExit& operator=(const ModifyNitrogenSortOnExit&) = delete;

private:
    TModifyNitrogenAccess& m_access;
};

}  // namespace

void ModifyNitrogenSearch(TModifyNitrogenAccess& access, const TModifyNitrogenRun& run) {
    // Declared first so that each return below, even the one for an empty range, still sorts the
    // events.
    const ModifyNitrogenSortOnExit sorted(access);
    if (run.Months.empty()) return;
    const auto update = [&run] {
        if (run.Update) run.Update();
    };
    // A range feasible at the start needs no nitrogen: only the sort follows.
    if (access.DisplayFeasible()) return;
    {
        const auto problem =
            std::find_if(run.Months.begin(), run.Months.end(),
                         [&](std::int32_t code) { return !access.MonthFeasible(code); });
        // Infeasible as a whole with every month met: there is no month to feed ahead of.
        if (problem == run.Months.end()) return;
        const std::int32_t first = *problem;
        if (run.FirstProblemMonth) run.FirstProblemMonth(first);
        // Done before the first snapshot, so undoing an attempt does not bring the old marks back.
        for (const int b : run.Blocks) access.ClearAutoCreated(b);
        // Offset 0 is the month just before the problem and offset 3 is four months before it.
        const auto attempt = [&](int offset) {
            std::int32_t c = first;
            for (int i = 0; i <= offset; ++i) c = PrevMonthCode(c);
            // Relies on month codes growing with time. In a long-term plan starting in January
            // with the problem in February, offset 3 gives October of the year before, and 12
            // months on is October inside the range. Other plans fall back to the first display
            // month.
            if (c < run.Months.front()) {
                if (run.LongTerm)
                    for (int i = 0; i < 12; ++i) c = NextMonthCode(c);
                else
                    c = run.Months.front();
            }
            // Fails before anything is changed, so no update is needed.
            if (access.CoverIn(c)) return false;
            for (const int b : run.Blocks)
                if (access.PastureArea(b, c) > 0.0f) access.AddEvent(b, c, run.Response);
            const bool feasible = access.DisplayFeasible();
            update();
            return feasible;
        };
        // Tries four months ahead first, then moves outwards on both sides: 3, 5, 2, 6 and 1
        // months ahead.
        static constexpr int offsets[] = {3, 2, 4, 1, 5, 0};
        bool met = false;
        // First round: each month is tried alone and undone if it does not make the range
        // feasible.
        for (const int offset : offsets) {
            const double moment = access.Snapshot();
            if (attempt(offset)) {
                met = true;
                break;
            }
            access.UndoTo(moment);
        }
        // Second round, when no single month was enough: nothing is undone, so the events pile up
        // until the range is feasible or the offsets run out.
        if (!met)
            for (const int offset : offsets)
                if (attempt(offset)) break;
    }
    // If even all the attempts together fall short, the events stay at their full rate.
    if (!access.DisplayFeasible()) return;
    float lo = 0;
    float hi = 1;
    float best = 1;
    // Bisects the factor, with hi the lowest value found feasible and lo the highest found not to
    // be, or the untested 0. The width halves from 1 to 1/256 in 8 trials, so the limit of 21 is
    // not reached. If 0.6 is the true limit, best ends at 0.6015625 and a rate of 45 at about
    // 27.1.
    for (int trial = 0; trial < 21 && hi - lo >= 0.005f; ++trial) {
        const double moment = access.Snapshot();
        const float mid = (lo + hi) / 2;
        access.ScaleAutoCreated(run.Blocks, mid);
        const bool feasible = access.DisplayFeasible();
        update();
        // Undone even when feasible, because the next factor must apply to the full rates again.
        access.UndoTo(moment);
        if (feasible) {
            best = mid;
            hi = mid;
        } else {
            lo = mid;
        }
    }
    access.ScaleAutoCreated(run.Blocks, best);
}

std::unique_ptr<TModifyNitrogenAccess> MakeModifyNitrogenPlanAccess(TPlan& plan) {
    return std::make_unique<ModifyNitrogenPlanAccess>(plan);
}

// A response of 0 counts as nothing selected, however many blocks are ticked.
bool TModifyNitrogen::AnySelected() const {
    return TModify::AnySelected() && Response() > 0.0f;
}

void TModifyNitrogen::FillObjectList() {
    Clear();
    TPlan& plan = *Plan();
    const TPastoralBlockGroup& group = plan.Blocks().Pastoral();
    const std::vector<std::int32_t> months = modifyNitrogenDisplayMonths(plan);
    for (int i = 0; i < group.Count(); ++i) {
        TPastoralBlock& block = *group.GetBlock(i);
        auto item = std::make_unique<TModifyNitrogenBlock>();
        item->Name = block.Name();
        item->Selected = true;
        item->ImageIndex = 0;
        const auto sums = modifyNitrogenSums(block, months);
        {
            const std::lock_guard<std::mutex> lock(ProfileLock());
            const float most = modifyNitrogenStore(item->Before(), sums);
            // Leaves a fifth of headroom and never a flat axis: a largest sum of 45 gives 54, and
            // no events give 1.2.
            item->SetRangeMax(1.2f * std::max(1.0f, most));
        }
        Add(std::move(item));
    }
}

// Sums are gathered before locking, and Progress runs after the lock is released so that its
// handler may take it.
void TModifyNitrogen::UpdateDisplayData() {
    TPlan& plan = *Plan();
    const TPastoralBlockGroup& group = plan.Blocks().Pastoral();
    const std::vector<std::int32_t> months = modifyNitrogenDisplayMonths(plan);
    const int count = std::min(Count(), group.Count());
    std::vector<std::vector<std::pair<std::int32_t, float>>> sums;
    for (int i = 0; i < count; ++i) sums.push_back(modifyNitrogenSums(*group.GetBlock(i), months));
    {
        const std::lock_guard<std::mutex> lock(ProfileLock());
        for (int i = 0; i < count; ++i) {
            TModifyNitrogenBlock& item = *GetItem(i);
            const float most = modifyNitrogenStore(item.After(), sums[static_cast<std::size_t>(i)]);
            // The axis only grows during a run: after 54, a trial peaking at 20 would need 24 but
            // leaves it at 54.
            item.SetRangeMax(std::max(item.RangeMax(), 1.2f * most));
        }
    }
    Progress();
}

// Copies the ticks and the response as they stand now; later edits do not reach a running search.
// The callbacks need this worker to stay alive.
TModifyNitrogenRun TModifyNitrogen::SearchRun() {
    TPlan& plan = *Plan();
    TModifyNitrogenRun run;
    run.Months = modifyNitrogenDisplayMonths(plan);
    run.LongTerm = plan.LongTerm();
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->Selected) run.Blocks.push_back(i);
    run.Response = Response();
    run.Update = [this] { UpdateDisplayData(); };
    run.FirstProblemMonth = [this](std::int32_t code) { FFirstProblemMonth = code; };
    return run;
}

void TModifyNitrogen::Execute() {
    ModifyNitrogenPlanAccess access(*Plan());
    ModifyNitrogenSearch(access, SearchRun());
}

// The cast holds because InitTool's factory creates this type; the result is null while there is
// no worker.
TModifyNitrogen* TfrmModifyNitrogen::worker() const {
    return static_cast<TModifyNitrogen*>(Data());
}

// There is one curve only, so the right axis label is cleared.
void TfrmModifyNitrogen::InitTool() {
    FObjectName = "block";
    FActionName = "fertilised";
    FUndoString = "Add Nitrogen";
    FYAxisLabel1 = "kg N / ha";
    FYAxisLabel2.clear();
    FModifyClass = [] { return std::make_unique<TModifyNitrogen>(); };
}

// The response goes in ahead of the base handler because AnySelected depends on it; without a
// worker this step is skipped.
void TfrmModifyNitrogen::FormShow() {
    if (TModifyNitrogen* data = worker()) data->SetResponse(10.0f);
    TfrmModify::FormShow();
}

// The list click is replayed because the response decides AnySelected: entering 0 has to change
// whether Go is enabled, just as unticking would.
void TfrmModifyNitrogen::edtResponseValidate() {
    edtResponse.Value = std::clamp(edtResponse.Value, 0.0f, TModifyResponseField::RangeMax);
    if (TModifyNitrogen* data = worker()) data->SetResponse(edtResponse.Value);
    ListView1Click();
}

// Must come before the base handler, which starts the run that reads the response.
void TfrmModifyNitrogen::btnGoClick() {
    if (TModifyNitrogen* data = worker()) data->SetResponse(edtResponse.Value);
    TfrmModify::btnGoClick();
}

// Once the run has ended the response no longer has any effect, so its field is hidden.
void TfrmModifyNitrogen::DataTerminate() {
    edtResponse.Visible = false;
    TfrmModify::DataTerminate();
}

}  // namespace verdane
