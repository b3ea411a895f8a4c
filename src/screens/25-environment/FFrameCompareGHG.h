#pragma once

#include "screens/25-environment/FrameComparePlots.h"

namespace verdane {

class TDenomSelect;
class TGHData;
class TGHDataList;
class TGHPeriod;

// The greenhouse gas emissions of every compared farm, in kg of gas or kg CO2 equivalent (the
// setting "ghgco2e" the greenhouse gas screen shares) per unit of the denominator chosen under
// "ghg", with a total row. Each farm's months are read at its year offset. The plot shows
// monthly means whatever the smoothing setting holds.
class TFrameCompareGHG : public TFrameComparePlots {
public:
    TFrameCompareGHG();
    ~TFrameCompareGHG() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TGHDataList& Data() const { return *FData; }
    TDenomSelect& Denom() const { return *FDenom; }
    bool CO2E() const { return FCO2E; }
    TSmoothInterval Smooth() const { return FSmooth; }
    char DenomCode() const;
    // The plot's lines, one per farm column, made at the first read after a refresh.
    TSmoothLineList& Lines();
    // The farm column's month or third of the comparison month code; null when it has none.
    TGHPeriod* FarmPeriod(const TCompareItem& item, std::int32_t code, std::int32_t subCode) const;

    bool FarmValue(const TCompareItem& item, int row, float& value) override;

    TPanelButton& btnSmooth1() { return m_btnSmooth; }
    TPanelButton& btnUnits() { return m_btnUnits; }
    TPanelButton& btnDenom() { return m_btnDenom; }
    PopupMenuModel& mnuUnits() { return m_mnuUnits; }
    PopupMenuEntry& itmNormal() { return m_mnuUnits.Item(0); }
    PopupMenuEntry& itmCO2E() { return m_mnuUnits.Item(1); }
    std::vector<TPanelButton*> DropDownButtons() override {
        return {&m_btnSmooth, &m_btnUnits, &m_btnDenom};
    }
    void itmSmoothClick(const PopupMenuEntry& Sender);
    void itmUnitsClick(const PopupMenuEntry& Sender);

    // The total row: "Total", then per column the sum over the display months.
    void GetTotalCell(TReportCell& cell);

protected:
    std::string UnitText() const override;
    std::string DenomText() const override;
    int Decimals() const override;
    void RefreshMember() override;
    void SetUpPlotAxes(TPlotFrame& plot) override;
    void PaintMember(TPlotFrame& plot) override;

private:
    void BuildLines();
    float monthValue(const TCompareItem& item, std::int32_t code, std::int32_t subCode,
                     bool& isFound) const;
    TGHData* FarmData(const TCompareItem& item) const;

    std::unique_ptr<TGHDataList> FData;
    std::unique_ptr<TSmoothLineList> FLines;
    TSmoothInterval FSmooth = TSmoothInterval::siMonthly;
    std::unique_ptr<TDenomSelect> FDenom;
    bool FCO2E = false;
    TPanelButton m_btnSmooth;
    TPanelButton m_btnUnits;
    TPanelButton m_btnDenom;
    PopupMenuModel m_mnuSmooth;
    PopupMenuModel m_mnuUnits;
};

}  // namespace verdane
