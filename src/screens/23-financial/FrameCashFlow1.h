#pragma once

#include "screens/23-financial/StatementGrid.h"

#include <memory>

namespace verdane {

class TCalendar;
class TPlan;
class TProfitabilityFarm;

// The page "cash flow": the cash lines of a plan's extended profitability statement month by
// month over the display range, with expense group subtotals and a total column. Owns its
// statement; the plan and calendar are the farm's. Edits nothing.
class TFrameCashFlow1 : public TFrameStatement {
public:
    TFrameCashFlow1();
    ~TFrameCashFlow1() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;

    // The cell callbacks of the column-header and data bands.
    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);

    // The money of the row's tag in display month Month (0-based) by the sharing choice; false
    // when the plan has no financial result for that month (an empty cell).
    bool MonthValue(const TReportRow& Row, int Month, double& Value) const;

    TProfitabilityFarm& Rows() const { return *FRows; }
    TPlan* Plan() const { return FPlan; }
    int ColCount() const;

private:
    int monthCount() const;

    TPlan* FPlan = nullptr;
    TCalendar* FCal = nullptr;
    std::unique_ptr<TProfitabilityFarm> FRows;
};

}  // namespace verdane
