/*
 * Resolves a plan's two year choices against the lists owned by the farm above it. The constructor
 * binds each reference to its list, ReadStream2 loads the stored indexes, and Resolve is passed on
 * to both references. Both getters go through chosen(), which checks the reference against the
 * list on each call, so they can write: a missing choice is replaced by the fallback.
 */
#include "stock/BVYears.h"

#include "Common/ClassRegistry.h"
#include "stock/BVYearLists.h"
#include "stock/StockAccess.h"

namespace verdane {

const ClassInfo& TBVYears::Info = RegisterClass<TBVYears>("TBVYears");

namespace {

constexpr std::int32_t DefaultEconomicYear = 2012;
constexpr std::int32_t DefaultGeneticYear = 2010;

}  // namespace

TBVYears::TBVYears(TUndoObject* parent) : TUndoObject(parent), FEconomic(this), FGenetic(this) {
    // Without a farm ancestor both references stay unbound, and chosen() then answers null.
    if (auto* farm = GetAncestor<StockFarmAccess>()) {
        FEconomic.SetDataList(&farm->BVYears().Economic());
        FGenetic.SetDataList(&farm->BVYears().Genetic());
    }
}

const ChildTable& TBVYears::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Economic", 0, &ChildOf<&TBVYears::FEconomic>},
                                   {"Genetic", 1, &ChildOf<&TBVYears::FGenetic>}});
    return table;
}

// A reference to a year that has since been deleted counts as no choice, so that no plan keeps
// pointing at a year that is no longer in the list.
TBVYear* TBVYears::chosen(TUndoObjectPointer& pointer, std::int32_t fallbackYear) {
    auto* list = static_cast<TBVYearList*>(pointer.DataList());
    if (!list) return nullptr;
    TUndoObject* reference = pointer.Reference();
    if (reference && list->IndexOf(reference) >= 0) return static_cast<TBVYear*>(reference);
    // FIsNewFile is false for a plan that was never read, so such a plan falls back to GetByYear.
    TBVYear* fallback = FIsNewFile ? list->MostRecent() : list->GetByYear(fallbackYear);
    pointer.SetReference(fallback);
    return fallback;
}

TBVYear* TBVYears::Economic() {
    return chosen(FEconomic, DefaultEconomicYear);
}

TBVYear* TBVYears::Genetic() {
    return chosen(FGenetic, DefaultGeneticYear);
}

void TBVYears::SetEconomic(TBVYear* year) {
    FEconomic.SetReference(year);
}

void TBVYears::SetGenetic(TBVYear* year) {
    FGenetic.SetReference(year);
}

void TBVYears::Resolve() {
    FEconomic.Resolve();
    FGenetic.Resolve();
}

void TBVYears::ReadStream2(MemoryStream& s) {
    TUndoObject::ReadStream2(s);
    // Has to follow the base read, which loads the index. The economic index alone decides, for
    // the genetic fallback too.
    FIsNewFile = FEconomic.PIndex() < 0;
}

}  // namespace verdane
