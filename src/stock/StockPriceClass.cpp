/*
 * Works out what an animal of one price class is worth in a given month. The price per kg is the
 * group's indicator times a relativity, unless a price was entered directly, and monthly entries
 * fall back on long-term values held by calendar month. Weight increments and sale charges then
 * lead to a price per head. The indicators, seasonal factors and charges are asked of the parent
 * at each call, so it must be a TStockPriceGroup. Relativities can also be derived from old price
 * tables, and the data is streamed in a fixed order.
 */
#include "stock/StockPriceClass.h"

#include "Common/Calendar.h"
#include "Common/CashValues.h"
#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "Common/MonthCode.h"
#include "Common/MonthCodeSeries.h"
#include "Common/MonthlyCashSingle.h"
#include "Common/SharedTypes.h"
#include "platform/rtl/Error.h"
#include "stock/OldSchedule.h"
#include "stock/OldStorePrices.h"
#include "stock/Price.h"
#include "stock/SaleCharges.h"
#include "stock/ScheduleIncrement.h"
#include "stock/ScheduleIncrementList.h"
#include "stock/StockAccess.h"
#include "stock/StockPriceGroup.h"

#include <algorithm>

namespace verdane {

const ClassInfo& TStockPriceClass::Info = RegisterClass<TStockPriceClass>("TStockPriceClass");

namespace {

float enteredValue(const TMonthlyItem& item) {
    if (const auto* single = dynamic_cast<const TMonthlySingleItem*>(&item)) return single->Value();
    if (const auto* cash = dynamic_cast<const TMonthlyCashSingleItem*>(&item)) return cash->Value();
    return 0.0f;
}

// Zero means no entry, so only positive values count; a code such as 202413, with no calendar
// month in it, is left out too.
bool entered(const TMonthlyItem& item) {
    return item.Valid() && item.SubCode() == 0 && item.MonthCode() > 0 &&
           CalMonthOf(item.MonthCode()) != 0 && enteredValue(item) > 0.0f;
}

}  // namespace

int CalMonthOf(std::int32_t code) {
    // The last two digits are the month: 202407 gives 7, while 202400 and 202413 give 0.
    const int m = code % 100;
    return m >= 1 && m <= 12 ? m : 0;
}

std::int32_t FirstEnteredCode(const TUndoMonthly& series) {
    std::int32_t best = 0;
    for (int i = 0; i < series.ItemCount(); ++i) {
        const TMonthlyItem& item = *series.Items(i);
        if (entered(item) && (best == 0 || item.MonthCode() < best)) best = item.MonthCode();
    }
    return best;
}

std::int32_t LastEnteredCode(const TUndoMonthly& series) {
    std::int32_t best = 0;
    for (int i = 0; i < series.ItemCount(); ++i) {
        const TMonthlyItem& item = *series.Items(i);
        if (entered(item) && item.MonthCode() > best) best = item.MonthCode();
    }
    return best;
}

std::vector<std::int32_t> EnteredCodes(const TUndoMonthly& series) {
    std::vector<std::int32_t> codes;
    for (int i = 0; i < series.ItemCount(); ++i) {
        const TMonthlyItem& item = *series.Items(i);
        if (entered(item)) codes.push_back(item.MonthCode());
    }
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    return codes;
}

std::vector<std::int32_t> FarmRunMonthCodes(const TUndoObject& object) {
    std::vector<std::int32_t> codes;
    auto* access = dynamic_cast<FarmAccess*>(FindFarm(&object));
    TCalendar* cal = access ? access->FarmCal() : nullptr;
    if (!cal) return codes;
    const TMonthList& months = cal->Run()->Months();
    for (int i = 0; i < months.Count(); ++i) codes.push_back(months.GetMonth(i)->Code());
    return codes;
}

// An answer of 0 stands for no farm or no calendar, and callers must test for it.
std::int32_t MonthBeforeRun(const TUndoObject& object) {
    TStoreObject* farm = FindFarm(&object);
    auto* access = dynamic_cast<FarmAccess*>(farm);
    TCalendar* cal = access ? access->FarmCal() : nullptr;
    if (!cal) return 0;
    return PrevMonthCode(cal->Run()->Start1Code());
}

bool DropsBeforeRun(const TUndoObject& object) {
    auto& self = const_cast<TUndoObject&>(object);
    if (!self.GetAncestor<TPrice>()) return false;
    auto* farm = self.GetAncestor<StockFarmAccess>();
    return farm && !farm->FarmReference();
}

TStockPriceClass::TStockPriceClass(TUndoObject* parent, std::string ACaption, float ASampleWt,
                                   bool AIsWorks)
    : TFarmObject(parent),
      FCaption(std::move(ACaption)),
      FIsWorks(AIsWorks),
      FSampleWt(ASampleWt),
      FRelativity(std::make_unique<TMonthlySingle>(this)),
      FPriceOverride(std::make_unique<TMonthlyCashSingle>(this)),
      FLTRelativity(std::make_unique<TUndoSingleArray12>(this)),
      FLTPriceOverride(std::make_unique<TFarmCashSingle12>(this)) {
    FRelativity->SetDataType(TDataType::dtSimple);
    FPriceOverride->SetDataType(TDataType::dtSimple);
    // Only a works class has increments; for the others FIncrements stays null, and each use has
    // to test it first.
    if (FIsWorks) {
        FIncrements = std::make_unique<TScheduleIncrementList>(this);
        FIncrements->SetCaption(FCaption);
    }
}

TStockPriceClass::~TStockPriceClass() = default;

const ChildTable& TStockPriceClass::Children() {
    static const ChildTable table(
        TStoreObject::Children(),
        {{"Relativity", 1, &ChildOf<&TStockPriceClass::FRelativity>},
         {"PriceOverride", 2, &ChildOf<&TStockPriceClass::FPriceOverride>},
         {"LTRelativity", 3, &ChildOf<&TStockPriceClass::FLTRelativity>},
         {"LTPriceOverride", 4, &ChildOf<&TStockPriceClass::FLTPriceOverride>},
         {"Increments", 5, &ChildOf<&TStockPriceClass::FIncrements>}});
    return table;
}

TStockPriceGroup& TStockPriceClass::Group() const {
    auto* group = dynamic_cast<TStockPriceGroup*>(Parent());
    if (!group) throw Error("The price class is not part of a price group");
    return *group;
}

TSaleCharges& TStockPriceClass::Charges() const {
    return Group().Charges();
}

// Overrides are stored one higher than the price, so that 0 can mean none: a price of 0 is kept as
// 1, and 4.50 as 5.50. GetPriceOverride has a meaning only where this answers true.
bool TStockPriceClass::GetHasPriceOverride(std::int32_t c) const {
    return FPriceOverride->GetByCode(c) > 0.0f;
}
float TStockPriceClass::GetPriceOverride(std::int32_t c) const {
    return FPriceOverride->GetByCode(c) - 1.0f;
}
bool TStockPriceClass::GetHasRelativity(std::int32_t c) const {
    return FRelativity->GetByCode(c) > 0.0f;
}

// Long-term overrides are stored without that shift, so a long-term price of 0 counts as no
// override.
float TStockPriceClass::GetLTPriceOverride(int m) const {
    return m >= 1 && m <= 12 ? FLTPriceOverride->GetValue(m) : 0.0f;
}

bool TStockPriceClass::GetHasLTPriceOverride(int m) const {
    return Group().LongTermOnly() && GetLTPriceOverride(m) > 0.0f;
}

// Where a long-term price applies, the relativity is worked back from it: a price of 6.00, a base
// indicator of 4.00 and a seasonal factor of 1.2 give 6.00 / 4.80 = 1.25.
float TStockPriceClass::GetLTRelativity(int m) const {
    if (m < 1 || m > 12) return 0.0f;
    if (GetHasLTPriceOverride(m)) {
        const TStockPriceGroup& group = Group();
        const float a = group.BaseIndicator() * group.GetLTSeasonal(m);
        return a > 0.0f ? GetLTPriceOverride(m) / a : 0.0f;
    }
    return FLTRelativity->GetValue(m);
}

// Tries the month's entered price first, then the month's own relativity, then the long-term one.
// A stored 0 is no entry and falls through.
float TStockPriceClass::GetRelativity(std::int32_t c) const {
    if (GetHasPriceOverride(c)) {
        const float indicator = Group().GetIndicator(c);
        return indicator > 0.0f ? GetPriceOverride(c) / indicator : 0.0f;
    }
    const float stored = FRelativity->GetByCode(c);
    return stored > 0.0f ? stored : GetLTRelativity(CalMonthOf(c));
}

float TStockPriceClass::GetLTPricePerKg(int m) const {
    if (GetHasLTPriceOverride(m)) return GetLTPriceOverride(m);
    const TStockPriceGroup& group = Group();
    return GetLTRelativity(m) * group.BaseIndicator() * group.GetLTSeasonal(m);
}

float TStockPriceClass::GetPricePerKg(std::int32_t c) const {
    if (Group().LongTermOnly()) return GetLTPricePerKg(CalMonthOf(c));
    // Returned as it is and not by way of GetRelativity, which gives 0 when the indicator is 0 and
    // would lose the entered price.
    if (GetHasPriceOverride(c)) return GetPriceOverride(c);
    return GetRelativity(c) * Group().GetIndicator(c);
}

// An increment may be negative, so the sum is held at zero: 0.30 with an increment of -0.50 is
// answered as 0.
float TStockPriceClass::AdjustedPricePerKg(std::int32_t MonthCode, float Wt) const {
    float p = GetPricePerKg(MonthCode);
    if (FIsWorks && FIncrements)
        if (const TScheduleIncrement* band = FIncrements->FindByCwt(Wt)) p += band->Increment();
    return p < 0.0f ? 0.0f : p;
}

float TStockPriceClass::PricePerHead(std::int32_t MonthCode, float Wt, bool Purchase,
                                     bool Transfer) const {
    const float gross = AdjustedPricePerKg(MonthCode, Wt) * Wt;
    if (Transfer) return gross;
    const TSaleCharges& charges = Charges();
    if (FIsWorks)
        return gross * (1.0f - charges.Commission().Works() / 100.0f) -
               charges.Transport().Works() - charges.Headage().Works() - charges.KillCharge();
    if (Purchase)
        return gross * (1.0f - charges.Commission().Purchase() / 100.0f) +
               charges.Transport().Purchase() - charges.Headage().Purchase();
    return gross * (1.0f - charges.Commission().Store() / 100.0f) - charges.Transport().Store() -
           charges.Headage().Store();
}

float TStockPriceClass::CapitalValuePerHead(std::int32_t MonthCode, float Wt) const {
    return GetPricePerKg(MonthCode) * Wt;
}

void TStockPriceClass::SetRelativity(std::int32_t c, float x) {
    FRelativity->SetByCode(c, x);
}
void TStockPriceClass::SetPriceOverride(std::int32_t c, float x) {
    FPriceOverride->SetByCode(c, x + 1.0f);
}

void TStockPriceClass::SetLTRelativity(int m, float x) {
    if (m >= 1 && m <= 12) FLTRelativity->SetValue(m, x);
}

void TStockPriceClass::SetLTPriceOverride(int m, float x) {
    if (m >= 1 && m <= 12) FLTPriceOverride->SetValue(m, x);
}

std::int32_t TStockPriceClass::FirstRelativityMonth() const {
    return FirstEnteredCode(*FRelativity);
}
std::int32_t TStockPriceClass::LastRelativityMonth() const {
    return LastEnteredCode(*FRelativity);
}
void TStockPriceClass::DropRelativitiesBefore(std::int32_t code) {
    FRelativity->DropBefore(code);
}
void TStockPriceClass::DropRelativitiesAfter(std::int32_t code) {
    FRelativity->DropAfter(code);
}

void TStockPriceClass::Clear() {
    FCaption.clear();
    if (FIncrements) FIncrements->Clear();
    FLTPriceOverride->Clear();
    FPriceOverride->Clear();
    FRelativity->Clear();
}

// With the monthly entries gone and the long-term relativities at 1, the price per kg outside a
// long-term-only group is the indicator itself.
void TStockPriceClass::ResetRelativities() {
    FRelativity->Clear();
    FPriceOverride->Clear();
    for (int m = 1; m <= 12; ++m) FLTRelativity->SetValue(m, 1.0f);
}

namespace {

// The two-month period of an old price: 1 for January and February, 6 for November and December.
int periodOf(std::int32_t code) {
    // Integer division pairs the months: July and August both give 4. A code without a month gives
    // 0.
    return (CalMonthOf(code) + 1) / 2;
}

}  // namespace

// The group's indicators must be in place first, as each relativity is the old price over the
// month's indicator: 4.40 / 4.00 gives 1.10. Months with no indicator keep what they had.
void TStockPriceClass::EstablishWorksRelativities(const TOldSchedule& AOldWorks) {
    const int band = AOldWorks.IndexForCwt(FSampleWt);
    if (band == 0) return;
    const TStockPriceGroup& group = Group();
    for (const std::int32_t code : FarmRunMonthCodes(*this)) {
        const float indicator = group.GetIndicator(code);
        if (indicator > 0.0f)
            SetRelativity(code, AOldWorks.GetPrice(band, periodOf(code)) / indicator);
    }
}

void TStockPriceClass::EstablishStoreRelativities(const TOldStorePrices& AOldStore, int sc) {
    const TStockPriceGroup& group = Group();
    for (const std::int32_t code : FarmRunMonthCodes(*this)) {
        const float indicator = group.GetIndicator(code);
        if (indicator > 0.0f)
            SetRelativity(code, AOldStore.GetDollars(sc, periodOf(code)) / indicator);
    }
}

// Increments are measured from the band of the sample weight, which so gets 0: mean prices of
// 4.00, 4.50 and 4.80 with the second as reference give -0.50, 0 and 0.30. With no such band the
// present increments stay.
void TStockPriceClass::EstablishScheduleIncrements(const TOldSchedule& AOldWorks) {
    if (!FIncrements) return;
    const int band = AOldWorks.IndexForCwt(FSampleWt);
    if (band == 0) return;
    const float reference = AOldWorks.MeanPrice(band);
    FIncrements->Clear();
    for (int i = 1; i <= std::clamp(AOldWorks.Range(), 0, TOldSchedule::MaxBands); ++i) {
        TScheduleIncrement* increment = FIncrements->AddIncrement();
        increment->SetMinCwt(AOldWorks.GetMinCwt(i));
        increment->SetIncrement(AOldWorks.MeanPrice(i) - reference);
    }
}

void TStockPriceClass::takeLongTermFromMonthly() {
    // The codes come in ascending order, so where two years have the same month the later one is
    // kept.
    for (const std::int32_t code : EnteredCodes(*FRelativity))
        SetLTRelativity(CalMonthOf(code), GetRelativity(code));
}

// Takes the seasonal factor out of the relativities: 1.20 with a factor of 1.2 becomes 1.00, and
// GetLTPricePerKg multiplies the factor in again. The stored values are replaced, so a second call
// would divide again.
void TStockPriceClass::divideByLTSeasonal() {
    const TStockPriceGroup& group = Group();
    for (int m = 1; m <= 12; ++m) {
        const float factor = group.GetLTSeasonal(m);
        if (factor > 0.0f) SetLTRelativity(m, FLTRelativity->GetValue(m) / factor);
    }
    for (const std::int32_t code : EnteredCodes(*FRelativity)) {
        const float factor = group.GetLTSeasonal(CalMonthOf(code));
        if (factor > 0.0f) SetRelativity(code, GetRelativity(code) / factor);
    }
}

// The order must match ReadStream. Nothing written here tells whether increments follow, so the
// stream must be read into a class built with the same AIsWorks.
void TStockPriceClass::WriteStream(MemoryStream& s) {
    FRelativity->WriteStream(s);
    FPriceOverride->WriteStream(s);
    FLTRelativity->WriteStream(s);
    FLTPriceOverride->WriteStream(s);
    if (FIncrements) FIncrements->WriteStream(s);
}

// Streams up to version 6353 hold only relativities and increments, and those up to 6359 no
// long-term price overrides. Reading an absent part would take the bytes of the next one; its
// member keeps the values it had.
void TStockPriceClass::ReadStream(MemoryStream& s) {
    const std::int16_t v = ReadFileVersion();
    FRelativity->ReadStream(s);
    if (v > 6353) {
        FPriceOverride->ReadStream(s);
        FLTRelativity->ReadStream(s);
    }
    if (v > 6359) FLTPriceOverride->ReadStream(s);
    if (FIncrements) FIncrements->ReadStream(s);
}

// Hands DropBefore the month before the run's start, not the start itself. Without a calendar that
// month is 0 and nothing is dropped.
void TStockPriceClass::dropBeforeRun() {
    if (!DropsBeforeRun(*this)) return;
    const std::int32_t m = MonthBeforeRun(*this);
    if (m == 0) return;
    FRelativity->DropBefore(m);
    FPriceOverride->DropBefore(m);
}

void TStockPriceClass::WriteStream2(MemoryStream& s) {
    dropBeforeRun();
    TFarmObject::WriteStream2(s);
}

// Drops the old months just as WriteStream2 does, so that the size answered fits the data written.
// Though const, it can change the object.
std::size_t TStockPriceClass::Size() const {
    const_cast<TStockPriceClass*>(this)->dropBeforeRun();
    return TFarmObject::Size();
}

}  // namespace verdane
