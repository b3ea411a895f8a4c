#pragma once

#include <memory>
#include <string>
#include <vector>

namespace verdane {

// One month of the calendar drop-down.
class TCalMonth {
public:
    TCalMonth(int year, int month) : FYear(year), FMonth(month) {}
    int Year() const { return FYear; }
    int Month() const { return FMonth; }
    // The first day of the month.
    double StartDate() const;
    int Days() const;
    // The first day as "mmmm yyyy".
    std::string AsString() const;
    double GetDateByDay(int day) const { return StartDate() + day - 1; }

private:
    int FYear;
    int FMonth;
};

// The months the calendar's scroll bar steps through, and the one shown (SelIndex, clamped into
// the list by Sel).
class TCalMonthList {
public:
    TCalMonth& Add(int year, int month);
    // Every month from date1's to date2's when date2 >= date1 and date1 is not 0, SelIndex at
    // selDate's month when it is among them (else left as it was); otherwise only selDate's
    // month. Whole day numbers.
    void Build(int date1, int date2, int selDate);
    void Clear() { m_months.clear(); }
    int Count() const { return static_cast<int>(m_months.size()); }
    const TCalMonth& GetMonth(int index) const {
        return *m_months.at(static_cast<std::size_t>(index));
    }
    int SelIndex() const { return FSelIndex; }
    void SetSelIndex(int index) { FSelIndex = index; }
    // Clamps SelIndex into the list first; the list must not be empty.
    const TCalMonth& Sel();

private:
    std::vector<std::unique_ptr<TCalMonth>> m_months;
    int FSelIndex = 0;
};

}  // namespace verdane
