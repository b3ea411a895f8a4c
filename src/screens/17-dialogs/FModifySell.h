#pragma once

#include "screens/17-dialogs/FModify.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace verdane {

class TPlan;

// What the sell search reads and changes of the mobs, by mob index across enterprises, besides
// the feasibility, snapshot and undo of every search.
class TModifySellAccess : public TModifyAccess {
public:
    // The mob's head count at the end of the month.
    virtual std::int32_t ClosingNumber(int mob, std::int32_t code) = 0;
    // The total sold by the sales of the mob's month.
    virtual std::int32_t GetSaleNumber(int mob, std::int32_t code) = 0;
    virtual void SetSaleNumber(int mob, std::int32_t code, std::int32_t value) = 0;
};

// One run of the sell search: the display months, the ticked mobs and what it reports.
struct TModifySellRun {
    std::vector<std::int32_t> Months;
    std::vector<int> Mobs;
    std::function<bool()> Terminated;
    // After every 5 % round.
    std::function<void()> AfterStep;
};

// From the second display month on, while a month is not feasible, raises the sales of the month
// before to 5 % more of that month's closing number, up to 100 %; larger sales are kept.
void ModifySellSearch(TModifySellAccess& access, const TModifySellRun& run);

// The search's reads and changes over a plan's mobs in enterprise order.
std::unique_ptr<TModifySellAccess> MakeModifySellPlanAccess(TPlan& plan);

class TModifySellMob : public TModifyObject {
public:
    float RangeMax() const override { return FRangeMax; }
    float FRangeMax = 0;
};

// The sell worker: one item per mob of the plan in enterprise order.
class TModifySell : public TModify {
public:
    void FillObjectList() override;
    void UpdateDisplayData() override;
    void Execute() override;
    TModifySellRun SearchRun();
    TModifySellMob* GetItem(int index) const {
        return static_cast<TModifySellMob*>(TModify::GetItem(index));
    }
};

// "Sell Stock".
class TfrmModifySell : public TfrmModify {
public:
    void InitTool() override;
};

}  // namespace verdane
