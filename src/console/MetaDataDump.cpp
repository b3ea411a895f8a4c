/*
 * Collects a handful of facts about a farm as caption and value rows and prints them as a framed
 * table or as JSON. Build empties the row list, reads the name and run months, then clears the
 * farm's metadata and hashes what remains, so it changes the farm it is given. WriteTo only reads
 * the rows, so Build has to run first; without it the JSON array is empty and the table has no
 * rows.
 */
#include "console/MetaDataDump.h"

#include "Common/Calendar.h"
#include "Common/JsonText.h"
#include "farm/Farm.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/ListIndexError.h"
#include "platform/rtl/MD5.h"
#include "platform/rtl/MemoryStream.h"

#include <algorithm>
#include <ostream>

namespace verdane {

namespace {

// Characters, not bytes, so that a name in another script keeps the frame straight.
std::size_t metaTextWidth(const std::string& text) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted: a two-byte "é"
    // adds 1.
    std::size_t width = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++width;
    return width;
}

// Text that is already wide enough is returned uncut; the test also keeps the unsigned subtraction
// from wrapping round.
std::string metaPadRight(const std::string& text, std::size_t width) {
    const std::size_t length = metaTextWidth(text);
    return length >= width ? text : text + std::string(width - length, ' ');
}

// The MD5 of the farm's tagged form, without zip container or signature; "?" when writing or
// hashing fails.
std::string metaContentHash(TFarm& farm) {
    try {
        MemoryStream stream;
        farm.WriteStream2(stream);
        const std::vector<std::uint8_t>& bytes = stream.Bytes();
        return MD5HexUpper(MD5(bytes.data(), bytes.size()));
    } catch (...) {
        return "?";
    }
}

}  // namespace

// Quotes are removed before quoting, so a name such as Hill "Top" becomes "Hill Top" in JSON while
// the text table still shows it as stored.
std::string TMetaDataRow::JSONValue() const {
    std::string value = Value;
    std::erase(value, '"');
    return IsString ? QuoteJSON(value) : value;
}

TMetaDataRow& TMetaDataRowList::Add() {
    m_rows.push_back(std::make_unique<TMetaDataRow>());
    return *m_rows.back();
}

TMetaDataRow& TMetaDataRowList::GetRow(int index) const {
    if (index < 0 || index >= Count()) throw ListIndexError(index);
    return *m_rows[static_cast<std::size_t>(index)];
}

void TMetaDataDump::Build(TFarm& farm) {
    Rows.Clear();
    const TCalendar& cal = *farm.Cal();
    const TMonthList& months = cal.Run()->Months();
    const std::int32_t start = months.Count() > 0 ? months.First()->Code() : 0;
    const std::int32_t end = months.Count() > 0 ? months.Last()->Code() : 0;
    // A current month outside the run is reported as 0. With no months in the run both bounds are
    // 0, so the result is 0 as well.
    std::int32_t current = cal.Current1Code();
    if (current < start || current > end) current = 0;

    const auto add = [this](const char* caption, std::string value, bool isString) {
        TMetaDataRow& row = Rows.Add();
        row.Caption = caption;
        row.Value = std::move(value);
        row.IsString = isString;
    };
    add("Name", farm.Name(), true);
    add("StartMonth", std::to_string(start), false);
    add("EndMonth", std::to_string(end), false);
    add("CurrentMonth", std::to_string(current), false);
    add("FarmClass", "0", false);
    // The name has been taken; the hash must not depend on it, nor on the file or cloud identity.
    farm.ClearMetadata();
    add("FileHash", metaContentHash(farm), true);
}

void TMetaDataDump::WriteTo(std::ostream& out) const {
    if (Format == TMetaDataDumpFormat::mfJSON) {
        out << "[\n";
        for (int i = 0; i < Rows.Count(); ++i) {
            const TMetaDataRow& row = Rows.GetRow(i);
            out << "  { " << QuoteJSON(row.Caption) << ": " << row.JSONValue() << "}"
                << (i + 1 < Rows.Count() ? "," : "") << "\n";
        }
        out << "]\n";
        return;
    }
    std::size_t captionWidth = 0;
    std::size_t valueWidth = 0;
    for (int i = 0; i < Rows.Count(); ++i) {
        captionWidth = std::max(captionWidth, metaTextWidth(Rows.GetRow(i).Caption));
        valueWidth = std::max(valueWidth, metaTextWidth(Rows.GetRow(i).Value));
    }
    // The divider has the rows' length: widths 12 and 32 give 2 + 12 + 3 + 32 + 2 = 51 characters,
    // as does a padded row.
    const std::string divider =
        "+-" + std::string(captionWidth, '-') + "-+-" + std::string(valueWidth, '-') + "-+";
    out << divider << "\n";
    for (int i = 0; i < Rows.Count(); ++i) {
        const TMetaDataRow& row = Rows.GetRow(i);
        out << "| " << metaPadRight(row.Caption, captionWidth) << " | "
            << metaPadRight(row.Value, valueWidth) << " |\n";
    }
    out << divider << "\n";
}

}  // namespace verdane
