/*
 * Adds spreads to the template list in two ways: AddItem gives a new spread a unique name and
 * raises a change, while an item made for a reader comes from the base list as it is.
 */
#include "herd/MatingSpreadList.h"

#include "Common/ClassRegistry.h"
#include "herd/MatingSpread.h"

namespace verdane {

const ClassInfo& TMatingSpreadList::Info = RegisterClass<TMatingSpreadList>("TMatingSpreadList");

TMatingSpreadList::TMatingSpreadList(TUndoObject* parent)
    : TFarmList(parent, &TMatingSpread::Info) {}

TUndoObject* TMatingSpreadList::AddItem() {
    // The name is settled before the new spread joins the list.
    const std::string name = UniqueName("Calving Spread", true);
    auto* spread = static_cast<TMatingSpread*>(TFarmList::AddItem());
    spread->SetName(name);
    Change();
    return spread;
}

TUndoObject* TMatingSpreadList::CreateItemForRead(MemoryStream&, bool) {
    return TFarmList::AddItem();
}

TMatingSpread* TMatingSpreadList::GetSpread(int i) const {
    return static_cast<TMatingSpread*>(GetItem(i));
}

TMatingSpread* TMatingSpreadList::GetDefaultSpread() {
    if (Count() == 0) AddDefaultSpread();
    return GetSpread(0);
}

TMatingSpread* TMatingSpreadList::AddDefaultSpread() {
    auto* spread = static_cast<TMatingSpread*>(AddItem());
    // Replaces the unique name AddItem gave, so a second call adds another "Default".
    spread->SetName("Default");
    spread->SetDefaultRecords();
    return spread;
}

}  // namespace verdane
