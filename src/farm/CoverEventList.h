#pragma once

#include "Common/FarmObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// A plan's cover measurement events. Not built yet: the events have no class, so stored ones are
// passed over.
class TCoverEventList : public TLaterBody<TFarmList> {
public:
    static const ClassInfo& Info;
    explicit TCoverEventList(TUndoObject* parent) : TLaterBody<TFarmList>(parent) {}
};

}  // namespace verdane
