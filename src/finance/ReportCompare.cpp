/*
 * Holds the compared statements in a list and takes the first as the measure for the rest: its
 * length bounds the row loops, and its rows answer the counts. Rows are matched purely by index,
 * so removing one has to happen in all statements together. The difference is written into a
 * statement the caller passes in, which joins the list only if it is handed to AddReportFarm.
 */
#include "finance/ReportCompare.h"

#include "finance/ReportFarm.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/ListIndexError.h"

#include <string>
#include <utility>

namespace verdane {

TReportCompare::~TReportCompare() {
    Clear();
}

int TReportCompare::AddReportFarm(std::unique_ptr<TReportFarm> report) {
    FReportFarms.push_back(std::move(report));
    return Count() - 1;
}

void TReportCompare::Clear() {
    while (!FReportFarms.empty()) FReportFarms.pop_back();
}

void TReportCompare::Delete(int index) {
    // Called for its range check alone: it throws before erase could be given an iterator outside
    // the vector.
    GetReportFarm(index);
    FReportFarms.erase(FReportFarms.begin() + index);
}

int TReportCompare::CategoryCount(std::int32_t category) const {
    return FReportFarms.empty() ? 0 : FReportFarms.front()->CategoryCount(category);
}

TReportFarm& TReportCompare::GetReportFarm(int index) const {
    if (index < 0 || index >= Count()) throw ListIndexError(index);
    return *FReportFarms[static_cast<std::size_t>(index)];
}

int TReportCompare::RowCount() const {
    return FReportFarms.empty() ? 0 : FReportFarms.front()->Count();
}

void TReportCompare::RemoveEmptyRows() {
    if (FReportFarms.empty()) return;
    const TReportFarm& first = *FReportFarms.front();
    // A shorter statement fails here, before any row goes.
    if (first.Count() > 0)
        for (const auto& report : FReportFarms) report->GetRow(first.Count() - 1);
    // i moves on only past a kept row, because a deletion brings the next row down to index i. The
    // count is read afresh on each pass, since first is itself one of the statements being
    // shortened.
    for (int i = 0; i < first.Count();) {
        bool emptyEverywhere = true;
        for (const auto& report : FReportFarms)
            if (!report->GetRow(i).Empty()) {
                emptyEverywhere = false;
                break;
            }
        if (!emptyEverywhere) {
            ++i;
            continue;
        }
        for (const auto& report : FReportFarms) report->Delete(i);
    }
}

// Needs at least two statements, otherwise GetReportFarm throws before diff is touched. Rows
// already in diff stay, and the new ones follow them.
void TReportCompare::FillDifference(TReportFarm& diff) const {
    const TReportFarm& first = GetReportFarm(0);
    const TReportFarm& second = GetReportFarm(1);
    const int rows = first.Count();
    // A shorter second statement fails here, before diff changes.
    if (rows > 0) second.GetRow(rows - 1);
    diff.Name1.clear();
    diff.Name2 = "Difference";
    for (int i = 0; i < rows; ++i) {
        const TReportRow& r0 = first.GetRow(i);
        const TReportRow& r1 = second.GetRow(i);
        // A farmer value of 100 in the first statement and 130 in the second gives 30. Caption
        // levels 2 and 3 are not carried over, and one side marked NA is enough to mark the
        // result.
        diff.AddRow(r0.Category, r0.GetCaption(1),
                    static_cast<double>(r1.Farmer) - static_cast<double>(r0.Farmer),
                    static_cast<double>(r1.Milker) - static_cast<double>(r0.Milker), r0.Decimals,
                    r0.NA || r1.NA);
    }
}

}  // namespace verdane
