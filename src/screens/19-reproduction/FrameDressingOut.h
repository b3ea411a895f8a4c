#pragma once

#include "shell/FrameReport.h"

namespace verdane {

class TDressingOutItem;
class TFarm;
class TReportCell;
class TReportCellEdit;

// The page "dressing out" of a farm: the carcass weight as a percentage of live weight of dairy
// heifers, cows and bulls in six live-weight bands, the bands as the heifers' table has them.
// The percentages are typed into the table; they write no undo-log entries.
class TFrameDressingOut : public TFrameReport {
public:
    TFrameDressingOut();
    ~TFrameDressingOut() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    static constexpr int Rows = 7;
    static constexpr int Columns = 4;

    TFarm* Farm() const { return FFarm; }
    void Refresh() override;

    void GetDataCell(TReportCell& cell);
    // The band's percentage of the column's animal becomes the number typed; a text that is not
    // a number is refused with the grid's message, and the item refuses values outside 0..100.
    void DataAfterEdit(TReportCellEdit& cell);

private:
    // Columns 1 to 3: the dairy heifer, cow and bull tables; null without a farm.
    TDressingOutItem* itemOfColumn(int col) const;

    TFarm* FFarm = nullptr;
};

}  // namespace verdane
