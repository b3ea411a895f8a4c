#pragma once

#include "screens/23-financial/StatementGrid.h"

#include <cstdint>
#include <memory>

namespace verdane {

class TOpexCompare;
namespace farms {
class TFarmList;
}

// The page "operating expenses" on all open farms: the operating expenses of every farm included
// in reports side by side, with the difference of two farms after them. Each farm's months are
// looked up by the root calendar's month codes, without its year offset. Owns its comparison; the
// farm list is the root's. Edits nothing.
class TFrameCompareOpex : public TFrameStatement {
public:
    TFrameCompareOpex();
    ~TFrameCompareOpex() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;

    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);

    TOpexCompare& Data() const { return *FData; }
    std::int32_t ColCount() const { return FColCount; }
    std::int32_t RowCount() const { return FRowCount; }

private:
    farms::TFarmList* FFarms = nullptr;
    std::unique_ptr<TOpexCompare> FData;
    std::int32_t FColCount = 0;
    std::int32_t FRowCount = 0;
};

}  // namespace verdane
