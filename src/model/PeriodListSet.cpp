/*
 * Hands out one list per farm unit and passes each fill, touch and refresh on to the lists. Lists
 * made late get the same handler and touch count in GetListByUnit. Clear frees the per-unit lists,
 * so references to them end there, while CleanUp keeps them.
 */
#include "model/PeriodListSet.h"

#include "platform/rtl/Error.h"
#include "platform/rtl/ListIndexError.h"

namespace verdane {

TPeriodListSet::TPeriodListSet(TUndoObject* owner, TPeriodListClass listClass)
    : FClass(listClass), FParent(owner), FAllUnits(listClass(owner)) {
    FAllUnits->SetUnitIndex(-1);
    FAllUnits->SetOnFill(Forwarder());
}

TPeriodListSet::~TPeriodListSet() {
    Clear();
    FAllUnits.reset();
}

TPeriodList::FillEvent TPeriodListSet::Forwarder() {
    // FOnFill is read when a fill runs, so a handler set later reaches lists already made. The
    // lambda holds this, so no list may outlive the set.
    return [this](TPeriodList& sender) {
        if (FOnFill) FOnFill(sender);
    };
}

TPeriodList& TPeriodListSet::GetListByUnit(int unit) {
    if (unit < 0) return *FAllUnits;
    for (const auto& list : FList)
        if (list->UnitIndex() == unit) return *list;
    auto list = FClass(FParent);
    list->SetUnitIndex(unit);
    list->SetOnFill(Forwarder());
    if (m_touchCount) list->FollowTouches(m_touchCount);
    // Only the pointer moves when the vector grows, so references handed out earlier stay valid.
    FList.push_back(std::move(list));
    return *FList.back();
}

TPeriodList& TPeriodListSet::GetItem(int index) const {
    if (index < 0 || index >= Count()) throw ListIndexError(index);
    return *FList[static_cast<std::size_t>(index)];
}

void TPeriodListSet::Touch() {
    FAllUnits->Touch();
    for (const auto& list : FList) list->Touch();
}

void TPeriodListSet::FollowTouches(TPeriodList::TouchCount count) {
    m_touchCount = count;
    FAllUnits->FollowTouches(count);
    for (const auto& list : FList) list->FollowTouches(count);
}

void TPeriodListSet::RefreshSets() {
    FAllUnits->RefreshSets();
    for (const auto& list : FList) list->RefreshSets();
}

void TPeriodListSet::Clear() {
    FAllUnits->Clear();
    FList.clear();
}

void TPeriodListSet::CleanUp() {
    FAllUnits->Clear();
    // Clear leaves the intact state alone, so this is what makes the next reader fill again.
    FAllUnits->SetIntact(false);
    for (const auto& list : FList) {
        list->Clear();
        list->SetIntact(false);
    }
}

void TPeriodListSet::WriteJSON(std::string& out, std::string_view tag, int indent,
                               std::string_view comma, std::string_view code) {
    FAllUnits->WriteJSON(out, tag, indent, comma, code);
}

}  // namespace verdane
