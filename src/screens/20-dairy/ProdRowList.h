#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TProdRowList;

// The views of the production plot.
enum class TProdView : std::uint8_t { pvMS = 0, pvBCS = 1, pvLwt = 2, pvNum = 3 };

// The kinds of row of the production table, in their stored order.
enum class TProdRowType : std::uint8_t {
    rtHdr = 0,
    rtMS = 1,
    rtActualMS = 2,
    rtVol = 3,
    rtBCS = 4,
    rtLwt = 5,
    rtBWG = 6,
    rtTot1 = 7,
    rtTot2 = 8,
    rtNul1 = 9,
    rtNul2 = 10
};

// One row of the production table. Owned by its list.
class TProdRow {
public:
    TProdRow(TProdRowList& parent, TProdRowType rowType) : FRowType(rowType), FParent(&parent) {}

    // The whole-farm rows read as blank rows while the list does not show totals.
    TProdRowType RowType() const;
    std::string GetCaption() const;

private:
    TProdRowType FRowType;
    TProdRowList* FParent;
};

// The rows of the production table, rebuilt at every refresh; owns them.
class TProdRowList {
public:
    // Header; model and actual milk solids and BCS for old stock; BWG for young stock; live
    // weight; the two whole-farm rows for old stock.
    void Build(bool youngStock, bool oldStock);
    int Count() const { return static_cast<int>(FList.size()); }
    // Null outside the list.
    TProdRow* GetRow(int index) const;

    bool FShowTotal = false;

private:
    std::vector<std::unique_ptr<TProdRow>> FList;
};

}  // namespace verdane
