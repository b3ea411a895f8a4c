#pragma once

#include "Common/FarmObject.h"
#include "farm/LaterBody.h"

#include <cstdint>

namespace verdane {

struct ClassInfo;
class MemoryStream;
class TFeed;
class TPastoralBlock;

// The crops of a pastoral block; the block is its parent. Not built yet: crops have no class,
// so the list stays empty and stored crops are passed over.
// Its legacy body is the list's: the 32-bit count, so an empty list reads and writes there; a
// stored item raises the abstract-call error.
class TCropList : public TLaterBody<TFarmList> {
public:
    static const ClassInfo& Info;
    explicit TCropList(TUndoObject* parent) : TLaterBody<TFarmList>(parent) {}

    TPastoralBlock* Block() const;
    // Holding no items, there is nothing to resolve, move, drop or extend.
    void ResolvePaddocks() {}
    void MoveYear(std::int32_t) {}
    void DropAfter(std::int32_t) {}
    void DropBefore(std::int32_t) {}
    void Extend(const TCropList&, std::int32_t) {}
    void SetDefaultMapPositions() {}
    void DuplicateWrappedCrops() {}
    // The crops grown for the feed: none while the list holds no crops.
    int CountUsingFeed(const TFeed&) const { return 0; }

    void WriteStream(MemoryStream& s) override { TFarmList::WriteStream(s); }
    void ReadStream(MemoryStream& s) override { TFarmList::ReadStream(s); }
};

}  // namespace verdane
