#pragma once

#include "shell/FramePlotReport.h"

#include <cstdint>

namespace verdane {

class RAdudIvaruv;
class TCalendar;
class TFarm;
class TFarmData;
class TPlan;
class TReportCell;
class TReportCellDraw;

namespace farms {
class TFarmList;
}

// The page "milk solids" of a farm, plan, farm unit or mob: the on-farm gross milk solids per
// milker per day of the plan's stock periods as flat steps in the plot, and per maximum milker
// month by month (or by third) in the table. A farm shows its working plan, any other object the
// plan that holds it. Nothing is owned; the selected grid group carries over to the next page of
// the class while the program runs.
class TFrameMilkSolids : public TFramePlotReport {
public:
    TFrameMilkSolids();
    ~TFrameMilkSolids() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;

    TPlan* Plan() const { return FPlan; }
    TCalendar* Cal() const { return FCal; }
    int MaxRow() const { return FMaxRow; }

    void GetPlotCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void DrawPlotCell(RAdudIvaruv& Sender, TReportCellDraw& Cell);
    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);

private:
    TPlan* FPlan = nullptr;
    TCalendar* FCal = nullptr;
    int FMaxRow = -1;
};

// The page "milk solids" of all open farms: one line and one column per farm included in
// comparisons, per milker at the farm's year offset, and the second farm less the first when
// exactly two are included. A farm's cell outside its run stays blank. The root's farms and
// calendar are not owned.
class TFrameCompareMilk : public TFramePlotReport {
public:
    TFrameCompareMilk();
    ~TFrameCompareMilk() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;

    farms::TFarmList* Farms() const { return FFarms; }
    TCalendar* Cal() const { return FCal; }
    int ColCount() const { return FColCount; }
    int RowCount() const { return FRowCount; }
    bool FootNoteShown() const { return m_isFootNoteShown; }
    // The solids per milker of included farm farmIndex in a table row, and whether the farm's
    // run holds the row's month at its offset.
    bool FarmSolids(int farmIndex, int row, float& solids) const;

    void GetPlotCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void DrawPlotCell(RAdudIvaruv& Sender, TReportCellDraw& Cell);
    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);

private:
    TFarmData* root() const;
    int IncludedCount() const;
    TFarm* included(int index) const;

    farms::TFarmList* FFarms = nullptr;
    TCalendar* FCal = nullptr;
    int FColCount = 1;
    int FRowCount = 0;
    int FMaxCol = 0;
    int FMaxRow = -1;
    bool m_isFootNoteShown = false;
};

}  // namespace verdane
