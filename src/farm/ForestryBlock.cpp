/*
 * Builds the forestry side of a plan: the group creates its block list, the list creates and names
 * blocks, and each block holds a tree type and planting year. Both the group and the block draw
 * their icons through RebuildBlockIcon, which is told whether the plan is locked.
 */
#include "farm/ForestryBlock.h"

#include "Common/ClassRegistry.h"
#include "farm/BlockIcons.h"
#include "farm/Plan.h"

#include <array>

namespace verdane {

const ClassInfo& TForestryBlock::Info = RegisterClass<TForestryBlock>("TForestryBlock", 'B');
const ClassInfo& TForestryBlockList::Info = RegisterClass<TForestryBlockList>("TForestryBlockList");
const ClassInfo& TForestryBlockGroup::Info =
    RegisterClass<TForestryBlockGroup>("TForestryBlockGroup", 'W');

std::string TreeTypeLabel(std::uint8_t type) {
    // The positions follow TTreeType, so the two must change together: 1 gives "Douglas-fir", and
    // 5 is past the end and gives an empty label.
    static const std::array<const char*, 5> labels = {
        "Pinus radiata", "Douglas-fir", "Exotic softwood", "Exotic hardwood", "Indigenous forest"};
    return type < labels.size() ? labels[type] : std::string();
}

namespace {

std::string treeTypeLabel(const TUndoObject& sender) {
    // The cast relies on this callback being set only on FTreeType, which is a TUndoByte.
    return TreeTypeLabel(static_cast<const TUndoByte&>(sender).Value());
}

}  // namespace

TForestryBlock::TForestryBlock(TUndoObject* parent)
    : TBlock(parent), FPlanted(this), FTreeType(this) {
    FTreeType.SetOnGetLabel(&treeTypeLabel);
}

TForestryBlock::~TForestryBlock() = default;

void TForestryBlock::RebuildImage(Bitmap& bitmap) {
    const TPlan* plan = owningPlan();
    // A block without a plan is drawn as unlocked.
    RebuildBlockIcon(bitmap, TBlockIconShape::ForestryBlock, ForestryIconColor,
                     plan && plan->Locked());
}

const ChildTable& TForestryBlock::Children() {
    // The numbers need not follow the order of the entries: LifetimeID has 4 but stands after 5
    // and 6.
    static const ChildTable table(TBlock::Children(),
                                  {{"Area", 1, &ChildOf<&TForestryBlock::FArea>},
                                   {"InitialUnit", 2, &ChildOf<&TForestryBlock::FInitialUnit>},
                                   {"Notes", 3, &ChildOf<&TForestryBlock::FNotes>},
                                   {"TreeType", 5, &ChildOf<&TForestryBlock::FTreeType>},
                                   {"Planted", 6, &ChildOf<&TForestryBlock::FPlanted>},
                                   {"LifetimeID", 4, &ChildOf<&TForestryBlock::FLifetimeID>},
                                   {"SortIndex", 7, &ChildOf<&TForestryBlock::FSortIndex>}});
    return table;
}

TForestryBlockList::TForestryBlockList(TUndoObject* parent)
    : TBlockList(parent, &TForestryBlock::Info) {}

TUndoObject* TForestryBlockList::AddItem() {
    // Chosen before the block is added, so that only the blocks already there affect the name.
    const std::string name = UniqueName("Forestry", true);
    auto* block = static_cast<TForestryBlock*>(TBlockList::AddItem());
    block->SetName(name);
    return block;
}

TForestryBlockGroup::TForestryBlockGroup(TUndoObject* parent) : TBlockGroup(parent) {
    // List() casts FList to TForestryBlockList unchecked, so it must hold that type and no other.
    FList = std::make_unique<TForestryBlockList>(this);
    SetName("Forestry");
    FBlockType = TBlockType::btForestry;
}

void TForestryBlockGroup::RebuildImage(Bitmap& bitmap) {
    RebuildBlockIcon(bitmap, TBlockIconShape::ForestryGroup, ForestryIconColor, planLocked());
}

}  // namespace verdane
