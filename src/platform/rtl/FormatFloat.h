#pragma once

#include <string>
#include <string_view>

namespace verdane {

struct FormatSettings;

// The run-time library's FormatFloat: sections separated by ";" (positive;negative;zero),
// "0" and "#" digit places, "." decimal point, "," thousands, "E+"/"E-" exponents, quoted
// literals; the value is rounded half away from zero at the last shown decimal (on its 18-digit
// decimal form, so 0.125 with "0.00" gives "0.13"). A value that rounds to zero takes the zero
// section (or the first) and never shows as "-0". An empty pattern or first section, a value
// that is not finite, or one with more than 18 integer digits outside scientific notation is
// written in the general form of FloatToStrG with 15 digits.
std::string FormatFloat(std::string_view pattern, double value);
std::string FormatFloat(std::string_view pattern, double value, const FormatSettings& settings);

// General form with at most `precision` (1-18) significant digits (FloatToStr uses 15): fixed
// notation when the magnitude is at least 0.00001 and has at most `precision` integer digits,
// else scientific as "1.5E20" or "1E-6" (a sign only for a negative exponent, no leading zeros);
// trailing zeros and point dropped. Not-a-number and infinities give "NAN", "INF" and "-INF".
std::string FloatToStrG(double value, int precision, char decimalSeparator);
// FloatToStr with the process-wide decimal separator.
std::string FloatToStr(double value);
// Fixed notation (FloatToStrF's fixed format): rounded, halves away from zero, to `precision`
// (1-18) significant digits and `decimals` (0-18) digits after the point, which is then padded
// to `decimals`; no thousands separators; never "-0". A value with more integer digits than the
// precision is written in FloatToStrG's form instead, scientific there.
std::string FloatToStrF(double value, int precision, int decimals, const FormatSettings& settings);

// The number text of a single in JSON and XML: widened to double, rounded to 8 decimals (halves
// to even on value * 10^8), then general 15 digits with a full stop. Magnitudes from 92233720368
// and non-finite values skip the rounding.
std::string SingleToText(float value);
// Invariant parse of a decimal number: blanks, optional sign, digits with an optional "." and
// fraction (at least one digit in all), optional exponent "E"/"e" with sign and digits, blanks.
// False when not a number or too large for a double; a value too small for one becomes 0.
bool TryTextToFloat(std::string_view text, double& value);
// Parse with the given decimal separator (user number format); surrounding blanks are allowed.
bool TryStrToFloat(std::string_view text, double& value, char decimalSeparator);
// Decimal integer with optional sign after optional leading blanks (not hexadecimal, no
// trailing blanks); false when not an integer or out of 32-bit range.
bool TryStrToInt(std::string_view text, int& value);

}  // namespace verdane
