/*
 * Defines the undeveloped block, its list and its tree group. The group creates the list, and the
 * list creates and names the blocks. Block and group share one icon colour and the same block
 * type.
 */
#include "farm/OtherBlock.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TUndevelopedBlock::Info =
    RegisterClass<TUndevelopedBlock>("TUndevelopedBlock", 'B');
const ClassInfo& TUndevelopedBlockList::Info =
    RegisterClass<TUndevelopedBlockList>("TUndevelopedBlockList");
const ClassInfo& TUndevelopedBlockGroup::Info =
    RegisterClass<TUndevelopedBlockGroup>("TUndevelopedBlockGroup", 'W');

TUndevelopedBlock::TUndevelopedBlock(TUndoObject* parent) : TBlock(parent) {
    FIconColor = OtherIconColor;
}

const ChildTable& TUndevelopedBlock::Children() {
    // Built once, on first use, as the base block's table plus these rows, which bind fields the
    // block inherits.
    static const ChildTable table(TBlock::Children(),
                                  {{"Area", 1, &ChildOf<&TUndevelopedBlock::FArea>},
                                   {"InitialUnit", 2, &ChildOf<&TUndevelopedBlock::FInitialUnit>},
                                   {"Notes", 3, &ChildOf<&TUndevelopedBlock::FNotes>},
                                   {"LifetimeID", 4, &ChildOf<&TUndevelopedBlock::FLifetimeID>},
                                   {"SortIndex", 5, &ChildOf<&TUndevelopedBlock::FSortIndex>}});
    return table;
}

TUndevelopedBlockList::TUndevelopedBlockList(TUndoObject* parent)
    : TBlockList(parent, &TUndevelopedBlock::Info) {}

TUndoObject* TUndevelopedBlockList::AddItem() {
    // The name is picked before the block joins the list, so the new block cannot itself count as
    // a name in use.
    const std::string name = UniqueName("Other", true);
    auto* block = static_cast<TUndevelopedBlock*>(TBlockList::AddItem());
    block->SetName(name);
    return block;
}

TUndevelopedBlockGroup::TUndevelopedBlockGroup(TUndoObject* parent) : TBlockGroup(parent) {
    // List() casts FList to this type without a check, so no other kind of list may be put here.
    FList = std::make_unique<TUndevelopedBlockList>(this);
    SetName("Other");
    FBlockType = TBlockType::btUndeveloped;
    FIconColor = TUndevelopedBlock::OtherIconColor;
}

}  // namespace verdane
