#pragma once

#include "screens/17-dialogs/FModify.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace verdane {

class TPlan;

// What the pasture growth search reads and changes of the pastoral blocks, by block index,
// besides the feasibility, snapshot and undo of every search.
class TModifyPGRAccess : public TModifyAccess {
public:
    // The block's average daily growth in the month (kg DM/ha/day).
    virtual float GetDaily(int block, std::int32_t code) = 0;
    // Sets the block's growth on every day of the month.
    virtual void SetDaily(int block, std::int32_t code, float x) = 0;
    // The block's growth total over the display range, and setting it spread evenly.
    virtual float GetTotal(int block) = 0;
    virtual void SetTotal(int block, float x) = 0;
};

// One run of the pasture growth search: the display months, whether the farm is long-term, the
// ticked blocks, and what it reports.
struct TModifyPGRRun {
    std::vector<std::int32_t> Months;
    bool LongTerm = false;
    std::vector<int> Blocks;
    std::function<bool()> Terminated;
    // After each round of raising and each lowering step.
    std::function<void()> Update;
};

// Raises the growth of the months before and of every infeasible display month by 1 kg DM/ha/day
// for at most 100 rounds while the display range is infeasible; then, when it is feasible, lowers
// the display range's totals by 100, 20, 5 and 1 kg DM/ha while it stays feasible, taking back
// the step that made it infeasible.
void ModifyPGRSearch(TModifyPGRAccess& access, const TModifyPGRRun& run);

std::unique_ptr<TModifyPGRAccess> MakeModifyPGRPlanAccess(TPlan& plan);

class TModifyPGRBlock : public TModifyObject {
public:
    float RangeMax() const override { return 110.0f; }
};

// The pasture growth worker: one item per pastoral block in group order.
class TModifyPGR : public TModify {
public:
    void FillObjectList() override;
    void UpdateDisplayData() override;
    void Execute() override;
    TModifyPGRRun SearchRun();
};

// "Increase Pasture Growth", or "Reduce Pasture Growth" on a plan feasible over its display.
class TfrmModifyPGR : public TfrmModify {
public:
    void InitTool() override;
};

}  // namespace verdane
