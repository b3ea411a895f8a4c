#pragma once

#include "Common/FarmObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// One farm unit (farmlet) of a plan: a part of the farm run as its own unit. Not built yet:
// beyond its name it holds nothing.
class TFarmlet : public TLaterBody<TFarmObject> {
public:
    static const ClassInfo& Info;
    explicit TFarmlet(TUndoObject* parent) : TLaterBody<TFarmObject>(parent) {}
    char Code() const override { return 'U'; }
};

// A plan's farm units with the whole-farm unit. Farm units are not stored. Not built yet: it
// holds no units, so there is nothing to touch or empty.
class TFarmletData : public TLaterBody<TFarmObject> {
public:
    static const ClassInfo& Info;
    explicit TFarmletData(TUndoObject* parent) : TLaterBody<TFarmObject>(parent) {}
    char Code() const override { return 'u'; }

    void TouchAll();
    // Marks the tree-row widths of the whole-farm unit and of every unit stale.
    void TouchTreeViewUtils();
    void Clear();
};

}  // namespace verdane
