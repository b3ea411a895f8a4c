#pragma once

namespace verdane {

class TBreedList;
class TSexList;
class TStockClassList;
class TVarovizoClassList;

// The process-wide catalogues. They are built together on first use, in the order sex types,
// breeds, stock classes, reporting classes, freed at the end in the reverse order, and never
// changed in between.
TSexList& SexList();
TBreedList& BreedList();
TStockClassList& StockClasses();
TVarovizoClassList& VarovizoClasses();

}  // namespace verdane
