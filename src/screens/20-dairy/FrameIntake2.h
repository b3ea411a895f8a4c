#pragma once

#include "controls/model/PanelButton.h"
#include "controls/model/PopupMenuModel.h"
#include "screens/22-farm/feeds/SuppScreenParts.h"
#include "shell/FramePlotReport.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TCalendar;
class TDenomSelect;
class TDietField;
class TFarmContext;
class TIntakeFilter;
class TLandPeriodList;
class TMob;
class TModelPeriodList;
class TPlotFrame;
class TReportCell;
class TReportCellDraw;
class TStockData;
class TStockPeriodList;

// The feed eaten or removed by the stock of all farms, a farm, a plan or farm unit, a block, an
// enterprise, a species group or a mob, split into pasture, supplement and pasture deficit: a
// plot of stacked bars (group 0) and a table of months or ten-day thirds with an average and a
// total row (group 1). The intake filter (milking state, unit, eaten or removed) is kept as its
// tag in the setting "intakefilter", the denominator by its selector, the group shown while the
// program runs. Owns its filter and selector; the period lists are the selected object's.
class TFrameIntake2 : public TFramePlotReport, public TDropDownButtons {
public:
    TFrameIntake2();
    ~TFrameIntake2() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;

    TStockPeriodList* StockPeriods() const { return FStockPeriods; }
    TModelPeriodList* ModelPeriods() const { return FModelPeriods; }
    TLandPeriodList* LandPeriods() const { return FLandPeriods; }
    TCalendar* Cal() const { return FCal; }
    TIntakeFilter& Filter() const { return *FFilter; }
    TDenomSelect& Denom() const { return *FDenom; }
    bool IncludeDeficit() const { return FIncludeDeficit; }
    bool DynamicMobName() const { return FDynamicMobName; }
    int MaxRow() const { return FMaxRow; }
    const std::vector<TSuppMonthRow>& Rows() const { return m_rows; }
    // The selector's code: 'T' when none is selected.
    char DenomCode() const;
    // "kg DM", "kg StdDM" or "MJ ME".
    std::string UnitName() const;
    // The filter's axis label followed by the selector's caption.
    std::string IntakeCaption() const;

    // The row's diet at the filter's location for its milking state; null without stock data.
    const TDietField* RowDiet(int row) const;
    // The mean daily head count of the diet's group of animals.
    float HeadCount(const TDietField& diet) const;
    // An intake of the diet by the filter's unit and utilisation: daily by the denominator, or
    // over the diet's days; the maintenance share applied for ifMaint. part: 0 pasture (net of
    // the deficit when it shows), 1 supplement, 2 deficit, 3 total.
    float IntakeOf(const TDietField& diet, int part, char denom, bool daily) const;

    // ---- Tool bar ----
    TPanelButton& btnLact() { return m_btnLact; }
    TPanelButton& btnUnits() { return m_btnUnits; }
    TPanelButton& btnUtil() { return m_btnUtil; }
    TPanelButton& btnDenom() { return m_btnDenom; }
    PopupMenuModel& mnuLact() { return m_mnuLact; }
    PopupMenuModel& mnuUnits() { return m_mnuUnits; }
    PopupMenuModel& mnuUtil() { return m_mnuUtil; }
    PopupMenuEntry& itmLact() { return m_mnuLact.Item(0); }
    PopupMenuEntry& itmDry() { return m_mnuLact.Item(1); }
    PopupMenuEntry& itmLactDry() { return m_mnuLact.Item(2); }
    PopupMenuEntry& itmDM() { return m_mnuUnits.Item(0); }
    PopupMenuEntry& itmStdDM() { return m_mnuUnits.Item(1); }
    PopupMenuEntry& itmME() { return m_mnuUnits.Item(2); }
    PopupMenuEntry& itmEaten() { return m_mnuUtil.Item(0); }
    PopupMenuEntry& itmRemoved() { return m_mnuUtil.Item(1); }
    std::vector<TPanelButton*> DropDownButtons() override {
        return {&m_btnLact, &m_btnUnits, &m_btnUtil, &m_btnDenom};
    }
    void itmLactClick(const PopupMenuEntry& Sender);
    void itmUnitsClick(const PopupMenuEntry& Sender);
    void itmUtilClick(const PopupMenuEntry& Sender);

    // ---- Group 0: the plot and its legend ----
    void GetPlotCell(TReportCell& cell);
    void DrawPlotCell(TReportCellDraw& cell);
    void SetUpPlot(TPlotFrame& plot, bool printing);
    void PaintBars(TPlotFrame& plot);

    // ---- Group 1: the table ----
    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);
    void GetTotalCell(TReportCell& cell);

private:
    void chooseLists();
    void applyTag();
    const TDietField& dietOf(TStockData& data) const;
    void setTableFrame(TReportCell& cell) const;
    void SetValue(TReportCell& cell, const TDietField& diet, bool daily, int wholeRow);

    TStockPeriodList* FStockPeriods = nullptr;
    TModelPeriodList* FModelPeriods = nullptr;
    TLandPeriodList* FLandPeriods = nullptr;
    TCalendar* FCal = nullptr;
    TFarmContext* FContext = nullptr;
    TMob* m_mob = nullptr;
    std::unique_ptr<TIntakeFilter> FFilter;
    std::unique_ptr<TDenomSelect> FDenom;
    bool FIncludeDeficit = false;
    bool FDynamicMobName = false;
    int FMaxRow = -1;
    int FMaxCol = 8;
    int FMaxTotRow = 1;
    std::vector<TSuppMonthRow> m_rows;
    TPanelButton m_btnLact;
    TPanelButton m_btnUnits;
    TPanelButton m_btnUtil;
    TPanelButton m_btnDenom;
    PopupMenuModel m_mnuLact;
    PopupMenuModel m_mnuUnits;
    PopupMenuModel m_mnuUtil;
};

// The grid group the next page starts with: 0 (the plot) when the program starts.
int LastIntakeGroup();

}  // namespace verdane
