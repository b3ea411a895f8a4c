#pragma once

#include "shell/FrameReport.h"

#include <string>
#include <vector>

namespace verdane {

class TFarmContext;
class TPlan;
class TReportCell;
class TSupplement;

// The money of the supplements of a farm's working plan or of a plan over the display range:
// capital value of the opening and closing stock, purchase, production, regrassing and total
// costs and sale income, one row per supplement that holds something, and their total. Read-only.
class TFrameSuppFinancial : public TFrameReport {
public:
    TFrameSuppFinancial();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TPlan* Plan() const { return FPlan; }
    const std::vector<TSupplement*>& Listed() const { return FList; }
    // The money of a column (1 to 7) for a listed supplement.
    float ColumnValue(TSupplement& supplement, int col) const;

    void Refresh() override;

    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);
    void GetTotalCell(TReportCell& cell);

private:
    TPlan* FPlan = nullptr;
    TFarmContext* FContext = nullptr;
    std::vector<TSupplement*> FList;
    std::string FWidest;
};

}  // namespace verdane
