#pragma once

#include "Common/FarmObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// The ordered calf destination rules of a mating or, retired, of a mob. Not built yet: it holds
// no rules, its tagged and JSON readers pass over what is stored and its writers write an empty
// list; its fixed-order body comes with the rules.
class TDestMobList : public TLaterBody<TFarmList> {
public:
    static const ClassInfo& Info;
    explicit TDestMobList(TUndoObject* parent) : TLaterBody<TFarmList>(parent) {}
};

}  // namespace verdane
