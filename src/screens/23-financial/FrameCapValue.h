#pragma once

#include "screens/23-financial/StatementGrid.h"

#include <cstdint>
#include <string>
#include <vector>

namespace verdane {

class TCalendar;
class TFarmContext;
class TPlan;
class TPlanFinancialPeriodList;

// One line of the capital value table: a farm, mob, enterprise or the supplements, or the total.
// A value that cannot be found (a farm whose run misses a display end) is absent.
struct TCapValueLine {
    std::string Name;
    bool HasOpen = false;
    bool HasClose = false;
    bool HasChange = false;
    double Open = 0.0;
    double Close = 0.0;
    double Change = 0.0;
};

// The page "capital value" of all farms, a farm, a plan or an enterprise: what the livestock and
// supplements are worth at the start and end of the display range, and the change, per open
// farm, per enterprise with a supplements line, or per visible mob, with a total line. The plans,
// lists, calendar and context are the farms'. Edits nothing.
class TFrameCapValue : public TFrameStatement {
public:
    TFrameCapValue();
    ~TFrameCapValue() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;

    // The cell callbacks of the column-header, data, total and footnote bands.
    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetTotalCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetFootNoteCell(RAdudIvaruv& Sender, TReportCell& Cell);

    const std::vector<TCapValueLine>& Lines() const { return m_lines; }
    const TCapValueLine& Total() const { return m_total; }
    std::int32_t MaxRow() const { return FMaxRow; }
    TPlan* Plan() const { return FPlan; }
    TPlanFinancialPeriodList* Periods() const { return FPeriods; }

private:
    // The share of livestock values the sharing choice takes of the plan.
    double stockShare(TPlan& plan) const;
    void fillAllFarms(const TStatementSource& source);
    void fillPlan(TPlan& plan);
    void fillEnterprise(const TStatementSource& source);
    void valueCell(TReportCell& Cell, const TCapValueLine& Line) const;

    TPlanFinancialPeriodList* FPeriods = nullptr;
    std::int32_t FMaxRow = 0;
    std::int32_t FMaxCol = 3;
    TCalendar* FCal = nullptr;
    TPlan* FPlan = nullptr;
    TFarmContext* FContext = nullptr;
    char m_code = '\0';
    std::vector<TCapValueLine> m_lines;
    TCapValueLine m_total;
};

}  // namespace verdane
