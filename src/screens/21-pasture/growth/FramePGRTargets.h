#pragma once

#include "shell/FramePlotReport.h"

namespace verdane {

class TCalendar;
class TModelPeriod;
class TModelPeriodList;
class TReportCell;

// The pasture model's target composition of the sward (green, stem and dead percentages)
// beside the composition it reached and the decay rate, one row per model period of the whole
// run. Read-only; for a pastoral block, a farm (its working plan) or a plan. The denominator
// choice is one value for every such screen of the running program.
class TFramePGRTargets : public TFramePlotReport {
public:
    TFramePGRTargets();
    ~TFramePGRTargets() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TModelPeriodList* ModelPeriods() const { return FModelPeriods; }
    TCalendar* Cal() const { return FCal; }
    int MaxRow() const { return FMaxRow; }
    int MaxCol() const { return FMaxCol; }
    int Denom() const { return FDenom; }
    void SetDenom(int value) { FDenom = value; }

    // Column 1 to 7 of a model period.
    static float ColumnValue(int col, TModelPeriod& period);

    void Refresh() override;

    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);

private:
    TModelPeriodList* FModelPeriods = nullptr;
    TCalendar* FCal = nullptr;
    int FMaxRow = -1;
    int FMaxCol = 7;
    int FDenom = 0;
};

}  // namespace verdane
