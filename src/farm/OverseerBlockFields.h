#pragma once

#include "Common/UndoObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// A pastoral block's inputs for the nutrient-budget export; the block is its parent. Not built
// yet: it holds no inputs, and stored ones are passed over.
class TOverseerBlockFields : public TLaterBody<TUndoObject> {
public:
    static const ClassInfo& Info;
    explicit TOverseerBlockFields(TUndoObject* parent) : TLaterBody<TUndoObject>(parent) {}

    // Legacy body: the flag that the inputs were written (always true when writing), then, from
    // file version 6368 on, the 32 optional inputs in their order, each written absent. An input
    // read present cannot be kept yet and raises the abstract-call error.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
};

}  // namespace verdane
