#pragma once

#include "shell/FrameReport.h"

#include <cstdint>

namespace verdane {

class TFeedWedge;
class TModelPeriod;
class TPlan;
class TReportCell;

// The page "daily": one row per day of the calendar's display months comparing the whole-farm
// pasture model (the model period holding the day) with the feed wedge's paddock simulation on
// that day. Read-only; zero values are blank. The plan and its wedge belong to the farm.
class TFrameWedgeDaily : public TFrameReport {
public:
    TFrameWedgeDaily();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TPlan* Plan() const { return FPlan; }
    TFeedWedge* Wedge() const { return FWedge; }
    std::int32_t Date1() const { return FDate1; }
    std::int32_t Date2() const { return FDate2; }
    int MaxRow() const { return FMaxRow; }

    void Refresh() override;

    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);
    // The number of a value column (2, 3, 5 to 8) on a day; 0 for the others or without a plan.
    float DayValue(int col, std::int32_t day);

private:
    TModelPeriod* periodOn(std::int32_t day) const;
    void setDailyFrame(TReportCell& cell) const;

    TPlan* FPlan = nullptr;
    TFeedWedge* FWedge = nullptr;
    std::int32_t FDate1 = 0;
    std::int32_t FDate2 = 0;
    int FMaxRow = -1;
};

}  // namespace verdane
