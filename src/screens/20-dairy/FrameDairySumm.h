#pragma once

#include "controls/model/PanelButton.h"
#include "controls/model/PopupMenuModel.h"
#include "shell/FrameReport.h"

#include <cstdint>
#include <memory>
#include <string>

namespace verdane {

class RAdudIvaruv;
class TCalendar;
class TDairySummCompare;
class TDairySummFarm;
class TDenomSelect;
class TFarmData;
class TPlan;
class TReportCell;
class TReportCellDraw;
class TReportCellID;
class TReportFarm;

// The page "physical summary": the dairy physical summary of a farm's working plan, of a plan or
// farm unit, or of every open farm summed, one described value with its unit a row, the sections
// labelled. Owns its statement and its denominator selector (saved under "dairysumm" + "Denom",
// shared with the comparison). Works without a window: the Data Dump selects a plan and reads
// the grid through GetCSV1.
class TFrameDairySumm : public TFrameReport {
public:
    TFrameDairySumm();
    ~TFrameDairySumm() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;

    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetFootNoteCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void DrawFootNoteCell(RAdudIvaruv& Sender, TReportCellDraw& Cell);
    void FootNoteClick(RAdudIvaruv& Sender, TReportCellID& Cell);

    // The single page's itmDM (tag 1) or itmUtilDM (tag 2).
    void itmUnitsClick(const PopupMenuEntry& item);

    TDairySummFarm& Rows() const { return *FRows; }
    TPlan* Plan() const { return FPlan; }
    TDenomSelect& Denom() const { return *FDenom; }
    int MaxRow() const { return FMaxRow; }
    TPanelButton& btnUnits() { return FbtnUnits; }
    TPanelButton& btnDenom() { return FbtnDenom; }
    // itmDM "DM Offered" and itmUtilDM "DM Eaten".
    PopupMenuModel& mnuUnits() { return FmnuUnits; }

private:
    std::unique_ptr<TDairySummFarm> FRows;
    TPlan* FPlan = nullptr;
    TFarmData* FFarmData = nullptr;
    TCalendar* FCal = nullptr;
    int FMaxCol = 3;
    int FMaxRow = -1;
    // The menu outlives the button that shows it.
    PopupMenuModel FmnuUnits;
    TPanelButton FbtnUnits;
    TPanelButton FbtnDenom;
    std::unique_ptr<TDenomSelect> FDenom;
};

// The page "physical summary " of the all-farms node: the summaries of the farms included in
// reports side by side, with their difference when there are exactly two. Owns the statements and
// its denominator selector.
class TFrameCompareDairySumm : public TFrameReport {
public:
    TFrameCompareDairySumm();
    ~TFrameCompareDairySumm() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;

    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetFootNoteCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void DrawFootNoteCell(RAdudIvaruv& Sender, TReportCellDraw& Cell);
    void FootNoteClick(RAdudIvaruv& Sender, TReportCellID& Cell);

    // itmDMOffered (tag 1) or itmDMEaten (tag 2).
    void itmUnitsClick(const PopupMenuEntry& item);

    TDairySummCompare& Data() const { return *FData; }
    int ColCount() const { return FColCount; }
    int RowCount() const { return FRowCount; }
    TDenomSelect& Denom() const { return *FDenom; }
    TPanelButton& btnUnits() { return FbtnUnits; }
    TPanelButton& btnDenom() { return FbtnDenom; }
    PopupMenuModel& mnuUnits() { return FmnuUnits; }

private:
    std::unique_ptr<TDairySummCompare> FData;
    TFarmData* FFarms = nullptr;
    int FColCount = 3;
    int FRowCount = 0;
    TCalendar* FCal = nullptr;
    // The menu outlives the button that shows it.
    PopupMenuModel FmnuUnits;
    TPanelButton FbtnUnits;
    TPanelButton FbtnDenom;
    std::unique_ptr<TDenomSelect> FDenom;
};

// The feed measure of each page, 1 "DM Offered" or 2 "DM Eaten": 1 when the program starts, kept
// while it runs, never saved.
std::uint8_t DairySummMeasure();
std::uint8_t CompareDairySummMeasure();

}  // namespace verdane
