#pragma once

#include <string>
#include <string_view>

namespace verdane {

struct FormatSettings;

// The number field's plain rules; TNumPanel applies them to its edit box.

// Whether the number field lets a typed character through: backspace, "-", "." and digits.
bool IsNumberFieldCharacter(char32_t character);

// Whether a field's text holds no value: nothing is left once blanks and control characters are
// off both ends.
bool IsBlankFieldText(std::string_view text);

// The number a field's text holds: the process-wide decimal separator or a full stop (the mark
// the field lets the user type) as decimal mark; 0 for an empty text or one that is no number.
double ParseNumberFieldText(std::string_view text, const FormatSettings& settings);

// The text of a number field's value: fixed point with 7 significant digits and `decimals`
// decimals (exponent form beyond 7 integer digits), or empty for 0 when zero is not displayed.
std::string FormatNumberFieldValue(float value, int decimals, bool isZeroDisplayed,
                                   const FormatSettings& settings);

// A value clamped into rangeMin..rangeMax, the minimum first, and how many bounds it crossed
// (each crossing beeps).
struct NumberFieldRangeCheck {
    float Value = 0;
    int Beeps = 0;
};
NumberFieldRangeCheck ClampToFieldRange(float value, float rangeMin, float rangeMax);

// A field value as an integer: truncated towards zero, and beyond the integer range the nearest
// integer, as no value there has a truncation.
int TruncateFieldValue(float value);

}  // namespace verdane
