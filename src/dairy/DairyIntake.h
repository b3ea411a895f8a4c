#pragma once

#include "Common/FarmObject.h"
#include "Common/UndoObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// The diet of a dairy mob's dry and lactating cows by month and third, owned by the mob as its
// child "Intake". Not built yet: it stores no children, so its tagged form is empty, its JSON an
// empty object, and its fixed-order body comes with the diets.
class TDairyIntake : public TLaterBody<TUndoObject> {
public:
    static const ClassInfo& Info;
    explicit TDairyIntake(TUndoObject* parent) : TLaterBody<TUndoObject>(parent) {}
};

}  // namespace verdane
