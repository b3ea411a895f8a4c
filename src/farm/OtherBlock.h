#pragma once

#include "farm/Block.h"
#include "farm/BlockGroup.h"
#include "farm/BlockList.h"

namespace verdane {

struct ClassInfo;

// An undeveloped block: counted in the total area, never grazed. Owned by the other block list.
class TUndevelopedBlock : public TBlock {
public:
    static const ClassInfo& Info;
    explicit TUndevelopedBlock(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TBlockType BlockType() const override { return TBlockType::btUndeveloped; }

    static constexpr std::uint32_t OtherIconColor = 0x0054A6E5;
};

// The plan's other blocks; new ones are named "Other", "Other 2", ...
class TUndevelopedBlockList : public TBlockList {
public:
    static const ClassInfo& Info;
    explicit TUndevelopedBlockList(TUndoObject* parent);

    TUndoObject* AddItem() override;
    TUndevelopedBlock* GetBlock(int index) const {
        return static_cast<TUndevelopedBlock*>(GetItem(index));
    }
};

// The "Other" node of the farm tree, owning the other block list.
class TUndevelopedBlockGroup : public TBlockGroup {
public:
    static const ClassInfo& Info;
    explicit TUndevelopedBlockGroup(TUndoObject* parent);

    TUndevelopedBlockList& List() const { return static_cast<TUndevelopedBlockList&>(*FList); }
    TUndevelopedBlock* GetBlock(int index) const { return List().GetBlock(index); }
};

}  // namespace verdane
