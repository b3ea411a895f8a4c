#pragma once

#include "Common/FarmObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// The farm's pasture types. Not built yet: the types and their defaults have no class, so stored
// types are passed over.
class TPastureTypeList : public TLaterBody<TFarmList> {
public:
    static const ClassInfo& Info;
    explicit TPastureTypeList(TUndoObject* parent) : TLaterBody<TFarmList>(parent) {}
};

}  // namespace verdane
