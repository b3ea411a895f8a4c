#pragma once

#include "model/DataNode.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

class TCalendar;
class TEnterprise;
class TMob;
class TPlan;
class TProdData;
class TProdPeriod;
class TProdPeriodList;
class TSpeciesGroup;
enum class TSpecies : std::uint8_t;

// One amount of a production reconciliation: head or kilograms for all the animals counted.
class TProdValue : public TDataNode {
public:
    explicit TProdValue(TDataParent parent) : TDataNode(parent) {}

    float Value() const { return FValue; }
    void SetValue(float value) { FValue = value; }
    float V() const { return FValue; }
    void SetV(float value) { FValue = value; }
    // Halves to even.
    std::int32_t AsInt() const;
    // Summed in double, kept as float.
    void Inc(float amount);

    void Clear() override { FValue = 0.0f; }
    // An empty rest gives the value; any word below it is not found.
    bool StringByName(std::string_view key, std::string& output) const override;
    // The prefix alone, compact or not.
    void ListAllColumns(std::ostream& file, std::string_view prefix, std::string_view filter,
                        bool compact) const override;

private:
    float FValue = 0.0f;
};

// The twelve amounts of one quantity over a period, from the opening through the flows to the
// closing. Owns its values; its parent is the period that owns it.
class TProdField : public TDataNode {
public:
    // Child order, which is also the key grammar's.
    enum Child : int {
        chInitial,
        chBought,
        chTrIn,
        chWeanIn,
        chFound,
        chDied,
        chLost,
        chSold,
        chShear,
        chTrOut,
        chWeanOut,
        chFinal,
        ChildCount
    };
    // The event walk's value indexes (GetByIndex), another order than the children's.
    enum ValueIndex : int {
        viInitial = 0,
        viBought = 1,
        viTrIn = 2,
        viWeanIn = 3,
        viDied = 4,
        viSold = 5,
        viTrOut = 6,
        viWeanOut = 7,
        viFinal = 8,
        viLost = 9,
        viFound = 10,
        viShear = 11
    };

    explicit TProdField(const TProdPeriod* period);
    ~TProdField() override;

    int GetChildCount() const override { return ChildCount; }
    std::string GetChildName(int index) const override;
    TDataNode* GetChild(int index) const override;

    TProdValue& Value(Child child) const { return *FValues[static_cast<std::size_t>(child)]; }
    TProdValue& Initial() const { return Value(chInitial); }
    TProdValue& Bought() const { return Value(chBought); }
    TProdValue& TrIn() const { return Value(chTrIn); }
    TProdValue& WeanIn() const { return Value(chWeanIn); }
    TProdValue& Found() const { return Value(chFound); }
    TProdValue& Died() const { return Value(chDied); }
    TProdValue& Lost() const { return Value(chLost); }
    TProdValue& Sold() const { return Value(chSold); }
    TProdValue& Shear() const { return Value(chShear); }
    TProdValue& TrOut() const { return Value(chTrOut); }
    TProdValue& WeanOut() const { return Value(chWeanOut); }
    TProdValue& Final() const { return Value(chFinal); }
    // By the walk's value index; nullptr outside 0 to 11.
    TProdValue* GetByIndex(int index) const;

    // Derived on every read, with the owning data's ValueDeaths and ValueLostFound (both off
    // when the field belongs to no data).
    float Incoming() const;
    float Outgoing() const;
    float Start() const;
    // Final less Start; below 0.01 either way it is exactly 0.
    float Gain() const;
    bool Any() const;
    TProdData* OwnerData() const;

private:
    const TProdPeriod* m_period;
    std::array<std::unique_ptr<TProdValue>, ChildCount> FValues;
};

// A month, a ten-day third or the display range, with its six quantities. Owned by a period list
// or, as the display period, by the data themselves; a plain owner, so the node has no parent.
class TProdPeriod : public TDataNode {
public:
    enum Child : int { chLiveWt, chCarcWt, chWoolWt, chVelvWt, chWeight, chNumber, ChildCount };

    explicit TProdPeriod(TProdData& owner);
    explicit TProdPeriod(TProdPeriodList& owner);
    ~TProdPeriod() override;

    int GetChildCount() const override { return ChildCount; }
    std::string GetChildName(int index) const override;
    TDataNode* GetChild(int index) const override;

    // Inclusive day numbers; all four are 0 for the display period.
    std::int32_t StartDate = 0;
    std::int32_t EndDate = 0;
    std::int32_t MonthCode = 0;
    // 0 the whole month, 1 to 3 a third.
    std::int32_t SubCode = 0;

    TProdField& Field(Child child) const { return *FFields[static_cast<std::size_t>(child)]; }
    TProdField& LiveWt() const { return Field(chLiveWt); }
    TProdField& CarcWt() const { return Field(chCarcWt); }
    TProdField& WoolWt() const { return Field(chWoolWt); }
    TProdField& VelvWt() const { return Field(chVelvWt); }
    TProdField& Weight() const { return Field(chWeight); }
    TProdField& Number() const { return Field(chNumber); }

    TProdData* OwnerData() const;
    // Adds other's values field by field: its Initial only when first, its Final only when last,
    // the flows between them always.
    void IncFrom(const TProdPeriod& other, bool isFirst, bool isLast);

private:
    TProdData* m_data = nullptr;
    TProdPeriodList* m_list = nullptr;
    std::array<std::unique_ptr<TProdField>, ChildCount> FFields;
};

// Owns its periods, in the order added.
class TProdPeriodList {
public:
    explicit TProdPeriodList(TProdData& data) : m_data(data) {}
    ~TProdPeriodList() { Clear(); }
    TProdPeriodList(const TProdPeriodList&) = delete;
    TProdPeriodList& operator=(const TProdPeriodList&) = delete;

    TProdData& Data() const { return m_data; }
    TProdPeriod& Add();
    // Frees the periods from the last to the first.
    void Clear();
    int Count() const { return static_cast<int>(FList.size()); }
    // nullptr outside the list.
    TProdPeriod* GetPeriod(int index) const;
    // The first period holding the day, or nullptr.
    TProdPeriod* GetByDate(std::int32_t day) const;
    // The first period of the month code and sub-code, or nullptr.
    TProdPeriod* GetByCode(std::int32_t monthCode, std::int32_t subCode) const;

private:
    TProdData& m_data;
    std::vector<std::unique_ptr<TProdPeriod>> FList;
};

// Livestock production accounting of a mob, an enterprise, a species group or a plan: each
// month's and each third's opening, flows and closing of heads and weights, taken from the herd
// run's events, and the display range as one period. Built on demand and never stored; after a
// fill it holds numbers only, no link to the model.
class TProdData {
public:
    TProdData();
    ~TProdData();
    TProdData(const TProdData&) = delete;
    TProdData& operator=(const TProdData&) = delete;

    TProdPeriodList Months;
    TProdPeriodList SubMonths;
    TProdPeriod Display;

    bool ValueDeaths = false;
    bool ValueLostFound = false;
    bool UseModelWts = false;
    bool InclAdult = true;
    // Kept for the production screen; the accounting does not read it.
    bool InclMinor = true;
    // What "Weight" collects: 0 and 2 carcass weight, 1 live weight, 3 fleece and 4 velvet
    // weight (which no event carries, so nothing).
    std::uint8_t Code = 0;
    std::string Name;
    // Periods over the run range instead of the display range.
    bool KPIExtract = false;

    // Each fill starts from scratch on the filled object's calendar; unit -1 is every farm unit.
    // Mobs grazed off the farm are left out unless off-farm animals are included.
    void FillFromMob(TMob& mob, std::int32_t unit, bool inclOffFarm);
    void FillFromEnterprise(TEnterprise& enterprise, std::int32_t unit, bool inclOffFarm);
    void FillFromPlan(TPlan& plan, std::int32_t unit, bool inclOffFarm);
    void FillFromGroup(TSpeciesGroup& group, std::int32_t unit, bool inclOffFarm);
    // The plan's enterprises of one species only.
    void FillFromPlan1(TPlan& plan, std::int32_t unit, TSpecies species, bool inclOffFarm);

    // Display rebuilt from the months of the calendar's display range.
    void BuildDisplay(const TCalendar& cal);
    void Clear();
    void BuildPeriods(const TCalendar& cal);

    // Runs the mob's herd run if needed, then walks its events into the months (sub-month
    // openings and closings left out) and into the thirds.
    void AddMob(TMob& mob, std::int32_t unit, bool inclOffFarm);
    void AddMobEvents(TMob& mob, TProdPeriodList& list, std::int32_t unit, bool skipSubMonth,
                      bool inclOffFarm);

private:
    void BuildMonths(const TCalendar& cal);
    void BuildSubMonths(const TCalendar& cal);
    void addEnterprise(TEnterprise& enterprise, std::int32_t unit, bool inclOffFarm);
    // Adds to the value of the walk's index of Number, LiveWt, CarcWt and, by Code, Weight.
    void addTo(TProdPeriod& period, int valueIndex, float number, float liveWt,
               float carcassWt) const;
};

}  // namespace verdane
