#pragma once

#include "Common/FarmObject.h"
#include "finance/DairyShare.h"

namespace verdane {

struct ClassInfo;

// The farm's sharemilking schemes (its child "DairyShares"); owns them.
class TDairyShareList : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TDairyShareList(TUndoObject* parent);

    // A new scheme named "Sharing Scheme", else "Sharing Scheme 2", 3, ...; reports the change.
    TDairyShare* AddItem() override;
    // A new scheme renamed "No Sharing": the farmer takes every amount.
    TDairyShare* AddDefaultScheme();
    // The list-index error beyond the list.
    TDairyShare* GetShare(int i);
    // An empty list gains the default scheme.
    void EnsureDefaultScheme();

protected:
    // Readers create plain schemes, which take their names from the file.
    TUndoObject* CreateItemForRead(MemoryStream& s, bool tagged) override;
};

}  // namespace verdane
