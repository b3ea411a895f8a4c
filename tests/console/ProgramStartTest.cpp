// How the one program starts, through the built program: a console action needs no display and
// makes no Qt object; without one the window program starts, which needs a display.
#include "../platform/ScratchFolder.h"
#include "Common/URLProtocol.h"
#include "ProgramRun.h"
#include "StandardFarmFiles.h"
#include "console/CommandLine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using verdane::testing::ScratchFolder;

const std::string NoDisplayLine =
    "Verdane Dairy needs a display for its window; use console switches to run without one.\n";
const std::string UsageLine =
    "Usage: VerdaneDairy sourcefile [outfile] switches... (three arguments name no console "
    "action; VerdaneDairy -? lists the switches)\n";

// Any QApplication aborts on a platform of this name, so a console run that made one would fail.
const std::vector<std::string> NoSuchPlatform = {"QT_QPA_PLATFORM=none-such"};

TEST(VerdaneDairy, ConsoleWithoutDisplay) {
    const ScratchFolder folder;
    const std::string farm = WriteStandardFarm(folder, StandardFarmVariants[1], 2024);
    const ProgramRun run = runProgram(folder, {farm, "/T"}, VERDANE_PROGRAM, NoSuchPlatform);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    std::size_t at = 0;
    for (const char* part : {"System 2", "[B1]", "[E1]", "Cows"}) {
        at = run.out.find(part, at);
        EXPECT_NE(at, std::string::npos) << part << "\n" << run.out;
        if (at == std::string::npos) break;
    }
}

// Without a display the window program says so on one line and ends with status 1, rather than
// aborting inside Qt (status -1 here: ended by a signal).
TEST(VerdaneDairy, WindowWithoutDisplayEndsWithOneLine) {
    const ScratchFolder folder;
    const std::string farm = WriteStandardFarm(folder, StandardFarmVariants[1], 2024);
    struct Row {
        const char* name;
        std::vector<std::string> arguments;
        std::vector<std::string> environment;
    };
    const Row rows[] = {
        {"no arguments", {}, {}},
        {"a farm file to open", {farm}, {}},
        {"a link of the program's scheme", {std::string(LinkScheme) + ":open?farm=12"}, {}},
        {"display names set but empty", {farm}, {"DISPLAY=", "WAYLAND_DISPLAY="}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ProgramRun run = runProgram(folder, row.arguments, VERDANE_PROGRAM, row.environment);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, NoDisplayLine);
        EXPECT_EQ(run.out, "");
    }
}

// Three arguments mark an automatic test, whose window is never shown: when they name no console
// action the program ends at once with the usage line, with a display or without.
TEST(VerdaneDairy, ThreeArgumentsNamingNoConsoleActionEnd) {
    const ScratchFolder folder;
    const std::string farm = WriteStandardFarm(folder, StandardFarmVariants[1], 2024);
    const std::string output = folder / "out.txt";
    struct Row {
        const char* name;
        std::vector<std::string> arguments;
        std::vector<std::string> environment;
    };
    const Row rows[] = {
        {"the task timer without an action", {farm, output, "/W"}, {}},
        {"append without an action", {farm, output, "/A"}, {}},
        {"with a display", {farm, output, "/W"}, {"QT_QPA_PLATFORM=offscreen"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TConsoleParams params;
        params.Fill(row.arguments, LinkScheme);
        ASSERT_FALSE(params.ConsoleAction());
        const ProgramRun run = runProgram(folder, row.arguments, VERDANE_PROGRAM, row.environment);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, UsageLine);
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(std::filesystem::exists(output));
    }
}

// The window half is a module the program loads for the window alone: a console run maps no Qt
// library, while the window path (stopped here at the missing display) does. The loader names
// every library it maps when asked to.
TEST(VerdaneDairy, OnlyTheWindowMapsQt) {
    const ScratchFolder folder;
    const std::string farm = WriteStandardFarm(folder, StandardFarmVariants[1], 2024);
    const std::vector<std::string> loaderLog = {"LD_DEBUG=files"};
    const ProgramRun console = runProgram(folder, {farm, "/T"}, VERDANE_PROGRAM, loaderLog);
    ASSERT_EQ(console.status, 0) << console.err;
    ASSERT_NE(console.err.find("file=libc.so"), std::string::npos) << console.err;
    EXPECT_EQ(console.err.find("libQt6"), std::string::npos) << console.err;
    const ProgramRun window = runProgram(folder, {farm}, VERDANE_PROGRAM, loaderLog);
    EXPECT_EQ(window.status, 1);
    EXPECT_NE(window.err.find("file=libQt6Widgets"), std::string::npos) << window.err;
    EXPECT_NE(window.err.find(NoDisplayLine), std::string::npos) << window.err;
}

}  // namespace
}  // namespace verdane::test
