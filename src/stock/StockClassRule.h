#pragma once

#include <string>
#include <string_view>

namespace verdane {

class TStockClassLine;

// One class of a scheme line: its name and the calendar month (1..12) in which an animal enters
// it. The first rule of a line is the class at birth; its month is never used.
class TStockClassRule {
public:
    explicit TStockClassRule(TStockClassLine* AParent) : FParent(AParent) {}

    int Month() const { return FMonth; }
    void SetMonth(int month) { FMonth = month; }
    const std::string& NewStockClass() const { return FNewStockClass; }
    void SetNewStockClass(std::string name) { FNewStockClass = std::move(name); }

    // The month as two digits, "00" for the first rule of a line, then the class name:
    // "07R2 Heifer", "00Heifer Calf".
    std::string AsString() const;
    // The class name from the third character on (at most 99 characters); the month 7 for the
    // first rule of a line, else the number in the first two characters. Raises ConvertError,
    // changing nothing, when those are not a whole number.
    void SetAsString(std::string_view text);
    // The month's full name in the process-wide format settings; empty outside 1..12.
    std::string MonthAsString() const;
    // The month whose full name is the text; unchanged when none is.
    void SetMonthAsString(std::string_view text);
    // The owning scheme is locked.
    bool Locked() const;
    TStockClassLine* Parent() const { return FParent; }

private:
    bool isFirst() const;

    int FMonth = 7;
    std::string FNewStockClass;
    TStockClassLine* FParent;
};

}  // namespace verdane
