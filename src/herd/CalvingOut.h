#pragma once

#include "Common/FarmObject.h"
#include "Common/UndoObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// The calving records of a dairy mob's cows by calving year, owned by the mob as its child
// "CalvingOut". Not built yet: it holds no records, its tagged and JSON readers pass over what is
// stored, its writers write an empty list, and its fixed-order body comes with the records.
class TCalvingOut : public TLaterBody<TFarmList> {
public:
    static const ClassInfo& Info;
    explicit TCalvingOut(TUndoObject* parent) : TLaterBody<TFarmList>(parent) {}
};

}  // namespace verdane
