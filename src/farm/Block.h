#pragma once

#include "Common/FarmObject.h"
#include "Common/LifetimeID.h"
#include "Common/UndoString.h"
#include "Common/UndoValues.h"
#include "farm/TreeImage.h"

#include <cstdint>
#include <memory>
#include <string>

namespace verdane {

struct ClassInfo;
class Bitmap;
class TAllocation;
class TBlocks;
class TPlan;

enum class TBlockType : std::uint8_t { btPastoral = 0, btForestry = 1, btUndeveloped = 2 };

// What every block of a plan shares: name, area, the farm unit it starts the run in, notes, its
// place in the tree's display order, its icon and its lifetime identity. Abstract: the kinds say
// what they are and list their own stored children (their tables name the fields below). Owned
// by a block list of its kind; Blocks() reaches the plan's container through list and group.
class TBlock : public TFarmObject {
public:
    explicit TBlock(TUndoObject* parent);
    ~TBlock() override;

    char Code() const override { return 'B'; }

    virtual void RebuildImage(Bitmap& bitmap);
    virtual TBlockType BlockType() const = 0;

    // A negative stored area is first set to 0 (an undoable change).
    float Area();
    // Stores the value as it is, negative values too.
    virtual void SetArea(float area);
    // The area of a pastoral block, 0 for the other kinds.
    float AreaFarm();
    std::string AreaAsString();

    // Never below 0; a negative stored value is not rewritten. Writing touches the allocation.
    std::int32_t InitialUnit() const;
    void SetInitialUnit(std::int32_t unit);
    // A farm unit was deleted: its blocks move to unit 0, those of later units down by one.
    void AdjustForUnitDeletion(std::int32_t unit);
    // The farm unit of each day, from the initial unit.
    TAllocation& Allocation() const { return *FAllocation; }
    std::string Notes() const { return FNotes.Value(); }
    void SetNotes(std::string_view notes) { FNotes.SetValue(notes); }
    std::int32_t SortIndex() const { return FSortIndex.Value(); }
    void SetSortIndex(std::int32_t index) { FSortIndex.SetValue(index); }

    TTreeImage& Image() { return FImage; }
    TLifetimeID& LifetimeID() { return FLifetimeID; }
    std::uint32_t IconColor() const { return FIconColor; }
    void SetIconColor(std::uint32_t color) { FIconColor = color; }

    // The plan's container holding the block; nullptr outside one.
    TBlocks* Blocks() const;
    TPlan* owningPlan() const;

    // The identity read is the one in the file, or stays cleared when the file has none.
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;

    static constexpr std::uint32_t DefaultIconColor = 0x0080A080;

protected:
    TTreeImage FImage;
    TUndoInteger FSortIndex;
    TUndoSingle FArea;
    TUndoInteger FInitialUnit;
    TUndoString FNotes;
    TLifetimeID FLifetimeID;
    std::uint32_t FIconColor = DefaultIconColor;
    std::unique_ptr<TAllocation> FAllocation;
};

// "0.0 ha" below 10 (but not 0), otherwise "0 ha".
std::string FormatHectares(float area);

}  // namespace verdane
