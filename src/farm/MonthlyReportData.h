#pragma once

#include "Common/UndoObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// A plan's stored monthly management reports. Not built yet: it holds no reports, and stored ones
// are passed over.
class TMonthlyReportData : public TLaterBody<TUndoObject> {
public:
    static const ClassInfo& Info;
    explicit TMonthlyReportData(TUndoObject* parent) : TLaterBody<TUndoObject>(parent) {}

    // Holding no reports yet, there is nothing to empty.
    void Clear();

    // Legacy body: the current report, then the archived reports (a 32-bit count and each
    // report). It writes an empty current report and no archived ones. Reading takes such a
    // body, with the current report from file version 6505 on; any memo, note, row, figure or
    // archived report cannot be kept yet and raises the abstract-call error. The current
    // report's months are not kept: the plan sets them to 0 after every read.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
};

}  // namespace verdane
