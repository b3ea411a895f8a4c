/*
 * Keeps pasture curves in an undoable list and picks a colour for the next one from a fixed
 * palette, judging by the colours its sites hold at that moment.
 */
#include "land/PastureSiteList.h"

#include "Common/ClassRegistry.h"
#include "Common/VerdanePalette.h"
#include "land/PastureSite.h"

#include <unordered_set>

namespace verdane {

const ClassInfo& TPastureSiteList::Info = RegisterClass<TPastureSiteList>("TPastureSiteList");

namespace {
constexpr int ComparisonColorCount = 14;
}

TPastureSiteList::TPastureSiteList(TUndoObject* parent) : TUndoList(parent, &TPastureSite::Info) {}

TPastureSite* TPastureSiteList::GetSite(int index) const {
    return static_cast<TPastureSite*>(GetItem(index));
}

TColor TPastureSiteList::NextColor() const {
    std::unordered_set<TColor> used;
    for (int i = 0; i < Count(); ++i) used.insert(GetSite(i)->Color());
    // The lowest free palette index wins, so a removed site's colour can be handed out again: with
    // 0, 1 and 3 taken, index 2 is chosen.
    for (int i = 0; i < ComparisonColorCount; ++i)
        if (!used.contains(ComparisonColor(i))) return ComparisonColor(i);
    return clBlack;
}

}  // namespace verdane
