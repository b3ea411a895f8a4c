// The season's money through the program's column dump, against the profit and loss statement
// filled here from the same saved farm.
#include "../farm/FarmTestSupport.h"
#include "../finance/StatementFarm.h"
#include "../platform/ScratchFolder.h"
#include "Common/Calendar.h"
#include "ProgramRun.h"
#include "farm/FarmData.h"
#include "farm/FarmFile.h"
#include "finance/ProfitLoss.h"
#include "model/DataNode.h"
#include "pasture/PastureSettings.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {
// Its own namespace: the helpers' short names stay apart from those of files built with it.
namespace profit_loss_program {

using verdane::testing::ScratchFolder;

// Splits a framed table line into trimmed cells. The line must have at least two characters, or
// size() - 2 wraps round; the caller checks this first. A cell of blanks only becomes an empty
// text and still counts, so the columns stay in place.
std::vector<std::string> cellsOf(const std::string& line) {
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

TEST(ProfitLossProgram, TheSeasonsTotalsAreTheStatementsRows) {
    ScratchSettings settings;
    PastureSettingsGuard pasture;
    ScratchFolder folder;
    const std::string file = folder / "Hill.vdnd";
    {
        // The inner scope ends the first farm before the program runs, and the statement below is
        // filled from the reopened file, so both sides start from the same saved data.
        TFarmData root(nullptr);
        TFarm& farm = *root.AddFarm();
        farm.SetName("Hill");
        buildStatementFarm(farm, 120, true);
        farm.SaveToZipFile2(file);
    }
    const ProgramRun run = runProgram(
        folder, {file, "/CA", "financial.EFS,financial.Revenue,financial.Expenses.TotOperating"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");

    // The body row of the season: its caption, then one cell per key.
    std::vector<std::vector<std::string>> rows;
    std::istringstream out(run.out);
    for (std::string line; std::getline(out, line);) {
        if (line.size() < 2 || line.front() != '|' || line.back() != '|') continue;
        std::vector<std::string> cells = cellsOf(line);
        // The heading is framed by bars as well, so a row is taken only if it has a caption and
        // three values and its caption holds " - ".
        if (cells.size() == 4 && cells[0].find(" - ") != std::string::npos)
            rows.push_back(std::move(cells));
    }
    // The farm runs for a single season, so /CA must give exactly one body row.
    ASSERT_EQ(rows.size(), 1u) << run.out;

    TFarmData root(nullptr);
    TFarm& farm = OpenFarmFile(root, file);
    TProfitLossFarm statement;
    statement.Cal = farm.FarmCal();
    statement.Fill(*farm.FarmCal(), *farm.Plan(), false, false);
    const float efs = statement.GetRow(44).GetByGroup(0);
    // A surplus of zero on both sides would match without showing anything.
    EXPECT_NE(efs, 0.0f);
    // Ties the row numbers 44, 11 and 43 to their captions, so a shifted statement fails here by
    // name and not just by a wrong amount further down.
    EXPECT_EQ(statement.GetRow(44).GetCaption(1), "Economic Farm Surplus (EFS)");
    EXPECT_EQ(statement.GetRow(11).GetCaption(2), "Total Revenue");
    EXPECT_EQ(statement.GetRow(43).GetCaption(2), "Total Farm Expenses");
    // Cell 0 is the season's caption; the values follow in the order of the keys on the command
    // line.
    EXPECT_EQ(rows[0][1], TDataNode::FormatValue(efs));
    EXPECT_EQ(rows[0][2], TDataNode::FormatValue(statement.GetRow(11).GetByGroup(0)));
    EXPECT_EQ(rows[0][3], TDataNode::FormatValue(statement.GetRow(43).GetByGroup(0)));
}

}  // namespace profit_loss_program
}  // namespace
}  // namespace verdane::test
