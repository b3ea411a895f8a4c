/*
 * Fills a vector with one breed holder per ordinal and answers lookups over it. Position and
 * ordinal are the same number, so FindByBreed indexes directly, while FillList and FindByName scan
 * and compare species. The holders stay owned by the list, and callers get plain pointers to them.
 */
#include "stock/BreedList.h"

#include "platform/rtl/Error.h"
#include "platform/rtl/ListIndexError.h"

namespace verdane {

TBreedList::TBreedList() {
    FList.reserve(BreedTypeCount);
    for (int i = 0; i < BreedTypeCount; ++i) {
        auto holder = std::make_unique<TBreedObject>(nullptr);
        holder->SetBreed(static_cast<TBreedType>(i));
        FList.push_back(std::move(holder));
    }
}

TBreedObject* TBreedList::GetItem(int i) const {
    if (i < 0 || i >= Count()) throw ListIndexError(i);
    return FList[static_cast<std::size_t>(i)].get();
}

void TBreedList::FillList(TSpecies species, bool, std::vector<std::string>& list,
                          TBreedType) const {
    list.clear();
    for (const auto& breed : FList)
        if (breed->Species() == species && breed->Name() != "Girolando")
            list.push_back(breed->Name());
}

TBreedObject* TBreedList::FindByName(std::string_view caption, TSpecies species) const {
    TBreedObject* found = nullptr;
    // The species test matters: "Friesian" and "Jersey" each name both a beef and a dairy breed.
    for (const auto& breed : FList)
        if (breed->Name() == caption && breed->Species() == species) found = breed.get();
    return found;
}

TBreedObject* TBreedList::FindByBreed(TBreedType breed) const {
    const auto i = static_cast<std::size_t>(breed);
    return i < FList.size() ? FList[i].get() : nullptr;
}

}  // namespace verdane
