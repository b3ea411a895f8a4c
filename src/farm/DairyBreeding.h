#pragma once

#include "Common/UndoObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// The farm's breeding methods. Not built yet: it holds no methods, and stored ones are passed
// over.
class TDairyBreeding : public TLaterBody<TUndoObject> {
public:
    static const ClassInfo& Info;
    explicit TDairyBreeding(TUndoObject* parent) : TLaterBody<TUndoObject>(parent) {}

    // The built-in methods; not built yet, so nothing is set.
    void SetDefaults();
};

}  // namespace verdane
