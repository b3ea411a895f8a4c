/*
 * Keeps a month as one number, year times 100 plus month, beside a sub-code, and works out dates,
 * lengths and captions from that pair on demand. Nothing is cached, so the setters and steps only
 * rewrite the two numbers. Day numbers come from the month code functions, and the captions format
 * those day numbers.
 */
#include "Common/MonthID.h"

#include "Common/MonthCode.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatDateTime.h"

namespace verdane {

std::int32_t TMonthID::Year() const {
    return FCode / 100;
}

void TMonthID::SetYear(std::int32_t value) {
    // The old month is read before the code is replaced: 202403 with year 2025 gives 3 + 202500 =
    // 202503.
    FCode = Month() + value * 100;
}

std::int32_t TMonthID::Month() const {
    return FCode % 100;
}

void TMonthID::SetMonth(std::int32_t value) {
    FCode = value + Year() * 100;
}

std::int32_t TMonthID::StartDate() const {
    return SubMonthStartDateInt(FCode, FSubCode);
}

std::int32_t TMonthID::EndDate() const {
    return SubMonthEndDateInt(FCode, FSubCode);
}

std::int32_t TMonthID::Days() const {
    switch (FSubCode) {
        case 0:
        case 3:
            // Both end days count, hence the + 1: the last part of February 2024 has 29 - 21 + 1 =
            // 9 days.
            return EndDate() - StartDate() + 1;
        case 1:
        case 2:
            return 10;
        default:
            return 0;
    }
}

std::string TMonthID::MonthLabel() const {
    return FormatDateTime("mmmm yy", StartDate());
}

std::string TMonthID::SubLabel() const {
    switch (FSubCode) {
        case 0:
            return "Whole Month";
        case 1:
            return "1-10";
        case 2:
            return "11-20";
        case 3:
            return "21-" + FormatDateTime("d", EndDate());
        default:
            return {};
    }
}

std::string TMonthID::Label1() const {
    if (FSubCode >= 1 && FSubCode <= 3) return SubLabel() + " " + MonthLabel();
    return MonthLabel();
}

void TMonthID::Next() {
    switch (FSubCode) {
        case 1:
        case 2:
            ++FSubCode;
            break;
        case 3:
            // Leaving the last part wraps to the first and falls through to move the month: 202403
            // part 3 becomes 202404 part 1.
            FSubCode = 1;
            [[fallthrough]];
        case 0:
            FCode = NextMonthCode(FCode);
            break;
        default:
            break;
    }
}

void TMonthID::Prev() {
    switch (FSubCode) {
        case 2:
        case 3:
            --FSubCode;
            break;
        case 1:
            FSubCode = 3;
            [[fallthrough]];
        case 0:
            FCode = PrevMonthCode(FCode);
            break;
        default:
            break;
    }
}

void TMonthID::SetFromDate(double date, bool tenDaily) {
    int year = 0, month = 0, day = 0;
    DecodeDate(date, year, month, day);
    FCode = year * 100 + month;
    if (!tenDaily) return;
    if (day <= 10) {
        FSubCode = 1;
    } else if (day <= 20) {
        FSubCode = 2;
    } else {
        FSubCode = 3;
    }
}

}  // namespace verdane
