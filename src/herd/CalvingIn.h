#pragma once

#include "Common/FarmObject.h"
#include "Common/UndoObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// The records of calves born into a dairy mob, owned by the mob as its child "CalvingIn". Not built
// yet: it holds no records, its tagged and JSON readers pass over what is stored, its writers write
// an empty list, and its fixed-order body comes with the records.
class TCalvingIn : public TLaterBody<TFarmList> {
public:
    static const ClassInfo& Info;
    explicit TCalvingIn(TUndoObject* parent) : TLaterBody<TFarmList>(parent) {}
};

}  // namespace verdane
