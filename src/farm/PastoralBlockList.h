#pragma once

#include "Common/FarmObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// The pastoral blocks of a plan. Not built yet: blocks have no class, so stored ones are passed
// over.
class TPastoralBlockList : public TLaterBody<TFarmList> {
public:
    static const ClassInfo& Info;
    explicit TPastoralBlockList(TUndoObject* parent) : TLaterBody<TFarmList>(parent) {}
};

}  // namespace verdane
