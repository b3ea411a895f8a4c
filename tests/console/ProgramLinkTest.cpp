// A link of the program's scheme, as the desktop's link handler passes it, through the built
// program: it is taken as a link, never as a farm file or switches.
#include "../platform/ScratchFolder.h"
#include "Common/URLProtocol.h"
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

TEST(ProgramLink, ALinkArgumentIsTakenAsALink) {
    const verdane::testing::ScratchFolder folder;
    const std::string link = std::string(LinkScheme) + ":open?farm=12";
    const ProgramRun run = runProgram(folder, {link});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "This build has no window program to open the link " + link + " in.\n");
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
    const std::string noWindow = "This build has no window program to open a farm in.\n";
    const Row rows[] = {
        {"another scheme", {"other:open?farm=12"}, 2, noWindow},
        {"a link with a blank", {std::string(LinkScheme) + ":open farm"}, 2, noWindow},
        {"a link and a switch", {std::string(LinkScheme) + ":x", "/V"}, 0, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ProgramRun run = runProgram(folder, row.arguments);
        EXPECT_EQ(run.status, row.status);
        EXPECT_EQ(run.err, row.err);
    }
}

}  // namespace
}  // namespace verdane::test
