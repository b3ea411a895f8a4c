/*
 * Registers the scheme and its list, and hands out list items as schemes. The casts are unchecked
 * and rely on the list being constructed with the scheme's class info.
 */
#include "farm/DairyShareList.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TDairyShare::Info = RegisterClass<TDairyShare>("TDairyShare");
const ClassInfo& TDairyShareList::Info = RegisterClass<TDairyShareList>("TDairyShareList");

TDairyShare* TDairyShareList::GetShare(int i) const {
    return static_cast<TDairyShare*>(GetItem(i));
}

TDairyShare* TDairyShareList::AddDefaultScheme() {
    auto* scheme = static_cast<TDairyShare*>(AddItem());
    scheme->SetName("No Sharing");
    return scheme;
}

}  // namespace verdane
