/*
 * Keeps twelve monthly fees for a contract and offers them by month number, as stored children and
 * as a short text. Reads and writes by month go through fee(), which checks the number and shifts
 * it to the zero-based array. The legacy stream pair walks the array directly, so the array order
 * is also the file order.
 */
#include "finance/MonthlyContract.h"

#include "Common/FilledArray.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/ListIndexError.h"

#include <string>
#include <utility>

namespace verdane {

// FilledArray builds all twelve fees with this contract as their parent.
TMonthlyContract::TMonthlyContract(TUndoObject* parent)
    : TContract(parent), FFees(FilledArray<TFarmCashSingle, FeeCount>(this)) {}

// The index is a template argument so that each table entry can be a plain function, with no month
// to pass at run time.
template <int Index>
TUndoObject* TMonthlyContract::feeChild(TUndoObject& owner) {
    return &static_cast<TMonthlyContract&>(owner).FFees[Index];
}

const ChildTable& TMonthlyContract::Children() {
    // Child number n is month n and sits at array index n - 1.
    static const ChildTable table(TStoreObject::Children(), {{"MonthlyFee1", 1, &feeChild<0>},
                                                             {"MonthlyFee2", 2, &feeChild<1>},
                                                             {"MonthlyFee3", 3, &feeChild<2>},
                                                             {"MonthlyFee4", 4, &feeChild<3>},
                                                             {"MonthlyFee5", 5, &feeChild<4>},
                                                             {"MonthlyFee6", 6, &feeChild<5>},
                                                             {"MonthlyFee7", 7, &feeChild<6>},
                                                             {"MonthlyFee8", 8, &feeChild<7>},
                                                             {"MonthlyFee9", 9, &feeChild<8>},
                                                             {"MonthlyFee10", 10, &feeChild<9>},
                                                             {"MonthlyFee11", 11, &feeChild<10>},
                                                             {"MonthlyFee12", 12, &feeChild<11>},
                                                             {"LifetimeID", 99, &lifetimeChild}});
    return table;
}

TFarmCashSingle& TMonthlyContract::fee(int month) {
    if (month < 1 || month > FeeCount) throw ListIndexError(month);
    return FFees[static_cast<std::size_t>(month - 1)];
}

const TFarmCashSingle& TMonthlyContract::fee(int month) const {
    // Shares the range check with the other overload; the fee comes back as const, so nothing is
    // changed through it.
    return const_cast<TMonthlyContract*>(this)->fee(month);
}

float TMonthlyContract::GetMonthlyFee(int month) const {
    return fee(month).Value();
}

void TMonthlyContract::SetMonthlyFee(int month, float value) {
    fee(month).SetValue(value);
}

void TMonthlyContract::SetMonthlyFeeAndCarryForward(int month, float value) {
    // Read before the loop, whose first pass overwrites this month's fee.
    const float old = GetMonthlyFee(month);
    // With fees 5, 5, 5, 7, 5 from January, setting January to 6 gives 6, 6, 6, 7, 5: April stops
    // the run, and May keeps its 5. The run ends at December and does not wrap round to January.
    for (int m = month; m <= FeeCount && GetMonthlyFee(m) == old; ++m) SetMonthlyFee(m, value);
}

std::string TMonthlyContract::QAString() const {
    std::string result;
    std::string last;
    for (int m = 1; m <= FeeCount; ++m) {
        std::string text = formatFee(GetMonthlyFee(m));
        // Compares the formatted text, so neighbouring fees that differ only beyond the shown
        // digits count as one run. A fee that returns after a different one is listed again.
        if (m > 1 && text == last) continue;
        if (m > 1) result += ", ";
        result += text;
        last = std::move(text);
    }
    return result;
}

void TMonthlyContract::WriteStream(MemoryStream& s) {
    writeLegacyHead(s);
    for (TFarmCashSingle& each : FFees) each.WriteStream(s);
}

void TMonthlyContract::ReadStream(MemoryStream& s) {
    readLegacyHead(s, true);
    // No version check: twelve fees are expected in every file, in the order WriteStream puts
    // them.
    for (TFarmCashSingle& each : FFees) each.ReadStream(s);
}

}  // namespace verdane
