#include "controls/model/PopupMenuModel.h"

namespace verdane {

PopupMenuEntry& PopupMenuModel::Add(const std::string& caption) {
    PopupMenuEntry& entry = m_entries.emplace_back();
    entry.Caption = caption;
    return entry;
}

void PopupMenuModel::Click(int index) {
    if (index < 0 || index >= Count()) return;
    // The handler may rebuild the menu, which would free the entry it runs from.
    const PopupMenuEntry entry = m_entries[static_cast<std::size_t>(index)];
    if (entry.Enabled && entry.OnClick) entry.OnClick(entry);
}

}  // namespace verdane
