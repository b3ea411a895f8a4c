/*
 * Pairs the economic and genetic year lists and fills both from built-in tables on construction,
 * so a new object is never empty. Loading replaces a list's whole content, whereas updating from
 * another pair merges each list by year number.
 */
#include "stock/BVYearLists.h"

#include "Common/ClassRegistry.h"

#include <array>

namespace verdane {

const ClassInfo& TBVYearLists::Info = RegisterClass<TBVYearLists>("TBVYearLists");

namespace {

struct YearRow {
    std::int32_t year;
    const char* name;
    // The order must match the trait index, since load copies values[i] into GetByIndex(i).
    std::array<float, BVTraitCount> values;  // MilkVol, Fat, Protein, BCS, Lwt, Fert, SCC, Surv
};

// Row order matters because lookups fall back to the ends of the list: GetByYear(2025) gives the
// last row, 2020, and GetMostRecentBefore(2005) the first, 2012.
constexpr std::array<YearRow, 4> EconomicDefaults{{
    {2012, "Older", {-0.094f, 1.92f, 8.685f, 0.0f, -1.48f, 3.118f, -31.46f, 0.048f}},
    {2018, "2018", {-0.088f, 2.85f, 6.06f, 100.6f, -1.3f, 6.55f, -38.33f, 0.124f}},
    {2019, "2019", {-0.092f, 3.49f, 4.38f, 96.3f, -1.3f, 5.88f, -37.3f, 0.112f}},
    {2020, "2020", {-0.094f, 4.25f, 4.26f, 101.96f, -1.38f, 5.92f, -37.11f, 0.105f}},
}};

constexpr std::array<YearRow, 4> GeneticDefaults{{
    {1995, "Initial (1985 born)", {-536.5f, -20.6f, -20.3f, 0.0f, -23.9f, 1.18f, -0.23f, 8.1f}},
    {2008, "2008 (1995 born)", {-46.5f, -5.1f, -4.6f, 0.0f, 1.6f, 0.08f, -0.07f, 7.1f}},
    {2010, "2010 (2000 born)", {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {2016, "2016 (2005 born)", {68.0f, 6.08f, 5.12f, 0.0f, -3.22f, 0.49f, 0.04f, 15.0f}},
}};

// Existing years are dropped without an undo step. AddItem gives each new year a generated name
// and today's year, and both are then replaced from the row.
void load(TBVYearList& list, const std::array<YearRow, 4>& rows) {
    list.ClearWithoutUndo();
    for (const YearRow& row : rows) {
        auto* year = static_cast<TBVYear*>(list.AddItem());
        year->Year().SetValue(row.year);
        year->SetName(row.name);
        for (int i = 0; i < BVTraitCount; ++i)
            year->GetByIndex(i)->SetValue(row.values[static_cast<std::size_t>(i)]);
    }
}

}  // namespace

TBVYearLists::TBVYearLists(TUndoObject* parent)
    : TUndoObject(parent), FEconomic(this), FGenetic(this) {
    LoadDefaults();
}

// The IDs are the positions in the table, starting at 0, so Economic must stay before Genetic.
const ChildTable& TBVYearLists::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Economic", 0, &ChildOf<&TBVYearLists::FEconomic>},
                                   {"Genetic", 1, &ChildOf<&TBVYearLists::FGenetic>}});
    return table;
}

void TBVYearLists::LoadEconomicDefaults() {
    load(FEconomic, EconomicDefaults);
}

void TBVYearLists::LoadGeneticDefaults() {
    load(FGenetic, GeneticDefaults);
}

void TBVYearLists::LoadDefaults() {
    LoadEconomicDefaults();
    LoadGeneticDefaults();
}

// The two kinds are independent: if x has no genetic years, the local genetic list stays as it is
// while the economic one is still updated.
void TBVYearLists::UpdateFrom(const TBVYearLists& x) {
    FEconomic.UpdateFrom(x.FEconomic);
    FGenetic.UpdateFrom(x.FGenetic);
}

}  // namespace verdane
