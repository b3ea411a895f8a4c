#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TReportCell;

// One prepared cell of a report module: its text and its look. A plain record; the module's
// builder sets the fields directly.
class TRMCell {
public:
    bool Bold = false;
    std::int32_t ColSpan = 1;
    bool FrameLeft = true;
    bool FrameRight = true;
    bool FrameBottom = true;
    bool FrameTop = true;
    bool Shaded = false;
    std::string Text;

    // Formats a grid cell as this cell: text, span, boldness, the shaded or white background and
    // which frame sides show.
    void Apply(TReportCell& cell) const;
};

// One column of a module: its cells in row order. Owns them.
class TRMCol {
public:
    TRMCol() = default;
    TRMCol(const TRMCol&) = delete;
    TRMCol& operator=(const TRMCol&) = delete;

    // A cell with the defaults, appended.
    TRMCell& Add();
    void Clear() { FList.clear(); }
    // The list's range error outside the cells.
    TRMCell& GetCell(int row) const;
    int Count() const { return static_cast<int>(FList.size()); }

private:
    std::vector<std::unique_ptr<TRMCell>> FList;
};

// A rectangular block of prepared grid cells, placed at an origin (X1, Y1) of a report grid:
// columns of cells, every column as long as the first. It answers which grid positions it covers
// and which lie just beside one of its edges, so that a screen stacking several modules in one
// grid can format each cell and draw the modules' borders. Owns its columns.
class TReportModule {
public:
    TReportModule() = default;
    virtual ~TReportModule();
    TReportModule(const TReportModule&) = delete;
    TReportModule& operator=(const TReportModule&) = delete;

    std::int32_t X1 = 0;
    std::int32_t Y1 = 0;
    // For the owner's use; the module never reads it.
    void* Data = nullptr;

    int Count() const { return static_cast<int>(FCols.size()); }
    int ColCount() const { return Count(); }
    // The first column's cell count; 0 without columns.
    int RowCount() const;
    std::int32_t X2() const { return X1 + Count() - 1; }
    std::int32_t Y2() const { return Y1 + RowCount() - 1; }

    // An empty column, appended.
    TRMCol& Add();
    // Frees every column and puts the origin back at (0, 0).
    void Clear();
    // The list's range error outside the columns.
    TRMCol& GetCol(int index) const;
    // The cell at grid column c and row r; none outside the module.
    TRMCell* GetCell(std::int32_t c, std::int32_t r) const;
    bool GetIncludes(std::int32_t c, std::int32_t r) const;
    // The positions next to an edge, diagonal neighbours excluded.
    bool GetJustAbove(std::int32_t c, std::int32_t r) const;
    bool GetJustBelow(std::int32_t c, std::int32_t r) const;
    bool GetJustLeft(std::int32_t c, std::int32_t r) const;
    bool GetJustRight(std::int32_t c, std::int32_t r) const;
    void SetOrigin(std::int32_t x, std::int32_t y);

private:
    std::vector<std::unique_ptr<TRMCol>> FCols;
};

}  // namespace verdane
