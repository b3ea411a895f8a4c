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
};

}  // namespace verdane
