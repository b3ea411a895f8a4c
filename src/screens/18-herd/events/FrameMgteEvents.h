#pragma once

#include "screens/18-herd/events/EventTableSource.h"
#include "shell/FrameReport.h"

#include <vector>

namespace verdane {

class RAdudIvaruv;
class TMgtEvent;
class TReportCell;

// The page "mgt. events": the management (treatment) events of a mob, of an enterprise's mobs
// or of every mob of a plan or farm unit, in the display range, by date. Read-only; the events
// belong to their mobs and the list is made again by every refresh. The selected grid group
// carries over to the next page of the class while the program runs.
class TFrameMgteEvents : public TFrameReport {
public:
    TFrameMgteEvents();
    ~TFrameMgteEvents() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;

    const std::vector<TMgtEvent*>& Events() const { return FEvents; }
    int LastRow() const { return FLastRow; }

    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);

private:
    static constexpr int FMaxCol = 5;
    std::vector<TMgtEvent*> FEvents;
    TEventTableSource m_source;
    int FLastRow = -1;
};

}  // namespace verdane
