#pragma once

#include "shell/FramePlotReport.h"

namespace verdane {

class RAdudIvaruv;
class TCalendar;
class TMob;
class TReportCell;
class TReportCellDraw;

// The page "profile" of a mob: month by month over the display range, the number at the start,
// body, conceptus and live weight, age, stock classes, price class and capital value, closed by
// "Final" and "Average" rows; and a plot of the live weight as a filled profile, body weight in
// silver under the conceptus in red. Read-only. Group 0 is the plot, group 1 the table; the group
// a closing page shows is the one the next page opens on.
class TFrameMobProfile : public TFramePlotReport {
public:
    TFrameMobProfile();
    ~TFrameMobProfile() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;

    TMob* Mob() const { return FMob; }
    int MaxRow() const { return FMaxRow; }
    int MaxCol() const { return FMaxCol; }

    void GetPlotCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void DrawPlotCell(RAdudIvaruv& Sender, TReportCellDraw& Cell);
    void GetColHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetTotalCell(RAdudIvaruv& Sender, TReportCell& Cell);

private:
    // The mob's name changes within the display range: the name column shows.
    bool showsNames() const;
    bool HasConceptus() const;
    void profileColumnWidth(TReportCell& Cell) const;
    void fillProfileRow(TReportCell& Cell, std::int32_t code);
    void fillFinalRow(TReportCell& Cell);
    void fillAverageRow(TReportCell& Cell);
    void paintProfile(TReportCellDraw& Cell);

    TMob* FMob = nullptr;
    TCalendar* FCal = nullptr;
    int FMaxRow = 11;
    int FMaxCol = 13;
};

}  // namespace verdane
