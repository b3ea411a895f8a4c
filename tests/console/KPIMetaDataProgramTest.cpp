// The KPI and metadata dumps through the program on the standard System 1 farm of 2020.
#include "../platform/ScratchFolder.h"
#include "ProgramRun.h"
#include "StandardFarmFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using verdane::testing::ScratchFolder;

std::vector<std::string> programLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Writes the farm file before each test and keeps its bytes, so that the destructor can prove that
// no run changed it. The folder, the file and the bytes each need the one before, so their
// declarations must keep this order.
class KPIMetaDataProgram : public ::testing::Test {
protected:
    KPIMetaDataProgram()
        : m_file(WriteStandardFarm(m_folder, StandardFarmVariants[0], 2020)),
          m_bytes(verdane::testing::readFile(m_file).value_or("")) {}
    ~KPIMetaDataProgram() override {
        // This has to be an EXPECT: the ASSERT macros return from the function, which a destructor
        // doesn't allow.
        EXPECT_EQ(verdane::testing::readFile(m_file).value_or(""), m_bytes);
    }

    ScratchFolder m_folder;
    const std::string m_file;
    const std::string m_bytes;
};

TEST_F(KPIMetaDataProgram, EveryFormWritesAndLeavesTheFarmFileAsItWas) {
    for (const char* action : {"/M", "/MJ", "/KM", "/KT", "/KMJ", "/KTJ"}) {
        SCOPED_TRACE(action);
        // Adding 1 skips the slash, which would otherwise act as a folder separator in the path:
        // "/KMJ" writes to "outKMJ.txt".
        const std::string output = m_folder / (std::string("out") + (action + 1) + ".txt");
        const ProgramRun run = runProgram(m_folder, {m_file, output, action});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        // With an output path given, nothing goes to the standard output. The tests below leave
        // the path out and read the dump from there.
        EXPECT_EQ(run.out, "");
        EXPECT_GT(verdane::testing::readFile(output).value_or("").size(), 100u);
    }
}

TEST_F(KPIMetaDataProgram, MonthlyKPIsAreTwelveTablesOfFortyTwoRows) {
    const ProgramRun run = runProgram(m_folder, {m_file, "/KM"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = programLines(run.out);
    // Each table: divider, header, divider, 42 rows, divider, empty line.
    ASSERT_EQ(lines.size(), 12u * 47u);
    const char* months[] = {"Jun 2020", "Jul 2020", "Aug 2020", "Sep 2020", "Oct 2020", "Nov 2020",
                            "Dec 2020", "Jan 2021", "Feb 2021", "Mar 2021", "Apr 2021", "May 2021"};
    for (int t = 0; t < 12; ++t) {
        SCOPED_TRACE(months[t]);
        const std::size_t first = static_cast<std::size_t>(t) * 47;
        EXPECT_EQ(lines[first + 1].substr(0, 2 + std::string(months[t]).size()),
                  std::string("| ") + months[t]);
        for (const std::size_t divider : {first, first + 2, first + 45})
            EXPECT_EQ(lines[divider].substr(0, 2), "+-");
        // Both searches must hit the same place, so the caption has to end right before the bar,
        // as it does when aligned right.
        EXPECT_EQ(lines[first + 3].find("Total Area |"), lines[first + 3].find("Total Area"));
        EXPECT_NE(lines[first + 44].find("StdDM Supp Demand"), std::string::npos);
        EXPECT_EQ(lines[first + 46], "");
    }
}

// The twelve months of three thirds give 36 periods, with 35 comma lines between them. The last
// period, 21 to 31 May, has 11 days with both ends counted.
TEST_F(KPIMetaDataProgram, TenDailyKPIsAsJSONAreThirtySixPeriods) {
    const ProgramRun run = runProgram(m_folder, {m_file, "/KTJ"});
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json json = nlohmann::json::parse(run.out);
    ASSERT_EQ(json["periods"].size(), 36u);
    for (const nlohmann::json& period : json["periods"]) EXPECT_EQ(period["kpis"].size(), 42u);
    EXPECT_EQ(json["periods"][1]["caption"], "11-20 Jun 2020");
    EXPECT_EQ(json["periods"][35]["caption"], "21-31 May 2021");
    EXPECT_EQ(json["periods"][35]["days"], 11);
    int commaLines = 0;
    const std::vector<std::string> lines = programLines(run.out);
    for (const std::string& line : lines) commaLines += line == ",";
    EXPECT_EQ(commaLines, 35);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 3], "");
    EXPECT_EQ(lines[lines.size() - 2], "  ]");
}

TEST_F(KPIMetaDataProgram, MetadataNamesTheFarmAndItsSeason) {
    const ProgramRun text = runProgram(m_folder, {m_file, "/M"});
    ASSERT_EQ(text.status, 0) << text.err;
    const std::vector<std::string> lines = programLines(text.out);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[1], "| Name         | System 1                         |");
    EXPECT_EQ(lines[2], "| StartMonth   | 202006                           |");
    EXPECT_EQ(lines[3], "| EndMonth     | 202105                           |");
    const ProgramRun json = runProgram(m_folder, {m_file, "/MJ"});
    ASSERT_EQ(json.status, 0) << json.err;
    const nlohmann::json parsed = nlohmann::json::parse(json.out);
    ASSERT_EQ(parsed.size(), 6u);
    // The value starts after "| ", a caption padded to 12 and " | ", which is 2 + 12 + 3 = 17
    // characters, and the hash is 32 long. The two runs must agree on the hash of the same file.
    EXPECT_EQ(parsed[5]["FileHash"], lines[6].substr(17, 32));
}

// These dumps are for a whole farm, so selecting a block with "/B1" is an error: status 1, one
// line of message, and no output file left behind.
TEST_F(KPIMetaDataProgram, ADumpOfABlockFailsAndWritesNothing) {
    for (const char* action : {"/M", "/KT"}) {
        SCOPED_TRACE(action);
        const std::string output = m_folder / "out.txt";
        const ProgramRun run = runProgram(m_folder, {m_file, output, "/B1", action});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(programLines(run.err).size(), 1u) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(std::filesystem::exists(output));
    }
}

}  // namespace
}  // namespace verdane::test
