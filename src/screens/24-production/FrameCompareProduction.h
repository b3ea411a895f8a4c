#pragma once

#include "controls/model/PanelButton.h"
#include "screens/25-environment/ComparedFarms.h"
#include "shell/FramePlotReport.h"

#include <memory>
#include <string>
#include <vector>

namespace verdane {

class RAdudIvaruv;
class TCalendar;
class TDenomSelect;
class TMonth;
class TPlan;
class TReportCell;
class TReportCellDraw;
class TReportCellID;
class TStockPeriod;

// The production summary, the farm summary's twin: the milk solids and condition score plots
// of the compared farms with their legend, over a monthly table of daily milk solids, their
// running total and the closing condition score, per the denominator chosen on the tool bar
// (remembered under "prodsumm"). Read-only; owns the denominator selector.
class TFrameCompareProduction : public TFramePlotReport {
public:
    static constexpr int PlotRows = 16;
    static constexpr const char* AreaNoteText =
        "NB. Previous versions of this report used a different ";
    static constexpr const char* AreaLinkText = "area definition.";

    TFrameCompareProduction();
    ~TFrameCompareProduction() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;
    void AddToPrintQueue(bool ANewItem) override;

    int FarmCount() const { return m_farms.FarmCount(); }
    TPlan* FarmPlan(int index) const { return m_farms.FarmPlan(index); }
    std::string FarmCaption(int index) const { return m_farms.FarmCaption(index); }
    bool YearsAligned() const { return m_farms.YearsAligned(); }
    TCalendar* Cal() const { return FCal; }
    TDenomSelect& Denom() const { return *FDenom; }
    TPanelButton& btnDenom() { return FbtnDenom; }
    float MSMax() const { return FMSMax; }
    float MSCumMax() const { return FMSCumMax; }
    float BCSMin() const { return FBCSMin; }
    float BCSMax() const { return FBCSMax; }

    void FindMSMax();
    void FindMSCumMax();
    void FindBCSRange();

    // Milk solids of a whole-farm stock period or month set, by the denominator code, scaled to
    // the milk model's net solids of the month; false when the month has no gross model solids.
    bool ScaledMilkSolids(TPlan& plan, std::int32_t monthCode, const TStockPeriod& period,
                          bool daily, float& value) const;

    // ---- The grid's callbacks ----
    void GetTableCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void DrawGroupCaption(RAdudIvaruv& Sender, TReportCellDraw& Cell);
    void GetPlotCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void DrawPlotCell(RAdudIvaruv& Sender, TReportCellDraw& Cell);
    void GetProductionNoteCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void DrawAreaNote(RAdudIvaruv& Sender, TReportCellDraw& Cell);
    void AreaNoteClick(RAdudIvaruv& Sender, TReportCellID& Cell);
    void DrawMilkSolidsPlot(TReportCellDraw& Cell);
    void DrawBCSPlot(TReportCellDraw& Cell);

private:
    int monthCount() const;
    TMonth* displayMonth(int index) const;
    char denomCode() const;
    std::string groupUnit(int group) const;
    void GetHeaderCell(TReportCell& Cell);

    TComparedFarms m_farms;
    TCalendar* FCal = nullptr;
    TPanelButton FbtnDenom;
    std::unique_ptr<TDenomSelect> FDenom;
    float FMSMax = 1;
    float FMSCumMax = 100;
    float FBCSMin = 1111.111f;
    float FBCSMax = 0;
    // Per farm, the running total of milk solids at each display month, worked out once a
    // refresh; a month before any milk set holds no total.
    struct TRunningTotal {
        std::vector<float> Sums;
        std::vector<bool> Held;
    };
    std::vector<TRunningTotal> m_totals;
    void sumRunningTotals();
};

}  // namespace verdane
