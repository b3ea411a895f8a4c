#pragma once

#include "stock/VarovizoClass.h"

#include <memory>
#include <string_view>
#include <vector>

namespace verdane {

class TMobClass;

// The catalogue of the 82 reporting classes, item i having index i, with the finders the herd
// model uses: a mob class's reporting class in an age band, chosen by its category and sex
// type, then the breeding-stag rule. The finders answer null for a combination the scheme does
// not know; the mixed classes are never chosen. Built once and never changed; the process-wide
// instance is VarovizoClasses() (StockCatalogues.h).
class TVarovizoClassList {
public:
    TVarovizoClassList();

    int Count() const { return static_cast<int>(FList.size()); }
    // Raises the list-index error outside 0..Count()-1.
    TVarovizoClass* GetItem(int i) const;

    TVarovizoClass* FindBirthClass(const TMobClass& AMobClass) const;
    TVarovizoClass* Find1YrClass(const TMobClass& AMobClass) const;
    // Own classes for the beef and dairy categories only; the others take the adult class.
    TVarovizoClass* Find2YrClass(const TMobClass& AMobClass) const;
    TVarovizoClass* FindAdultClass(const TMobClass& AMobClass) const;
    // The class whose name or plural is the text, the last in index order; null when none.
    TVarovizoClass* FindByName(std::string_view text) const;

private:
    TVarovizoClass* item(int index) const;
    TVarovizoClass* withStagRule(const TMobClass& AMobClass, int index) const;

    std::vector<std::unique_ptr<TVarovizoClass>> FList;
};

}  // namespace verdane
