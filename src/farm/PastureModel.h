#pragma once

#include "Common/UndoObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// A plan's whole-farm pasture model. Not built yet: it holds no settings and runs nothing.
class TPastureModel : public TLaterBody<TUndoObject> {
public:
    static const ClassInfo& Info;
    explicit TPastureModel(TUndoObject* parent) : TLaterBody<TUndoObject>(parent) {}
};

}  // namespace verdane
