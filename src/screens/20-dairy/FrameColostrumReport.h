#pragma once

#include "shell/FrameReport.h"

#include <cstdint>

namespace verdane {

class RAdudIvaruv;
class TCalendar;
class TPlan;
class TReportCell;

// The page "colostrum" of a farm or a plan: month by month (or by ten-day third) over the display
// range, the colostrum and whole milk the herd produces against what the calves are fed and what
// remains, in litres, and the same split of the milk solids in kg, with the range's totals below.
// The plan's colostrum supplement gives the colostrum and the whole milk fed; without one the
// month rows stay empty. The cells are computed as the grid draws them; nothing is kept.
class TFrameColostrumReport : public TFrameReport {
public:
    TFrameColostrumReport();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;

    TPlan* Plan() const { return FPlan; }
    TCalendar* Cal() const { return FCal; }
    int MaxRow() const { return FMaxRow; }

    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetTotalCell(RAdudIvaruv& Sender, TReportCell& Cell);

private:
    TPlan* FPlan = nullptr;
    TCalendar* FCal = nullptr;
    int FMaxRow = -1;
};

}  // namespace verdane
