#include "meters/FRData.h"

#include "land/CoverEventList.h"
#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FileIO.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace verdane::meters {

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

namespace {

// Reads the records of a feed-reader text one at a time, as RFC 4180 with the reader's leniency:
// a record ends at CR LF, LF or CR outside quotes; fields are separated by commas; blanks and
// tabs around an unquoted field are dropped; a field that begins with a double quote runs to its
// closing quote ("" is one quote), keeping commas, blanks and line breaks inside it as they are,
// and what follows the closing quote up to the next comma is kept too, trimmed.
class FeedReaderRecords {
public:
    FeedReaderRecords(const std::string& text, const std::string& source)
        : m_text(text), m_source(source) {}

    // The next record's fields, and the line it begins on; false at the end of the text.
    bool Next(std::vector<std::string>& fields, int& line) {
        fields.clear();
        if (m_at >= m_text.size()) return false;
        line = m_line;
        bool any = false;
        for (;;) {
            while (m_at < m_text.size() && (m_text[m_at] == ' ' || m_text[m_at] == '\t')) ++m_at;
            std::string field;
            if (m_at < m_text.size() && m_text[m_at] == '"') {
                any = true;
                readQuoted(field, line);
            }
            const std::size_t end = m_text.find_first_of(",\r\n", m_at);
            const std::size_t stop = end == std::string::npos ? m_text.size() : end;
            field += TrimOf(std::string_view(m_text).substr(m_at, stop - m_at), " \t");
            any = any || !field.empty() || (stop < m_text.size() && m_text[stop] == ',');
            fields.push_back(std::move(field));
            m_at = stop;
            if (m_at < m_text.size() && m_text[m_at] == ',') {
                ++m_at;
                continue;
            }
            endLine();
            break;
        }
        // A line holding nothing but blanks has no field.
        if (!any) fields.clear();
        return true;
    }

private:
    void readQuoted(std::string& field, int line) {
        ++m_at;
        for (;;) {
            if (m_at >= m_text.size())
                throw ConvertError("A quoted name has no closing quote (line " +
                                   std::to_string(line) + " of " + m_source + ").");
            const char c = m_text[m_at];
            if (c == '"') {
                if (m_at + 1 < m_text.size() && m_text[m_at + 1] == '"') {
                    field += '"';
                    m_at += 2;
                    continue;
                }
                ++m_at;
                return;
            }
            if (c == '\n' || (c == '\r' && m_text.compare(m_at, 2, "\r\n") != 0)) ++m_line;
            field += c;
            ++m_at;
        }
    }

    void endLine() {
        if (m_at >= m_text.size()) return;
        m_at += m_text.compare(m_at, 2, "\r\n") == 0 ? 2 : 1;
        ++m_line;
    }

    const std::string& m_text;
    const std::string& m_source;
    std::size_t m_at = 0;
    int m_line = 1;
};

}  // namespace

std::vector<std::string> SplitFeedReaderLine(const std::string& line) {
    std::vector<std::string> fields;
    int number = 0;
    FeedReaderRecords records(line, "the line");
    records.Next(fields, number);
    return fields;
}

void TFRData::ReadFromFile(const std::string& path) {
    Clear();
    ReadFromText(ReadWholeFile(path), path);
}

void TFRData::ReadFromText(const std::vector<std::uint8_t>& bytes, const std::string& source) {
    Clear();
    const std::string text = TextFileToUtf8(bytes);
    FeedReaderRecords records(text, source);
    std::vector<std::string> fields;
    int lineNumber = 0;
    try {
        while (records.Next(fields, lineNumber)) {
            if (fields.size() < 2) continue;
            const std::string where =
                " (line " + std::to_string(lineNumber) + " of " + source + ").";
            // A height written with a decimal comma ("A,12,5") would otherwise read as 12.
            if (fields.size() > 2) throw ConvertError("The line has more than two fields" + where);
            double height = 0.0;
            if (!TryTextToFloat(fields[1], height) || !std::isfinite(height) ||
                std::fabs(height) > std::numeric_limits<float>::max())
                throw ConvertError("'" + fields[1] + "' is not a valid number" + where);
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
    std::erase_if(m_records,
                  [](const std::unique_ptr<TFRRecord>& record) { return record->Height == 0.0f; });
}

}  // namespace verdane::meters
