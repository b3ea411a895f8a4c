#include "finance/StockFinancialPeriodSet.h"

#include "finance/StockFinancialPeriod.h"

namespace verdane {

TStockFinancialPeriod* TStockFinancialPeriodSet::GetPeriod(int index) const {
    return static_cast<TStockFinancialPeriod*>(GetItem(index));
}

TStockFinancialPeriodSet::TStockFinancialPeriodSet(TPeriodList* parentList)
    : TPeriodSet(parentList) {}

TStockFinancialPeriodSet::~TStockFinancialPeriodSet() = default;

TStockFinancialData& TStockFinancialPeriodSet::Data() {
    if (!FData) FData = std::make_unique<TStockFinancialData>(this);
    TStockFinancialData& data = *FData;
    if (m_daysPending) {
        m_daysPending = false;
        // The count the sum holds (or learns now from this set) is its whole tree's.
        const auto days = static_cast<float>(Days());
        if (data.Days() != days) data.SetDays(days);
    }
    if (data.Intact()) return data;
    data.Clear();
    for (int i = 0; i < Count(); ++i) data.AddFrom(GetPeriod(i)->Data(), true);
    if (Any()) {
        // Numbers and kilograms stay as summed; only the dollars are the ends'.
        data.CapValStart().SetValue1(GetPeriod(0)->Data().CapValStart());
        data.CapValEnd().SetValue1(GetPeriod(Count() - 1)->Data().CapValEnd());
    }
    data.SetIntact(true);
    return data;
}

// The sum is cleared when it is next read: most emptied sets are refiled and never read.
const TStockFinancialData& TStockFinancialPeriodSet::DataToAdd() {
    if (Count() == 1) return GetPeriod(0)->Data();
    return Data();
}

void TStockFinancialPeriodSet::Clear() {
    TPeriodSet::Clear();
    if (FData) FData->SetIntact(false);
}

void TStockFinancialPeriodSet::SetDays(std::int32_t days) {
    TPeriodSet::SetDays(days);
    m_daysPending = true;
}

}  // namespace verdane
