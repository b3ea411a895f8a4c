/*
 * Computes the indicator price of a market month by month and holds the price classes that are
 * priced from it. A price is a raw indicator times a seasonal factor; the raw value is an entered
 * one, one carried forward through market factors, or one derived from the base indicator. Carried
 * values live in a cache that GetRawIndicator extends on demand, and whatever alters the series
 * must drop it through touchWalk. Month codes are year times 100 plus month, and a value of 0 in a
 * series reads as not entered. Saving first stores the values in force just before the run, so
 * that earlier months can be dropped.
 */
#include "stock/StockPriceGroup.h"

#include "Common/Calendar.h"
#include "Common/CashValues.h"
#include "Common/FileVersion.h"
#include "Common/MonthCode.h"
#include "Common/MonthCodeSeries.h"
#include "Common/MonthlyCashSingle.h"
#include "Common/SharedTypes.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/ListIndexError.h"
#include "platform/rtl/MemoryStream.h"
#include "stock/OldSchedule.h"
#include "stock/Price.h"
#include "stock/SaleChargeItem.h"
#include "stock/SaleCharges.h"
#include "stock/StockPriceClass.h"

#include <algorithm>
#include <string>

namespace verdane {

namespace {
// One above the last ID in the child table, LongTermOnly's 7. A table entry added with ID 8 would
// collide with the first class.
constexpr int FirstClassID = 8;
}

// The children are built with this group as parent. The class list starts empty and is filled
// through AddClass.
TStockPriceGroup::TStockPriceGroup(TUndoObject* parent)
    : TFarmObject(parent),
      FCharges(std::make_unique<TSaleCharges>(this)),
      FIndicators(std::make_unique<TMonthlyCashSingle>(this)),
      FSeasonal(std::make_unique<TMonthlySingle>(this)),
      FMarket(std::make_unique<TMonthlySingle>(this)),
      FLTSeasonal(std::make_unique<TUndoSingleArray12>(this)),
      FBaseIndicator(std::make_unique<TFarmCashSingle>(this)),
      FLongTermOnly(std::make_unique<TUndoBoolean>(this)) {
    for (TUndoMonthly* series :
         {static_cast<TUndoMonthly*>(FIndicators.get()),
          static_cast<TUndoMonthly*>(FSeasonal.get()), static_cast<TUndoMonthly*>(FMarket.get())})
        series->SetDataType(TDataType::dtSimple);
    if (TCalendar* cal = PriceCal()) {
        const std::int32_t first = cal->Display()->Start1Code();
        std::int32_t code = first;
        // Steps on to December of the year in which the display starts: from 202410 it takes 12 -
        // 10 = 2 steps to 202412. A code without a valid month takes no step and leaves the sample
        // month 0, for which SampleString returns an empty text.
        for (int k = 0; k < 12 - CalMonthOf(first) && CalMonthOf(first) != 0; ++k)
            code = NextMonthCode(code);
        FSampleMonthCode = CalMonthOf(first) != 0 ? code : 0;
    }
}

// Defined here because the header only forward-declares the child types, and unique_ptr needs the
// complete types to delete them.
TStockPriceGroup::~TStockPriceGroup() = default;

// One static table serves every group, so it can list only the fixed children. The classes differ
// by instance and are appended behind it by the index overrides below, which must agree on that
// order.
const ChildTable& TStockPriceGroup::Children() {
    static const ChildTable table(
        TStoreObject::Children(),
        {{"Charges", 1, &ChildOf<&TStockPriceGroup::FCharges>},
         {"Indicators", 2, &ChildOf<&TStockPriceGroup::FIndicators>},
         {"Seasonal", 3, &ChildOf<&TStockPriceGroup::FSeasonal>},
         {"Market", 4, &ChildOf<&TStockPriceGroup::FMarket>},
         {"LTSeasonal", 5, &ChildOf<&TStockPriceGroup::FLTSeasonal>},
         {"BaseIndicator", 6, &ChildOf<&TStockPriceGroup::FBaseIndicator>},
         {"LongTermOnly", 7, &ChildOf<&TStockPriceGroup::FLongTermOnly>}});
    return table;
}

int TStockPriceGroup::ChildCount() const {
    return Table().Count() + Count();
}

TUndoObject* TStockPriceGroup::GetChild(int i) const {
    const int n = Table().Count();
    // Indexes from n on are classes, n being the size of the table. Any other index, including one
    // past the last class, is left to the base class.
    if (i >= n && i < n + Count()) return GetClassByIndex(i - n);
    return TFarmObject::GetChild(i);
}

std::int32_t TStockPriceGroup::GetChildID(int i) const {
    const int n = Table().Count();
    return i >= n ? FirstClassID + (i - n) : TFarmObject::GetChildID(i);
}

std::string TStockPriceGroup::GetChildName(int i) const {
    const int n = Table().Count();
    return i >= n ? "Class" + std::to_string(i - n) : TFarmObject::GetChildName(i);
}

bool TStockPriceGroup::GetIncludeChildInJSON(int i) const {
    return i >= Table().Count() ? true : TFarmObject::GetIncludeChildInJSON(i);
}

// The group keeps ownership of the returned class. An index outside the list throws, so
// IndicatorClass and GetWorksClass throw on an empty group and do not return null.
TStockPriceClass* TStockPriceGroup::GetClassByIndex(int i) const {
    if (i < 0 || i >= Count()) throw ListIndexError(i);
    return FClasses[static_cast<std::size_t>(i)].get();
}

// Does not touch the works count, which is set separately. Works classes must be added before
// store classes, since GetStoreClass starts counting at WorksCount. The returned pointer stays
// valid as the list grows, because the list holds owning pointers and not the objects themselves.
TStockPriceClass* TStockPriceGroup::AddClass(std::string caption, float sampleWt, bool works) {
    FClasses.push_back(
        std::make_unique<TStockPriceClass>(this, std::move(caption), sampleWt, works));
    return FClasses.back().get();
}

TStockPriceClass* TStockPriceGroup::GetRowClass(int i) const {
    // With 3 works and 2 store classes there are 7 rows: 0 and 4 are headings, 1 to 3 are works
    // classes, and rows 5 and 6 give store classes 0 and 1. Headings and rows out of range give
    // null.
    if (i <= 0 || i == WorksCount() + 1 || i >= RowCount()) return nullptr;
    if (i <= WorksCount()) return GetWorksClass(i - 1);
    return GetStoreClass(i - WorksCount() - 2);
}

std::string TStockPriceGroup::SampleString() const {
    if (!FSampleClass || FSampleMonthCode <= 0) return {};
    return FSampleClass->Caption() + ", " + MonthCodeCaption(FSampleMonthCode) + ", " +
           FormatFloat("0", FSampleClass->SampleWt()) +
           (FSampleClass->IsWorks() ? " kg Cwt, Works" : " kg Lwt, Store");
}

std::string TStockPriceGroup::QAString() const {
    return FormatFloat("0.00", BaseIndicator());
}

TCalendar* TStockPriceGroup::PriceCal() const {
    // The calendar of an enclosing price set takes precedence over the farm's.
    if (auto* set = const_cast<TStockPriceGroup*>(this)->GetAncestor<TPrice>())
        return &set->PriceCal();
    auto* farm = dynamic_cast<FarmAccess*>(FindFarm(this));
    return farm ? farm->FarmCal() : nullptr;
}

void TStockPriceGroup::InitialiseWithData() {
    TCalendar* cal = PriceCal();
    if (!cal) return;
    const std::int32_t first = cal->Display()->Start1Code();
    const std::int32_t year = first / 100;
    // Picks the October before a start in January to March, otherwise the October of the same
    // year: 202402 gives 202400 - 90 = 202310, and 202405 gives 202410.
    const std::int32_t start = first % 100 <= 3 ? year * 100 - 90 : year * 100 + 10;
    for (TMonthRange* range : {cal->Run(), cal->Display()}) {
        range->SetStart1Code(start);
        range->SetCount(12);
    }
}

// Row i belongs to class i, so more rows than classes throws. Both the seasonal array and each row
// are indexed by calendar month, January first, whatever month the display starts in. With a
// calendar, the display range needs twelve months, as InitialiseWithData sets it.
void TStockPriceGroup::SetLongTermData(const float (&seasonal)[12],
                                       const std::vector<const double*>& rows, bool divide) {
    TCalendar* cal = PriceCal();
    for (int k = 0; k < 12; ++k) {
        const int m = cal ? CalMonthOf(cal->Display()->Months().GetMonth(k)->Code()) : k + 1;
        if (m == 0) continue;
        SetLTSeasonal(m, seasonal[m - 1]);
        // The factor must be stored before the relativities are divided by it. With divide on, a
        // seasonal factor of 0.8 and a value of 0.96 give a relativity of 1.2.
        const double factor = GetLTSeasonal(m);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const double value = rows[i][m - 1];
            GetClassByIndex(static_cast<int>(i))
                ->SetLTRelativity(m, static_cast<float>(divide ? value / factor : value));
        }
    }
}

void TStockPriceGroup::SetBuiltInCharges(float purchaseTransport, float killCharge) {
    FCharges->Transport().SetPurchase(purchaseTransport);
    FCharges->Commission().SetPurchase(0.0f);
    FCharges->Commission().SetStore(5.5f);
    FCharges->SetKillCharge(killCharge);
}

bool TStockPriceGroup::LongTermOnly() const {
    return FLongTermOnly->Value();
}
void TStockPriceGroup::SetLongTermOnly(bool on) {
    FLongTermOnly->SetValue(on);
}
float TStockPriceGroup::BaseIndicator() const {
    return FBaseIndicator->Value();
}
void TStockPriceGroup::SetBaseIndicator(float x) {
    FBaseIndicator->SetValue(x);
}

// Undoes the stored form: a stored 0.05 is a factor of 0.95, and a stored 0 is a factor of 1.
// Month 0, which CalMonthOf gives for an invalid code, also yields 1, so GetSeasonal needs no
// check of its own.
float TStockPriceGroup::GetLTSeasonal(int m) const {
    return m >= 1 && m <= 12 ? 1.0f - FLTSeasonal->GetValue(m) : 1.0f;
}

void TStockPriceGroup::SetLTSeasonal(int m, float x) {
    if (m >= 1 && m <= 12) FLTSeasonal->SetValue(m, 1.0f - x);
}

bool TStockPriceGroup::GetHasSeasonal(std::int32_t c) const {
    return FSeasonal->GetByCode(c) > 0.0f;
}

// A factor entered for the month wins over the long-term one of its calendar month. Entering 0
// therefore returns the month to the long-term factor.
float TStockPriceGroup::GetSeasonal(std::int32_t c) const {
    const float entered = FSeasonal->GetByCode(c);
    return entered > 0.0f ? entered : GetLTSeasonal(CalMonthOf(c));
}

void TStockPriceGroup::SetSeasonal(std::int32_t c, float x) {
    FSeasonal->SetByCode(c, x);
}
bool TStockPriceGroup::GetHasIndicator(std::int32_t c) const {
    return FIndicators->GetByCode(c) > 0.0f;
}
bool TStockPriceGroup::GetHasMarket(std::int32_t c) const {
    return FMarket->GetByCode(c) > 0.0f;
}

// Const because reading methods share the cache, whose fields are mutable. The start month is left
// as it is; it is not read again until EarliestDataMonth has recomputed it.
void TStockPriceGroup::touchWalk() const {
    FWalkValid = false;
    FWalk.clear();
}

std::int32_t TStockPriceGroup::EarliestDataMonth() const {
    if (!FWalkValid) {
        FWalk.clear();
        FWalkStart = FirstEnteredCode(*FIndicators);
        if (FWalkStart != 0) {
            const std::int32_t market = FirstEnteredCode(*FMarket);
            // Market factors ahead of the first indicator move the start back: an indicator at
            // 202409 and a factor at 202407 start the walk at 202407. Market factors alone start
            // none, and the result stays 0.
            if (market != 0 && market < FWalkStart) FWalkStart = market;
        }
        FWalkValid = true;
    }
    return FWalkStart;
}

// Divides the seasonal factor out so that GetIndicator, which multiplies it in again, returns the
// base. A base of 5.00 and a factor of 0.8 give a raw 6.25, and 6.25 * 0.8 is 5.00.
float TStockPriceGroup::flatRaw(std::int32_t c) const {
    const float s = GetSeasonal(c);
    return s > 0.0f ? BaseIndicator() / s : BaseIndicator();
}

// An entered value is returned at once. Months before the walk's start, or all months when there
// is no start, are flat at the base. Later ones come from the walk, where slot k holds the month k
// months after the start; a call adds only the slots still lacking.
float TStockPriceGroup::GetRawIndicator(std::int32_t c) const {
    const float entered = FIndicators->GetByCode(c);
    if (entered > 0.0f) return entered;
    const std::int32_t start = EarliestDataMonth();
    if (start == 0 || c < start || CalMonthOf(c) == 0) return flatRaw(c);
    const std::size_t index = static_cast<std::size_t>(MonthsBetweenCodes(start, c));
    if (FWalk.size() <= index) {
        // The month after the last one walked.
        const std::int32_t months =
            MonthCodeMonth(start) - 1 + static_cast<std::int32_t>(FWalk.size());
        // With a start of 202411 and three months walked, months is 10 + 3 = 13, which gives one
        // year on and month 13 % 12 + 1 = 2, so 202502.
        std::int32_t code = (MonthCodeYear(start) + months / 12) * 100 + months % 12 + 1;
        FWalk.reserve(index + 1);
        while (FWalk.size() <= index) {
            // The first slot has no predecessor in the walk and builds on the flat value of the
            // month before. A start at a market factor of 1.1 over a flat 5.00 thus gives 5.50.
            const float prev = FWalk.empty() ? flatRaw(PrevMonthCode(code)) : FWalk.back();
            const float here = FIndicators->GetByCode(code);
            float raw = here;
            if (here <= 0.0f) {
                const float market = FMarket->GetByCode(code);
                // An entered indicator replaces the carried value and is carried on from there;
                // otherwise the month's market factor applies, or 1 when none is entered.
                raw = prev * (market > 0.0f ? market : 1.0f);
            }
            FWalk.push_back(raw);
            code = NextMonthCode(code);
        }
    }
    return FWalk[index];
}

// An entered indicator supersedes the month's market factor, so that factor is cleared. Setting 0
// leaves neither, and the month goes back to the carried or flat value.
void TStockPriceGroup::SetRawIndicator(std::int32_t c, float x) {
    FMarket->SetByCode(c, 0.0f);
    FIndicators->SetByCode(c, x);
}

// For a month with an entered indicator the factor is implied by the step from the month before:
// 5.50 after 5.00 gives 1.1. Without a usable previous value the stored factor is taken, or 1.
float TStockPriceGroup::GetRawMarket(std::int32_t c) const {
    if (GetHasIndicator(c)) {
        const float prev = GetRawIndicator(PrevMonthCode(c));
        if (prev > 0.0f) return GetRawIndicator(c) / prev;
    }
    const float market = FMarket->GetByCode(c);
    return market > 0.0f ? market : 1.0f;
}

void TStockPriceGroup::SetRawMarket(std::int32_t c, float x) {
    FMarket->SetByCode(c, x);
}

float TStockPriceGroup::GetIndicator(std::int32_t c) const {
    return GetRawIndicator(c) * GetSeasonal(c);
}

// Takes the seasonal factor out before storing, so that GetIndicator gives x back: 6.00 at a
// factor of 1.2 is stored as 5.00.
void TStockPriceGroup::SetIndicator(std::int32_t c, float x) {
    float s = GetSeasonal(c);
    if (s == 0.0f) s = 1.0f;
    SetRawIndicator(c, x / s);
}

std::int32_t TStockPriceGroup::InitialCode() const {
    TCalendar* cal = PriceCal();
    return cal ? PrevMonthCode(cal->Display()->Start1Code()) : 0;
}

// Falls back to the base indicator and then to 1, so a missing price does not leave GetMarket
// dividing by 0.
float TStockPriceGroup::InitialRawIndicator() const {
    float r = GetRawIndicator(InitialCode());
    if (r == 0.0f) r = BaseIndicator();
    if (r == 0.0f) r = 1.0f;
    return r;
}

void TStockPriceGroup::SetInitialRawIndicator(float x) {
    SetRawIndicator(InitialCode(), x);
}

// The cumulative movement since the month before the display, whereas GetRawMarket gives the step
// from one month to the next.
float TStockPriceGroup::GetMarket(std::int32_t c) const {
    const float initial = InitialRawIndicator();
    return initial > 0.0f ? GetRawIndicator(c) / initial : 1.0f;
}

// Turns the cumulative factor into the monthly step that the walk multiplies by. With an initial
// 5.00, x of 1.2 and a previous month at 5.50, it stores 6.00 / 5.50, about 1.09. An indicator
// entered at c still takes precedence over the step.
void TStockPriceGroup::SetMarket(std::int32_t c, float x) {
    const float p = GetRawIndicator(PrevMonthCode(c));
    FMarket->SetByCode(c, p > 0.0f ? InitialRawIndicator() * x / p : 1.0f);
}

std::int32_t TStockPriceGroup::FirstIndicatorMonth() const {
    return FirstEnteredCode(*FIndicators);
}
std::int32_t TStockPriceGroup::LastIndicatorMonth() const {
    return LastEnteredCode(*FIndicators);
}

std::int32_t TStockPriceGroup::FirstRelativityMonth() const {
    std::int32_t best = 0;
    for (const auto& c : FClasses) {
        const std::int32_t code = c->FirstRelativityMonth();
        // A class without relativities reports 0, which would otherwise win as the smallest code.
        if (code != 0 && (best == 0 || code < best)) best = code;
    }
    return best;
}

std::int32_t TStockPriceGroup::LastRelativityMonth() const {
    std::int32_t best = 0;
    for (const auto& c : FClasses) best = std::max(best, c->LastRelativityMonth());
    return best;
}

float TStockPriceGroup::SeasonalTot() const {
    TCalendar* cal = PriceCal();
    float total = 0.0f;
    if (!cal) return total;
    const TMonthList& months = cal->Display()->Months();
    for (int i = 0; i < months.Count(); ++i) total += GetSeasonal(months.GetMonth(i)->Code());
    return total;
}

float TStockPriceGroup::LTSeasonalTot() const {
    float total = 0.0f;
    for (int m = 1; m <= 12; ++m) total += GetLTSeasonal(m);
    return total;
}

float TStockPriceGroup::AvgIndicator1() const {
    TCalendar* cal = PriceCal();
    if (!cal) return 0.0f;
    const TMonthList& months = cal->Display()->Months();
    if (months.Count() == 0) return 0.0f;
    float total = 0.0f;
    for (int i = 0; i < months.Count(); ++i) {
        const std::int32_t c = months.GetMonth(i)->Code();
        total += GetIndicator(c) * GetSeasonal(c);
    }
    return total / static_cast<float>(months.Count());
}

void TStockPriceGroup::Clear() {
    for (const auto& c : FClasses) c->Clear();
}

void TStockPriceGroup::Scale(float Proportion) {
    FCharges->Scale(Proportion);
    scaleCash(*FBaseIndicator, Proportion);
}

// A value carried across ACode goes with the entry it came from. To keep later prices, the values
// in force must first be stored at ACode, as prepareWrite does.
void TStockPriceGroup::DropBefore(std::int32_t ACode, bool AIndicators, bool ARelativities) {
    if (AIndicators) {
        FSeasonal->DropBefore(ACode);
        FMarket->DropBefore(ACode);
        FIndicators->DropBefore(ACode);
    }
    if (ARelativities)
        for (const auto& c : FClasses) c->DropRelativitiesBefore(ACode);
    touchWalk();
}

void TStockPriceGroup::DropAfter(std::int32_t ACode, bool AIndicators, bool ARelativities) {
    if (AIndicators) {
        FSeasonal->DropAfter(ACode);
        FMarket->DropAfter(ACode);
        FIndicators->DropAfter(ACode);
    }
    if (ARelativities)
        for (const auto& c : FClasses) c->DropRelativitiesAfter(ACode);
    touchWalk();
}

void TStockPriceGroup::Change() {
    // Dropped before the base call, so that anything reading prices during that call gets fresh
    // values.
    touchWalk();
    TFarmObject::Change();
}

void TStockPriceGroup::Undo(double backTo) {
    TFarmObject::Undo(backTo);
    touchWalk();
}

// The walk is dropped before reading, so the old one is not used meanwhile, and again afterwards,
// because one built part-way would rest on incomplete data. ReadJSON does the same.
void TStockPriceGroup::ReadStream2(MemoryStream& s) {
    touchWalk();
    TFarmObject::ReadStream2(s);
    touchWalk();
}

char TStockPriceGroup::ReadJSON(MemoryStream& s) {
    touchWalk();
    const char end = TFarmObject::ReadJSON(s);
    touchWalk();
    return end;
}

// The order must match ReadStream. No class count is written, so the reading group must already
// hold the same classes in the same order.
void TStockPriceGroup::WriteStream(MemoryStream& s) {
    FCharges->WriteStream(s);
    FIndicators->WriteStream(s);
    FLongTermOnly->WriteStream(s);
    FBaseIndicator->WriteStream(s);
    FSeasonal->WriteStream(s);
    FMarket->WriteStream(s);
    FLTSeasonal->WriteStream(s);
    for (const auto& c : FClasses) c->WriteStream(s);
}

void TStockPriceGroup::ReadStream(MemoryStream& s) {
    const std::int16_t v = ReadFileVersion();
    touchWalk();
    FCharges->ReadStream(s);
    // The old base price precedes the indicators in the stream, so it has to be read here although
    // it is used only after the series are in.
    const float oldBase = v < 6211 ? s.ReadSingle() : 0.0f;
    if (v > 6208) FIndicators->ReadStream(s);
    if (v > 6357) {
        FLongTermOnly->ReadStream(s);
        FBaseIndicator->ReadStream(s);
        FSeasonal->ReadStream(s);
        FMarket->ReadStream(s);
        FLTSeasonal->ReadStream(s);
    } else {
        touchWalk();
        const std::int32_t first = FirstIndicatorMonth();
        SetBaseIndicator(first != 0 ? GetIndicator(first) : 0.0f);
    }
    // Here a series value is a percentage above or below the old base: a base of 4.00 and a value
    // of 25 give 4.00 * 125 / 100 = 5.00, and a value of 0 gives the base itself.
    if (v < 6211)
        for (const std::int32_t code : FarmRunMonthCodes(*this))
            FIndicators->SetByCode(code,
                                   oldBase * (FIndicators->GetByCode(code) + 100.0f) / 100.0f);
    for (const auto& c : FClasses) c->ReadStream(s);
    touchWalk();
}

// The order of the three passes matters: the first fills the indicator class's long-term
// relativities, the second copies them to the group, and the third divides by all twelve. If the
// indicator class has 0.9 in a month and another class 1.08, the factor becomes 0.9 and their
// relativities 1 and 1.2.
void TStockPriceGroup::ConvertToSeasonalFormat() {
    for (const auto& c : FClasses) c->takeLongTermFromMonthly();
    const TStockPriceClass& indicator = *IndicatorClass();
    for (int m = 1; m <= 12; ++m) SetLTSeasonal(m, indicator.GetLTRelativity(m));
    for (const auto& c : FClasses) c->divideByLTSeasonal();
}

// Fixes the seasonal factor of each month with an entered indicator, so that a later change to the
// long-term factors does not move that month's price.
void TStockPriceGroup::StabiliseIndicators() {
    for (const std::int32_t code : EnteredCodes(*FIndicators))
        if (!GetHasSeasonal(code)) SetSeasonal(code, GetSeasonal(code));
}

void TStockPriceGroup::EstablishIndicatorPrice(const TOldSchedule& AOldWorks) {
    const int band = AOldWorks.IndexForCwt(IndicatorClass()->SampleWt());
    // Stored at the month before the display, from where the walk carries the price into later
    // months.
    if (band != 0) SetInitialRawIndicator(AOldWorks.MeanPrice(band));
}

// Seasonal and market factors, the base indicator and the classes remain this group's own.
void TStockPriceGroup::assignChargesAndIndicators(TStockPriceGroup& source) {
    FCharges->Assign(*source.FCharges);
    FIndicators->Assign(*source.FIndicators);
    touchWalk();
}

void TStockPriceGroup::prepareWrite() {
    const std::int32_t m = MonthBeforeRun(*this);
    if (m == 0 || CalMonthOf(m) == 0) return;
    // The values in force at m are stored there, so that prices from m on survive the drop. The
    // raw indicator and market are stored only where the carried walk reaches m: before any
    // entered value the indicator is flat at the base, and storing it would start a walk there.
    const float seasonal = GetSeasonal(m);
    const std::int32_t start = EarliestDataMonth();
    const bool walked = start != 0 && start <= m;
    // Market and raw indicator are both read before anything is stored, since a store changes what
    // they are derived from.
    const float market = GetRawMarket(m);
    const float raw = GetRawIndicator(m);
    if (FSeasonal->GetByCode(m) != seasonal) FSeasonal->SetByCode(m, seasonal);
    if (walked) {
        // Written to the series directly, because SetRawIndicator would clear the market factor
        // just stored.
        if (FMarket->GetByCode(m) != market) FMarket->SetByCode(m, market);
        if (FIndicators->GetByCode(m) != raw) FIndicators->SetByCode(m, raw);
    }
    // With a single indicator of 5.00 at 202401, no market factors and m at 202406, the 5.00 now
    // stands at 202406. January can go, and 202407 still reads 5.00.
    if (DropsBeforeRun(*this)) {
        FSeasonal->DropBefore(m);
        FIndicators->DropBefore(m);
        FMarket->DropBefore(m);
    }
    touchWalk();
}

void TStockPriceGroup::WriteStream2(MemoryStream& s) {
    prepareWrite();
    TFarmObject::WriteStream2(s);
}

std::size_t TStockPriceGroup::Size() const {
    // Entries stored or dropped by prepareWrite change the byte count, so the size is taken after
    // the same step as in WriteStream2. Asking for the size can therefore alter the series,
    // despite the const.
    const_cast<TStockPriceGroup*>(this)->prepareWrite();
    return TFarmObject::Size();
}

}  // namespace verdane
