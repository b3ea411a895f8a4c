#pragma once

#include "farm/Block.h"
#include "farm/BlockGroup.h"
#include "farm/BlockList.h"

#include <cstdint>
#include <string>

namespace verdane {

struct ClassInfo;

enum class TTreeType : std::uint8_t {
    ttRadiata = 0,
    ttDouglas = 1,
    ttExoticSoft = 2,
    ttExoticHard = 3,
    ttIndigenous = 4
};

// The label of a stored tree type; empty for a value outside the enumeration.
std::string TreeTypeLabel(std::uint8_t type);

// A block of trees: counted in the total area, never grazed; no paddocks, events or results.
// Owned by the forestry block list.
class TForestryBlock : public TBlock {
public:
    static const ClassInfo& Info;
    explicit TForestryBlock(TUndoObject* parent);
    ~TForestryBlock() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TBlockType BlockType() const override { return TBlockType::btForestry; }
    // A green tree of its own; the icon colour is not used.
    void RebuildImage(Bitmap& bitmap) override;

    std::uint8_t TreeType() const { return FTreeType.Value(); }
    void SetTreeType(std::uint8_t type) { FTreeType.SetValue(type); }
    const TUndoByte& TreeTypeValue() const { return FTreeType; }
    // The planting year; 0 while not set.
    std::int32_t Planted() const { return FPlanted.Value(); }
    void SetPlanted(std::int32_t year) { FPlanted.SetValue(year); }

private:
    TUndoInteger FPlanted;
    TUndoByte FTreeType;
};

// The plan's forestry blocks; new ones are named "Forestry", "Forestry 2", ...
class TForestryBlockList : public TBlockList {
public:
    static const ClassInfo& Info;
    explicit TForestryBlockList(TUndoObject* parent);

    TUndoObject* AddItem() override;
    TForestryBlock* GetBlock(int index) const {
        return static_cast<TForestryBlock*>(GetItem(index));
    }
};

// The "Forestry" node of the farm tree, owning the forestry block list.
class TForestryBlockGroup : public TBlockGroup {
public:
    static const ClassInfo& Info;
    explicit TForestryBlockGroup(TUndoObject* parent);
    // Two overlapping trees.
    void RebuildImage(Bitmap& bitmap) override;

    TForestryBlockList& List() const { return static_cast<TForestryBlockList&>(*FList); }
    TForestryBlock* GetBlock(int index) const { return List().GetBlock(index); }
};

}  // namespace verdane
