#pragma once

// What the farm set-up screens' tests share: a cell of a band asked as the grid asks it, a
// farm of 12 months from June 2020 built for the result fills, and the standard farm System 2.
#include "../../../farm/FarmTestSupport.h"
#include "../../../farm/PlanResultsFarm.h"
#include "console/UGenerator.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "pasture/PastureSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace verdane::test {

// The cell (col, row) of the band, reset and filled by the band's handler, on screen.
inline std::unique_ptr<TReportCellDraw> askSetupCell(RAdudIvaruvBand& band, int col, int row) {
    auto cell = std::make_unique<TReportCellDraw>(&band.Report());
    cell->Reset();
    cell->SetBandType(band.BandType());
    cell->Col = col;
    cell->Row = row;
    if (const TCellEvent& handler = band.GetOnGetCell()) handler(band.Report(), *cell);
    return cell;
}

inline std::string setupCellText(RAdudIvaruvBand& band, int col, int row) {
    return askSetupCell(band, col, row)->Text();
}

// A farm in a root of its own: by default 12 months from June 2020 with two pastoral blocks
// and the stand-in dairy herd of the result-fill tests.
class SetupFarmTest : public ::testing::Test {
protected:
    SetupFarmTest() : m_farm(*m_root.AddFarm()) {}

    void build(std::int32_t months = 12, bool herd = true, std::int32_t startCode = 202006) {
        PlanResultsLayout layout;
        layout.startCode = startCode;
        layout.months = months;
        layout.blocks = 2;
        layout.herd = herd;
        PlanResultsFarm::build(m_farm, layout);
        if (herd) PlanResultsFarm::standInHerd(plan());
    }
    void buildStandard(std::int32_t startYear = 2020) {
        TFarmGenerator().FillStandardFarm(m_farm, 2, false, startYear);
    }
    TPlan& plan() { return *m_farm.Plan(); }
    TMonthRange& run() { return *m_farm.FarmCal()->Run(); }
    TMonthRange& display() { return *m_farm.FarmCal()->Display(); }

    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    TFarmData m_root{nullptr};
    TFarm& m_farm;
};

}  // namespace verdane::test
