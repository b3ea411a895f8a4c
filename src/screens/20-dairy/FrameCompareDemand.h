#pragma once

#include "controls/model/PanelButton.h"
#include "controls/model/PopupMenuModel.h"
#include "plot/SmoothInterval.h"
#include "screens/22-farm/feeds/SuppScreenParts.h"
#include "shell/FramePlotReport.h"

#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TCalendar;
class TCompareItem;
class TCompareItemList;
class TDenomSelect;
class TPlotFrame;
class TReportCell;
class TReportCellDraw;
class TSDData;
class TSmoothLineList;

// The daily feed demand of every open farm included in reports side by side: one line per farm
// in a plot (group 0) and one column per farm in a table of months or ten-day thirds (group 1),
// with the difference when exactly two farms are compared. Aligned farms are read at their year
// offsets. The unit tag and the group shown are kept while the program runs, the smoothing in
// the setting "smoothsd", the denominator by its selector. Owns its columns, record, lines and
// selector.
class TFrameCompareDemand : public TFramePlotReport, public TDropDownButtons {
public:
    TFrameCompareDemand();
    ~TFrameCompareDemand() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;

    TCompareItemList& Items() const { return *FItems; }
    TSDData& Data() const { return *FData; }
    TDenomSelect& Denom() const { return *FDenom; }
    TCalendar* Cal() const;
    int ColCount() const { return FColCount; }
    int MaxRow() const { return FMaxRow; }
    bool IsFarms() const { return FIsFarms; }
    char DenomCode() const;
    // "kg DM", "kg StdDM" or "MJ ME".
    std::string UnitName() const;
    // The farm column's daily demand in the row; false outside its run range or without sets.
    bool FarmValue(const TCompareItem& item, int row, float& value);
    // The plot's lines, one per farm column, made at the first read after a refresh.
    TSmoothLineList& Lines();

    // ---- Tool bar ----
    TPanelButton& btnSmooth1() { return m_btnSmooth; }
    TPanelButton& btnUnits() { return m_btnUnits; }
    TPanelButton& btnDenom() { return m_btnDenom; }
    PopupMenuModel& mnuSmooth() { return m_mnuSmooth; }
    PopupMenuModel& mnuUnits() { return m_mnuUnits; }
    PopupMenuEntry& itmDM() { return m_mnuUnits.Item(0); }
    PopupMenuEntry& itmStdDM() { return m_mnuUnits.Item(1); }
    PopupMenuEntry& itmME() { return m_mnuUnits.Item(2); }
    std::vector<TPanelButton*> DropDownButtons() override {
        return {&m_btnSmooth, &m_btnUnits, &m_btnDenom};
    }
    void itmUnitsClick(const PopupMenuEntry& Sender);
    void itmSmoothClick(const PopupMenuEntry& Sender);

    // ---- Group 0: the plot and its legend ----
    void GetPlotCell(TReportCell& cell);
    void DrawPlotCell(TReportCellDraw& cell);
    void SetUpPlot(TPlotFrame& plot, bool printing);
    void PaintLines(TPlotFrame& plot);

    // ---- Group 1: the table ----
    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);

private:
    void BuildLines();

    std::unique_ptr<TCompareItemList> FItems;
    std::unique_ptr<TSDData> FData;
    std::unique_ptr<TSmoothLineList> FLines;
    TSmoothInterval FSmooth = TSmoothInterval::siDaily;
    int FMaxCol = 0;
    int FMaxRow = -1;
    int FColCount = 1;
    bool FIsFarms = false;
    std::unique_ptr<TDenomSelect> FDenom;
    std::vector<TSuppMonthRow> m_rows;
    bool m_isLinesStale = true;
    TPanelButton m_btnSmooth;
    TPanelButton m_btnUnits;
    TPanelButton m_btnDenom;
    PopupMenuModel m_mnuSmooth;
    PopupMenuModel m_mnuUnits;
};

// The unit tag and grid group the next page starts with: 3 (read as DM) and 0 when the program
// starts.
int LastCompareDemandTag();
int LastCompareDemandGroup();

}  // namespace verdane
