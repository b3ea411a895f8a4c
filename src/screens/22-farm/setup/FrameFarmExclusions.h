#pragma once

#include "Common/ValueLists.h"
#include "shell/FrameProperties.h"

#include <memory>

namespace verdane {

class RAdudIvaruv;
class TCalendar;
class TFarm;
class TReportCell;
class TReportCellEdit;

// The farm's report exclusions: a grid of check boxes, one column per July-to-June season of
// the display range, that exclude a season's supply, demand or financial figures of the farm, or
// the financial figures of its sheep, beef or deer, from the reports. The other stock rows
// (scanning, tailing, marking, weaning, conception) are shown but cannot be ticked. Each tick
// goes to the farm's TExclusions by row index and season year. The farm is selected (through
// any object of it), not owned; the grid is the screen's.
class TFrameFarmExclusions : public TFrameProperties {
public:
    TFrameFarmExclusions();
    ~TFrameFarmExclusions() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TFarm* Farm() const { return FFarm; }
    TCalendar* Cal() const { return FCal; }
    const TIntegerList& Years() const { return FYears; }
    RAdudIvaruv& rptExclusions() const { return *FExclusions; }
    bool IsLocked() const;
    // The rows whose season cells take a tick: the farm's three and each species' financial.
    static bool IsEditableRow(int row);

    void Refresh() override;

    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);
    void DataAfterEdit(TReportCellEdit& cell);

private:
    TFarm* FFarm = nullptr;
    TCalendar* FCal = nullptr;
    TIntegerList FYears;
    std::unique_ptr<RAdudIvaruv> FExclusions;
};

}  // namespace verdane
