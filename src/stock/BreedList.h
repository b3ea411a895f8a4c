#pragma once

#include "stock/BreedObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

// The catalogue of breeds: one parentless holder per breed, item i holding ordinal i. Built once
// and never changed; the process-wide instance is BreedList() (StockCatalogues.h).
class TBreedList {
public:
    TBreedList();

    int Count() const { return static_cast<int>(FList.size()); }
    // Raises the list-index error outside 0..Count()-1.
    TBreedObject* GetItem(int i) const;

    // Clears the list and adds the name of every breed of the species in ordinal order, leaving
    // out "Girolando". IsUK and Sel do not change the result.
    void FillList(TSpecies species, bool IsUK, std::vector<std::string>& list,
                  TBreedType Sel) const;
    // The breed of the species with exactly that name (the last when several match); null when
    // none.
    TBreedObject* FindByName(std::string_view caption, TSpecies species) const;
    // Null outside the enumeration.
    TBreedObject* FindByBreed(TBreedType breed) const;

private:
    std::vector<std::unique_ptr<TBreedObject>> FList;
};

}  // namespace verdane
