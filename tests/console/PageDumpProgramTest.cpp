// The report action's pages through the program itself, on a saved farm and with no display.
#include "../farm/FarmTestSupport.h"
#include "../platform/ScratchFolder.h"
#include "Common/ProductInfo.h"
#include "ProgramRun.h"
#include "StandardFarmFiles.h"
#include "dairy/FeedList.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "stock/PriceList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using verdane::testing::readFile;

// Saves a small farm before each test and, once the test body is done, checks that the program
// left the farm file byte for byte as it was.
class PageDumpProgram : public ::testing::Test {
protected:
    // The default member initialisers have already run when this body starts, so m_farm names a
    // path in the scratch folder before the farm is saved to it.
    PageDumpProgram() {
        TFarm farm(nullptr);
        farm.SetName("Hill");
        static_cast<TStoreObject*>(farm.Plan()->Blocks().PastoralList().AddItem())
            ->SetName("North");
        farm.Schedules().EnsureAutoPriceExists();
        farm.Feeds().EnsureCalfFeeds();
        farm.SaveToZipFile2(m_farm);
        // Read back from disk after the save, so the later comparison is with the file the program
        // was given and not with the farm in memory.
        m_farmBytes = readFile(m_farm).value_or("");
    }
    // Runs after every test of the fixture, while the scratch folder still exists because members
    // are destroyed after this body. A dump that rewrote the farm file would fail here even if its
    // page were right.
    ~PageDumpProgram() override { EXPECT_EQ(readFile(m_farm), m_farmBytes); }

    ScratchSettings m_settings;
    // Must stay above m_farm and m_output: members are initialised in declaration order and both
    // paths are built from the folder.
    verdane::testing::ScratchFolder m_folder;
    const std::string m_farm = m_folder / "Hill.vdnd";
    const std::string m_output = m_folder / "page.txt";
    std::string m_farmBytes;
};

// The page file starts with old text and the run passes /A. The exact comparison at the end shows
// that the version line stands alone in the file, with nothing kept from before.
TEST_F(PageDumpProgram, TheVersionPageIsTheVersionLine) {
    m_folder.write("page.txt", "old\n");
    const ProgramRun run = runProgram(m_folder, {m_farm, m_output, "/R", "version", "/A"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(readFile(m_output), GetVersionString() + "\n");
}

TEST_F(PageDumpProgram, ANameNoPageHasFailsAndLeavesTheOutputAlone) {
    m_folder.write("page.txt", "old\n");
    // Both forms are tried, since with and without /A the existing page must survive an unknown
    // name. The file is written once, before the loop, so the second pass also shows that the
    // first left it alone.
    for (const bool append : {false, true}) {
        SCOPED_TRACE(append);
        ProgramRun run = append
                             ? runProgram(m_folder, {m_farm, m_output, "/R", "Nothing Here", "/A"})
                             : runProgram(m_folder, {m_farm, m_output, "/R", "Nothing Here"});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "No page is named \"Nothing Here\".\n");
        EXPECT_EQ(readFile(m_output), "old\n");
    }
    // The same name with no output path: the message still goes to the error stream, and standard
    // output stays empty.
    const ProgramRun run = runProgram(m_folder, {m_farm, "/R", "Nothing Here"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "No page is named \"Nothing Here\".\n");
}

TEST(StandardFarmPageDump, TheProfitAndLossOfSystem2IsDumpedWithoutADisplay) {
    ScratchSettings settings;
    verdane::testing::ScratchFolder folder;
    const std::string farm = WriteStandardFarm(folder, StandardFarmVariants[1], 2020);
    const std::string output = folder / "profit.txt";
    // The page name is one element of the argument vector and no shell reads it, so its blanks and
    // ampersand need no quoting.
    const ProgramRun run = runProgram(folder, {farm, output, "/R", "profit & loss"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::string page = readFile(output).value_or("");
    // Looks for fragments and not the whole page, so the figures may change without failing the
    // test. The last fragment has no closing quote because it is only the start of a longer text.
    for (const char* part :
         {"\"$ Total\"", "\"$/Farm ha\"", "\"Economic Farm Surplus (EFS)\"",
          "\"Farm Profit before Tax\"", "\"EFS is a measure of farm business profitability"})
        EXPECT_NE(page.find(part), std::string::npos) << part << "\n" << page;
}

// The events page has a screen but no table: the console says so and writes nothing.
TEST(StandardFarmPageDump, TheEventsPageOfAMobHasNoTable) {
    ScratchSettings settings;
    verdane::testing::ScratchFolder folder;
    const std::string farm = WriteStandardFarm(folder, StandardFarmVariants[1], 2020);
    const std::string output = folder / "events.txt";
    // Both names share one folder and one output path. The file must be absent after each run, so
    // the second pass does not start with a leftover of the first.
    for (const char* page : {"events", "mating events"}) {
        SCOPED_TRACE(page);
        const ProgramRun run = runProgram(folder, {farm, output, "/R", page, "/E1M1"});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "This page has no table to export.\n");
        EXPECT_FALSE(std::filesystem::exists(output));
    }
}

// A mob's properties page writes its seven lines.
TEST(StandardFarmPageDump, TheFirstMobsPropertiesAreItsSevenLines) {
    ScratchSettings settings;
    verdane::testing::ScratchFolder folder;
    const std::string farm = WriteStandardFarm(folder, StandardFarmVariants[1], 2020);
    const std::string output = folder / "properties.txt";
    const ProgramRun run = runProgram(folder, {farm, output, "/R", "properties", "/E1M1"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::string page = readFile(output).value_or("");
    std::vector<std::string> lines;
    std::istringstream in(page);
    // A newline at the end of the page adds no extra line here, but a blank line in the page would
    // be counted.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Stops the test on a wrong count, because the checks below index up to lines[6].
    ASSERT_EQ(lines.size(), 7u) << page;
    EXPECT_EQ(lines[0], "Species,Dairy");
    EXPECT_EQ(lines[1], "Breed,Friesian X(F12J4)");
    EXPECT_EQ(lines[3], "Start Age,Mixed");
    EXPECT_EQ(lines[4], "Ownership,Normal");
    EXPECT_EQ(lines[5], "Lactating,True");
    // Searching backwards from position 0 can only match at the start, so this checks the label
    // and leaves the value open.
    EXPECT_EQ(lines[6].rfind("Breeding Worth,", 0), 0u) << lines[6];
}

}  // namespace
}  // namespace verdane::test
