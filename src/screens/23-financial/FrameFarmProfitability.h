#pragma once

#include "screens/23-financial/StatementGrid.h"

#include <cstdint>
#include <memory>

namespace verdane {

class TProfitabilityCompare;
class TFarm;

// The page "profitability" on a farm: the compact operating profit statement of every plan of the
// farm side by side, headed by the plan names, with the difference of two plans after them. Owns
// its comparison; the farm is the selection's. Edits nothing.
class TFrameFarmProfitability : public TFrameStatement {
public:
    TFrameFarmProfitability();
    ~TFrameFarmProfitability() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;

    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);

    TProfitabilityCompare& Data() const { return *FData; }
    std::int32_t ColCount() const { return m_colCount; }
    TFarm* Farm() const { return FFarm; }

private:
    TFarm* FFarm = nullptr;
    std::unique_ptr<TProfitabilityCompare> FData;
    std::int32_t m_colCount = 0;
};

}  // namespace verdane
