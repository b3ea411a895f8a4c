/*
 * Finds the reporting class for a mob class by table. Each finder picks an age band, lookUp turns
 * category, sex type and band into an index, withStagRule may replace that index for breeding
 * stags, and item turns it into a pointer. The list owns the classes, so returned pointers are
 * valid only as long as it lives.
 */
#include "stock/VarovizoClassList.h"

#include "platform/rtl/Error.h"
#include "platform/rtl/ListIndexError.h"
#include "stock/MobClass.h"

#include <array>

namespace verdane {

namespace {

using C = TVarovizoCategory;
using S = TSexType;

constexpr int None = -1;
// The values are subscripts into FinderRow::bands, so both must keep the same order.
enum Band { Birth, Year1, Year2, Adult };

struct FinderRow {
    C category;
    std::array<S, 2> sexes;
    // Stops the search at the sexes given: an unfilled second slot holds sxEwe, the zero value,
    // and would otherwise match.
    int sexCount;
    std::array<int, 4> bands;  // birth, 1-year, 2-year, adult
};

// Mixed sex types share the ram, steer or stag rows, except mixed dairy, which has its own. Cattle
// whose sex type belongs to the other cattle category have an adult class only.
constexpr std::array<FinderRow, 24> Finders{{
    {C::lcFlock, {S::sxEwe}, 1, {2, 1, 0, 0}},
    {C::lcFlock, {S::sxRam, S::sxMixedSheep}, 2, {8, 7, 6, 6}},
    {C::lcFlock, {S::sxWether}, 1, {5, 4, 3, 3}},
    {C::lcExotic, {S::sxEwe}, 1, {14, 13, 12, 12}},
    {C::lcExotic, {S::sxRam, S::sxMixedSheep}, 2, {20, 19, 18, 18}},
    {C::lcExotic, {S::sxWether}, 1, {17, 16, 15, 15}},
    {C::lcBeef, {S::sxHeifer}, 1, {27, 26, 25, 24}},
    {C::lcBeef, {S::sxBull}, 1, {33, 32, 31, 31}},
    {C::lcBeef, {S::sxSteer, S::sxMixedBeef}, 2, {30, 29, 28, 28}},
    {C::lcBeef, {S::sxDairyHeifer}, 1, {None, None, None, 24}},
    {C::lcBeef, {S::sxDairyBull}, 1, {None, None, None, 31}},
    {C::lcBeef, {S::sxMixedDairy}, 1, {None, None, None, 28}},
    {C::lcDairy, {S::sxDairyHeifer}, 1, {42, 41, 40, 39}},
    {C::lcDairy, {S::sxDairyBull}, 1, {48, 47, 46, 46}},
    {C::lcDairy, {S::sxMixedDairy}, 1, {45, 44, 43, 43}},
    {C::lcDairy, {S::sxHeifer}, 1, {None, None, None, 39}},
    {C::lcDairy, {S::sxBull}, 1, {None, None, None, 46}},
    {C::lcDairy, {S::sxSteer, S::sxMixedBeef}, 2, {None, None, None, 43}},
    {C::lcRed, {S::sxHind}, 1, {54, 53, 52, 52}},
    {C::lcRed, {S::sxStag, S::sxMixedDeer}, 2, {58, 57, 55, 55}},
    {C::lcWapiti, {S::sxHind}, 1, {64, 63, 62, 62}},
    {C::lcWapiti, {S::sxStag, S::sxMixedDeer}, 2, {68, 67, 65, 65}},
    {C::lcOther, {S::sxHind}, 1, {74, 73, 72, 72}},
    {C::lcOther, {S::sxStag, S::sxMixedDeer}, 2, {78, 77, 75, 75}},
}};

int lookUp(const TMobClass& mobClass, Band band) {
    const C category = mobClass.Category();
    const S sex = mobClass.Sex().Sex();
    for (const FinderRow& row : Finders) {
        if (row.category != category) continue;
        for (int k = 0; k < row.sexCount; ++k)
            if (row.sexes[static_cast<std::size_t>(k)] == sex) return row.bands[band];
    }
    return None;
}

int breedingStagOf(C category) {
    switch (category) {
        case C::lcRed:
            return 56;
        case C::lcWapiti:
            return 66;
        case C::lcOther:
            return 76;
        default:
            return None;
    }
}

}  // namespace

TVarovizoClassList::TVarovizoClassList() {
    FList.reserve(82);
    // Position and index must agree, because the finders use table indexes as positions.
    for (int i = 0; i < 82; ++i) FList.push_back(std::make_unique<TVarovizoClass>(i));
}

TVarovizoClass* TVarovizoClassList::GetItem(int i) const {
    if (i < 0 || i >= Count()) throw ListIndexError(i);
    return FList[static_cast<std::size_t>(i)].get();
}

TVarovizoClass* TVarovizoClassList::item(int index) const {
    // Only None is checked; other values must be valid positions, as those in the tables are.
    return index == None ? nullptr : FList[static_cast<std::size_t>(index)].get();
}

TVarovizoClass* TVarovizoClassList::withStagRule(const TMobClass& AMobClass, int index) const {
    const S sex = AMobClass.Sex().Sex();
    // Applies in whichever band was asked for: a breeding red stag gets 56 even from
    // FindBirthClass, where the table gives 58.
    if ((sex == S::sxStag || sex == S::sxMixedDeer) && AMobClass.IsBreeding()) {
        const int stag = breedingStagOf(AMobClass.Category());
        if (stag != None) return item(stag);
    }
    return item(index);
}

TVarovizoClass* TVarovizoClassList::FindBirthClass(const TMobClass& AMobClass) const {
    return withStagRule(AMobClass, lookUp(AMobClass, Birth));
}

TVarovizoClass* TVarovizoClassList::Find1YrClass(const TMobClass& AMobClass) const {
    return withStagRule(AMobClass, lookUp(AMobClass, Year1));
}

TVarovizoClass* TVarovizoClassList::Find2YrClass(const TMobClass& AMobClass) const {
    const C category = AMobClass.Category();
    // There is no fallback to the adult class: a dairy heifer in the beef category gives null here
    // but class 24 as an adult. The stag rule is not needed, as it has no class for these
    // categories.
    if (category == C::lcBeef || category == C::lcDairy) return item(lookUp(AMobClass, Year2));
    return FindAdultClass(AMobClass);
}

TVarovizoClass* TVarovizoClassList::FindAdultClass(const TMobClass& AMobClass) const {
    return withStagRule(AMobClass, lookUp(AMobClass, Adult));
}

TVarovizoClass* TVarovizoClassList::FindByName(std::string_view text) const {
    TVarovizoClass* found = nullptr;
    // The loop runs on after a match, so a shared name gives its last holder: "MA Cow" is both 24
    // and 39, and 39 is returned. The comparison is exact, including case.
    for (const auto& reportingClass : FList)
        if (reportingClass->Name() == text || reportingClass->PluralName() == text)
            found = reportingClass.get();
    return found;
}

}  // namespace verdane
