#pragma once

#include "Common/FarmObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// A plan's enterprises, which hold the mobs. Not built yet: enterprises have no class, so stored
// ones are passed over.
class TEnterpriseList : public TLaterBody<TFarmList> {
public:
    static const ClassInfo& Info;
    explicit TEnterpriseList(TUndoObject* parent) : TLaterBody<TFarmList>(parent) {}

    // Holding no enterprises yet, there is nothing to touch or refresh.
    void TouchAll();
    void TouchAllFinancial();
    void RefreshSets();
};

}  // namespace verdane
