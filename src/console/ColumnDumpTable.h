#pragma once

#include "console/CommandLine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TCalendar;

// One period of the column dump's table: whole day numbers, the end inclusive.
struct TColumnDumpRow {
    std::string Caption;
    std::int32_t StartDate = 0;
    std::int32_t EndDate = 0;
    std::int32_t Days() const { return EndDate - StartDate + 1; }
};

// The periods of a farm's run range cut monthly, ten-daily, daily or into years.
class TColumnDumpRowList {
public:
    TColumnDumpRow& Add();
    void Clear() { m_rows.clear(); }
    int Count() const { return static_cast<int>(m_rows.size()); }
    // Raises the list-index error outside 0..Count()-1.
    const TColumnDumpRow& GetRow(int index) const;

    // Empties the list and fills it with the run range's periods. The last year of annual rows
    // ends at the range's end when the range is no whole number of years.
    void Build(TCalendar& cal, TColumnDumpInterval interval);

private:
    std::vector<TColumnDumpRow> m_rows;
};

// One column: its header, its dotted header rows and one cell text per row.
class TColumnDumpCol {
public:
    std::vector<std::string> HeaderRows;
    std::vector<std::string> Rows;
    std::string Header;
    std::string Units;
    int MaxWidth = 0;
    char Symbol = '.';

    // The header with an upper-case first letter A to Z lower-cased.
    std::string CamelCaseHeader() const;
    // The symbol, a blank and the header.
    std::string Legend() const;
    // The header cut at every "."; the width of the widest header row or cell.
    void SplitHeader();
    // The cell read as a number in the user's format; 0 when it is none.
    float GetValue(int row) const;
    // Over the cells; 0 without cells.
    float MaxValue() const;
    float MinValue() const;
};

// The value columns (with, for text and CSV, the caption column in front) and the vertical axis
// the graph draws from their values.
class TColumnDumpColList {
public:
    // Appends a column with the graph symbol of its position.
    TColumnDumpCol& Add();
    // Inserts a column at the front; it keeps the symbol ".".
    TColumnDumpCol& AddHeader();
    void Clear() { m_cols.clear(); }
    int Count() const { return static_cast<int>(m_cols.size()); }
    bool Any() const { return !m_cols.empty(); }
    // Raises the list-index error outside 0..Count()-1.
    TColumnDumpCol& GetColumn(int index) const;

    // The largest of the columns' maxima (it can be negative); 0 without columns.
    float MaxValue() const;
    // The smallest of 0 and the columns' minima.
    float MinValue() const;

    // A power of ten, doubled when the range would need more than six steps; 1 where every value
    // is the same number not above 0, which leaves no range to divide.
    float AxisLabelGap() const;
    std::int64_t AxisLabelMaxIndex() const;
    std::int64_t AxisLabelMinIndex() const;
    std::string AxisLabelFormat() const;
    int AxisLabelWidth() const;
    // The label of index i: i x gap, a blank, padded on the left to the label width.
    std::string GetAxisLabel(std::int64_t index) const;
    std::string AxisLabelBlank() const;

private:
    std::vector<std::unique_ptr<TColumnDumpCol>> m_cols;
};

// The symbol of the column at position (from 1) in the list.
char ColumnDumpSymbol(int position);

}  // namespace verdane
