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

// Feed supply less feed demand of every open farm included in reports, as a daily rate per unit
// of the chosen denominator in the chosen feed unit: one smoothed line per farm in a plot (group
// 0) and one column per farm in a table of months or ten-day thirds (group 1), with the
// difference when exactly two farms are compared. Aligned farms are read at their year offsets.
// The feed-unit tag and the group shown are kept while the program runs, the smoothing in the
// setting "smoothsd", the denominator by its selector under "comparesd". Without columns the
// table still lists the months of the selected object's calendar.
class TFrameCompareSD : public TFramePlotReport, public TDropDownButtons {
public:
    TFrameCompareSD();
    ~TFrameCompareSD() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;

    TCompareItemList& Items() const { return *FItems; }
    TSDData& Data() const { return *FData; }
    TDenomSelect& Denom() const { return *FDenom; }
    // The comparison calendar, else the selected object's farm calendar.
    TCalendar* Cal() const;
    int MaxCol() const { return FMaxCol; }
    int MaxRow() const { return FMaxRow; }
    bool IsFarms() const { return FIsFarms; }
    TSmoothInterval Smooth() const { return FSmooth; }
    char DenomCode() const;
    // The unit ("kg DM", "kg StdDM", "MJ ME", "Stock Units") and the denominator part (the
    // selector's caption, then "/d" unless in stock units).
    void UnitCaptions(std::string& unit, std::string& denom) const;
    // The farm column's supply less demand in the table row; false without results or outside
    // its run range.
    bool FarmValue(const TCompareItem& item, int row, float& value);
    // The plot's lines, one per farm column, made at the first read after a refresh.
    TSmoothLineList& Lines();

    // ---- Tool bar ----
    TPanelButton& btnSmooth1() { return m_btnSmooth; }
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
    PopupMenuEntry& itmSU() { return m_mnuUnits.Item(3); }
    std::vector<TPanelButton*> DropDownButtons() override {
        return {&m_btnSmooth, &m_btnUnits, &m_btnDenom};
    }
    void itmUnitsClick(const PopupMenuEntry& Sender);
    void itmSmoothClick(const PopupMenuEntry& Sender);

    // ---- Group 0: the plot and its legend ----
    void GetSDPlotCell(TReportCell& cell);
    void DrawSDPlotCell(TReportCellDraw& cell);
    void SetUpPlot(TPlotFrame& plot, bool printing);
    void PaintLines(TPlotFrame& plot);

    // ---- Group 1: the table ----
    void GetSDHeaderCell(TReportCell& cell);
    void GetSDTableCell(TReportCell& cell);

private:
    void BuildLines();

    std::unique_ptr<TCompareItemList> FItems;
    std::unique_ptr<TSDData> FData;
    std::unique_ptr<TSmoothLineList> FLines;
    TSmoothInterval FSmooth = TSmoothInterval::siDaily;
    std::unique_ptr<TDenomSelect> FDenom;
    bool FIsFarms = false;
    int FMaxCol = 0;
    int FMaxRow = -1;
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
int LastCompareSDTag();
int LastCompareSDGroup();

}  // namespace verdane
