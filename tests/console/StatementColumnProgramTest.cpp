// The program's monthly plan margin and profitability columns against the gross margin and
// profitability statements built in process from the same saved farm.
#include "../farm/FarmTestSupport.h"
#include "../finance/StatementFarm.h"
#include "../platform/ScratchFolder.h"
#include "Common/Calendar.h"
#include "ProgramRun.h"
#include "farm/FarmData.h"
#include "farm/FarmFile.h"
#include "farm/Plan.h"
#include "finance/GrossMargin.h"
#include "finance/Profitability.h"
#include "model/DataNode.h"
#include "pasture/PastureSettings.h"
#include "platform/rtl/FormatDateTime.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {
// Its own namespace: the helpers' short names stay apart from those of files built with it.
namespace statement_column_program {

using verdane::testing::ScratchFolder;

// Splits the way std::getline does: an empty cell between two separators is kept, but nothing is
// added after a final separator. "a||b" gives "a", "" and "b", "a|b|" gives just two cells, and
// empty text gives none.
std::vector<std::string> cellsOf(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    return parts;
}

// Trims spaces but no other white space. The early return covers blank text, where substr would
// throw on npos. For "  ab " the first letter is at 2 and the last at 3, so the length is 3 - 2 +
// 1 = 2.
std::string stripped(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

TEST(StatementColumnProgram, MonthlyMarginAndProfitabilityAreTheStatementsTotals) {
    ScratchSettings settings;
    PastureSettingsGuard pasture;
    ScratchFolder folder;
    const std::string path = folder / "Hill.vdnd";
    {
        // The inner scope ends this farm before the program runs. Both sides of the comparison
        // then start from the saved file, not from what is still in memory.
        TFarmData root(nullptr);
        TFarm& farm = *root.AddFarm();
        farm.SetName("Hill");
        buildStatementFarm(farm, 120, false);
        farm.SaveToZipFile2(path);
    }
    const ProgramRun run =
        runProgram(folder, {path, "/CM", "financial.Margin,financial.Profitability"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");

    TFarmData root(nullptr);
    TFarm& farm = OpenFarmFile(root, path);
    TPlan& plan = *farm.Plan();
    TCalendar& cal = *farm.FarmCal();
    const TMonthList& months = plan.Cal()->Run()->Months();
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : cellsOf(run.out, '\n')) {
        // The length test comes first because front() and back() need a line that is not empty.
        if (line.size() < 2 || line.front() != '|' || line.back() != '|') continue;
        // The outer bars go before the split; otherwise each row would begin with an empty cell
        // and the columns would shift by one.
        std::vector<std::string> cells = cellsOf(line.substr(1, line.size() - 2), '|');
        // Heading lines have a blank first cell or the farm's name there. What remains should be
        // one row per month of the run.
        if (cells.empty() || stripped(cells[0]).empty() || stripped(cells[0]) == "Hill") continue;
        rows.push_back(std::move(cells));
    }
    // Fatal, because the loop below indexes the rows by month number.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(months.Count())) << run.out;
    // The loop changes the display range of the calendar, so the full range is kept here to be put
    // back in each pass.
    const std::int32_t first = cal.Display()->Start1Code();
    const std::int32_t count = cal.Display()->Count();
    int paid = 0;
    for (int m = 0; m < months.Count(); ++m) {
        const TMonth& month = *months.GetMonth(m);
        SCOPED_TRACE(month.Code());
        const std::vector<std::string>& row = rows[static_cast<std::size_t>(m)];
        ASSERT_EQ(row.size(), 3u);
        EXPECT_EQ(stripped(row[0]), FormatDateTime("mmm yyyy", month.StartDate()));

        // The pass before left the range at a single month. The margin is filled with the full
        // range and gets its month as an argument.
        cal.Display()->SetStart1Code(first);
        cal.Display()->SetCount(count);
        TGrossMarginFarm margin;
        margin.Cal = &cal;
        margin.FillFromPlan(plan, false, false, month.Code());
        // Fill takes no month, so the display range itself is narrowed to this one before the
        // profitability is built.
        cal.Display()->SetStart1Code(month.Code());
        cal.Display()->SetCount(1);
        TProfitabilityFarm profit;
        profit.Cal = &cal;
        profit.Fill(plan, false);

        // The cells follow the order of the /CM list. Comparing formatted text gives both sides
        // the same rounding.
        EXPECT_EQ(stripped(row[1]), TDataNode::FormatValue(margin.GetRow(30).GetByGroup(0)));
        EXPECT_EQ(stripped(row[2]), TDataNode::FormatValue(profit.GetRow(17).GetByGroup(0)));
        // Without this count, a table of matching zeros would pass.
        if (margin.GetRow(30).GetByGroup(0) != 0.0f) ++paid;
    }
    // A real season's money: most months have a margin.
    EXPECT_GT(paid, 6);
}

}  // namespace statement_column_program
}  // namespace
}  // namespace verdane::test
