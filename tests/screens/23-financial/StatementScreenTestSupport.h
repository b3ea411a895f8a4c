#pragma once

// What the statement screens' tests share: a cell of a band asked as the grid asks it, and the
// standard farm System 2 of the season from June 2020 in a root of its own.
#include "../../farm/FarmTestSupport.h"
#include "console/UGenerator.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "pasture/PastureSettings.h"
#include "platform/rtl/FormatFloat.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace verdane::test {

// The cell (Col, Row) of the band, reset and filled by the band's handler, on screen unless
// printed.
inline std::unique_ptr<TReportCellDraw> askStatementCell(RAdudIvaruvBand& band, int col, int row,
                                                         bool preview = true) {
    auto cell = std::make_unique<TReportCellDraw>(&band.Report());
    cell->Reset();
    cell->SetBandType(band.BandType());
    cell->Col = col;
    cell->Row = row;
    cell->Preview = preview;
    if (const TCellEvent& handler = band.GetOnGetCell()) handler(band.Report(), *cell);
    return cell;
}

inline std::string statementCellText(RAdudIvaruvBand& band, int col, int row) {
    return askStatementCell(band, col, row)->Text();
}

// A value as the statement grids write it: thousands separators, `decimals` decimals.
inline std::string statementNumber(double value, int decimals) {
    return FormatFloat(decimals == 0 ? ",0" : ",0." + std::string(decimals, '0'), value);
}

// The standard farm System 2 of the season from June 2020, in a root of its own.
class StandardStatementFarmTest : public ::testing::Test {
protected:
    StandardStatementFarmTest() : m_farm(*m_root.AddFarm()) {
        TFarmGenerator().FillStandardFarm(m_farm, 2, false, 2020);
    }
    TPlan& plan() { return *m_farm.Plan(); }

    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    TFarmData m_root{nullptr};
    TFarm& m_farm;
};

}  // namespace verdane::test
