#pragma once

#include "Common/SharedTypes.h"
#include "screens/17-dialogs/FModify.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace verdane {

class TMob;
class TPlan;

// What the live-weight search reads and changes of the mobs, by mob index across enterprises,
// besides the feasibility, snapshot and undo of every search.
class TModifyLwtAccess : public TModifyAccess {
public:
    // The cow model sets the mob's intake in the month.
    virtual bool CowModel(int mob, std::int32_t code) = 0;
    virtual float GetDMRemoved(int mob, TDairyState state, std::int32_t code) = 0;
    virtual void SetDMRemoved(int mob, TDairyState state, std::int32_t code, float x) = 0;
    // The start live weight of the mob's month (kg).
    virtual float StartLwt(int mob, std::int32_t code) = 0;
    virtual float GetBwg(int mob, std::int32_t code) = 0;
    virtual void SetBwg(int mob, std::int32_t code, float x) = 0;
};

// One run of the live-weight search: the display months, the run's first month, the ticked
// mobs, and what it reports.
struct TModifyLwtRun {
    std::vector<std::int32_t> Months;
    std::int32_t FirstRunMonth = 0;
    std::vector<int> Mobs;
    std::function<bool()> Terminated;
    std::function<void(float pos)> SetProgress;
    // After the two months of a mob were changed.
    std::function<void()> AfterMob;
};

// Month by month, lowers the ticked mobs' gains (or, where the cow model sets the intake, their
// diets' DM removed) in steps that double until the month is met and then halve back, undoing
// every overshooting step above 2; the first good step starts the next month.
void ModifyLwtSearch(TModifyLwtAccess& access, const TModifyLwtRun& run);

// The search's reads and changes over a plan's mobs in enterprise order.
std::unique_ptr<TModifyLwtAccess> MakeModifyLwtPlanAccess(TPlan& plan);

class TModifyLwtMob : public TModifyObject {
public:
    float RangeMax() const override { return FRangeMax; }
    float FRangeMax = 0;
};

// The live-weight worker: one item per mob of the plan in enterprise order.
class TModifyLwt : public TModify {
public:
    void FillObjectList() override;
    void UpdateDisplayData() override;
    void Execute() override;
    // The search's run over the plan's display months for the ticked items, reporting to this
    // worker.
    TModifyLwtRun SearchRun();
    TModifyLwtMob* GetItem(int index) const {
        return static_cast<TModifyLwtMob*>(TModify::GetItem(index));
    }
};

// "Reduce Live Weights / Intake".
class TfrmModifyLwt : public TfrmModify {
public:
    void InitTool() override;
};

}  // namespace verdane
