#pragma once

#include "shell/FrameReport.h"

#include <memory>

namespace verdane {

class RAdudIvaruv;
class TEventDump;
class TReportCell;

// The page "eventdump": every stock event of a farm's working plan or of a plan as the flat
// records of the event dump, one row each, by date and code. The dump reads the twelve months
// from the run's start; the page gives the farm its display range back afterwards, so looking
// at the page changes no other view. Owns the dump; a selected object of another kind keeps
// the rows of the last fill. The selected grid group carries over to the next page of the class
// while the program runs.
class TFrameEventDump : public TFrameReport {
public:
    TFrameEventDump();
    ~TFrameEventDump() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;

    TEventDump& Data() const { return *FData; }

    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);

private:
    void initColumn(TReportCell& Cell) const;

    std::unique_ptr<TEventDump> FData;
    const int FMaxCol = 14;
};

}  // namespace verdane
