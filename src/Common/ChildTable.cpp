#include "Common/ChildTable.h"

#include <algorithm>

namespace verdane {

void ChildTable::indexKeys() {
    m_keys.clear();
    m_keys.reserve(m_rows.size());
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        std::string key(m_rows[i].Name);
        if (!key.empty() && key[0] >= 'A' && key[0] <= 'Z')
            key[0] = static_cast<char>(key[0] - 'A' + 'a');
        m_keys.emplace_back(std::move(key), static_cast<int>(i));
    }
    std::sort(m_keys.begin(), m_keys.end());
}

int ChildTable::IndexOfKey(std::string_view key) const {
    const auto found =
        std::lower_bound(m_keys.begin(), m_keys.end(), key,
                         [](const std::pair<std::string, int>& entry, std::string_view wanted) {
                             return std::string_view(entry.first) < wanted;
                         });
    return found != m_keys.end() && found->first == key ? found->second : -1;
}

}  // namespace verdane
