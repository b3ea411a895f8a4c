#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace verdane {

class TBlock;
class TBlocks;

// The order in which the farm tree shows every block of a plan, whatever its kind. Not stored:
// the order lives in the blocks' sort indexes, read by Fill and written back by Update. Owned by
// the plan's block container; it only points at the blocks.
class TBlockDisplayList {
public:
    explicit TBlockDisplayList(TBlocks* parent) : FParent(parent) {}

    // Rebuilds the order from the sort indexes: pastoral, forestry and other blocks in list
    // order, then sorted by sort index.
    void Fill();
    // Appends blocks new to the groups; when a listed block has left its group, the order is
    // written back and filled again.
    void Refresh();
    // Every block's sort index becomes its display position (-1 for a block not listed).
    void Update();

    int Count() const { return static_cast<int>(FList.size()); }
    // nullptr outside 0..Count()-1.
    TBlock* GetBlock(int position) const;
    int IndexOf(const TBlock* block) const;

private:
    int groupBlockCount() const;
    // Each group's list and its generation, as last seen: while they stay, no block came or
    // went, and Refresh has nothing to do.
    using Seen = std::array<std::pair<const void*, std::uint64_t>, 3>;
    Seen groupsNow() const;

    std::vector<TBlock*> FList;
    TBlocks* FParent;
    std::optional<Seen> m_seen;
};

}  // namespace verdane
