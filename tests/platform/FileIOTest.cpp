/*
 * Exercises file reading, atomic replacement, moving and output writing against real files in a
 * scratch folder. The atomic writes go through a temporary file beside the target, so many tests
 * check the result and then count the folder's entries to show that no temporary was left.
 * Permissions depend on the process umask, which the tests that need a known one set for their own
 * scope. Refusals come in two kinds that callers must tell apart: a false result when a target
 * name is taken, and an exception when the operation fails.
 */
#include "platform/rtl/FileIO.h"

#include "PipeReleaser.h"
#include "ScratchFolder.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace verdane {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string,
// so a comparison with some text also shows that the file exists.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

mode_t modeOf(const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    // The mask drops the file type bits and keeps the permission, set-id and sticky bits. A link
    // is followed, so the mode is that of its target.
    return info.st_mode & 07777;
}

// Sets the process umask for the test and puts the old one back.
class UmaskScope {
public:
    // umask sets the new mask and returns the old one, so a single call does both. The mask
    // belongs to the whole process and would affect later tests if it were not put back.
    explicit UmaskScope(mode_t mask) : m_old(::umask(mask)) {}
    ~UmaskScope() { ::umask(m_old); }
    // A copy would restore the mask a second time, at a moment of its own.
    UmaskScope(const UmaskScope&) = delete;
    UmaskScope& operator=(const UmaskScope&) = delete;

private:
    mode_t m_old;
};

// Counts direct entries only: a subfolder counts as one, whatever it holds.
std::size_t entriesIn(const std::string& folder) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// A pipe would wait for a writer for ever and a device never ends: only regular files are read,
// and the refusal says why. A link to a regular file is read as that file.
TEST(ReadWholeFile, RefusesWhatIsNotARegularFileWithoutWaiting) {
    verdane::testing::ScratchFolder folder;
    const std::string pipe = folder / "pipe.csv";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string zero = folder / "zero.csv";
    std::filesystem::create_symlink("/dev/zero", zero);
    const std::string file = folder.write("file.csv", "a,1\n");
    std::filesystem::create_symlink(file, folder / "link.csv");
    // Has to exist before the reads begin, since it is asked afterwards whether a reader of the
    // pipe had to be released.
    const verdane::testing::PipeReleaser releaser(pipe);
    // The link to the device is refused under its own name: the message must show the path that
    // was passed in, not the link's target.
    for (const std::string& path : {pipe, zero, folder.path()}) {
        SCOPED_TRACE(path);
        try {
            (void)ReadWholeFile(path, 1 << 20);
            ADD_FAILURE() << "read";
        } catch (const FileSystemError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "Unable to open " + path + ": it is not a regular file");
        } catch (const FileError& error) {
            // Reached by a FileError that is not a FileSystemError, which would mean that the path
            // was refused for another reason or only after reading had begun.
            ADD_FAILURE() << error.what();
        }
    }
    EXPECT_FALSE(releaser.ReleasedAReader()) << "the open waited for a writer";
    const std::vector<std::uint8_t> bytes = ReadWholeFile(folder / "link.csv");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "a,1\n");
}

TEST(WriteFileAtomically, ANewFileTakesTheUmaskWhichStaysAsItWas) {
    testing::ScratchFolder folder;
    const UmaskScope mask(027);
    const std::string path = folder / "new.txt";
    WriteFileAtomically(path, std::string("new"));
    EXPECT_EQ(fileText(path), "new");
    // A new file starts from 0666, and the mask 027 takes away group write and everything for
    // others, which leaves 0640.
    EXPECT_EQ(modeOf(path), 0640u);
    // The umask can only be read by setting it. Passing the expected value again leaves it
    // unchanged if the check holds.
    const mode_t now = ::umask(027);
    EXPECT_EQ(now, 027u);
    EXPECT_EQ(entriesIn(folder.path()), 1u) << "no temporary file is left";
}

TEST(WriteFileAtomically, AnExistingFileKeepsItsPermissions) {
    testing::ScratchFolder folder;
    const std::string path = folder.write("old.txt", "old");
    // 0604 is a mode that a new file would not get under a common mask such as 022, which gives
    // 0644, so it shows that the old file's mode was carried over.
    fs::permissions(path, fs::perms(0604));
    WriteFileAtomically(path, std::string("replaced"));
    EXPECT_EQ(fileText(path), "replaced");
    EXPECT_EQ(modeOf(path), 0604u);
}

TEST(WriteFileAtomically, ALinkIsFollowedAndStaysALink) {
    testing::ScratchFolder folder;
    const std::string target = folder.write("farms/Hill.vdnd", "old farm");
    const std::string link = folder / "Hill.vdnd";
    // The target is relative and so resolves against the folder that holds the link, not against
    // the working directory.
    fs::create_symlink("farms/Hill.vdnd", link);
    const std::string chained = folder / "Latest.vdnd";
    fs::create_symlink(link, chained);
    // The write passes through two links. Putting the new file in place under the name it was
    // given would turn that link into a regular file and leave the real target old.
    WriteFileAtomically(chained, std::string("new farm"));
    EXPECT_EQ(fs::is_symlink(link), true);
    EXPECT_EQ(fs::is_symlink(chained), true);
    EXPECT_EQ(fileText(target), "new farm");

    // A dangling link makes its target.
    const std::string dangling = folder / "Next.vdnd";
    fs::create_symlink("farms/Next.vdnd", dangling);
    WriteFileAtomically(dangling, std::string("next farm"));
    EXPECT_EQ(fs::is_symlink(dangling), true);
    EXPECT_EQ(fileText(folder / "farms/Next.vdnd"), "next farm");

    const std::string loop = folder / "Loop.vdnd";
    // A link that names itself never resolves, so following it has to end in an error and not in
    // an endless loop.
    fs::create_symlink("Loop.vdnd", loop);
    EXPECT_THROW(WriteFileAtomically(loop, std::string("x")), FileError);
}

TEST(WriteFileAtomically, AFailedWriteLeavesNothingBehind) {
    testing::ScratchFolder folder;
    const std::string intoFolder = folder.makeFolder("out");
    EXPECT_THROW(WriteFileAtomically(intoFolder, std::string("x")), FileError);
    EXPECT_EQ(fs::is_directory(intoFolder), true);
    EXPECT_THROW(WriteFileAtomically(folder / "missing/out.txt", std::string("x")), FileError);
    // The one entry is the folder made above, so neither failed write left a temporary beside it.
    EXPECT_EQ(entriesIn(folder.path()), 1u);
}

// Before any byte is written the temporary file has the mode the file will have: the old file's
// own, or for a new one what the umask gives.
TEST(AtomicFileWriter, TheTemporaryFileHasTheFinalModeBeforeAnyByte) {
    testing::ScratchFolder folder;
    const UmaskScope mask(022);
    const struct {
        const char* name;
        mode_t old;  // 0: no old file
        mode_t expected;
    } cases[] = {{"private old file", 0600, 0600},
                 {"old file others may read", 0644, 0644},
                 {"new file", 0, 0644}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder / (std::string(c.name) + ".txt");
        if (c.old != 0) {
            folder.write(std::string(c.name) + ".txt", "old");
            fs::permissions(path, fs::perms(c.old));
        }
        AtomicFileWriter writer(path);
        // The mode is read between construction and the first Write. With a private old file of
        // 0600, a temporary opened more widely would let others read the new content until Commit.
        EXPECT_EQ(modeOf(writer.TemporaryPath()), c.expected);
        writer.Write("new", 3);
        writer.Commit();
        EXPECT_EQ(fileText(path), "new");
        EXPECT_EQ(modeOf(path), c.expected);
    }
}

TEST(AtomicFileWriter, AWriterNotCommittedLeavesTheOldFile) {
    testing::ScratchFolder folder;
    const std::string path = folder.write("out.txt", "old");
    {
        AtomicFileWriter writer(path);
        // The block ends without Commit, so the destructor has to discard the temporary and leave
        // the old file in place.
        writer.Write("new", 3);
    }
    EXPECT_EQ(fileText(path), "old");
    EXPECT_EQ(entriesIn(folder.path()), 1u);
}

// A process id that runs no process: a child's once it has been waited for.
pid_t endedProcess() {
    const pid_t pid = ::fork();
    // The child leaves with _exit, so it neither runs on into the tests nor flushes the output
    // buffers it shares in copy with the parent.
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    // The wait matters: until then the ended child remains as a zombie and its id still counts as
    // existing.
    return pid;
}

TEST(AtomicFileWriter, RemovesItsOwnStaleTemporariesOnly) {
    testing::ScratchFolder folder;
    const std::string path = folder.write("out.txt", "old");
    const pid_t ended = endedProcess();
    // This name has the form the clean-up looks for: the target's name, a process id, a number and
    // the ending .tmp. The names below differ from it in one respect at a time.
    const std::string stale = folder.write("out.txt." + std::to_string(ended) + ".3.tmp", "part");
    // The parent process is sure to have an id other than this one's and normally runs while the
    // test does.
    const std::string running =
        folder.write("out.txt." + std::to_string(::getppid()) + ".1.tmp", "part");
    const std::string otherName =
        folder.write("other.txt." + std::to_string(ended) + ".1.tmp", "part");
    // The number between the process id and the ending is absent, so this is not a name the writer
    // makes.
    const std::string otherPattern = folder.write("out.txt." + std::to_string(ended) + ".tmp", "x");
    const std::string staleFolder =
        folder.makeFolder("out.txt." + std::to_string(ended) + ".4.tmp");
    // Clean-up is a side effect of an ordinary write to the same target.
    WriteFileAtomically(path, std::string("new"));
    EXPECT_EQ(fileText(path), "new");
    EXPECT_FALSE(fs::exists(stale)) << "left by a process that no longer runs";
    EXPECT_TRUE(fs::exists(running)) << "a running process may still put it in place";
    EXPECT_TRUE(fs::exists(otherName));
    EXPECT_TRUE(fs::exists(otherPattern));
    EXPECT_TRUE(fs::is_directory(staleFolder));
}

// Another user's stale temporary is left alone.
TEST(AtomicFileWriter, LeavesAnotherUsersTemporaries) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a file of another owner";
    testing::ScratchFolder folder;
    const std::string path = folder.write("out.txt", "old");
    const std::string stale =
        folder.write("out.txt." + std::to_string(endedProcess()) + ".3.tmp", "part");
    // The file now belongs to an owner other than the user running the test, while its name and
    // its ended process still match the clean-up's pattern.
    ASSERT_EQ(::chown(stale.c_str(), 65534, 65534), 0);
    WriteFileAtomically(path, std::string("new"));
    EXPECT_TRUE(fs::exists(stale));
}

TEST(WriteNewFileAtomically, WritesANewFileAndNeverReplacesOne) {
    testing::ScratchFolder folder;
    const std::string path = folder / "new.csv";
    EXPECT_TRUE(WriteNewFileAtomically(path, std::string("first")));
    EXPECT_EQ(fileText(path), "first");
    // A name already taken is an expected outcome, reported as false and not as an exception.
    EXPECT_FALSE(WriteNewFileAtomically(path, std::string("second")));
    EXPECT_EQ(fileText(path), "first");
    // A dangling link holds the name too; nothing is written through it.
    fs::create_symlink(folder / "target", folder / "link.csv");
    EXPECT_FALSE(WriteNewFileAtomically(folder / "link.csv", std::string("x")));
    EXPECT_FALSE(fs::exists(folder / "target"));
    // No temporary file is left behind in either case.
    EXPECT_EQ(entriesIn(folder.path()), 2u);
}

TEST(MoveFileIfAbsent, MovesUnlessTheTargetNameIsTaken) {
    testing::ScratchFolder folder;
    const std::string from = folder.write("a.csv", "a");
    const std::string taken = folder.write("done/a.csv", "old");
    EXPECT_FALSE(MoveFileIfAbsent(from, taken));
    EXPECT_EQ(fileText(taken), "old");
    EXPECT_EQ(fileText(from), "a");
    EXPECT_TRUE(MoveFileIfAbsent(from, folder / "done/b.csv"));
    EXPECT_FALSE(fs::exists(from));
    EXPECT_EQ(fileText(folder / "done/b.csv"), "a");
    // The target name is free here, so false would mislead: a source that does not exist is an
    // error.
    EXPECT_THROW(MoveFileIfAbsent(folder / "missing.csv", folder / "done/c.csv"), FileSystemError);
}

// The one output writer of the console and the page dump: anew or after the old bytes, a failure
// of the output or of its old bytes told apart, what the writer raises passed on unchanged.
TEST(WriteOutputFile, WritesAnewOrAfterTheOldBytesAndLeavesAFailureUnwritten) {
    testing::ScratchFolder folder;
    const std::string out = folder / "out.txt";
    const auto line = [](std::ostream& to) { to << "table\n"; };
    std::ostringstream standardOutput;
    WriteOutputFile(out, standardOutput, false, line);
    EXPECT_EQ(fileText(out), "table\n");
    WriteOutputFile(out, standardOutput, true, line);
    EXPECT_EQ(fileText(out), "table\ntable\n");
    WriteOutputFile(out, standardOutput, false, line);
    EXPECT_EQ(fileText(out), "table\n");
    folder.write("empty.txt", "");
    WriteOutputFile(folder / "empty.txt", standardOutput, true, line);
    EXPECT_EQ(fileText(folder / "empty.txt"), "table\n");
    // The writes to named files must not have reached the stream passed in beside them.
    EXPECT_EQ(standardOutput.str(), "");
    WriteOutputFile("", standardOutput, true, line);
    EXPECT_EQ(standardOutput.str(), "table\n");
    // A device is written in place, its old bytes never read.
    WriteOutputFile("/dev/null", standardOutput, true, line);

    const std::string missing = folder / "missing.txt";
    const std::string intoFolder = folder.makeFolder("pages");
    const struct {
        const char* name;
        std::string path;
        bool afterOldBytes;
        std::string message;
        // True only where the old bytes themselves are the trouble. A folder is refused with the
        // same message and with false, whether or not appending was asked for.
        bool keepingOldBytes;
    } failures[] = {
        {"appended to a missing file", missing, true,
         "Cannot append to the output file \"" + missing + "\": it does not exist.", true},
        {"a folder", intoFolder, false,
         "Cannot write the output file \"" + intoFolder + "\": it is a folder.", false},
        {"a folder, appended", intoFolder, true,
         "Cannot write the output file \"" + intoFolder + "\": it is a folder.", false},
        {"in a missing folder", folder / "none/out.txt", false,
         "Cannot write the output file \"" + folder / "none/out.txt" +
             "\": No such file or directory.",
         false},
    };
    for (const auto& c : failures) {
        SCOPED_TRACE(c.name);
        try {
            WriteOutputFile(c.path, standardOutput, c.afterOldBytes, line);
            ADD_FAILURE() << "written";
        } catch (const OutputFileError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
            EXPECT_EQ(e.KeepingOldBytes(), c.keepingOldBytes);
        }
    }
    // The refused append must not have created the file.
    EXPECT_FALSE(fs::exists(missing));
    // The writer's own failure passes on as it is, and the old file stays.
    const auto failing = [](std::ostream& to) {
        // Some output comes before the error, so a writer that sent bytes straight to the file
        // would leave "half" in it or after the old text.
        to << "half";
        throw Error("The page could not be read.");
    };
    for (const bool afterOldBytes : {false, true}) {
        SCOPED_TRACE(afterOldBytes);
        try {
            WriteOutputFile(out, standardOutput, afterOldBytes, failing);
            // OutputFileError is caught ahead of Error, so a failure wrongly turned into one
            // cannot pass for the writer's own error.
            ADD_FAILURE() << "written";
        } catch (const OutputFileError&) {
            ADD_FAILURE() << "taken for an output failure";
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()), "The page could not be read.");
        }
        EXPECT_EQ(fileText(out), "table\n");
    }
    // These are out.txt, empty.txt and the folder pages; the failed writes added nothing.
    EXPECT_EQ(entriesIn(folder.path()), 3u);
}

}  // namespace
}  // namespace verdane
