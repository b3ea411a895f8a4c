/*
 * Cuts a calendar's run range into dated rows, holds the table's columns as cell texts, and works
 * out a graph's vertical axis from them. Numbers are parsed from the cells at each request and not
 * cached, so the columns must be filled before the axis is asked for. The axis is a chain: the
 * extremes give the gap, the gap gives the label indices and the number format, and these give the
 * label width.
 */
#include "console/ColumnDumpTable.h"

#include "Common/Calendar.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/ListIndexError.h"

#include <algorithm>
#include <cmath>

namespace verdane {

namespace {

[[noreturn]] void throwIndex(int index) {
    throw ListIndexError(index);
}

std::string dayText(const char* pattern, std::int32_t day) {
    return FormatDateTime(pattern, static_cast<double>(day));
}

// The smallest whole k >= 0 with k * step not below value, in double precision.
std::int64_t stepsUpTo(double value, double step) {
    // The tests are written as negations so that a NaN also ends here with 0. An infinite quotient
    // must not reach the integer cast below, whose result would be undefined.
    if (!(value > 0.0) || !(step > 0.0) || !std::isfinite(value / step)) return 0;
    // The rounded quotient can miss by one, so the two loops settle k on the products themselves.
    // For 250 and 100 the ceiling is 3: 200 is below 250 and 300 is not, so 3 stands.
    auto k = static_cast<std::int64_t>(std::ceil(value / step));
    while (k > 0 && static_cast<double>(k - 1) * step >= value) --k;
    while (static_cast<double>(k) * step < value) ++k;
    return k;
}

// The largest whole r <= 0 with r * step not above value (value below 0).
std::int64_t stepsDownTo(double value, double step) {
    if (!(value < 0.0) || !(step > 0.0) || !std::isfinite(value / step)) return 0;
    // Mirrors stepsUpTo below zero: -250 with step 100 gives -3, since -200 is above -250 and -300
    // is not.
    auto r = static_cast<std::int64_t>(std::floor(value / step));
    while (static_cast<double>(r + 1) * step <= value) ++r;
    while (static_cast<double>(r) * step > value) --r;
    return r;
}

}  // namespace

TColumnDumpRow& TColumnDumpRowList::Add() {
    return m_rows.emplace_back();
}

const TColumnDumpRow& TColumnDumpRowList::GetRow(int index) const {
    if (index < 0 || index >= Count()) throwIndex(index);
    return m_rows[static_cast<std::size_t>(index)];
}

void TColumnDumpRowList::Build(TCalendar& cal, TColumnDumpInterval interval) {
    Clear();
    const TMonthList& months = cal.Run()->Months();
    const auto add = [this](std::string caption, std::int32_t start, std::int32_t end) {
        TColumnDumpRow& row = Add();
        row.Caption = std::move(caption);
        row.StartDate = start;
        row.EndDate = end;
    };
    for (int i = 0; i < months.Count(); ++i) {
        const TMonth& month = *months.GetMonth(i);
        const std::int32_t first = month.StartDateInt();
        const std::int32_t last = month.EndDateInt();
        switch (interval) {
            case TColumnDumpInterval::ciMonthly:
                add(dayText("mmm yyyy", first), first, last);
                break;
            case TColumnDumpInterval::ciTenDaily:
                add("1-10 " + dayText("mmm yyyy", first), first, first + 9);
                add("11-20 " + dayText("mmm yyyy", first + 10), first + 10, first + 19);
                // The third row takes what is left of the month: 8 days when the month has 28, 11
                // when it has 31.
                add("21-" + dayText("dd mmm yyyy", last), first + 20, last);
                break;
            case TColumnDumpInterval::ciDaily:
                for (std::int32_t day = first; day <= last; ++day)
                    add(dayText("dd mmm yyyy", day), day, day);
                break;
            case TColumnDumpInterval::ciAnnually:
                // Years are counted from the first month of the range, not from January. A range
                // of 30 months gives rows at i = 0, 12 and 24, and the min ends the last one at
                // index 29.
                if (i % 12 == 0) {
                    const int lastMonth = std::min(i + 11, months.Count() - 1);
                    const std::int32_t end = months.GetMonth(lastMonth)->EndDateInt();
                    add(dayText("mmm yyyy", first) + " - " + dayText("mmm yyyy", end), first, end);
                }
                break;
        }
    }
}

std::string TColumnDumpCol::CamelCaseHeader() const {
    std::string header = Header;
    if (!header.empty() && header[0] >= 'A' && header[0] <= 'Z')
        header[0] = static_cast<char>(header[0] - 'A' + 'a');
    return header;
}

std::string TColumnDumpCol::Legend() const {
    return std::string(1, Symbol) + " " + Header;
}

// The cells must be filled first, or MaxWidth covers the header alone.
void TColumnDumpCol::SplitHeader() {
    HeaderRows.clear();
    std::size_t from = 0;
    for (;;) {
        const std::size_t dot = Header.find('.', from);
        // With no dot left the count is npos, which takes the rest of the header. "a..b" yields
        // "a", "" and "b", and an empty header yields one empty row.
        HeaderRows.push_back(Header.substr(from, dot == std::string::npos ? dot : dot - from));
        if (dot == std::string::npos) break;
        from = dot + 1;
    }
    std::size_t width = 0;
    for (const std::string& row : HeaderRows) width = std::max(width, row.size());
    for (const std::string& cell : Rows) width = std::max(width, cell.size());
    MaxWidth = static_cast<int>(width);
}

float TColumnDumpCol::GetValue(int row) const {
    if (row < 0 || row >= static_cast<int>(Rows.size())) throwIndex(row);
    double value = 0.0;
    // Text that is no number, such as a "not found" message, counts as 0 and still takes part in
    // the column's maximum and minimum.
    if (!TryStrToFloat(Rows[static_cast<std::size_t>(row)], value,
                       CurrentFormat().DecimalSeparator) ||
        !std::isfinite(value))
        return 0.0f;
    return static_cast<float>(value);
}

float TColumnDumpCol::MaxValue() const {
    if (Rows.empty()) return 0.0f;
    float result = GetValue(0);
    for (int i = 1; i < static_cast<int>(Rows.size()); ++i) result = std::max(result, GetValue(i));
    return result;
}

float TColumnDumpCol::MinValue() const {
    if (Rows.empty()) return 0.0f;
    float result = GetValue(0);
    for (int i = 1; i < static_cast<int>(Rows.size()); ++i) result = std::min(result, GetValue(i));
    return result;
}

char ColumnDumpSymbol(int position) {
    static constexpr char First[] = "o#~^@x-%$!&=";
    if (position >= 1 && position <= 12) return First[position - 1];
    // Positions from 13 on run through the letters: 13 + 84 = 97 is 'a', and 38 gives 'z'.
    return static_cast<char>(position + 84);
}

TColumnDumpCol& TColumnDumpColList::Add() {
    m_cols.push_back(std::make_unique<TColumnDumpCol>());
    // Count() already includes the new column, so the first one gets position 1. A header column
    // inserted earlier would shift the symbols by one, so the value columns go in first.
    m_cols.back()->Symbol = ColumnDumpSymbol(Count());
    return *m_cols.back();
}

TColumnDumpCol& TColumnDumpColList::AddHeader() {
    m_cols.insert(m_cols.begin(), std::make_unique<TColumnDumpCol>());
    return *m_cols.front();
}

TColumnDumpCol& TColumnDumpColList::GetColumn(int index) const {
    if (index < 0 || index >= Count()) throwIndex(index);
    return *m_cols[static_cast<std::size_t>(index)];
}

float TColumnDumpColList::MaxValue() const {
    if (m_cols.empty()) return 0.0f;
    float result = m_cols.front()->MaxValue();
    for (const auto& col : m_cols) result = std::max(result, col->MaxValue());
    return result;
}

float TColumnDumpColList::MinValue() const {
    // Starting at 0 keeps the zero line on the axis when every value is positive.
    float result = 0.0f;
    for (const auto& col : m_cols) result = std::min(result, col->MinValue());
    return result;
}

float TColumnDumpColList::AxisLabelGap() const {
    const float range = MaxValue() - std::min(MinValue(), 0.0f);
    if (!(range > 0.0f) || !std::isfinite(range)) return 1.0f;
    int exponent = 0;
    while (range > std::pow(10.0f, static_cast<float>(exponent))) ++exponent;
    while (std::pow(10.0f, static_cast<float>(exponent)) > range) --exponent;
    float gap = std::pow(10.0f, static_cast<float>(exponent));
    // The loops leave the largest power of ten not above the range. A range of 750 gives 100,
    // which needs 8 steps, so the gap becomes 200; a range of 250 needs 3 and keeps 100.
    if (stepsUpTo(range, gap) > 6) gap *= 2.0f;
    return gap;
}

std::int64_t TColumnDumpColList::AxisLabelMaxIndex() const {
    return stepsUpTo(MaxValue(), AxisLabelGap());
}

std::int64_t TColumnDumpColList::AxisLabelMinIndex() const {
    return stepsDownTo(MinValue(), AxisLabelGap());
}

std::string TColumnDumpColList::AxisLabelFormat() const {
    const float gap = AxisLabelGap();
    if (gap >= 100.0f) return "0";
    if (gap >= 10.0f) return "0.0";
    if (gap >= 1.0f) return "0.00";
    if (gap >= 0.1f) return "0.000";
    return "0.0000";
}

int TColumnDumpColList::AxisLabelWidth() const {
    const double gap = AxisLabelGap();
    const std::string format = AxisLabelFormat();
    const std::size_t top =
        FormatFloat(format, gap * static_cast<double>(AxisLabelMaxIndex())).size();
    const std::size_t bottom =
        FormatFloat(format, gap * static_cast<double>(AxisLabelMinIndex())).size();
    // The 2 makes room for the blank that GetAxisLabel appends and one in front of the longer end
    // label. With ends "300" and "0" the width is 5.
    return static_cast<int>(std::max(top, bottom)) + 2;
}

std::string TColumnDumpColList::GetAxisLabel(std::int64_t index) const {
    std::string label = FormatFloat(AxisLabelFormat(), static_cast<double>(AxisLabelGap()) *
                                                           static_cast<double>(index)) +
                        " ";
    const auto width = static_cast<std::size_t>(AxisLabelWidth());
    if (label.size() < width) label.insert(0, width - label.size(), ' ');
    return label;
}

std::string TColumnDumpColList::AxisLabelBlank() const {
    return std::string(static_cast<std::size_t>(AxisLabelWidth()), ' ');
}

}  // namespace verdane
