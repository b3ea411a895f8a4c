#pragma once

#include "Common/UndoObject.h"
#include "farm/LaterBody.h"
#include "farm/PastoralBlockList.h"

namespace verdane {

struct ClassInfo;

// A plan's blocks in their pastoral, forestry and other groups. Not built yet: only the pastoral
// list exists (the plan stores it also as "OldBlocks"); stored groups are passed over.
class TBlocks : public TLaterBody<TUndoObject> {
public:
    static const ClassInfo& Info;
    explicit TBlocks(TUndoObject* parent) : TLaterBody<TUndoObject>(parent), FPastoral(this) {}

    TPastoralBlockList& PastoralList() { return FPastoral; }
    // Holding no blocks yet, there is nothing to touch or refresh.
    void TouchAll();
    void RefreshSets();

private:
    TPastoralBlockList FPastoral;
};

}  // namespace verdane
