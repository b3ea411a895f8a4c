#pragma once

#include "Common/SharedTypes.h"
#include "controls/model/PanelButton.h"
#include "controls/model/PopupMenuModel.h"
#include "screens/20-dairy/DairyScreenParts.h"
#include "screens/22-farm/feeds/SuppScreenParts.h"
#include "shell/FramePlotReport.h"

#include <string>
#include <vector>

namespace verdane {

class TCalendar;
class TMob;
class TMobPeriod;
class TMobPeriodSet;
class TPlotFrame;
class TReportCell;
class TReportCellDraw;
enum class TEnergyFactor : std::uint8_t;

// A mob's daily feed demand per head split into maintenance, growth, pregnancy and lactation
// below its potential intake: a plot of five stacked layers (group 0) and a table of months or
// ten-day thirds with a total row (group 1), in kg standard DM or MJ ME. Dairy cows the cow model
// runs are read by milking state from their dairy periods, other mobs from the herd model's
// energy factors. The unit, the milking state and the group shown are kept while the program
// runs; the mob and its calendar are the selected object's.
class TFrameDemand : public TFramePlotReport, public TDropDownButtons {
public:
    TFrameDemand();
    ~TFrameDemand() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;

    TMob* Mob() const { return FMob; }
    TCalendar* Cal() const { return FCal; }
    bool IsDairyCow() const { return FIsDairyCow; }
    // 1 kg standard DM, 2 MJ ME.
    int Units() const { return FUnits; }
    int MaxRow() const { return FMaxRow; }
    // "kg StdDM/hd/d" or "MJ ME/hd/d".
    std::string UnitCaption() const;
    const std::vector<TSuppMonthRow>& Rows() const { return m_rows; }

    TLactStateBar& BarLactState() { return FBarLactState; }
    TDairyState LactState() const { return FBarLactState.State(); }
    void SetLactState(TDairyState value) { FBarLactState.SetState(value); }
    bool ShowLactState() const { return FBarLactState.Visible(); }
    void SetShowLactState(bool value) { FBarLactState.SetShown(value); }

    // ---- Tool bar ----
    TPanelButton& btnUnits() { return m_btnUnits; }
    PopupMenuModel& mnuUnits() { return m_mnuUnits; }
    PopupMenuEntry& itmStdDM() { return m_mnuUnits.Item(0); }
    PopupMenuEntry& itmME() { return m_mnuUnits.Item(1); }
    std::vector<TPanelButton*> DropDownButtons() override { return {&m_btnUnits}; }
    // itmStdDM unit 1, itmME 2; Refresh.
    void itmUnitsClick(const PopupMenuEntry& Sender);

    // The set's per-head daily value of the factor in the unit; false where the set holds no
    // animals (in the milking state for a cow-model mob).
    bool SetValue(TMobPeriodSet* set, TEnergyFactor factor, float& value) const;
    // The five plot layers of one period at its start or finish, in the unit (1 the potential
    // down to 5 the maintenance).
    float LayerValue(TMobPeriod& period, int layer, TPeriodPos when) const;
    // The mob has a pregnant, respectively lactating, period in the display range.
    bool AnyPregnant() const;
    bool AnyLactating() const;
    // The legend's caption and key colour of a row; false for an empty row.
    bool LegendRow(int row, std::string& caption, TColor& color) const;

    // ---- Group 0: the plot and its legend ----
    void GetPlotCell(TReportCell& cell);
    void DrawPlotCell(TReportCellDraw& cell);
    void SetUpPlot(TPlotFrame& plot, bool printing);
    void PaintLayers(TPlotFrame& plot);

    // ---- Group 1: the table ----
    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);
    void GetTotalCell(TReportCell& cell);

private:
    bool nameChanges() const;
    void setColumnWidth(TReportCell& cell) const;
    void nameCell(TReportCell& cell, int row) const;

    TMob* FMob = nullptr;
    TCalendar* FCal = nullptr;
    bool FIsDairyCow = false;
    int FUnits = 1;
    int FMaxRow = -1;
    int FMaxCol = 8;
    TLactStateBar FBarLactState;
    std::vector<TSuppMonthRow> m_rows;
    TPanelButton m_btnUnits;
    PopupMenuModel m_mnuUnits;
};

// The unit, milking state and grid group the next page starts with: 1, dsAll and 0 when the
// program starts.
int LastDemandUnits();
TDairyState LastDemandLactState();
int LastDemandGroup();

}  // namespace verdane
