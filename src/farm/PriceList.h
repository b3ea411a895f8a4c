#pragma once

#include "Common/FarmObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// The farm's named price sets. Not built yet: the sets have no class, so stored sets are passed
// over.
class TPriceList : public TLaterBody<TFarmList> {
public:
    static const ClassInfo& Info;
    explicit TPriceList(TUndoObject* parent) : TLaterBody<TFarmList>(parent) {}
};

}  // namespace verdane
