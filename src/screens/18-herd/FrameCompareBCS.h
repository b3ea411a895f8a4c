#pragma once

#include "screens/18-herd/BCSPageParts.h"
#include "shell/FramePlotReport.h"

#include <cstdint>

namespace verdane {

class RAdudIvaruv;
class TCalendar;
class TFarm;
class TFarmData;
class TReportCell;
class TReportCellDraw;

namespace farms {
class TFarmList;
}

// The page "bcs" of all open farms: each included farm's mean condition score over its working
// plan's run as one line of the plot and one column of the table (end of each display month or
// third), with the second farm's score less the first's when exactly two are included. Farms
// whose years are aligned are read shifted by their year offsets; a farm's cell outside its run
// stays blank. The root's farms and calendar are not owned; nothing is stored in a farm. The
// selected grid group carries over to the next page of the class while the program runs.
class TFrameCompareBCS : public TFramePlotReport {
public:
    TFrameCompareBCS();
    ~TFrameCompareBCS() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;

    farms::TFarmList* Farms() const { return FFarms; }
    TCalendar* Cal() const { return FCal; }
    int ColCount() const { return FColCount; }
    int RowCount() const { return FRowCount; }
    bool FootNoteShown() const { return m_isFootNoteShown; }
    // The score of included farm index in a data row of the table, and whether the farm's run
    // holds the row's month.
    bool FarmScore(int farmIndex, int row, float& score) const;

    void GetPlotCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void DrawPlotCell(RAdudIvaruv& Sender, TReportCellDraw& Cell);
    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void SetAxisRange();

private:
    TFarmData* root() const;
    int IncludedCount() const;
    TFarm* included(int index) const;
    bool IsOffset() const;
    void drawLines(TPlotFrame& plot);

    farms::TFarmList* FFarms = nullptr;
    TCalendar* FCal = nullptr;
    int FColCount = 1;
    int FRowCount = 0;
    int FMaxRow = -1;
    int FMaxCol = 0;
    bool m_isFootNoteShown = false;
    TBCSRange m_range;
};

}  // namespace verdane
