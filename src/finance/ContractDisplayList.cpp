/*
 * Implements a view of borrowed contract pointers with lookup, sorting and drop-down entries. The
 * owner must refill it after a contract is deleted, since the pointers are not checked.
 */
#include "finance/ContractDisplayList.h"

#include "platform/rtl/Error.h"
#include "platform/rtl/ListIndexError.h"

#include <algorithm>
#include <string>

namespace verdane {

TContract* TContractDisplayList::GetContract(int index) const {
    if (index < 0 || index >= Count()) throw ListIndexError(index);
    return m_contracts[static_cast<std::size_t>(index)];
}

int TContractDisplayList::IndexOf(const TContract* contract) const {
    const auto at = std::find(m_contracts.begin(), m_contracts.end(), contract);
    return at == m_contracts.end() ? -1 : static_cast<int>(at - m_contracts.begin());
}

void TContractDisplayList::FillItemList(ContractItems& items) const {
    items.clear();
    // This entry shifts the rest by one: contract i of the view is at i + 1 in items.
    items.push_back({"None", nullptr});
    for (TContract* contract : m_contracts) items.push_back({contract->Name(), contract});
}

void TContractDisplayList::SortByName() {
    // CompareContractNames ignores case, so "cows" and "Cows" tie and stay in the order they were
    // added.
    std::stable_sort(
        m_contracts.begin(), m_contracts.end(),
        [](const TContract* a, const TContract* b) { return CompareContractNames(*a, *b) < 0; });
}

}  // namespace verdane
