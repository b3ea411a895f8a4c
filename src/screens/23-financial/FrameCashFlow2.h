#pragma once

#include "screens/23-financial/StatementGrid.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace verdane {

class TCalendar;
class TFarmContext;
class TPlan;
class TPlanFinancialData;
class TPlanFinancialPeriodList;
class TProfitLossFarm;

// The page "cash forecast": the cash lines of the profit and loss statement month by month over
// the display range, of one plan or of all open farms summed, with a total column. Owns its
// statement; the plans, lists, calendar and context are the farms'. Edits nothing.
class TFrameCashFlow2 : public TFrameStatement {
public:
    TFrameCashFlow2();
    ~TFrameCashFlow2() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;

    // The cell callbacks of the column-header, data and footnote bands.
    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetFootNoteCell(RAdudIvaruv& Sender, TReportCell& Cell);

    // The money of the row's tag in display month Month (0-based) by the sharing choice; false
    // when no plan shown has a financial result for that month (an empty cell).
    bool MonthValue(const TReportRow& Row, int Month, double& Value) const;

    TProfitLossFarm& Rows() const { return *FRows; }
    std::int32_t ColCount() const { return FColCount; }
    TPlanFinancialPeriodList* FinancialPeriods() const { return FFinancialPeriods; }

private:
    int monthCount() const;

    TPlanFinancialData* FData = nullptr;
    TPlanFinancialPeriodList* FFinancialPeriods = nullptr;
    std::int32_t FColCount = 7;
    std::unique_ptr<TProfitLossFarm> FRows;
    TCalendar* FCal = nullptr;
    TFarmContext* FContext = nullptr;
    // All farms: every open farm's working plan, whose months the month cells sum with the farm's
    // year offset; empty outside all-farms mode.
    std::vector<TPlan*> FOffsetPlans;
};

}  // namespace verdane
