#pragma once

#include "shell/FrameReport.h"

namespace verdane {

class RAdudIvaruv;
class TFarm;
class TLocalPrices;
class TReportCell;
class TReportCellEdit;

// The farm's retired animal-health costs per head and year of the sheep, beef and deer stock
// classes, side by side in three groups of caption and value columns. Any object inside a farm
// shows its farm's costs.
class TFrameHealthPrices : public TFrameReport {
public:
    static constexpr int ColCount = 6;
    static constexpr int RowCount = 12;
    static constexpr int SheepCount = 9;
    static constexpr int BeefCount = 12;
    static constexpr int DeerCount = 9;

    TFrameHealthPrices();
    ~TFrameHealthPrices() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TFarm* Farm() const { return FFarm; }
    TLocalPrices* Prices() const { return FPrices; }
    bool CanEdit() const { return FCanEdit; }

    // The catalogue index of the stock class a data cell shows; -1 below a group's last class.
    static int ClassIndexOf(int row, int col);

    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void DataAfterEdit(RAdudIvaruv& Sender, TReportCellEdit& Cell);

    void Refresh() override;

private:
    TFarm* FFarm = nullptr;
    TLocalPrices* FPrices = nullptr;
    bool FCanEdit = true;
};

}  // namespace verdane
