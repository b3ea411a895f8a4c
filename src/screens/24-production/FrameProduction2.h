#pragma once

#include "controls/model/PanelButton.h"
#include "controls/model/PopupMenuModel.h"
#include "screens/22-farm/feeds/SuppScreenParts.h"
#include "shell/FramePlotReport.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace verdane {

class TCalendar;
class TDenomSelect;
class TFarmContext;
class TMob;
class TPlan;
class TPlotFrame;
class TProdData;
class TProdPeriod;
class TProductionBarList;
class TProductionFilter1;
class TProductionFilter2;
class TReportCell;
class TReportCellDraw;
class TReportCellID;
class TStockPeriodList;
class TStockSubData;

// The livestock production of an enterprise, a farm, a species group, a mob or a plan over the
// display range: a table of months or ten-day thirds with the opening weight, the weights that
// came in and went out, the closing weight, the gain, the daily gain and the mean live weight,
// in one kind of weight per one denominator, with a total band of product, feed conversion and
// margin per kg (group 1); and the daily gain by month with, for two or three products, the
// split into carcass, fleece and velvet (group 0). The choices are kept in the settings
// "productionfilter1", "productionfilter2", "includeemptydays" and "productionDM"; the group
// shown while the program runs. Owns its production data, bars, filters, selector and second
// plot; the stock periods, calendar and context are the selected object's.
class TFrameProduction2 : public TFramePlotReport, public TDropDownButtons {
public:
    TFrameProduction2();
    ~TFrameProduction2() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    // The selection through the base (its activity code counted), then activity 127 counted.
    void SetSelObject(TUndoObject* value) override;
    void Refresh() override;

    TProdData& Data() const { return *FData; }
    TProdData& CwtData() const { return *FCwtData; }
    TProdData& FwtData() const { return *FFwtData; }
    TProdData& VwtData() const { return *FVwtData; }
    TProductionBarList& Bars() const { return *FBars; }
    TStockPeriodList* StockPeriods() const { return FStockPeriods; }
    TCalendar* Cal() const { return FCal; }
    TFarmContext* Context() const { return FContext; }
    TProductionFilter1& Filter1() const { return *FFilter1; }
    TProductionFilter2& Filter2() const { return *FFilter2; }
    int Tag2() const { return FTag2; }
    TDenomSelect& Denom() const { return *FDenom; }
    TPlotFrame& Plot2() const { return *FPlot2; }
    bool ExpandIncoming() const { return FExpandIncoming; }
    bool ExpandOutgoing() const { return FExpandOutgoing; }
    bool IncludeEmptyDays() const { return FIncludeEmptyDays; }
    char DM() const { return FDM; }
    float DMEaten() const { return FDMEaten; }
    float GM() const { return FGM; }
    int MaxRow() const { return FMaxRow; }
    int MaxCol() const { return FMaxCol; }
    int MaxPlotRow() const { return FMaxPlotRow; }
    // The rows of the table's data band.
    const std::vector<TSuppMonthRow>& Rows() const { return m_rows; }
    // The mob whose names change over the display range, else null: its name column shows.
    TMob* NamedMob() const { return m_namedMob; }

    // ---- Tool bar ----
    TPanelButton& btnUnits() { return m_btnUnits; }
    TPanelButton& btnDenom() { return m_btnDenom; }
    TPanelButton& btnLocation() { return m_btnLocation; }
    TPanelButton& btnLact() { return m_btnLact; }
    TPanelButton& btnHousing() { return m_btnHousing; }
    TPanelButton& btnOptions() { return m_btnOptions; }
    bool LocationVisible() const { return m_isLocationVisible; }
    bool LactVisible() const { return m_isLactVisible; }
    bool HousingVisible() const { return m_isHousingVisible; }
    PopupMenuModel& mnuUnits() { return m_mnuUnits; }
    PopupMenuModel& mnuLocation() { return m_mnuLocation; }
    PopupMenuModel& mnuLact() { return m_mnuLact; }
    PopupMenuModel& mnuHousing() { return m_mnuHousing; }
    PopupMenuModel& mnuOptions() { return m_mnuOptions; }
    PopupMenuEntry& itmProductWt() { return m_mnuUnits.Item(0); }
    PopupMenuEntry& itmLiveWt() { return m_mnuUnits.Item(1); }
    PopupMenuEntry& itmCarcassWt() { return m_mnuUnits.Item(2); }
    PopupMenuEntry& itmFleeceWt() { return m_mnuUnits.Item(3); }
    PopupMenuEntry& itmVelvetWt() { return m_mnuUnits.Item(4); }
    PopupMenuEntry& itmOnFarm() { return m_mnuLocation.Item(0); }
    PopupMenuEntry& itmInclOffFarm() { return m_mnuLocation.Item(1); }
    PopupMenuEntry& itmField() { return m_mnuHousing.Item(0); }
    PopupMenuEntry& itmShed() { return m_mnuHousing.Item(1); }
    PopupMenuEntry& itmAllHousing() { return m_mnuHousing.Item(2); }
    PopupMenuEntry& itmLact() { return m_mnuLact.Item(0); }
    PopupMenuEntry& itmDry() { return m_mnuLact.Item(1); }
    PopupMenuEntry& itmLactDry() { return m_mnuLact.Item(2); }
    PopupMenuEntry& itmDeathAsSale() { return m_mnuOptions.Item(0); }
    PopupMenuEntry& itmLossAsSale() { return m_mnuOptions.Item(1); }
    PopupMenuEntry& itmUseModelWeights() { return m_mnuOptions.Item(2); }
    PopupMenuEntry& itmIncludeEmptyDays() { return m_mnuOptions.Item(3); }
    PopupMenuEntry& itmUseStdDM() { return m_mnuOptions.Item(4); }
    PopupMenuEntry& itmIncludeAdults() { return m_mnuOptions.Item(6); }
    PopupMenuEntry& itmIncludeOffspring() { return m_mnuOptions.Item(7); }
    // Every button, the hidden ones too; the widget shows those the Visible flags allow.
    std::vector<TPanelButton*> DropDownButtons() override {
        return {&m_btnUnits, &m_btnDenom, &m_btnLocation, &m_btnLact, &m_btnHousing, &m_btnOptions};
    }
    bool IsButtonVisible(const TPanelButton& button) const;
    // Runs after every refresh, when the buttons' captions and visibility may have changed.
    std::function<void()> OnButtonsChanged;

    void itmUnitsClick(const PopupMenuEntry& Sender);
    void itmLocationClick(const PopupMenuEntry& Sender);
    void itmHousingClick(const PopupMenuEntry& Sender);
    void itmLactClick(const PopupMenuEntry& Sender);
    // Flips the entry's tick, then takes all seven options from the ticks.
    void itmOptionsClick(const PopupMenuEntry& Sender);

    // The kind of weight's button caption ("Product Wt.") and legend name ("Product Weight").
    std::string UnitsCaption() const;
    std::string WeightName() const;
    // The selector's code: 'T' when none is selected.
    char DenomCode() const;
    // "kg", "kg/hd", "kg/ total ha", ... by the selector's code; empty for another code.
    std::string UnitText() const;
    // The axis label, the denominator button's caption and "/d".
    std::string AxisCaption() const;

    // Steps 9 and 14 of a refresh: the bars of the products present, the total band's and the
    // plot band's rows.
    void RefreshBars();

    // ---- Values ----
    // The production period and stock sub-data of a data row; null for a blank table.
    TProdPeriod* RowPeriod(int row) const;
    TStockSubData* RowSubData(int row) const;
    TStockSubData* TotalSubData() const;
    // The value of table column 2 to 18 of a period over its sub-data and days; none where the
    // divisor is not above 0.
    std::optional<float> ColumnValue(const TProdPeriod& period, const TStockSubData& sub, int col,
                                     float days) const;
    // The plotted daily gain of display month i in a data: 0 where the daily gain is under
    // 0.0001 in size or, but for the total denominator, where the month has no denominator.
    float PlotValue(const TProdData& data, int month) const;
    // The value axis of a plot over its values: from the smallest and largest (0 included) with
    // a margin of 10 % of the larger size.
    static void PlotScale(const std::vector<float>& values, float& AMin, float& AMax);

    // ---- Group 0: the plots and their legend ----
    void GetPlotCell(TReportCell& cell);
    void DrawPlotCell(TReportCellDraw& cell);
    void DrawGainPlot(TReportCellDraw& cell);
    void DrawCompositionPlot(TReportCellDraw& cell);

    // ---- Group 1: the table ----
    void GetHeaderCell(TReportCell& cell);
    void DrawHeaderCell(RAdudIvaruv& Sender, TReportCellDraw& cell);
    void HeaderClick(RAdudIvaruv& Sender, TReportCellID& cell);
    void GetDataCell(TReportCell& cell);
    void GetTotalCell(TReportCell& cell);

private:
    void chooseObject();
    void setTableFrame(TReportCell& cell) const;
    void setValueCell(TReportCell& cell, const TProdPeriod* period, const TStockSubData* sub,
                      float days) const;
    void GetSummaryCell(TReportCell& cell);
    // After the bars: the grid again, the zero line and the name-change lines.
    void drawPlotScene(TPlotFrame& plot);
    bool hasValues() const;

    std::unique_ptr<TProdData> FData;
    std::unique_ptr<TProdData> FCwtData;
    std::unique_ptr<TProdData> FFwtData;
    std::unique_ptr<TProdData> FVwtData;
    std::unique_ptr<TProductionBarList> FBars;
    TStockPeriodList* FStockPeriods = nullptr;
    TCalendar* FCal = nullptr;
    TFarmContext* FContext = nullptr;
    std::unique_ptr<TProductionFilter1> FFilter1;
    std::unique_ptr<TProductionFilter2> FFilter2;
    int FTag2 = 0;
    std::unique_ptr<TDenomSelect> FDenom;
    std::unique_ptr<TPlotFrame> FPlot2;
    bool FExpandIncoming = false;
    bool FExpandOutgoing = false;
    bool FIncludeEmptyDays = false;
    char FDM = 'D';
    float FDMEaten = 0.0f;
    float FGM = 0.0f;
    int FMaxRow = -1;
    int FMaxCol = 18;
    int FMaxPlotRow = 19;

    // A production fill was made (not for all farms) over a plan with enterprises.
    bool m_isFilled = false;
    bool m_isMobSelected = false;
    TMob* m_namedMob = nullptr;
    std::vector<TSuppMonthRow> m_rows;
    bool m_isLocationVisible = true;
    bool m_isLactVisible = false;
    bool m_isHousingVisible = true;
    TPanelButton m_btnUnits;
    TPanelButton m_btnDenom;
    TPanelButton m_btnLocation;
    TPanelButton m_btnLact;
    TPanelButton m_btnHousing;
    TPanelButton m_btnOptions;
    PopupMenuModel m_mnuUnits;
    PopupMenuModel m_mnuLocation;
    PopupMenuModel m_mnuLact;
    PopupMenuModel m_mnuHousing;
    PopupMenuModel m_mnuOptions;
};

// The grid group the next production page starts with: 0 (the plot) when the program starts.
int LastProductionGroup();

}  // namespace verdane
