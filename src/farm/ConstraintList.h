#pragma once

#include "Common/FarmObject.h"
#include "farm/LaterBody.h"

#include <cstdint>

namespace verdane {

struct ClassInfo;
class MemoryStream;
class TPastoralBlock;

// The pasture model constraints of a pastoral block, kept in the legacy form only. Not built
// yet: constraints have no class, so the list stays empty.
// Its legacy body is the list's: the 32-bit count, so an empty list reads and writes there; a
// stored item raises the abstract-call error.
class TConstraintList : public TLaterBody<TFarmList> {
public:
    static const ClassInfo& Info;
    explicit TConstraintList(TUndoObject* parent) : TLaterBody<TFarmList>(parent) {}

    void WriteStream(MemoryStream& s) override { TFarmList::WriteStream(s); }
    void ReadStream(MemoryStream& s) override { TFarmList::ReadStream(s); }
};

}  // namespace verdane
