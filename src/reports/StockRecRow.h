#pragma once

#include "stock/StockTypes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace verdane {

class TCalendar;
class TRecStockClassList;

// One row of a stock reconciliation: a stock class, a total or a spacer, with its counts in
// column order and the head at the end of each display month. Owned by its TStockRecRowList.
class TStockRecRow {
public:
    // Sets the ten counts to 0 and empties the by-month numbers.
    void Clear();
    // Head at the end of the display month `code`; 0 when none was set.
    std::int32_t GetByMonth(std::int32_t code) const;
    void SetByMonth(std::int32_t code, std::int32_t number) { m_byMonth[code] = number; }

    std::string Caption;
    // A shaded spacer row.
    bool IsBlank = false;
    bool IsTotal = false;
    // Unset for the rows Fill1 makes.
    std::optional<TSpecies> Species;
    std::int32_t Open = 0;
    std::int32_t AgeIn = 0;
    std::int32_t AgeOut = 0;
    std::int32_t Born = 0;
    std::int32_t Die = 0;
    std::int32_t Buy = 0;
    std::int32_t Sell = 0;
    std::int32_t TrIn = 0;
    std::int32_t TrOut = 0;
    std::int32_t Close = 0;

private:
    std::map<std::int32_t, std::int32_t> m_byMonth;
};

// The rows of a stock reconciliation, built from a filled class list.
class TStockRecRowList {
public:
    int Count() const { return static_cast<int>(m_rows.size()); }
    // Raises the list-index error outside 0..Count()-1.
    TStockRecRow* GetRow(int i) const;

    // One row per class of `classes`, in order, with the by-month numbers of the display months
    // of `cal`, then, when there is any, a "Total" row summing them. Born is the class's weaned
    // in head.
    void Fill1(const TRecStockClassList& classes, TSpecies species, const TCalendar& cal);

private:
    std::vector<std::unique_ptr<TStockRecRow>> m_rows;
};

}  // namespace verdane
