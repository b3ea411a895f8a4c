/*
 * Keeps the four catalogues in a single function-local static, so the first call of any accessor
 * builds them all and later calls return the same objects.
 */
#include "stock/StockCatalogues.h"

#include "stock/BreedList.h"
#include "stock/SexList.h"
#include "stock/StockClassList.h"
#include "stock/VarovizoClassList.h"

namespace verdane {

namespace {

// Members are built in declaration order and freed in reverse.
struct Catalogues {
    TSexList sexes;
    TBreedList breeds;
    TStockClassList stockClasses;
    TVarovizoClassList varovizoClasses;
};

Catalogues& catalogues() {
    // No catalogue constructor may call one of the four accessors: it would re-enter this
    // initialisation while it is still running.
    static Catalogues instance;
    return instance;
}

}  // namespace

TSexList& SexList() {
    return catalogues().sexes;
}
TBreedList& BreedList() {
    return catalogues().breeds;
}
TStockClassList& StockClasses() {
    return catalogues().stockClasses;
}
TVarovizoClassList& VarovizoClasses() {
    return catalogues().varovizoClasses;
}

}  // namespace verdane
