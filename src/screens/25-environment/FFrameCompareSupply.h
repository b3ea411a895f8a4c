#pragma once

#include "screens/25-environment/FrameComparePlots.h"

namespace verdane {

class TDenomSelect;
class TSDData;

// The daily feed supply of every compared farm in the chosen feed unit per unit of the chosen
// denominator (under "comparesupply"). The smoothing is the setting "smoothsd"; the unit tag and
// the group shown are kept while the program runs.
class TFrameCompareSupply : public TFrameComparePlots {
public:
    TFrameCompareSupply();
    ~TFrameCompareSupply() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TSDData& Data() const { return *FData; }
    TDenomSelect& Denom() const { return *FDenom; }
    TSmoothInterval Smooth() const { return FSmooth; }
    char DenomCode() const;
    // The plot's lines, one per farm column, made at the first read after a refresh.
    TSmoothLineList& Lines();

    bool FarmValue(const TCompareItem& item, int row, float& value) override;
    bool DifferenceValue(int row, float& value) override;

    TPanelButton& btnSmooth1() { return m_btnSmooth; }
    TPanelButton& btnUnits() { return m_btnUnits; }
    TPanelButton& btnDenom() { return m_btnDenom; }
    PopupMenuModel& mnuSmooth() { return m_mnuSmooth; }
    PopupMenuModel& mnuUnits() { return m_mnuUnits; }
    PopupMenuEntry& itmMonthly() { return m_mnuSmooth.Item(2); }
    PopupMenuEntry& itmDM() { return m_mnuUnits.Item(0); }
    PopupMenuEntry& itmStdDM() { return m_mnuUnits.Item(1); }
    PopupMenuEntry& itmME() { return m_mnuUnits.Item(2); }
    PopupMenuEntry& itmSU() { return m_mnuUnits.Item(3); }
    std::vector<TPanelButton*> DropDownButtons() override {
        return {&m_btnSmooth, &m_btnUnits, &m_btnDenom};
    }
    void itmSmoothClick(const PopupMenuEntry& Sender);
    void itmUnitsClick(const PopupMenuEntry& Sender);

protected:
    std::string UnitText() const override;
    std::string DenomText() const override;
    int Decimals() const override;
    void RefreshMember() override;
    void SetUpPlotAxes(TPlotFrame& plot) override;
    void PaintMember(TPlotFrame& plot) override;

private:
    void BuildLines();
    // The farm has stock periods in the row, and the row's month lies in its run.
    bool hasRow(const TCompareItem& item, int row) const;

    std::unique_ptr<TSDData> FData;
    std::unique_ptr<TSmoothLineList> FLines;
    TSmoothInterval FSmooth = TSmoothInterval::siDaily;
    std::unique_ptr<TDenomSelect> FDenom;
    TPanelButton m_btnSmooth;
    TPanelButton m_btnUnits;
    TPanelButton m_btnDenom;
    PopupMenuModel m_mnuSmooth;
    PopupMenuModel m_mnuUnits;
};

}  // namespace verdane
