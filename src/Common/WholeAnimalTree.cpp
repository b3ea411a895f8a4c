/*
 * Finds the bin in which a running total of rounded heights first reaches a given number, and lets
 * single bins change cheaply. The constructor builds a binary tree bottom-up in two flat arrays,
 * with the root at 1 and the children of a node at 2 x node and 2 x node + 1. Find walks down from
 * the root, while Set rewrites one leaf and recombines its ancestors.
 */
#include "Common/WholeAnimalTree.h"

#include "platform/rtl/Rounding.h"

#include <algorithm>

namespace verdane {

TWholeAnimalTree::TWholeAnimalTree(const std::vector<float>& heights)
    : m_size(heights.size()),
      m_total(4 * std::max<std::size_t>(m_size, 1)),
      m_highest(m_total.size()) {
    if (m_size != 0) build(heights, 1, 0, m_size);
}

std::optional<std::size_t> TWholeAnimalTree::Find(std::int64_t animal) const {
    if (m_size == 0 || m_highest[1] < animal) return std::nullopt;
    std::size_t node = 1, low = 0, high = m_size;
    while (high - low > 1) {
        const std::size_t middle = low + (high - low) / 2;
        // Heights 2, -1, 3 run 2, 1, 4. Find(3) skips the first bin (3 - 2 = 1), then the second
        // (1 + 1 = 2), and stops at position 2.
        if (m_highest[2 * node] >= animal) {
            node = 2 * node;
            high = middle;
        } else {
            animal -= m_total[2 * node];
            node = 2 * node + 1;
            low = middle;
        }
    }
    return low;
}

void TWholeAnimalTree::Set(std::size_t position, float height) {
    // Needs a tree with bins and a position below their number.
    update(1, 0, m_size, position, Whole(height));
}

std::int64_t TWholeAnimalTree::Whole(float height) {
    constexpr double most = 1099511627776.0;
    return Round(std::clamp(static_cast<double>(height), -most, most));
}

void TWholeAnimalTree::build(const std::vector<float>& heights, std::size_t node, std::size_t low,
                             std::size_t high) {
    if (high - low == 1) {
        m_total[node] = m_highest[node] = Whole(heights[low]);
        return;
    }
    const std::size_t middle = low + (high - low) / 2;
    build(heights, 2 * node, low, middle);
    build(heights, 2 * node + 1, middle, high);
    combine(node);
}

void TWholeAnimalTree::update(std::size_t node, std::size_t low, std::size_t high, std::size_t at,
                              std::int64_t whole) {
    if (high - low == 1) {
        m_total[node] = m_highest[node] = whole;
        return;
    }
    const std::size_t middle = low + (high - low) / 2;
    if (at < middle)
        update(2 * node, low, middle, at, whole);
    else
        update(2 * node + 1, middle, high, at, whole);
    combine(node);
}

void TWholeAnimalTree::combine(std::size_t node) {
    m_total[node] = m_total[2 * node] + m_total[2 * node + 1];
    // Both children have to be up to date before this runs.
    m_highest[node] = std::max(m_highest[2 * node], m_total[2 * node] + m_highest[2 * node + 1]);
}

}  // namespace verdane
