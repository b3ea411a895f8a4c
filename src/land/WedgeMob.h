#pragma once

#include "Common/UndoObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// A mob's sub-mobs in the feed wedge. Not built yet: it stores no children, so its tagged form
// is empty, its JSON an empty object, and its fixed-order body comes with the feed wedge.
class TWedgeMob : public TLaterBody<TUndoObject> {
public:
    static const ClassInfo& Info;
    explicit TWedgeMob(TUndoObject* parent) : TLaterBody<TUndoObject>(parent) {}
    // Any wedge animals over the run; none while the wedge holds no sub-mobs.
    bool Any() const { return false; }
};

}  // namespace verdane
