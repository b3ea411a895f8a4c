#pragma once

#include "Common/UndoObject.h"
#include "farm/LaterBody.h"
#include "model/Stability.h"

namespace verdane {

struct ClassInfo;

// The mobs linked by ageing, transfers or calf destinations that the herd run runs together; owned
// by the root of open farms. Not built yet: it collects and runs nothing, but its stability
// tracker already takes the reports of the events that pass animals between mobs.
class TMobCluster : public TLaterBody<TUndoObject> {
public:
    static const ClassInfo& Info;
    explicit TMobCluster(TUndoObject* parent) : TLaterBody<TUndoObject>(parent) {}

    TStability& Stability() { return FStability; }

private:
    TStability FStability;
};

}  // namespace verdane
