// The standard farms through the program: each variant saved, then its outline and monthly and
// annual results read by the console as a user would; and the main job without a display.
#include "../platform/ScratchFolder.h"
#include "ProgramRun.h"
#include "StandardFarmFiles.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using verdane::testing::ScratchFolder;

constexpr std::int32_t SavedYear = 2020;

// The CSV rows of a column dump: each row's first cell (the period) and the key's value.
using Columns = std::map<std::string, std::vector<double>>;

struct Dump {
    std::vector<std::string> periods;
    Columns values;
};

Dump parseCSV(const std::string& text, const std::vector<std::string>& keys) {
    Dump dump;
    std::istringstream in(text);
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::vector<std::string> cells;
        std::string cell;
        bool quoted = false;
        for (char c : line) {
            if (c == '"') {
                quoted = !quoted;
            } else if (c == ',' && !quoted) {
                cells.push_back(cell);
                cell.clear();
            } else {
                cell += c;
            }
        }
        cells.push_back(cell);
        if (header) {
            header = false;
            continue;
        }
        if (cells.size() < keys.size() + 1) continue;
        dump.periods.push_back(cells[0]);
        for (std::size_t k = 0; k < keys.size(); ++k)
            dump.values[keys[k]].push_back(std::stod(cells[cells.size() - keys.size() + k]));
    }
    return dump;
}

std::string joined(const std::vector<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys) text += (text.empty() ? "" : ",") + key;
    return text;
}

class StandardFarmProgram : public ::testing::TestWithParam<StandardFarmVariant> {
protected:
    void SetUp() override { m_file = WriteStandardFarm(m_folder, GetParam(), SavedYear); }

    Dump dump(const std::vector<std::string>& operand, const std::string& interval,
              const std::vector<std::string>& keys) {
        std::vector<std::string> arguments = {m_file};
        arguments.insert(arguments.end(), operand.begin(), operand.end());
        arguments.push_back("/C" + interval + "C");
        arguments.push_back(joined(keys));
        const ProgramRun run = runProgram(m_folder, arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        return parseCSV(run.out, keys);
    }
    double annual(const std::string& mob, const std::string& key) {
        const Dump d = dump({mob}, "A", {key});
        return d.values.at(key).empty() ? -1 : d.values.at(key)[0];
    }

    ScratchFolder m_folder;
    std::string m_file;
};

TEST_P(StandardFarmProgram, OutlineListsTheFarmsParts) {
    const ProgramRun run = runProgram(m_folder, {m_file, "/T"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::size_t at = 0;
    for (const std::string& part :
         {std::string(GetParam().name), std::string("[B1]"), std::string("[E1]"),
          std::string("Cows"), std::string("Bobby Calves"), std::string("Heifer Calves"),
          std::string("Heifer Calves off farm"), std::string("1-Year Heifers")}) {
        at = run.out.find(part, at);
        EXPECT_NE(at, std::string::npos) << part << "\n" << run.out;
        if (at == std::string::npos) break;
    }
}

TEST_P(StandardFarmProgram, PastureAndMilkOverTheSeason) {
    const Dump farm = dump({}, "M", {"land.Area.Farm", "model.Pasture.StartCover"});
    ASSERT_EQ(farm.periods.size(), 12u);
    EXPECT_NEAR(farm.values.at("model.Pasture.StartCover")[0], 2300.0, 0.5);
    for (std::size_t m = 0; m < 12; ++m) {
        EXPECT_NEAR(farm.values.at("land.Area.Farm")[m], 100.0, 1e-6) << farm.periods[m];
        const double cover = farm.values.at("model.Pasture.StartCover")[m];
        EXPECT_GE(cover, 500.0) << farm.periods[m];
        EXPECT_LE(cover, 4000.0) << farm.periods[m];
    }
    const Dump cows =
        dump({"/E1M1"}, "M", {"stock.OnFarm.Lact.Number.Mean", "stock.OnFarm.GrossMilkSolids"});
    const auto& milkers = cows.values.at("stock.OnFarm.Lact.Number.Mean");
    const auto& solids = cows.values.at("stock.OnFarm.GrossMilkSolids");
    ASSERT_EQ(milkers.size(), 12u);
    EXPECT_EQ(milkers[0], 0.0) << "June";
    for (std::size_t m = 3; m <= 9; ++m) {  // September to March
        EXPECT_GT(milkers[m], 0.0) << cows.periods[m];
        EXPECT_GT(solids[m], 0.0) << cows.periods[m];
    }
}

// Milk per grazing hectare is read from the plan's milk list, whose data have no area of their
// own: the grazing denominator of their period answers, as it does for the daily figure.
TEST_P(StandardFarmProgram, MilkPerGrazingHectare) {
    const std::vector<std::string> keys = {
        "milk.ModelNet.Solids.PerGrazeHa", "milk.ModelNet.Solids.DailyPerGrazeHa",
        "milk.ModelNet.Solids.Mean", "milk.ModelNet.Solids.Total"};
    const Dump milk = dump({}, "M", keys);
    ASSERT_EQ(milk.periods.size(), 12u);
    const auto& perHa = milk.values.at(keys[0]);
    for (std::size_t m = 3; m <= 9; ++m) {  // September to March
        EXPECT_GT(perHa[m], 0.0) << milk.periods[m];
        // total / area times total / days is total / (days x area) times total.
        EXPECT_NEAR(perHa[m] * milk.values.at(keys[2])[m],
                    milk.values.at(keys[1])[m] * milk.values.at(keys[3])[m],
                    1e-2 * perHa[m] * milk.values.at(keys[2])[m])
            << milk.periods[m];
    }
}

// Emissions per grazing hectare: the emission data are the root of their fields, with no parent
// node, and answer the grazing denominator of their period, as for the daily figure.
TEST_P(StandardFarmProgram, EmissionsPerGrazingHectare) {
    const std::vector<std::string> keys = {"ghg.EntericCH4.Raw.PerGrazeHa",
                                           "ghg.EntericCH4.Raw.DailyPerGrazeHa",
                                           "ghg.EntericCH4.Raw.Mean", "ghg.EntericCH4.Raw.Total"};
    const Dump ghg = dump({}, "M", keys);
    ASSERT_EQ(ghg.periods.size(), 12u);
    const auto& perHa = ghg.values.at(keys[0]);
    for (std::size_t m = 3; m <= 9; ++m) {  // September to March
        EXPECT_GT(perHa[m], 0.0) << ghg.periods[m];
        EXPECT_NEAR(perHa[m] * ghg.values.at(keys[2])[m],
                    ghg.values.at(keys[1])[m] * ghg.values.at(keys[3])[m],
                    1e-2 * perHa[m] * ghg.values.at(keys[2])[m])
            << ghg.periods[m];
    }
}

TEST_P(StandardFarmProgram, CalvesAndTransfersArriveWhereTheyAreSent) {
    const int system = GetParam().system;
    // The calves have all arrived by October, the month before their transfer.
    if (system == 1 || system == 5) {
        const Dump calves = dump({"/E1M3"}, "M", {"stock.OnFarm.Initial.Count"});
        ASSERT_EQ(calves.periods.size(), 12u);
        EXPECT_EQ(calves.values.at("stock.OnFarm.Initial.Count")[4], 57.0) << calves.periods[4];
        EXPECT_EQ(annual("/E1M3", "stock.OnFarm.TransferOut.Count"), 57.0);
    }
    EXPECT_EQ(annual("/E1M3", "stock.OnFarm.TransferOut.Count"),
              annual("/E1M4", "stock.OnFarm.TransferIn.Count"));
    EXPECT_EQ(annual("/E1M5", "stock.OnFarm.TransferOut.Count"),
              annual("/E1M1", "stock.OnFarm.TransferIn.Count"));
    EXPECT_GT(annual("/E1M5", "stock.OnFarm.TransferOut.Count"), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Variants, StandardFarmProgram, ::testing::ValuesIn(StandardFarmVariants),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

// The README's main job, as scripts/run starts it, with no display: twelve months of this
// year's season from a June cover of 2300.
TEST(StandardFarmMainJob, PrintsTheSeasonWithoutADisplay) {
    ScratchFolder folder;
    const ProgramRun run = runProgram(folder, {VERDANE_MAIN_JOB, VERDANE_BUILD_DIR}, "/bin/bash");
    ASSERT_EQ(run.status, 0) << run.err;
    int year = 0, month = 0, day = 0;
    DecodeDate(Now(), year, month, day);
    std::size_t at = 0;
    const char* names[] = {"Jun", "Jul", "Aug", "Sep", "Oct", "Nov",
                           "Dec", "Jan", "Feb", "Mar", "Apr", "May"};
    for (int m = 0; m < 12; ++m) {
        const std::string row =
            std::string(names[m]) + " " + std::to_string(m < 7 ? year : year + 1);
        at = run.out.find(row, at);
        ASSERT_NE(at, std::string::npos) << row << "\n" << run.out;
    }
    const std::size_t june = run.out.find("Jun " + std::to_string(year));
    const std::string juneRow = run.out.substr(june, run.out.find('\n', june) - june);
    EXPECT_NE(juneRow.find(" 2300 "), std::string::npos) << juneRow;
    EXPECT_NE(run.out.find("---"), std::string::npos);
}

// Runs its scope in the folder, so that a file named by a relative argument lands there.
class InFolder {
public:
    explicit InFolder(const std::string& path) : m_previous(std::filesystem::current_path()) {
        std::filesystem::current_path(path);
    }
    ~InFolder() { std::filesystem::current_path(m_previous); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    std::filesystem::path m_previous;
};

// A switch is never taken for the farm file's name: "-h" and "--help" print the usage on the
// standard output, any other switch is a usage error on the standard error; neither writes a
// file, whatever else the line holds.
TEST(StandardFarmCommand, SwitchesAreNeverFileNames) {
    ScratchFolder folder;
    const InFolder here(folder.path());
    const struct {
        std::vector<std::string> arguments;
        int status;
        bool usageOnOut;
    } rows[] = {
        {{"-h"}, 0, true},
        {{"--help"}, 0, true},
        {{"out.vdnd", "-h"}, 0, true},
        {{"-x"}, 1, false},
        {{"--system=2"}, 1, false},
        {{"-"}, 1, false},
        {{"out.vdnd", "2", "-wet"}, 1, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(joined(row.arguments));
        const ProgramRun run = runProgram(folder, row.arguments, VERDANE_STANDARD_FARM);
        EXPECT_EQ(run.status, row.status) << run.err;
        const std::string& usage = row.usageOnOut ? run.out : run.err;
        EXPECT_EQ(usage.rfind("Usage: StandardFarm outfile", 0), 0u) << usage;
        EXPECT_EQ((row.usageOnOut ? run.err : run.out), "");
        for (const std::string& argument : row.arguments)
            EXPECT_FALSE(std::filesystem::exists(folder / argument)) << argument;
    }
    // A plain name is still the file.
    const ProgramRun written = runProgram(folder, {"out.vdnd", "2"}, VERDANE_STANDARD_FARM);
    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_TRUE(std::filesystem::exists(folder / "out.vdnd"));
}

}  // namespace
}  // namespace verdane::test
