#pragma once

#include "shell/FrameReport.h"

#include <cstdint>

namespace verdane {

class TCalendar;
class TMob;
class TReportCell;

// The group the year summary shows, kept until the program ends (0 at start; the page has one).
std::int32_t& RememberedZevareByMonthGroup();

// The page "zevare - year summary" of a dairy mob: a row per display month with the head count,
// live weight and condition score of the dry, twice-a-day and once-a-day cows at the start of
// the month's first herd-run period. The mob and its calendar are taken at every refresh.
class TFrameZevareByMonth : public TFrameReport {
public:
    TFrameZevareByMonth();
    ~TFrameZevareByMonth() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;

    TMob* Dairy() const { return FDairy; }
    TCalendar* Cal() const { return FCal; }
    std::int32_t MaxRow() const { return FMaxRow; }

    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);

private:
    TMob* FDairy = nullptr;
    TCalendar* FCal = nullptr;
    std::int32_t FMaxRow = -1;
};

}  // namespace verdane
