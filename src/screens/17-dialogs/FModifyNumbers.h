#pragma once

#include "screens/17-dialogs/FModify.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TEventList;
class TPlan;

// What the numbers search reads and changes of the enterprises, by enterprise index, besides the
// feasibility, snapshot and undo of every search.
class TModifyNumbersAccess : public TModifyAccess {
public:
    // Scales the event numbers of every mob of the enterprise by the factor.
    virtual void Scale(int enterprise, float factor) = 0;
    // The largest event number that scaling the enterprise changes.
    virtual std::int64_t LargestNumber(int enterprise) = 0;
};

// One run of the numbers search: raise (the whole run is feasible) or lower, the ticked
// enterprises, and what follows every scaling.
struct TModifyNumbersRun {
    bool Raise = false;
    std::vector<int> Enterprises;
    std::function<void()> AfterStep;
};

// How a numbers search ended. Met: the numbers were changed to the largest feasible found.
// NoFeasibleNumbers: no factor tried kept the display range feasible; NoLimit: the range stayed
// feasible through every doubling allowed. In both the plan is put back as it was, since no
// stock at all, or millions of times the stock, is no answer a user can act on.
enum class TModifyNumbersOutcome : std::uint8_t { Met, NoFeasibleNumbers, NoLimit };

// Raising doubles the numbers while the display range stays feasible (at most 21 times, and
// never past the largest 32-bit number); a doubling that fails, or lowering, bisects the factor
// of the numbers over [0, 1] and keeps the largest factor found feasible.
TModifyNumbersOutcome ModifyNumbersSearch(TModifyNumbersAccess& access,
                                          const TModifyNumbersRun& run);

// What the dialog tells the user of an outcome that is not Met.
std::string ModifyNumbersUnmetText(TModifyNumbersOutcome outcome);

// The search's reads and changes over a plan's enterprises.
std::unique_ptr<TModifyNumbersAccess> MakeModifyNumbersPlanAccess(TPlan& plan);

// The largest number that TEventList.Scale changes: the opening, acquisitions and disposal
// number rules.
std::int64_t LargestScaledNumber(const TEventList& events);

class TModifyNumbersEnterprise : public TModifyObject {
public:
    float RangeMax() const override { return FRangeMax; }
    float FRangeMax = 0;
};

// The numbers worker: one item per enterprise of the plan.
class TModifyNumbers : public TModify {
public:
    void FillObjectList() override;
    void UpdateDisplayData() override;
    void Execute() override;
    // The search's run for the ticked items, its direction read from the plan now.
    TModifyNumbersRun SearchRun();
    TModifyNumbersEnterprise* GetItem(int index) const {
        return static_cast<TModifyNumbersEnterprise*>(TModify::GetItem(index));
    }
};

// "Increase Numbers" on a plan feasible over its whole run, else "Reduce Numbers".
class TfrmModifyNumbers : public TfrmModify {
public:
    void InitTool() override;
};

}  // namespace verdane
