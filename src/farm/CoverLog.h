#pragma once

#include "Common/FarmObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// A plan's pasture cover log. Not built yet: its points have no class, so stored ones are passed
// over.
class TCoverLog : public TLaterBody<TFarmList> {
public:
    static const ClassInfo& Info;
    explicit TCoverLog(TUndoObject* parent) : TLaterBody<TFarmList>(parent) {}
};

}  // namespace verdane
