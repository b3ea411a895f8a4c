#pragma once

#include "Common/FarmObject.h"

#include <cstdint>

namespace verdane {

struct ClassInfo;
class TBlock;

// The owning list of a plan's blocks of one kind, fixed when the list is made. Owned by the
// group of that kind, which is its parent.
class TBlockList : public TFarmList {
public:
    TBlockList(TUndoObject* parent, const ClassInfo* itemClass) : TFarmList(parent, itemClass) {}

    TBlock* GetBlock(int index) const;
    // The areas of the blocks that start in farm unit `unit`, summed in list order; every block
    // when unit is negative.
    float GetArea(std::int32_t unit) const;
    bool Expanded() const { return FExpanded; }
    void SetExpanded(bool on) { FExpanded = on; }

protected:
    // Readers create plain blocks: a stored block brings its name, so it is not named as a new
    // one (which would search the list for a free name once per block read).
    TUndoObject* CreateItemForRead(MemoryStream& s, bool tagged) override;

private:
    bool FExpanded = false;
};

}  // namespace verdane
