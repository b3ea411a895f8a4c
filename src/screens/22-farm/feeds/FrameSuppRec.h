#pragma once

#include "controls/model/PanelButton.h"
#include "controls/model/PopupMenuModel.h"
#include "model/FeedMeasure.h"
#include "screens/22-farm/feeds/SuppScreenParts.h"
#include "shell/FrameReport.h"

#include <string>
#include <vector>

namespace verdane {

class TPlan;
class TReportCell;
class TSupplement;

// One row of the supplement summary: totals over the display range in one measure.
class TSuppRow {
public:
    TSuppRow() = default;
    TSuppRow(std::string caption, std::string units)
        : FCaption(std::move(caption)), FUnits(std::move(units)) {}

    void Clear() { FOpen = FBuy = FProduce = FSell = FFeed = FClose = 0; }

    float FOpen = 0;
    float FBuy = 0;
    float FProduce = 0;
    float FSell = 0;
    float FFeed = 0;
    float FClose = 0;
    std::string FCaption;
    std::string FUnits;
};

// The supplement summary of a farm's working plan or of a plan: one row per supplement listed
// (opening stock, purchases, production, sales, feeding and closing stock over the display
// range) in the feeds' own units, in wet tonnes or in tonnes of DM, and a total row except in
// units, where feeds of different units cannot be added. Milk feeds and calf feeds may be left
// out. The measure and the exclusions are read from the settings when the view is made and
// written when it goes. Read-only.
class TFrameSuppRec : public TFrameReport, public TDropDownButtons {
public:
    TFrameSuppRec();
    ~TFrameSuppRec() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TPlan* Plan() const { return FPlan; }
    TFeedMeasure Measure() const { return FMeasure; }
    void SetMeasure(TFeedMeasure measure);
    bool ExcludeMilk() const { return FExcludeMilk; }
    bool ExcludeCalf() const { return FExcludeCalf; }
    // Flip the option and refresh.
    void ToggleExcludeMilk();
    void ToggleExcludeCalf();
    const std::vector<TSupplement*>& Listed() const { return FList; }
    const TSuppRow& TotalRow() const { return FTotal; }
    bool TotalRowShown() const { return FMeasure != TFeedMeasure::fmUnits; }

    // "Units", "tonnes DM" or "tonnes"; its menu "Units", "tonnes", "tonnes DM".
    TPanelButton& btnUnits() { return m_btnUnits; }
    PopupMenuModel& mnuUnits() { return m_mnuUnits; }
    // "Exclude Milk", "Exclude Calf Feeds".
    TPanelButton& btnOptions() { return m_btnOptions; }
    PopupMenuModel& mnuOptions() { return m_mnuOptions; }
    std::vector<TPanelButton*> DropDownButtons() override { return {&m_btnUnits, &m_btnOptions}; }

    void Refresh() override;

    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);
    void GetTotalCell(TReportCell& cell);

private:
    void valueCell(TReportCell& cell, const TSuppRow& row);

    TPlan* FPlan = nullptr;
    std::vector<TSupplement*> FList;
    // One per listed supplement, in the measure.
    std::vector<TSuppRow> m_rows;
    TSuppRow FTotal{"Total Feed", "tonnes"};
    TFeedMeasure FMeasure = TFeedMeasure::fmUnits;
    bool FExcludeMilk = false;
    bool FExcludeCalf = false;
    // The name column's width template.
    std::string FWidest;
    TPanelButton m_btnUnits;
    PopupMenuModel m_mnuUnits;
    TPanelButton m_btnOptions;
    PopupMenuModel m_mnuOptions;
};

}  // namespace verdane
