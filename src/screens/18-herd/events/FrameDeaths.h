#pragma once

#include "screens/18-herd/events/EventTableSource.h"
#include "shell/FrameReport.h"

#include <cstdint>
#include <vector>

namespace verdane {

class RAdudIvaruv;
class TDeath;
class TPlan;
class TReportCell;

// The page "deaths": the deaths of a mob, an enterprise, a species group, a farm (its working
// plan) or a plan in the display range that removed animals in the run, by date, with their
// total. Read-only; the deaths belong to their mobs and the list is made again by every refresh,
// after each mob's run. The selected grid group carries over to the next page of the class
// while the program runs.
class TFrameDeaths : public TFrameReport {
public:
    TFrameDeaths();
    ~TFrameDeaths() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;

    const std::vector<TDeath*>& Deaths() const { return FDeaths; }
    TPlan* Plan() const { return FPlan; }
    int MaxRow() const { return FMaxRow; }
    std::int32_t TotalDied() const;

    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetTotalCell(RAdudIvaruv& Sender, TReportCell& Cell);

private:
    // Widths, alignment and the outer frame of the table's columns.
    void initColumn(TReportCell& Cell) const;

    std::vector<TDeath*> FDeaths;
    TEventTableSource m_source;
    TPlan* FPlan = nullptr;
    const int FMaxCol = 3;
    int FMaxRow = -1;
};

}  // namespace verdane
