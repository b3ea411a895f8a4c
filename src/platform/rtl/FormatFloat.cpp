#include "platform/rtl/FormatFloat.h"

#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Rounding.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

namespace verdane {

namespace {

// Significant digits taken from a double before any decimal rounding: enough that the binary
// noise of the value never decides a half (2.5 stays 2.5, 0.125 stays 0.125).
constexpr int MaxPrecision = 18;
// Stands for "no limit on the decimals" in toDecimal.
constexpr int AnyDecimals = 9999;

// A finite value as decimal digits: value = 0.digits x 10^exponent. digits has neither leading
// nor trailing zeros and is empty for zero (exponent is then 0).
struct Decimal {
    std::string digits;
    int exponent = 0;
    bool isNegative = false;
};

// Rounds |value| to `precision` significant digits and at most `decimals` digits after the
// point, halves away from zero on the decimal digits.
Decimal toDecimal(double value, int precision, int decimals) {
    Decimal result;
    result.isNegative = std::signbit(value);
    if (value == 0) return result;

    // The digits of printf's "%.*e", exactly rounded, without its locale and format parsing.
    char buffer[64];
    const std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof buffer - 1, std::fabs(value),
                      std::chars_format::scientific, MaxPrecision - 1);
    *written.ptr = '\0';
    // buffer is "d.ddddddddddddddddde[+-]x..."
    std::string digits;
    const char* p = buffer;
    for (; *p != 'e'; ++p)
        if (*p != '.') digits += *p;
    int exponent = std::atoi(p + 1) + 1;

    const int keep = std::min(precision, exponent + decimals);
    if (keep < 0) return result;
    if (keep < static_cast<int>(digits.size())) {
        const bool roundsUp = digits[keep] >= '5';
        digits.resize(keep);
        if (roundsUp) {
            int i = keep - 1;
            while (i >= 0 && digits[i] == '9') digits[i--] = '0';
            if (i >= 0) {
                ++digits[i];
            } else {
                // 9...9 (or nothing, for keep 0) carried into a new leading digit.
                digits.assign(1, '1');
                ++exponent;
            }
        }
    }
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (digits.empty()) return result;
    result.digits = std::move(digits);
    result.exponent = exponent;
    return result;
}

std::string nonFiniteText(double value) {
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// ---- FormatFloat patterns ------------------------------------------------------------------

bool isQuote(char c) {
    return c == '\'' || c == '"';
}

// The index just past the quoted literal that starts at `start` (an unclosed quote runs to the
// end).
std::size_t skipQuoted(std::string_view text, std::size_t start) {
    const std::size_t close = text.find(text[start], start + 1);
    return close == std::string_view::npos ? text.size() : close + 1;
}

// The text of the quoted literal that starts at `start`; `end` is set past its closing quote.
std::string_view quotedText(std::string_view text, std::size_t start, std::size_t& end) {
    end = skipQuoted(text, start);
    const bool isClosed = end > start + 1 && text[end - 1] == text[start];
    return text.substr(start + 1, end - start - 1 - (isClosed ? 1 : 0));
}

std::vector<std::string_view> splitSections(std::string_view pattern) {
    std::vector<std::string_view> sections;
    std::size_t begin = 0;
    std::size_t i = 0;
    while (i < pattern.size()) {
        if (isQuote(pattern[i])) {
            i = skipQuoted(pattern, i);
        } else if (pattern[i] == ';') {
            sections.push_back(pattern.substr(begin, i - begin));
            begin = ++i;
        } else {
            ++i;
        }
    }
    sections.push_back(pattern.substr(begin));
    return sections;
}

bool startsExponent(std::string_view section, std::size_t i) {
    return (section[i] == 'E' || section[i] == 'e') && i + 1 < section.size() &&
           (section[i + 1] == '+' || section[i + 1] == '-');
}

// What a section asks for, from one pass over it.
struct Layout {
    int digitCount = 0;      // "0" and "#" places
    int decimalIndex = 0;    // places before the decimal point
    int integerForced = 0;   // integer places that always show (from the first "0" to the point)
    int fractionForced = 0;  // decimals that always show (from the point to the last "0")
    bool isGrouped = false;
    bool isScientific = false;
};

Layout scanSection(std::string_view section, char thousandSeparator) {
    Layout layout;
    int decimalIndex = -1;
    int firstZero = std::numeric_limits<int>::max();
    int lastZero = 0;
    std::size_t i = 0;
    while (i < section.size()) {
        const char c = section[i];
        if (c == '0' || c == '#') {
            if (c == '0') {
                firstZero = std::min(firstZero, layout.digitCount);
                lastZero = layout.digitCount + 1;
            }
            ++layout.digitCount;
        } else if (c == '.') {
            if (decimalIndex < 0) decimalIndex = layout.digitCount;
        } else if (c == ',') {
            layout.isGrouped = thousandSeparator != '\0';
        } else if (startsExponent(section, i)) {
            layout.isScientific = true;
            i += 2;
            while (i < section.size() && section[i] == '0') ++i;  // the exponent's digits
            continue;
        } else if (isQuote(c)) {
            i = skipQuoted(section, i);
            continue;
        }
        ++i;
    }
    layout.decimalIndex = decimalIndex < 0 ? layout.digitCount : decimalIndex;
    layout.integerForced = std::max(0, layout.decimalIndex - firstZero);
    layout.fractionForced = std::max(0, lastZero - layout.decimalIndex);
    return layout;
}

Decimal roundForLayout(double value, const Layout& layout) {
    if (layout.isScientific)
        return toDecimal(value, std::clamp(layout.digitCount, 1, MaxPrecision), AnyDecimals);
    return toDecimal(value, MaxPrecision, layout.digitCount - layout.decimalIndex);
}

// Writes one section for a value already rounded to it; the sign, if any, is written by the caller.
class SectionWriter {
public:
    SectionWriter(std::string_view section, const Layout& layout, const Decimal& number,
                  const FormatSettings& settings)
        : m_section(section), m_layout(layout), m_digits(number.digits), m_settings(settings) {
        const int length = static_cast<int>(m_digits.size());
        if (m_layout.isScientific) {
            m_exponentValue = m_digits.empty() ? 0 : number.exponent - m_layout.decimalIndex;
            m_integerDigits = m_layout.decimalIndex;
        } else {
            m_integerDigits = number.exponent;
        }
        m_lastSignificantPlace = m_integerDigits - length;
        m_hasFraction = (length > 0 && m_lastSignificantPlace < 0) || m_layout.fractionForced > 0;
    }

    void write(std::string& out) {
        std::size_t i = 0;
        int placeholder = 0;
        while (i < m_section.size()) {
            const char c = m_section[i];
            if (c == '0' || c == '#') {
                writePlace(out, m_layout.decimalIndex - 1 - placeholder, placeholder == 0);
                ++placeholder;
                ++i;
            } else if (c == '.' || c == ',') {
                ++i;
            } else if (m_layout.isScientific && startsExponent(m_section, i)) {
                i = writeExponent(out, i);
            } else if (isQuote(c)) {
                std::size_t end = 0;
                out += quotedText(m_section, i, end);
                i = end;
            } else {
                out += c;
                ++i;
            }
        }
    }

private:
    // The digit at a place (0 = units, -1 = tenths), '0' outside the significant digits.
    char digitAt(int place) const {
        const int index = m_integerDigits - 1 - place;
        return index >= 0 && index < static_cast<int>(m_digits.size()) ? m_digits[index] : '0';
    }

    void writeIntegerDigit(std::string& out, int place) const {
        out += digitAt(place);
        if (m_layout.isGrouped && place > 0 && place % 3 == 0) out += m_settings.ThousandSeparator;
    }

    void writePlace(std::string& out, int place, bool isFirst) const {
        if (isFirst) {
            // Integer digits beyond the pattern's places all go in front of its first place.
            for (int above = m_integerDigits - 1; above > place; --above)
                if (above >= 0) writeIntegerDigit(out, above);
            if (place < 0 && m_hasFraction) out += m_settings.DecimalSeparator;
        }
        if (place >= 0) {
            if (place < m_integerDigits || place < m_layout.integerForced)
                writeIntegerDigit(out, place);
            if (place == 0 && m_hasFraction) out += m_settings.DecimalSeparator;
        } else if (place >= m_lastSignificantPlace || -place <= m_layout.fractionForced) {
            out += digitAt(place);
        }
    }

    std::size_t writeExponent(std::string& out, std::size_t i) const {
        out += m_section[i];
        const bool alwaysSigned = m_section[i + 1] == '+';
        i += 2;
        int minimumDigits = 0;
        while (i < m_section.size() && m_section[i] == '0') {
            ++minimumDigits;
            ++i;
        }
        minimumDigits = std::clamp(minimumDigits, 1, 4);
        if (m_exponentValue < 0)
            out += '-';
        else if (alwaysSigned)
            out += '+';
        std::string digits = std::to_string(std::abs(m_exponentValue));
        if (static_cast<int>(digits.size()) < minimumDigits)
            digits.insert(0, minimumDigits - digits.size(), '0');
        out += digits;
        return i;
    }

    std::string_view m_section;
    const Layout& m_layout;
    const std::string& m_digits;
    const FormatSettings& m_settings;
    int m_integerDigits = 0;         // digits of the value in front of the decimal point
    int m_lastSignificantPlace = 0;  // place of the last significant digit
    int m_exponentValue = 0;
    bool m_hasFraction = false;
};

// ---- parsing -------------------------------------------------------------------------------

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t skipBlanks(std::string_view text, std::size_t i) {
    while (i < text.size() && text[i] == ' ') ++i;
    return i;
}

bool parseFloat(std::string_view text, char decimalSeparator, double& value) {
    std::size_t i = skipBlanks(text, 0);
    std::string canonical;
    bool isNegative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        isNegative = text[i] == '-';
        ++i;
    }
    int integerDigits = 0;
    int fractionDigits = 0;
    int firstNonZeroInteger = -1;
    int firstNonZeroFraction = -1;
    for (; i < text.size() && isDigit(text[i]); ++i, ++integerDigits) {
        if (text[i] != '0' && firstNonZeroInteger < 0) firstNonZeroInteger = integerDigits;
        canonical += text[i];
    }
    if (i < text.size() && text[i] == decimalSeparator) {
        canonical += '.';
        for (++i; i < text.size() && isDigit(text[i]); ++i, ++fractionDigits) {
            if (text[i] != '0' && firstNonZeroFraction < 0) firstNonZeroFraction = fractionDigits;
            canonical += text[i];
        }
    }
    if (integerDigits + fractionDigits == 0) return false;
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        canonical += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) canonical += text[i++];
        const bool isNegativeExponent = !canonical.empty() && canonical.back() == '-';
        int exponentDigits = 0;
        for (; i < text.size() && isDigit(text[i]); ++i, ++exponentDigits) {
            canonical += text[i];
            if (exponent < 100000000) exponent = exponent * 10 + (text[i] - '0');
        }
        if (exponentDigits == 0) return false;
        if (isNegativeExponent) exponent = -exponent;
    }
    if (skipBlanks(text, i) != text.size()) return false;

    double parsed = 0;
    const auto [end, error] =
        std::from_chars(canonical.data(), canonical.data() + canonical.size(), parsed);
    if (error == std::errc::result_out_of_range) {
        // Too small for a double becomes zero; too large is not a number we can hold. Which one
        // it is follows from the decimal exponent of the leading significant digit.
        const long long leading = firstNonZeroInteger >= 0 ? integerDigits - 1 - firstNonZeroInteger
                                                           : -(firstNonZeroFraction + 1);
        if (leading + exponent >= 0) return false;
        parsed = 0;
    } else if (error != std::errc() || end != canonical.data() + canonical.size()) {
        return false;
    }
    value = isNegative ? -parsed : parsed;
    return true;
}

}  // namespace

std::string FloatToStrG(double value, int precision, char decimalSeparator) {
    if (!std::isfinite(value)) return nonFiniteText(value);
    precision = std::clamp(precision, 1, MaxPrecision);
    const Decimal number = toDecimal(value, precision, AnyDecimals);
    if (number.digits.empty()) return "0";

    std::string out = number.isNegative ? "-" : "";
    const int length = static_cast<int>(number.digits.size());
    const int exponent = number.exponent;
    if (exponent > precision || exponent < -4) {
        out += number.digits[0];
        if (length > 1) {
            out += decimalSeparator;
            out.append(number.digits, 1);
        }
        out += 'E';
        out += std::to_string(exponent - 1);  // to_string writes "-" only for negatives
    } else if (exponent <= 0) {
        out += '0';
        out += decimalSeparator;
        out.append(-exponent, '0');
        out += number.digits;
    } else {
        out.append(number.digits, 0, std::min(length, exponent));
        if (length < exponent) out.append(exponent - length, '0');
        if (length > exponent) {
            out += decimalSeparator;
            out.append(number.digits, exponent);
        }
    }
    return out;
}

std::string FloatToStr(double value) {
    return FloatToStrG(value, 15, CurrentFormat().DecimalSeparator);
}

std::string FloatToStrF(double value, int precision, int decimals, const FormatSettings& settings) {
    if (!std::isfinite(value)) return nonFiniteText(value);
    precision = std::clamp(precision, 1, MaxPrecision);
    decimals = std::clamp(decimals, 0, MaxPrecision);
    const Decimal number = toDecimal(value, precision, decimals);
    if (number.exponent > precision)
        return FloatToStrG(value, precision, settings.DecimalSeparator);

    const int length = static_cast<int>(number.digits.size());
    // digit(i) is the digit at decimal place i: 0 the first before the point, -1 the first after.
    const auto digit = [&](int place) {
        const int index = number.exponent - 1 - place;
        return index >= 0 && index < length ? number.digits[index] : '0';
    };
    std::string out = number.isNegative && !number.digits.empty() ? "-" : "";
    for (int place = std::max(number.exponent, 1) - 1; place >= 0; --place) out += digit(place);
    if (decimals > 0) {
        out += settings.DecimalSeparator;
        for (int place = -1; place >= -decimals; --place) out += digit(place);
    }
    return out;
}

std::string SingleToText(float value) {
    // Beyond this magnitude value * 10^8 no longer fits the 64-bit rounding.
    constexpr double roundingLimit = 92233720368.0;
    const double wide = value;
    if (!std::isfinite(wide) || std::fabs(wide) >= roundingLimit) return FloatToStrG(wide, 15, '.');
    const double rounded = static_cast<double>(Round(wide * 100000000.0)) / 100000000.0;
    return FloatToStrG(rounded, 15, '.');
}

std::string FormatFloat(std::string_view pattern, double value) {
    return FormatFloat(pattern, value, CurrentFormat());
}

std::string FormatFloat(std::string_view pattern, double value, const FormatSettings& settings) {
    const std::vector<std::string_view> sections = splitSections(pattern);
    if (!std::isfinite(value) || sections[0].empty())
        return FloatToStrG(value, 15, settings.DecimalSeparator);

    // A missing or empty negative or zero section falls back to the positive one.
    const auto pick = [&](std::size_t wanted) -> std::size_t {
        return wanted < sections.size() && !sections[wanted].empty() ? wanted : 0;
    };
    std::size_t index = pick(value > 0 ? 0 : value < 0 ? 1 : 2);
    Layout layout = scanSection(sections[index], settings.ThousandSeparator);
    Decimal number = roundForLayout(value, layout);
    if (!layout.isScientific && number.exponent > MaxPrecision)
        return FloatToStrG(value, 15, settings.DecimalSeparator);
    if (number.digits.empty() && value != 0) {
        // Rounded away to nothing: shown by the zero section, and never as "-0".
        index = pick(2);
        layout = scanSection(sections[index], settings.ThousandSeparator);
        number = Decimal{};
    }

    std::string out;
    // With no negative section of its own, a negative value is written with a minus sign.
    if (index == 0 && value < 0 && !number.digits.empty()) out += '-';
    SectionWriter(sections[index], layout, number, settings).write(out);
    return out;
}

bool TryTextToFloat(std::string_view text, double& value) {
    return parseFloat(text, '.', value);
}

bool TryStrToFloat(std::string_view text, double& value, char decimalSeparator) {
    return parseFloat(text, decimalSeparator, value);
}

bool TryStrToInt(std::string_view text, int& value) {
    std::size_t i = skipBlanks(text, 0);
    bool isNegative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        isNegative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) return false;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i])) return false;
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > std::int64_t{std::numeric_limits<int>::max()} + 1) return false;
    }
    const std::int64_t result = isNegative ? -magnitude : magnitude;
    if (result > std::numeric_limits<int>::max()) return false;
    value = static_cast<int>(result);
    return true;
}

}  // namespace verdane
