#pragma once

#include "Common/FarmObject.h"
#include "stock/StockTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

struct ClassInfo;
class TCalendar;
class TFarmCashSingle;
class TMonthlyCashSingle;
class TMonthlySingle;
class TOldSchedule;
class TSaleCharges;
class TStockPriceClass;
class TUndoBoolean;
class TUndoSingleArray12;

// One market of a price set (bull beef, dairy, deer, prime beef, sheep): its sale charges, the
// monthly indicator price per kilogram with the seasonal and market factors that shape it, the
// long-term seasonal factors (stored as 1 - factor), the base indicator and a fixed list of price
// classes, works classes first. Children: Name 0, Charges 1, Indicators 2, Seasonal 3, Market 4,
// LTSeasonal 5, BaseIndicator 6, LongTermOnly 7, then "Class<i>" with ID 8 + i.
//
// The raw indicator of a month after the first entered one is carried forward month by month;
// the walk is cached from the earliest data month and dropped on any change below the group, so
// pricing a run month by month costs one step per month.
class TStockPriceGroup : public TFarmObject {
public:
    explicit TStockPriceGroup(TUndoObject* parent);
    ~TStockPriceGroup() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }
    int ChildCount() const override;
    TUndoObject* GetChild(int i) const override;
    std::int32_t GetChildID(int i) const override;
    std::string GetChildName(int i) const override;
    bool GetIncludeChildInJSON(int i) const override;

    // The kinds' class lists.
    TStockPriceClass* GetClassByIndex(int i) const;
    int Count() const { return static_cast<int>(FClasses.size()); }
    int WorksCount() const { return FWorksCount; }
    int StoreCount() const { return Count() - WorksCount(); }
    TStockPriceClass* GetWorksClass(int i) const { return GetClassByIndex(i); }
    TStockPriceClass* GetStoreClass(int i) const { return GetClassByIndex(WorksCount() + i); }
    virtual TStockPriceClass* IndicatorClass() const { return GetClassByIndex(0); }
    // The class of an animal of sex sx, age in months, age class ac (1 R1, 2 R2, 3 MA) and sale
    // channel; nullptr when the group has none.
    virtual TStockPriceClass* FindClass(TSexType sx, float age, int ac, bool Works) const = 0;
    // Moves the price calendar to twelve months from an October; the kinds add their data.
    virtual void InitialiseWithData();

    // Grid rows: a heading, the works classes, a heading, the store classes.
    int RowCount() const { return WorksCount() + StoreCount() + 2; }
    TStockPriceClass* GetRowClass(int i) const;

    TSaleCharges& Charges() const { return *FCharges; }
    TStockPriceClass* SampleClass() const { return FSampleClass; }
    void SetSampleClass(TStockPriceClass* c) { FSampleClass = c; }
    std::int32_t SampleMonthCode() const { return FSampleMonthCode; }
    void SetSampleMonthCode(std::int32_t code) { FSampleMonthCode = code; }
    // "<caption>, <mmm yy>, <weight> kg Cwt, Works" (or " kg Lwt, Store"); empty without a sample.
    std::string SampleString() const;
    const std::string& LwtFormat() const { return FLwtFormat; }
    // The base indicator as "0.00".
    std::string QAString() const;
    // The owning price set's calendar; the farm's outside a price set; nullptr outside both.
    TCalendar* PriceCal() const;

    bool LongTermOnly() const;
    void SetLongTermOnly(bool on);
    float BaseIndicator() const;
    void SetBaseIndicator(float x);

    // Seasonal factors.
    float GetLTSeasonal(int m) const;
    void SetLTSeasonal(int m, float x);
    float GetSeasonal(std::int32_t c) const;
    void SetSeasonal(std::int32_t c, float x);
    bool GetHasSeasonal(std::int32_t c) const;
    // Indicators and market factors.
    float GetRawIndicator(std::int32_t c) const;
    void SetRawIndicator(std::int32_t c, float x);
    float GetRawMarket(std::int32_t c) const;
    void SetRawMarket(std::int32_t c, float x);
    float GetIndicator(std::int32_t c) const;
    void SetIndicator(std::int32_t c, float x);
    float GetMarket(std::int32_t c) const;
    void SetMarket(std::int32_t c, float x);
    bool GetHasIndicator(std::int32_t c) const;
    bool GetHasMarket(std::int32_t c) const;
    std::int32_t EarliestDataMonth() const;
    std::int32_t InitialCode() const;
    float InitialRawIndicator() const;
    void SetInitialRawIndicator(float x);
    std::int32_t FirstIndicatorMonth() const;
    std::int32_t LastIndicatorMonth() const;
    std::int32_t FirstRelativityMonth() const;
    std::int32_t LastRelativityMonth() const;
    float SeasonalTot() const;
    float LTSeasonalTot() const;
    float AvgIndicator1() const;

    // Clears every class.
    void Clear();
    // The sale charges and the base indicator times Proportion.
    void Scale(float Proportion);
    void DropBefore(std::int32_t ACode, bool AIndicators, bool ARelativities);
    void DropAfter(std::int32_t ACode, bool AIndicators, bool ARelativities);

    // Conversions of older files. To the seasonal format: the entered relativities become the
    // long-term ones, the indicator class's give the long-term seasonal factors, and every
    // relativity is made relative to them. Stabilising: a month with an indicator but no
    // seasonal factor gets the long-term factor then in force.
    void ConvertToSeasonalFormat();
    void StabiliseIndicators();
    // The initial raw indicator becomes the mean price of the old schedule's band of the
    // indicator class's sample weight; nothing without that band.
    void EstablishIndicatorPrice(const TOldSchedule& AOldWorks);
    // Takes over the source's sale charges and indicator series by the generic assign.
    void assignChargesAndIndicators(TStockPriceGroup& source);

    // Any change below the group drops the cached walk.
    void Change() override;
    void Undo(double backTo) override;
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;
    // Legacy body: charges, indicators, LongTermOnly, base indicator, seasonal and market
    // series, long-term seasonal factors, the classes. Before 6211 an old base price comes
    // first and the indicators (after 6208) are percentages of it, converted over the farm's
    // run; up to 6357 the base indicator is the earliest entered indicator's price.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    // Stores at the month before the run the seasonal factor, raw market and raw indicator in
    // force there, then drops earlier values unless the farm is a reference farm or the group
    // lies outside a price set; the size agrees.
    void WriteStream2(MemoryStream& s) override;
    std::size_t Size() const override;

protected:
    TStockPriceClass* AddClass(std::string caption, float sampleWt, bool works);
    void SetWorksCount(int n) { FWorksCount = n; }
    void SetLwtFormat(std::string format) { FLwtFormat = std::move(format); }
    // Sets the long-term seasonal factor and then each class's long-term relativity for the
    // calendar month of each display month; divide makes the values relative to the factor.
    void SetLongTermData(const float (&seasonal)[12], const std::vector<const double*>& rows,
                         bool divide);
    void SetBuiltInCharges(float purchaseTransport, float killCharge);

private:
    void prepareWrite();
    void touchWalk() const;
    float flatRaw(std::int32_t c) const;

    std::unique_ptr<TSaleCharges> FCharges;
    std::unique_ptr<TMonthlyCashSingle> FIndicators;
    std::unique_ptr<TMonthlySingle> FSeasonal;
    std::unique_ptr<TMonthlySingle> FMarket;
    std::unique_ptr<TUndoSingleArray12> FLTSeasonal;
    std::unique_ptr<TFarmCashSingle> FBaseIndicator;
    std::unique_ptr<TUndoBoolean> FLongTermOnly;
    std::vector<std::unique_ptr<TStockPriceClass>> FClasses;
    int FWorksCount = 0;
    TStockPriceClass* FSampleClass = nullptr;
    std::int32_t FSampleMonthCode = 0;
    std::string FLwtFormat = "0";

    // The raw indicators from the earliest data month on, as far as asked.
    mutable bool FWalkValid = false;
    mutable std::int32_t FWalkStart = 0;
    mutable std::vector<float> FWalk;
};

}  // namespace verdane
