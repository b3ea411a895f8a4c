#pragma once

#include "screens/18-herd/events/EventTableSource.h"
#include "shell/FrameReport.h"

#include <cstdint>
#include <vector>

namespace verdane {

class RAdudIvaruv;
class TMobEvent;
class TPlan;
class TReportCell;

// The page "transfers": the transfers in and out of a mob, of an enterprise's or a species
// group's mobs, or of every mob of a plan, farm unit or farm (its working plan), in the display
// range, by date, with the totals moved in and out. A transfer between two mobs of the page is
// listed twice, out and in. Read-only; the events belong to their mobs and the list is made
// again by every refresh, after each mob's run. The selected grid group carries over to the
// next page of the class while the program runs.
class TFrameTransfers : public TFrameReport {
public:
    TFrameTransfers();
    ~TFrameTransfers() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;

    // Transfers in and out, mixed.
    const std::vector<TMobEvent*>& Events() const { return FEvents; }
    TPlan* Plan() const { return FPlan; }
    std::int32_t TotalIn() const;
    std::int32_t TotalOut() const;

    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetTotalCell(RAdudIvaruv& Sender, TReportCell& Cell);

private:
    // The mob column's width and the number columns' alignment and width samples.
    void initColumn(TReportCell& Cell) const;

    static constexpr int FMaxCol = 5;
    std::vector<TMobEvent*> FEvents;
    TEventTableSource m_source;
    TPlan* FPlan = nullptr;
};

}  // namespace verdane
