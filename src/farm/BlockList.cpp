/*
 * Gives the owning list typed access to its blocks, creation during reading and area totals.
 */
#include "farm/BlockList.h"

#include "Common/ClassRegistry.h"
#include "farm/Block.h"

namespace verdane {

TBlock* TBlockList::GetBlock(int index) const {
    return static_cast<TBlock*>(GetItem(index));
}

TUndoObject* TBlockList::CreateItemForRead(MemoryStream&, bool) {
    return Add(ItemClass()->Create(this));
}

float TBlockList::GetArea(std::int32_t unit) const {
    float total = 0.0f;
    for (int i = 0; i < Count(); ++i) {
        TBlock* block = GetBlock(i);
        // Area() may store 0 over a negative area, so summing can itself make an undoable change.
        if (unit < 0 || block->InitialUnit() == unit) total += block->Area();
    }
    return total;
}

}  // namespace verdane
