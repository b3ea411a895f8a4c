#pragma once

#include "Common/FarmObject.h"
#include "farm/LaterBody.h"

#include <cstdint>

namespace verdane {

struct ClassInfo;
class MemoryStream;
class TPastoralBlock;

// The nitrogen applications of a pastoral block; the block is its parent. Not built yet: the
// applications have no class, so the list stays empty and stored ones are passed over.
// Its legacy body is the list's: the 32-bit count, so an empty list reads and writes there; a
// stored item raises the abstract-call error.
class TNitrogenList : public TLaterBody<TFarmList> {
public:
    static const ClassInfo& Info;
    explicit TNitrogenList(TUndoObject* parent) : TLaterBody<TFarmList>(parent) {}

    TPastoralBlock* Block() const;
    // Holding no items, there is nothing to resolve, move, drop or extend.
    void ResolvePaddocks() {}
    void MoveYear(std::int32_t) {}
    void DropAfter(std::int32_t) {}
    void DropBefore(std::int32_t) {}
    void Extend(const TNitrogenList&, std::int32_t) {}
    void SetDefaultMapPositions() {}

    void WriteStream(MemoryStream& s) override { TFarmList::WriteStream(s); }
    void ReadStream(MemoryStream& s) override { TFarmList::ReadStream(s); }
};

}  // namespace verdane
