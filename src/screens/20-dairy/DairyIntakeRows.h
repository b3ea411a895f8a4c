#pragma once

#include "platform/canvas/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TDairyFeed;

// The kinds of row of the feeding table, in their stored order.
enum class TIntakeRowType : std::uint8_t {
    irtHeader = 0,
    irtPasture = 1,
    irtPastQual1 = 2,
    irtPastQual2 = 3,
    irtFeed = 4,
    irtInventory2 = 5,
    irtTotal = 6,
    irtInventory = 7,
    irtPurchase = 8,
    irtNull1 = 9,
    irtNull2 = 10,
    irtNumberAll = 11,
    irtNumberLact = 12,
    irtNumberDry = 13
};

// One row of the feeding table: its caption, kind, the diet line it shows or refers to (not
// owned) and that line's index in the intake's feed list.
class TDairyIntakeRow {
public:
    std::string Caption;
    TIntakeRowType RowType = TIntakeRowType::irtNull1;
    TDairyFeed* Feed = nullptr;
    std::int32_t FeedIndex = -1;
    bool Selectable = true;
    // Fill of the caption and swatch cells of a feed row.
    TColor Color = clBlack;

    // The line has a feed and that feed is a milk feed.
    bool IsMilk() const;
};

// The rows of the feeding table, owned, rebuilt at every refresh.
class TDairyIntakeRows {
public:
    TDairyIntakeRow& Add(TIntakeRowType rowType);
    void Clear() { FList.clear(); }
    int Count() const { return static_cast<int>(FList.size()); }
    // Null outside the list.
    TDairyIntakeRow* GetRow(int index) const;

private:
    std::vector<std::unique_ptr<TDairyIntakeRow>> FList;
};

}  // namespace verdane
