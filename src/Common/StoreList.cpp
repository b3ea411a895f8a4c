/*
 * Answers questions about the names in a list of store objects: whether one is taken, which is
 * free, which is longest and which item bears it. Each method scans the list from the start
 * through GetStoreItem, so an item of another class raises an error instead of being passed over.
 * No index of names is kept, so a renamed item needs no update here.
 */
#include "Common/StoreList.h"

#include "Common/ClassRegistry.h"
#include "Common/StoreObject.h"
#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/Strings.h"

#include <string>
#include <vector>

namespace verdane {

const ClassInfo& TStoreList::Info = RegisterClass<TStoreList>("TStoreList");

TStoreObject* TStoreList::GetStoreItem(int i) const {
    TUndoObject* item = GetItem(i);
    auto* store = dynamic_cast<TStoreObject*>(item);
    // dynamic_cast gives null for a null item as well as for one of another class, so both end in
    // this error.
    if (!store) throw Error("Invalid class typecast");
    return store;
}

bool TStoreList::ContainsThisName(std::string_view s) const {
    for (int i = 0; i < Count(); ++i)
        if (GetStoreItem(i)->Name() == s) return true;
    return false;
}

// For "Paddock 7" in a list holding "Paddock 1" and "Paddock 3", the base is "Paddock" and the
// limit 3; numbers 1 and 3 are marked, so the answer is "Paddock 2".
std::string TStoreList::UniqueName(std::string_view s, bool noFirstNumber) const {
    std::string base(s);
    while (!base.empty() && (base.back() == ' ' || (base.back() >= '0' && base.back() <= '9')))
        base.pop_back();
    // The candidates are numbered 1, 2, ...: the first one no item's name takes is the answer.
    // Of Count() items at most Count() numbers are taken, so one pass marking the numbers taken
    // up to Count() + 1 finds it, however the names are spread.
    const auto limit = static_cast<std::size_t>(Count()) + 1;
    // Slot 0 is unused, so that a number is its own index. Each item marks at most one slot, which
    // leaves one of 1 to `limit` free and lets the search at the end run without a bound check.
    std::vector<bool> taken(limit + 1, false);
    const std::string prefix = base + " ";
    for (int i = 0; i < Count(); ++i) {
        const std::string name = GetStoreItem(i)->Name();
        // With noFirstNumber the bare base stands for candidate 1. An item named base + " 1" then
        // takes no candidate and is passed over below.
        if (noFirstNumber && name == base) {
            taken[1] = true;
            continue;
        }
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        // The number as the candidates write it: decimal digits without a leading zero.
        const std::string_view digits = std::string_view(name).substr(prefix.size());
        // "Paddock 07" does not clash with "Paddock 7", so a leading zero takes no number. The
        // length test drops numbers beyond the limit and keeps k from overflowing.
        if (digits.front() == '0' || digits.size() > std::to_string(limit).size()) continue;
        std::size_t k = 0;
        bool isNumber = true;
        for (const char c : digits) {
            if (c < '0' || c > '9') {
                isNumber = false;
                break;
            }
            k = k * 10 + static_cast<std::size_t>(c - '0');
        }
        if (isNumber && k <= limit && !(noFirstNumber && k == 1)) taken[k] = true;
    }
    std::size_t k = 1;
    while (taken[k]) ++k;
    return (noFirstNumber && k == 1) ? base : prefix + std::to_string(k);
}

std::string TStoreList::LongestName() const {
    std::string longest;
    std::size_t longestLength = 0;
    for (int i = 0; i < Count(); ++i) {
        const std::string name = GetStoreItem(i)->Name();
        // Counts code points rather than bytes, so an accented letter does not make a name longer
        // than it looks. On a tie the earlier name stays.
        const std::size_t length = Utf8ToUtf32(name).size();
        if (length > longestLength) {
            longest = name;
            longestLength = length;
        }
    }
    return longest;
}

TStoreObject* TStoreList::FindByName(std::string_view s, bool ignoreCase) const {
    const std::string wanted = ignoreCase ? UpperCase(s) : std::string(s);
    for (int i = 0; i < Count(); ++i) {
        TStoreObject* item = GetStoreItem(i);
        if ((ignoreCase ? UpperCase(item->Name()) : item->Name()) == wanted) return item;
    }
    return nullptr;
}

}  // namespace verdane
