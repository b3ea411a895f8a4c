/*
 * Creates and hands out sharing schemes as typed items of a generic farm list. Every creation goes
 * through Add with an object made by the TDairyShare registration; AddItem alone also picks a name
 * and reports the change.
 */
#include "finance/DairyShareList.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TDairyShareList::Info = RegisterClass<TDairyShareList>("TDairyShareList");

TDairyShareList::TDairyShareList(TUndoObject* parent) : TFarmList(parent, &TDairyShare::Info) {}

TDairyShare* TDairyShareList::AddItem() {
    // Picked before the new scheme joins the list, so only the existing names count.
    const std::string name = UniqueName("Sharing Scheme", true);
    auto* scheme = static_cast<TDairyShare*>(Add(TDairyShare::Info.Create(this)));
    scheme->SetName(name);
    Change();
    return scheme;
}

TDairyShare* TDairyShareList::AddDefaultScheme() {
    TDairyShare* scheme = AddItem();
    scheme->SetName("No Sharing");
    return scheme;
}

TDairyShare* TDairyShareList::GetShare(int i) {
    return static_cast<TDairyShare*>(GetItem(i));
}

void TDairyShareList::EnsureDefaultScheme() {
    if (!Any()) AddDefaultScheme();
}

TUndoObject* TDairyShareList::CreateItemForRead(MemoryStream&, bool) {
    return Add(TDairyShare::Info.Create(this));
}

}  // namespace verdane
