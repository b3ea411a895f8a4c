#pragma once

#include "shell/FrameReport.h"

#include <memory>

namespace verdane {

class TExpensePlan;
class TFrameExpenseYears;
class TPlan;

// One expense plan: a host of the plan's seasons screen, which it makes once, owns and hands
// the plan and its lock on every refresh. Its own grid is not shown.
class TFrameExpensePlan : public TFrameReport {
public:
    TFrameExpensePlan();
    ~TFrameExpensePlan() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TFrameExpenseYears& Years() const { return *FFrame; }
    TExpensePlan* ExpensePlan() const { return FExp; }
    TPlan* WorkingPlan() const { return FPlan; }
    bool CanEdit() const { return FCanEdit; }

    void Refresh() override;
    void RefreshColor() override;
    void TidyUp() override;

private:
    std::unique_ptr<TFrameExpenseYears> FFrame;
    TExpensePlan* FExp = nullptr;
    TPlan* FPlan = nullptr;
    bool FCanEdit = true;
};

}  // namespace verdane
