#pragma once

#include "shell/FramePlotReport.h"

#include <cstdint>
#include <memory>

namespace verdane {

class RAdudIvaruv;
class TCalendar;
class TDSBlockBCS;
class TDSBlockLand;
class TDSBlockMilk;
class TDSBlockPasture;
class TDSBlockStockNumbers;
class TDSBlockSupp;
class TDSBlockTransactions;
class TFarmData;
class TReportCell;
class TReportModule;

// The monthly summary of all open farms: eight farm-compare blocks (land, stock numbers, stock
// movements, pasture, supplements fed and on hand, cow condition, milk solids) stacked in one
// read-only table, each block building its own cells for the root's display months. Owns the
// blocks; the root and its calendar are not owned.
class TFrameCompareFarmSummary1 : public TFramePlotReport {
public:
    static constexpr int BlockCount = 8;

    TFrameCompareFarmSummary1();
    ~TFrameCompareFarmSummary1() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;
    void GetMonthlySummaryCell(RAdudIvaruv& Sender, TReportCell& Cell);

    // The blocks in stacking order, 0 to 7.
    TReportModule& Block(int index) const;
    std::int32_t MaxRow() const { return FMaxRow; }
    std::int32_t MaxCol() const { return FMaxCol; }

private:
    std::unique_ptr<TDSBlockLand> FBlock1;
    std::unique_ptr<TDSBlockStockNumbers> FBlock2;
    std::unique_ptr<TDSBlockTransactions> FBlock3;
    std::unique_ptr<TDSBlockPasture> FBlock4;
    std::unique_ptr<TDSBlockSupp> FBlock5;
    std::unique_ptr<TDSBlockSupp> FBlock6;
    std::unique_ptr<TDSBlockBCS> FBlock7;
    std::unique_ptr<TDSBlockMilk> FBlock8;
    TFarmData* FData = nullptr;
    TCalendar* FCal = nullptr;
    std::int32_t FMaxRow = 0;
    std::int32_t FMaxCol = 0;
};

}  // namespace verdane
