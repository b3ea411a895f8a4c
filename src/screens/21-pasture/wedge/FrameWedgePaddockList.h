#pragma once

#include "shell/FrameReport.h"

#include <cstdint>
#include <string>

namespace verdane {

class RAdudIvaruv;
class TFeedWedge;
class TPlan;
class TReportCell;
class TReportCellDraw;
class TReportCellID;

// The "paddock list" screen: every feed wedge paddock of the plan with its block, area, status
// and cover on view day 1, in the wedge paddock list's shared sorted order, and a total row. A
// click on a column header sorts by that column; a second click reverses. The plan and its
// paddocks belong to the farm.
class TFrameWedgePaddockList : public TFrameReport {
public:
    TFrameWedgePaddockList();
    ~TFrameWedgePaddockList() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    int DefaultHeight() const override { return 360; }
    int DefaultWidth() const override { return 550; }
    void Refresh() override;

    // The tool bar's label.
    static const char* ToolBarHint() { return "Click on any column header to sort."; }
    TPlan* Plan() const { return FPlan; }
    int SortCol() const { return FSortCol; }
    bool SortReverse() const { return FSortReverse; }

    // The grid's cell handlers.
    void GetHeaderCell(TReportCell& cell);
    void DrawHeaderCell(TReportCellDraw& cell);
    void HeaderClick(int col);
    void GetDataCell(TReportCell& cell);
    void GetTotalCell(TReportCell& cell);

private:
    void sortPaddocks();

    TPlan* FPlan = nullptr;
    TFeedWedge* FWedge = nullptr;
    int FSortCol = 0;
    bool FSortReverse = false;
    bool FNotYetSorted = true;
    std::int32_t FDay = 0;
    std::string FDayText;
    std::string FWideName;
    std::string FWideAbbrev;
    std::string FWideBlock;
    std::string FWideArea = "00.0";
    std::string FWideStatus;
    std::string FWideCover = "2,000";
};

}  // namespace verdane
