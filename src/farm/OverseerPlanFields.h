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

    // Legacy body: the region as an optional whole number, written absent. A region read present
    // cannot be kept yet and raises the abstract-call error.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
};

}  // namespace verdane
