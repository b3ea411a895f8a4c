/*
 * Builds and reads the list behind the feeding table; Add hands the new row back for its caller to
 * fill in.
 */
#include "screens/20-dairy/DairyIntakeRows.h"

#include "dairy/DairyIntake.h"
#include "dairy/Feed.h"

namespace verdane {

bool TDairyIntakeRow::IsMilk() const {
    if (Feed == nullptr) return false;
    const TFeed* feed = Feed->Feed();
    return feed != nullptr && feed->IsMilk();
}

TDairyIntakeRow& TDairyIntakeRows::Add(TIntakeRowType rowType) {
    // Each row is its own allocation, so references from earlier Adds survive the vector growing.
    FList.push_back(std::make_unique<TDairyIntakeRow>());
    FList.back()->RowType = rowType;
    return *FList.back();
}

TDairyIntakeRow* TDairyIntakeRows::GetRow(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return FList[static_cast<std::size_t>(index)].get();
}

}  // namespace verdane
