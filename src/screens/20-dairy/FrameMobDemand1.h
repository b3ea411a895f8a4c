#pragma once

#include "shell/FrameReport.h"

namespace verdane {

class TCalendar;
class TMob;
class TReportCell;

// A mob's feed demand beside its intake by display month, with a total row: the mean head
// count, the herd model's dry-matter demand and the dry matter eaten (off the farm included).
// The mob and its calendar are the selected object's, taken at every refresh; the grid group
// shown is kept while the program runs.
class TFrameMobDemand1 : public TFrameReport {
public:
    TFrameMobDemand1();
    ~TFrameMobDemand1() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;

    TMob* Mob() const { return FMob; }
    TCalendar* Cal() const { return FCal; }
    // The mob's name changes within the display range: the rotated name column shows.
    bool NameChanges() const;

    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);
    void GetTotalCell(TReportCell& cell);

private:
    void setNumberCell(TReportCell& cell);

    TMob* FMob = nullptr;
    TCalendar* FCal = nullptr;
};

// The grid group the next page starts with: 0 when the program starts.
int LastMobDemandGroup();

}  // namespace verdane
