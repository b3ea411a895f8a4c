#pragma once

#include "Common/FarmObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// A plan's planned calvings by year. Not built yet: the years have no class, so stored ones are
// passed over.
class TPlanCalvingYearList : public TLaterBody<TFarmList> {
public:
    static const ClassInfo& Info;
    explicit TPlanCalvingYearList(TUndoObject* parent) : TLaterBody<TFarmList>(parent) {}

    // Holding no years yet, there is nothing to mark for rebuilding.
    void Touch();
};

}  // namespace verdane
