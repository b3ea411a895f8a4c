/*
 * Reads and writes text by key through one linear scan of the list's items, so both settle on the
 * same item and the cost grows with the count.
 */
#include "Common/UndoDictionary.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TUndoDictionaryItem::Info =
    RegisterClass<TUndoDictionaryItem>("TUndoDictionaryItem");
const ClassInfo& TUndoDictionary::Info = RegisterClass<TUndoDictionary>("TUndoDictionary");

const ChildTable& TUndoDictionaryItem::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Key", 0, &ChildOf<&TUndoDictionaryItem::FKey>},
                                   {"Value", 1, &ChildOf<&TUndoDictionaryItem::FValue>}});
    return table;
}

// Of items with equal keys the first wins; the lookups below never reach a later duplicate.
TUndoDictionaryItem* TUndoDictionary::find(std::string_view key) const {
    for (int i = 0; i < Count(); ++i)
        if (GetDictItem(i)->Key() == key) return GetDictItem(i);
    return nullptr;
}

// An empty result can also mean an item whose value is empty.
std::string TUndoDictionary::GetValueFor(std::string_view key) const {
    const TUndoDictionaryItem* item = find(key);
    return item ? item->Value() : std::string();
}

void TUndoDictionary::SetValueFor(std::string_view key, std::string_view value) {
    TUndoDictionaryItem* item = find(key);
    if (!item) {
        // The cast relies on the item class the constructor hands to TUndoList.
        item = static_cast<TUndoDictionaryItem*>(AddItem());
        item->SetKey(key);
    }
    item->SetValue(value);
}

}  // namespace verdane
