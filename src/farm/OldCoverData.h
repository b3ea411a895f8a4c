#pragma once

#include "Common/UndoObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// The older form of a plan's measured covers. Not built yet: it holds no covers, and stored ones
// are passed over.
class TOldCoverData : public TLaterBody<TUndoObject> {
public:
    static const ClassInfo& Info;
    explicit TOldCoverData(TUndoObject* parent) : TLaterBody<TUndoObject>(parent) {}

    // Holding no covers yet, there is nothing to empty.
    void Clear();
};

}  // namespace verdane
