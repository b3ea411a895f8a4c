/*
 * Appends, frees and looks up plot bars, each held by pointer so that a reference from Add lasts
 * until Clear.
 */
#include "indicators/ProductionBar.h"

namespace verdane {

TProductionBar& TProductionBarList::Add() {
    FList.push_back(std::make_unique<TProductionBar>());
    return *FList.back();
}

void TProductionBarList::Clear() {
    while (!FList.empty()) FList.pop_back();
}

TProductionBar* TProductionBarList::GetBar(int index) const {
    return index >= 0 && index < Count() ? FList[static_cast<std::size_t>(index)].get() : nullptr;
}

}  // namespace verdane
