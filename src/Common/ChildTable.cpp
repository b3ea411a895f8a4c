/*
 * Builds the key index of a class's child rows, which the constructors do once the rows are in
 * place, and finds a row by trying the one after the last hit before a binary search.
 */
#include "Common/ChildTable.h"

#include <algorithm>

namespace verdane {

void ChildTable::indexKeys() {
    m_keys.clear();
    m_keys.reserve(m_rows.size());
    m_rowKeys.clear();
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        std::string key(m_rows[i].Name);
        if (!key.empty() && key[0] >= 'A' && key[0] <= 'Z')
            key[0] = static_cast<char>(key[0] - 'A' + 'a');
        m_rowKeys.push_back(key);
        m_keys.emplace_back(std::move(key), static_cast<int>(i));
    }
    std::sort(m_keys.begin(), m_keys.end());
    m_keyIsUnique.assign(m_rows.size(), true);
    // Sorting has put equal keys side by side, so comparing neighbours marks every member of a
    // group, also when three or more share a key.
    for (std::size_t k = 1; k < m_keys.size(); ++k) {
        if (m_keys[k].first != m_keys[k - 1].first) continue;
        m_keyIsUnique[static_cast<std::size_t>(m_keys[k].second)] = false;
        m_keyIsUnique[static_cast<std::size_t>(m_keys[k - 1].second)] = false;
    }
}

int ChildTable::IndexOfKey(std::string_view key) const {
    const auto next = static_cast<std::size_t>(m_lastFound.load(std::memory_order_relaxed) + 1);
    // The hint may come from another reader, so the key is compared as well. Duplicates go to the
    // search, which lands on their lowest index. The initial -1 makes row 0 the first guess.
    if (next < m_rowKeys.size() && m_keyIsUnique[next] && m_rowKeys[next] == key) {
        m_lastFound.store(static_cast<int>(next), std::memory_order_relaxed);
        return static_cast<int>(next);
    }
    const auto found =
        std::lower_bound(m_keys.begin(), m_keys.end(), key,
                         [](const std::pair<std::string, int>& entry, std::string_view wanted) {
                             return std::string_view(entry.first) < wanted;
                         });
    if (found == m_keys.end() || found->first != key) return -1;
    m_lastFound.store(found->second, std::memory_order_relaxed);
    return found->second;
}

}  // namespace verdane
