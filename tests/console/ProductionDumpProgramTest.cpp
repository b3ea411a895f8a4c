// The production keys through the program itself: the built VerdaneDairy started on the steady
// linked herd's farm, saved by the test, its cells set against the production of the same farm
// opened here.
#include "../farm/FarmTestSupport.h"
#include "../herd/LinkedHerd.h"
#include "../platform/ScratchFolder.h"
#include "ProgramRun.h"
#include "farm/Blocks.h"
#include "farm/FarmFile.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "indicators/ProdData.h"
#include "model/DataNode.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using verdane::testing::ScratchFolder;

// Strips blanks at both ends: for "  12 " the first other character is at 2 and the last at 3, so
// 3 - 2 + 1 = 2 characters are kept. The early return covers a text of blanks only, where there is
// no first position to count from.
std::string trimBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The body of the text table: the cells of each row between the second and third rule lines,
// without the frame.
std::vector<std::vector<std::string>> tableBody(const std::string& output) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(output);
    int rules = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("+-")) {
            ++rules;
            continue;
        }
        // Two rules passed means the body: lines before that belong to the heading and lines after
        // the third rule are ignored. The size check keeps the subtraction below from wrapping
        // round on a short line.
        if (rules != 2 || line.size() < 2) continue;
        std::vector<std::string> cells;
        // Drops the outer frame characters so that splitting gives no empty cell at the front: "|
        // a | b |" becomes " a | b ", then "a" and "b".
        std::istringstream parts(line.substr(1, line.size() - 2));
        for (std::string cell; std::getline(parts, cell, '|');) cells.push_back(trimBlanks(cell));
        rows.push_back(std::move(cells));
    }
    return rows;
}

constexpr int Seasons = 2;

// Two seasons of the linked herd and a pastoral block, saved.
class ProductionDumpProgram : public ::testing::Test {
protected:
    // The herd lives only in this constructor, so the tests can reach it only through the saved
    // file. The block is added for the test that asks for /B1.
    ProductionDumpProgram() {
        LinkedHerd herd(Seasons);
        auto& block = *static_cast<TPastoralBlock*>(herd.plan().Blocks().PastoralList().AddItem());
        block.SetArea(20);
        herd.farm().SaveToZipFile2(m_farm);
    }

    // The saved farm's cows (E1M1) opened here, filled as the dump fills them.
    const TProdData& cows() {
        // The farm is opened under m_root, which outlives this call.
        TFarm& farm = OpenFarmFile(m_root, m_farm);
        TMob& mob = *farm.Plan()->Enterprises().GetEnterprise(0)->Mobs().GetMob(0);
        // Confirms that the indexes 0 and 0 used here reach the mob the program knows as E1M1.
        EXPECT_EQ(mob.Name(), "Cows");
        m_cows.KPIExtract = true;
        m_cows.FillFromMob(mob, -1, false);
        return m_cows;
    }

    // Always asks for the same three keys in the same order, so in every row cell 0 is the caption
    // and cells 1 to 3 are the opening, sold and closing numbers.
    ProgramRun dump(const std::string& operand, const std::string& interval) {
        return runProgram(m_folder, {m_farm, operand, interval,
                                     "production.Number.Initial,production.Number.Sold,"
                                     "production.Number.Final"});
    }

    ScratchSettings m_settings;
    ScratchFolder m_folder;
    const std::string m_farm = m_folder / "Home.vdnd";
    TFarmData m_root{nullptr};
    TProdData m_cows;
};

// Compares each month with the production computed here, then checks that the months join up.
TEST_F(ProductionDumpProgram, MonthlyCellsAreTheMobsProductionAndTheMonthsMeet) {
    const ProgramRun run = dump("/E1M1", "/CM");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // An unknown key still ends with status 0, so the message has to be looked for in the output.
    EXPECT_EQ(run.out.find("not found"), std::string::npos) << run.out;
    const auto rows = tableBody(run.out);
    const TProdData& expected = cows();
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(12 * Seasons)) << run.out;
    for (std::size_t m = 0; m < rows.size(); ++m) {
        SCOPED_TRACE(m);
        ASSERT_EQ(rows[m].size(), 4u);
        const TProdField& number = expected.Months.GetPeriod(static_cast<int>(m))->Number();
        EXPECT_EQ(rows[m][1], TDataNode::FormatValue(number.Initial().Value()));
        EXPECT_EQ(rows[m][2], TDataNode::FormatValue(number.Sold().Value()));
        EXPECT_EQ(rows[m][3], TDataNode::FormatValue(number.Final().Value()));
        // A month's closing number must be the next month's opening one, compared as printed. The
        // last row has no successor and is left out.
        if (m + 1 < rows.size()) {
            EXPECT_EQ(rows[m][3], rows[m + 1][1]);
        }
    }
    // Guards against a herd with no sales, for which the sold column would match trivially.
    EXPECT_GT(expected.Display.Number().Sold().Value(), 0.0f);
}

// Sets three dumps of one mob against each other: thirds against months, then seasons against
// months.
TEST_F(ProductionDumpProgram, ThirdsOpenWithTheirMonthAndSeasonsSumTheirMonths) {
    const ProgramRun thirds = dump("/E1M1", "/CT");
    ASSERT_EQ(thirds.status, 0) << thirds.err;
    const auto thirdRows = tableBody(thirds.out);
    ASSERT_EQ(thirdRows.size(), static_cast<std::size_t>(36 * Seasons)) << thirds.out;
    const ProgramRun months = dump("/E1M1", "/CM");
    const auto monthRows = tableBody(months.out);
    ASSERT_EQ(monthRows.size(), static_cast<std::size_t>(12 * Seasons));
    for (std::size_t m = 0; m < monthRows.size(); ++m) {
        // Month m covers the rows 3m to 3m + 2: for m = 1 these are 3, 4 and 5, so row 3 opens
        // with the month and row 5 closes with it.
        EXPECT_EQ(thirdRows[3 * m][1], monthRows[m][1]) << m;
        EXPECT_EQ(thirdRows[3 * m + 2][3], monthRows[m][3]) << m;
    }

    const ProgramRun years = dump("/E1M1", "/CA");
    ASSERT_EQ(years.status, 0) << years.err;
    const auto yearRows = tableBody(years.out);
    ASSERT_EQ(yearRows.size(), static_cast<std::size_t>(Seasons)) << years.out;
    const TProdData& expected = cows();
    for (int y = 0; y < Seasons; ++y) {
        SCOPED_TRACE(y);
        // Summed from the unrounded monthly values and formatted once; adding up the printed cells
        // could differ by rounding.
        float sold = 0.0f;
        for (int m = 12 * y; m < 12 * y + 12; ++m)
            sold += expected.Months.GetPeriod(m)->Number().Sold().Value();
        const auto& row = yearRows[static_cast<std::size_t>(y)];
        EXPECT_EQ(row[1], monthRows[static_cast<std::size_t>(12 * y)][1]);
        EXPECT_EQ(row[2], TDataNode::FormatValue(sold));
        EXPECT_EQ(row[3], monthRows[static_cast<std::size_t>(12 * y + 11)][3]);
    }
}

TEST_F(ProductionDumpProgram, ABlockHasNoProductionAndTheHelpListsTheKeys) {
    const ProgramRun block =
        runProgram(m_folder, {m_farm, "/B1", "/CM", "production.Number.Final"});
    // Asking a block for production is not a failure: the run succeeds and keeps its full number
    // of rows, each with the message.
    ASSERT_EQ(block.status, 0) << block.err;
    const auto rows = tableBody(block.out);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(12 * Seasons)) << block.out;
    for (const auto& row : rows) EXPECT_EQ(row.at(1), "production not found");

    // The key help needs no farm file on the command line.
    const ProgramRun help = runProgram(m_folder, {"/C?", "production"});
    ASSERT_EQ(help.status, 0) << help.err;
    std::vector<std::string> lines;
    std::istringstream in(help.out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // The count and both ends are fixed, so adding, removing or reordering production keys means
    // updating this check.
    ASSERT_EQ(lines.size(), 72u) << help.out;
    EXPECT_EQ(lines.front(), "production.LiveWt.Initial");
    EXPECT_EQ(lines.back(), "production.Number.Final");
}

}  // namespace
}  // namespace verdane::test
