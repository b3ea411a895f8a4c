#pragma once

#include "Common/UndoObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// The farm's dairy data-export settings. Not built yet: it holds no settings, and stored ones are
// passed over.
class TDSMInfo : public TLaterBody<TUndoObject> {
public:
    static const ClassInfo& Info;
    explicit TDSMInfo(TUndoObject* parent) : TLaterBody<TUndoObject>(parent) {}

    // Holding no settings yet, there is nothing to empty.
    void Clear();
};

}  // namespace verdane
