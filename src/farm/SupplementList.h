#pragma once

#include "Common/FarmObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// A plan's supplements with their inventory. Not built yet: supplements have no class, so stored
// ones are passed over.
class TSupplementList : public TLaterBody<TFarmList> {
public:
    static const ClassInfo& Info;
    explicit TSupplementList(TUndoObject* parent) : TLaterBody<TFarmList>(parent) {}

    // Holding no supplements yet, there is nothing to touch.
    void TouchAll();
};

}  // namespace verdane
