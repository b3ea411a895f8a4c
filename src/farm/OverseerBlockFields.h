#pragma once

#include "Common/UndoObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// A pastoral block's inputs for the nutrient-budget export; the block is its parent. Not built
// yet: it holds no inputs, stored ones are passed over, and its legacy body raises the
// abstract-call error both ways.
class TOverseerBlockFields : public TLaterBody<TUndoObject> {
public:
    static const ClassInfo& Info;
    explicit TOverseerBlockFields(TUndoObject* parent) : TLaterBody<TUndoObject>(parent) {}
};

}  // namespace verdane
