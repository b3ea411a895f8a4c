#pragma once

#include "Common/UndoObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// The farm's grazing and dry-matter contracts. Not built yet: it holds no contracts, and stored
// ones are passed over.
class TContractLists : public TLaterBody<TUndoObject> {
public:
    static const ClassInfo& Info;
    explicit TContractLists(TUndoObject* parent) : TLaterBody<TUndoObject>(parent) {}

    // Holding nothing yet, there is nothing to empty.
    void Clear();
    // The built-in contracts; not built yet, so nothing is added.
    void AddDefaultContracts();
};

}  // namespace verdane
