#pragma once

#include "screens/23-financial/StatementGrid.h"

#include <cstdint>
#include <memory>

namespace verdane {

class TCalendar;
class TFarmContext;
class TFarmData;
class TPlan;
class TProfitabilityFarm;

// The page "profitability": the compact operating profit statement (revenue, expenditure,
// operating profit) of a plan or farm unit, of a farm's working plan or of all open farms summed,
// in total and per hectare, per cow and per kg of milk solids, the divisors printed under the
// column names. Works without a window: the console's Data Dump selects a plan and reads the grid
// through GetCSV1. Owns its statement only; edits nothing.
class TFrameProfitability : public TFrameStatement {
public:
    TFrameProfitability();
    ~TFrameProfitability() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;

    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);

    TProfitabilityFarm& Rows() const { return *FRows; }
    TPlan* Plan() const { return FPlan; }
    float DenomArea() const { return FDenomArea; }
    float DenomCows() const { return FDenomCows; }
    float DenomMS() const { return FDenomMS; }

private:
    TPlan* FPlan = nullptr;
    TFarmData* FFarmData = nullptr;
    std::unique_ptr<TProfitabilityFarm> FRows;
    TCalendar* FCal = nullptr;
    TFarmContext* FContext = nullptr;
    float FDenomArea = 0.0f;
    float FDenomCows = 0.0f;
    float FDenomMS = 0.0f;
};

}  // namespace verdane
