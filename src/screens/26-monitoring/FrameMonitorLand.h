#pragma once

#include "screens/26-monitoring/MonitorMonthGrid.h"

#include <memory>
#include <optional>
#include <string>

namespace verdane {

class TCrop;

// The bar of a crop row in a month cell.
struct TMonitorCropBar {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// The "Land" page of the monitoring page over the working plan: for each displayed month the
// grazed area, potential and net growth, cover, nitrogen and its response, and a bar per visible
// crop. A typed potential growth rate rescales every pastoral block's daily growth rates of the
// month. Below the grid a land sub-frame (cover events, nitrogen or crops, owned) follows the
// selected row; its classes are found in the view-class registry.
class TFrameMonitorLand : public MonitorMonthGrid {
public:
    TFrameMonitorLand();
    ~TFrameMonitorLand() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    static constexpr int RowGrazeArea = 0;
    static constexpr int RowPotential = 1;
    static constexpr int RowNet = 2;
    static constexpr int RowCover = 3;
    static constexpr int RowNArea = 4;
    static constexpr int RowNRate = 5;
    static constexpr int RowNResponse = 6;
    static constexpr int RowFirstCrop = 7;

    int CropCount() const { return FCropCount; }
    int TotalRow() const { return RowFirstCrop + FCropCount; }

    void Refresh() override;
    void TidyUp() override;

    // The potential growth of the month may be typed.
    bool CanEditGrowth(const TMonth& month) const;
    // The bar of the crop of a crop row in the month's cell at (left, top, right, bottom); none
    // when the crop does not touch the month.
    std::optional<TMonitorCropBar> CropBar(const TMonth& month, int row, int left, int top,
                                           int right, int bottom) const;
    void DrawDataCell(RAdudIvaruv& Sender, TReportCellDraw& Cell);

    // ---- The land sub-frame ----
    // The class name the row asks for; empty for none.
    static std::string SubFrameClassName(int row, int cropCount);
    // Null while none shows.
    TFrameDisplay* SubFrame() const { return FSubFrame.get(); }
    bool HasPane() const override { return true; }
    TFrameDisplay* PaneView() const override { return FSubFrame.get(); }
    // The sub-frame for cell (col, row) of the data band.
    void ShowSubFrame(int col, int row);
    void FollowCell(int col, int row, bool) override { ShowSubFrame(col, row); }
    // The crops tree chose a crop (null: none): the grid selects its row, else the total row;
    // nothing while the page aims the tree itself.
    void CropSelected(TCrop* crop);

protected:
    int RowCount() const override { return RowFirstCrop + FCropCount + 1; }
    void GetMonthCell(TReportCell& Cell, TMonth& month) override;
    void GetCaptionCell(TReportCell& Cell) override;
    void MonthAfterEdit(TReportCellEdit& Cell, TMonth& month) override;
    TMonitorEventsCell EventsOf(int, TMonth&) const override { return {}; }
    std::string EventsPrefix(bool) const override { return {}; }

private:
    void setRowEdges(TReportCell& Cell) const;
    void freeSubFrame();

    int FCropCount = 0;
    std::unique_ptr<TFrameDisplay> FSubFrame;
    // While the sub-frame is being aimed, its own selection reports are not the user's.
    bool m_isAimingSubFrame = false;
};

}  // namespace verdane
