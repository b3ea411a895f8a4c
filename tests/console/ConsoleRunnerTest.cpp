/*
 * Runs the console in this process, from an argument list to its exit status, its two output texts
 * and the files it leaves on disk. The execute helpers turn arguments into TConsoleParams, hand
 * them to TVerdaneConsole over a TFarmData root with string streams, and return a RunResult that
 * the tests compare word for word. One thread through the tests is that an output may never
 * replace the source or a file whose content counts as a farm, and that a refused run leaves files
 * as they were. The FarmActions fixture saves one small farm in two forms before each of its
 * tests, and its destructor checks that the zipped one has not changed by a byte.
 */
#include "console/ConsoleRunner.h"

#include "../farm/FarmTestSupport.h"
#include "../platform/ScratchFolder.h"
#include "Common/Calendar.h"
#include "Common/FarmHeader.h"
#include "Common/ProductInfo.h"
#include "PipeReleaser.h"
#include "console/CommandLine.h"
#include "console/HelpText.h"
#include "console/PageDump.h"
#include "dairy/FeedList.h"
#include "farm/BlockList.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/FarmFile.h"
#include "farm/ForestryBlock.h"
#include "farm/OpenFarmList.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "farm/RemoteMob.h"
#include "herd/EventList.h"
#include "herd/Mob.h"
#include "herd/MobCluster.h"
#include "herd/MobList.h"
#include "herd/Purchase.h"
#include "herd/TransferOut.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FileIO.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/zip/Zip.h"
#include "stock/PriceList.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <iterator>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace verdane {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A string literal passed here first becomes a std::string, which ends at the literal's first zero
// byte. Heads that contain zeros are therefore written as byte lists in the tables, not through
// this helper.
Bytes bytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// Built from the iterator range and not from a pointer, so zero bytes inside zipped or tagged
// content are kept.
std::string asText(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// A file that cannot be opened gives an empty string, the same as an empty file. Where the
// difference matters, a test has to ask std::filesystem::exists as well.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Enough for the farm check to answer yes, both bare and as the entry of a zip. It serves where a
// file must count as a farm by its content and no farm values are looked at.
const Bytes TaggedBody = {0x54, 0x45, 0x04, 0x03, 0x01, 0x00};

// The rows come in near pairs, so that each accepted form has a neighbour that just fails. The zip
// cut to 20 bytes ends inside the 30 fixed bytes of a zip entry's header, before the entry name.
// In the older forms the first two bytes are the version, low byte first: 0x64, 0x19 is 0x1964,
// the 6500 of the row's name, and 0xA3, 0x18 is 0x18A3, or 6307.
TEST(OutputFile, FarmFileContent) {
    const Bytes zippedFarm = ZipOneEntry("data", TaggedBody);
    struct Case {
        const char* name;
        Bytes head;
        bool isFarm;
    } cases[] = {
        {"zip with a data entry", zippedFarm, true},
        {"tagged form", TaggedBody, true},
        {"JSON", bytesOf("\r\n {\r\n  \"savedBy\": \"8.0\"\r\n}"), true},
        {"JSON indented with tabs", bytesOf("{\n\t\"savedBy\": \"8.0\"\n}"), true},
        {"JSON with a byte-order mark", bytesOf("\xEF\xBB\xBF{\r\n  \"savedBy\": \"8.0\"\r\n}"),
         true},
        {"zipped JSON with a byte-order mark and tabs",
         ZipOneEntry("data.json", bytesOf("\xEF\xBB\xBF\t{\t\"savedBy\": \"8.0\"}")), true},
        {"zipped JSON", ZipOneEntry("data.json", bytesOf("{\"savedBy\": \"8.0\"}")), true},
        {"zip with another entry name", ZipOneEntry("date", TaggedBody), true},
        {"JSON the loader does not take for a farm", bytesOf("{}"), false},
        {"zipped JSON the loader does not take for a farm",
         ZipOneEntry("data.json", bytesOf("[1]")), false},
        {"zipped text", ZipOneEntry("data", bytesOf("a report")), false},
        {"zip header cut short", Bytes(zippedFarm.begin(), zippedFarm.begin() + 20), false},
        {"older form with the signature (version 6500)",
         {0x64, 0x19, 0xA9, 0, 'V', 0, 'E', 0, 'R', 0, 'D', 0, 'A', 0, 17, 0, 0, 0},
         true},
        {"older form with the file code (version 6307)",
         {0xA3, 0x18, 17, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         true},
        {"file code of a version that carries the signature",
         {0x64, 0x19, 17, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         false},
        {"signature after a version no farm file has",
         {0x88, 0x13, 0xA9, 0, 'V', 0, 'E', 0, 'R', 0, 'D', 0, 'A', 0},
         false},
        {"signature cut short", {0x64, 0x19, 0xA9, 0, 'V', 0, 'E', 0, 'R', 0, 'D', 0, 'A'}, false},
        {"text", bytesOf("VerdaneDairy 1.0\n"), false},
        {"empty", {}, false},
    };
    for (const Case& c : cases) {
        // Puts the row's name into a failure message; the expectation itself would show just two
        // booleans.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsFarmFileContent(c.head), c.isFarm);
    }
}

// The message of CheckOutputFile, empty when the output file is accepted.
std::string refusal(const std::string& source, const std::string& output) {
    // Only Error counts as a refusal. An exception of another type passes through and fails the
    // test, so it cannot be mistaken for a message.
    try {
        CheckOutputFile(source, output);
        return {};
    } catch (const Error& e) {
        return e.what();
    }
}

// Pins the two rules separately: the output may not be the source, however its path is spelled,
// and may not hold a farm. The row with "none.vdnd" and "./none.vdnd" shows that the comparison
// has to work when neither file exists. Messages repeat the output path as it was given, not a
// resolved one, and an empty source leaves the farm check in force.
TEST(OutputFile, RefusesSourceAndFarmFiles) {
    testing::ScratchFolder folder;
    const std::string farm = folder.write("a/farm.vdnd", asText(ZipOneEntry("data", TaggedBody)));
    const std::string tagged = folder.write("tagged.bin", asText(TaggedBody));
    const std::string text = folder.write("old.txt", "old\n");
    // "{}" does not count as a farm, as the table of FarmFileContent shows, so the refusals that
    // name this file rest on its being the source. Used as the source of another row it is
    // accepted too: CheckOutputFile judges the content of the output, not of the source.
    const std::string json = folder.write("farm.json", "{}");
    struct Case {
        const char* name;
        std::string source;
        std::string output;
        std::string message;
    } cases[] = {
        {"no output file", farm, "", ""},
        {"new output file", farm, folder / "new.txt", ""},
        {"existing text file", farm, text, ""},
        {"output is the source", json, json,
         "The output file \"" + json + "\" is the source file."},
        {"output is the source by another path", json, folder / "a/../farm.json",
         "The output file \"" + folder / "a/../farm.json" + "\" is the source file."},
        {"missing source named twice", folder / "none.vdnd", folder / "./none.vdnd",
         "The output file \"" + folder / "./none.vdnd" + "\" is the source file."},
        {"zipped farm file", json, farm,
         "The output file \"" + farm + "\" is a farm file; choose another name for the output."},
        {"tagged farm file", "", tagged,
         "The output file \"" + tagged + "\" is a farm file; choose another name for the output."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(refusal(c.source, c.output), c.message);
    }
}

struct RunResult {
    // The tests pin three values: 0 when the action was carried out, 1 when it was refused or
    // failed, 2 when the action or page is not available yet.
    int status;
    std::string out;
    std::string err;
};

// The caller owns the root and it outlives the console object made here, so a test can look
// afterwards at the farms a run opened, or run a second command on the same root.
RunResult execute(TFarmData& root, const std::vector<std::string>& arguments) {
    TConsoleParams params;
    params.Fill(arguments);
    std::ostringstream out;
    std::ostringstream err;
    TVerdaneConsole console(root);
    const int status = console.Execute(params, out, err);
    return {status, out.str(), err.str()};
}

// The root ends with the call, and the farms opened in it with it. Use the overload that takes a
// root when the state after the run matters.
RunResult execute(const std::vector<std::string>& arguments) {
    TFarmData root(nullptr);
    return execute(root, arguments);
}

TEST(ConsoleRunner, VersionAndHelp) {
    test::ScratchSettings settings;
    testing::ScratchFolder folder;
    // Kept beside the file so that the loop can compare the farm with its first content after
    // every row, including the rows that name it as their output.
    const std::string farmBytes = asText(ZipOneEntry("data", TaggedBody));
    const std::string farm = folder.write("farm.vdnd", farmBytes);
    const std::string jsonFarmBytes = "{\r\n  \"savedBy\": \"8.0.2.80211\"\r\n}\r\n";
    const std::string jsonFarm = folder.write("b.json", jsonFarmBytes);
    const std::string zippedJsonFarmBytes =
        asText(ZipOneEntry("data.json", bytesOf(jsonFarmBytes)));
    const std::string zippedJsonFarm = folder.write("bz.zip", zippedJsonFarmBytes);
    const std::string version = GetDisplayVersion() + "\n";
    std::string help;
    // The expected help is put together from HelpTextLines with a line end after each line, so a
    // change of the help text needs no change here.
    for (const std::string& line : HelpTextLines()) help += line + "\n";
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        int status;
        std::string out;
        std::string err;
        std::string file;  // the output file "out.txt" afterwards; empty when there is none
    } cases[] = {
        {"version to the standard output", {"/V"}, 0, version, "", ""},
        {"version into a file", {farm, folder / "out.txt", "/V"}, 0, "", "", version},
        {"help to the standard output", {"-?"}, 0, help, "", ""},
        {"help into a file", {"/?", folder / "out.txt"}, 0, "", "", help},
        {"version over a farm file",
         {"/V", farm},
         1,
         "",
         "The output file \"" + farm + "\" is a farm file; choose another name for the output.\n",
         ""},
        {"version over a JSON farm",
         {"/V", jsonFarm},
         1,
         "",
         "The output file \"" + jsonFarm +
             "\" is a farm file; choose another name for the output.\n",
         ""},
        {"help over a zipped JSON farm",
         {"-?", zippedJsonFarm},
         1,
         "",
         "The output file \"" + zippedJsonFarm +
             "\" is a farm file; choose another name for the output.\n",
         ""},
        {"a mistyped switch", {farm, "/Bx"}, 1, "", "Unknown switch /Bx.\n", ""},
        {"a mistyped switch in place of the output file",
         {"/V", "/TJX"},
         1,
         "",
         "Unknown switch /TJX.\n",
         ""},
        {"cover4 without the screens' report",
         {farm, "/R", "cover4"},
         2,
         "",
         "This console action is not available yet.\n",
         ""},
        {"no console action", {farm}, 1, "", "No console action was given.\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the file of an earlier row would still be there for a row that writes
        // none, and the comparison with c.file would fail. Removing a file that does not exist is
        // no error.
        std::filesystem::remove(folder / "out.txt");
        const RunResult run = execute(c.arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(readFile(folder / "out.txt"), c.file);
        // The three farms are compared after every row, whether or not the row names them: a
        // refusal must come before the file is touched, not after it has been emptied.
        EXPECT_EQ(readFile(farm), farmBytes);
        EXPECT_EQ(readFile(jsonFarm), jsonFarmBytes);
        EXPECT_EQ(readFile(zippedJsonFarm), zippedJsonFarmBytes);
    }
}

TEST(ConsoleRunner, UnwritableOutputLeavesNoFile) {
    test::ScratchSettings settings;
    testing::ScratchFolder folder;
    // The folder "missing" is never made, so this also pins that the console does not create
    // folders for its output. The reason in the message is the system's own text for the failure.
    const std::string output = folder / "missing/out.txt";
    const RunResult run = execute({"/V", output});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "Cannot write the output file \"" + output + "\": No such file or directory.\n");
    EXPECT_EQ(std::filesystem::exists(output), false);
}

// A copy of a program that runs while the test does: a regular file that no process may open for
// writing, though it can be removed.
class BusyProgramFile {
public:
    // Every failure here leaves m_pid at 0: busy() then answers false and the test is skipped
    // instead of failing on a system where the program cannot be copied or started. The error_code
    // form of copy_file keeps a failed copy from throwing. The sleep of 60 seconds bounds how long
    // the file stays busy; the destructor normally ends it sooner.
    explicit BusyProgramFile(const std::string& path) : m_path(path) {
        std::error_code error;
        if (!std::filesystem::copy_file("/bin/sleep", path, error)) return;
        char* const arguments[] = {const_cast<char*>("sleep"), const_cast<char*>("60"), nullptr};
        // posix_spawn answers an error number, and after a failure the process id it was given has
        // no defined value, hence the reset to 0 that the destructor and busy() rely on.
        if (::posix_spawn(&m_pid, path.c_str(), nullptr, nullptr, arguments, environ) != 0)
            m_pid = 0;
    }
    ~BusyProgramFile() {
        // The guard is needed: kill with process id 0 would signal the test's whole process group,
        // and with -1 nearly every process the user may signal. After the kill, waitpid collects
        // the child so that it does not stay behind as a zombie.
        if (m_pid <= 0) return;
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
    // A copy would hold the same process id, and the second destructor would signal an id that is
    // already collected and may belong to another process by then.
    BusyProgramFile(const BusyProgramFile&) = delete;
    BusyProgramFile& operator=(const BusyProgramFile&) = delete;

    // True when the file stays closed to writing while the program runs.
    bool busy() const {
        // Tries the real thing, an open for writing, which Linux refuses for the file of a running
        // program. Append mode matters when the open succeeds after all: the file is then not
        // emptied. The test of m_pid comes first, since opening in this mode would create a file
        // that is not there.
        return m_pid > 0 && !std::ofstream(m_path, std::ios::binary | std::ios::app).is_open();
    }

private:
    std::string m_path;
    pid_t m_pid = 0;
};

// Output replaces the file whole instead of writing into it: so even a file that no process may
// open for writing, a running program's, is replaced, and the program keeps its own copy.
TEST(ConsoleRunner, AFileThatCannotBeOpenedForWritingIsReplacedWhole) {
    test::ScratchSettings settings;
    testing::ScratchFolder folder;
    const std::string output = folder / "busy.txt";
    // Has to live until the end of the test: once the program ends, its file could be opened for
    // writing and the test would no longer show that it is replaced.
    const BusyProgramFile program(output);
    if (!program.busy()) GTEST_SKIP() << "no running program's file that cannot be written";
    const RunResult run = execute({"/V", output});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(readFile(output), GetDisplayVersion() + "\n");
}

TEST(ConsoleRunner, AFolderNamedAsOutputIsLeftAlone) {
    test::ScratchSettings settings;
    testing::ScratchFolder folder;
    const std::string output = folder.makeFolder("out");
    // The folder is found before anything is written, and the message is the console's own
    // wording. The last check makes sure that a replacement by renaming has not put a file in the
    // folder's place.
    const RunResult run = execute({"/V", output});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Cannot write the output file \"" + output + "\": it is a folder.\n");
    EXPECT_EQ(std::filesystem::is_directory(output), true);
}

// A farm file written by the program: the farm "Hill" in the zipped tagged form, and the same
// farm as JSON. Its blocks show in the order Pines, South, North; each is the first or second
// of its own list.
class FarmActions : public ::testing::Test {
protected:
    // Each test gets its own farm, saved in both forms from the same object, so results from
    // Hill.vdnd and Hill.json can be compared with the same expected text. The bytes are read
    // after the saves, as the reference for the destructor.
    FarmActions() {
        TFarm farm(nullptr);
        farm.SetName("Hill");
        // 42.5 is exact in binary floating point, so the test of /X can compare the value read
        // back without a tolerance.
        farm.SetMaxConc(42.5f);
        TBlocks& blocks = farm.Plan()->Blocks();
        for (const char* name : {"North", "South"})
            static_cast<TStoreObject*>(blocks.PastoralList().AddItem())->SetName(name);
        static_cast<TStoreObject*>(blocks.Forestry().List().AddItem())->SetName("Pines");
        // Takes the blocks from the order they were added, North, South, Pines, to Pines, South,
        // North. A block's display position now differs from its number in its own list: North is
        // third on display but first of the pastoral blocks, so mixing up the two numbers shows in
        // the tests.
        blocks.Reposition(0, 2);
        // As every farm read holds them, so that each opening reads the same set and calf feeds.
        farm.Schedules().EnsureAutoPriceExists();
        farm.Feeds().EnsureCalfFeeds();
        farm.SaveToZipFile2(m_farm);
        farm.SaveToJSONFile(m_json, "");
        m_farmBytes = readFile(m_farm);
    }
    // Runs after the body of every test of this fixture, so no test has to check its source
    // itself. The scratch folder is still there at this point, because members are destroyed after
    // the destructor's body.
    ~FarmActions() override { EXPECT_EQ(readFile(m_farm), m_farmBytes); }

    // Loads the farm from its file into a new root every time, so a row of a table never sees a
    // farm that an earlier row opened or changed.
    RunResult run(const std::vector<std::string>& arguments) {
        TFarmData root(nullptr);
        return execute(root, arguments);
    }
    // The inputs of the farm as a fresh load of the file writes them.
    std::string inputsJSON() {
        // The expected text goes through the loader as well, and not straight from the farm the
        // constructor built. Whatever loading fills in or changes is then the same on both sides
        // of the comparison.
        TFarmData root(nullptr);
        return OpenFarmFile(root, m_farm).ToJSON();
    }

    test::ScratchSettings m_settings;
    // Must stay ahead of the three paths: members are initialized in the order of their
    // declaration, and the initializers of the paths use the folder.
    testing::ScratchFolder m_folder;
    const std::string m_farm = m_folder / "Hill.vdnd";
    const std::string m_json = m_folder / "Hill.json";
    const std::string m_output = m_folder / "out.txt";
    std::string m_farmBytes;
};

// The numbers in brackets count within a block's own list, while the operand /B counts display
// positions. So /B3 selects North, which the tree shows as [B1]. The empty first line is part of
// the output, and "Farmlet 1" is in the plan without the fixture adding it.
const char* const HillTree =
    "\n"
    "[F1] Hill\n"
    "  [B1] Pines\n"
    "  [B2] South\n"
    "  [B1] North\n"
    "  [U1] Farmlet 1\n";

// Compared as text and not as parsed JSON, so indentation, key order and the way an empty list
// breaks over two lines are all pinned. The farm's code is a bare "F", while blocks and farmlets
// carry brackets and a number.
const char* const HillTreeJSON =
    "{\n"
    "  \"name\": \"Hill\",\n"
    "  \"code\": \"F\",\n"
    "  \"blocks\": [\n"
    "    {\n"
    "      \"name\": \"Pines\",\n"
    "      \"code\": \"[B1]\"\n"
    "    },\n"
    "    {\n"
    "      \"name\": \"South\",\n"
    "      \"code\": \"[B2]\"\n"
    "    },\n"
    "    {\n"
    "      \"name\": \"North\",\n"
    "      \"code\": \"[B1]\"\n"
    "    }\n"
    "  ],\n"
    "  \"enterprises\": [\n"
    "  ],\n"
    "  \"farmlets\": [\n"
    "    {\n"
    "      \"name\": \"Farmlet 1\",\n"
    "      \"code\": \"[U1]\"\n"
    "    }\n"
    "  ]\n"
    "}\n";

// Runs every row twice, to the standard output and into a file, and expects the same text in both.
// The operand rows show that a selection keeps the order and the repeats of the command line: /B3
// /F /B3 gives North, Hill, North, while /b* follows the display order.
TEST_F(FarmActions, NamesAndTreesToTheStandardOutputOrAFile) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::string expected;
    } cases[] = {
        {"tree", {m_farm, "/T"}, HillTree},
        {"tree of a JSON farm file", {m_json, "-t"}, HillTree},
        {"tree as JSON", {m_farm, "/TJ"}, HillTreeJSON},
        {"tree as JSON after the metadata switch set JSON", {m_farm, "/MJ", "/T"}, HillTreeJSON},
        {"tree with the CSV format of a column dump", {m_farm, "/T", "/CMC", "Cover"}, HillTree},
        {"name", {m_farm, "/N"}, "Hill\n"},
        {"the farm selected twice", {m_farm, "/F", "/N", "/F"}, "Hill\nHill\n"},
        {"the whole farm as unit 0", {m_farm, "/U0", "/T"}, HillTree},
        {"a block by its display position", {m_farm, "/B1", "/N"}, "Pines\n"},
        {"every block in display order", {m_farm, "/b*", "/N"}, "Pines\nSouth\nNorth\n"},
        {"blocks and the farm in the order given",
         {m_farm, "/B3", "/F", "/B3", "/N"},
         "North\nHill\nNorth\n"},
        {"tree of a block", {m_farm, "/B3", "/T"}, "\n[B1] North\n"},
        {"tree of blocks as JSON",
         {m_farm, "/B2", "/B3", "/TJ"},
         "{\n  \"name\": \"South\",\n  \"code\": \"[B2]\"\n}\n"
         "{\n  \"name\": \"North\",\n  \"code\": \"[B1]\"\n}\n"},
        {"all units of a plan of one unit", {m_farm, "/U*", "/N"}, "Hill\n"},
        {"a species beyond the species selects nothing", {m_farm, "/S9", "/N"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult toOut = run(c.arguments);
        EXPECT_EQ(toOut.status, 0);
        EXPECT_EQ(toOut.out, c.expected);
        EXPECT_EQ(toOut.err, "");

        std::vector<std::string> withFile = c.arguments;
        // The first argument of every row is the source, and a second file name is taken as the
        // output, so inserting at position 1 turns the row into its file form.
        withFile.insert(withFile.begin() + 1, m_output);
        // Most neighbouring rows expect the same tree, so a run that wrote nothing would otherwise
        // pass on the file of the row before.
        std::filesystem::remove(m_output);
        const RunResult toFile = run(withFile);
        EXPECT_EQ(toFile.status, 0);
        EXPECT_EQ(toFile.out, "");
        EXPECT_EQ(readFile(m_output), c.expected);
    }
}

TEST_F(FarmActions, InputsAsJSONAndZippedJSON) {
    const std::string expected = inputsJSON();
    const RunResult json = run({m_farm, "/J"});
    EXPECT_EQ(json.status, 0);
    EXPECT_EQ(json.out, expected);
    // Stops the test on invalid JSON, which the parse on the next line would answer with an
    // exception.
    ASSERT_EQ(nlohmann::json::accept(json.out), true);
    EXPECT_EQ(nlohmann::json::parse(json.out)["name"], "Hill");

    const RunResult zipped = run({m_farm, m_output, "/JZ"});
    EXPECT_EQ(zipped.status, 0);
    EXPECT_EQ(zipped.out, "");
    std::string entry;
    // The zipped form must hold exactly the bytes of the plain one. UnzipFirstEntry also hands
    // back the entry's name, which the farm loader's own JSON zips use too.
    EXPECT_EQ(asText(UnzipFirstEntry(bytesOf(readFile(m_output)), &entry)), expected);
    EXPECT_EQ(entry, "data.json");

    // Of the first operand only.
    const RunResult block = run({m_farm, "/B2", "/B1", "/J"});
    EXPECT_EQ(block.status, 0);
    ASSERT_EQ(nlohmann::json::accept(block.out), true) << block.out;
    // First means first on the command line: /B2 stands before /B1, so the answer is South and not
    // Pines, which shows first in the tree.
    EXPECT_EQ(nlohmann::json::parse(block.out)["name"], "South");
}

// Several operands must share one document with an "objects" list, since documents written one
// after another would not parse as JSON. The 12 rows are the months of the farm's run.
TEST_F(FarmActions, ColumnDumpOfSeveralOperandsIsOneJSONDocument) {
    const RunResult dump = run({m_farm, "/F", "/B3", "/CMJ", "land.area.graze,xyz"});
    EXPECT_EQ(dump.status, 0);
    // The blocks have no pasture type: the one run of the pasture model says so for each.
    EXPECT_EQ(dump.err,
              "No Pasture Type defined for block North\nNo Pasture Type defined for block South\n");
    ASSERT_EQ(nlohmann::json::accept(dump.out), true) << dump.out;
    const nlohmann::json doc = nlohmann::json::parse(dump.out);
    ASSERT_EQ(doc["objects"].size(), 2u);
    EXPECT_EQ(doc["objects"][0]["objectName"], "Hill");
    EXPECT_EQ(doc["objects"][1]["objectName"], "North");
    // The code here is the display position, as in the operand /B3. The tree calls the same block
    // [B1], its number in its own list.
    EXPECT_EQ(doc["objects"][1]["objectCode"], "B3");
    ASSERT_EQ(doc["objects"][0]["rows"].size(), 12u);
    // An unknown key does not fail the dump. Its column stays, with null in JSON and the words
    // "xyz not found" in the text form checked next.
    EXPECT_TRUE(doc["objects"][0]["rows"][0]["xyz"].is_null());

    const RunResult text = run({m_farm, m_output, "/B3", "/CM", "xyz"});
    EXPECT_EQ(text.status, 0);
    EXPECT_NE(readFile(m_output).find(" | xyz not found |\n"), std::string::npos);
}

// The line break ahead of each searched key pins it to the start of a line. The second run gives
// "INTAKE" in capitals and still finds "report.Intake", so the filter ignores case, and the
// absence of "GHG" shows that it does leave other keys out.
TEST(ConsoleRunner, ColumnHelpNeedsNoSourceFile) {
    test::ScratchSettings settings;
    const RunResult all = execute({"/C?"});
    EXPECT_EQ(all.status, 0);
    EXPECT_EQ(all.err, "");
    EXPECT_NE(all.out.find("\nland.Area."), std::string::npos);
    EXPECT_NE(all.out.find("\nstock."), std::string::npos);
    EXPECT_NE(all.out.find("\nreport.GHG."), std::string::npos);
    const RunResult intake = execute({"/C?", "INTAKE"});
    EXPECT_EQ(intake.status, 0);
    EXPECT_NE(intake.out.find("report.Intake.{Eaten|Removed}.{DM|ME}\nreport.Intake\n"),
              std::string::npos);
    EXPECT_EQ(intake.out.find("GHG"), std::string::npos);
}

TEST_F(FarmActions, FarmInItsOwnZippedForm) {
    const std::string copy = m_folder / "copy.vdnd";
    const RunResult run1 = run({m_farm, copy, "/X"});
    EXPECT_EQ(run1.status, 0);
    // Joined so that one comparison covers both streams: with an output file given, a successful
    // /X says nothing on either.
    EXPECT_EQ(run1.out + run1.err, "");
    EXPECT_EQ(IsFarmFileContent(bytesOf(readFile(copy))), true);
    TFarmData root(nullptr);
    TFarm& farm = OpenFarmFile(root, copy);
    EXPECT_EQ(farm.Name(), "Hill");
    EXPECT_EQ(farm.MaxConc(), 42.5f);
    // The written farm is a farm file now, which no console action writes over.
    const RunResult again = run({m_farm, copy, "/X"});
    EXPECT_EQ(again.status, 1);
    EXPECT_EQ(again.err, "The output file \"" + copy +
                             "\" is a farm file; choose another name for the output.\n");
}

// A JSON output of the console is no farm file: an action run again onto its own earlier output
// writes it anew, zipped too, while a farm's inputs written by /J stay refused as a farm.
TEST_F(FarmActions, JSONOutputsAreWrittenAgainOverThemselves) {
    const std::string output = m_folder / "out.json";
    const std::vector<std::vector<std::string>> actions = {
        {"/TJ"}, {"/CMJ", "land.area.graze"}, {"/CAJ", "land.area.graze"}, {"/KMJ"}, {"/KTJ"}};
    for (const std::vector<std::string>& action : actions) {
        SCOPED_TRACE(action.front());
        // The first run of every action has to start without the file, so that the second is the
        // one that meets an earlier output of the same action.
        std::filesystem::remove(output);
        std::vector<std::string> arguments = {m_farm, output};
        arguments.insert(arguments.end(), action.begin(), action.end());
        const RunResult first = run(arguments);
        ASSERT_EQ(first.status, 0) << first.err;
        const std::string written = readFile(output);
        // This is what the second run depends on: if the check took the output for a farm, the
        // same command would be refused the next time.
        EXPECT_EQ(IsFarmFileContent(bytesOf(written)), false);
        const RunResult again = run(arguments);
        EXPECT_EQ(again.status, 0);
        EXPECT_EQ(again.err, first.err);  // the model's warnings, no refusal
        EXPECT_EQ(readFile(output), written);
        // Read as a source, the output is no farm.
        const RunResult source = run({output, "/N"});
        EXPECT_EQ(source.err,
                  "Cannot open the farm file \"" + output + "\": it is not a farm file.\n");
    }
    // The first /J may replace the last action's output still in the file, since that is no farm.
    // By doing so it turns the file into one, and the same command right after it is refused.
    EXPECT_EQ(run({m_farm, output, "/J"}).status, 0);
    const RunResult inputs = run({m_farm, output, "/J"});
    EXPECT_EQ(inputs.status, 1);
    EXPECT_EQ(inputs.err, "The output file \"" + output +
                              "\" is a farm file; choose another name for the output.\n");
}

TEST_F(FarmActions, NoActionWritesOverAFarmOfAnyForm) {
    TFarmData root(nullptr);
    const std::string zippedJson = m_folder / "Hill.zip";
    OpenFarmFile(root, m_farm).SaveToZippedJSONFile(zippedJson, "");
    for (const std::string& farm : {m_farm, m_json, zippedJson}) {
        SCOPED_TRACE(farm);
        const std::string before = readFile(farm);
        for (const char* action : {"/N", "/J", "/X", "/T"}) {
            // The source is chosen to differ from the output: m_farm when m_json is the output,
            // otherwise m_json. With the same file in both places, the message would be the one
            // about the source file, and the farm check would not be reached.
            const RunResult refused = run({farm == m_json ? m_farm : m_json, farm, action});
            EXPECT_EQ(refused.status, 1);
            EXPECT_EQ(refused.err, "The output file \"" + farm +
                                       "\" is a farm file; choose another name for the output.\n");
        }
        // Compares to a boolean, so a failure does not print the whole binary content of both
        // files.
        EXPECT_EQ(readFile(farm) == before, true);
    }
}

// An existing output file is replaced whole: through a link, its target is written and the link
// stays.
TEST_F(FarmActions, OutputIsReplacedWholeAndThroughALink) {
    const std::string target = m_folder.write("reports/names.txt", "old names\n");
    const std::string link = m_folder / "names.txt";
    // A relative link target is resolved from the folder of the link, not from the working folder,
    // so this points into the scratch folder wherever the test runs.
    std::filesystem::create_symlink("reports/names.txt", link);
    const RunResult names = run({m_farm, link, "/N"});
    EXPECT_EQ(names.status, 0);
    // is_symlink looks at the link itself. A rename onto the link's own path would have left a
    // regular file there and the old text in the target.
    EXPECT_EQ(std::filesystem::is_symlink(link), true);
    EXPECT_EQ(readFile(target), "Hill\n");
}

TEST_F(FarmActions, AStandardOutputThatCannotBeWrittenIsAFailure) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"/V"}, {m_farm, "/N"}, {m_farm, "/J"}}) {
        SCOPED_TRACE(arguments.back());
        TConsoleParams params;
        params.Fill(arguments);
        TFarmData root(nullptr);
        // A stream without a buffer is in its bad state from the start, so every write to it
        // fails. The execute helpers cannot be used here, since they always supply string streams.
        std::ostream out(nullptr);
        std::ostringstream err;
        EXPECT_EQ(TVerdaneConsole(root).Execute(params, out, err), 1);
        EXPECT_EQ(err.str(), "Cannot write the standard output.\n");
    }
}

TEST_F(FarmActions, TimerLinesGoToTheStandardOutput) {
    const RunResult toOut = run({m_farm, "/N", "/W"});
    EXPECT_EQ(toOut.status, 0);
    // rfind with position 0 can match just at the start, so this says that the output begins with
    // the name followed by the timer's frame. Times differ from run to run, so the rest is
    // searched for one word and not compared.
    EXPECT_EQ(toOut.out.rfind("Hill\n\n +--", 0), 0u) << toOut.out;
    EXPECT_NE(toOut.out.find(" Session"), std::string::npos) << toOut.out;

    const RunResult toFile = run({m_farm, m_output, "/N", "/W"});
    EXPECT_EQ(toFile.status, 0);
    EXPECT_EQ(readFile(m_output), "Hill\n");
    // The file holds the action's output alone; the timer lines still go to the standard output,
    // though the action writes nothing there.
    EXPECT_EQ(toFile.out.rfind("\n +--", 0), 0u) << toFile.out;
}

TEST_F(FarmActions, FailuresReportOnStandardErrorAndLeaveNoOutputFile) {
    const std::string missing = m_folder / "none.vdnd";
    // Starts with the signature of a zip entry and has nothing valid after it, so opening it
    // fails. The rows that use it accept any message, as long as there is one.
    const std::string garbage = m_folder.write("garbage.vdnd", "PK\x03\x04 not really a zip");
    // The header the farm's older form is written with, and the start of a tree.
    MemoryStream olderHead;
    WriteFarmHeaderLegacy(olderHead);
    // The escape \x05 stops before the "O", which is no hexadecimal digit, so this is the single
    // byte 5 followed by five letters.
    const std::string older = m_folder.write("Older.vdn", asText(olderHead.Bytes()) + "\x05Older");
    const std::string olderBytes = readFile(older);
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        int status;
        std::string err;  // empty: any message will do
    } cases[] = {
        {"missing source", {missing, m_output, "/T"}, 1, ""},
        {"unreadable source", {garbage, m_output, "/T"}, 1, ""},
        {"block beyond the plan",
         {m_farm, m_output, "/B1", "/B4", "/T"},
         1,
         "The operand \"B4\" is not valid: the plan has no block 4.\n"},
        {"enterprise of a plan without enterprises",
         {m_farm, m_output, "/E1", "/N"},
         1,
         "The operand \"E1\" is not valid: the plan has no enterprise 1.\n"},
        {"mob of an enterprise the plan lacks",
         {m_farm, m_output, "-E1M2", "/N"},
         1,
         "The operand \"E1M2\" is not valid: the plan has no enterprise 1.\n"},
        {"mob switch whose mob is no number",
         {m_farm, m_output, "-E1Mx", "/N"},
         1,
         "Unknown switch -E1Mx.\n"},
        {"farm unit beyond the plan",
         {m_farm, m_output, "/U2", "/T"},
         1,
         "The farm unit \"U2\" is not valid: the plan has no farm unit 2.\n"},
        {"farm unit switch whose unit is no number",
         {m_farm, m_output, "-Ux", "/T"},
         1,
         "Unknown switch -Ux.\n"},
        {"inputs of no operand", {m_farm, m_output, "/S9", "/J"}, 1, "No operand was selected.\n"},
        {"output file is the source",
         {m_json, m_json, "/T"},
         1,
         "The output file \"" + m_json + "\" is the source file.\n"},
        {"output file is a farm file",
         {m_json, m_farm, "/J"},
         1,
         "The output file \"" + m_farm +
             "\" is a farm file; choose another name for the output.\n"},
        {"output file is a farm file of the older form",
         {m_farm, older, "/N"},
         1,
         "The output file \"" + older + "\" is a farm file; choose another name for the output.\n"},
        {"column dump of an unreadable farm", {garbage, m_output, "/CM", "xyz"}, 1, ""},
        {"column dump over a farm file",
         {m_json, m_farm, "/CMJ", "xyz"},
         1,
         "The output file \"" + m_farm +
             "\" is a farm file; choose another name for the output.\n"},
        {"metadata of a block",
         {m_farm, m_output, "/B1", "/M"},
         1,
         "The metadata dump needs the farm as its operand (/F, the default).\n"},
        {"KPIs of a block",
         {m_farm, m_output, "/B2", "/KM"},
         1,
         "The KPI dump needs the farm as its operand (/F, the default).\n"},
        {"KPIs of no operand", {m_farm, m_output, "/S9", "/KTJ"}, 1, "No operand was selected.\n"},
        {"metadata of no operand",
         {m_farm, m_output, "/S9", "/MJ"},
         1,
         "No operand was selected.\n"},
        {"cover4 without the screens' report",
         {m_farm, m_output, "cover4"},
         2,
         "This console action is not available yet.\n"},
        {"a page while no page writer is registered",
         {m_farm, m_output, "/R", "Notes"},
         2,
         "This console action is not available yet.\n"},
    };
    // The destructor of the fixture watches m_farm; this copy and olderBytes cover the other two
    // files that rows name as output.
    const std::string jsonBytes = readFile(m_json);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult result = run(c.arguments);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.out, "");
        if (c.err.empty())
            EXPECT_NE(result.err, "");
        else
            EXPECT_EQ(result.err, c.err);
        // No row may create the file, so nothing has to be removed between rows. That includes the
        // row with /B1 before /B4: the valid first operand must not have been written when the
        // second turns out to be wrong.
        EXPECT_EQ(std::filesystem::exists(m_output), false);
        EXPECT_EQ(readFile(m_json), jsonBytes);
        EXPECT_EQ(readFile(older) == olderBytes, true);
    }
}

// Runs `body` as an ordinary user, the owner of `files`: as a throwaway user when the test runs
// as root. Answers body's status; 77 when the user could not be changed.
int asOrdinaryUser(const std::vector<std::string>& files, const std::function<int()>& body) {
    // chown, setgid and setuid work with the bare number, so no account with this id has to exist
    // on the machine.
    constexpr uid_t Nobody = 65534;
    // Root passes the permission checks of files, so a mode such as 0444 would stop nothing. That
    // is why the body has to run under another user.
    const bool root = ::geteuid() == 0;
    if (root)
        for (const std::string& file : files)
            if (::chown(file.c_str(), Nobody, Nobody) != 0) return 77;
    // The body runs in a child process, because giving up root cannot be undone. Changes it makes
    // to variables stay in the child: results come back through the exit status or through a file.
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Groups go first and the user last: after setuid the process is no longer root and could
        // not change its groups any more. Both this and the body's end use _exit, so the child
        // never returns into the test, where its copies of the parent's objects would be destroyed
        // and the scratch folder with them.
        if (root &&
            (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0))
            ::_exit(77);
        ::_exit(body());
    }
    int status = 0;
    // Answers -1 when the fork failed or the child was ended by a signal. Neither can be confused
    // with a status of the console or with 77.
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// An existing output that cannot be read cannot be checked for a farm, and one the user may not
// write is not replaced behind its permissions' back.
TEST(ConsoleRunner, OutputsTheUserMayNotReadOrWriteAreRefused) {
    test::ScratchSettings settings;
    testing::ScratchFolder folder;
    // Lets the ordinary user enter the folder and create files in it. A refusal then has to come
    // from the mode of the output file itself and not from its folder.
    std::filesystem::permissions(folder.path(), std::filesystem::perms(0777));
    // The two modes hit different steps: 0200 lets the owner write but not read, so the content
    // cannot be checked for a farm; 0444 can be checked but not written. Renaming a new file over
    // the old one would need rights on the folder alone, so the read-only case has to be refused
    // by the console itself.
    const struct {
        const char* name;
        std::filesystem::perms mode;
        std::string reason;
    } cases[] = {
        {"write-only", std::filesystem::perms(0200),
         "\" cannot be read, so it cannot be checked: Permission denied."},
        {"read-only", std::filesystem::perms(0444), "\" cannot be written: Permission denied."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string output = folder.write(std::string(c.name) + ".txt", "old\n");
        std::filesystem::permissions(output, c.mode);
        // Created before the fork and handed to the other user along with the output, because the
        // child's error text cannot reach the parent through memory.
        const std::string errFile = folder.write(std::string(c.name) + ".err", "");
        const int status = asOrdinaryUser({output, errFile}, [&] {
            const RunResult run = execute({"/V", output});
            // The temporary stream is destroyed at the end of this statement, which writes its
            // buffer to the file. That has to happen before the child ends through _exit.
            std::ofstream(errFile) << run.err;
            return run.status;
        });
        if (status == 77) GTEST_SKIP() << "cannot run as an ordinary user here";
        EXPECT_EQ(status, 1);
        EXPECT_EQ(readFile(errFile), "The output file \"" + output + c.reason + "\n");
        // The write-only file could not be read back by a test that runs as an ordinary user, so
        // its mode is opened first.
        std::filesystem::permissions(output, std::filesystem::perms(0600));
        EXPECT_EQ(readFile(output), "old\n");
    }
}

// Stands in for the page registry's page dump: one page, "notes", whose line tells what was
// asked, written into the output as the registry writes it, and one, "weather", whose screen is
// not built yet.
class NotesPageWriter : public TPageDumpWriter {
public:
    TPageDumpResult DataDumpPage(const TPageDumpRequest& request,
                                 std::ostream& standardOutput) override {
        // Recorded before the name is looked at, so requests for unknown or unbuilt pages count
        // too. Both of those return before WriteOutputFile is called, which leaves the output file
        // as it was.
        requests.push_back(request);
        std::string page = request.PageName;
        // The cast to unsigned char is needed because tolower is not defined for negative values,
        // which a plain char may have.
        for (char& c : page) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (page == "weather") return TPageDumpResult::NotAvailable;
        if (page != "notes") return TPageDumpResult::NoPage;
        // An empty file name sends the text to the standard output given along. The selected
        // object is used without a null check: the console refuses an empty selection before it
        // asks the writer, as the test of the version page shows.
        WriteOutputFile(request.FileName, standardOutput, request.Append, [&](std::ostream& to) {
            to << "Notes of " << request.SelObject->Name() << (request.DataBandOnly ? ", data" : "")
               << "\n";
        });
        return TPageDumpResult::Written;
    }
    // Copies outlive the run, but the root that held the selected object has ended by then. The
    // tests therefore read the names and flags of a stored request and do not follow its object.
    std::vector<TPageDumpRequest> requests;
};

TEST_F(FarmActions, APageGoesToTheRegisteredWriterWithItsFlags) {
    NotesPageWriter writer;
    // Declared after the writer, so it is destroyed before it and the registered pointer does not
    // outlive its object.
    const PageDumpWriterScope registered(&writer);
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        const char* before;  // the output file's content first; null: no file
        int status;
        std::string out;
        std::string err;
        const char* after;  // the output file afterwards; null: no file
        // Expected in the request: /A sets append, while the data band alone comes from /Q or from
        // the short form that names the page without /R.
        bool append;
        bool dataBandOnly;
    } cases[] = {
        {"to the standard output",
         {m_farm, "/R", "NOTES"},
         nullptr,
         0,
         "Notes of Hill\n",
         "",
         nullptr,
         false,
         false},
        {"the short form takes the data band",
         {m_farm, m_output, "Notes"},
         "old\n",
         0,
         "",
         "",
         "Notes of Hill, data\n",
         false,
         true},
        {"appended",
         {m_farm, m_output, "/R", "notes", "/A", "/Q"},
         "old\n",
         0,
         "",
         "",
         "old\nNotes of Hill, data\n",
         true,
         true},
        {"appended to an empty file",
         {m_farm, m_output, "/R", "notes", "/A"},
         "",
         0,
         "",
         "",
         "Notes of Hill\n",
         true,
         false},
        {"of a block",
         {m_farm, "/B2", "/R", "notes"},
         nullptr,
         0,
         "Notes of South\n",
         "",
         nullptr,
         false,
         false},
        {"a name no page answers",
         {m_farm, m_output, "/R", "Rainfall", "/A"},
         "old\n",
         1,
         "",
         "No page is named \"Rainfall\".\n",
         "old\n",
         true,
         false},
        {"a page whose screen is not built yet",
         {m_farm, m_output, "/R", "Weather", "/A"},
         "old\n",
         2,
         "",
         "The page \"Weather\" is not available yet.\n",
         "old\n",
         true,
         false},
        {"a page not built yet, not appended",
         {m_farm, m_output, "/R", "Weather"},
         nullptr,
         2,
         "",
         "The page \"Weather\" is not available yet.\n",
         nullptr,
         false,
         false},
        {"appended to a file that is not there",
         {m_farm, m_output, "/R", "notes", "/A"},
         nullptr,
         1,
         "",
         "Cannot append to the output file \"" + m_output + "\": it does not exist.\n",
         nullptr,
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(m_output);
        if (c.before) m_folder.write("out.txt", c.before);
        writer.requests.clear();
        const RunResult result = run(c.arguments);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(std::filesystem::exists(m_output), c.after != nullptr);
        if (c.after) {
            EXPECT_EQ(readFile(m_output), c.after);
        }
        // Skips the row that appends to a file that is not there; it leaves open whether the
        // writer was asked. The unknown page also ends with status 1 but has a file before, so its
        // request is still checked.
        if (c.status == 1 && !c.before) continue;
        ASSERT_EQ(writer.requests.size(), 1u);
        const TPageDumpRequest& request = writer.requests[0];
        // No row gives a farm unit switch, and the request then carries -1.
        EXPECT_EQ(request.SelUnit, -1);
        const bool named =
            std::find(c.arguments.begin(), c.arguments.end(), m_output) != c.arguments.end();
        EXPECT_EQ(request.FileName, named ? m_output : "");
        EXPECT_EQ(request.Append, c.append);
        EXPECT_EQ(request.DataBandOnly, c.dataBandOnly);
    }
}

// The cover report is of the loaded farm, whatever the operands, and never appended.
TEST_F(FarmActions, TheCoverReportNeedsNoOperand) {
    const RunResult whole = run({m_farm, "/R", "cover3"});
    ASSERT_EQ(whole.status, 0) << whole.err;
    EXPECT_EQ(whole.out.substr(0, 6), "Month,");
    // /S9 selects nothing, which makes other actions fail with "No operand was selected.", yet the
    // report is the same. The name is also spelled with a capital here, so its case does not
    // matter.
    EXPECT_EQ(run({m_farm, "/S9", "/R", "Cover3"}).out, whole.out);
    m_folder.write("out.txt", "old\n");
    EXPECT_EQ(run({m_farm, m_output, "/R", "cover3", "/A"}).status, 0);
    // The old line is gone although /A was given: the file holds the report and nothing else.
    EXPECT_EQ(readFile(m_output), whole.out);
}

// "version" is a page name like any other here: the page registry answers it (its own tests pin
// the version line), so that it has one home.
TEST_F(FarmActions, TheVersionPageGoesToThePageRegistryAsItIs) {
    NotesPageWriter writer;
    const PageDumpWriterScope scope(&writer);
    m_folder.write("out.txt", "old\n");
    const RunResult result = run({m_farm, m_output, "/R", "Version", "/A"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "No page is named \"Version\".\n");
    EXPECT_EQ(readFile(m_output), "old\n");
    ASSERT_EQ(writer.requests.size(), 1u);
    EXPECT_EQ(writer.requests[0].PageName, "Version");
    EXPECT_EQ(writer.requests[0].FileName, m_output);
    EXPECT_TRUE(writer.requests[0].Append);
    // The page is of the first operand, which an empty selection lacks.
    const RunResult noOperand = run({m_farm, m_output, "/S9", "/R", "version"});
    EXPECT_EQ(noOperand.status, 1);
    EXPECT_EQ(noOperand.err, "No operand was selected.\n");
    // Still the one request from the first run: without an operand the console stops before it
    // asks the writer.
    EXPECT_EQ(writer.requests.size(), 1u);
    // Without the registry's writer no page is available, "version" neither.
    const PageDumpWriterScope none(nullptr);
    const RunResult unregistered = run({m_farm, "/R", "version"});
    EXPECT_EQ(unregistered.status, 2);
    EXPECT_EQ(unregistered.out, "");
}

TEST_F(FarmActions, AFileErrorNamesTheFileAndTheReason) {
    const std::string empty = m_folder.write("Empty.vdnd", "");
    const std::string text = m_folder.write("notes.vdnd", "pl a farm it is not\n");
    const std::string folderSource = m_folder.makeFolder("Farms.vdnd");
    const std::string missing = m_folder / "none.vdnd";
    const std::string pipe = m_folder / "Pipe.vdnd";
    // Opening a pipe for reading normally waits until someone opens it for writing, so the loader
    // has to look at the kind of file before it opens it, or this row would hang.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string zero = m_folder / "Zero.vdnd";
    // /dev/zero can be read without end, so reading it whole would never finish. Going through a
    // link shows that the kind is taken from what the link leads to.
    std::filesystem::create_symlink("/dev/zero", zero);
    const testing::PipeReleaser releaser(pipe);
    const struct {
        std::string source;
        std::string reason;
    } cases[] = {
        {missing, "No such file or directory."}, {folderSource, "it is a folder."},
        {empty, "the file is empty."},           {text, "it is not a farm file."},
        {pipe, "it is not a regular file."},     {zero, "it is not a regular file."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const RunResult result = run({c.source, m_output, "/N"});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, "Cannot open the farm file \"" + c.source + "\": " + c.reason + "\n");
        EXPECT_FALSE(std::filesystem::exists(m_output));
    }
}

// A file of the fixed-order form whose mob holds an event of a kind that form has no class for:
// made by the writer, then the event's kind byte set by hand. It is reported as such, not as a
// file cut short.
TEST_F(FarmActions, AnEventKindWithoutAClassInTheFixedOrderFormIsNamed) {
    TFarm farm(nullptr);
    farm.SetName("Kinds");
    auto* enterprise = static_cast<TEnterprise*>(farm.Plan()->Enterprises().AddItem());
    TMob& mob = *enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy);
    mob.Events()
        .AddEventByType(TMobEventType::etDeath)
        ->SetEventDate(farm.FarmCal()->Run()->StartDate() + 40);
    const std::string written = m_folder / "written.vdnd";
    farm.SaveToFile(written);
    const std::string bytes = readFile(written);
    MemoryStream events;
    // Writes the event list alone, to get the very bytes that stand for it somewhere in the saved
    // farm. Searching for them gives the place to change without knowing the layout in front of
    // it.
    mob.Events().WriteStream(events);
    const std::string list = asText(events.Bytes());
    const std::size_t at = bytes.find(list);
    ASSERT_NE(at, std::string::npos);
    // A second match would leave it open which of the two is the event list, and the byte changed
    // later might belong to something else.
    ASSERT_EQ(bytes.find(list, at + 1), std::string::npos);
    // The list's count (32 bits), then the kind byte of its one event.
    const std::size_t kind = at + 4;
    ASSERT_EQ(static_cast<std::uint8_t>(bytes[kind]),
              static_cast<std::uint8_t>(TMobEventType::etDeath));
    // The unchanged file opens, so the failures in the loop come from the one byte that is
    // replaced.
    EXPECT_EQ(run({written, "/N"}).out, "Kinds\n");
    const struct {
        // Kind 30 has a name the message can give, while 5 and 200 are reported by number alone.
        // Replacing one byte keeps the length of the file, so nothing else in it moves.
        std::uint8_t kind;
        std::string reason;
    } cases[] = {
        {5, "it holds a stock event of kind 5, which this program cannot read."},
        {30, "it holds a stock event of kind 30 (UnitMove), which this program cannot read."},
        {200, "it holds a stock event of kind 200, which this program cannot read."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        std::string patched = bytes;
        patched[kind] = static_cast<char>(c.kind);
        const std::string source = m_folder.write("Kinds.vdnd", patched);
        const RunResult result = run({source, m_output, "/N"});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, "Cannot open the farm file \"" + source + "\": " + c.reason + "\n");
        EXPECT_FALSE(std::filesystem::exists(m_output));
    }
}

// Changes the working folder for a scope.
class WorkingFolder {
public:
    // Keeps the old folder before changing to the new one. If the change throws, the object was
    // never finished, its destructor does not run and the process stays where it was.
    explicit WorkingFolder(const std::string& path) : m_old(std::filesystem::current_path()) {
        std::filesystem::current_path(path);
    }
    ~WorkingFolder() { std::filesystem::current_path(m_old); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::filesystem::path m_old;
};

TEST_F(FarmActions, ACommandLineItCannotCarryOutIsAUsageError) {
    // The words under test are relative names: if the console took "-h" or "out1" for an output
    // file, it would be created here and not in the folder the tests were started from. The old
    // folder is restored before the fixture deletes the scratch folder.
    const WorkingFolder here(m_folder.path());
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::string err;
    } cases[] = {
        {"a mistyped dash switch", {m_farm, "-h", "/T"}, "Unknown switch -h."},
        {"a long option", {m_farm, "--tree"}, "Unknown switch --tree."},
        {"a column dump without its keys",
         {m_farm, "/CM"},
         "The switch /CM needs a list of column keys after it."},
        {"an empty key list",
         {m_farm, "/CMC", ""},
         "The switch /CMC needs a list of column keys; \"\" is empty."},
        {"a report without its name",
         {m_farm, m_output, "/R"},
         "The switch /R needs a report name after it."},
        {"a column dump without a source",
         {"/CM", "land.area"},
         "The switch /CM needs a source file: name the farm file first."},
        {"a third file name",
         {m_farm, "out1", "out2", "/T"},
         "The argument \"out2\" is neither a switch nor the source or output file."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult result = run(c.arguments);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, c.err + "\n");
        // These are the names that would exist if a switch or a stray word had been taken for an
        // output file.
        for (const char* written : {"-h", "--tree", "out1", "out2", "out.txt"})
            EXPECT_FALSE(std::filesystem::exists(m_folder / written)) << written;
    }
    // A file whose name starts with a dash is named from its folder.
    const RunResult dashed = run({m_farm, "./-h", "/N"});
    EXPECT_EQ(dashed.status, 0) << dashed.err;
    EXPECT_EQ(readFile(m_folder / "-h"), "Hill\n");
}

// A key that names a node rather than a value names the part not found.
TEST_F(FarmActions, AKeyNamingANodeNamesThePartNotFound) {
    // The message names the last part of the key: "model.Feed" gives "Feed not found",
    // "model.Feed.x" gives "x not found", and a key of one part names itself. The dump still
    // succeeds.
    const RunResult dump = run({m_farm, "/CMC", "model.Feed,model,land.Area,model.Feed.x"});
    EXPECT_EQ(dump.status, 0) << dump.err;
    // Skips the header line, so the first row of values is what gets compared.
    const std::string rows = dump.out.substr(dump.out.find('\n') + 1);
    const std::string firstRow = rows.substr(0, rows.find('\n'));
    const std::string cells =
        ",\"Feed not found\",\"model not found\",\"Area not found\",\"x not found\"";
    // Protects the subtraction on the next line: the sizes are unsigned, so a shorter row would
    // wrap to a huge start position. Comparing the end of the row leaves out the cells ahead of
    // the four keys.
    ASSERT_GT(firstRow.size(), cells.size()) << dump.out;
    EXPECT_EQ(firstRow.substr(firstRow.size() - cells.size()), cells) << dump.out;
}

TEST_F(FarmActions, AFarmOfSeveralPlansIsSplitAndTheLoadedFarmKeepsTheFirst) {
    const std::string twoPlans = m_folder / "Two.vdnd";
    {
        TFarm farm(nullptr);
        farm.SetName("Two");
        // The schedule indexes 7 and 9 serve as marks, to tell later which farm received which
        // plan.
        farm.Plan()->SetScheduleIndex(7);
        static_cast<TPlan*>(farm.Plans().AddItem())->SetScheduleIndex(9);
        farm.SaveToZipFile2(twoPlans);
    }
    TFarmData root(nullptr);
    // The new farm holding the later plan comes before the loaded farm, which keeps the first.
    EXPECT_EQ(execute(root, {twoPlans, "/T"}).out, "\n[F2] Two\n  [U1] Farmlet 1\n");
    // One file makes two farms in the root. The loaded farm is the second, which is why its tree
    // was headed [F2].
    ASSERT_EQ(root.Farms().Count(), 2);
    TFarm& actual = *root.Farms().GetFarm(0);
    TFarm& loaded = *root.Farms().GetFarm(1);
    ASSERT_EQ(actual.Plans().Count(), 1);
    EXPECT_EQ(actual.Plans().GetPlan(0)->ScheduleIndex(), 9);
    EXPECT_EQ(actual.ScenarioName(), "Actual");
    EXPECT_EQ(actual.ReadOnly(), true);
    ASSERT_EQ(loaded.Plans().Count(), 1);
    EXPECT_EQ(loaded.Plans().GetPlan(0)->ScheduleIndex(), 7);
    EXPECT_EQ(loaded.ScenarioName(), "Plan");
    // A loaded farm with a single plan keeps the path of its file, as LoadedFarmStaysOpenReadOnly
    // shows. After the split this one has none.
    EXPECT_EQ(loaded.FileNameWithPath(), "");

    // The inputs hold the first plan only.
    const std::string json = run({twoPlans, "/J"}).out;
    ASSERT_EQ(nlohmann::json::accept(json), true);
    EXPECT_EQ(nlohmann::json::parse(json)["plan"]["scheduleIndex"], 7);
}

TEST_F(FarmActions, TheLoadersWarningsGoToTheStandardError) {
    const std::string old = m_folder / "Old.vdnd";
    {
        TFarm farm(nullptr);
        farm.SetName("Old");
        farm.SetSavedBy("6.3.55");
        farm.SaveToZipFile2(old);
    }
    const RunResult result = run({old, "/N"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "Old\n");
    // Matches at the start of the error text and leaves the rest of the warning free. The warning
    // changes neither the status nor the standard output, so scripts can still read the name from
    // it.
    EXPECT_EQ(
        result.err.rfind("Warning - this farm was last saved by Verdane Dairy build 6.3.55. ", 0),
        0u)
        << result.err;
    EXPECT_NE(result.err.find("feeding. \n\nYou may want"), std::string::npos) << result.err;
}

TEST_F(FarmActions, AFarmWhoseMobsHoldATransferIsLinkedOnceLoaded) {
    const std::string linked = m_folder / "Linked.vdnd";
    {
        TFarm farm(nullptr);
        farm.SetName("Linked");
        auto* enterprise = static_cast<TEnterprise*>(farm.Plan()->Enterprises().AddItem());
        const std::int32_t start = farm.FarmCal()->Run()->Start1Code();
        for (const char* name : {"Cows", "Heifers"})
            enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy)->Names().SetByCode(start, name);
        auto& transfer = static_cast<TTransferOut&>(
            *enterprise->Mobs().GetMob(0)->Events().AddEventByType(TMobEventType::etTransferOut));
        transfer.SetEventDate(farm.FarmCal()->Run()->StartDate() + 40);
        // Only the sending side is set up, and it names the mob it goes to. No event is added to
        // "Heifers", so whatever that mob holds later was made by loading.
        transfer.Dest().SetName("Heifers");
        transfer.Sell().SetNumber(6);
        farm.SaveToZipFile2(linked);
    }
    TFarmData root(nullptr);
    // Linking alone: the herd run that reading a sold number starts keeps what was stored.
    root.Cluster().SetRunStep([](TMob&, const TMobRunOptions&) {});
    EXPECT_EQ(execute(root, {linked, "/N"}).status, 0);
    ASSERT_EQ(root.Farms().Count(), 1);
    TMobList& mobs = root.Farms().GetFarm(0)->Plan()->Enterprises().GetEnterprise(0)->Mobs();
    ASSERT_EQ(mobs.Count(), 2);
    TEventList& heifers = mobs.GetMob(1)->Events();
    // The receiving event appears once. A second link, or none, would change the count.
    ASSERT_EQ(heifers.Count(), 1);
    // A checked cast, unlike the static ones around it: the type of this event is part of what the
    // test finds out.
    const auto* in = dynamic_cast<const TTransferIn*>(heifers.GetEvent(0));
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->Source().Name(), "Cows");
    auto& out = static_cast<TTransferOut&>(*mobs.GetMob(0)->Events().GetEvent(0));
    // Both ends must be tied to each other: the receiving event names "Cows" as its source, and
    // the sending one points to that very object, not to an equal copy.
    EXPECT_EQ(out.Dest().Event().Target(), in);
}

TEST_F(FarmActions, LoadedFarmStaysOpenReadOnly) {
    TFarmData root(nullptr);
    EXPECT_EQ(execute(root, {m_farm, "/N"}).status, 0);
    ASSERT_EQ(root.Farms().Count(), 1);
    EXPECT_EQ(root.Farms().GetFarm(0)->ReadOnly(), true);
    EXPECT_EQ(root.Farms().GetFarm(0)->FileNameWithPath(), m_farm);
    // A source that fails to open leaves no farm behind.
    EXPECT_EQ(execute(root, {m_folder / "none.vdnd", "/N"}).status, 1);
    // The count is still the one farm of the first run: a failed open neither adds a farm nor
    // removes those already in the root.
    EXPECT_EQ(root.Farms().Count(), 1);
}

}  // namespace
}  // namespace verdane
