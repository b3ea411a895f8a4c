#pragma once

#include "Common/FarmObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;
class TFeed;
class TUndoObject;

// A plan's supplements with their inventory. Not built yet: supplements have no class, so stored
// ones are passed over.
class TSupplementList : public TLaterBody<TFarmList> {
public:
    static const ClassInfo& Info;
    explicit TSupplementList(TUndoObject* parent) : TLaterBody<TFarmList>(parent) {}

    // Holding no supplements yet, there is nothing to touch.
    void TouchAll();
    // Holding no supplements yet, no feed has one: none is in use, produced or fed here, and
    // there is nothing to purge.
    bool GetInUse(const TFeed&) const { return false; }
    bool GetBeingProduced(const TFeed&) const { return false; }
    bool GetBeingFed(const TFeed&) const { return false; }
    TUndoObject* FindByFeed(const TFeed&) const { return nullptr; }
    void PurgeSupplementForFeed(const TFeed&) {}
    // Holding no supplements yet, there are no mob demands to work out (the mob's stock fill
    // asks for them first).
    void CalculateMobDemands() {}
};

}  // namespace verdane
