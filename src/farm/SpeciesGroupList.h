#pragma once

#include "Common/FarmObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// A plan's species groups of the farm tree. Not built yet: the groups have no class.
class TSpeciesGroupList : public TLaterBody<TFarmList> {
public:
    static const ClassInfo& Info;
    explicit TSpeciesGroupList(TUndoObject* parent) : TLaterBody<TFarmList>(parent) {}
    char Code() const override { return 'g'; }

    // Holding no groups yet, there is nothing to touch.
    void Touch();
};

}  // namespace verdane
