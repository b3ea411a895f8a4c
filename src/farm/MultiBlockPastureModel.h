#pragma once

#include "Common/UndoObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// A plan's per-block pasture model. Not built yet: it runs nothing.
class TMultiBlockPastureModel : public TLaterBody<TUndoObject> {
public:
    static const ClassInfo& Info;
    explicit TMultiBlockPastureModel(TUndoObject* parent) : TLaterBody<TUndoObject>(parent) {}
};

}  // namespace verdane
