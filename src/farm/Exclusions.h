#pragma once

#include "Common/UndoObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// The farm's report exclusions. Not built yet: it holds no flags, and stored ones are passed over.
class TExclusions : public TLaterBody<TUndoObject> {
public:
    static const ClassInfo& Info;
    explicit TExclusions(TUndoObject* parent) : TLaterBody<TUndoObject>(parent) {}

    // Holding no flags yet, there is nothing to clear.
    void Clear();
};

}  // namespace verdane
