#pragma once

#include "Common/FarmObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// The farm's named mating spreads. Not built yet: the spreads have no class, so stored ones are
// passed over.
class TMatingSpreadList : public TLaterBody<TFarmList> {
public:
    static const ClassInfo& Info;
    explicit TMatingSpreadList(TUndoObject* parent) : TLaterBody<TFarmList>(parent) {}
};

}  // namespace verdane
