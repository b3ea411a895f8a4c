#pragma once

#include "shell/FrameReport.h"

namespace verdane {

class RAdudIvaruv;
class TFarm;
class TLocalPrices;
class TReportCell;
class TReportCellEdit;

// The farm's retired general costs: the nitrogen fertiliser price per kg N, the regrassing cost
// per hectare and the interest rate. Shows nothing when the object lies in no farm.
class TFrameMiscPrices : public TFrameReport {
public:
    static constexpr int ColCount = 3;
    static constexpr int RowCount = 5;
    static constexpr int NitrogenRow = 1;
    static constexpr int UreaRow = 2;
    static constexpr int RegrassRow = 3;
    static constexpr int InterestRow = 4;

    TFrameMiscPrices();
    ~TFrameMiscPrices() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TFarm* Farm() const { return FFarm; }
    TLocalPrices* Prices() const { return FPrices; }
    bool CanEdit() const { return FCanEdit; }

    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void DataAfterEdit(RAdudIvaruv& Sender, TReportCellEdit& Cell);

    void Refresh() override;
    // The spans are laid out again at the new size.
    void FrameResize() override;

private:
    void attachData();

    TFarm* FFarm = nullptr;
    TLocalPrices* FPrices = nullptr;
    bool FCanEdit = true;
};

}  // namespace verdane
