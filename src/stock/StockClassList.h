#pragma once

#include "stock/StockClass.h"

#include <memory>
#include <string_view>
#include <vector>

namespace verdane {

// The catalogue of the 47 built-in stock classes, item i having index i, with the finders the
// herd model uses. Built once and never changed; the process-wide instance is StockClasses()
// (StockCatalogues.h). The finders answer null for a sex outside the enumeration; where a sex
// has no class of its own in a band, the band gives its adult class.
class TStockClassList {
public:
    TStockClassList();

    int Count() const { return static_cast<int>(FList.size()); }
    // Raises the list-index error outside 0..Count()-1.
    TStockClass* GetItem(int i) const;

    TStockClass* FindBirthClass(TSexType ASex) const;
    TStockClass* Find1YrClass(TSexType ASex) const;
    TStockClass* Find2YrClass(TSexType ASex) const;
    TStockClass* Find3YrClass(TSexType ASex) const;
    TStockClass* FindAdultClass(TSexType ASex) const;
    // The class whose name or plural is the text, the last in index order; null when none.
    TStockClass* FindByName(std::string_view text) const;

private:
    TStockClass* byBand(TSexType ASex, int band) const;

    std::vector<std::unique_ptr<TStockClass>> FList;
};

}  // namespace verdane
