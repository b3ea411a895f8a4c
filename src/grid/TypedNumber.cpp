/*
 * Strips the commas from a typed number and lets the formatter set them afresh, handing back the
 * input itself whenever a check fails.
 */
#include "grid/TypedNumber.h"

#include "platform/rtl/FormatFloat.h"

#include <algorithm>

namespace verdane {

namespace {

constexpr std::size_t exactDigits = 15;

}  // namespace

std::string thousandsReformat(std::string_view text) {
    const bool isDigitsAndCommas = std::all_of(
        text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == ','; });
    if (text.size() < 4 || !isDigitsAndCommas) return std::string(text);
    std::string digits;
    for (const char c : text)
        if (c != ',') digits += c;
    double value = 0;
    // A text of commas alone, such as ",,,,", passes the first test but leaves no digits.
    if (digits.empty() || digits.size() > exactDigits || !TryTextToFloat(digits, value))
        return std::string(text);
    return FormatFloat("0,", value);
}

}  // namespace verdane
