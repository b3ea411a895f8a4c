#pragma once

#include "Common/UndoObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// A plan's inputs for the nutrient-budget export. Not built yet: it holds no inputs, and stored
// ones are passed over.
class TOverseerPlanFields : public TLaterBody<TUndoObject> {
public:
    static const ClassInfo& Info;
    explicit TOverseerPlanFields(TUndoObject* parent) : TLaterBody<TUndoObject>(parent) {}
};

}  // namespace verdane
