/*
 * Runs the whole conversion from archives in a source folder to CSV files in an output folder, and
 * checks the farms read, the files written, the error lines and what is left behind. A single
 * import fills the farm list and writes no CSV, whereas the import of the whole folder converts
 * each archive in turn and empties the list again. Both unpack into a temporary folder under the
 * output folder, which is why many tests end by listing that folder. Further tests cover the
 * removal of temporary folders, the shaping of names for files and messages, and the memory one
 * large archive may cost.
 */
#include "tarnwell/FRData.h"

#include "../platform/ScratchFolder.h"
#include "PeakMemory.h"
#include "TarBuilder.h"
#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Error.h"
#include "tarnwell/FRFarm.h"
#include "tarnwell/FRSequence.h"
#include "tarnwell/TempFolder.h"

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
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

// Makes one version 2 sequence file with a reading for each height. The other reading values and
// the time of day are fixed, so tests differ in the day and the heights alone.
std::string sequenceOn(int unixDay, std::vector<std::int16_t> heights) {
    std::vector<test::SequenceReading> readings;
    for (const std::int16_t h : heights) readings.push_back({-37.7, 175.3, 40, 2, h});
    return sequenceFile(2, unixTime(unixDay, 10, 15), u"Operator", readings);
}

// A scratch tree with the two folders the program works between. The scratch folder is declared
// first because the second member's initializer uses its path, and members are initialized in the
// order of declaration.
struct Folders {
    ScratchFolder scratch;
    TFRFolders folders{scratch / "roaming/Verdane",
                       scratch / "local/FarmworksPFS/FeedReader/Verdane"};
    // Puts the archive into the source folder, where the import of the whole folder finds it, and
    // returns its path for importing it alone.
    std::string addArchive(const std::string& name, const std::string& bytes) const {
        return scratch.write("local/FarmworksPFS/FeedReader/Verdane/" + name, bytes);
    }
    std::vector<std::string> outputFiles() const {
        std::vector<std::string> names;
        // With the error code a missing output folder gives an empty list instead of an exception,
        // so "nothing written" and "folder never made" look the same here. A test that must tell
        // them apart checks for the folder itself.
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
    // Farms come out in name order, although the archive stores Home before Away. The file under
    // "var/log" makes no farm.
    EXPECT_EQ(data.GetFarm(0).Name(), "Away");
    EXPECT_EQ(data.GetFarm(1).Name(), "Home");
    ASSERT_EQ(data.GetFarm(1).Paddocks().Count(), 2);
    const TFRPaddock& nine = data.GetFarm(1).Paddocks().GetPaddock(0);
    EXPECT_EQ(nine.Name(), "9");
    // The hidden file beside "s1.dat" is left out of the count; its single byte would fail if it
    // were read as a sequence.
    ASSERT_EQ(nine.Count(), 1);
    EXPECT_EQ(nine.GetSequence(0).Name(), "s1.dat");
    // The mean of the two heights 80 and 90.
    EXPECT_EQ(nine.GetMeanByDate(March5th2014), 85.0);
    // Only the output folder is left: the temporary folder went.
    EXPECT_TRUE(f.outputFiles().empty());
}

TEST(FRData, AFailedArchiveAddsNoFarmAndStillRemovesItsFolder) {
    const Folders f;
    const std::string archive =
        f.addArchive("bad.tar.gz", TarBuilder()
                                       .file("var/farm/A/1/s", sequenceOn(March5th2014Unix, {10}))
                                       .file("var/farm/B/1/s", "short")
                                       .bytes());
    TFRData data(f.folders);
    EXPECT_THROW(data.ImportArchive(archive), verdane::FileError);
    // Farm A was good, yet it is not kept: farms join the list only when the whole archive has
    // been read.
    EXPECT_EQ(data.Count(), 0);
    EXPECT_TRUE(f.outputFiles().empty());
    // A folder inside a paddock is not a sequence file.
    const std::string nested =
        f.addArchive("nested.tar.gz", TarBuilder().folder("var/farm/A/1/sub").bytes());
    // The same object is used again after the failed import, which must not have left it unusable.
    EXPECT_THROW(data.ImportArchive(nested), verdane::FileError);
    EXPECT_TRUE(f.outputFiles().empty());
}

TEST(FRData, ABadArchiveIsReportedAndSkippedWhileTheOthersAreConverted) {
    const Folders f;
    f.addArchive(
        "1-good.tar.gz",
        TarBuilder().file("var/farm/Home/9/s", sequenceOn(March5th2014Unix, {80})).bytes());
    f.addArchive("2-corrupt.tar.gz", "this is not gzip");
    f.addArchive(
        "3-good.TAR.GZ",
        TarBuilder().file("var/farm/Home/9/s", sequenceOn(March5th2014Unix, {60})).bytes());
    f.addArchive("4-ignored.zip", "not read");
    TFRData data(f.folders);
    std::ostringstream errors;
    // One of the three archives fails, and the result is 1 although the other two are converted.
    // Runs without a failure give 0 in the tests below. The upper-case ending ".TAR.GZ" is
    // accepted too, while the ".zip" file is passed over without an error line.
    EXPECT_EQ(data.ImportAll(errors), 1);
    const std::string message = errors.str();
    // Searching backwards from position 0 can match at the very start only, so this is a test of
    // the prefix.
    EXPECT_EQ(message.rfind("FileError: The archive ", 0), 0u) << message;
    EXPECT_NE(message.find("2-corrupt.tar.gz"), std::string::npos);
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1);
    // Archives in name order: the first archive's file takes the plain name.
    EXPECT_EQ(f.outputFiles(),
              (std::vector<std::string>{"Home 05 Mar 14.csv", "Home 05 Mar 141.csv"}));
    // Both archives hold the same farm and day and so want the same file name. The second gets a
    // "1" after the year instead of overwriting the first, and the heights 80 and 60 show which
    // archive each file came from.
    EXPECT_EQ(*readFile(f.folders.OutputFolder() + "/Home 05 Mar 14.csv"), "9,80.0\r\n");
    EXPECT_EQ(*readFile(f.folders.OutputFolder() + "/Home 05 Mar 141.csv"), "9,60.0\r\n");
}

TEST(FRData, NoSourceFolderReadsAndWritesNothing) {
    const Folders f;
    TFRData data(f.folders);
    std::ostringstream errors;
    // No archive was added, so the source folder does not exist. That counts as success, and the
    // output folder is not created either.
    EXPECT_EQ(RunTarnwell(f.folders, errors), 0);
    EXPECT_EQ(errors.str(), "");
    EXPECT_FALSE(fs::exists(f.folders.OutputFolder()));
}

// The paddock name consists of digits but is above 2147483647, the largest 32-bit integer, and so
// fails as a number. The error line starts with the name of the exception's class.
TEST(FRData, AConversionErrorEndsTheRunWithItsClassAndMessage) {
    const Folders f;
    f.addArchive("a.tar.gz",
                 TarBuilder()
                     .file("var/farm/Home/99999999999/s", sequenceOn(March5th2014Unix, {1}))
                     .bytes());
    std::ostringstream errors;
    EXPECT_EQ(RunTarnwell(f.folders, errors), 1);
    EXPECT_EQ(errors.str(), "ConvertError: '99999999999' is not a valid integer value\n");
}

// Each archive is read, converted and written inside its own guard: one that fails on the way
// gives its line, the others before and after it are written, and its own farms write nothing.
TEST(FRData, AnArchiveThatFailsToConvertNeverStopsTheOthers) {
    const Folders f;
    f.addArchive(
        "1-good.tar.gz",
        TarBuilder().file("var/farm/Home/9/s", sequenceOn(March5th2014Unix, {80})).bytes());
    f.addArchive("2-out-of-range.tar.gz",
                 TarBuilder()
                     .file("var/farm/Away/1/s", sequenceOn(March5th2014Unix, {10}))
                     .file("var/farm/Hill/99999999999/s", sequenceOn(March5th2014Unix, {20}))
                     .bytes());
    f.addArchive(
        "3-good.tar.gz",
        TarBuilder().file("var/farm/Home/9/s", sequenceOn(March5th2014Unix, {60})).bytes());
    TFRData data(f.folders);
    std::ostringstream errors;
    EXPECT_EQ(data.ImportAll(errors), 1);
    EXPECT_EQ(errors.str(), "ConvertError: '99999999999' is not a valid integer value\n");
    // Farm Away could have been converted on its own, but it shares the archive with the failing
    // Hill. Its absence from this list shows that an archive's farms are converted before the
    // first of them is written.
    EXPECT_EQ(f.outputFiles(),
              (std::vector<std::string>{"Home 05 Mar 14.csv", "Home 05 Mar 141.csv"}));
    EXPECT_EQ(readFile(f.folders.OutputFolder() + "/Home 05 Mar 141.csv").value_or("<missing>"),
              "9,60.0\r\n");
    // Every archive's farms were freed once written.
    EXPECT_EQ(data.Count(), 0);
}

// A farm name the file system cannot hold in a file name (with the day and ".csv" it passes 255
// bytes) is shortened in the name, and the file holds the full name on a line of its own.
TEST(FRData, AFarmNameTooLongForAFileNameIsShortenedAndKeptInsideTheFile) {
    for (const std::size_t length : {230u, 241u, 255u}) {
        SCOPED_TRACE(length);
        const Folders f;
        // Two-byte characters, so that the cut must find a character boundary.
        std::string farm = length % 2 == 0 ? "" : "x";
        while (farm.size() < length) farm += "\xC3\xA9";
        // Makes sure that steps of two bytes hit the length exactly: even lengths start from
        // nothing, odd ones from the single "x".
        ASSERT_EQ(farm.size(), length);
        f.addArchive("1-long.tar.gz",
                     TarBuilder()
                         .file("var/farm/" + farm + "/9/s", sequenceOn(March5th2014Unix, {80}))
                         .bytes());
        // A second, ordinary archive shows that the long name does not stop the run.
        f.addArchive(
            "2-next.tar.gz",
            TarBuilder().file("var/farm/Home/9/s", sequenceOn(March5th2014Unix, {60})).bytes());
        TFRData data(f.folders);
        std::ostringstream errors;
        EXPECT_EQ(data.ImportAll(errors), 0) << errors.str();
        // In a name of even length the characters begin at even offsets, so the cut falls on the
        // limit itself. The leading "x" moves them to odd offsets, where a cut at the limit would
        // split a character, so one byte less is kept.
        const std::string shortened =
            farm.substr(0, CSVFileFarmPartLimit - (length % 2 == 0 ? 0 : 1));
        EXPECT_EQ(f.outputFiles(),
                  (std::vector<std::string>{"Home 05 Mar 14.csv", shortened + " 05 Mar 14.csv"}));
        // The content of the file is in code page 1252, where the accented letter takes one byte,
        // while the file name keeps its two-byte UTF-8 form.
        const std::string full = verdane::Utf8ToCp1252(farm);
        EXPECT_EQ(readFile(f.folders.OutputFolder() + "/" + shortened + " 05 Mar 14.csv")
                      .value_or("<missing>"),
                  "\"" + full + "\"\r\n9,80.0\r\n");
    }
}

TEST(FRData, FarmNamesBecomeFileNamesWithoutControlCharactersOrExcessBytes) {
    // The literal with control characters is split because a hexadecimal escape takes in all hex
    // digits that follow: "\x01B" would be one character, not two. In the last row the limit
    // leaves room for one byte of a three-byte character, so the whole character is dropped.
    const struct {
        const char* name;
        std::string farm;
        std::string part;
    } cases[] = {
        {"plain", "Home", "Home"},
        {"empty", "", "Farm"},
        {"line feed, carriage return, tab", "Old\nFarm\r2\t3", "Old_Farm_2_3"},
        {"other control characters",
         std::string("A\x01"
                     "B\x7F"
                     "C",
                     5),
         "A_B_C"},
        {"exactly the limit", std::string(CSVFileFarmPartLimit, 'a'),
         std::string(CSVFileFarmPartLimit, 'a')},
        {"one byte over", std::string(CSVFileFarmPartLimit + 1, 'a'),
         std::string(CSVFileFarmPartLimit, 'a')},
        {"a three-byte character across the limit",
         std::string(CSVFileFarmPartLimit - 1, 'a') + "\xE2\x98\x85",
         std::string(CSVFileFarmPartLimit - 1, 'a')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CSVFileFarmPart(c.farm), c.part);
    }
    // A farm whose name is changed in the file name keeps it, quoted, on the file's first line.
    const Folders f;
    f.addArchive(
        "a.tar.gz",
        TarBuilder().file("var/farm/Old\nFarm\t1/9/s", sequenceOn(March5th2014Unix, {80})).bytes());
    TFRData data(f.folders);
    std::ostringstream errors;
    EXPECT_EQ(data.ImportAll(errors), 0) << errors.str();
    // The line feed and the tab each become an underscore here, but stay as they are inside the
    // quoted first line of the file.
    EXPECT_EQ(f.outputFiles(), std::vector<std::string>{"Old_Farm_1 05 Mar 14.csv"});
    EXPECT_EQ(
        readFile(f.folders.OutputFolder() + "/Old_Farm_1 05 Mar 14.csv").value_or("<missing>"),
        "\"Old\nFarm\t1\"\r\n9,80.0\r\n");
}

// A message stays one line whatever the names in it hold.
TEST(FRData, NamesInAMessageAreEscapedSoThatItStaysOneLine) {
    const Folders f;
    f.addArchive("bad\nname\t\\1.tar.gz", "this is not gzip");
    TFRData data(f.folders);
    std::ostringstream errors;
    EXPECT_EQ(data.ImportAll(errors), 1);
    const std::string message = errors.str();
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    // The backslash is doubled too, so that a real one in a name can be told from one that begins
    // an escape.
    EXPECT_NE(message.find("bad\\nname\\t\\\\1.tar.gz"), std::string::npos) << message;
    // The length of 7 counts bytes, the last two being one accented letter. Control characters are
    // escaped, but the bytes of the UTF-8 letter pass through unchanged.
    EXPECT_EQ(EscapedForLine(std::string("a\r\n\x01\x7F\xC3\xA9", 7)), "a\\r\\n\\x01\\x7F\xC3\xA9");
}

TEST(RemoveStaleTempFolders, RemovesOnlyMarkedFoldersWhoseRunIsGone) {
    const ScratchFolder scratch;
    const std::string owner = scratch.makeFolder("owner");
    // A process that has ended: its id is free (until reused, which the start time catches).
    const pid_t gone = [] {
        const pid_t child = ::fork();
        if (child == 0) ::_exit(0);
        int status = 0;
        ::waitpid(child, &status, 0);
        return child;
    }();
    const std::string self = std::to_string(::getpid());
    // The parent is a live process, but its start time is not the 1 written in the marker below.
    // That stands for an id that was given to a new process after the marked run ended.
    const std::string parent = std::to_string(::getppid());
    scratch.write("owner/TempGone01/.tarnwell-run",
                  "Tarnwell " + std::to_string(gone) + " 12345\n");
    scratch.write("owner/TempGone01/var/farm/x", "unpacked");
    scratch.write("owner/TempReuse1/.tarnwell-run", "Tarnwell " + parent + " 1\n");
    scratch.write("owner/TempAlive1/.tarnwell-run", "Tarnwell " + self + " 0\n");
    scratch.write("owner/TempNoMark/keep", "not ours");
    scratch.write("owner/TempOther1/.tarnwell-run", "Other " + std::to_string(gone) + " 1\n");
    scratch.write("owner/Keep/.tarnwell-run", "Tarnwell " + std::to_string(gone) + " 1\n");
    // TempGone01 goes because its process is gone, and TempReuse1 because the start time does not
    // match. The others each miss one condition: TempAlive1 names this process, TempNoMark has no
    // marker, the marker in TempOther1 begins with another word, and Keep lacks the "Temp" at the
    // start of its name.
    EXPECT_EQ(RemoveStaleTempFolders(owner), 2);
    for (const char* kept : {"TempAlive1", "TempNoMark", "TempOther1", "Keep"})
        EXPECT_TRUE(fs::exists(owner + "/" + kept)) << kept;
    for (const char* removed : {"TempGone01", "TempReuse1"})
        EXPECT_FALSE(fs::exists(owner + "/" + removed)) << removed;
    // A folder of this run is marked with this process.
    const TempFolder temp(owner);
    const auto marker = readFile(temp.Path() + "/" + TempFolder::MarkerName);
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->rfind("Tarnwell " + self + " ", 0), 0u) << *marker;
    // The marker of the live run protects its folder from a second sweep, which finds nothing more
    // to remove.
    EXPECT_EQ(RemoveStaleTempFolders(owner), 0);
    EXPECT_TRUE(fs::exists(temp.Path()));
}

TEST(DeleteTempFolder, DeletesOnlyInsideTheOwnedFolder) {
    const ScratchFolder scratch;
    const std::string owner = scratch.makeFolder("owner");
    scratch.write("owner/Temp1/a/b", "x");
    scratch.write("elsewhere/keep", "x");
    // The link leads out of the owned folder, so a deletion that followed it would destroy
    // "elsewhere/keep".
    fs::create_directory_symlink(scratch / "elsewhere", owner + "/Temp1/link");
    EXPECT_TRUE(DeleteTempFolder(owner + "/Temp1", owner));
    EXPECT_FALSE(fs::exists(owner + "/Temp1"));
    // Links inside were removed, not followed.
    EXPECT_TRUE(fs::exists(scratch / "elsewhere/keep"));
    // Three refusals: a folder outside the owner, one that begins with the owner's path but steps
    // out of it again, and the owner itself.
    EXPECT_FALSE(DeleteTempFolder(scratch / "elsewhere", owner));
    EXPECT_FALSE(DeleteTempFolder(owner + "/../elsewhere", owner));
    EXPECT_FALSE(DeleteTempFolder(owner, owner));
    EXPECT_TRUE(fs::exists(scratch / "elsewhere/keep"));
}

// An archive at the unpack cap, written entry by entry: 100 version 1 sequence files of 2.5 MB
// (zero records, which compress to next to nothing: 14 bytes a reading, the smallest record) and
// incompressible padding outside var/farm, which makes the archive large enough for its cap to
// be the 256 MiB ceiling.
void writeArchiveAtTheCap(const std::string& path) {
    archive* a = archive_write_new();
    archive_write_add_filter_gzip(a);
    archive_write_set_format_pax_restricted(a);
    ASSERT_EQ(archive_write_open_filename(a, path.c_str()), ARCHIVE_OK);
    // Adds one regular file. The size must be set before the header is written, since a tar header
    // states it ahead of the data.
    const auto add = [a](const std::string& name, const std::string& bytes) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, name.c_str());
        archive_entry_set_filetype(entry, AE_IFREG);
        archive_entry_set_perm(entry, 0644);
        archive_entry_set_size(entry, static_cast<la_int64_t>(bytes.size()));
        archive_write_header(a, entry);
        archive_write_data(a, bytes.data(), bytes.size());
        archive_entry_free(entry);
    };
    const std::string header = sequenceFile(1, unixTime(March5th2014Unix, 9, 0), u"Operator", {});
    // Fills the file with zero bytes up to 2500 * 1024 = 2560000 bytes. A hundred of them make
    // 256000000 bytes, which stays below 256 MiB (268435456) with room for the padding and the tar
    // headers.
    const std::string file = header + std::string(2500 * 1024 - header.size(), '\0');
    // The remainder spreads the files over ten paddocks with ten files each, and the running
    // number keeps the file names distinct.
    for (int i = 0; i < 100; ++i)
        add("var/farm/Home/" + std::to_string(i % 10) + "/s" + std::to_string(i), file);
    std::string padding;
    // A simple generator with a fixed start gives the same 98304 bytes on each run. The top byte
    // of the state is taken because the low bits of such a generator repeat after short periods.
    // The unsigned arithmetic wraps by definition.
    std::uint32_t state = 2024;
    for (int i = 0; i < 96 * 1024; ++i) {
        state = state * 134775813u + 1u;
        padding += static_cast<char>(state >> 24);
    }
    add("var/padding", padding);
    archive_write_close(a);
    archive_write_free(a);
}

TEST(FRData, AnArchiveAtTheUnpackCapIsConvertedWithinSixtyFourTimesItsSize) {
    const Folders f;
    // The empty file creates the source folder and gives the path; the real archive is then
    // written to the same place.
    const std::string archive = f.addArchive("cap.tar.gz", "");
    writeArchiveAtTheCap(archive);
    const auto size = static_cast<std::int64_t>(fs::file_size(archive));
    std::int64_t growth = 0;
    {
        // Created after the archive has been written, so that the cost of making it is not counted
        // as the import's.
        const verdane::testing::PeakMemoryProbe probe;
        TFRData data(f.folders);
        std::ostringstream errors;
        EXPECT_EQ(data.ImportAll(errors), 0) << errors.str();
        // Without figures from the kernel the growth is taken as 0, and the bound below then holds
        // trivially.
        growth = probe.Works() ? probe.Growth() : 0;
    }
    // Every reading is zero, on one day: one file of ten paddocks.
    EXPECT_EQ(f.outputFiles(), (std::vector<std::string>{"Home 05 Mar 14.csv"}));
    std::cout << "archive " << size << " B, peak growth " << growth / verdane::testing::MiB
              << " MiB, bound " << (64 * size + 64 * verdane::testing::MiB) / verdane::testing::MiB
              << " MiB\n";
    if (verdane::testing::PeakMemoryMeasured) {
        // The bound is 64 bytes for each byte of the archive plus a fixed 64 MiB; an archive of 1
        // MiB, for example, might cost 128 MiB.
        EXPECT_LE(growth, 64 * size + 64 * verdane::testing::MiB);
    }
}

TEST(FRData, ABadSequenceIsNamedByItsArchiveAndEntry) {
    const Folders f;
    // In both rows a good sequence comes with the bad entry, so the message has to pick out the
    // right one and not merely the first.
    const struct {
        const char* name;
        std::string archive;
        const char* entry;
    } cases[] = {
        {"a file shorter than its header",
         TarBuilder()
             .file("var/farm/Home/9/s1", sequenceOn(March5th2014Unix, {8}))
             .file("var/farm/Home/9/s2", "short")
             .bytes(),
         "var/farm/Home/9/s2"},
        {"a folder inside a paddock",
         TarBuilder()
             .file("var/farm/Home/9/s1", sequenceOn(March5th2014Unix, {8}))
             .folder("var/farm/Home/3/sub")
             .bytes(),
         "var/farm/Home/3/sub"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const std::string archive = f.addArchive("export.tar.gz", row.archive);
        TFRData data(f.folders);
        try {
            data.ImportArchive(archive);
            ADD_FAILURE() << "the archive was read";
        } catch (const verdane::FileError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(archive), std::string::npos) << message;
            // The entry is looked for under its path in the archive, which the user can find
            // again.
            EXPECT_NE(message.find(row.entry), std::string::npos) << message;
            // The temporary folder is gone once the message is shown.
            EXPECT_EQ(message.find(f.folders.OutputFolder()), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace tarnwell
