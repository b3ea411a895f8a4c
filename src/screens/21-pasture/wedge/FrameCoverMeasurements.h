#pragma once

#include "screens/21-pasture/wedge/FrameWedgeBase.h"
#include "shell/FrameReport.h"

#include <cstdint>
#include <string>

namespace verdane {

class TCalendar;
class TCoverPoint;
class TFeedWedge;
class TPaddock;
class TPlan;
class TReportCell;
class TReportCellDraw;

// The detail of one plan cover measurement: every feed wedge paddock with its cover that day,
// measured or estimated from its previous measurement and the point's net growth (marked "*"),
// its status, the previous measurement and the net growth since, and a totals row. Read-only;
// a click on a column header sorts by that column, a second click reverses. The point, plan and
// paddocks belong to the farm.
class TFrameCoverMeasurement : public TFrameReport {
public:
    TFrameCoverMeasurement();
    ~TFrameCoverMeasurement() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    int DefaultHeight() const override { return 360; }
    int DefaultWidth() const override { return 550; }
    void Refresh() override;

    static const char* ToolBarHint() { return "Click on any column header to sort."; }
    TCoverPoint* Event() const { return FEvent; }
    TPlan* Plan() const { return FPlan; }
    int SortCol() const { return FSortCol; }
    bool SortReverse() const { return FSortReverse; }

    void GetHeaderCell(TReportCell& cell);
    void DrawHeaderCell(TReportCellDraw& cell);
    void HeaderClick(int col);
    void GetDataCell(TReportCell& cell);
    void GetTotalCell(TReportCell& cell);

private:
    void sortPaddocks();
    bool inRun() const;
    void paddockCell(TReportCell& cell, TPaddock& paddock);

    TCoverPoint* FEvent = nullptr;
    TPlan* FPlan = nullptr;
    TCalendar* FCal = nullptr;
    TFeedWedge* FWedge = nullptr;
    int FRows = 0;
    int FSortCol = 0;
    bool FSortReverse = false;
    bool FNotYetSorted = true;
    std::string FWideName;
    std::string FWideAbbrev;
    std::string FWideBlock;
    std::string FWideArea = "00.0";
    std::string FWideStatus;
    std::string FWideCover = "2,000";
};

// The "cover measurements" screen: the plan's cover points on the left, the selected one's
// table on the right.
class TFrameCoverMeasurements : public TFrameWedgeBase {
public:
    TFrameCoverMeasurements();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;
};

}  // namespace verdane
