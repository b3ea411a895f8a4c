#pragma once

#include "controls/model/PanelButton.h"
#include "controls/model/PopupMenuModel.h"
#include "plot/SmoothInterval.h"
#include "screens/22-farm/feeds/SuppScreenParts.h"
#include "shell/FramePlotReport.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TCalendar;
class TDenomSelect;
class TFarmContext;
class TLandPeriodList;
class TModelPeriodList;
class TModelPeriodSet;
class TPlotFrame;
class TReportCell;
class TReportCellDraw;
class TSDData;
class TSmoothLineList;
class TStockPeriodList;
class TStockPeriodSet;

// The feed supply of all farms, a farm, a plan or farm unit, or a block against the demand of
// the stock on it: a plot of daily lines with the deficit as a band (group 0) and a table of
// months or ten-day thirds with an average and a total row (group 1), in kg DM, kg standard DM
// or MJ ME per the chosen denominator. The unit tag and the group shown are kept while the
// program runs, the smoothing in the setting "smoothsd", the denominator by its selector. Owns
// its record, lines and selector; the period lists are the selected object's.
class TFrameSupplyDemand2 : public TFramePlotReport, public TDropDownButtons {
public:
    TFrameSupplyDemand2();
    ~TFrameSupplyDemand2() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;

    TStockPeriodList* StockPeriods() const { return FStockPeriods; }
    TLandPeriodList* LandPeriods() const { return FLandPeriods; }
    TModelPeriodList* ModelPeriods() const { return FModelPeriods; }
    TCalendar* Cal() const { return FCal; }
    TFarmContext* Context() const { return FContext; }
    TSDData& Data() const { return *FData; }
    TDenomSelect& Denom() const { return *FDenom; }
    TSmoothInterval Smooth() const { return FSmooth; }
    int RowCount() const { return FRowCount; }
    int MaxCol() const { return FMaxCol; }
    const std::vector<TSuppMonthRow>& Rows() const { return m_rows; }
    // The selector's code: 'T' when none is selected.
    char DenomCode() const;
    // "kg DM", "kg StdDM" or "MJ ME", " Daily", then the denominator's button caption.
    std::string UnitCaption() const;
    // The "Deficit" legend row shows: the display range's deficit pasture DM per grazing hectare
    // is above 1.
    bool ShowDeficit() const;

    // The lines of the plot (0 demand, 1 demand net of deficit, 2 supply), made at the first
    // read after a refresh or a change of interval and kept until the next.
    TSmoothLineList& Lines();

    // ---- Tool bar ----
    TPanelButton& btnSmooth() { return m_btnSmooth; }
    TPanelButton& btnUnits() { return m_btnUnits; }
    TPanelButton& btnDenom() { return m_btnDenom; }
    PopupMenuModel& mnuSmooth() { return m_mnuSmooth; }
    PopupMenuModel& mnuUnits() { return m_mnuUnits; }
    PopupMenuEntry& itmDaily() { return m_mnuSmooth.Item(0); }
    PopupMenuEntry& itmTenDaily() { return m_mnuSmooth.Item(1); }
    PopupMenuEntry& itmMonthly() { return m_mnuSmooth.Item(2); }
    PopupMenuEntry& itmDM() { return m_mnuUnits.Item(0); }
    PopupMenuEntry& itmStdDM() { return m_mnuUnits.Item(1); }
    PopupMenuEntry& itmME() { return m_mnuUnits.Item(2); }
    std::vector<TPanelButton*> DropDownButtons() override {
        return {&m_btnSmooth, &m_btnUnits, &m_btnDenom};
    }
    // The unit of the entry's tag (0 DM, 1 standard DM, 2 ME); Refresh.
    void itmUnitsClick(const PopupMenuEntry& Sender);
    // The interval of the entry's tag, saved as "smoothsd"; Refresh.
    void itmSmoothClick(const PopupMenuEntry& Sender);

    // ---- Group 0: the plot and its legend ----
    void GetPlotCell(TReportCell& cell);
    void DrawPlotCell(TReportCellDraw& cell);
    // The axes for the data and the lines onto a plot frame laid out on its canvas.
    void SetUpPlot(TPlotFrame& plot, bool printing);
    void PaintLines(TPlotFrame& plot);

    // ---- Group 1: the table ----
    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);
    void GetTotalCell(TReportCell& cell);
    // FData filled for a data row (daily values); false where the row has no stock or model set.
    bool FillRow(int row);
    // FData filled over the display range: daily values, or totals.
    bool FillDisplay(bool totals);

private:
    void chooseLists();
    void BuildLines();
    void setNumberCell(TReportCell& cell, int decimals);
    void setTableFrame(TReportCell& cell);

    TStockPeriodList* FStockPeriods = nullptr;
    TLandPeriodList* FLandPeriods = nullptr;
    TModelPeriodList* FModelPeriods = nullptr;
    TCalendar* FCal = nullptr;
    TFarmContext* FContext = nullptr;
    std::unique_ptr<TSDData> FData;
    std::unique_ptr<TSmoothLineList> FLines;
    TSmoothInterval FSmooth = TSmoothInterval::siDaily;
    int FRowCount = 0;
    int FMaxCol = 11;
    std::unique_ptr<TDenomSelect> FDenom;
    std::vector<TSuppMonthRow> m_rows;
    // The bought share of the diet of the row last filled.
    float m_boughtShare = 0.0f;
    bool m_isLinesStale = true;
    TPanelButton m_btnSmooth;
    TPanelButton m_btnUnits;
    TPanelButton m_btnDenom;
    PopupMenuModel m_mnuSmooth;
    PopupMenuModel m_mnuUnits;
};

// The unit tag and grid group the next page starts with: 3 (read as DM) and 0 (the plot) when
// the program starts.
int LastSupplyDemandTag();
int LastSupplyDemandGroup();

}  // namespace verdane
