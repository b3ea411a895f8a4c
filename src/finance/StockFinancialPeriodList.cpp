/*
 * Gives typed access to a period list whose base class does the storing and searching. The reading
 * methods call EnsureFilled before they touch the list and then narrow the result, while Add
 * appends without asking for a fill. The casts are unchecked, so they rely on the list holding
 * only the period type made in Add and the set type named in the constructor.
 */
#include "finance/StockFinancialPeriodList.h"

#include "finance/StockFinancialPeriod.h"
#include "finance/StockFinancialPeriodSet.h"

#include <memory>

namespace verdane {

TStockFinancialPeriodList::TStockFinancialPeriodList(TUndoObject* owner)
    : TPeriodList(owner, &CreatePeriodSet<TStockFinancialPeriodSet>) {}

TStockFinancialPeriod& TStockFinancialPeriodList::Add() {
    auto period = std::make_unique<TStockFinancialPeriod>(this);
    // Taken before the move, which empties the pointer but leaves the period at the same address.
    TStockFinancialPeriod& added = *period;
    AddPeriod(std::move(period));
    return added;
}

int TStockFinancialPeriodList::Count() {
    return EnsureFilled().GetItemCount();
}

TStockFinancialPeriod* TStockFinancialPeriodList::GetPeriod(int index) {
    // A null pointer stays null through this cast, so a null result from the base reaches the
    // caller as null.
    return static_cast<TStockFinancialPeriod*>(EnsureFilled().GetItem(index));
}

TStockFinancialPeriod* TStockFinancialPeriodList::GetByDate(double date) {
    return static_cast<TStockFinancialPeriod*>(EnsureFilled().GetItemByDate(date));
}

TStockFinancialPeriod* TStockFinancialPeriodList::GetByStartDate(double date) {
    return static_cast<TStockFinancialPeriod*>(EnsureFilled().GetItemByStartDate(date));
}

TStockFinancialPeriodSet& TStockFinancialPeriodList::All() {
    // The qualified name selects the base class's All instead of this wrapper of the same name.
    return static_cast<TStockFinancialPeriodSet&>(EnsureFilled().TPeriodList::All());
}

TStockFinancialPeriodSet& TStockFinancialPeriodList::Display() {
    return static_cast<TStockFinancialPeriodSet&>(EnsureFilled().TPeriodList::Display());
}

TStockFinancialPeriodSet* TStockFinancialPeriodList::GetMonthByCode(std::int32_t code,
                                                                    std::int32_t subCode) {
    return static_cast<TStockFinancialPeriodSet*>(
        EnsureFilled().MonthsByCode().GetItem(code, subCode));
}

TStockFinancialPeriodSet* TStockFinancialPeriodList::GetMonthByCodeOffset(std::int32_t code,
                                                                          std::int32_t subCode,
                                                                          bool IsOffset) {
    return static_cast<TStockFinancialPeriodSet*>(
        EnsureFilled().MonthsByCode().GetOffset(code, subCode, IsOffset));
}

}  // namespace verdane
