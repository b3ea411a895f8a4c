#pragma once

#include "Common/UndoObject.h"
#include "stock/BVYearList.h"

namespace verdane {

struct ClassInfo;

// A farm's two lists of breeding-value years (its child "BVYears"): economic values (child
// "Economic", ID 0) and genetic bases ("Genetic", ID 1). Created with the built-in years; a
// file read replaces them. No legacy body.
class TBVYearLists : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TBVYearLists(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TBVYearList& Economic() { return FEconomic; }
    const TBVYearList& Economic() const { return FEconomic; }
    TBVYearList& Genetic() { return FGenetic; }
    const TBVYearList& Genetic() const { return FGenetic; }

    // Each empties its list without undo history and appends the built-in years.
    void LoadEconomicDefaults();
    void LoadGeneticDefaults();
    void LoadDefaults();
    void UpdateFrom(const TBVYearLists& x);

private:
    TBVYearList FEconomic;
    TBVYearList FGenetic;
};

}  // namespace verdane
