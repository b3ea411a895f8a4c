#pragma once

#include "Common/UndoList.h"

#include <string>
#include <string_view>

namespace verdane {

class TStoreObject;

// An owning list of store objects with the name services the interface needs.
class TStoreList : public TUndoList {
public:
    static const ClassInfo& Info;
    explicit TStoreList(TUndoObject* parent, const ClassInfo* itemClass = nullptr)
        : TUndoList(parent, itemClass) {}

    // A name no visible item has: s without its trailing blanks and digits, then " 1", " 2", ...
    // (the bare base first when noFirstNumber is set).
    std::string UniqueName(std::string_view s, bool noFirstNumber = false) const;
    std::string LongestName() const;
    bool ContainsThisName(std::string_view s) const;
    TStoreObject* FindByName(std::string_view s, bool ignoreCase = false) const;
    // Raises Error when the item is not a store object, the list-index error outside the list.
    TStoreObject* GetStoreItem(int i) const;
};

}  // namespace verdane
