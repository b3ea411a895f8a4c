#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TKPI;
class TKPIData;
class TPlan;

// The period grain of a fill. kpYear is declared for the stored value only: no fill takes it.
enum class TKPIInterval : std::uint8_t { kpTenDay = 0, kpMonth = 1, kpYear = 2 };

// One indicator's values for one period, a month (sub code 0) or a ten-day third (1 to 3): a
// total and the denominator of its mean, and the values at the period's start and end. A plain
// object owned by its KPI, zero when made.
class TKPIField {
public:
    explicit TKPIField(TKPI* owner) : FOwner(owner) {}
    TKPIField(const TKPIField&) = delete;
    TKPIField& operator=(const TKPIField&) = delete;

    TKPI* Owner() const { return FOwner; }
    std::int32_t PeriodCode() const { return MonthCode * 10 + SubCode; }
    float Value() const { return Denom > 0.0f ? Total / Denom : 0.0f; }

    std::int32_t MonthCode = 0;
    std::int32_t SubCode = 0;
    float Total = 0.0f;
    float Denom = 0.0f;
    float Start = 0.0f;
    float Finish = 0.0f;

private:
    TKPI* FOwner;
};

// One key performance indicator of a plan with its items, at most one per month code and sub
// code, in the order they were made. Owned by its set.
//
// The period queries take a month code and a sub code where month code 0 matches every month and
// sub code 0 every sub code, so that (m, 0) sums a month whether it was filled by months or by
// thirds and (0, 0) sums every item. The texts are empty where no item matches (start and finish
// always for a mean-only KPI) and use the process-wide format settings: totals and denominators
// whole without grouping, means, starts and finishes grouped with Decimals places.
class TKPI {
public:
    TKPI(TKPIData* owner, std::string name, std::string units, std::int32_t decimals,
         bool meanOnly);
    ~TKPI();
    TKPI(const TKPI&) = delete;
    TKPI& operator=(const TKPI&) = delete;

    TKPIData* Owner() const { return FOwner; }
    // The key within the set, compared exactly.
    const std::string& Name() const { return FName; }
    const std::string& Units() const { return FUnits; }
    std::int32_t Decimals() const { return FDecimals; }
    bool MeanOnly() const { return FMeanOnly; }
    // False for an indicator that has no value at the start and end of a period (the areas):
    // its start and finish texts are empty.
    bool HasStartFinish() const { return FHasStartFinish; }
    void SetHasStartFinish(bool value) { FHasStartFinish = value; }
    // The name, with " (units)" when there are units.
    std::string Caption() const;
    // The name without its blanks.
    std::string Code() const;

    int Count() const { return static_cast<int>(FItems.size()); }
    // Raises the list-index error outside 0..Count()-1.
    TKPIField& GetItem(int index) const;
    TKPIField* FindByPeriod(std::int32_t monthCode, std::int32_t subCode) const;
    TKPIField& FindOrCreateByPeriod(std::int32_t monthCode, std::int32_t subCode);
    void Clear();

    bool GetAnyItems(std::int32_t monthCode, std::int32_t subCode) const;
    float GetTotal(std::int32_t monthCode, std::int32_t subCode) const;
    float GetDenom(std::int32_t monthCode, std::int32_t subCode) const;
    // Total over denominator; 0 unless the denominator is above 0.
    float GetMean(std::int32_t monthCode, std::int32_t subCode) const;
    // Of the matching item with the smallest (largest) period code; 0 when none matches.
    float GetStart(std::int32_t monthCode, std::int32_t subCode) const;
    float GetFinish(std::int32_t monthCode, std::int32_t subCode) const;

    std::string GetTotalAsString(std::int32_t monthCode, std::int32_t subCode) const;
    std::string GetDenomAsString(std::int32_t monthCode, std::int32_t subCode) const;
    std::string GetMeanAsString(std::int32_t monthCode, std::int32_t subCode) const;
    std::string GetStartAsString(std::int32_t monthCode, std::int32_t subCode) const;
    std::string GetFinishAsString(std::int32_t monthCode, std::int32_t subCode) const;

private:
    // ",0", or ",0." and Decimals zeros.
    std::string groupedPattern() const;

    std::vector<std::unique_ptr<TKPIField>> FItems;
    std::string FName;
    std::string FUnits;
    std::int32_t FDecimals;
    TKPIData* FOwner;
    bool FMeanOnly;
    bool FHasStartFinish = true;
};

// The key performance indicators of one plan by month or by ten-day third: areas, nitrogen,
// cover, demand and growth, herd numbers, condition, milk, rotation, the feed classes' margins,
// incomes and capital values, carcass weight and standard dry matter. Not stored: each fill
// rebuilds it from the plan's results, running the models it needs, and it keeps those values
// until the next fill. Owns its KPIs, in the order they were first met.
class TKPIData {
public:
    TKPIData();
    ~TKPIData();
    TKPIData(const TKPIData&) = delete;
    TKPIData& operator=(const TKPIData&) = delete;

    // Rebuilds the set for the plan by months or by thirds, capital values at tax value. The
    // farm's display range is set to its run range and stays so. The plan's valuation method and
    // change notice are as before when the fill ends, also when a run fails; the set then holds
    // what was built. Raises Error for kpYear, before anything changes.
    void Fill(TPlan& plan, TKPIInterval interval);
    void Clear();
    TKPI* FindByName(const std::string& name) const;
    // The KPI of that name as it is (units, decimals and flag unchanged), else a new one at the
    // end.
    TKPI& FindOrCreateByName(const std::string& name, const std::string& units,
                             std::int32_t decimals, bool meanOnly);
    int Count() const { return static_cast<int>(FItems.size()); }
    // Raises the list-index error outside 0..Count()-1.
    TKPI& GetItem(int index) const;

private:
    std::vector<std::unique_ptr<TKPI>> FItems;
};

}  // namespace verdane
