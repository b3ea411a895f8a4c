/*
 * Lookup by code scans the list and adds what is missing; lookup by index throws instead.
 */
#include "shell/LastView.h"

#include "platform/rtl/Error.h"

namespace verdane {

TLastView& TLastViewList::GetByCode(char16_t code) {
    for (const std::unique_ptr<TLastView>& item : m_items)
        if (item->Code() == code) return *item;
    // Entries are heap-allocated, so references returned earlier survive the vector's growth,
    // until Clear.
    m_items.push_back(std::make_unique<TLastView>(code));
    return *m_items.back();
}

TLastView& TLastViewList::GetItem(int index) const {
    if (index < 0 || index >= Count())
        throw Error("List index out of bounds (" + std::to_string(index) + ")");
    return *m_items[static_cast<std::size_t>(index)];
}

}  // namespace verdane
