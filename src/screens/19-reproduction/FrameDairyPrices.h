#pragma once

#include "shell/FrameReport.h"

#include <string>

namespace verdane {

class TFarm;
class TLocalPrices;
class TReportCell;
class TReportCellEdit;

// The page "herd costs" of a farm: the farm's stored animal-health costs of eight dairy stock
// classes, its farm dairy cost and the cost per cow of artificial insemination, embryo transfer
// and sexed semen. The page is editable as a whole (its entry and snapshot are taken when it
// opens) and its cells only while prices may be edited in the displayed currency.
class TFrameDairyPrices : public TFrameReport {
public:
    TFrameDairyPrices();
    ~TFrameDairyPrices() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    static constexpr int Rows = 14;
    static constexpr int Columns = 3;

    TFarm* Farm() const { return FFarm; }
    bool CanEdit() const { return FCanEdit; }
    // The value cells take typing: unlocked and editable in the displayed currency.
    bool CellsEditable() const;

    void Refresh() override;
    void FrameResize() override;

    void GetDataCell(TReportCell& cell);
    // The typed number is stored as the row's cost; a text that is not a number is refused with
    // the grid's message and leaves the cost.
    void DataAfterEdit(TReportCellEdit& cell);

private:
    // The stored value of a value row; false for the headings and outside.
    bool valueOfRow(int row, float& value) const;
    void storeRow(int row, float value);

    TFarm* FFarm = nullptr;
    TLocalPrices* FPrices = nullptr;
    bool FCanEdit = false;
};

}  // namespace verdane
