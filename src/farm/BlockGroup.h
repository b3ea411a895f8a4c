#pragma once

#include "Common/FarmObject.h"
#include "farm/Block.h"
#include "farm/TreeImage.h"

#include <cstdint>
#include <memory>

namespace verdane {

class Bitmap;
class TBlockList;

// The named farm-tree node of one kind of block, owning that kind's block list (the list's
// parent is the group). Owned by the plan's block container; groups are not stored, their lists
// are. Each kind makes its list, names itself and sets its block type.
class TBlockGroup : public TFarmObject {
public:
    explicit TBlockGroup(TUndoObject* parent);
    ~TBlockGroup() override;

    char Code() const override { return 'W'; }
    virtual void RebuildImage(Bitmap& bitmap);

    TBlockList& List() const { return *FList; }
    const TBlockList* ListIfMade() const { return FList.get(); }
    int Count() const;
    bool Any() const { return Count() > 0; }
    bool None() const { return !Any(); }
    TBlock* GetBlock(int index) const;
    int IndexOf(const TBlock* block) const;
    float GetArea(std::int32_t unit) const;
    void Clear();

    bool Expanded() const { return FExpanded; }
    void SetExpanded(bool on) { FExpanded = on; }
    TTreeImage& Image() { return FImage; }
    TBlockType BlockType() const { return FBlockType; }
    std::uint32_t IconColor() const { return FIconColor; }

protected:
    bool planLocked();

    TTreeImage FImage;
    std::unique_ptr<TBlockList> FList;
    bool FExpanded = false;
    std::uint32_t FIconColor = TBlock::DefaultIconColor;
    TBlockType FBlockType = TBlockType::btPastoral;
};

}  // namespace verdane
