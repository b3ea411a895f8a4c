/*
 * Holds the searches of the plain number lists and a small two-way dictionary, all of them linear
 * scans from the front that answer the first match.
 */
#include "Common/ValueLists.h"

#include <cmath>

namespace verdane {

void TIntegerList::AddDate1(double d, bool noDuplicates) {
    const auto day = static_cast<std::int32_t>(std::trunc(d));
    if (noDuplicates)
        AddIfNew(day);
    else
        Add(day);
}

int TIntegerList::IndexOf(std::int32_t v) const {
    for (std::size_t i = 0; i < FList.size(); ++i)
        if (FList[i] == v) return static_cast<int>(i);
    return -1;
}

int TSingleList::IndexOf(float v) const {
    for (std::size_t i = 0; i < FList.size(); ++i)
        if (FList[i] == v) return static_cast<int>(i);
    return -1;
}

// The item stores the name first, the reverse of the parameters. Repeated codes are not refused; a
// lookup then finds the one added first.
void TVerdaneDictionary::Add(std::string_view code, std::string_view name) {
    FList.push_back(TDictItem{std::string(name), std::string(code)});
}

std::string TVerdaneDictionary::GetNameByCode(std::string_view code) const {
    for (const TDictItem& item : FList)
        if (item.Code == code) return item.Name;
    return std::string(code);
}

std::string TVerdaneDictionary::GetCodeByName(std::string_view name) const {
    for (const TDictItem& item : FList)
        if (item.Name == name) return item.Code;
    return std::string(name);
}

// Built once, on the first call, and shared by reference after that; it is const, so new entries
// belong in the initialiser.
const TVerdaneDictionary& VerdaneDictionary() {
    static const TVerdaneDictionary dictionary = [] {
        TVerdaneDictionary d;
        d.Add("PC", "Pasture Coach");
        d.Add("IQ", "Farm IQ");
        return d;
    }();
    return dictionary;
}

}  // namespace verdane
