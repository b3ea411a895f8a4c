#pragma once

#include "Common/FarmObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// The farm's milk contracts. Not built yet: the contracts have no class, so stored ones are passed
// over.
class TMilkContractList : public TLaterBody<TFarmList> {
public:
    static const ClassInfo& Info;
    explicit TMilkContractList(TUndoObject* parent) : TLaterBody<TFarmList>(parent) {}

    // The built-in contracts; not built yet, so nothing is added.
    void AddDefaultContracts();
};

}  // namespace verdane
