// Out-of-line members of TUndoValue, included only by the file that instantiates the kinds.
#pragma once

#include "Common/UndoClock.h"
#include "Common/UndoProperty.h"

namespace verdane {

template <class T>
void TUndoValue<T>::SetValue(T v) {
    if (FValue == v) return;
    if (FSaveFlag) {
        if (!FList) FList = std::make_unique<std::vector<Item>>();
        FList->push_back(Item{UndoNow(), FValue});
        FSaveFlag = false;
    }
    FValue = v;
    Change();
}

template <class T>
void TUndoValue<T>::Purge(double before) {
    if (!FList) return;
    std::size_t keep = 0;
    while (keep < FList->size() && (*FList)[keep].ToDate < before) ++keep;
    FList->erase(FList->begin(), FList->begin() + static_cast<std::ptrdiff_t>(keep));
    if (FList->empty()) FList.reset();
}

template <class T>
void TUndoValue<T>::Undo(double backTo) {
    const T before = FValue;
    if (FList) {
        while (!FList->empty() && FList->back().ToDate >= backTo) {
            FValue = FList->back().Value;
            FList->pop_back();
            if (ReportsEachUndo()) Change();
        }
        if (FList->empty()) FList.reset();
    }
    if (!(FValue == before)) Change();
    FSaveFlag = true;
}

}  // namespace verdane
