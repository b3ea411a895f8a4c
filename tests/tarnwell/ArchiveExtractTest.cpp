/*
 * Builds small tar.gz archives, ordinary, hostile and damaged, unpacks them into a scratch folder
 * and checks both the returned counts and what lies on disk afterwards. An entry that is
 * unsuitable by its path or type is skipped and counted, while an archive that is damaged or
 * unpacks to too much ends the extraction with an exception. Input that cannot be opened as a
 * regular archive has an exception class of its own, and its tests compare the whole message.
 */
#include "tarnwell/ArchiveExtract.h"

#include "../platform/ScratchFolder.h"
#include "PipeReleaser.h"
#include "TarBuilder.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FileIO.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tarnwell {
namespace {

namespace fs = std::filesystem;
using test::TarBuilder;
using verdane::testing::readFile;
using verdane::testing::ScratchFolder;

// Every path under the folder, relative to it, symlinks included as themselves.
std::vector<std::string> tree(const std::string& folder) {
    std::vector<std::string> paths;
    for (auto it = fs::recursive_directory_iterator(folder);
         it != fs::recursive_directory_iterator(); ++it)
        paths.push_back(fs::relative(it->path(), folder).string());
    // The directory iterator gives no fixed order, so the paths are sorted to compare with a
    // literal list.
    std::sort(paths.begin(), paths.end());
    return paths;
}

TEST(ExtractTarGz, KeepsTheStoredPathsOfFilesAndFolders) {
    const ScratchFolder scratch;
    const std::string archive =
        scratch.write("a.tar.gz", TarBuilder()
                                      .folder("var/farm/Home")
                                      .file("var/farm/Home/9/seq1", "abc")
                                      .file("./var\\farm\\Home\\10\\seq2", "de")
                                      .file("other/readme.txt", "x")
                                      .bytes());
    const std::string out = scratch.makeFolder("out");
    const ExtractResult result = ExtractTarGz(archive, out);
    // Three file entries and one folder entry were stored. Folders made on the way to a file, such
    // as "other", are not added to the folder count. The leading "./" of the second file is
    // dropped from its path.
    EXPECT_EQ(result.Files, 3);
    EXPECT_EQ(result.Folders, 1);
    EXPECT_EQ(result.Skipped, 0);
    EXPECT_EQ(*readFile(out + "/var/farm/Home/9/seq1"), "abc");
    // Backslashes separate folders, as in archives made on Windows.
    EXPECT_EQ(*readFile(out + "/var/farm/Home/10/seq2"), "de");
    // The stored modes are not restored: the files stay the user's own.
    struct stat info {};
    ASSERT_EQ(::stat((out + "/var/farm/Home/9/seq1").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
}

TEST(ExtractTarGz, EntriesThatWouldLeaveTheFolderOrAreNotPlainAreLeftOut) {
    const ScratchFolder scratch;
    // The output folder lies one level down inside the scratch folder, so that a path stepping up
    // would still land where the test can look for it and where it is cleaned away.
    const std::string out = scratch.makeFolder("deep/out");
    const std::string archive =
        scratch.write("hostile.tar.gz", TarBuilder()
                                            .file("../x", "up")
                                            .file("a/../../y", "up twice")
                                            .file(scratch / "absolute", "absolute")
                                            .file("C:/drive", "drive")
                                            .symlink("link", scratch.path())
                                            .file("link/through", "through the link")
                                            .hardlink("hard", scratch / "deep/victim")
                                            .fifo("pipe")
                                            .file("kept", "ok")
                                            .bytes());
    scratch.write("deep/victim", "victim");
    const ExtractResult result = ExtractTarGz(archive, out);
    // The seven are the two paths that step up, the absolute path, the drive path, the symbolic
    // link, the hard link and the pipe. The entry "link/through" is not among them: its link was
    // never made, so "link" becomes an ordinary folder and the file goes inside it.
    EXPECT_EQ(result.Skipped, 7);
    EXPECT_EQ(tree(out), (std::vector<std::string>{"kept", "link", "link/through"}));
    // The status is taken without following links; a link to a folder would otherwise pass as a
    // folder.
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(out + "/link")));
    EXPECT_FALSE(fs::exists(scratch / "deep/x"));
    EXPECT_FALSE(fs::exists(scratch / "y"));
    EXPECT_FALSE(fs::exists(scratch / "absolute"));
    EXPECT_FALSE(fs::exists(scratch / "through"));
    // A hard link that was made and then written through would have changed this file.
    EXPECT_EQ(*readFile(scratch / "deep/victim"), "victim");
}

TEST(ExtractTarGz, AnythingButAGzipCompressedTarIsTheFileError) {
    const ScratchFolder scratch;
    const std::string out = scratch.makeFolder("out");
    // The content is long enough for the half kept in the "truncated" case to break off inside the
    // archive. The "plain tar" case holds a valid header but no gzip layer, and "gzip of text" has
    // the layer but no tar inside.
    const std::string good = TarBuilder().file("var/farm/Home/1/s", std::string(3000, 'h')).bytes();
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"text", "not an archive at all"},
        {"truncated", good.substr(0, good.size() / 2)},
        {"plain tar", test::tarHeader("f", 0) + std::string(1024, '\0')},
        {"gzip of text", test::gzipRaw("hello, this is no tar archive")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string archive = scratch.write(std::string(c.name) + ".tar.gz", c.bytes);
        EXPECT_THROW(ExtractTarGz(archive, out), verdane::FileError);
    }
}

TEST(ExtractTarGz, AnEntryLargerThanTheArchiveAllowsIsRefusedBeforeItIsWritten) {
    const ScratchFolder scratch;
    const std::string out = scratch.makeFolder("out");
    // The header states 100 MiB; a small archive may unpack to at most 1 MiB.
    const std::string archive = scratch.write(
        "bomb.tar.gz",
        test::gzipRaw(test::tarHeader("big", std::uint64_t{100} << 20) + std::string(4096, '\0')));
    try {
        ExtractTarGz(archive, out);
        FAIL() << "no error";
    } catch (const verdane::FileError& e) {
        // The archive also ends long before the stated size, so the exception class alone would
        // not tell the size check from a complaint about missing data. The text does.
        EXPECT_NE(std::string(e.what()).find("unpacks to more than its size allows"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_TRUE(tree(out).empty());
}

// An entry that is left out (here a file whose path steps up) is skipped by inflating it to the
// next header: one whose stated size passes the cap is refused from its header instead, even as
// the last entry.
TEST(ExtractTarGz, AHugeEntryThatIsLeftOutIsRefusedWithoutBeingInflated) {
    const ScratchFolder scratch;
    const std::string out = scratch.makeFolder("out");
    const std::uint64_t stated = std::uint64_t{300} << 20;
    // The first entry is acceptable and exactly 512 bytes long, one tar block, so the header of
    // the huge entry follows without padding.
    const std::string head = test::tarHeader("var/farm/Home/1/s", 512) + std::string(512, 'h') +
                             test::tarHeader("../huge", stated);
    // The entry's data, then the two zero blocks that end the archive.
    const std::string archive = scratch.write("skipped.tar.gz", test::gzipRaw(head, stated + 1024));
    try {
        ExtractTarGz(archive, out);
        FAIL() << "no error";
    } catch (const verdane::FileError& e) {
        EXPECT_NE(std::string(e.what()).find("unpacks to more than its size allows"),
                  std::string::npos)
            << e.what();
    }
}

// An archive the user may not read is reported with the system's reason, not as a damaged one.
TEST(ExtractTarGz, AnArchiveThatCannotBeReadIsReportedAsSuch) {
    const ScratchFolder scratch;
    const std::string out = scratch.makeFolder("out");
    const std::string archive = scratch.write(
        "locked.tar.gz", TarBuilder().file("var/farm/Home/1/s", std::string(100, 'h')).bytes());
    ::chmod(archive.c_str(), 0);
    // The message of the extraction, from a process that drops root's rights when it has them.
    ::chmod(scratch.path().c_str(), 0755);
    int pipe[2];
    // The child's result comes back through this pipe, because an assertion made in a forked child
    // would not reach the parent's test result.
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        std::string message = "no error";
        // Root passes permission checks, so the file's mode would not stop it. The group is
        // changed first, since a process that has given up the root user may no longer change its
        // group.
        if (::geteuid() != 0 || (::setgid(65534) == 0 && ::setuid(65534) == 0)) {
            try {
                ExtractTarGz(archive, out);
            } catch (const verdane::FileSystemError& e) {
                message = std::string("FileSystemError: ") + e.what();
            } catch (const std::exception& e) {
                message = std::string("other: ") + e.what();
            }
        } else {
            message = "could not drop rights";
        }
        // The message is far smaller than a pipe's buffer, so the write does not wait for the
        // parent to read. The child then leaves with _exit, which runs no destructors, and the
        // scratch folder stays for the parent to use and remove.
        [[maybe_unused]] const ssize_t n = ::write(pipe[1], message.data(), message.size());
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::string message;
    char buffer[512];
    // The read returns 0 once no writing end is open. The parent must therefore have closed its
    // own copy before this loop, or it would wait forever after the child has gone.
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, static_cast<std::size_t>(n));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::chmod(archive.c_str(), 0600);
    EXPECT_EQ(message, "FileSystemError: Unable to open " + archive + ": Permission denied");
}

// A pipe named as an archive is refused at once, never waited on.
TEST(ExtractTarGz, APipeIsRefusedWithoutWaiting) {
    const ScratchFolder scratch;
    const std::string pipe = scratch / "pipe.tar.gz";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Made after the pipe exists and before the extraction, so that a blocking open is let go
    // after about half a second.
    const verdane::testing::PipeReleaser releaser(pipe);
    try {
        ExtractTarGz(pipe, scratch.makeFolder("out"));
        ADD_FAILURE() << "the pipe was read";
    } catch (const verdane::FileSystemError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to open " + pipe + ": Invalid argument");
    } catch (const verdane::FileError& e) {
        ADD_FAILURE() << e.what();
    }
    // An open that waits is still there when the releaser first opens the writing end, which sets
    // the flag. A refusal given at once is over long before that.
    EXPECT_FALSE(releaser.ReleasedAReader()) << "the open waited for a writer";
}

}  // namespace
}  // namespace tarnwell
