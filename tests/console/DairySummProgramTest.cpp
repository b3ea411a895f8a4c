// The dairy physical summary's milk, growth and nitrogen against the program's column dump of
// the same saved farm.
#include "../farm/FarmTestSupport.h"
#include "../finance/StatementFarm.h"
#include "../platform/ScratchFolder.h"
#include "Common/Calendar.h"
#include "ProgramRun.h"
#include "farm/FarmData.h"
#include "farm/FarmFile.h"
#include "indicators/PhysicalSumm.h"
#include "model/DataNode.h"
#include "pasture/PastureSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {
// Its own namespace: the helpers' short names stay apart from those of files built with it.
namespace dairy_summ_program {

using verdane::testing::ScratchFolder;

// Expects a line with a bar at each end, as summRows makes sure of, and cuts both off before
// splitting at the inner bars. "| Jun | 1.2 |" gives "Jun" and "1.2". A cell of spaces becomes an
// empty string and keeps its place, so the column numbers hold.
std::vector<std::string> summCells(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream in(line.substr(1, line.size() - 2));
    for (std::string cell; std::getline(in, cell, '|');) {
        const std::size_t first = cell.find_first_not_of(' ');
        cells.push_back(first == std::string::npos
                            ? std::string()
                            : cell.substr(first, cell.find_last_not_of(' ') - first + 1));
    }
    return cells;
}

// The table's body rows of one caption cell and `width` value cells.
std::vector<std::vector<std::string>> summRows(const std::string& out, std::size_t width,
                                               bool (*isBody)(const std::string& caption)) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        // The length test comes first because a single bar is both front and back of its line, and
        // size() - 2 in summCells would wrap round for it.
        if (line.size() < 2 || line.front() != '|' || line.back() != '|') continue;
        std::vector<std::string> cells = summCells(line);
        // The width test drops titles and other tables, and by standing first it makes sure that
        // there is a cell 0 for the caption test.
        if (cells.size() == width + 1 && isBody(cells[0])) rows.push_back(std::move(cells));
    }
    return rows;
}

// A printed number and half a unit of its last decimal.
struct SummCell {
    double value = 0.0;
    double halfUnit = 0.0;
};

// Thousands commas are dropped before parsing. "1,234.5" gives 1234.5 with one decimal, so half a
// unit is 0.05; "12" has no point and half a unit is 0.5. Text that is not a number makes stod
// throw.
SummCell summCell(const std::string& text) {
    std::string plain;
    for (char c : text)
        if (c != ',') plain += c;
    const std::size_t point = plain.find('.');
    const int decimals =
        point == std::string::npos ? 0 : static_cast<int>(plain.size() - point - 1);
    return {std::stod(plain), 0.5 * std::pow(10.0, -decimals)};
}

TEST(DairySummProgram, TheRecordsMilkGrowthAndNitrogenAreTheDumpsSums) {
    ScratchSettings settings;
    PastureSettingsGuard pasture;
    ScratchFolder folder;
    const std::string file = folder / "Hill.vdnd";
    {
        // The farm that is built lives in this block alone, so what is checked later comes from
        // the saved file and not from objects left in memory.
        TFarmData root(nullptr);
        TFarm& farm = *root.AddFarm();
        farm.SetName("Hill");
        buildStatementFarm(farm, 120, false);
        farm.SaveToZipFile2(file);
    }
    // The order of the keys fixes the value columns: milk solids, growth, nitrogen. The record
    // array below follows the same order.
    const std::string keys = "milk.ModelNet.Solids,model.Pasture.Growth.Pot2,land.NAmount";
    const ProgramRun monthly = runProgram(folder, {file, "/CM", keys});
    ASSERT_EQ(monthly.status, 0) << monthly.err;
    EXPECT_EQ(monthly.err, "");
    const ProgramRun annual = runProgram(folder, {file, "/CA", keys});
    ASSERT_EQ(annual.status, 0) << annual.err;
    EXPECT_EQ(annual.err, "");

    TFarmData root(nullptr);
    // The summary is filled from the same file that the program reads, so both sides start from
    // equal input.
    TFarm& farm = OpenFarmFile(root, file);
    TPhysicalSumm summ;
    summ.ReportCal = farm.FarmCal();
    summ.Clear();
    summ.Fill(*farm.Plan(), false, 'E', "");
    // The summary's growth is in a unit a thousand times that of the dump: 15.2 here stands
    // against 15200 there.
    const double record[] = {summ.MilkSolids.Total, summ.PastureGrowth.Total * 1000.0,
                             summ.Nitrogen.Total};

    // Month rows are what remains once rows with an empty caption, the farm's own row and the
    // season row, known by its " - ", are left out.
    const auto months = summRows(monthly.out, 3, [](const std::string& caption) {
        return !caption.empty() && caption != "Hill" && caption.find(" - ") == std::string::npos;
    });
    ASSERT_EQ(months.size(), 12u) << monthly.out;
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        double sum = 0.0;
        double slack = 0.0;
        for (const auto& row : months) {
            const SummCell cell = summCell(row[k + 1]);
            sum += cell.value;
            // Each printed month can be off by half a unit of its last decimal, and the errors can
            // add up. Twelve months with one decimal allow 12 * 0.05 = 0.6.
            slack += cell.halfUnit;
        }
        // A positive total is required because two zeros would agree and prove nothing.
        EXPECT_GT(record[k], 0.0);
        // The small share of the total added to the slack leaves room for float arithmetic, which
        // sums in a different order on the two sides.
        EXPECT_NEAR(sum, record[k], slack + 1e-5 * record[k]);
    }

    const auto season = summRows(annual.out, 3, [](const std::string& caption) {
        return caption.find(" - ") != std::string::npos;
    });
    ASSERT_EQ(season.size(), 1u) << annual.out;
    // The annual figures are compared as text through the same formatter, so no tolerance is
    // needed here.
    EXPECT_EQ(season[0][1], TDataNode::FormatValue(summ.MilkSolids.Total));
    // The growth figure is a double after the scaling and is narrowed to float before it is
    // formatted.
    EXPECT_EQ(season[0][2], TDataNode::FormatValue(static_cast<float>(record[1])));
    EXPECT_EQ(season[0][3], TDataNode::FormatValue(summ.Nitrogen.Total));
}

}  // namespace dairy_summ_program
}  // namespace
}  // namespace verdane::test
