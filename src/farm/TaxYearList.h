#pragma once

#include "Common/FarmObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// The farm's livestock tax values by year. Not built yet: the years have no class, so stored ones
// are passed over.
class TTaxYearList : public TLaterBody<TFarmList> {
public:
    static const ClassInfo& Info;
    explicit TTaxYearList(TUndoObject* parent) : TLaterBody<TFarmList>(parent) {}

    // The built-in years; not built yet, so nothing is added.
    void AddDefaultYears();
};

}  // namespace verdane
