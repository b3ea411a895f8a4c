/*
 * Keeps one flat list of block pointers across the three groups and translates between it and the
 * blocks' sort indexes. Fill reads the indexes and Update writes positions back, while Refresh
 * does the upkeep in between and starts with a cheap comparison of lists and generations. Refresh
 * and Update compare the listed pointers without reading through them, since a listed block may
 * already have left its group.
 */
#include "farm/BlockDisplayList.h"

#include "farm/Block.h"
#include "farm/BlockGroup.h"
#include "farm/BlockList.h"
#include "farm/Blocks.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace verdane {

namespace {

template <class Visit>
void forEachGroupBlock(TBlocks& blocks, Visit visit) {
    for (int g = 0; g < 3; ++g) {
        TBlockGroup& group = *blocks.GetByIndex(g);
        for (int i = 0; i < group.Count(); ++i) visit(group.GetBlock(i));
    }
}

}  // namespace

void TBlockDisplayList::Fill() {
    FList.clear();
    forEachGroupBlock(*FParent, [this](TBlock* block) { FList.push_back(block); });
    // Stability settles equal indexes by group order: pastoral blocks with 0 and 1 and a forestry
    // block with 0 come out as pastoral, forestry, pastoral.
    std::stable_sort(FList.begin(), FList.end(), [](const TBlock* a, const TBlock* b) {
        return a->SortIndex() < b->SortIndex();
    });
    m_seen = groupsNow();
}

TBlockDisplayList::Seen TBlockDisplayList::groupsNow() const {
    Seen seen{};
    for (int g = 0; g < 3; ++g) {
        const TBlockList* list = FParent->GetByIndex(g)->ListIfMade();
        seen[static_cast<std::size_t>(g)] = {list, list ? list->Generation() : 0};
    }
    return seen;
}

void TBlockDisplayList::Refresh() {
    // Called on every change below the blocks, most of which add or remove none.
    const Seen now = groupsNow();
    if (m_seen == now) return;
    m_seen = now;
    std::unordered_set<const TBlock*> listed(FList.begin(), FList.end());
    forEachGroupBlock(*FParent, [this, &listed](TBlock* block) {
        if (listed.insert(block).second) FList.push_back(block);
    });
    // By now every group block is listed, so a difference means that listed blocks have left. With
    // A, B, C listed, B removed and D added, the list is A, B, C, D against 3 group blocks. Update
    // gives A 0, C 2 and D 3, and Fill closes the gap in that order; without Update it would sort
    // by outdated indexes.
    if (Count() != groupBlockCount()) {
        Update();
        Fill();
    }
}

void TBlockDisplayList::Update() {
    // The first position of each block, as IndexOf answers it, found in one pass.
    std::unordered_map<const TBlock*, int> positions;
    positions.reserve(FList.size());
    for (std::size_t i = 0; i < FList.size(); ++i) positions.emplace(FList[i], static_cast<int>(i));
    forEachGroupBlock(*FParent, [&positions](TBlock* block) {
        const auto found = positions.find(block);
        block->SetSortIndex(found == positions.end() ? -1 : found->second);
    });
}

TBlock* TBlockDisplayList::GetBlock(int position) const {
    return position >= 0 && position < Count() ? FList[static_cast<std::size_t>(position)]
                                               : nullptr;
}

int TBlockDisplayList::IndexOf(const TBlock* block) const {
    const auto found = std::find(FList.begin(), FList.end(), block);
    return found == FList.end() ? -1 : static_cast<int>(found - FList.begin());
}

int TBlockDisplayList::groupBlockCount() const {
    int count = 0;
    forEachGroupBlock(*FParent, [&count](TBlock*) { ++count; });
    return count;
}

}  // namespace verdane
