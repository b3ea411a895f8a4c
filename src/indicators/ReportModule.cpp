/*
 * Builds blocks of prepared cells column by column and answers, in the report grid's own
 * coordinates, what a position holds or borders. Cells and columns are held by pointer, so a
 * reference from either Add survives later additions until the owner is cleared. The far edges
 * follow from the origin and the counts, so moving the origin moves the whole block.
 */
#include "indicators/ReportModule.h"

#include "grid/ReportCell.h"
#include "platform/canvas/Color.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/ListIndexError.h"

namespace verdane {

namespace {

// The light grey of the report screens' header cells.
constexpr TColor ModuleShadedColor = RGB(224, 224, 224);

}  // namespace

void TRMCell::Apply(TReportCell& cell) const {
    cell.SetText(Text);
    cell.ColSpan = ColSpan;
    cell.Bold = Bold;
    cell.Color = Shaded ? ModuleShadedColor : clWhite;
    cell.Frame.Left.Visible = FrameLeft;
    cell.Frame.Right.Visible = FrameRight;
    cell.Frame.Bottom.Visible = FrameBottom;
    cell.Frame.Top.Visible = FrameTop;
}

TRMCell& TRMCol::Add() {
    return *FList.emplace_back(std::make_unique<TRMCell>());
}

TRMCell& TRMCol::GetCell(int row) const {
    if (row < 0 || row >= Count()) throw ListIndexError(row);
    return *FList[static_cast<std::size_t>(row)];
}

TReportModule::~TReportModule() = default;

int TReportModule::RowCount() const {
    return FCols.empty() ? 0 : FCols.front()->Count();
}

TRMCol& TReportModule::Add() {
    return *FCols.emplace_back(std::make_unique<TRMCol>());
}

void TReportModule::Clear() {
    FCols.clear();
    X1 = 0;
    Y1 = 0;
}

TRMCol& TReportModule::GetCol(int index) const {
    if (index < 0 || index >= Count()) throw ListIndexError(index);
    return *FCols[static_cast<std::size_t>(index)];
}

// With the origin at (3, 10), grid position (4, 12) becomes column 1, row 2. Rows are checked
// against the first column alone, so a shorter column would end in the range error, not nullptr.
TRMCell* TReportModule::GetCell(std::int32_t c, std::int32_t r) const {
    const std::int32_t col = c - X1;
    const std::int32_t row = r - Y1;
    if (col < 0 || col >= Count() || row < 0 || row >= RowCount()) return nullptr;
    return &GetCol(col).GetCell(row);
}

// A module without columns has X2 one less than X1, so the test fails for every position.
bool TReportModule::GetIncludes(std::int32_t c, std::int32_t r) const {
    return X1 <= c && c <= X2() && Y1 <= r && r <= Y2();
}

bool TReportModule::GetJustAbove(std::int32_t c, std::int32_t r) const {
    return r == Y1 - 1 && X1 <= c && c <= X2();
}

bool TReportModule::GetJustBelow(std::int32_t c, std::int32_t r) const {
    return r == Y2() + 1 && X1 <= c && c <= X2();
}

bool TReportModule::GetJustLeft(std::int32_t c, std::int32_t r) const {
    return c == X1 - 1 && Y1 <= r && r <= Y2();
}

bool TReportModule::GetJustRight(std::int32_t c, std::int32_t r) const {
    return c == X2() + 1 && Y1 <= r && r <= Y2();
}

void TReportModule::SetOrigin(std::int32_t x, std::int32_t y) {
    X1 = x;
    Y1 = y;
}

}  // namespace verdane
