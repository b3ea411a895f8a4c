#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TNBData;
class TPlan;

// One month of the farm's nitrogen balance, kg N divided by the fill's denominator.
class TNBPeriod {
public:
    explicit TNBPeriod(TNBData& data) : m_data(data) {}
    TNBPeriod(const TNBPeriod&) = delete;
    TNBPeriod& operator=(const TNBPeriod&) = delete;

    float Fert = 0.0f;
    float SuppIn = 0.0f;
    float SuppOut = 0.0f;
    float Milk = 0.0f;
    float LwtIn = 0.0f;
    float LwtOut = 0.0f;
    // Inclusive day numbers.
    std::int32_t StartDate = 0;
    std::int32_t EndDate = 0;
    std::int32_t MonthCode = 0;
    std::int32_t SubCode = 0;

    TNBData& Data() const { return m_data; }
    std::int32_t Days() const { return EndDate - StartDate + 1; }
    // Formed in double, returned as float.
    float TotalIn() const;
    float TotalOut() const;
    float Net() const;
    // Plot bounds: a ninth of the larger side (1 when both are 0) above the inflow, and below
    // the net when it is negative, else below 0.
    float Margin() const;
    float Max() const;
    float Min() const;

    // The six amounts.
    void Clear();
    void IncFrom(const TNBPeriod& other);

private:
    double totalIn() const;
    double totalOut() const;
    double margin() const;

    TNBData& m_data;
};

class TNBPeriodList {
public:
    explicit TNBPeriodList(TNBData& data) : m_data(data) {}
    ~TNBPeriodList() { Clear(); }
    TNBPeriodList(const TNBPeriodList&) = delete;
    TNBPeriodList& operator=(const TNBPeriodList&) = delete;

    TNBData& Data() const { return m_data; }
    TNBPeriod& Add();
    // Frees the periods from the last to the first.
    void Clear();
    int Count() const { return static_cast<int>(FList.size()); }
    // nullptr outside the list.
    TNBPeriod* GetPeriod(int index) const;
    TNBPeriod* GetByDate(std::int32_t day) const;
    // The sub-code is not compared.
    TNBPeriod* GetByCode(std::int32_t monthCode) const;

private:
    TNBData& m_data;
    std::vector<std::unique_ptr<TNBPeriod>> FList;
};

// The nitrogen entering and leaving a plan by month of the display range, and over the range.
// Built on demand and never stored.
class TNBData {
public:
    TNBData() : Months(*this), Display(*this) {}
    TNBData(const TNBData&) = delete;
    TNBData& operator=(const TNBData&) = delete;

    TNBPeriodList Months;
    TNBPeriod Display;
    std::string Name;
    // Supplements moved in the range whose crude protein is not defined, and one's name.
    std::int32_t MissingCP = 0;
    std::string MissingCPName;

    void Clear();
    // Unit -1 is every farm unit; it filters the mobs and blocks only. A denominator of 0
    // counts as 1.
    void FillFromPlan(TPlan& plan, std::int32_t unit, float denominator);
};

}  // namespace verdane
