#pragma once

#include "Common/UndoObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// The mobs linked by ageing, transfers or calf destinations that the herd run runs together; owned
// by the root of open farms. Not built yet: it collects and runs nothing.
class TMobCluster : public TLaterBody<TUndoObject> {
public:
    static const ClassInfo& Info;
    explicit TMobCluster(TUndoObject* parent) : TLaterBody<TUndoObject>(parent) {}
};

}  // namespace verdane
