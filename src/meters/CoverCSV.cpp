#include "meters/CoverCSV.h"

#include "platform/rtl/Cp1252.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FileIO.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Strings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace verdane::meters {

namespace {

bool csvIsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool csvIsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           static_cast<unsigned char>(c) >= 0x80;
}

// Digits read as a number; false when empty, not all digits or beyond 32 bits.
bool csvDigitsValue(std::string_view text, int& value) {
    if (text.empty() || text.size() > 10) return false;
    std::int64_t v = 0;
    for (const char c : text) {
        if (!csvIsDigit(c)) return false;
        v = v * 10 + (c - '0');
    }
    if (v > std::numeric_limits<std::int32_t>::max()) return false;
    value = static_cast<int>(v);
    return true;
}

// A month number or an English or settings month name (short or long, any case).
bool csvMonthValue(std::string_view text, int& month) {
    if (csvDigitsValue(text, month)) return month >= 1 && month <= 12;
    static const FormatSettings english;
    const FormatSettings* const sources[] = {&CurrentFormat(), &english};
    for (const FormatSettings* settings : sources)
        for (int m = 0; m < 12; ++m) {
            const std::size_t i = static_cast<std::size_t>(m);
            if (SameText(text, settings->ShortMonthNames[i]) ||
                SameText(text, settings->LongMonthNames[i])) {
                month = m + 1;
                return true;
            }
        }
    return false;
}

bool csvYearValue(std::string_view text, int& year) {
    if (text.size() != 2 && text.size() != 4) return false;
    if (!csvDigitsValue(text, year)) return false;
    if (text.size() == 2) year += year < 80 ? 2000 : 1900;
    return true;
}

// Splits at any of the separators; empty parts are kept.
std::vector<std::string_view> csvParts(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || separators.find(text[i]) != std::string_view::npos) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

bool csvEncode(int year, int month, int day, std::int32_t& result) {
    double date = 0.0;
    if (!TryEncodeDate(year, month, day, date)) return false;
    result = static_cast<std::int32_t>(date);
    return true;
}

// The settings' short date: day, month and year in the format's order, split at its separator.
bool csvShortDate(std::string_view text, std::int32_t& result) {
    const FormatSettings& settings = CurrentFormat();
    std::string order;
    for (const char c : LowerCase(settings.ShortDateFormat))
        if ((c == 'd' || c == 'm' || c == 'y') && order.find(c) == std::string::npos) order += c;
    if (order.size() != 3) return false;
    const std::vector<std::string_view> parts =
        csvParts(text, std::string_view(&settings.DateSeparator, 1));
    if (parts.size() != 3) return false;
    int day = 0;
    int month = 0;
    int year = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const bool ok = order[i] == 'd'   ? csvDigitsValue(parts[i], day)
                        : order[i] == 'm' ? csvMonthValue(parts[i], month)
                                          : csvYearValue(parts[i], year);
        if (!ok) return false;
    }
    return csvEncode(year, month, day, result);
}

// "dd mmm yy", also with hyphens ("5-Mar-2024").
bool csvNamedMonthDate(std::string_view text, std::int32_t& result) {
    std::vector<std::string_view> parts = csvParts(text, " -");
    std::erase_if(parts, [](std::string_view part) { return part.empty(); });
    if (parts.size() != 3) return false;
    int day = 0;
    int month = 0;
    int year = 0;
    if (!csvDigitsValue(parts[0], day) || !csvIsLetter(parts[1].front()) ||
        !csvMonthValue(parts[1], month) || !csvYearValue(parts[2], year))
        return false;
    return csvEncode(year, month, day, result);
}

bool csvIsoDate(std::string_view text, std::int32_t& result) {
    const std::vector<std::string_view> parts = csvParts(text, "-");
    int day = 0;
    int month = 0;
    int year = 0;
    if (parts.size() != 3 || parts[0].size() != 4 || !csvDigitsValue(parts[0], year) ||
        !csvDigitsValue(parts[1], month) || !csvDigitsValue(parts[2], day))
        return false;
    return csvEncode(year, month, day, result);
}

// The text without a time of day: from the blank or "T" before the first ":" on.
std::string_view csvWithoutTime(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return text;
    const std::size_t cut = text.find_last_of(" T", colon);
    return cut == std::string_view::npos ? text : Trim(text.substr(0, cut));
}

}  // namespace

const char* VerdaneFieldCaption(TVerdaneField field) {
    switch (field) {
        case TVerdaneField::vfNone:
            return "Ignore";
        case TVerdaneField::vfPaddock:
            return "Paddock Name";
        case TVerdaneField::vfDate:
            return "Date";
        case TVerdaneField::vfCover:
            return "Cover";
    }
    return "Ignore";
}

TCSVField& TCSVFieldList::Add() {
    m_fields.push_back(std::make_unique<TCSVField>());
    return *m_fields.back();
}

bool TCSVFieldList::FieldUsed(TVerdaneField field) const {
    return std::any_of(m_fields.begin(), m_fields.end(),
                       [field](const auto& f) { return f->VerdaneField == field; });
}

bool TCSVFieldList::Ready(bool fixedDate) const {
    return FieldUsed(TVerdaneField::vfPaddock) && FieldUsed(TVerdaneField::vfCover) &&
           (fixedDate || FieldUsed(TVerdaneField::vfDate));
}

std::int32_t TCSVRecord::PaddockNumber() const {
    std::size_t start = PaddockName.size();
    while (start > 0 && csvIsDigit(PaddockName[start - 1])) --start;
    int value = 0;
    std::string_view digits(PaddockName);
    digits = digits.substr(start);
    // Leading zeros do not count towards the length.
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    return csvDigitsValue(digits, value) ? value : 0;
}

std::int32_t TCSVRecord::DateAsInt() const {
    const std::string_view text = csvWithoutTime(Trim(Date));
    if (text.empty()) return 0;
    std::int32_t day = 0;
    if (csvShortDate(text, day) || csvNamedMonthDate(text, day) || csvIsoDate(text, day))
        return day;
    double number = 0.0;
    if (TryTextToFloat(text, number) && std::isfinite(number) &&
        number > std::numeric_limits<std::int32_t>::min() &&
        number < std::numeric_limits<std::int32_t>::max())
        return static_cast<std::int32_t>(std::floor(number));
    return 0;
}

std::int32_t TCSVRecord::CoverAsInt() const {
    const FormatSettings& settings = CurrentFormat();
    std::string_view text = Trim(Cover);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::string number;
    std::size_t at = 0;
    bool anyDigit = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (csvIsDigit(c)) {
            number += c;
            anyDigit = true;
        } else if (c == settings.ThousandSeparator && anyDigit && at + 1 < text.size() &&
                   csvIsDigit(text[at + 1]) && number.find('.') == std::string::npos) {
            continue;
        } else if (c == settings.DecimalSeparator && number.find('.') == std::string::npos) {
            number += '.';
        } else {
            break;
        }
    }
    if (!anyDigit) return 0;
    // What follows the number may only be a unit.
    const std::string_view rest = Trim(text.substr(at));
    if (!rest.empty() && !csvIsLetter(rest.front())) return 0;
    double value = 0.0;
    if (!TryTextToFloat(number, value) || !std::isfinite(value)) return 0;
    // Halves to even under the default rounding mode.
    const double rounded = std::nearbyint(value);
    if (rounded <= 0.0 || rounded > std::numeric_limits<std::int32_t>::max()) return 0;
    return static_cast<std::int32_t>(rounded);
}

TCSVRecord& TCSVRecordList::Add() {
    m_records.push_back(std::make_unique<TCSVRecord>());
    return *m_records.back();
}

bool TCSVRecordList::AnyPaddocks() const {
    return std::any_of(m_records.begin(), m_records.end(),
                       [](const auto& record) { return record->Paddock != nullptr; });
}

void TCSVRecordList::RemoveEmptyRecords() {
    std::erase_if(m_records, [](const auto& record) { return record->CoverAsInt() == 0; });
}

void TCSVImporter::LoadFromFile(const std::string& path) {
    const std::vector<std::uint8_t> bytes = ReadWholeFile(path, MaxFileSize);
    LoadFromBytes(bytes);
}

void TCSVImporter::LoadFromBytes(std::span<const std::uint8_t> bytes) {
    const std::string text = TextFileToUtf8(bytes);
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.push_back(text.substr(start, i - start));
        i += c == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
        start = i;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    CSV = std::move(lines);
}

std::vector<std::string> TCSVImporter::SplitLine(std::string_view line) {
    std::string text(line);
    std::replace(text.begin(), text.end(), ' ', '_');
    std::vector<std::string> values;
    const auto isSkipped = [](char c) { return c >= 1 && c <= ' '; };
    std::size_t p = 0;
    const std::size_t n = text.size();
    while (p < n && isSkipped(text[p])) ++p;
    while (p < n) {
        std::string value;
        if (text[p] == '"') {
            ++p;
            while (p < n) {
                if (text[p] == '"') {
                    if (p + 1 < n && text[p + 1] == '"') {
                        value += '"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                value += text[p++];
            }
        } else {
            while (p < n && !isSkipped(text[p]) && text[p] != ',' && text[p] != '\0')
                value += text[p++];
        }
        values.push_back(std::move(value));
        while (p < n && isSkipped(text[p])) ++p;
        if (p < n && text[p] == ',') {
            if (p + 1 == n) values.emplace_back();
            do ++p;
            while (p < n && isSkipped(text[p]));
        } else if (p < n && text[p] == '\0') {
            break;
        }
    }
    for (std::string& value : values) std::replace(value.begin(), value.end(), '_', ' ');
    return values;
}

void TCSVImporter::LoadFields() {
    m_fields.Clear();
    const std::size_t lines = std::min<std::size_t>(CSV.size(), 3);
    for (std::size_t row = 0; row < lines; ++row) {
        const std::vector<std::string> values = SplitLine(CSV[row]);
        for (std::size_t j = 0; j < values.size(); ++j) {
            while (m_fields.Count() < static_cast<int>(j) + 1) m_fields.Add();
            m_fields.GetField(static_cast<int>(j)).Caption[row] = values[j];
        }
    }
}

void TCSVImporter::LoadRecords() {
    m_records.Clear();
    const int fieldCount = m_fields.Count();
    for (const std::string& line : CSV) {
        const std::vector<std::string> values = SplitLine(line);
        TCSVRecord& record = m_records.Add();
        const int count = std::min(fieldCount, static_cast<int>(values.size()));
        for (int j = 0; j < count; ++j) {
            const std::string& value = values[static_cast<std::size_t>(j)];
            switch (m_fields.GetField(j).VerdaneField) {
                case TVerdaneField::vfPaddock:
                    record.PaddockName = value;
                    break;
                case TVerdaneField::vfDate:
                    record.Date = value;
                    break;
                case TVerdaneField::vfCover:
                    record.Cover = value;
                    break;
                case TVerdaneField::vfNone:
                    break;
            }
        }
    }
    m_records.RemoveEmptyRecords();
}

}  // namespace verdane::meters
