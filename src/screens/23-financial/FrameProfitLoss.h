#pragma once

#include "screens/23-financial/StatementGrid.h"

#include <cstdint>
#include <memory>

namespace verdane {

class TCalendar;
class TDenomSelect;
class TFarmContext;
class TFarmData;
class TPlan;
class TProfitLossFarm;

// The page "profit & loss": the forecast profit and loss of one plan, or of all open farms
// summed, with each line in total, per area (the denominator selector), per cow and per kg of
// milk solids. Owns its statement and its selector; the plan, root, calendar and context are the
// farm's. Edits nothing.
class TFrameProfitLoss : public TFrameStatement {
public:
    TFrameProfitLoss();
    // The selector stores its choice as it goes.
    ~TFrameProfitLoss() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TPanelButton* btnDenom() override { return &FbtnDenom; }
    TDenomSelect* Denom() override { return FDenom.get(); }

    void Refresh() override;

    // The cell callbacks of the column-header, data and footnote bands.
    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetFootNoteCell(RAdudIvaruv& Sender, TReportCell& Cell);

    TProfitLossFarm& Rows() const { return *FRows; }
    TPlan* Plan() const { return FPlan; }
    std::int32_t MaxRow() const { return FMaxRow; }
    float DenomArea() const { return FDenomArea; }
    float DenomCows() const { return FDenomCows; }
    float DenomMS() const { return FDenomMS; }

private:
    std::string currencySign() const;

    TPlan* FPlan = nullptr;
    TFarmData* FFarmData = nullptr;
    std::unique_ptr<TProfitLossFarm> FRows;
    TCalendar* FCal = nullptr;
    std::int32_t FMaxRow = 0;
    std::int32_t FMaxCol = 6;
    float FDenomArea = 0.0f;
    float FDenomCows = 0.0f;
    float FDenomMS = 0.0f;
    TFarmContext* FContext = nullptr;
    std::unique_ptr<TDenomSelect> FDenom;
    TPanelButton FbtnDenom;
};

}  // namespace verdane
