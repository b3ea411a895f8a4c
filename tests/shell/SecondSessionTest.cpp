#include "shell/SecondSession.h"

#include "ShellTestSupport.h"
#include "farm/OpenFarms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

class SecondSessionTest : public ShellTest {};

TEST_F(SecondSessionTest, AsksOnlyForAnEmptyCommandLineOrOneFileName) {
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        bool asks;
    } rows[] = {
        {"none", {}, true},
        {"a file", {"/farms/home.vdnd"}, true},
        {"a relative file", {"home.vdnd"}, true},
        {"one empty", {""}, true},
        {"a dash switch", {"-T"}, false},
        {"a slash switch", {"/T"}, false},
        {"two files", {"a.vdnd", "b.vdnd"}, false},
        {"three", {"a", "b", "c"}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(SecondSessionAsks(row.arguments), row.asks);
    }
}

TEST_F(SecondSessionTest, OKMakesAReadOnlySessionAndCancelEndsTheStart) {
    std::vector<std::string> asked;
    const auto answer = [&asked](bool ok) {
        return [&asked, ok](const std::string& question) {
            asked.push_back(question);
            return ok;
        };
    };
    EXPECT_TRUE(CheckSecondSession(false, {}, answer(false)));
    EXPECT_TRUE(CheckSecondSession(true, {"-T", "in.vdnd"}, answer(false)));
    EXPECT_TRUE(asked.empty());
    EXPECT_FALSE(ReadOnlySession());

    EXPECT_FALSE(CheckSecondSession(true, {}, answer(false)));
    EXPECT_FALSE(ReadOnlySession());
    EXPECT_TRUE(CheckSecondSession(true, {"home.vdnd"}, answer(true)));
    EXPECT_TRUE(ReadOnlySession());
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0],
              "Verdane Dairy is already running on this machine.\rYou can start another session, "
              "but will not be able to edit or save files. \rContinue?");
}

}  // namespace
}  // namespace verdane::test
