#pragma once

#include "Common/FarmObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;
class MemoryStream;
class TPastoralBlock;

// One of a pastoral block's fertiliser events. Not built yet: beyond its name it holds nothing.
class TFertiliser : public TLaterBody<TFarmObject> {
public:
    static const ClassInfo& Info;
    explicit TFertiliser(TUndoObject* parent) : TLaterBody<TFarmObject>(parent) {}
};

// The fertiliser events of a pastoral block; the block is its parent. Its legacy body is the
// list's: the 32-bit count, then each item's legacy body (which raises the abstract-call error
// until the items are built).
class TFertiliserList : public TLaterBody<TFarmList> {
public:
    static const ClassInfo& Info;
    explicit TFertiliserList(TUndoObject* parent);

    TPastoralBlock* Block() const;
    TFertiliser* Get(int index) const { return static_cast<TFertiliser*>(GetItem(index)); }

    void WriteStream(MemoryStream& s) override { TFarmList::WriteStream(s); }
    void ReadStream(MemoryStream& s) override { TFarmList::ReadStream(s); }
};

}  // namespace verdane
