#include "Common/StoreList.h"

#include "Common/ClassRegistry.h"
#include "Common/StoreObject.h"
#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Error.h"

namespace verdane {

const ClassInfo& TStoreList::Info = RegisterClass<TStoreList>("TStoreList");

namespace {

std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

}  // namespace

TStoreObject* TStoreList::GetStoreItem(int i) const {
    TUndoObject* item = GetItem(i);
    auto* store = dynamic_cast<TStoreObject*>(item);
    if (!store) throw Error("Invalid class typecast");
    return store;
}

bool TStoreList::ContainsThisName(std::string_view s) const {
    for (int i = 0; i < Count(); ++i)
        if (GetStoreItem(i)->Name() == s) return true;
    return false;
}

std::string TStoreList::UniqueName(std::string_view s, bool noFirstNumber) const {
    std::string base(s);
    while (!base.empty() && (base.back() == ' ' || (base.back() >= '0' && base.back() <= '9'))) base.pop_back();
    for (int k = 1;; ++k) {
        const std::string candidate = (noFirstNumber && k == 1) ? base : base + " " + std::to_string(k);
        if (!ContainsThisName(candidate)) return candidate;
    }
}

std::string TStoreList::LongestName() const {
    std::string longest;
    std::size_t longestLength = 0;
    for (int i = 0; i < Count(); ++i) {
        const std::string name = GetStoreItem(i)->Name();
        const std::size_t length = Utf8ToUtf32(name).size();
        if (length > longestLength) {
            longest = name;
            longestLength = length;
        }
    }
    return longest;
}

TStoreObject* TStoreList::FindByName(std::string_view s, bool ignoreCase) const {
    const std::string wanted = ignoreCase ? upper(s) : std::string(s);
    for (int i = 0; i < Count(); ++i) {
        TStoreObject* item = GetStoreItem(i);
        if ((ignoreCase ? upper(item->Name()) : item->Name()) == wanted) return item;
    }
    return nullptr;
}

}  // namespace verdane
