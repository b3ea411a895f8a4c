#pragma once

#include "controls/model/PanelButton.h"
#include "controls/model/PopupMenuModel.h"
#include "shell/FramePlotReport.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace verdane {

class Canvas;
class RAdudIvaruv;
class TCalendar;
class TImageList;
class TDenomSelect;
class TGHData;
class TGHGField;
class TGHPeriodData;
class TLandPeriodList;
class TMob;
class TPlotFrame;
class TPlan;
class TPlotLines;
class TReportCell;
class TReportCellDraw;
class TReportCellID;
class TStockPeriodList;

// The greenhouse gas emissions of all farms, a pastoral block, an enterprise, a farm, a species
// group, a mob or a plan over the display range, on ten pages of one grid chosen by the page
// buttons: two summary pages (groups 0 and 1) and eight monthly tables (groups 2 to 9) by month
// or ten-day third. Amounts are kg of each gas or kg CO2 equivalent (the setting "ghgco2e"); the
// by-source and by-pathway tables divide by the denominator chosen under "ghg". Also keeps the
// gross margin, milk solids and dry matter eaten that the summary pages divide by. The page
// shown belongs to the screen; every new screen starts on group 0.
class TFrameGHG2 : public TFramePlotReport {
public:
    static constexpr int GroupCount = 10;
    static constexpr int CO2EGroup = 0;
    static constexpr int BreakdownGroup = 1;
    static constexpr int SourceGroup = 2;
    static constexpr int PathwayGroup = 3;
    static constexpr int InputsGroup = 4;
    static constexpr int MethaneGroup = 5;
    static constexpr int NitrogenGroup = 6;
    static constexpr int PastureN2OGroup = 7;
    static constexpr int ManureN2OGroup = 8;
    static constexpr int FertiliserN2OGroup = 9;
    // Counted against the cloud model besides the page's own code.
    static constexpr std::uint32_t GHGActivity = 129;

    TFrameGHG2();
    ~TFrameGHG2() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TGHData& Data() const { return *FData; }
    TPlotLines& Lines() const { return *FLines; }
    TPlotFrame& BarPlot() const { return *FBarPlot; }
    TDenomSelect& Denom() const { return *FDenom; }
    bool CO2E() const { return FCO2E; }
    float GrossMargin() const { return FGrossMargin; }
    float Product() const { return FProduct; }
    float DryMatter() const { return FDryMatter; }
    TLandPeriodList* LandPeriods() const { return FLandPeriods; }
    TCalendar* Cal() const { return FCal; }
    int MaxRow() const { return FMaxRow; }
    // The selected denominator's code ('F' when none is selected).
    char DenomCode() const;
    // A plan or farm whose plan has no enterprises: the tables stay blank.
    bool EmptyFarm() const { return m_isEmptyFarm; }
    // A mob whose name changes over the display range: the tables get the name column.
    bool NameColumn() const { return m_isNameColumn; }

    // The page buttons by group, "CO2E" to "N2O Fert".
    TPanelButton& PageButton(int group) {
        return m_pageButtons.at(static_cast<std::size_t>(group));
    }
    TPanelButton& btnPlot() { return PageButton(CO2EGroup); }
    TPanelButton& btnRaw() { return PageButton(BreakdownGroup); }
    TPanelButton& btnTable() { return PageButton(SourceGroup); }
    TPanelButton& btnPathway() { return PageButton(PathwayGroup); }
    TPanelButton& btnInputs() { return PageButton(InputsGroup); }
    TPanelButton& btnCH4() { return PageButton(MethaneGroup); }
    TPanelButton& btnN() { return PageButton(NitrogenGroup); }
    TPanelButton& btnN2OPasture() { return PageButton(PastureN2OGroup); }
    TPanelButton& btnN2OManure() { return PageButton(ManureN2OGroup); }
    TPanelButton& btnN2OFert() { return PageButton(FertiliserN2OGroup); }
    TPanelButton& btnDenom() { return m_btnDenom; }
    TPanelButton& btnUnits() { return m_btnUnits; }
    PopupMenuModel& mnuUnits() { return m_mnuUnits; }
    PopupMenuEntry& itmNormal() { return m_mnuUnits.Item(0); }
    PopupMenuEntry& itmCO2E() { return m_mnuUnits.Item(1); }

    // The page button of the group goes down alone, then SubButtonClick.
    void PressPageButton(int group);
    // The group of the page button that is down is shown; btnUnits shows above group 0.
    void SubButtonClick() override;
    // kg CO2 equivalent when the sender is itmCO2E, else kg of each gas; then Refresh.
    void itmUnitsClick(const PopupMenuEntry& sender);
    // The selection, then one use of GHGActivity against the current farm's cloud model.
    void SetSelObject(TUndoObject* value) override;
    void Refresh() override;
    // The widget lays out its tool bars again (buttons shown or hidden, captions changed).
    std::function<void()> OnToolBarChanged;

    // "Fertiliser type is not defined for one Nitrogen event." and its plurals.
    static std::string unknownFertsWarning(int count);

    // ---- The tables' cells ----
    void GetSourceHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetSourceCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetPathwayHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetPathwayCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetInputsHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetInputsCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetMethaneHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetMethaneCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetNitrogenHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetNitrogenCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetPastureN2OHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetPastureN2OCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetManureN2OHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetManureN2OCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetFertiliserN2OHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetFertiliserN2OCell(RAdudIvaruv& Sender, TReportCell& Cell);
    // The footnote of every table: the area the per-hectare denominators divide by.
    void GetAreaNoteCell(RAdudIvaruv& Sender, TReportCell& Cell);
    // The text of the area note for the selected denominator.
    std::string AreaNote() const;

    // ---- The summary pages (groups 0 and 1) ----
    void GetSummaryCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void DrawSummaryCell(RAdudIvaruv& Sender, TReportCellDraw& Cell);
    void GetBreakdownCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void DrawBreakdownCell(RAdudIvaruv& Sender, TReportCellDraw& Cell);
    // Row 29, column 12 of either page calls OnHelp with "GHG".
    void SummaryLinkClick(RAdudIvaruv& Sender, TReportCellID& Cell);
    // The total and the three gases as horizontal bars, CO2 equivalents per denominator.
    void DrawTotalsBars(TReportCellDraw& Cell);
    // The months as steps: kind 1 the total CO2 equivalent, 2 methane, 3 nitrous oxide, 4 urea
    // hydrolysis CO2, per denominator.
    void DrawMonthPlot(TReportCellDraw& Cell, int Kind);
    // A caption whose "^" text is lowered and small, "~" text raised and smaller and "#" text
    // normal again (the marks are not drawn), at the largest size from StartSize down to 1 whose
    // width is below the rectangle's.
    static void DrawGHGMarkupText(Canvas& ACanvas, const TRect& ARect, int StartSize, bool Centred,
                                  const std::string& AText);
    // The six pictures of the summary pages.
    static const TImageList& ImageListGHG();

    // The columns, header rows and column groups of a table.
    struct TableLayout;

    // The period data of a data row (month or third) or of the total row; null outside.
    TGHPeriodData* RowData(const TReportCell& Cell) const;

private:
    void setUpGroups();
    void setUpPlots();
    void fillByType();
    // The pasture model of the plan for the unit run, its quality taken from the stock.
    void forceModel(TPlan& plan, int unit, TStockPeriodList& stock);
    void readStockDivisors(TStockPeriodList& stock);
    void logGHGActivity();
    void syncButtons();

    // The table templates.
    void initTableHeader(TReportCell& Cell, const TableLayout& layout);
    // False when the cell takes no value: the name and month columns, the empty farm, no period.
    bool initTableCell(TReportCell& Cell, const TableLayout& layout);
    void setDivided(TReportCell& Cell, const TGHGField& field);
    void setAmount(TReportCell& Cell, float amount);
    float amountOf(const TGHGField& field) const;

    // The summary pages' shared cell work.
    void initSummaryCell(TReportCell& Cell, bool breakdown);
    void setSummaryFonts(bool preview);
    void drawSummaryOwned(TReportCellDraw& Cell, bool breakdown);
    void drawGasBar(TReportCellDraw& Cell, int gas);

    std::unique_ptr<TGHData> FData;
    std::unique_ptr<TPlotLines> FLines;
    std::unique_ptr<TPlotFrame> FBarPlot;
    std::unique_ptr<TDenomSelect> FDenom;
    bool FCO2E = false;
    float FGrossMargin = 0;
    float FProduct = 0;
    float FDryMatter = 0;
    TLandPeriodList* FLandPeriods = nullptr;
    TCalendar* FCal = nullptr;
    std::int32_t FMaxRow = -1;
    bool m_isEmptyFarm = false;
    bool m_isNameColumn = false;
    TMob* m_mob = nullptr;

    std::array<TPanelButton, GroupCount> m_pageButtons;
    TPanelButton m_btnDenom;
    TPanelButton m_btnUnits;
    PopupMenuModel m_mnuUnits;
};

}  // namespace verdane
