/*
 * Turns a number field's text into a value and back, and keeps values within range.
 */
#include "controls/model/NumberField.h"

#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Strings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace verdane {

// Checks single characters, not their order: "1-2" can be typed, and ParseNumberFieldText then
// reads it as 0.
bool IsNumberFieldCharacter(char32_t character) {
    return character == 8 || character == '-' || character == '.' ||
           (character >= '0' && character <= '9');
}

bool IsBlankFieldText(std::string_view text) {
    return Trim(text).empty();
}

double ParseNumberFieldText(std::string_view text, const FormatSettings& settings) {
    double value = 0;
    // With a comma as separator, "1.5" fails here and is read by the second attempt.
    if (TryStrToFloat(text, value, settings.DecimalSeparator)) return value;
    // The user can type only a full stop, whatever the regional decimal mark.
    if (settings.DecimalSeparator != '.' && TryStrToFloat(text, value, '.')) return value;
    return 0;
}

std::string FormatNumberFieldValue(float value, int decimals, bool isZeroDisplayed,
                                   const FormatSettings& settings) {
    if (value == 0 && !isZeroDisplayed) return {};
    return FloatToStrF(value, 7, decimals, settings);
}

NumberFieldRangeCheck ClampToFieldRange(float value, float rangeMin, float rangeMax) {
    NumberFieldRangeCheck check{value, 0};
    // The maximum is tested on the already raised value, so it wins if the bounds are reversed: 5
    // with 10..8 gives 8 and two beeps.
    if (rangeMin > check.Value) {
        check.Value = rangeMin;
        ++check.Beeps;
    }
    if (check.Value > rangeMax) {
        check.Value = rangeMax;
        ++check.Beeps;
    }
    return check;
}

int TruncateFieldValue(float value) {
    // -2.7 gives -2. Clamping comes before the cast, which is undefined beyond the int range;
    // double holds both int limits exactly.
    const double truncated = std::trunc(static_cast<double>(value));
    return static_cast<int>(std::clamp(truncated, double{std::numeric_limits<int>::min()},
                                       double{std::numeric_limits<int>::max()}));
}

}  // namespace verdane
