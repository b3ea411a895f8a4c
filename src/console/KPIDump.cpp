/*
 * Collects the key performance indicators of a farm's run by period and writes them as text tables
 * or as JSON. Build makes the periods, by month or by ten-day third, then fills the indicators
 * once and copies their figures into a row per indicator in each period. WriteTo sends the periods
 * to the stream in the chosen format. Text needs column widths, which each period measures from
 * the same cell texts it then prints; JSON reads the rows directly and ignores the columns.
 */
#include "console/KPIDump.h"

#include "Common/Calendar.h"
#include "Common/JsonText.h"
#include "Common/MonthCode.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/ListIndexError.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace verdane {

namespace {

// The captions here and the cases of TKPIDumpRow::GetStringByCol go by the same column numbers, so
// a new column needs the count, a caption and a case; without the case its cells are empty.
constexpr int KPIDumpColumns = 10;
constexpr const char* KPIDumpCaptions[KPIDumpColumns] = {
    "Name", "Code", "Total", "Denom", "Mean", "Units", "Decimals", "Start", "Finish", "MeanOnly"};

// The pattern is chosen by the magnitude before rounding, so 99.96 gives "100.0".
std::string kpiNumberText(float value, const FormatSettings& settings) {
    const double magnitude = std::fabs(static_cast<double>(value));
    const char* pattern = "0.0000";
    // Zero is tested by itself, or it would fall through to "0.0000". Otherwise fewer decimals go
    // with larger values: 250.4 gives "250", 12.34 gives "12.3" and 0.05 gives "0.0500".
    if (magnitude >= 100.0 || value == 0.0f)
        pattern = "0";
    else if (magnitude >= 10.0)
        pattern = "0.0";
    else if (magnitude >= 1.0)
        pattern = "0.00";
    else if (magnitude >= 0.1)
        pattern = "0.000";
    return FormatFloat(pattern, value, settings);
}

// A JSON number: invariant, and null where the value is no number at all.
std::string kpiJSONNumber(float value) {
    // JSON has no form for infinity or not-a-number.
    if (!std::isfinite(value)) return "null";
    // Starts from default settings, not the user's, so that a decimal comma cannot get into the
    // JSON. The patterns ask for no grouping.
    FormatSettings invariant;
    invariant.DecimalSeparator = '.';
    return kpiNumberText(value, invariant);
}

std::string kpiUpperCase(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Characters, not bytes, so that names in other scripts line up.
std::size_t kpiTextWidth(const std::string& text) {
    std::size_t width = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++width;
    return width;
}

std::string kpiPadLeft(const std::string& text, std::int32_t width) {
    const std::size_t length = kpiTextWidth(text);
    const auto target = static_cast<std::size_t>(width);
    // Text that is already wide enough is returned whole, never cut; the test also keeps the
    // unsigned subtraction from wrapping round.
    return length >= target ? text : std::string(target - length, ' ') + text;
}

std::string kpiPadRight(const std::string& text, std::int32_t width) {
    const std::size_t length = kpiTextWidth(text);
    const auto target = static_cast<std::size_t>(width);
    return length >= target ? text : text + std::string(target - length, ' ');
}

std::string kpiISODate(double date) {
    return FormatDateTime("yyyy-mm-dd", date);
}

}  // namespace

TKPIDumpCol& TKPIDumpColList::Add() {
    // Held by pointer, so the returned reference stays good while more columns are added, until
    // the list is cleared.
    m_cols.push_back(std::make_unique<TKPIDumpCol>());
    return *m_cols.back();
}

TKPIDumpCol& TKPIDumpColList::GetCol(int index) const {
    if (index < 0 || index >= Count()) throw ListIndexError(index);
    return *m_cols[static_cast<std::size_t>(index)];
}

TKPIDumpRow& TKPIDumpRowList::Add() {
    m_rows.push_back(std::make_unique<TKPIDumpRow>());
    return *m_rows.back();
}

TKPIDumpRow& TKPIDumpRowList::GetRow(int index) const {
    if (index < 0 || index >= Count()) throw ListIndexError(index);
    return *m_rows[static_cast<std::size_t>(index)];
}

float TKPIDumpRow::Mean() const {
    // A zero denominator gives a mean of 0 instead of a division by zero; a total of 300 over 30
    // gives 10.
    return Denom != 0.0f ? Total / Denom : 0.0f;
}

std::string TKPIDumpRow::GetStringByCol(int col) const {
    // Text cells follow the user's number format, unlike the JSON figures.
    const FormatSettings& settings = CurrentFormat();
    switch (col) {
        case 0:
            return Caption;
        case 1:
            return Code;
        case 2:
            return kpiNumberText(Total, settings);
        case 3:
            return kpiNumberText(Denom, settings);
        case 4:
            return kpiNumberText(Mean(), settings);
        case 5:
            return Units;
        case 6:
            return std::to_string(Decimals);
        case 7:
            // A mean-only indicator shows no start or finish in the table; WriteJSON writes both
            // figures regardless, beside its meanonly flag.
            return MeanOnly ? std::string() : kpiNumberText(Start, settings);
        case 8:
            return MeanOnly ? std::string() : kpiNumberText(Finish, settings);
        case 9:
            return MeanOnly ? "true" : "false";
        default:
            return {};
    }
}

// Each row puts the comma after itself unless it is the last, so the caller has to know which row
// ends the array. Decimals is passed on as a field and does not shape the figures, whose decimals
// go by their size.
void TKPIDumpRow::WriteJSON(std::ostream& out, bool last, std::string_view indent) const {
    const std::string r(indent);
    out << r << "{ \"kpicaption\": " << QuoteJSON(Caption) << ",\n";
    out << r << "  \"code\": " << QuoteJSON(Code) << ",\n";
    out << r << "  \"total\": " << kpiJSONNumber(Total) << ",\n";
    out << r << "  \"denom\": " << kpiJSONNumber(Denom) << ",\n";
    out << r << "  \"mean\": " << kpiJSONNumber(Mean()) << ",\n";
    out << r << "  \"units\": " << QuoteJSON(Units) << ",\n";
    out << r << "  \"decimals\": " << Decimals << ",\n";
    out << r << "  \"start\": " << kpiJSONNumber(Start) << ",\n";
    out << r << "  \"finish\": " << kpiJSONNumber(Finish) << ",\n";
    out << r << "  \"meanonly\": " << (MeanOnly ? "true" : "false") << " }" << (last ? "" : ",")
        << "\n";
}

std::string TKPIDumpPeriod::Header() const {
    // Sub-code 0 stands for the whole month, so this is the month's first day whatever third the
    // period covers.
    const std::string month = FormatDateTime("mmm yyyy", SubMonthStartDate(MonthCode, 0));
    switch (SubCode) {
        case 1:
            return "1-10 " + month;
        case 2:
            return "11-20 " + month;
        case 3:
            // The last third runs to the end of the month: 21-28 in a February of 28 days, 21-31
            // in January.
            return "21-" + std::to_string(MonthCodeDays(MonthCode)) + " " + month;
        default:
            return month;
    }
}

void TKPIDumpPeriod::InitialiseCols() {
    // Emptied first, so that writing the same period twice does not double its columns.
    Cols.Clear();
    for (const char* caption : KPIDumpCaptions) Cols.Add().Caption = caption;
}

void TKPIDumpPeriod::CalculateColWidths() {
    for (int c = 0; c < Cols.Count(); ++c) {
        TKPIDumpCol& col = Cols.GetCol(c);
        // The caption sets the least width, which also serves a period without rows.
        std::size_t width = kpiTextWidth(col.Caption);
        for (int r = 0; r < Rows.Count(); ++r)
            width = std::max(width, kpiTextWidth(Rows.GetRow(r).GetStringByCol(c)));
        col.MaxWidth = static_cast<std::int32_t>(width);
    }
}

void TKPIDumpPeriod::WriteDividerLine(std::ostream& out) const {
    std::string line = "+-";
    for (int c = 0; c < Cols.Count(); ++c) {
        line += std::string(static_cast<std::size_t>(Cols.GetCol(c).MaxWidth), '-');
        // The pieces are as long as the " | " and " |" of the other lines, which keeps the plus
        // signs under the bars: widths 4 and 5 give "+------+-------+".
        line += c + 1 < Cols.Count() ? "-+-" : "-+";
    }
    out << line << "\n";
}

void TKPIDumpPeriod::WriteHeaderLine(std::ostream& out) const {
    std::string line = "| ";
    for (int c = 0; c < Cols.Count(); ++c) {
        const TKPIDumpCol& col = Cols.GetCol(c);
        // The first heading is the period's own name in place of "Name", so each table says which
        // period it shows.
        line += kpiPadRight(c == 0 ? Header() : col.Caption, col.MaxWidth);
        line += c + 1 < Cols.Count() ? " | " : " |";
    }
    out << line << "\n";
}

void TKPIDumpPeriod::WriteText(std::ostream& out) {
    // Columns first, then widths, then output: the divider, header and row lines all read
    // MaxWidth.
    InitialiseCols();
    CalculateColWidths();
    WriteDividerLine(out);
    WriteHeaderLine(out);
    WriteDividerLine(out);
    for (int r = 0; r < Rows.Count(); ++r) {
        const TKPIDumpRow& row = Rows.GetRow(r);
        std::string line = "| ";
        for (int c = 0; c < Cols.Count(); ++c) {
            // All cells are padded on the left, names and units too, while the headings are padded
            // on the right.
            line += kpiPadLeft(row.GetStringByCol(c), Cols.GetCol(c).MaxWidth);
            line += c + 1 < Cols.Count() ? " | " : " |";
        }
        out << line << "\n";
    }
    WriteDividerLine(out);
    out << "\n";
}

void TKPIDumpPeriod::WriteJSON(std::ostream& out, bool last, std::string_view indent) const {
    const std::string p(indent);
    out << p << "{ \"caption\": " << QuoteJSON(Header()) << ",\n";
    out << p << "  \"monthCode\": " << MonthCode << ",\n";
    out << p << "  \"subCode\": " << SubCode << ",\n";
    // The dates follow the sub-code: the whole month for 0, one third of it for 1 to 3.
    out << p << "  \"startDate\": " << QuoteJSON(kpiISODate(SubMonthStartDate(MonthCode, SubCode)))
        << ",\n";
    out << p << "  \"endDate\": " << QuoteJSON(kpiISODate(SubMonthEndDate(MonthCode, SubCode)))
        << ",\n";
    out << p << "  \"days\": " << SubMonthDays(MonthCode, SubCode) << ",\n";
    out << p << "  \"kpis\": [\n";
    const std::string rowIndent = p + "    ";
    for (int r = 0; r < Rows.Count(); ++r)
        Rows.GetRow(r).WriteJSON(out, r + 1 == Rows.Count(), rowIndent);
    out << p << "  ] }\n";
    // The comma between periods stands on a line of its own; after the last period that line is
    // empty.
    out << (last ? "" : ",") << "\n";
}

TKPIDump::TKPIDump() = default;

TKPIDump::~TKPIDump() = default;

TKPIDumpPeriod& TKPIDump::Add() {
    m_periods.push_back(std::make_unique<TKPIDumpPeriod>());
    return *m_periods.back();
}

TKPIDumpPeriod& TKPIDump::GetPeriod(int index) const {
    if (index < 0 || index >= Count()) throw ListIndexError(index);
    return *m_periods[static_cast<std::size_t>(index)];
}

void TKPIDump::Build(TFarm& farm) {
    // Cleared before the interval is checked, so a refused build leaves no periods from an earlier
    // one.
    Clear();
    if (Interval == TKPIInterval::kpYear) throw Error("KPIs by year are not available.");
    const bool byThirds = Interval == TKPIInterval::kpTenDay;
    const TMonthList& months = farm.Cal()->Run()->Months();
    for (int i = 0; i < months.Count(); ++i)
        for (std::int32_t sub = byThirds ? 1 : 0; sub <= (byThirds ? 3 : 0); ++sub) {
            TKPIDumpPeriod& period = Add();
            period.MonthCode = months.GetMonth(i)->Code();
            period.SubCode = sub;
        }
    TKPIData kpis;
    // Filled once for all the periods; the rows below then look up their figures by month code and
    // sub-code.
    kpis.Fill(*farm.Plan(), Interval);
    // Every period gets a row for every indicator in the same order, so row k means the same
    // indicator throughout.
    for (const auto& period : m_periods)
        for (int k = 0; k < kpis.Count(); ++k) {
            const TKPI& kpi = kpis.GetItem(k);
            TKPIDumpRow& row = period->Rows.Add();
            row.Caption = kpi.Name();
            row.Code = kpiUpperCase(kpi.Code());
            row.Total = kpi.GetTotal(period->MonthCode, period->SubCode);
            row.Denom = kpi.GetDenom(period->MonthCode, period->SubCode);
            row.Start = kpi.GetStart(period->MonthCode, period->SubCode);
            row.Finish = kpi.GetFinish(period->MonthCode, period->SubCode);
            row.Units = kpi.Units();
            row.Decimals = kpi.Decimals();
            row.MeanOnly = kpi.MeanOnly();
        }
}

void TKPIDump::WriteTo(std::ostream& out) {
    // Any format other than text is written as JSON. A dump without periods writes nothing as
    // text, and an object with an empty array as JSON.
    if (Format == TKPIDumpFormat::kfText) {
        for (const auto& period : m_periods) period->WriteText(out);
        return;
    }
    out << "{ \"periods\":\n";
    out << "  [\n";
    for (int i = 0; i < Count(); ++i) GetPeriod(i).WriteJSON(out, i + 1 == Count(), "    ");
    out << "  ]\n";
    out << "}\n";
}

}  // namespace verdane
