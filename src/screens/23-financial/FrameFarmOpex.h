#pragma once

#include "screens/23-financial/StatementGrid.h"

#include <cstdint>
#include <memory>

namespace verdane {

class TOpexCompare;
class TFarm;

// The page "operating expenses" on a farm: the operating expenses of every plan of the farm side
// by side, headed by the plan names, with the difference of two plans after them. Owns its
// comparison; the farm is the selection's. Edits nothing.
class TFrameFarmOpex : public TFrameStatement {
public:
    TFrameFarmOpex();
    ~TFrameFarmOpex() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;

    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);

    TOpexCompare& Data() const { return *FData; }
    std::int32_t ColCount() const { return m_colCount; }
    TFarm* Farm() const { return FFarm; }

private:
    TFarm* FFarm = nullptr;
    std::unique_ptr<TOpexCompare> FData;
    std::int32_t m_colCount = 0;
};

}  // namespace verdane
