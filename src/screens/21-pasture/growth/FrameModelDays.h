#pragma once

#include "shell/FrameReport.h"

namespace verdane {

struct TFarmDay;
class TPlan;
class TReportCell;

// The whole-farm pasture model's day records over the run, one row per day: base and adjusted
// growth rates with their gross and net growth, and the decay. Read-only; for a farm (its
// working plan) or a plan.
class TFrameModelDays : public TFrameReport {
public:
    TFrameModelDays();
    ~TFrameModelDays() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TPlan* Plan() const { return FPlan; }
    int RowCount() const { return m_rowCount; }

    // Column 1 to 7 of a day record.
    static float ColumnValue(int col, const TFarmDay& day);

    void Refresh() override;

    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);

private:
    TPlan* FPlan = nullptr;
    int m_rowCount = 0;
};

}  // namespace verdane
