#include "meters/FRData.h"

#include "land/CoverEventList.h"

#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FileIO.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace verdane::meters {

namespace {

// The file's text as UTF-8: a byte-order mark selects UTF-8 or UTF-16 (either order), anything
// else is Windows-1252.
std::string feedReaderText(const std::vector<std::uint8_t>& bytes) {
    const auto has = [&](std::initializer_list<std::uint8_t> mark) {
        return bytes.size() >= mark.size() && std::equal(mark.begin(), mark.end(), bytes.begin());
    };
    if (has({0xEF, 0xBB, 0xBF})) return std::string(bytes.begin() + 3, bytes.end());
    if (has({0xFF, 0xFE}) || has({0xFE, 0xFF})) {
        const bool little = bytes[0] == 0xFF;
        std::u32string text;
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
            const char32_t unit = little ? (bytes[i] | (bytes[i + 1] << 8))
                                         : ((bytes[i] << 8) | bytes[i + 1]);
            if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < bytes.size()) {
                const char32_t low = little ? (bytes[i + 2] | (bytes[i + 3] << 8))
                                            : ((bytes[i + 2] << 8) | bytes[i + 3]);
                if (low >= 0xDC00 && low < 0xE000) {
                    text += 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                    i += 2;
                    continue;
                }
            }
            text += unit;
        }
        return Utf32ToUtf8(text);
    }
    return Cp1252ToUtf8(std::string(bytes.begin(), bytes.end()));
}

}  // namespace

std::int32_t TFRRecord::PaddockID() const {
    std::int64_t value = 0;
    bool any = false;
    for (const char c : Name) {
        if (c < '0' || c > '9') continue;
        any = true;
        value = value * 10 + (c - '0');
        if (value > std::numeric_limits<std::int32_t>::max()) return 0;
    }
    return any ? static_cast<std::int32_t>(value) : 0;
}

float TFRRecord::Cover(const TCoverEvent& calibration) const {
    return calibration.HeightToMass(Height);
}

TFRRecord& TFRData::Add() {
    m_records.push_back(std::make_unique<TFRRecord>());
    return *m_records.back();
}

void TFRData::Clear() {
    while (!m_records.empty()) m_records.pop_back();
}

bool TFRData::AnyPaddocks() const {
    for (const auto& record : m_records)
        if (record->Paddock) return true;
    return false;
}

std::vector<std::string> SplitFeedReaderLine(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t i = 0;
    for (;;) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::string field;
        if (i < line.size() && line[i] == '"') {
            // A quoted field runs to its closing quote ("" is one quote); what follows it up to
            // the next comma is kept too.
            ++i;
            while (i < line.size()) {
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += line[i++];
            }
            const std::size_t comma = line.find(',', i);
            field += TrimOf(
                line.substr(i, comma == std::string::npos ? std::string::npos : comma - i), " \t");
            i = comma;
        } else {
            const std::size_t comma = line.find(',', i);
            field = TrimOf(
                line.substr(i, comma == std::string::npos ? std::string::npos : comma - i), " \t");
            i = comma;
        }
        fields.push_back(std::move(field));
        if (i == std::string::npos) break;
        ++i;
    }
    // A line holding nothing but blanks has no field.
    if (fields.size() == 1 && fields.front().empty() && line.find('"') == std::string::npos)
        fields.clear();
    return fields;
}

void TFRData::ReadFromFile(const std::string& path) {
    Clear();
    ReadFromText(ReadWholeFile(path), path);
}

void TFRData::ReadFromText(const std::vector<std::uint8_t>& bytes, const std::string& source) {
    Clear();
    const std::string text = feedReaderText(bytes);
    std::size_t start = 0;
    int lineNumber = 0;
    try {
        while (start < text.size()) {
            std::size_t end = text.find_first_of("\r\n", start);
            if (end == std::string::npos) end = text.size();
            const std::string line = text.substr(start, end - start);
            // CR LF, LF or CR ends a line.
            start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
            ++lineNumber;
            const std::vector<std::string> fields = SplitFeedReaderLine(line);
            if (fields.size() < 2) continue;
            double height = 0.0;
            if (!TryTextToFloat(fields[1], height) || !std::isfinite(height) ||
                std::fabs(height) > std::numeric_limits<float>::max())
                throw ConvertError("'" + fields[1] + "' is not a valid number (line " +
                                   std::to_string(lineNumber) + " of " + source + ").");
            TFRRecord& record = Add();
            record.Name = fields[0];
            record.Height = static_cast<float>(height);
        }
    } catch (...) {
        Clear();
        throw;
    }
}

void TFRData::RemoveEmptyRecords() {
    std::erase_if(m_records, [](const std::unique_ptr<TFRRecord>& record) {
        return record->Height == 0.0f;
    });
}

}  // namespace verdane::meters
