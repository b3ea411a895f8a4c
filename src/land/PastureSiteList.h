#pragma once

#include "Common/FarmObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// The farm's own pasture growth-rate sites. Not built yet: the sites have no class, so stored ones
// are passed over.
class TPastureSiteList : public TLaterBody<TFarmList> {
public:
    static const ClassInfo& Info;
    explicit TPastureSiteList(TUndoObject* parent) : TLaterBody<TFarmList>(parent) {}
};

}  // namespace verdane
