// A link of the program's scheme, as the desktop's link handler passes it, through the built
// program: it is taken as a link, never as a farm file or switches.
#include "../platform/ScratchFolder.h"
#include "Common/URLProtocol.h"
#include "ProgramRun.h"
#include "console/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

const std::string noDisplay =
    "Verdane Dairy needs a display for its window; use console switches to run without one.\n";

TEST(ProgramLink, ALinkArgumentIsTakenAsALink) {
    const std::string link = std::string(LinkScheme) + ":open?farm=12";
    TConsoleParams params;
    params.Fill({link}, LinkScheme);
    EXPECT_EQ(params.Link(), link);
    EXPECT_FALSE(params.ConsoleAction());
    // A link is for the window, which needs a display.
    const verdane::testing::ScratchFolder folder;
    const ProgramRun run = runProgram(folder, {link});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, noDisplay);
    EXPECT_EQ(run.out, "");
}

// What is not one lone link of the scheme stays a file name or switches.
TEST(ProgramLink, AnythingElseIsReadAsBefore) {
    const verdane::testing::ScratchFolder folder;
    struct Row {
        const char* name;
        std::vector<std::string> arguments;
        int status;
        std::string err;
    };
    const Row rows[] = {
        {"another scheme", {"other:open?farm=12"}, 1, noDisplay},
        {"a link with a blank", {std::string(LinkScheme) + ":open farm"}, 1, noDisplay},
        {"a link and a switch", {std::string(LinkScheme) + ":x", "/V"}, 0, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TConsoleParams params;
        params.Fill(row.arguments, LinkScheme);
        EXPECT_FALSE(params.Link().has_value());
        const ProgramRun run = runProgram(folder, row.arguments);
        EXPECT_EQ(run.status, row.status);
        EXPECT_EQ(run.err, row.err);
    }
}

}  // namespace
}  // namespace verdane::test
