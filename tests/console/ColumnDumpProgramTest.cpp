// The column dump through the program itself: the built VerdaneDairy started on a farm file the
// test saves, its output set against what the same farm's result lists hold when opened here.
#include "../farm/FarmTestSupport.h"
#include "../farm/PlanResultsFarm.h"
#include "../finance/StatementFarm.h"
#include "../platform/ScratchFolder.h"
#include "ProgramRun.h"
#include "console/ColumnDump.h"
#include "farm/FarmData.h"
#include "farm/FarmFile.h"
#include "herd/StockPeriodSet.h"
#include "indicators/DSMData.h"
#include "indicators/NBData.h"
#include "indicators/ThwData.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "model/CompoundField.h"
#include "model/DataNode.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "pasture/PastureSettings.h"
#include "platform/rtl/FormatDateTime.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using verdane::testing::ScratchFolder;

// Empty fields between separators are kept, but std::getline gives no part after a trailing
// separator: "a||b|" becomes "a", "", "b", and an empty text gives an empty vector, which callers
// check for before they read the first cell.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    return parts;
}

// Strips spaces alone, not tabs. A text of nothing but spaces has to leave early, as the substr
// below would throw on a start of npos.
std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A cell of the text table as written: its value and half a unit of its last decimal.
struct Cell {
    double value = 0.0;
    double halfUnit = 0.0;
};

// Takes out the thousands commas, since std::stod would stop at the first one and read "1,234.5"
// as 1. That text gives the value 1234.5 and, with one decimal, a half unit of 0.05; "18" has none
// and gives 0.5. A cell of words such as "xyz not found" makes std::stod throw, which fails the
// test.
Cell cellValue(const std::string& text) {
    std::string plain;
    for (char c : text)
        if (c != ',') plain += c;
    // In "1234.5" the point is at 4 of 6 characters, so 6 - 4 - 1 leaves one decimal.
    const std::size_t point = plain.find('.');
    const int decimals =
        point == std::string::npos ? 0 : static_cast<int>(plain.size() - point - 1);
    return {std::stod(plain), 0.5 * std::pow(10.0, -decimals)};
}

// Shared by the farm's layout and the expected figures per hectare, so that the two change
// together: 2 blocks of 20 ha make 40 ha.
constexpr int Blocks = 2;
constexpr float BlockArea = 20.0f;

// The layout is returned by value, so a test can alter its own copy before building, as the farm
// without land does with its block count.
PlanResultsLayout oneSeason() {
    PlanResultsLayout layout;
    layout.months = 12;
    layout.blocks = Blocks;
    layout.blockArea = BlockArea;
    layout.cows = 120;
    return layout;
}

// A season's plan of two pastoral blocks and a dairy herd, saved; the herd's results are the
// real herd run's, in the program as here.
class ColumnDumpProgram : public ::testing::Test {
protected:
    // The farm is built in a root local to the constructor and is gone once saved. What the
    // program and opened() read is therefore the file, and a value lost in saving is missing from
    // both sides alike.
    ColumnDumpProgram() {
        TFarmData root(nullptr);
        TFarm& farm = *root.AddFarm();
        farm.SetName("Hill");
        PlanResultsFarm::build(farm, oneSeason());
        farm.SaveToZipFile2(m_farm);
    }

    // The saved farm opened here, for what its lists hold.
    TPlan& opened() { return *OpenFarmFile(m_root, m_farm).Plan(); }

    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    // Members are initialised in the order of declaration and m_farm's initialiser uses the
    // folder, so the folder has to stay above it.
    ScratchFolder m_folder;
    const std::string m_farm = m_folder / "Hill.vdnd";
    TFarmData m_root{nullptr};
};

// Runs the program with monthly rows for seven keys, fills the same lists in process, and works
// out each cell again from the period totals. The keys and the expected values are paired by
// index, so a key added to one needs its value at the same place in the other.
TEST_F(ColumnDumpProgram, MonthlyCellsAreWhatTheResultListsHold) {
    // Plain readings, and readings per hectare and per head through the plan's denominators.
    const std::vector<std::string> keys = {
        "model.Pasture.Cover.DM.Daily",
        "model.Pasture.FinishCover",
        "model.Pasture.Growth.Net2.DailyPerTotalHa",
        "land.Area.GrazeArea.Daily",
        "land.PGRAdjusted.DailyPerTotalHa",
        "stock.OnFarm.All.Number.Daily",
        "stock.OnFarm.All.Demand.Pasture.Eaten.DM.DailyPerHead",
    };
    // The keys go to the program as one argument, with a comma before each key but the first.
    std::string joined;
    for (const std::string& key : keys) joined += (joined.empty() ? "" : ",") + key;
    const ProgramRun run = runProgram(m_folder, {m_farm, "/CM", joined});
    // A failed run leaves no table to read, so the test stops here and shows what the program
    // wrote to its standard error.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");

    TPlan& plan = opened();
    TModelPeriodList& model = plan.ModelPeriods().AllUnits();
    // The lists are read as they stand, so each one is filled before its periods are asked for.
    // The stock list must also be filled ahead of the pasture quality update, which works on the
    // periods it then holds.
    model.EnsureFilled();
    TLandPeriodList& land = plan.LandPeriods().AllUnits();
    TStockPeriodList& stock = plan.StockPeriods().AllUnits();
    land.EnsureFilled();
    stock.EnsureFilled();
    // As the dump does before it reads: the stock's pasture takes the quality the model ate.
    model.UpdatePastureQuality(&stock);
    const double totalArea = Blocks * BlockArea;
    const TMonthList& months = plan.Cal()->Run()->Months();

    // The table's body rows, each cell without its frame.
    std::vector<std::vector<std::string>> rows;
    // A row of the table starts and ends with a bar, which leaves out the "+---+" frame lines and
    // the blank first line. The length test comes first because front() and back() need a
    // character and size() - 2 would wrap round on a shorter line.
    for (const std::string& line : split(run.out, '\n')) {
        if (line.size() < 2 || line.front() != '|' || line.back() != '|') continue;
        // The outer bars are cut off before the split, so "| Jun 2020 | 10.0 |" gives two cells
        // and not a blank one ahead of the caption. Header parts below the first row have a blank
        // caption and are dropped by the test that follows.
        std::vector<std::string> cells = split(line.substr(1, line.size() - 2), '|');
        // The caption column holds the farm's name over its month captions.
        if (cells.empty() || trimmed(cells[0]).empty() || trimmed(cells[0]) == "Hill") continue;
        rows.push_back(std::move(cells));
    }
    // Checked before the loop, which indexes the rows by month number.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(months.Count())) << run.out;
    double eaten = 0.0;
    for (int m = 0; m < months.Count(); ++m) {
        const TMonth& month = *months.GetMonth(m);
        SCOPED_TRACE(month.Code());
        const std::vector<std::string>& row = rows[static_cast<std::size_t>(m)];
        ASSERT_EQ(row.size(), keys.size() + 1);
        EXPECT_EQ(trimmed(row[0]), FormatDateTime("mmm yyyy", month.StartDate()));
        // A double, so that the divisions below are made in floating point.
        const double days = month.Days();
        TPastureData& pasture = model.GetMonthByCode(month.Code(), 0)->Data().Pasture();
        TLandData& landData = land.GetMonthByCode(month.Code(), 0)->Data();
        TStockLact& herd = stock.GetMonthByCode(month.Code(), 0)->Data().OnFarm().All();
        // The total of a daily number over a month is in head-days: 120 head through a 30-day
        // month come to 3600, and dividing by the 30 days gives 120 again.
        const double headDays = herd.Number().Total();
        // Daily values divide the month's total by its days, values per total hectare divide again
        // by the 40 ha, and values per head divide by head-days in place of days. A total of 6000
        // over 30 days and 40 ha is expected as 5. The finishing cover is a state at the month's
        // end and is not divided. A month without stock is expected to print 0, which also avoids
        // a division by zero.
        const double expected[] = {
            pasture.Cover().DM().Total() / days,
            pasture.FinishCover(),
            pasture.Growth().Net2().Total() / days / totalArea,
            landData.Area().GrazeArea().Total() / days,
            landData.PGRAdjusted().Total() / days / totalArea,
            headDays / days,
            headDays > 0.0 ? herd.Demand().Pasture().Eaten().DM().Total() / headDays : 0.0,
        };
        for (std::size_t k = 0; k < keys.size(); ++k) {
            SCOPED_TRACE(keys[k]);
            const Cell cell = cellValue(trimmed(row[k + 1]));
            // The printed cell is rounded, so it may be off by half a unit of its last decimal;
            // the relative part allows for float arithmetic. For 12.34 printed as "12.3" the
            // allowance is 0.05 plus about 0.0001, and the difference of 0.04 passes.
            EXPECT_NEAR(cell.value, expected[k], cell.halfUnit + 1e-5 * std::fabs(expected[k]));
        }
        eaten += herd.Demand().Pasture().Eaten().DM().Total();
    }
    // The season's figures are a real run's: pasture grew and the herd ate it.
    EXPECT_GT(model.All().Data().Pasture().Growth().Net2().Total(), 0.0f);
    // Without this the comparisons would also hold for a herd that ate nothing, with zeros on both
    // sides.
    EXPECT_GT(eaten, 0.0);
}

// The greenhouse gas of the farm: the two blocks' September nitrogen (500 kg N each, no type,
// so no urea) and the herd's enteric methane from the dry matter it ate.
TEST_F(ColumnDumpProgram, GreenhouseGasByMonthAndSeason) {
    // Four keys are asked for, so each body row has five cells with its caption. The fourth key is
    // the dry matter eaten, from which the expected methane of the same row is worked out.
    const ProgramRun run =
        runProgram(m_folder, {m_farm, "/CM",
                              "ghg.FertiliserN2O.Raw,ghg.HydrolysisCO2.Raw,ghg.EntericCH4.Raw,"
                              "stock.OnFarm.All.Demand.Total.Eaten.DM"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : split(run.out, '\n')) {
        if (line.size() < 2 || line.front() != '|' || line.back() != '|') continue;
        std::vector<std::string> cells = split(line.substr(1, line.size() - 2), '|');
        if (cells.empty() || trimmed(cells[0]).empty() || trimmed(cells[0]) == "Hill") continue;
        rows.push_back(std::move(cells));
    }
    // The layout's season of 12 months gives the 12 rows.
    ASSERT_EQ(rows.size(), 12u) << run.out;
    double eatenSeason = 0.0;
    for (std::size_t m = 0; m < rows.size(); ++m) {
        const std::vector<std::string>& row = rows[m];
        SCOPED_TRACE(row[0]);
        ASSERT_EQ(row.size(), 5u);
        // Captions read "Sep 2020" and the like, so the month is known by its first three letters
        // whatever the year.
        const bool september = trimmed(row[0]).starts_with("Sep");
        // Compared as text, so the number of decimals is checked too, and a month without
        // fertiliser must print a bare "0".
        EXPECT_EQ(trimmed(row[1]), september ? "18.1" : "0");
        EXPECT_EQ(trimmed(row[2]), "0");
        const Cell enteric = cellValue(trimmed(row[3]));
        const Cell eaten = cellValue(trimmed(row[4]));
        // Both cells are rounded, so the allowance takes the methane's own half unit and the eaten
        // half unit scaled by the factor. With "1,000" eaten the expected methane is 21.6; if that
        // is printed with one decimal, the allowance is 0.05 + 0.0108 + 0.0002, or about 0.061.
        EXPECT_NEAR(enteric.value, 0.0216 * eaten.value,
                    enteric.halfUnit + 0.0216 * eaten.halfUnit + 1e-5 * enteric.value);
        eatenSeason += eaten.value;
    }
    EXPECT_GT(eatenSeason, 0.0);

    const ProgramRun annual = runProgram(m_folder, {m_farm, "/CA", "ghg.Total.CO2E"});
    ASSERT_EQ(annual.status, 0) << annual.err;
    int annualRows = 0;
    for (const std::string& line : split(annual.out, '\n')) {
        if (line.size() < 2 || line.front() != '|' || line.back() != '|') continue;
        const std::vector<std::string> cells = split(line.substr(1, line.size() - 2), '|');
        if (cells.size() == 2 && !trimmed(cells[0]).empty() && trimmed(cells[0]) != "Hill") {
            ++annualRows;
            EXPECT_GT(cellValue(trimmed(cells[1])).value, 0.0) << line;
        }
    }
    // The value is checked inside the loop, which would pass in silence if no row were recognised;
    // the count makes sure that exactly one was.
    EXPECT_EQ(annualRows, 1) << annual.out;

    // The gas has no daily values. The program still ends with status 0 and says so in the cells.
    const ProgramRun daily = runProgram(m_folder, {m_farm, "/CD", "ghg.Total"});
    ASSERT_EQ(daily.status, 0) << daily.err;
    EXPECT_NE(daily.out.find("ghg not found"), std::string::npos);

    const ProgramRun help = runProgram(m_folder, {"/C?", "ghg"});
    ASSERT_EQ(help.status, 0) << help.err;
    // The first text "ghg." in the list is also where the methane key starts, so that key heads
    // the list. Both finds would give npos on an empty list, which the two checks that follow rule
    // out.
    EXPECT_EQ(help.out.find("ghg."), help.out.find("ghg.EntericCH4.Raw")) << help.out;
    // The newline in front ties the match to the start of a line, so a longer key that merely
    // contains this text does not count.
    EXPECT_NE(help.out.find("\nghg.OrganicL.CO2E"), std::string::npos);
    EXPECT_NE(help.out.find("\nghg.Total.CO2E"), std::string::npos);

    // The same farm's nitrogen balance holds the two blocks' nitrogen in September.
    TPlan& plan = opened();
    TNBData balance;
    balance.FillFromPlan(plan, -1, 1.0f);
    ASSERT_EQ(balance.Months.Count(), 12);
    for (int m = 0; m < balance.Months.Count(); ++m) {
        const TNBPeriod& period = *balance.Months.GetPeriod(m);
        // A month code is the year times 100 plus the month, so 202009 % 100 is 9. September holds
        // 2 blocks times 500 kg, and a whole number of this size is exact in a float, so plain
        // equality will do.
        EXPECT_EQ(period.Fert, period.MonthCode % 100 == 9 ? 1000.0f : 0.0f) << period.MonthCode;
    }
}

// The farm and its second block are asked for in one run. Their results must form a single
// document, with the objects in the order of the operands and an unknown key written as null.
TEST_F(ColumnDumpProgram, JSONOfTwoOperandsIsOneDocument) {
    const ProgramRun run =
        runProgram(m_folder, {m_farm, "/F", "/B2", "/CMJ", "model.Pasture.FinishCover,xyz"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Tested with accept() first, because parse() throws on bad text and the message would then
    // not show the program's output.
    ASSERT_TRUE(nlohmann::json::accept(run.out)) << run.out;
    const nlohmann::json doc = nlohmann::json::parse(run.out);
    ASSERT_EQ(doc["objects"].size(), 2u);
    EXPECT_EQ(doc["objects"][0]["objectName"], "Hill");
    EXPECT_EQ(doc["objects"][1]["objectName"], "Block 2");

    TPlan& plan = opened();
    TModelPeriodList& whole = plan.ModelPeriods().AllUnits();
    whole.EnsureFilled();
    // The list counts from 0 and the operand from 1, so GetBlock(1) is the block of "/B2".
    TPastoralBlock& block = *plan.Blocks().PastoralList().GetBlock(1);
    const TMonthList& months = plan.Cal()->Run()->Months();
    for (int o = 0; o < 2; ++o) {
        const nlohmann::json& rows = doc["objects"][o]["rows"];
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(months.Count()));
        for (int m = 0; m < months.Count(); ++m) {
            const std::int32_t code = months.GetMonth(m)->Code();
            const nlohmann::json& row = rows[static_cast<std::size_t>(m)];
            EXPECT_TRUE(row["xyz"].is_null());
            ASSERT_TRUE(row["model.Pasture.FinishCover"].is_number()) << row;
            // The farm's rows are set against the all-units list and the block's rows against the
            // block's own list, so figures written under the wrong object would show.
            TModelPeriodSet* set = o == 0 ? whole.GetMonthByCode(code, 0)
                                          : block.ModelPeriods().GetMonthByCode(code, 0);
            EXPECT_NEAR(row["model.Pasture.FinishCover"].get<double>(),
                        set->Data().Pasture().FinishCover(), 0.5);
        }
    }
}

// The farm of the statements, saved: the plan-results farm of one season whose mixed-age cows,
// in calf, count as cows in the data-export table and milk in the real herd run.
class ColumnDumpProgramMilking : public ::testing::Test {
protected:
    // Works as the other fixture does, with the farm saved and its root released, so that table()
    // and the program start from the same file.
    ColumnDumpProgramMilking() {
        TFarmData root(nullptr);
        TFarm& farm = *root.AddFarm();
        farm.SetName("Hill");
        buildStatementFarm(farm, 120, false);
        farm.SaveToZipFile2(m_farm);
    }

    // The table filled in process from the saved farm.
    TDSMData& table() {
        m_table.FillFromPlan(*OpenFarmFile(m_root, m_farm).Plan());
        return m_table;
    }

    // The value cells of the text table's body rows, without the caption column.
    static std::vector<std::vector<std::string>> bodyRows(const std::string& out) {
        std::vector<std::vector<std::string>> rows;
        for (const std::string& line : split(out, '\n')) {
            if (line.size() < 2 || line.front() != '|' || line.back() != '|') continue;
            std::vector<std::string> cells = split(line.substr(1, line.size() - 2), '|');
            if (cells.empty() || trimmed(cells[0]).empty() || trimmed(cells[0]) == "Hill") continue;
            cells.erase(cells.begin());
            for (std::string& cell : cells) cell = trimmed(cell);
            rows.push_back(std::move(cells));
        }
        return rows;
    }

    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    ScratchFolder m_folder;
    const std::string m_farm = m_folder / "Hill season.vdnd";
    TFarmData m_root{nullptr};
    TDSMData m_table;
};

// One macro key stands for a whole set of columns: 26 for the season's general figures and 17 for
// the milking cows. A column whose key named no value would show "not found" in the first table.
TEST_F(ColumnDumpProgramMilking, TheSeasonsTotalsAndTheMilkingCowsByThird) {
    const ProgramRun general = runProgram(m_folder, {m_farm, "/CA", "report.dsm.general"});
    ASSERT_EQ(general.status, 0) << general.err;
    EXPECT_EQ(general.err, "");
    EXPECT_EQ(general.out.find("not found"), std::string::npos) << general.out;
    const std::vector<std::vector<std::string>> season = bodyRows(general.out);
    ASSERT_EQ(season.size(), 1u) << general.out;
    ASSERT_EQ(season[0].size(), 26u);
    EXPECT_EQ(season[0][0], "40");

    const ProgramRun thirds = runProgram(m_folder, {m_farm, "/CT", "report.dsm.milkingcows"});
    ASSERT_EQ(thirds.status, 0) << thirds.err;
    const std::vector<std::vector<std::string>> rows = bodyRows(thirds.out);
    // Twelve months of three thirds each make 36 rows, and the row number is also the index into
    // the group's own cells.
    ASSERT_EQ(rows.size(), 36u) << thirds.out;
    TDSMGroup& milkers = table().Milkers();
    double milked = 0.0;
    for (int r = 0; r < 36; ++r) {
        SCOPED_TRACE(r);
        ASSERT_EQ(rows[static_cast<std::size_t>(r)].size(), 17u);
        std::string number;
        // The table's own text for the cell is compared, so the program must agree in decimals as
        // well as in value.
        ASSERT_TRUE(milkers.StringByName(r, "Number", number));
        EXPECT_EQ(rows[static_cast<std::size_t>(r)][0], number);
        milked += milkers.Number->GetCell(r).Value();
    }
    // Matching rows of zeros would pass the loop, so some milking cows are required over the
    // season.
    EXPECT_GT(milked, 0.0);
}

TEST_F(ColumnDumpProgramMilking, TheFileNameIsQuotedAndOnlyAFarmHasATable) {
    const ProgramRun text = runProgram(m_folder, {m_farm, "/CA", "dsm.Header.Strategy"});
    ASSERT_EQ(text.status, 0) << text.err;
    const std::vector<std::vector<std::string>> rows = bodyRows(text.out);
    ASSERT_EQ(rows.size(), 1u) << text.out;
    // The quotation marks belong to the value itself. In JSON they must come through as characters
    // of the string, as the check on the parsed document shows.
    EXPECT_EQ(rows[0], std::vector<std::string>{"\"Hill season.vdnd\""});

    const ProgramRun json = runProgram(m_folder, {m_farm, "/CAJ", "dsm.Header.Strategy"});
    ASSERT_EQ(json.status, 0) << json.err;
    ASSERT_TRUE(nlohmann::json::accept(json.out)) << json.out;
    const nlohmann::json doc = nlohmann::json::parse(json.out);
    EXPECT_EQ(doc["objects"][0]["rows"][0]["dsm.Header.Strategy"], "\"Hill season.vdnd\"");

    const ProgramRun enterprise =
        runProgram(m_folder, {m_farm, "/E1", "/CA", "dsm.Header.Strategy"});
    ASSERT_EQ(enterprise.status, 0) << enterprise.err;
    // An enterprise has no such table, and the message names the last part of the key. A daily row
    // is refused at the root instead and reads "dsm not found".
    EXPECT_NE(enterprise.out.find("Strategy not found"), std::string::npos) << enterprise.out;

    const ProgramRun daily = runProgram(m_folder, {m_farm, "/CD", "dsm.Farm.Litres"});
    ASSERT_EQ(daily.status, 0) << daily.err;
    const std::vector<std::vector<std::string>> days = bodyRows(daily.out);
    // The 365 rows are required first, as an empty list would let the loop below check nothing.
    ASSERT_EQ(days.size(), 365u);
    for (const std::vector<std::string>& day : days)
        EXPECT_EQ(day, std::vector<std::string>{"dsm not found"});

    const ProgramRun help = runProgram(m_folder, {"/C?", "dsm"});
    ASSERT_EQ(help.status, 0) << help.err;
    EXPECT_NE(help.out.find("\ndsm.MilkingCows.Litres\n"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("\ndsm.General.Farmsize\n"), std::string::npos);
    EXPECT_EQ(help.out.find(".Date\n"), std::string::npos);
    // Help names keys that can be asked for: the group columns and the season's figures are
    // listed, while the date columns and this pasture column must be absent.
    EXPECT_EQ(help.out.find("dsm.Pasture.Allow"), std::string::npos);
}

// The season's milk solids, nitrogen and revenue, as the benchmark sheet of the same file holds
// them.
TEST_F(ColumnDumpProgramMilking, TheSeasonAgreesWithTheBenchmarkSheet) {
    // The program's three cells are compared as text with values taken from the sheet, which is
    // filled in process from the same file.
    const ProgramRun run = runProgram(
        m_folder, {m_farm, "/CA", "milk.ModelNet.Solids,land.NAmount,financial.Revenue"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::vector<std::string>> rows = bodyRows(run.out);
    ASSERT_EQ(rows.size(), 1u) << run.out;
    TThwData sheet;
    sheet.Fill(*OpenFarmFile(m_root, m_farm).Plan());
    const auto field = [&sheet](std::int32_t number) { return sheet.GetByIndex(number).Value(); };
    // The milk solids also multiply the expected revenue, so at zero two of the three comparisons
    // would say nothing.
    ASSERT_GT(sheet.FMS, 0.0f);
    // The sheet's nitrogen and revenue values are multiplied back to totals for the season before
    // they are compared. FormatValue then rounds them to text as the cells are expected to be.
    const std::vector<std::string> expected = {TDataNode::FormatValue(sheet.FMS),
                                               TDataNode::FormatValue(field(310) * field(301)),
                                               TDataNode::FormatValue(field(736) * sheet.FMS)};
    EXPECT_EQ(rows[0], expected);
}

// The program gets no farm file here, and its list must equal, character for character, the one
// written in process for a new farm with the default libraries. Both the compact and the full form
// are checked.
TEST(ColumnDumpProgramHelp, ListsTheKeysOfANewDefaultFarm) {
    ScratchSettings settings;
    ScratchFolder folder;
    TFarmData root(nullptr);
    TFarm& farm = *root.AddFarm();
    farm.LoadDefaultLibraries();
    for (const bool compact : {true, false}) {
        SCOPED_TRACE(compact ? "compact" : "in full");
        const ProgramRun run = runProgram(folder, {compact ? "/C?" : "/C?X"});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        TColumnDump columns;
        columns.Operand = &farm;
        std::ostringstream expected;
        columns.WriteAvailableColumnList(expected, "", compact);
        EXPECT_EQ(run.out, expected.str());
        // Equality alone would also hold for two lists that lack the same part, so one key from
        // each of four roots is looked for.
        const char* const lines[] = {"\nmodel.Pasture.Cover.DM", "\nland.Area.Pastoral",
                                     "\nstock.OnFarm.All.Number", "\nreport.Intake\n"};
        for (const char* line : lines) EXPECT_NE(run.out.find(line), std::string::npos) << line;
    }
}

// A dairy herd on a farm without land: nothing can be grazed, so every month the whole pasture
// demand is the deficit and none of it is met.
TEST(ColumnDumpProgramWithoutLand, EveryMonthsPastureDemandIsItsDeficit) {
    ScratchSettings settings;
    PastureSettingsGuard pasture;
    ScratchFolder folder;
    const std::string path = folder / "Bare.vdnd";
    {
        TFarmData root(nullptr);
        TFarm& farm = *root.AddFarm();
        farm.SetName("Bare");
        PlanResultsLayout layout = oneSeason();
        // Taking the blocks away leaves the herd with its demand and no pasture to meet it.
        layout.blocks = 0;
        PlanResultsFarm::build(farm, layout);
        farm.SaveToZipFile2(path);
    }
    const ProgramRun run = runProgram(folder, {path, "/CM", "model.Feed.DMNet,model.Feed.Deficit"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : split(run.out, '\n')) {
        if (line.size() < 2 || line.front() != '|' || line.back() != '|') continue;
        std::vector<std::string> cells = split(line.substr(1, line.size() - 2), '|');
        // The caption and the two keys make three cells. This count is tested here because the
        // comparison below reads both values.
        if (cells.size() != 3 || trimmed(cells[0]).empty() || trimmed(cells[0]) == "Bare") continue;
        rows.push_back(std::move(cells));
    }
    ASSERT_EQ(rows.size(), 12u) << run.out;
    for (const std::vector<std::string>& row : rows) {
        SCOPED_TRACE(row[0]);
        // The demand must be above zero, or its equality with the deficit would hold for a herd
        // that needs nothing.
        EXPECT_GT(cellValue(trimmed(row[1])).value, 0.0);
        EXPECT_EQ(trimmed(row[2]), trimmed(row[1]));
    }

    TFarmData root(nullptr);
    TModelPeriodList& model = OpenFarmFile(root, path).Plan()->ModelPeriods().AllUnits();
    model.EnsureFilled();
    TModelPeriodSet& all = model.All();
    // The periods are checked one by one, so a set without periods must fail here and not pass by
    // skipping the loop.
    ASSERT_GT(all.Count(), 0);
    for (int i = 0; i < all.Count(); ++i) {
        SCOPED_TRACE(i);
        TModelPeriod& period = *all.GetPeriod(i);
        ASSERT_GT(period.Data().Feed().DMNet().Total(), 0.0f);
        // The demand met is exactly zero on the period and on its feed data alike, so no tolerance
        // is given.
        EXPECT_EQ(period.DemandMet(), 0.0f);
        EXPECT_EQ(period.Data().Feed().DemandMet(), 0.0f);
    }
}

// Three bad sources are tried: a file that begins like a zip archive but is none, a plain text
// file, and a path where no file exists. Each must end with status 1, nothing on the standard
// output and one line of error.
TEST(ColumnDumpProgramErrors, AFarmThatCannotBeReadIsOneLineOnTheStandardError) {
    ScratchFolder folder;
    const std::string garbage = folder.write("garbage.vdnd", "PK\x03\x04 not really a zip");
    const std::string text = folder.write("notes.vdnd", "a farm it is not\n");
    const std::string output = folder / "dump.txt";
    for (const std::string& source : {garbage, text, folder / "missing.vdnd"}) {
        SCOPED_TRACE(source);
        const ProgramRun run =
            runProgram(folder, {source, output, "/CM", "model.Pasture.FinishCover"});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        // Must come before the newline check: on an empty text find() gives npos and size() - 1
        // wraps round to the same value, so the two would compare equal.
        ASSERT_FALSE(run.err.empty());
        // The first newline is also the last character, which means one line, properly ended.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        // The output path was given on the command line, so a failed read must not leave an empty
        // or partial dump there.
        EXPECT_FALSE(std::filesystem::exists(output));
    }
}

}  // namespace
}  // namespace verdane::test
