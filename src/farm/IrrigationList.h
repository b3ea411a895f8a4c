#pragma once

#include "Common/FarmObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;
class MemoryStream;
class TPastoralBlock;

// One of a pastoral block's irrigation events. Not built yet: beyond its name it holds nothing.
class TIrrigation : public TLaterBody<TFarmObject> {
public:
    static const ClassInfo& Info;
    explicit TIrrigation(TUndoObject* parent) : TLaterBody<TFarmObject>(parent) {}
};

// The irrigation events of a pastoral block; the block is its parent. Its legacy body is the
// list's: the 32-bit count, then each item's legacy body (which raises the abstract-call error
// until the items are built).
class TIrrigationList : public TLaterBody<TFarmList> {
public:
    static const ClassInfo& Info;
    explicit TIrrigationList(TUndoObject* parent);

    TPastoralBlock* Block() const;
    TIrrigation* Get(int index) const { return static_cast<TIrrigation*>(GetItem(index)); }
    // Its events have no paddocks yet, so there is nothing to resolve.
    void ResolvePaddocks() {}

    void WriteStream(MemoryStream& s) override { TFarmList::WriteStream(s); }
    void ReadStream(MemoryStream& s) override { TFarmList::ReadStream(s); }
};

}  // namespace verdane
