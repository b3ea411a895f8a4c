/*
 * Keeps a grazing contract's fees by age band, picks the fee for an age and sums the fees up as
 * text. The fees sit in one array, reached by the getters and setters through a range-checked
 * accessor. The child table and the stream methods go over the same array in band order, so that
 * order is part of the stored form.
 */
#include "finance/AgewiseContract.h"

#include "Common/FileVersion.h"
#include "Common/FilledArray.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/ListIndexError.h"
#include "platform/rtl/Rounding.h"

#include <cmath>
#include <string>

namespace verdane {

TAgewiseContract::TAgewiseContract(TUndoObject* parent)
    : TContract(parent), FFees(FilledArray<TFarmCashSingle, FeeCount>(this)) {}

// The table takes plain functions without an index argument, so each band gets its own instance.
template <int Index>
TUndoObject* TAgewiseContract::feeChild(TUndoObject& owner) {
    return &static_cast<TAgewiseContract&>(owner).FFees[Index];
}

const ChildTable& TAgewiseContract::Children() {
    // A fee's ID is its band plus 1; adding bands means adding rows here too.
    static const ChildTable table(
        TStoreObject::Children(),
        {{"GrazingFee0", 1, &feeChild<0>},    {"GrazingFee1", 2, &feeChild<1>},
         {"GrazingFee2", 3, &feeChild<2>},    {"GrazingFee3", 4, &feeChild<3>},
         {"GrazingFee4", 5, &feeChild<4>},    {"GrazingFee5", 6, &feeChild<5>},
         {"GrazingFee6", 7, &feeChild<6>},    {"GrazingFee7", 8, &feeChild<7>},
         {"GrazingFee8", 9, &feeChild<8>},    {"GrazingFee9", 10, &feeChild<9>},
         {"GrazingFee10", 11, &feeChild<10>}, {"GrazingFee11", 12, &feeChild<11>},
         {"GrazingFee12", 13, &feeChild<12>}, {"GrazingFee13", 14, &feeChild<13>},
         {"GrazingFee14", 15, &feeChild<14>}, {"GrazingFee15", 16, &feeChild<15>},
         {"GrazingFee16", 17, &feeChild<16>}, {"GrazingFee17", 18, &feeChild<17>},
         {"GrazingFee18", 19, &feeChild<18>}, {"GrazingFee19", 20, &feeChild<19>},
         {"GrazingFee20", 21, &feeChild<20>}, {"LifetimeID", 99, &lifetimeChild}});
    return table;
}

TFarmCashSingle& TAgewiseContract::fee(int index) {
    if (index < 0 || index >= FeeCount) throw ListIndexError(index);
    return FFees[static_cast<std::size_t>(index)];
}

const TFarmCashSingle& TAgewiseContract::fee(int index) const {
    return const_cast<TAgewiseContract*>(this)->fee(index);
}

float TAgewiseContract::GetGrazingFee(int index) const {
    return fee(index).Value();
}

void TAgewiseContract::SetGrazingFee(int index, float value) {
    fee(index).SetValue(value);
}

void TAgewiseContract::SetGrazingFeeAndCarryForward(int index, float value) {
    // Read before the loop overwrites it. Fees 5, 5, 8, 5 set to 6 from band 0 become 6, 6, 8, 5.
    // A bad index throws here, before any change.
    const float old = GetGrazingFee(index);
    for (int i = index; i < FeeCount && GetGrazingFee(i) == old; ++i) SetGrazingFee(i, value);
}

float TAgewiseContract::FeeByAge(float ageMonths) const {
    int index = 0;
    // Large ages are settled before rounding; a not-a-number age fails both tests and keeps band
    // 0.
    if (ageMonths >= 100.0f) {
        index = FeeCount - 1;
    } else if (ageMonths > -1.0f) {
        const std::int64_t rounded = Round(ageMonths);
        // 4.5 rounds to 4 and takes band 0, 5.5 rounds to 6 and takes band 2, and 23.6 rounds to
        // 24 and takes band 20.
        index = rounded < 5 ? 0 : rounded >= 24 ? FeeCount - 1 : static_cast<int>(rounded - 4);
    }
    return GetGrazingFee(index);
}

bool TAgewiseContract::IsFixedPrice(float price) const {
    for (int i = 0; i < FeeCount; ++i)
        if (GetGrazingFee(i) != price) return false;
    return true;
}

std::string TAgewiseContract::QAString() const {
    std::string result;
    std::string last;
    for (int i = 0; i < FeeCount; ++i) {
        std::string text = formatFee(GetGrazingFee(i));
        // Compares the formatted text, so fees that print alike merge. Only neighbours are
        // compared: 5, 8, 5 lists 5 twice.
        if (i > 0 && text == last) continue;
        if (i > 0) result += ", ";
        result += text;
        last = std::move(text);
    }
    return result;
}

void TAgewiseContract::WriteStream(MemoryStream& s) {
    writeLegacyHead(s);
    for (TFarmCashSingle& each : FFees) each.WriteStream(s);
}

void TAgewiseContract::ReadStream(MemoryStream& s) {
    readLegacyHead(s, ReadFileVersion() > 6302);
    // Must read in the order WriteStream wrote.
    for (TFarmCashSingle& each : FFees) each.ReadStream(s);
}

}  // namespace verdane
