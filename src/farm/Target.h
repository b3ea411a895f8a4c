#pragma once

#include "Common/FarmObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// The farm's target pasture covers. Not built yet: beyond its name it holds no targets, and stored
// ones are passed over.
class TTarget : public TLaterBody<TFarmObject> {
public:
    static const ClassInfo& Info;
    explicit TTarget(TUndoObject* parent) : TLaterBody<TFarmObject>(parent) {}

    // Holding no targets yet, there is nothing to clear.
    void Clear();
};

}  // namespace verdane
