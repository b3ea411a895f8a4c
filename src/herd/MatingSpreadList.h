#pragma once

#include "Common/FarmObject.h"

namespace verdane {

struct ClassInfo;
class TMatingSpread;

// The farm's named mating spreads (the farm's child "MatingSpreads"), templates that screens copy
// into matings and save from them.
class TMatingSpreadList : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TMatingSpreadList(TUndoObject* parent);

    // A new spread named from "Calving Spread" by the list's unique-name rule.
    TUndoObject* AddItem() override;
    TMatingSpread* GetSpread(int i) const;
    // The first spread, after adding the default one to an empty list.
    TMatingSpread* GetDefaultSpread();
    // A spread named "Default" with the seventy default records.
    TMatingSpread* AddDefaultSpread();

protected:
    // Readers take the stored names; no naming pass per item.
    TUndoObject* CreateItemForRead(MemoryStream& s, bool tagged) override;
};

}  // namespace verdane
