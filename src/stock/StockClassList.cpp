/*
 * Creates the 47 stock classes and finds them by sex and age band or by name. The band finders all
 * go through byBand, which reads a class index from a constant table and returns the object at
 * that position, so item i must have index i. The list keeps ownership of what the finders return.
 */
#include "stock/StockClassList.h"

#include "platform/rtl/Error.h"
#include "platform/rtl/ListIndexError.h"

#include <array>

namespace verdane {

namespace {

// The values serve as the column numbers of Bands, so their order must match its columns.
enum Band { Birth, Year1, Year2, Year3, Adult };

// Class indices by sex type, for birth, 1-year, 2-year, 3-year and adult.
constexpr std::array<std::array<int, 5>, SexTypeCount> Bands{{
    {0, 1, 2, 2, 2},       // sxEwe
    {3, 4, 5, 5, 5},       // sxRam
    {6, 7, 8, 8, 8},       // sxWether
    {9, 10, 11, 12, 12},   // sxHeifer
    {13, 14, 15, 16, 16},  // sxBull
    {17, 18, 19, 20, 20},  // sxSteer
    {21, 22, 23, 24, 24},  // sxHind
    {25, 26, 27, 28, 29},  // sxStag
    {30, 31, 34, 34, 34},  // sxMixedSheep
    {32, 35, 35, 35, 35},  // sxMixedBeef
    {33, 36, 36, 36, 36},  // sxMixedDeer
    {37, 38, 39, 40, 40},  // sxDairyHeifer
    {41, 42, 43, 44, 44},  // sxDairyBull
    {45, 46, 46, 46, 46},  // sxMixedDairy
}};

}  // namespace

TStockClassList::TStockClassList() {
    FList.reserve(47);
    for (int i = 0; i < 47; ++i) FList.push_back(std::make_unique<TStockClass>(i));
}

TStockClass* TStockClassList::GetItem(int i) const {
    if (i < 0 || i >= Count()) throw ListIndexError(i);
    return FList[static_cast<std::size_t>(i)].get();
}

// Only the sex is checked; band must be 0 to 4, as the finders below pass it. sxBull (ordinal 4)
// with Year2 reads 15, "2-Year Bull", while sxEwe with Year2 reads 2, the adult ewe.
TStockClass* TStockClassList::byBand(TSexType ASex, int band) const {
    const auto sex = static_cast<std::size_t>(ASex);
    if (sex >= Bands.size()) return nullptr;
    return FList[static_cast<std::size_t>(Bands[sex][static_cast<std::size_t>(band)])].get();
}

TStockClass* TStockClassList::FindBirthClass(TSexType ASex) const {
    return byBand(ASex, Birth);
}
TStockClass* TStockClassList::Find1YrClass(TSexType ASex) const {
    return byBand(ASex, Year1);
}
TStockClass* TStockClassList::Find2YrClass(TSexType ASex) const {
    return byBand(ASex, Year2);
}
TStockClass* TStockClassList::Find3YrClass(TSexType ASex) const {
    return byBand(ASex, Year3);
}
TStockClass* TStockClassList::FindAdultClass(TSexType ASex) const {
    return byBand(ASex, Adult);
}

TStockClass* TStockClassList::FindByName(std::string_view text) const {
    TStockClass* found = nullptr;
    // The loop runs to the end so that a later match replaces an earlier one: "Cow" fits items 12
    // and 40, and the dairy class, 40, is returned.
    for (const auto& stockClass : FList)
        if (stockClass->Name() == text || stockClass->PluralName() == text)
            found = stockClass.get();
    return found;
}

}  // namespace verdane
