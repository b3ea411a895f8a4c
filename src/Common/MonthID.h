#pragma once

#include <cstdint>
#include <string>

namespace verdane {

// A free-standing month code with a sub-code (0 whole month, 1 to 3 a ten-day part) that a
// month selector steps by whole months or by ten-day parts and captions for the user.
// Its date properties raise ConvertError while the month part of the code is not 1 to 12.
class TMonthID {
public:
    std::int32_t Code() const { return FCode; }
    void SetCode(std::int32_t value) { FCode = value; }
    std::int32_t SubCode() const { return FSubCode; }
    void SetSubCode(std::int32_t value) { FSubCode = value; }

    std::int32_t Year() const;
    void SetYear(std::int32_t value);
    std::int32_t Month() const;
    void SetMonth(std::int32_t value);

    // Integer day numbers; 0 for a sub-code outside 0 to 3.
    std::int32_t StartDate() const;
    std::int32_t EndDate() const;
    std::int32_t Days() const;

    std::string MonthLabel() const;  // "mmmm yy"
    std::string SubLabel() const;    // "Whole Month", "1-10", "11-20" or "21-<last day>"
    std::string Label1() const;      // "<SubLabel> <MonthLabel>" for a part, else MonthLabel

    // A whole month steps by months; a part steps through the parts and into the next or
    // previous month. A sub-code outside 0 to 3 leaves the identifier unchanged.
    void Next();
    void Prev();

    // Takes year and month of a date-time; the sub-code follows its day only when tenDaily.
    void SetFromDate(double date, bool tenDaily);

private:
    std::int32_t FCode = 0;
    std::int32_t FSubCode = 0;
};

}  // namespace verdane
