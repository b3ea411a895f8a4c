#pragma once

#include "Common/FarmObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// The pregnancy state of a group of cows as a list of dairy matings, carried by an acquisition
// and by a dairy mob's final state. Not built yet: it holds no matings, its tagged and JSON
// readers pass over what is stored and its writers write an empty list; its fixed-order body
// comes with the matings.
class TMatingHistory : public TLaterBody<TFarmList> {
public:
    static const ClassInfo& Info;
    explicit TMatingHistory(TUndoObject* parent) : TLaterBody<TFarmList>(parent) {}
};

}  // namespace verdane
