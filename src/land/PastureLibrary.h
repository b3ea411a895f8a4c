#pragma once

#include "Common/UndoObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// The pasture growth library, owned by the root of open farms. Not built yet: it holds no growth
// rates.
class TPastureLibrary : public TLaterBody<TUndoObject> {
public:
    static const ClassInfo& Info;
    explicit TPastureLibrary(TUndoObject* parent) : TLaterBody<TUndoObject>(parent) {}
};

}  // namespace verdane
