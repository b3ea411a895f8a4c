// The windowless cover report through the program itself, on a saved standard farm.
#include "../farm/FarmTestSupport.h"
#include "../platform/ScratchFolder.h"
#include "ProgramRun.h"
#include "StandardFarmFiles.h"
#include "console/CommandLine.h"
#include "console/ConsoleRunner.h"
#include "console/DataDumpFrame.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Splits at LF and drops one trailing CR, so a report with CR LF ends compares like one with plain
// LF. Blank lines stay as empty strings, which keeps the indexes below true to the file; empty
// text gives no lines.
std::vector<std::string> cover4Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

TEST(Cover4Program, WritesTheCoverTableOfTheFarmWithStatus0) {
    ScratchSettings settings;
    verdane::testing::ScratchFolder folder;
    const std::string farm = WriteStandardFarm(folder, StandardFarmVariants[1], 2020);
    const std::string output = folder / "out.csv";
    const ProgramRun run = runProgram(folder, {farm, output, "/R", "cover4"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines =
        cover4Lines(verdane::testing::readFile(output).value_or(""));
    // A header, a second heading line and twelve months make 14, so June 2020 is at index 2 and
    // May 2021 at index 13.
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0], "Month,Minimum,Target,Start,Finish,Average,Grazing Area");
    // The empty third field is the target.
    EXPECT_EQ(lines[2], "Jun 20,1700,,2300,2146,2189,100.0");
    // rfind with position 0 tests the start of the line alone: it gives 0 on a match and npos
    // otherwise.
    EXPECT_EQ(lines[13].rfind("May 21,", 0), 0u) << lines[13];
}

TEST(Cover4Program, AFarmThatCannotBeReadLeavesNoOutput) {
    const verdane::testing::ScratchFolder folder;
    // The text opens with the signature of a zip archive but has no valid entry after it, so a
    // check of the first bytes alone would not turn it down.
    const std::string garbage = folder.write("garbage.vdnd", "PK\x03\x04 no archive");
    const std::string output = folder / "out.csv";
    const ProgramRun run = runProgram(folder, {garbage, output, "/R", "cover4"});
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(std::filesystem::exists(output));
}

// The report as the screens register it, here one whose table fails half-way, as a model run
// that raises does.
class FailingCoverReport : public TDataDumpFrame {
public:
    void SetTenDaily(bool) override {}
    void SetSelObject(TStoreObject* object) override { m_object = object; }
    void SetTag1(int) override {}
    void GetCSV1(std::vector<std::string>& ACSV) override {
        // ASSERT_NE returns from this method when it fails, so the throw below is skipped and the
        // status check in the test fails as well.
        ASSERT_NE(m_object, nullptr);
        // A row is handed over before the throw, so the test covers a table that is already begun
        // and not just one that never starts.
        ACSV.emplace_back("Month,Minimum");
        throw Error("The pasture model failed.");
    }

private:
    TStoreObject* m_object = nullptr;
};

TEST(Cover4Program, AModelErrorLeavesNoOutputFileAndStatus1) {
    ScratchSettings settings;
    verdane::testing::ScratchFolder folder;
    const std::string farm = WriteStandardFarm(folder, StandardFarmVariants[1], 2020);
    const std::string output = folder / "out.csv";
    // The scope has to be alive while the console runs, since that is when the frame is looked up
    // by its name.
    const DataDumpFrameScope failing("TReportCover", [] {
        return std::unique_ptr<TDataDumpFrame>(std::make_unique<FailingCoverReport>());
    });
    TFarmData root(nullptr);
    TConsoleParams params;
    params.Fill({farm, output, "/R", "cover4"});
    std::ostringstream out, err;
    // The console is called directly with string streams, so its status and the exact text on its
    // error stream can be compared.
    TVerdaneConsole console(root);
    EXPECT_EQ(console.Execute(params, out, err), 1);
    EXPECT_EQ(err.str(), "The pasture model failed.\n");
    EXPECT_FALSE(std::filesystem::exists(output));
}

}  // namespace
}  // namespace verdane::test
