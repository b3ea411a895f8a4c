#pragma once

#include "indicators/GHGCalculators.h"
#include "model/DataNode.h"
#include "model/SimpleField.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

class TAggregatePlan;
class TCalendar;
class TEnterprise;
class TFarmData;
class TFarmObject;
class TMob;
class TMobPeriodSet;
class TPeriodList;
class TPlan;
class TProdData;
class TProdPeriod;
class TSpeciesGroup;
class TStockPeriodSet;
class TGHData;
class TGHPeriod;
class TGHPeriodList;
class TNitrogen;
class TPastoralBlock;

// One emission amount: the gas ("Raw") and its CO2 equivalent ("CO2E"). Per head it divides by
// its own species code.
class TGHGField : public TDataNode {
public:
    enum Child : int { chRaw, chCO2E, ChildCount };

    explicit TGHGField(const TDataNode* parent, char speciesCode = 'H');

    int GetChildCount() const override { return ChildCount; }
    std::string GetChildName(int index) const override;
    TDataNode* GetChild(int index) const override;

    TSimpleField& Raw() const { return FRaw; }
    // The stored equivalent here; the gas kinds recompute it from the raw total on every read.
    virtual TSimpleField& CO2E() const { return FCO2E; }
    char SpeciesCode() const { return FSpeciesCode; }
    void SetSpeciesCode(char code) { FSpeciesCode = code; }

    void Inc(float amount) { FRaw.SetTotal(FRaw.Total() + amount); }
    TSimpleField& ByCode(bool co2e) const { return co2e ? CO2E() : Raw(); }
    void Clear() override;
    // 'H' is asked as the species code; the rest as the base node does.
    float GetDenom(char code) const override;

protected:
    // Stores the raw total times the factor as the equivalent and returns it.
    TSimpleField& co2eOf(float factor) const;

private:
    mutable TSimpleField FRaw;
    mutable TSimpleField FCO2E;
    char FSpeciesCode;
};

class TCO2Field : public TGHGField {
public:
    using TGHGField::TGHGField;
    TSimpleField& CO2E() const override { return co2eOf(1.0f); }
};

class TCH4Field : public TGHGField {
public:
    using TGHGField::TGHGField;
    TSimpleField& CO2E() const override { return co2eOf(25.0f); }
};

class TN2OField : public TGHGField {
public:
    using TGHGField::TGHGField;
    TSimpleField& CO2E() const override { return co2eOf(298.0f); }
};

// The emissions of one period, by source and pathway, and the plain values of the last mob
// computed for it. Days, dates and denominators come from its period and its data set.
class TGHPeriodData : public TDataNode {
public:
    enum Child : int {
        chEntericCH4,
        chManureCH4,
        chAnaerobicCH4,
        chTotalCH4,
        chSheepCH4,
        chBeefCH4,
        chDeerCH4,
        chDairyCH4,
        chSheepN2O,
        chBeefN2O,
        chDeerN2O,
        chDairyN2O,
        chFertiliserN2O,
        chDirectN2O,
        chVolatileN2O,
        chLeachingN2O,
        chManureN2O,
        chAnaerobicN2O,
        chTotalN2O,
        chHydrolysisCO2,
        chTotal,
        chUrineD,
        chUrineV,
        chUrineL,
        chDungD,
        chDungV,
        chDungL,
        chLagoonV,
        chOrganicD,
        chOrganicV,
        chOrganicL,
        chUreaD,
        chUreaV,
        chUreaL,
        chNonUreaD,
        chNonUreaV,
        chNonUreaL,
        ChildCount
    };

    explicit TGHPeriodData(const TGHPeriod& period);
    ~TGHPeriodData() override;

    int GetChildCount() const override { return ChildCount; }
    std::string GetChildName(int index) const override;
    // The totals of methane, nitrous oxide and of all three gases are recomputed on the read.
    TDataNode* GetChild(int index) const override;
    TGHGField& Field(Child child) const;

    TGHGField& EntericCH4() const { return Field(chEntericCH4); }
    TGHGField& ManureCH4() const { return Field(chManureCH4); }
    TGHGField& AnaerobicCH4() const { return Field(chAnaerobicCH4); }
    TGHGField& TotalCH4() const { return Field(chTotalCH4); }
    TGHGField& SheepCH4() const { return Field(chSheepCH4); }
    TGHGField& BeefCH4() const { return Field(chBeefCH4); }
    TGHGField& DeerCH4() const { return Field(chDeerCH4); }
    TGHGField& DairyCH4() const { return Field(chDairyCH4); }
    TGHGField& SheepN2O() const { return Field(chSheepN2O); }
    TGHGField& BeefN2O() const { return Field(chBeefN2O); }
    TGHGField& DeerN2O() const { return Field(chDeerN2O); }
    TGHGField& DairyN2O() const { return Field(chDairyN2O); }
    TGHGField& FertiliserN2O() const { return Field(chFertiliserN2O); }
    TGHGField& DirectN2O() const { return Field(chDirectN2O); }
    TGHGField& VolatileN2O() const { return Field(chVolatileN2O); }
    TGHGField& LeachingN2O() const { return Field(chLeachingN2O); }
    TGHGField& ManureN2O() const { return Field(chManureN2O); }
    TGHGField& AnaerobicN2O() const { return Field(chAnaerobicN2O); }
    TGHGField& TotalN2O() const { return Field(chTotalN2O); }
    TGHGField& HydrolysisCO2() const { return Field(chHydrolysisCO2); }
    TGHGField& Total() const { return Field(chTotal); }
    TGHGField& UrineD() const { return Field(chUrineD); }
    TGHGField& UrineV() const { return Field(chUrineV); }
    TGHGField& UrineL() const { return Field(chUrineL); }
    TGHGField& DungD() const { return Field(chDungD); }
    TGHGField& DungV() const { return Field(chDungV); }
    TGHGField& DungL() const { return Field(chDungL); }
    TGHGField& LagoonV() const { return Field(chLagoonV); }
    TGHGField& OrganicD() const { return Field(chOrganicD); }
    TGHGField& OrganicV() const { return Field(chOrganicV); }
    TGHGField& organicL() const { return Field(chOrganicL); }
    TGHGField& UreaD() const { return Field(chUreaD); }
    TGHGField& UreaV() const { return Field(chUreaV); }
    TGHGField& UreaL() const { return Field(chUreaL); }
    TGHGField& NonUreaD() const { return Field(chNonUreaD); }
    TGHGField& NonUreaV() const { return Field(chNonUreaV); }
    TGHGField& NonUreaL() const { return Field(chNonUreaL); }

    // Fertiliser nitrogen applied in the period, summed.
    float NUrea = 0.0f;
    float NNonUrea = 0.0f;
    // The stock inputs and nitrogen flows of the period's mobs: the kind of stock and the dates
    // of the last mob computed, the rest summed over the mobs.
    TSpecies Species = TSpecies::spSheep;
    bool IsLamb = false;
    std::int32_t Month = 0;
    std::int32_t Year = 0;
    std::int32_t Days = 0;
    float HeadCount = 0.0f;
    float DMEaten = 0.0f;
    float MEEaten = 0.0f;
    float LWGain = 0.0f;
    float FWGain = 0.0f;
    float VWGain = 0.0f;
    float MilkProtein = 0.0f;
    float FaecalDM = 0.0f;
    float FaecalDMAnaerobic = 0.0f;
    float NIntake = 0.0f;
    float NLWG = 0.0f;
    float NProduct = 0.0f;
    float NExcreted = 0.0f;
    float NUrine = 0.0f;
    float NDung = 0.0f;
    float NLagoon = 0.0f;
    std::int32_t MonthCode = 0;
    std::int32_t SubCode = 0;

    // The fields' totals, not the plain values.
    void Clear() override;
    // Adds every raw total and every stored equivalent of the other period's fields.
    void IncFrom(const TGHPeriodData& other);
    // The summed stock values but the head count, in declaration order from DMEaten.
    static constexpr std::size_t StockSumCount = 15;
    using TStockSums = std::array<float, StockSumCount>;
    TStockSums StockSums() const;
    void IncStock(const TStockSums& add);
    // Zeroes the summed stock values and the head count.
    void ClearStock();

    float GetDays() const override;
    double GetStartDate() const override;
    double GetEndDate() const override;
    // Asked of the data set's operand over the period for its farm unit; 0 without an operand.
    float GetDenom(char code) const override;
    // The root of its fields, with no parent node: the grazing denominator of its period.
    float GetGrazeArea(TPeriodPos position) const override;

private:
    void recompute(int index) const;
    // The summed stock values, in the order of TStockSums.
    std::array<float*, StockSumCount> stockFields();

    const TGHPeriod& m_period;
    std::array<std::unique_ptr<TGHGField>, ChildCount> FFields;
};

// A month, a ten-day third or the display range.
class TGHPeriod {
public:
    explicit TGHPeriod(TGHData& data);
    explicit TGHPeriod(TGHPeriodList& list);
    TGHPeriod(const TGHPeriod&) = delete;
    TGHPeriod& operator=(const TGHPeriod&) = delete;

    TGHPeriodData Data;
    std::int32_t StartDate = 0;
    std::int32_t EndDate = 0;
    std::int32_t MonthCode = 0;
    // 0 for a month, 1 to 3 for a third.
    std::int32_t SubCode = 0;

    std::int32_t Days() const { return EndDate - StartDate + 1; }
    // Sets the inclusive range and gives its day count to the data.
    void SetRange(std::int32_t startDate, std::int32_t endDate);
    TGHData* OwnerData() const;

private:
    TGHData* m_data = nullptr;
    TGHPeriodList* m_list = nullptr;
};

class TGHPeriodList {
public:
    explicit TGHPeriodList(TGHData& data) : m_data(data) {}
    ~TGHPeriodList() { Clear(); }
    TGHPeriodList(const TGHPeriodList&) = delete;
    TGHPeriodList& operator=(const TGHPeriodList&) = delete;

    TGHData& Data() const { return m_data; }
    TGHPeriod& Add();
    // Frees the periods from the last to the first.
    void Clear();
    int Count() const { return static_cast<int>(FList.size()); }
    // nullptr outside the list.
    TGHPeriod* GetPeriod(int index) const;
    TGHPeriod* GetByDate(std::int32_t day) const;
    TGHPeriod* GetByCode(std::int32_t monthCode, std::int32_t subCode) const;

private:
    TGHData& m_data;
    std::vector<std::unique_ptr<TGHPeriod>> FList;
};

// What a data set was filled from, of which its periods ask their denominators: a farm object,
// or the combined plan of all open farms. At most one of the two is set; none before a fill.
class TGHOperand {
public:
    TGHOperand() = default;
    explicit TGHOperand(TFarmObject* object) : m_object(object) {}
    explicit TGHOperand(TAggregatePlan* combined) : m_combined(combined) {}

    TFarmObject* FarmObject() const { return m_object; }
    TAggregatePlan* Combined() const { return m_combined; }
    bool Any() const { return m_object || m_combined; }
    // The denominator over the days for the farm unit; 0 without an operand.
    float GetDenom(char code, std::int32_t day1, std::int32_t day2, int farmlet) const;

private:
    TFarmObject* m_object = nullptr;
    TAggregatePlan* m_combined = nullptr;
};

// Greenhouse gas emissions of a mob, an enterprise, a species group, a plan, a pastoral block or
// all open farms by month, third and display range, from the solved plans. Built on demand and
// never stored.
class TGHData {
public:
    TGHData();
    ~TGHData();
    TGHData(const TGHData&) = delete;
    TGHData& operator=(const TGHData&) = delete;

    TGHPeriodList Months;
    TGHPeriodList SubMonths;
    TGHPeriod Display;
    // Periods over the run range instead of the display range.
    bool KPIExtract = false;
    std::string Name;
    // The object filled; denominators are asked of it.
    TGHOperand Operand;
    std::int32_t Farmlet = -1;
    std::int32_t UnknownFerts = 0;

    TGHGFert& FertCalc() { return FFert; }
    TGHGStock& StockCalc() { return FStock; }

    // Each fill starts from scratch on the filled object's calendar; unit -1 is every farm unit.
    // The mob whatever its ownership.
    void FillFromMob(TMob& mob, std::int32_t unit);
    // The mobs not grazed off.
    void FillFromEnterprise(TEnterprise& enterprise, std::int32_t unit);
    void FillFromGroup(TSpeciesGroup& group, std::int32_t unit);
    // The mobs not grazed off, then the fertiliser of every pastoral block.
    void FillFromPlan(TPlan& plan, std::int32_t unit);
    // The enterprises of one species only, without fertiliser.
    void FillFromPlan1(TPlan& plan, std::int32_t unit, TSpecies species);
    // The block's fertiliser only.
    void FillFromBlock(TPastoralBlock& block, std::int32_t unit);
    // The working plan of every open farm in list order, its mobs not grazed off and its
    // pastoral blocks, for all units over the root calendar; the denominators are the combined
    // plan's.
    void FillFromAllFarms(TFarmData& root);

    // Display rebuilt from the months of the calendar's display range.
    void BuildDisplay(const TCalendar& cal);
    void BuildPeriods(const TCalendar& cal);
    void Clear();

    // Nothing for a block outside the selected unit; else each nitrogen event into its month
    // and its third. Events of unknown type are counted whether or not a period holds them.
    void AddBlock(TPastoralBlock& block, std::int32_t unit);
    // The event's urea and other parts into the period.
    void AddNitrogen(const TNitrogen& event, TGHPeriodData& data);
    // Runs the plan's model and the mob's herd run, copying the pasture quality eaten into the
    // mob's stock periods, then adds its months and its thirds.
    void AddMob(const TCalendar& cal, TMob& mob, std::int32_t unit);
    // Fills the mob's production data set for the unit first; it is freed also when an error
    // passes.
    void AddMobPeriods(const TCalendar& cal, TMob& mob, TGHPeriodList& list, std::int32_t unit,
                       bool months);
    // The same from a production data set filled already (AddMob fills one for both lists).
    void AddMobPeriods(const TCalendar& cal, TMob& mob, TGHPeriodList& list, std::int32_t unit,
                       bool months, const TProdData& production);
    void AddStockPeriod(TMob& mob, TMobPeriodSet& mobSet, TStockPeriodSet& stockSet,
                        const TProdPeriod& production, TGHPeriod& period);

private:
    void BuildMonths(const TCalendar& cal);
    void BuildSubMonths(const TCalendar& cal);
    void addEnterprise(const TCalendar& cal, TEnterprise& enterprise, std::int32_t unit);
    void addBlocks(TPlan& plan, std::int32_t unit);
    void finishFill(const TCalendar& cal, std::string name, TGHOperand operand, std::int32_t unit);

    TGHGFert FFert;
    TGHGStock FStock;
};

// An owning list of data sets.
class TGHDataList {
public:
    TGHDataList() = default;
    ~TGHDataList() { Clear(); }
    TGHDataList(const TGHDataList&) = delete;
    TGHDataList& operator=(const TGHDataList&) = delete;

    TGHData& Add();
    // Frees from the last to the first.
    void Clear();
    int Count() const { return static_cast<int>(FList.size()); }
    // nullptr outside the list.
    TGHData* GetData(int index) const;

private:
    std::vector<std::unique_ptr<TGHData>> FList;
};

}  // namespace verdane
