#pragma once

#include "reports/KPIData.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

class TFarm;

enum class TKPIDumpFormat : std::uint8_t { kfText = 0, kfJSON = 1 };

// One column of a period's text table: its caption and its width in characters.
class TKPIDumpCol {
public:
    std::string Caption;
    std::int32_t MaxWidth = 0;
};

class TKPIDumpColList {
public:
    TKPIDumpCol& Add();
    void Clear() { m_cols.clear(); }
    int Count() const { return static_cast<int>(m_cols.size()); }
    // Raises the list-index error outside 0..Count()-1.
    TKPIDumpCol& GetCol(int index) const;

private:
    std::vector<std::unique_ptr<TKPIDumpCol>> m_cols;
};

// One KPI in one period. Numbers are written with a pattern chosen by their magnitude before
// rounding ("0" from 100 and for 0, then "0.0", "0.00", "0.000" and "0.0000" below 10, 1, 0.1):
// in the text table with the process-wide decimal separator, in JSON with ".".
class TKPIDumpRow {
public:
    std::string Caption;
    // The KPI's code in upper case.
    std::string Code;
    float Total = 0.0f;
    float Denom = 0.0f;
    std::string Units;
    std::int32_t Decimals = 0;
    float Start = 0.0f;
    float Finish = 0.0f;
    bool MeanOnly = false;

    // Total over denominator, a negative one too; 0 when the denominator is 0.
    float Mean() const;
    // The cell of column 0 to 9 (name, code, total, denom, mean, units, decimals, start, finish,
    // mean-only; start and finish empty for a mean-only row); empty for any other column.
    std::string GetStringByCol(int col) const;
    // The row as one JSON object at `indent`, with a comma after it unless last.
    void WriteJSON(std::ostream& out, bool last, std::string_view indent) const;
};

class TKPIDumpRowList {
public:
    TKPIDumpRow& Add();
    void Clear() { m_rows.clear(); }
    int Count() const { return static_cast<int>(m_rows.size()); }
    // Raises the list-index error outside 0..Count()-1.
    TKPIDumpRow& GetRow(int index) const;

private:
    std::vector<std::unique_ptr<TKPIDumpRow>> m_rows;
};

// One period of the dump, a month (sub code 0) or a third (1 to 3), with a row per KPI.
class TKPIDumpPeriod {
public:
    TKPIDumpRowList Rows;
    TKPIDumpColList Cols;
    std::int32_t MonthCode = 0;
    std::int32_t SubCode = 0;

    // "Jun 2020", "1-10 Jun 2020", "11-20 Jun 2020", "21-30 Jun 2020", in the format settings'
    // month names.
    std::string Header() const;
    void InitialiseCols();
    void CalculateColWidths();
    void WriteDividerLine(std::ostream& out) const;
    // The column captions, the first replaced by the header (written whole when it is wider).
    void WriteHeaderLine(std::ostream& out) const;
    // The framed table, right-aligned, then an empty line.
    void WriteText(std::ostream& out);
    // The period as one JSON object at `indent`, then a line holding "," unless last, an empty
    // line after the last.
    void WriteJSON(std::ostream& out, bool last, std::string_view indent) const;
};

// The KPI set of a farm's working plan, every KPI for every month or third of the run range, as
// text tables or one JSON document. Lines end with "\n".
class TKPIDump {
public:
    TKPIDump();
    ~TKPIDump();
    TKPIDump(const TKPIDump&) = delete;
    TKPIDump& operator=(const TKPIDump&) = delete;

    TKPIDumpPeriod& Add();
    void Clear() { m_periods.clear(); }
    int Count() const { return static_cast<int>(m_periods.size()); }
    // Raises the list-index error outside 0..Count()-1.
    TKPIDumpPeriod& GetPeriod(int index) const;

    // Fills the KPI set of the farm's working plan (which runs its models and leaves the farm's
    // display range equal to its run range) and takes a row per KPI for each period. A failed
    // run raises after the set is freed.
    void Build(TFarm& farm);
    void WriteTo(std::ostream& out);

    TKPIInterval Interval = TKPIInterval::kpTenDay;
    TKPIDumpFormat Format = TKPIDumpFormat::kfText;

private:
    std::vector<std::unique_ptr<TKPIDumpPeriod>> m_periods;
};

}  // namespace verdane
