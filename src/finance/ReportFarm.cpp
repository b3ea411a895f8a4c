/*
 * Implements a statement as a list of owned rows that builders append to, accumulate into and
 * finally trim. A row keeps a pointer back to its statement, which it needs to find its own
 * position when working out how far a caption reaches downwards. Money and quantities are stored
 * as floats, and additions to them pass through one helper that works in double. Access by index
 * goes through GetRow, whose range check also guards Delete.
 */
#include "finance/ReportFarm.h"

#include "platform/rtl/Error.h"
#include "platform/rtl/ListIndexError.h"

#include <algorithm>
#include <utility>

namespace verdane {

namespace {

bool isCaptionLevel(int level) {
    return level >= 1 && level <= 3;
}

// Widens before adding, so the sum is rounded once, when it is narrowed back to float.
float addInDouble(float stored, double value) {
    return static_cast<float>(static_cast<double>(stored) + value);
}

}  // namespace

const std::string& TReportRow::GetCaption(int level) const {
    // The result is a reference, so an invalid level needs a string that outlives the call; a
    // local one would leave the caller with a dangling reference.
    static const std::string none;
    return isCaptionLevel(level) ? FCaption[static_cast<std::size_t>(level - 1)] : none;
}

void TReportRow::SetCaption(int level, std::string caption) {
    if (isCaptionLevel(level)) FCaption[static_cast<std::size_t>(level - 1)] = std::move(caption);
}

float TReportRow::GetByGroup(int share) const {
    switch (share) {
        case 0:
            return addInDouble(Farmer, Milker);
        case 1:
            return Farmer;
        case 2:
            return Milker;
        default:
            return 0.0f;
    }
}

void TReportRow::SetByGroup(int share, double value) {
    // Share 0 and unknown shares match neither test and leave the row as it was.
    if (share == 1) Farmer = static_cast<float>(value);
    if (share == 2) Milker = static_cast<float>(value);
}

void TReportRow::IncByGroup(int share, double value) {
    if (share == 1) Farmer = addInDouble(Farmer, value);
    if (share == 2) Milker = addInDouble(Milker, value);
}

void TReportRow::IncDM(int share, double kg) {
    if (share == 1) DM = addInDouble(DM, kg);
}

// A caption spreads over the empty levels to its right until the next filled one. With only level
// 1 filled the span is 3, with levels 1 and 3 filled level 1 covers 2, and with level 2 filled
// level 1 covers just itself.
int TReportRow::GetColSpan(int level) const {
    switch (level) {
        case 1:
            if (!FCaption[1].empty()) return 1;
            return FCaption[2].empty() ? 3 : 2;
        case 2:
            return FCaption[2].empty() ? 2 : 1;
        default:
            return 1;
    }
}

// Looks downwards only, so the result depends on where the row stands: for captions X, X, Y the
// first row answers 2 and the second 1. Empty captions equal each other and form a span too. Each
// call searches the statement for the row first, so the cost grows with its length.
int TReportRow::GetRowSpan(int level) const {
    int span = 1;
    if (!FParent) return span;
    const int index = FParent->IndexOf(*this);
    // A row that its parent does not list has no neighbours to compare with and spans itself.
    if (index < 0) return span;
    const std::string& caption = GetCaption(level);
    for (int i = index + 1; i < FParent->Count(); ++i) {
        if (FParent->GetRow(i).GetCaption(level) != caption) break;
        ++span;
    }
    return span;
}

float TReportRow::GetDollarsPerHead(int share) const {
    // Zero, negative and NaN head counts all fail this test and give 0 instead of a division.
    return Number > 0.0f ? static_cast<float>(static_cast<double>(GetByGroup(share)) / Number)
                         : 0.0f;
}

float TReportRow::GetDollarsPerKg(int share) const {
    return Weight > 0.0f ? static_cast<float>(static_cast<double>(GetByGroup(share)) / Weight)
                         : 0.0f;
}

float TReportRow::KgPerHead() const {
    return Number > 0.0f ? static_cast<float>(static_cast<double>(Weight) / Number) : 0.0f;
}

bool TReportRow::Empty() const {
    // A NaN compares unequal to 0.
    return Farmer == 0.0f && Milker == 0.0f && CanDelete;
}

TReportFarm::~TReportFarm() {
    Clear();
}

// The returned reference survives later appends, because the vector holds pointers and its growth
// does not move the rows. It ends when the row is deleted or the statement cleared.
TReportRow& TReportFarm::AddRow(std::int32_t category, std::string caption, double farmer,
                                double milker, std::int32_t decimals, bool na) {
    auto row = std::make_unique<TReportRow>(this);
    row->SetCaption(1, std::move(caption));
    row->Category = category;
    row->Farmer = static_cast<float>(farmer);
    row->Milker = static_cast<float>(milker);
    row->Decimals = decimals;
    row->NA = na;
    FRows.push_back(std::move(row));
    return *FRows.back();
}

TReportRow& TReportFarm::AddRow2(std::int32_t category, std::string caption1, std::string caption2,
                                 std::string caption3, double farmer, double milker,
                                 std::int32_t decimals, bool na) {
    TReportRow& row = AddRow(category, std::move(caption1), farmer, milker, decimals, na);
    row.SetCaption(2, std::move(caption2));
    row.SetCaption(3, std::move(caption3));
    return row;
}

TReportRow& TReportFarm::IncOrCreateRow(std::int32_t category, const std::string& caption,
                                        double farmer, double milker, std::int32_t decimals,
                                        bool na) {
    // Searching from the end makes the latest of several rows with the same caption receive the
    // amount. Levels 2 and 3 play no part in the match.
    for (auto it = FRows.rbegin(); it != FRows.rend(); ++it) {
        TReportRow& row = **it;
        if (row.GetCaption(1) != caption) continue;
        row.Farmer = addInDouble(row.Farmer, farmer);
        row.Milker = addInDouble(row.Milker, milker);
        return row;
    }
    return AddRow(category, caption, farmer, milker, decimals, na);
}

void TReportFarm::AddFrom(const TReportFarm& report) {
    // Count() is both the loop condition and the index of the next row to copy. With 2 rows here
    // and 4 in report, source rows 2 and 3 are appended and the loop ends.
    while (Count() < report.Count()) {
        const TReportRow& source = report.GetRow(Count());
        // The money starts at zero because the loop below adds the source amounts to new and old
        // rows alike; copying them here would count them twice.
        AddRow2(source.Category, source.GetCaption(1), source.GetCaption(2), source.GetCaption(3),
                0.0, 0.0, source.Decimals, source.NA);
    }
    // This statement may be the longer one, and its surplus rows at the end are left alone.
    const int common = std::min(Count(), report.Count());
    for (int i = 0; i < common; ++i) {
        TReportRow& row = GetRow(i);
        const TReportRow& source = report.GetRow(i);
        row.Farmer = addInDouble(row.Farmer, source.Farmer);
        row.Milker = addInDouble(row.Milker, source.Milker);
        row.DM = addInDouble(row.DM, source.DM);
        row.Number = addInDouble(row.Number, source.Number);
        row.Weight = addInDouble(row.Weight, source.Weight);
        // Unlike the flags below, the tag is replaced, so after several calls it is that of the
        // statement added last.
        row.Tag = source.Tag;
        row.IsHeader = row.IsHeader || source.IsHeader;
        row.CanDelete = row.CanDelete || source.CanDelete;
        row.IsTotal = row.IsTotal || source.IsTotal;
    }
}

void TReportFarm::Clear() {
    while (!FRows.empty()) FRows.pop_back();
}

void TReportFarm::Delete(int index) {
    // Used for the range check, so that a bad index throws and never reaches erase.
    GetRow(index);
    FRows.erase(FRows.begin() + index);
}

int TReportFarm::CategoryCount(std::int32_t category) const {
    int count = 0;
    for (const auto& row : FRows)
        if (row->Category == category) ++count;
    return count;
}

TReportRow& TReportFarm::GetRow(int index) const {
    if (index < 0 || index >= Count()) throw ListIndexError(index);
    return *FRows[static_cast<std::size_t>(index)];
}

int TReportFarm::IndexOf(const TReportRow& row) const {
    // Compares addresses, not contents: a row with equal values in another statement is not found.
    for (int i = 0; i < Count(); ++i)
        if (FRows[static_cast<std::size_t>(i)].get() == &row) return i;
    return -1;
}

// Judges this statement alone. For statements that are compared by row index use
// TReportCompare::RemoveEmptyRows, since trimming one by itself would shift its rows against the
// others.
void TReportFarm::RemoveEmptyRows() {
    std::erase_if(FRows, [](const std::unique_ptr<TReportRow>& row) { return row->Empty(); });
}

}  // namespace verdane
