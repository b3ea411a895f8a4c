#pragma once

#include "screens/23-financial/StatementGrid.h"

#include <cstdint>
#include <memory>

namespace verdane {

class TCalendar;
class TProfitLossCompare;
namespace farms {
class TFarmList;
}

// The page "profit & loss " on all open farms: the forecast profit and loss of every farm
// included in reports side by side, each farm's months lined up with the root calendar, with the
// difference of two farms after them. Owns its comparison; the farm list and calendar are the
// root's. Edits nothing.
class TFrameCompareProfitLoss : public TFrameStatement {
public:
    TFrameCompareProfitLoss();
    ~TFrameCompareProfitLoss() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;

    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetFootNoteCell(RAdudIvaruv& Sender, TReportCell& Cell);

    TProfitLossCompare& Data() const { return *FData; }
    std::int32_t ColCount() const { return FColCount; }

private:
    farms::TFarmList* FFarms = nullptr;
    std::unique_ptr<TProfitLossCompare> FData;
    std::int32_t FColCount = 0;
    TCalendar* FCal = nullptr;
    std::int32_t m_maxRow = 0;
};

}  // namespace verdane
