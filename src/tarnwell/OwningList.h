#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace tarnwell {

// A list that owns its items. Clear frees them from the last to the first; the destructor
// clears first, so items are always freed in that order.
template <class T>
class OwningList {
public:
    OwningList() = default;
    ~OwningList() { Clear(); }
    OwningList(const OwningList&) = delete;
    OwningList& operator=(const OwningList&) = delete;

    int Count() const { return static_cast<int>(m_items.size()); }
    T& Get(int index) const { return *m_items.at(static_cast<std::size_t>(index)); }
    T& Add(std::unique_ptr<T> item) {
        m_items.push_back(std::move(item));
        return *m_items.back();
    }
    void Clear() {
        while (!m_items.empty()) m_items.pop_back();
    }
    // Reorders the items; `less` compares two items.
    template <class Less>
    void SortBy(Less less) {
        std::sort(m_items.begin(), m_items.end(),
                  [&less](const std::unique_ptr<T>& a, const std::unique_ptr<T>& b) {
                      return less(*a, *b);
                  });
    }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<std::unique_ptr<T>> m_items;
};

}  // namespace tarnwell
