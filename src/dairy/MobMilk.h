#pragma once

#include "Common/FarmObject.h"
#include "Common/UndoObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// A dairy mob's share of the farm's actual milk solids, owned by the mob as its child "Milk". Not
// built yet: it stores no children, so its tagged form is empty and its JSON an empty object.
class TMobMilk : public TLaterBody<TUndoObject> {
public:
    static const ClassInfo& Info;
    explicit TMobMilk(TUndoObject* parent) : TLaterBody<TUndoObject>(parent) {}
};

}  // namespace verdane
