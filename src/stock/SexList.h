#pragma once

#include "stock/SexObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

// The catalogue of sex types: one parentless holder per sex type, item i holding ordinal i.
// Built once and never changed; the process-wide instance is SexList() (StockCatalogues.h).
class TSexList {
public:
    TSexList();

    int Count() const { return static_cast<int>(FList.size()); }
    // Raises the list-index error outside 0..Count()-1.
    TSexObject* GetItem(int i) const;

    // Clears the list and adds the name of every sex type of the species in ordinal order.
    void FillList(TSpecies species, std::vector<std::string>& list) const;
    // The sex type of the species with that name (the last when several match); null when none.
    TSexObject* FindByName(TSpecies species, std::string_view caption) const;
    // Null outside the enumeration.
    TSexObject* FindBySex(TSexType sex) const;

private:
    std::vector<std::unique_ptr<TSexObject>> FList;
};

}  // namespace verdane
