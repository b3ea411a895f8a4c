/*
 * Holds a set of indicators, each with its values per period, and answers sums, means, end values
 * and texts from them. A fill finds or makes an indicator by name, then an item by period, and
 * writes the item's fields directly; the queries scan the items on each call and store no results.
 * Number queries give 0 where nothing matches, so the text queries first ask whether an item
 * exists and return an empty text if not. Clearing a set destroys its indicators and their items,
 * and references handed out before are then dead.
 */
#include "reports/KPIData.h"

#include "platform/rtl/Error.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/ListIndexError.h"

#include <algorithm>
#include <utility>

namespace verdane {

namespace {

// An item's own sub code 0 is no wildcard: an item stored as (5, 0) matches a query for (5, 0) or
// (0, 0) but not one for (5, 2).
bool kpiPeriodMatches(const TKPIField& item, std::int32_t monthCode, std::int32_t subCode) {
    return (monthCode == 0 || item.MonthCode == monthCode) &&
           (subCode == 0 || item.SubCode == subCode);
}

}  // namespace

TKPI::TKPI(TKPIData* owner, std::string name, std::string units, std::int32_t decimals,
           bool meanOnly)
    : FName(std::move(name)),
      FUnits(std::move(units)),
      FDecimals(decimals),
      FOwner(owner),
      FMeanOnly(meanOnly) {}

TKPI::~TKPI() {
    Clear();
}

std::string TKPI::Caption() const {
    return FUnits.empty() ? FName : FName + " (" + FUnits + ")";
}

std::string TKPI::Code() const {
    std::string code = FName;
    std::erase(code, ' ');
    return code;
}

TKPIField& TKPI::GetItem(int index) const {
    if (index < 0 || index >= Count()) throw ListIndexError(index);
    return *FItems[static_cast<std::size_t>(index)];
}

// Both codes must be equal here: 0 finds an item stored with 0 and stands for nothing wider,
// unlike in the sums.
TKPIField* TKPI::FindByPeriod(std::int32_t monthCode, std::int32_t subCode) const {
    for (const auto& item : FItems)
        if (item->MonthCode == monthCode && item->SubCode == subCode) return item.get();
    return nullptr;
}

TKPIField& TKPI::FindOrCreateByPeriod(std::int32_t monthCode, std::int32_t subCode) {
    if (TKPIField* found = FindByPeriod(monthCode, subCode)) return *found;
    auto item = std::make_unique<TKPIField>(this);
    item->MonthCode = monthCode;
    item->SubCode = subCode;
    // The items live on the heap, so a reference returned here stays good when the vector grows,
    // until Clear.
    FItems.push_back(std::move(item));
    return *FItems.back();
}

void TKPI::Clear() {
    while (!FItems.empty()) FItems.pop_back();
}

bool TKPI::GetAnyItems(std::int32_t monthCode, std::int32_t subCode) const {
    return std::any_of(FItems.begin(), FItems.end(), [&](const auto& item) {
        return kpiPeriodMatches(*item, monthCode, subCode);
    });
}

// Summed in single precision, as the items hold them.
float TKPI::GetTotal(std::int32_t monthCode, std::int32_t subCode) const {
    float sum = 0.0f;
    for (const auto& item : FItems)
        if (kpiPeriodMatches(*item, monthCode, subCode)) sum += item->Total;
    return sum;
}

float TKPI::GetDenom(std::int32_t monthCode, std::int32_t subCode) const {
    float sum = 0.0f;
    for (const auto& item : FItems)
        if (kpiPeriodMatches(*item, monthCode, subCode)) sum += item->Denom;
    return sum;
}

// The sums are taken before dividing, so longer periods weigh more: totals 30 and 40 over
// denominators 10 and 20 give 70 / 30 = 2.33, not 2.5, the average of 3 and 2.
float TKPI::GetMean(std::int32_t monthCode, std::int32_t subCode) const {
    const float denom = GetDenom(monthCode, subCode);
    return denom > 0.0f ? GetTotal(monthCode, subCode) / denom : 0.0f;
}

float TKPI::GetStart(std::int32_t monthCode, std::int32_t subCode) const {
    const TKPIField* first = nullptr;
    // The items need not be in period order, so all are compared: for month code 5 by thirds the
    // period codes are 51, 52 and 53, and the Start of 51 is taken.
    for (const auto& item : FItems)
        if (kpiPeriodMatches(*item, monthCode, subCode) &&
            (!first || item->PeriodCode() < first->PeriodCode()))
            first = item.get();
    return first ? first->Start : 0.0f;
}

float TKPI::GetFinish(std::int32_t monthCode, std::int32_t subCode) const {
    const TKPIField* last = nullptr;
    for (const auto& item : FItems)
        if (kpiPeriodMatches(*item, monthCode, subCode) &&
            (!last || item->PeriodCode() > last->PeriodCode()))
            last = item.get();
    return last ? last->Finish : 0.0f;
}

// Two decimals give ",0.00"; a count of 0 or below gives ",0".
std::string TKPI::groupedPattern() const {
    return FDecimals > 0 ? ",0." + std::string(static_cast<std::size_t>(FDecimals), '0') : ",0";
}

std::string TKPI::GetTotalAsString(std::int32_t monthCode, std::int32_t subCode) const {
    if (!GetAnyItems(monthCode, subCode)) return {};
    return FormatFloat("0", GetTotal(monthCode, subCode));
}

std::string TKPI::GetDenomAsString(std::int32_t monthCode, std::int32_t subCode) const {
    if (!GetAnyItems(monthCode, subCode)) return {};
    return FormatFloat("0", GetDenom(monthCode, subCode));
}

std::string TKPI::GetMeanAsString(std::int32_t monthCode, std::int32_t subCode) const {
    if (!GetAnyItems(monthCode, subCode)) return {};
    return FormatFloat(groupedPattern(), GetMean(monthCode, subCode));
}

std::string TKPI::GetStartAsString(std::int32_t monthCode, std::int32_t subCode) const {
    if (FMeanOnly || !FHasStartFinish || !GetAnyItems(monthCode, subCode)) return {};
    return FormatFloat(groupedPattern(), GetStart(monthCode, subCode));
}

std::string TKPI::GetFinishAsString(std::int32_t monthCode, std::int32_t subCode) const {
    if (FMeanOnly || !FHasStartFinish || !GetAnyItems(monthCode, subCode)) return {};
    return FormatFloat(groupedPattern(), GetFinish(monthCode, subCode));
}

TKPIData::TKPIData() = default;

TKPIData::~TKPIData() {
    Clear();
}

void TKPIData::Clear() {
    while (!FItems.empty()) FItems.pop_back();
}

TKPI* TKPIData::FindByName(const std::string& name) const {
    for (const auto& kpi : FItems)
        if (kpi->Name() == name) return kpi.get();
    return nullptr;
}

TKPI& TKPIData::FindOrCreateByName(const std::string& name, const std::string& units,
                                   std::int32_t decimals, bool meanOnly) {
    if (TKPI* found = FindByName(name)) return *found;
    // The KPI keeps a plain pointer back to this set, which stays right because the set can be
    // neither copied nor moved.
    FItems.push_back(std::make_unique<TKPI>(this, name, units, decimals, meanOnly));
    return *FItems.back();
}

TKPI& TKPIData::GetItem(int index) const {
    if (index < 0 || index >= Count()) throw ListIndexError(index);
    return *FItems[static_cast<std::size_t>(index)];
}

}  // namespace verdane
