#pragma once

#include "controls/model/PanelButton.h"
#include "controls/model/PopupMenuModel.h"
#include "farm/AllocationData.h"
#include "screens/22-farm/feeds/SuppScreenParts.h"
#include "shell/FramePlotReport.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace verdane {

class Canvas;
class TCalendar;
class TDenomSelect;
class TEnterprise;
class TLandPeriodList;
class TPlan;
class TPlotFrame;
class TReportCell;
class TReportCellDraw;
class TSpeciesGroup;
class TStockPeriodList;
class TStockPeriodSet;

// What the allocation shows: standard DM eaten per day per chosen hectare, or each group's share.
enum class TAllocationType : std::uint8_t { atIntake = 0, atPercent = 1 };

// How the feed eaten is shared between the groups of an enterprise (its mobs), a species group
// (the mobs of its enterprises), a plan (its enterprises) or a farm (its working plan's farm
// units when shown, else its enterprises), for the selected farm unit: a stacked plot with a
// legend (group 0) and a table by month or third with an average row (group 1), one shown at a
// time. Where the farm has no pastoral land the intake is per day, not per hectare. The type is
// kept in the setting "AllocFilter", the denominator by its selector, the group shown while the
// program runs. Owns its table data, selector and buttons.
class TFrameAllocation : public TFramePlotReport, public TDropDownButtons {
public:
    TFrameAllocation();
    ~TFrameAllocation() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TAllocationData& Data() { return FData; }
    TAllocationType Type() const { return FType; }
    void SetType(TAllocationType type);
    TDenomSelect& Denom() const { return *FDenom; }
    // The denominator code in force: 'T' without land in the display range.
    char DenomCode() const;
    bool NoLand() const { return FNoLand; }
    const std::vector<TSuppMonthRow>& Rows() const { return m_rows; }
    int VisibleCount() const { return FVisibleCount; }

    // "Intake" or "Percent", its menu "Intake" and "Percent".
    TPanelButton& btnType() { return m_btnType; }
    PopupMenuModel& mnuType() { return m_mnuType; }
    TPanelButton& btnDenom() { return FbtnDenom; }
    std::vector<TPanelButton*> DropDownButtons() override { return {&m_btnType, &FbtnDenom}; }

    // The table's value of a visible group for a data row, or for the average row (row -1).
    float TableValue(int visibleGroup, int row);

    void Refresh() override;
    // The group shown is remembered for the next allocation view.
    void SubButtonClick() override;

    // Group 0: the plot (column 0) and the legend (column 6).
    void GetPlotCell(TReportCell& cell);
    void DrawPlotCell(TReportCellDraw& cell);
    // Group 1: the table.
    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);
    void GetTotalCell(TReportCell& cell);
    // The stacked bars onto a plot frame laid out for the canvas.
    void PaintBars(TPlotFrame& plot);
    // Axes of the plot for the data; solid grid lines when printing.
    void SetUpPlot(TPlotFrame& plot, bool printing);

private:
    void fillData();
    // The stock results of a group's source for the selected unit.
    TStockPeriodList* groupStock(const TAllocationMob& group);
    // The selected object's own results, which percentages divide by.
    TStockPeriodList* ownStock();
    // The set of a row (month or third), or of the display range for row -1.
    static TStockPeriodSet* setOf(TStockPeriodList& list, const TSuppMonthRow* row);
    char rowCode(const TSuppMonthRow* row);

    TAllocationData FData;
    TAllocationType FType = TAllocationType::atIntake;
    std::unique_ptr<TDenomSelect> FDenom;
    TPanelButton FbtnDenom;
    TPanelButton m_btnType;
    PopupMenuModel m_mnuType;
    TCalendar* FCal = nullptr;
    TPlan* FPlan = nullptr;
    TEnterprise* FEnterprise = nullptr;
    TSpeciesGroup* FGroup = nullptr;
    TLandPeriodList* FLand = nullptr;
    bool FNoLand = false;
    // The source rows are farm units.
    bool m_isByUnit = false;
    int FMaxCol = 0;
    int FMaxRow = 0;
    int FVisibleCount = 0;
    std::vector<TSuppMonthRow> m_rows;
};

}  // namespace verdane
