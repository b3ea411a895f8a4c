#include "finance/StockFinancialPeriodSet.h"

#include "finance/StockFinancialPeriod.h"

namespace verdane {

TStockFinancialPeriod* TStockFinancialPeriodSet::GetPeriod(int index) const {
    return static_cast<TStockFinancialPeriod*>(GetItem(index));
}

TStockFinancialData& TStockFinancialPeriodSet::Data() {
    if (m_daysPending) {
        m_daysPending = false;
        // The count the sum holds (or learns now from this set) is its whole tree's.
        const auto days = static_cast<float>(Days());
        if (FData.Days() != days) FData.SetDays(days);
    }
    if (FData.Intact()) return FData;
    FData.Clear();
    for (int i = 0; i < Count(); ++i) FData.AddFrom(GetPeriod(i)->Data(), true);
    if (Any()) {
        // Numbers and kilograms stay as summed; only the dollars are the ends'.
        FData.CapValStart().SetValue1(GetPeriod(0)->Data().CapValStart());
        FData.CapValEnd().SetValue1(GetPeriod(Count() - 1)->Data().CapValEnd());
    }
    FData.SetIntact(true);
    return FData;
}

// The sum is cleared when it is next read: most emptied sets are refiled and never read.
const TStockFinancialData& TStockFinancialPeriodSet::DataToAdd() {
    if (Count() == 1) return GetPeriod(0)->Data();
    return Data();
}

void TStockFinancialPeriodSet::Clear() {
    TPeriodSet::Clear();
    FData.SetIntact(false);
}

void TStockFinancialPeriodSet::SetDays(std::int32_t days) {
    TPeriodSet::SetDays(days);
    m_daysPending = true;
}

}  // namespace verdane
