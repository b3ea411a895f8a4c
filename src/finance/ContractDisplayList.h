#pragma once

#include "finance/ContractList.h"

#include <vector>

namespace verdane {

class TContract;

// A sorted view of contracts of one group for the screens: it points to contracts it does not
// own, and is neither stored nor undone. Intact says whether it still matches the lists; the
// contract lists clear it on every change.
class TContractDisplayList {
public:
    void Add(TContract* contract) { m_contracts.push_back(contract); }
    void Clear() { m_contracts.clear(); }
    bool Any() const { return !m_contracts.empty(); }
    int Count() const { return static_cast<int>(m_contracts.size()); }
    // The list-index error outside the list.
    TContract* GetContract(int index) const;
    // -1 when absent.
    int IndexOf(const TContract* contract) const;
    // "None" first, then the contracts in view order.
    void FillItemList(ContractItems& items) const;
    // Equal names keep their order.
    void SortByName();
    bool Intact() const { return m_intact; }
    void SetIntact(bool intact) { m_intact = intact; }

private:
    std::vector<TContract*> m_contracts;
    bool m_intact = false;
};

}  // namespace verdane
