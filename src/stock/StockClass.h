#pragma once

#include "stock/StockTypes.h"

#include <cstdint>
#include <string>

namespace verdane {

// One of the 47 built-in age-and-sex classes, known by its index; every other value is a table
// look-up. The beef and dairy classes share names: the index, not the name, identifies a class.
// An index outside 0..46 has empty texts, sex sxEwe, species sheep, DBIndex, weight and age 0,
// and CanAge true.
class TStockClass {
public:
    explicit TStockClass(std::int32_t index) : FIndex(index) {}

    std::int32_t Index() const { return FIndex; }
    std::int32_t AsInteger() const { return FIndex; }
    void SetAsInteger(std::int32_t index) { FIndex = index; }

    std::string Name() const;
    // The calf classes end in "Calves", the mixed adult classes keep their name, others add "s".
    std::string PluralName() const;
    std::string AgeCaption() const;
    TSexType Sex() const;
    TSpecies Species() const;
    // The class number of the event dump, numbered species by species.
    std::int32_t DBIndex() const;
    // Live weight (kg) of a new mob of the class.
    float DefaultLwt() const;
    // Age in months on 1 July; negative for young not yet born then.
    std::int32_t DefaultAge2() const;
    // False for the adult classes, which never age into another class.
    bool CanAge() const;

private:
    std::int32_t FIndex;
};

}  // namespace verdane
