/*
 * Keeps a farm's wool, velvet and shearing prices, breeding costs, animal-health costs and a few
 * other rates as child values, most of them amounts of money. Stock classes reach their health
 * cost through a slot map, and the indexed getters and setters tolerate numbers out of range.
 * SetToDefault and CopyFrom cover only part of the values, leaving wool, shearing and velvet
 * alone. A change is passed to the farm's financial side, and the read methods follow the layouts
 * of different file versions.
 */
#include "stock/LocalPrices.h"

#include "Common/ClassRegistry.h"
#include "Common/CurrencyExchange.h"
#include "Common/FileVersion.h"
#include "stock/StockAccess.h"

namespace verdane {

const ClassInfo& TLocalPrices::Info = RegisterClass<TLocalPrices>("TLocalPrices", 'Z');

namespace {

// Stock-class index -> animal-health slot, for the catalogue's 47 classes.
constexpr std::array<int, TLocalPrices::StockClassCount> SlotMap{
    0,  1,  2,  3,  4,  5,  6, 7, 8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
    24, 25, 26, 27, 28, 29, 3, 4, 13, 25, 5,  16, 29, 30, 31, 32, 33, 34, 35, 36, 37, 34, 37};

// Built-in animal-health cost per head of each slot, NZD.
constexpr std::array<float, TLocalPrices::SlotCount> DefaultAnHealth{
    2.4f,  2.4f, 3.65f, 2.4f,  2.4f,  5.0f,  2.4f,  2.4f,  2.0f,  12.0f, 8.0f, 7.0f, 12.0f,
    18.0f, 8.0f, 7.0f,  20.0f, 7.0f,  8.0f,  7.0f,  7.0f,  5.0f,  7.0f,  5.0f, 4.0f, 5.0f,
    7.0f,  5.0f, 5.0f,  5.0f,  35.0f, 35.0f, 67.5f, 67.5f, 18.0f, 8.0f,  7.0f, 20.0f};

// Creates every element, since the arrays start out holding null pointers.
template <std::size_t N>
void makeAll(std::array<std::unique_ptr<TFarmCashSingle>, N>& values, TUndoObject* parent) {
    for (auto& value : values) value = std::make_unique<TFarmCashSingle>(parent);
}

// Copies the amount together with the currency it is stored in, so both objects hold the same
// stored figure whichever display currency is active.
void copyStored(TCashSingle& to, const TCashSingle& from) {
    to.SetStoredCurrency(from.StoredCurrency());
    to.SetStoredValue(from.StoredValue());
}

// Gives null for an index outside the array, including the -1 that SlotOf returns, so callers can
// pass a computed index and test only the pointer.
template <std::size_t N>
TFarmCashSingle* at(const std::array<std::unique_ptr<TFarmCashSingle>, N>& values, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < N ? values[static_cast<std::size_t>(i)].get()
                                                     : nullptr;
}

}  // namespace

// The arrays must be filled before SetToDefault, which dereferences the animal-health slots
// without a check.
TLocalPrices::TLocalPrices(TUndoObject* parent)
    : TFarmObject(parent),
      FInterestRateNotUsed(this),
      FNPriceNotUsed(this),
      FRegrassCostNotUsed(this),
      FVelvetCost(this),
      FAICost(this),
      FShedCostNotUsed(this),
      FETCost(this),
      FSexedSemenCost(this) {
    makeAll(FAnHealthNotUsed, this);
    makeAll(FShearCost, this);
    makeAll(FVelvetPrice, this);
    makeAll(FWoolPrice, this);
    SetToDefault();
}

TLocalPrices::~TLocalPrices() = default;

// The wool grid is stored flat, row by row, so WoolPrice23 is element 5. The AnHealth children are
// numbered by slot, not by stock class: slot n is child 13 + n, up to 50 for slot 37.
const ChildTable& TLocalPrices::Children() {
    static const ChildTable table(
        TStoreObject::Children(),
        {{"ShearCost1", 1, &Item<&TLocalPrices::FShearCost, 0>, false},
         {"ShearCost2", 2, &Item<&TLocalPrices::FShearCost, 1>, false},
         {"ShearCost3", 3, &Item<&TLocalPrices::FShearCost, 2>, false},
         {"WoolPrice11", 4, &Item<&TLocalPrices::FWoolPrice, 0>, false},
         {"WoolPrice12", 5, &Item<&TLocalPrices::FWoolPrice, 1>, false},
         {"WoolPrice13", 6, &Item<&TLocalPrices::FWoolPrice, 2>, false},
         {"WoolPrice21", 7, &Item<&TLocalPrices::FWoolPrice, 3>, false},
         {"WoolPrice22", 8, &Item<&TLocalPrices::FWoolPrice, 4>, false},
         {"WoolPrice23", 9, &Item<&TLocalPrices::FWoolPrice, 5>, false},
         {"WoolPrice31", 10, &Item<&TLocalPrices::FWoolPrice, 6>, false},
         {"WoolPrice32", 11, &Item<&TLocalPrices::FWoolPrice, 7>, false},
         {"WoolPrice33", 12, &Item<&TLocalPrices::FWoolPrice, 8>, false},
         {"AnHealth0", 13, &Item<&TLocalPrices::FAnHealthNotUsed, 0>},
         {"AnHealth1", 14, &Item<&TLocalPrices::FAnHealthNotUsed, 1>},
         {"AnHealth2", 15, &Item<&TLocalPrices::FAnHealthNotUsed, 2>},
         {"AnHealth3", 16, &Item<&TLocalPrices::FAnHealthNotUsed, 3>},
         {"AnHealth4", 17, &Item<&TLocalPrices::FAnHealthNotUsed, 4>},
         {"AnHealth5", 18, &Item<&TLocalPrices::FAnHealthNotUsed, 5>},
         {"AnHealth6", 19, &Item<&TLocalPrices::FAnHealthNotUsed, 6>},
         {"AnHealth7", 20, &Item<&TLocalPrices::FAnHealthNotUsed, 7>},
         {"AnHealth8", 21, &Item<&TLocalPrices::FAnHealthNotUsed, 8>},
         {"AnHealth9", 22, &Item<&TLocalPrices::FAnHealthNotUsed, 9>},
         {"AnHealth10", 23, &Item<&TLocalPrices::FAnHealthNotUsed, 10>},
         {"AnHealth11", 24, &Item<&TLocalPrices::FAnHealthNotUsed, 11>},
         {"AnHealth12", 25, &Item<&TLocalPrices::FAnHealthNotUsed, 12>},
         {"AnHealth13", 26, &Item<&TLocalPrices::FAnHealthNotUsed, 13>},
         {"AnHealth14", 27, &Item<&TLocalPrices::FAnHealthNotUsed, 14>},
         {"AnHealth15", 28, &Item<&TLocalPrices::FAnHealthNotUsed, 15>},
         {"AnHealth16", 29, &Item<&TLocalPrices::FAnHealthNotUsed, 16>},
         {"AnHealth17", 30, &Item<&TLocalPrices::FAnHealthNotUsed, 17>},
         {"AnHealth18", 31, &Item<&TLocalPrices::FAnHealthNotUsed, 18>},
         {"AnHealth19", 32, &Item<&TLocalPrices::FAnHealthNotUsed, 19>},
         {"AnHealth20", 33, &Item<&TLocalPrices::FAnHealthNotUsed, 20>},
         {"AnHealth21", 34, &Item<&TLocalPrices::FAnHealthNotUsed, 21>},
         {"AnHealth22", 35, &Item<&TLocalPrices::FAnHealthNotUsed, 22>},
         {"AnHealth23", 36, &Item<&TLocalPrices::FAnHealthNotUsed, 23>},
         {"AnHealth24", 37, &Item<&TLocalPrices::FAnHealthNotUsed, 24>},
         {"AnHealth25", 38, &Item<&TLocalPrices::FAnHealthNotUsed, 25>},
         {"AnHealth26", 39, &Item<&TLocalPrices::FAnHealthNotUsed, 26>},
         {"AnHealth27", 40, &Item<&TLocalPrices::FAnHealthNotUsed, 27>},
         {"AnHealth28", 41, &Item<&TLocalPrices::FAnHealthNotUsed, 28>},
         {"AnHealth29", 42, &Item<&TLocalPrices::FAnHealthNotUsed, 29>},
         {"AnHealth30", 43, &Item<&TLocalPrices::FAnHealthNotUsed, 30>},
         {"AnHealth31", 44, &Item<&TLocalPrices::FAnHealthNotUsed, 31>},
         {"AnHealth32", 45, &Item<&TLocalPrices::FAnHealthNotUsed, 32>},
         {"AnHealth33", 46, &Item<&TLocalPrices::FAnHealthNotUsed, 33>},
         {"AnHealth34", 47, &Item<&TLocalPrices::FAnHealthNotUsed, 34>},
         {"AnHealth35", 48, &Item<&TLocalPrices::FAnHealthNotUsed, 35>},
         {"AnHealth36", 49, &Item<&TLocalPrices::FAnHealthNotUsed, 36>},
         {"AnHealth37", 50, &Item<&TLocalPrices::FAnHealthNotUsed, 37>},
         {"VelvetPrice1", 51, &Item<&TLocalPrices::FVelvetPrice, 0>, false},
         {"VelvetPrice2", 52, &Item<&TLocalPrices::FVelvetPrice, 1>, false},
         {"VelvetPrice3", 53, &Item<&TLocalPrices::FVelvetPrice, 2>, false},
         {"VelvetPrice4", 54, &Item<&TLocalPrices::FVelvetPrice, 3>, false},
         {"VelvetPrice5", 55, &Item<&TLocalPrices::FVelvetPrice, 4>, false},
         {"VelvetCost", 56, &ChildOf<&TLocalPrices::FVelvetCost>, false},
         {"InterestRate", 57, &ChildOf<&TLocalPrices::FInterestRateNotUsed>},
         {"NPriceNotUsed", 58, &ChildOf<&TLocalPrices::FNPriceNotUsed>},
         {"RegrassCost", 59, &ChildOf<&TLocalPrices::FRegrassCostNotUsed>},
         {"AICost", 60, &ChildOf<&TLocalPrices::FAICost>},
         {"ShedCost", 61, &ChildOf<&TLocalPrices::FShedCostNotUsed>},
         {"ETCost", 62, &ChildOf<&TLocalPrices::FETCost>},
         {"SexedSemenCost", 63, &ChildOf<&TLocalPrices::FSexedSemenCost>}});
    return table;
}

// Several stock classes share a slot; classes 3 and 30 both give slot 3. A class outside the map
// gives -1.
int TLocalPrices::SlotOf(int sc) {
    return sc >= 0 && sc < StockClassCount ? SlotMap[static_cast<std::size_t>(sc)] : -1;
}

// A class without a slot reads as 0, which looks the same as a cost of 0.
float TLocalPrices::GetAnHealthNotUsed(int sc) const {
    const TFarmCashSingle* slot = at(FAnHealthNotUsed, SlotOf(sc));
    return slot ? slot->Value() : 0.0f;
}

// The slot may be shared, so setting the cost for class 30 changes it for class 3 too. A class
// without a slot is ignored.
void TLocalPrices::SetAnHealthNotUsed(int sc, float x) {
    if (TFarmCashSingle* slot = at(FAnHealthNotUsed, SlotOf(sc))) slot->SetValue(x);
}

// Accepts 0 up to but not including 100. A rejected value leaves the rate as it was but still
// calls Change, so listeners and the farm are notified either way. NaN fails both comparisons and
// is rejected.
void TLocalPrices::SetInterestRateNotUsed(float x) {
    if (x >= 0.0f && x < 100.0f)
        FInterestRateNotUsed.SetValue(x);
    else
        Change();
}

float TLocalPrices::WoolPrice(int i, int j) const {
    // The column has to be checked by itself, because a wrong one can still give a valid flat
    // index: row 1, column 4 would be element 3, which belongs to row 2.
    if (j < 1 || j > 3) return 0.0f;
    const TFarmCashSingle* value = at(FWoolPrice, (i - 1) * 3 + j - 1);
    return i >= 1 && i <= 3 && value ? value->Value() : 0.0f;
}

void TLocalPrices::SetWoolPrice(int i, int j, float x) {
    // With both numbers checked here the index lies between 0 and 8, so the pointer below needs no
    // test.
    if (i < 1 || i > 3 || j < 1 || j > 3) return;
    at(FWoolPrice, (i - 1) * 3 + j - 1)->SetValue(x);
}

// Numbers start at 1; 0 becomes index -1 and, like any number past the end, reads as 0.
float TLocalPrices::ShearCost(int i) const {
    const TFarmCashSingle* value = at(FShearCost, i - 1);
    return value ? value->Value() : 0.0f;
}

void TLocalPrices::SetShearCost(int i, float x) {
    if (TFarmCashSingle* value = at(FShearCost, i - 1)) value->SetValue(x);
}

float TLocalPrices::VelvetPrice(int i) const {
    const TFarmCashSingle* value = at(FVelvetPrice, i - 1);
    return value ? value->Value() : 0.0f;
}

// Takes grades 1 to 5 as the array is indexed from 0; other numbers are ignored.
void TLocalPrices::SetVelvetPrice(int i, float x) {
    if (TFarmCashSingle* value = at(FVelvetPrice, i - 1)) value->SetValue(x);
}

// Wool, shearing and velvet figures are not set here, so a call on a table in use leaves them
// unchanged.
void TLocalPrices::SetToDefault() {
    // The amounts below are in NZD. The guard has to live until the end of the method, so that
    // they are entered as NZD and not in the user's display currency.
    const DisplayCurrencyGuard nzd(TCurrency::cNZD);
    SetInterestRateNotUsed(8.8f);
    FRegrassCostNotUsed.SetValue(1000.0f);
    FNPriceNotUsed.SetValue(1.6304348f);
    FShedCostNotUsed.SetValue(22.0f);
    FAICost.SetValue(42.0f);
    FETCost.SetValue(200.0f);
    FSexedSemenCost.SetValue(50.0f);
    // Defaults are indexed by slot, not by stock class, so the two arrays must keep the same
    // order.
    for (std::size_t i = 0; i < FAnHealthNotUsed.size(); ++i)
        FAnHealthNotUsed[i]->SetValue(DefaultAnHealth[i]);
}

// Ends with the default figures, not with zeros, because SetToDefault sets every value cleared
// here. Wool, shearing and velvet values are not touched.
void TLocalPrices::Clear() {
    for (auto& slot : FAnHealthNotUsed) slot->SetValue(0.0f);
    FInterestRateNotUsed.SetValue(0.0f);
    for (TFarmCashSingle* value : {&FNPriceNotUsed, &FRegrassCostNotUsed, &FAICost, &FETCost,
                                   &FSexedSemenCost, &FShedCostNotUsed})
        value->SetValue(0.0f);
    SetToDefault();
}

// Copies the same values that SetToDefault sets; this object's wool, shearing and velvet figures
// stay as they are. The interest rate is a plain number without a currency, so it is copied by
// value.
void TLocalPrices::CopyFrom(const TLocalPrices& x) {
    for (std::size_t i = 0; i < FAnHealthNotUsed.size(); ++i)
        copyStored(*FAnHealthNotUsed[i], *x.FAnHealthNotUsed[i]);
    FInterestRateNotUsed.SetValue(x.FInterestRateNotUsed.Value());
    copyStored(FNPriceNotUsed, x.FNPriceNotUsed);
    copyStored(FRegrassCostNotUsed, x.FRegrassCostNotUsed);
    copyStored(FAICost, x.FAICost);
    copyStored(FETCost, x.FETCost);
    copyStored(FSexedSemenCost, x.FSexedSemenCost);
    copyStored(FShedCostNotUsed, x.FShedCostNotUsed);
}

// Suppression holds back only the farm's financial update; the base notification runs regardless.
// Without a farm above this object there is nothing to touch.
void TLocalPrices::Change() {
    if (!Suppressed())
        if (auto* farm = GetAncestor<StockFarmAccess>()) farm->TouchFinancial();
    TFarmObject::Change();
}

// The order differs from the child numbers: wool comes before shearing, and the ET and sexed semen
// costs come before AI. It has to match what ReadStream expects of the newest files.
void TLocalPrices::WriteStream(MemoryStream& s) {
    for (auto& value : FWoolPrice) value->WriteStream(s);
    for (auto& value : FShearCost) value->WriteStream(s);
    for (auto& value : FAnHealthNotUsed) value->WriteStream(s);
    for (auto& value : FVelvetPrice) value->WriteStream(s);
    FVelvetCost.WriteStream(s);
    FInterestRateNotUsed.WriteStream(s);
    FNPriceNotUsed.WriteStream(s);
    FRegrassCostNotUsed.WriteStream(s);
    FETCost.WriteStream(s);
    FSexedSemenCost.WriteStream(s);
    FAICost.WriteStream(s);
    FShedCostNotUsed.WriteStream(s);
}

// Values a file does not contain keep what they had before the call. A version 6350 file, for
// example, supplies all 38 health slots and the AI and shed costs but not the ET and sexed semen
// costs.
void TLocalPrices::ReadStream(MemoryStream& s) {
    const std::int16_t v = ReadFileVersion();
    for (auto& value : FWoolPrice) value->ReadStream(s);
    for (auto& value : FShearCost) value->ReadStream(s);
    // Files up to 6319 hold just the first 30 slots. Reading more from them would consume the
    // velvet prices that come next.
    for (std::size_t i = 0; i < 30; ++i) FAnHealthNotUsed[i]->ReadStream(s);
    if (v > 6319)
        for (std::size_t i = 30; i < FAnHealthNotUsed.size(); ++i)
            FAnHealthNotUsed[i]->ReadStream(s);
    for (auto& value : FVelvetPrice) value->ReadStream(s);
    FVelvetCost.ReadStream(s);
    FInterestRateNotUsed.ReadStream(s);
    FNPriceNotUsed.ReadStream(s);
    FRegrassCostNotUsed.ReadStream(s);
    // This pair is present from version 6388 but stands before the AI and shed costs, which are
    // present from 6320, so the two blocks cannot be swapped.
    if (v > 6387) {
        FETCost.ReadStream(s);
        FSexedSemenCost.ReadStream(s);
    }
    if (v >= 6320) {
        FAICost.ReadStream(s);
        FShedCostNotUsed.ReadStream(s);
    }
}

// Reads one or two values, depending on the version: files up to 5574 have no regrassing cost, and
// it then keeps its current value.
void TLocalPrices::readCarriedCosts(MemoryStream& s) {
    FNPriceNotUsed.ReadStream(s);
    if (ReadFileVersion() > 5574) FRegrassCostNotUsed.ReadStream(s);
}

// Reads a different layout from ReadStream, so the two orders must not be merged: here the velvet
// cost comes before the velvet prices, and the interest rate comes last.
void TLocalPrices::readCarriedRest(MemoryStream& s) {
    const std::int16_t v = ReadFileVersion();
    for (auto& value : FWoolPrice) value->ReadStream(s);
    for (auto& value : FShearCost) value->ReadStream(s);
    // Slot 29 is left to the version test below, since files up to 5546 end after slot 28. Slots
    // 30 to 37 are not read by this method and keep their values.
    for (std::size_t i = 0; i < 29; ++i) FAnHealthNotUsed[i]->ReadStream(s);
    if (v > 5546) {
        FAnHealthNotUsed[29]->ReadStream(s);
        FVelvetCost.ReadStream(s);
        for (auto& value : FVelvetPrice) value->ReadStream(s);
    }
    // A file of version 5560 has the velvet figures but stops before this rate, which then stays
    // as it was.
    if (v > 5570) FInterestRateNotUsed.ReadStream(s);
}

}  // namespace verdane
