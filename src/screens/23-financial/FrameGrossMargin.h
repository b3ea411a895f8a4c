#pragma once

#include "screens/23-financial/StatementGrid.h"

#include <cstdint>
#include <memory>

namespace verdane {

class TCalendar;
class TDenomSelect;
class TEnterprise;
class TFarmContext;
class TFarmData;
class TGrossMarginFarm;
class TPlan;

// The page "gross margin": revenue less variable expenses of a plan, of a farm's working plan, of
// all open farms summed, of an enterprise or of a species group. On an enterprise or species
// group the stock columns (head count, kg per head, money per kg and per head) take the place of
// the per-area column. Owns its statement and its selector; edits nothing.
class TFrameGrossMargin : public TFrameStatement {
public:
    TFrameGrossMargin();
    // The selector stores its choice as it goes.
    ~TFrameGrossMargin() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TPanelButton* btnDenom() override { return &FbtnDenom; }
    TDenomSelect* Denom() override { return FDenom.get(); }

    void Refresh() override;

    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);

    TGrossMarginFarm& Rows() const { return *FRows; }
    TPlan* Plan() const { return FPlan; }
    float DenomArea() const { return FDenomArea; }

private:
    // The stock columns show (on an enterprise or species group).
    bool hasStockColumns() const;
    std::string currencySign() const;

    TPlan* FPlan = nullptr;
    TEnterprise* FEnt = nullptr;
    TFarmData* FFarmData = nullptr;
    std::unique_ptr<TGrossMarginFarm> FRows;
    TCalendar* FCal = nullptr;
    float FDenomArea = 0.0f;
    TFarmContext* FContext = nullptr;
    std::unique_ptr<TDenomSelect> FDenom;
    TPanelButton FbtnDenom;
    // The type code of the object the statement was filled for.
    char m_code = '\0';
    std::int32_t m_maxRow = 0;
};

}  // namespace verdane
