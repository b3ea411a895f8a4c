#pragma once

#include "Common/FarmObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// A plan's pasture decay records by month. Not built yet: the records have no class.
class TDecayList : public TLaterBody<TFarmList> {
public:
    static const ClassInfo& Info;
    explicit TDecayList(TUndoObject* parent) : TLaterBody<TFarmList>(parent) {}
};

}  // namespace verdane
