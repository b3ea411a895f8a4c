#pragma once

#include "Common/UndoObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// A plan's day-by-day feed wedge. Not built yet: it holds no days, and stored ones are passed
// over.
class TFeedWedge : public TLaterBody<TUndoObject> {
public:
    static const ClassInfo& Info;
    explicit TFeedWedge(TUndoObject* parent) : TLaterBody<TUndoObject>(parent) {}

    // Holding no days yet, there is nothing to recompute.
    void Touch();
};

}  // namespace verdane
