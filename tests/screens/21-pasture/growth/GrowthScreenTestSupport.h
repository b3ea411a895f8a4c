#pragma once

// What the pasture growth reports' tests share: the standard farm System 2 of the season from
// June 2020 in a root of its own, and a cell of a band asked as the grid asks it.

#include "../../../farm/FarmTestSupport.h"
#include "console/UGenerator.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "pasture/PastureSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {

inline std::unique_ptr<TReportCellDraw> askGrowthCell(RAdudIvaruvBand& band, int col, int row) {
    auto cell = std::make_unique<TReportCellDraw>(&band.Report());
    cell->Reset();
    cell->SetBandType(band.BandType());
    cell->Col = col;
    cell->Row = row;
    if (const TCellEvent& handler = band.GetOnGetCell()) handler(band.Report(), *cell);
    return cell;
}

inline std::string growthCellText(RAdudIvaruvBand& band, int col, int row) {
    return askGrowthCell(band, col, row)->Text();
}

// The fields of a comma line, quotes of text fields removed.
inline std::vector<std::string> growthCommaFields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, ',')) {
        if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
            field = field.substr(1, field.size() - 2);
        fields.push_back(field);
    }
    if (!line.empty() && line.back() == ',') fields.emplace_back();
    return fields;
}

class GrowthSystem2 : public ::testing::Test {
protected:
    GrowthSystem2() : m_farm(*m_root.AddFarm()) {
        TFarmGenerator().FillStandardFarm(m_farm, 2, false, 2020);
    }
    TPlan& plan() { return *m_farm.Plan(); }

    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    TFarmData m_root{nullptr};
    TFarm& m_farm;
};

}  // namespace verdane::test
