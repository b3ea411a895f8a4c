#pragma once

#include "Common/FarmObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// The paddocks of a plan not yet placed in a block. Not built yet: paddocks have no class.
class TPaddockList : public TLaterBody<TFarmList> {
public:
    static const ClassInfo& Info;
    explicit TPaddockList(TUndoObject* parent) : TLaterBody<TFarmList>(parent) {}
};

}  // namespace verdane
