/*
 * Keeps a farm's named monthly utilisation patterns and the list that owns them. Pastoral blocks
 * refer to a pattern by pointer, so whether one is in use is found by searching the blocks of
 * every plan, and that answer decides both whether it may be deleted and whether an edit touches
 * the farm. The list, in contrast, looks patterns up by name, and copies templates into new or
 * existing items.
 */
#include "land/UtilisationList.h"

#include "Common/ClassRegistry.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"

#include <array>
#include <cmath>

namespace verdane {

const ClassInfo& TUtilisation::Info = RegisterClass<TUtilisation>("TUtilisation", '@');
const ClassInfo& TUtilisationList::Info = RegisterClass<TUtilisationList>("TUtilisationList");

namespace {

struct DefaultPattern {
    const char* name;
    std::array<float, 12> byMonth;
};

// Index 0 is January, so "Dairy Default" drops to 80 from June to August.
constexpr DefaultPattern DefaultPatterns[] = {
    {"100%", {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
    {"Dairy Default", {100, 100, 100, 100, 90, 80, 80, 80, 90, 100, 100, 100}}};

}  // namespace

// TUtilisation ---------------------------------------------------------------------------------

TUtilisation::TUtilisation(TUndoObject* parent)
    : TFarmObject(parent), FSystem(this), FByMonth(this), FLifetimeID(this) {}

const ChildTable& TUtilisation::Children() {
    static const ChildTable table(TFarmObject::Children(),
                                  {{"System", 1, &ChildOf<&TUtilisation::FSystem>},
                                   {"ByMonth", 2, &ChildOf<&TUtilisation::FByMonth>},
                                   {"LifetimeID", 3, &ChildOf<&TUtilisation::FLifetimeID>}});
    return table;
}

void TUtilisation::SetByMonth(int month, float value) {
    // Written as a negated range test because NaN fails both comparisons and so lands here too.
    if (!(value >= 0.0f && value <= 100.0f)) {
        Change();
        return;
    }
    FByMonth.SetValue(month, value);
    // Edits to a pattern that no block points to leave the rest of the farm untouched.
    if (IsInUse())
        if (auto* farm = dynamic_cast<TFarm*>(Farm())) farm->TouchAll();
}

// Compares pointers, not names: a block using another pattern with the same name does not count.
// Without a farm above it, a pattern is not in use.
bool TUtilisation::IsInUse() const {
    auto* farm = dynamic_cast<TFarm*>(Farm());
    if (!farm) return false;
    for (int p = 0; p < farm->Plans().Count(); ++p) {
        const TPastoralBlockList& blocks = farm->Plans().GetPlan(p)->Blocks().PastoralList();
        for (int b = 0; b < blocks.Count(); ++b)
            if (blocks.GetBlock(b)->Utilisation() == this) return true;
    }
    return false;
}

// ByMonth comes before System, unlike the order in the child table. ReadStream must keep the same
// sequence.
void TUtilisation::WriteStream(MemoryStream& s) {
    TFarmObject::WriteStream(s);
    FByMonth.WriteStream(s);
    FSystem.WriteStream(s);
}

void TUtilisation::ReadStream(MemoryStream& s) {
    TFarmObject::ReadStream(s);
    FByMonth.ReadStream(s);
    FSystem.ReadStream(s);
}

void TUtilisation::ReadStream2(MemoryStream& s) {
    // Drops the identity held so far before the body is read, so the old one cannot linger on an
    // object that is read over.
    FLifetimeID.Clear();
    TFarmObject::ReadStream2(s);
}

char TUtilisation::ReadJSON(MemoryStream& s) {
    FLifetimeID.Clear();
    return TFarmObject::ReadJSON(s);
}

// TUtilisationList -----------------------------------------------------------------------------

TUtilisationList::TUtilisationList(TUndoObject* parent, const ClassInfo* itemClass)
    : TFarmList(parent, itemClass) {}

TUndoObject* TUtilisationList::AddItem() {
    // The name is chosen before the item joins the list, so the new item cannot clash with itself.
    const std::string name = UniqueName("Utilisation", true);
    auto* pattern = static_cast<TUtilisation*>(TFarmList::AddItem());
    pattern->SetName(name);
    Change();
    return pattern;
}

TUtilisation* TUtilisationList::GetUtilisation(int index) const {
    return static_cast<TUtilisation*>(GetItem(index));
}

// Only names are compared, so a pattern with the same name but other percentages is returned as it
// stands.
TUtilisation* TUtilisationList::FindOrCreateMatch(TUtilisation& pattern) {
    for (int i = 0; i < Count(); ++i)
        if (GetUtilisation(i)->NearEnough(pattern)) return GetUtilisation(i);
    auto* copy = static_cast<TUtilisation*>(AddItem());
    copy->Assign(pattern);
    return copy;
}

TUtilisation* TUtilisationList::FindOrCreateCustom(std::string_view name,
                                                   TUtilisation* templatePattern) {
    const std::string custom = std::string(name) + " Custom";
    auto* found = static_cast<TUtilisation*>(FindByName(custom));
    if (!found) {
        found = static_cast<TUtilisation*>(AddItem());
        // The name is set after Assign, so that the custom name stands whatever Assign copies.
        if (templatePattern) found->Assign(*templatePattern);
        found->SetName(custom);
    } else if (templatePattern && templatePattern != found) {
        found->Assign(*templatePattern);
        found->SetName(custom);
    }
    return found;
}

void TUtilisationList::LoadDefaults() {
    Clear();
    for (const DefaultPattern& pattern : DefaultPatterns) {
        auto* added = static_cast<TUtilisation*>(AddItem());
        added->SetName(pattern.name);
        // Months run from 1 to 12 but the array from 0, so December reads index 11.
        for (int m = 1; m <= 12; ++m)
            added->SetByMonth(m, pattern.byMonth[static_cast<std::size_t>(m - 1)]);
        // The system mark makes CanDelete false, even when no block uses the pattern.
        added->SetSystem(true);
    }
}

}  // namespace verdane
