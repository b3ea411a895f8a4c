/*
 * Checks the cover report at two levels: written straight from a farm in memory, and through the
 * program on a saved farm file. The fixture fills a standard farm once per test, and each call of
 * its report method runs a new report over that farm, so changes made between two calls show in
 * the second. The tests then split the text into lines and fields and check the layout, the target
 * column and the month-to-month link of the covers. The failure cases share one rule: a run that
 * fails leaves nothing behind, neither in the stream nor as an output file.
 */
#include "console/CoverReport3.h"

#include "../farm/FarmTestSupport.h"
#include "../platform/ScratchFolder.h"
#include "Common/ProductInfo.h"
#include "ProgramRun.h"
#include "StandardFarmFiles.h"
#include "console/UGenerator.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "farm/Target.h"
#include "pasture/ModelPeriodListSet.h"
#include "pasture/PastureSettings.h"
#include "platform/rtl/CommaText.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Blank lines are kept, as the report has one before the version line. A newline at the very end
// adds no further entry, so counts are of written lines.
std::vector<std::string> coverLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The names with a space in them stand in quotes, as do the month captions in the rows below the
// header.
const char* const CoverHeader =
    "Month,Minimum,\"Target Range\",Start,Finish,Average,\"Grazing Area\"";
// The leading comma leaves the month column without a unit and keeps the line at seven fields like
// the header.
const char* const CoverUnits = ",kgDM/ha,kgDM/ha,kgDM/ha,kgDM/ha,kgDM/ha,ha";

class CoverReportOfTheStandardFarm : public ::testing::Test {
protected:
    // The farm belongs to m_root and m_farm is a reference to it, so m_root has to be declared
    // before m_farm.
    CoverReportOfTheStandardFarm() : m_farm(*m_root.AddFarm()) {
        TFarmGenerator().FillStandardFarm(m_farm, 1, false, 2020);
    }
    std::string report() {
        TCoverReport3 cover;
        cover.Farm = &m_farm;
        std::ostringstream out;
        cover.WriteTo(out);
        return out.str();
    }
    // The target cover from May before the season to its last May, with its ranges.
    void setTargets(float cover, float above, float below) {
        // The loop covers 13 months, one before the season and the twelve in it. A month code is
        // year times 100 plus month, so December needs a jump: 202012 + 89 = 202101.
        TTarget& target = m_farm.Target();
        for (std::int32_t code = 202005; code <= 202105;
             code = code % 100 == 12 ? code + 89 : code + 1) {
            target.SetTargetCover(code, cover);
            target.SetRangeAbove(code, above);
            target.SetRangeBelow(code, below);
        }
    }

    // Declared ahead of the farm, the two settings objects are made before it and destroyed after
    // it.
    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    TFarmData m_root{nullptr};
    TFarm& m_farm;
};

TEST_F(CoverReportOfTheStandardFarm, AHeaderUnitsAMonthALineAndTheProductVersion) {
    const std::vector<std::string> lines = coverLines(report());
    // Two heading lines, twelve months, a blank line and the version make 16.
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0], CoverHeader);
    EXPECT_EQ(lines[1], CoverUnits);
    const char* months[] = {"Jun 20", "Jul 20", "Aug 20", "Sep 20", "Oct 20", "Nov 20",
                            "Dec 20", "Jan 21", "Feb 21", "Mar 21", "Apr 21", "May 21"};
    for (int m = 0; m < 12; ++m) {
        SCOPED_TRACE(months[m]);
        const std::string& line = lines[static_cast<std::size_t>(2 + m)];
        // Nine characters are the quoted caption and its comma: six for "Jun 20", two quotes and
        // one comma. The split below removes the quotes, so they are checked on the raw line.
        EXPECT_EQ(line.substr(0, 9), std::string("\"") + months[m] + "\",");
        const std::vector<std::string> fields = SplitCommaText(line);
        ASSERT_EQ(fields.size(), 7u);
        EXPECT_EQ(fields[0], months[m]);
        // No target has been set on this farm, so the target field stays empty instead of showing
        // a zero.
        EXPECT_EQ(fields[2], "");
        // Fields 1, 3, 4 and 5 are the minimum, start, finish and average. They are whole numbers
        // without sign, point or thousands separator.
        for (const int number : {1, 3, 4, 5}) {
            EXPECT_EQ(fields[number].find_first_not_of("0123456789"), std::string::npos)
                << fields[number];
            EXPECT_GT(std::stoi(fields[number]), 500);
        }
        // A point as the last character but one means one decimal, as in "100.0".
        EXPECT_EQ(fields[6].substr(fields[6].size() - 2, 1), ".");
    }
    EXPECT_EQ(SplitCommaText(lines[2])[3], "2300");
    // One month's finish is the next one's start.
    EXPECT_EQ(SplitCommaText(lines[2])[4], SplitCommaText(lines[3])[3]);
    EXPECT_EQ(lines[14], "");
    EXPECT_EQ(lines[15], GetProductVersion());
}

TEST_F(CoverReportOfTheStandardFarm, TheTargetRangeIsOneNumberTwoOrNone) {
    setTargets(2000.0f, 0.0f, 0.0f);
    std::vector<std::string> lines = coverLines(report());
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(SplitCommaText(lines[4])[2], "2000");
    EXPECT_EQ(lines[4].find("\"2000\""), std::string::npos);
    setTargets(2000.0f, 150.0f, 250.0f);
    lines = coverLines(report());
    ASSERT_EQ(lines.size(), 16u);
    // The range runs from 2000 - 250 = 1750 to 2000 + 150 = 2150. The two distances differ so that
    // swapping above and below would show.
    EXPECT_EQ(SplitCommaText(lines[4])[2], "1750 - 2150");
    EXPECT_NE(lines[4].find(",\"1750 - 2150\","), std::string::npos) << lines[4];
}

TEST_F(CoverReportOfTheStandardFarm, AFailedModelRunWritesNothing) {
    // The fill callback is replaced by one that throws, and Touch follows so that the report's run
    // reaches it instead of using periods filled earlier.
    m_farm.Plan()->ModelPeriods().AllUnits().SetOnFill(
        [](TPeriodList&) { throw Error("The pasture model failed."); });
    m_farm.Plan()->ModelPeriods().AllUnits().Touch();
    TCoverReport3 cover;
    cover.Farm = &m_farm;
    std::ostringstream out;
    EXPECT_THROW(cover.WriteTo(out), Error);
    // An empty stream means that the model has to run before the first heading goes out.
    EXPECT_EQ(out.str(), "");
}

TEST(CoverReportProgram, TheCover3ReportOfAStandardFarmFile) {
    const verdane::testing::ScratchFolder folder;
    const std::string farm = WriteStandardFarm(folder, StandardFarmVariants[0], 2020);
    // The bytes are kept from before the first run and compared at the end, which shows that
    // reporting leaves the farm file as it was.
    const std::string farmBytes = verdane::testing::readFile(farm).value_or("");
    const ProgramRun run = runProgram(folder, {farm, "/R", "cover3"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = coverLines(run.out);
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0], CoverHeader);
    EXPECT_EQ(lines[1], CoverUnits);
    EXPECT_EQ(SplitCommaText(lines[2])[0], "Jun 20");
    EXPECT_EQ(SplitCommaText(lines[2])[3], "2300");
    EXPECT_EQ(lines[15], GetProductVersion());
    // The report name is matched without regard to case, and a second run gives the same text.
    EXPECT_EQ(runProgram(folder, {farm, "/R", "COVER3"}).out, run.out);
    // The short form writes into the output file.
    const std::string output = folder / "cover.csv";
    // Without "/R" the arguments are farm, output and report name. Standard output then stays
    // empty and the file holds byte for byte what the first run printed.
    const ProgramRun shortForm = runProgram(folder, {farm, output, "Cover3"});
    EXPECT_EQ(shortForm.status, 0) << shortForm.err;
    EXPECT_EQ(shortForm.out, "");
    EXPECT_EQ(verdane::testing::readFile(output).value_or(""), run.out);
    EXPECT_EQ(verdane::testing::readFile(farm).value_or(""), farmBytes);
}

TEST(CoverReportProgram, AFarmThatCannotBeReadLeavesNoOutput) {
    const verdane::testing::ScratchFolder folder;
    const std::string garbage = folder.write("garbage.vdnd", "PK\x03\x04 no archive");
    const std::string output = folder / "cover.csv";
    const ProgramRun run = runProgram(folder, {garbage, output, "/R", "cover3"});
    EXPECT_EQ(run.status, 1);
    // The failure is reported as exactly one line, neither silence nor a longer trace.
    EXPECT_EQ(coverLines(run.err).size(), 1u) << run.err;
    EXPECT_FALSE(std::filesystem::exists(output));
}

}  // namespace
}  // namespace verdane::test
