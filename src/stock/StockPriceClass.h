#pragma once

#include "Common/FarmObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

struct ClassInfo;
class TFarmCashSingle12;
class TMonthlyCashSingle;
class TMonthlySingle;
class TOldSchedule;
class TOldStorePrices;
class TSaleCharges;
class TScheduleIncrementList;
class TStockPriceGroup;
class TUndoSingleArray12;

// A priced class of stock in a price group: its monthly relativities to the group's indicator,
// prices entered directly (stored as price + 1, so an entered 0 is an override), the long-term
// relativities and overrides by calendar month, and for a works class the carcass-weight
// increments. Caption, works flag and sample weight come from the group and are not stored.
// Children: Name 0 (empty), Relativity 1, PriceOverride 2, LTRelativity 3, LTPriceOverride 4,
// Increments 5 (works classes only).
class TStockPriceClass : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TStockPriceClass(TUndoObject* parent, std::string ACaption = {},
                              float ASampleWt = 0.0f, bool AIsWorks = false);
    ~TStockPriceClass() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    std::string Caption() const override { return FCaption; }
    bool IsWorks() const { return FIsWorks; }
    float SampleWt() const { return FSampleWt; }
    // Null for a store class.
    TScheduleIncrementList* Increments() const { return FIncrements.get(); }
    // The owning group; raises Error outside one.
    TStockPriceGroup& Group() const;
    TSaleCharges& Charges() const;

    // By month code c or calendar month m (1 to 12).
    float GetRelativity(std::int32_t c) const;
    bool GetHasRelativity(std::int32_t c) const;
    float GetPriceOverride(std::int32_t c) const;
    bool GetHasPriceOverride(std::int32_t c) const;
    float GetLTRelativity(int m) const;
    float GetLTPriceOverride(int m) const;
    bool GetHasLTPriceOverride(int m) const;
    float GetPricePerKg(std::int32_t c) const;
    float GetLTPricePerKg(int m) const;
    // The price per kilogram plus a works class's increment for the band of Wt; never below 0.
    float AdjustedPricePerKg(std::int32_t MonthCode, float Wt) const;
    // Wt in kilograms (carcass for works, live for store). A transfer is never charged; a works
    // class is charged as works whatever Purchase says.
    float PricePerHead(std::int32_t MonthCode, float Wt, bool Purchase, bool Transfer) const;
    // The price per kilogram at the valuation month the caller passes, times Wt.
    float CapitalValuePerHead(std::int32_t MonthCode, float Wt) const;

    void SetRelativity(std::int32_t c, float x);
    // Stores x + 1.
    void SetPriceOverride(std::int32_t c, float x);
    void SetLTRelativity(int m, float x);
    void SetLTPriceOverride(int m, float x);

    // The month codes of the first and last entered relativity; 0 when none.
    std::int32_t FirstRelativityMonth() const;
    std::int32_t LastRelativityMonth() const;
    // Drops the monthly relativities before (after) the code.
    void DropRelativitiesBefore(std::int32_t code);
    void DropRelativitiesAfter(std::int32_t code);

    // Empties the caption and increments, the overrides and monthly relativities; the long-term
    // relativities stay.
    void Clear();
    // No monthly relativities or overrides; every long-term relativity 1.
    void ResetRelativities();

    // Conversion of the old prices, each month of the farm's run range whose indicator is above
    // 0: the relativity is the old price of the month's period over the indicator. The works
    // steps take the band of the sample weight and do nothing without one.
    void EstablishWorksRelativities(const TOldSchedule& AOldWorks);
    void EstablishStoreRelativities(const TOldStorePrices& AOldStore, int sc);
    // The old bands, each with its mean price less that of the sample weight's band; without
    // that band the increments stay as they are.
    void EstablishScheduleIncrements(const TOldSchedule& AOldWorks);
    // The steps of the group's conversion to the seasonal format: each entered relativity
    // becomes the long-term one of its calendar month, later years last; then the long-term and
    // entered relativities are divided by the group's long-term seasonal factor of their month.
    void takeLongTermFromMonthly();
    void divideByLTSeasonal();

    // Legacy body: relativities, overrides and long-term relativities (files after 6353),
    // long-term overrides (after 6359), then a works class's increments.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    // Drops the monthly values before the month preceding the run first, unless the farm is a
    // reference farm or the class lies outside a price set; the size agrees.
    void WriteStream2(MemoryStream& s) override;
    std::size_t Size() const override;

private:
    void dropBeforeRun();

    std::string FCaption;
    bool FIsWorks;
    float FSampleWt;
    std::unique_ptr<TScheduleIncrementList> FIncrements;
    std::unique_ptr<TMonthlySingle> FRelativity;
    std::unique_ptr<TMonthlyCashSingle> FPriceOverride;
    std::unique_ptr<TUndoSingleArray12> FLTRelativity;
    std::unique_ptr<TFarmCashSingle12> FLTPriceOverride;
};

// The earliest (latest) month code of a valid whole-month item above 0 holding a value above 0;
// 0 when none. Works on single and money series.
std::int32_t FirstEnteredCode(const class TUndoMonthly& series);
std::int32_t LastEnteredCode(const class TUndoMonthly& series);
// The codes of the entered values, ascending.
std::vector<std::int32_t> EnteredCodes(const class TUndoMonthly& series);
// The month codes of the farm's run range; empty outside a farm.
std::vector<std::int32_t> FarmRunMonthCodes(const TUndoObject& object);
// Month 1 to 12 of a code; 0 when the month part is outside that range.
int CalMonthOf(std::int32_t code);
// The month before the first month of the farm's run range; 0 outside a farm.
std::int32_t MonthBeforeRun(const TUndoObject& object);
// Whether the tagged write drops values before the run: the object lies inside a price set of a
// farm that is not a reference farm.
bool DropsBeforeRun(const TUndoObject& object);

}  // namespace verdane
