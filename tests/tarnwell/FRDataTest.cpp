#include "tarnwell/FRData.h"

#include "tarnwell/FRFarm.h"
#include "tarnwell/FRSequence.h"
#include "tarnwell/TempFolder.h"

#include "TarBuilder.h"
#include "../platform/ScratchFolder.h"

#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace tarnwell {
namespace {

namespace fs = std::filesystem;
using test::March5th2014;
using test::March5th2014Unix;
using test::sequenceFile;
using test::TarBuilder;
using test::unixTime;
using verdane::testing::readFile;
using verdane::testing::ScratchFolder;

std::string sequenceOn(int unixDay, std::vector<std::int16_t> heights) {
    std::vector<test::SequenceReading> readings;
    for (const std::int16_t h : heights) readings.push_back({-37.7, 175.3, 40, 2, h});
    return sequenceFile(2, unixTime(unixDay, 10, 15), u"Operator", readings);
}

struct Folders {
    ScratchFolder scratch;
    TFRFolders folders{scratch / "roaming/Verdane", scratch / "local/FarmworksPFS/FeedReader/Verdane"};
    std::string addArchive(const std::string& name, const std::string& bytes) const {
        return scratch.write("local/FarmworksPFS/FeedReader/Verdane/" + name, bytes);
    }
    std::vector<std::string> outputFiles() const {
        std::vector<std::string> names;
        std::error_code error;
        for (fs::directory_iterator it(folders.OutputFolder(), error), end; !error && it != end;
             it.increment(error))
            names.push_back(it->path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST(FRData, ImportArchiveReadsTheFarmsUnderVarFarmAndRemovesItsFolder) {
    const Folders f;
    const std::string archive = f.addArchive(
        "export.tar.gz", TarBuilder()
                             .file("var/farm/Home/9/s1.dat", sequenceOn(March5th2014Unix, {80, 90}))
                             .file("var/farm/Home/9/.hidden", "x")
                             .file("var/farm/Home/P2/s1.dat", sequenceOn(March5th2014Unix, {12}))
                             .file("var/farm/Away/1/s1.dat", sequenceOn(March5th2014Unix, {50}))
                             .file("var/log/other.txt", "ignored")
                             .bytes());
    TFRData data(f.folders);
    data.ImportArchive(archive);
    ASSERT_EQ(data.Count(), 2);
    EXPECT_EQ(data.GetFarm(0).Name(), "Away");
    EXPECT_EQ(data.GetFarm(1).Name(), "Home");
    ASSERT_EQ(data.GetFarm(1).Paddocks().Count(), 2);
    const TFRPaddock& nine = data.GetFarm(1).Paddocks().GetPaddock(0);
    EXPECT_EQ(nine.Name(), "9");
    ASSERT_EQ(nine.Count(), 1);
    EXPECT_EQ(nine.GetSequence(0).Name(), "s1.dat");
    EXPECT_EQ(nine.GetMeanByDate(March5th2014), 85.0);
    // Only the output folder is left: the temporary folder went.
    EXPECT_TRUE(f.outputFiles().empty());
}

TEST(FRData, AFailedArchiveAddsNoFarmAndStillRemovesItsFolder) {
    const Folders f;
    const std::string archive = f.addArchive(
        "bad.tar.gz", TarBuilder()
                          .file("var/farm/A/1/s", sequenceOn(March5th2014Unix, {10}))
                          .file("var/farm/B/1/s", "short")
                          .bytes());
    TFRData data(f.folders);
    EXPECT_THROW(data.ImportArchive(archive), verdane::FileError);
    EXPECT_EQ(data.Count(), 0);
    EXPECT_TRUE(f.outputFiles().empty());
    // A folder inside a paddock is not a sequence file.
    const std::string nested = f.addArchive(
        "nested.tar.gz", TarBuilder().folder("var/farm/A/1/sub").bytes());
    EXPECT_THROW(data.ImportArchive(nested), verdane::FileError);
    EXPECT_TRUE(f.outputFiles().empty());
}

TEST(FRData, ABadArchiveIsReportedAndSkippedWhileTheOthersAreConverted) {
    const Folders f;
    f.addArchive("1-good.tar.gz",
                 TarBuilder().file("var/farm/Home/9/s", sequenceOn(March5th2014Unix, {80})).bytes());
    f.addArchive("2-corrupt.tar.gz", "this is not gzip");
    f.addArchive("3-good.TAR.GZ",
                 TarBuilder().file("var/farm/Home/9/s", sequenceOn(March5th2014Unix, {60})).bytes());
    f.addArchive("4-ignored.zip", "not read");
    TFRData data(f.folders);
    std::ostringstream errors;
    EXPECT_EQ(data.ImportAll(errors), 1);
    const std::string message = errors.str();
    EXPECT_EQ(message.rfind("FileError: The archive ", 0), 0u) << message;
    EXPECT_NE(message.find("2-corrupt.tar.gz"), std::string::npos);
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1);
    // Archives in name order: the first archive's file takes the plain name.
    EXPECT_EQ(f.outputFiles(), (std::vector<std::string>{"Home 05 Mar 14.csv", "Home 05 Mar 141.csv"}));
    EXPECT_EQ(*readFile(f.folders.OutputFolder() + "/Home 05 Mar 14.csv"), "9,80.0\r\n");
    EXPECT_EQ(*readFile(f.folders.OutputFolder() + "/Home 05 Mar 141.csv"), "9,60.0\r\n");
}

TEST(FRData, NoSourceFolderReadsAndWritesNothing) {
    const Folders f;
    TFRData data(f.folders);
    std::ostringstream errors;
    EXPECT_EQ(RunTarnwell(f.folders, errors), 0);
    EXPECT_EQ(errors.str(), "");
    EXPECT_FALSE(fs::exists(f.folders.OutputFolder()));
}

TEST(FRData, AConversionErrorEndsTheRunWithItsClassAndMessage) {
    const Folders f;
    f.addArchive("a.tar.gz",
                 TarBuilder().file("var/farm/Home/99999999999/s", sequenceOn(March5th2014Unix, {1}))
                     .bytes());
    std::ostringstream errors;
    EXPECT_EQ(RunTarnwell(f.folders, errors), 1);
    EXPECT_EQ(errors.str(), "ConvertError: '99999999999' is not a valid integer value\n");
}

TEST(DeleteTempFolder, DeletesOnlyInsideTheOwnedFolder) {
    const ScratchFolder scratch;
    const std::string owner = scratch.makeFolder("owner");
    scratch.write("owner/Temp1/a/b", "x");
    scratch.write("elsewhere/keep", "x");
    fs::create_directory_symlink(scratch / "elsewhere", owner + "/Temp1/link");
    EXPECT_TRUE(DeleteTempFolder(owner + "/Temp1", owner));
    EXPECT_FALSE(fs::exists(owner + "/Temp1"));
    // Links inside were removed, not followed.
    EXPECT_TRUE(fs::exists(scratch / "elsewhere/keep"));
    EXPECT_FALSE(DeleteTempFolder(scratch / "elsewhere", owner));
    EXPECT_FALSE(DeleteTempFolder(owner + "/../elsewhere", owner));
    EXPECT_FALSE(DeleteTempFolder(owner, owner));
    EXPECT_TRUE(fs::exists(scratch / "elsewhere/keep"));
}

}  // namespace
}  // namespace tarnwell
