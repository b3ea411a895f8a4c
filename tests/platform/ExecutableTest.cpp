/*
 * Checks the path and version reported for the running program, and the scoped override that
 * replaces both.
 */
#include "platform/folders/Executable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace verdane {
namespace {

TEST(Executable, PathIsTheRunningTestProgram) {
    const std::string path = ExecutablePath();
    // The test program has to be built under this name, or the check fails.
    EXPECT_EQ(std::filesystem::path(path).filename(), "platform_tests");
    EXPECT_TRUE(std::filesystem::path(path).is_absolute());
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
}

TEST(Executable, VersionIsTheProgramVersion) {
    const ExecutableVersion version = GetExecutableVersion();
    EXPECT_EQ(version.Major, 8);
    EXPECT_EQ(version.Minor, 0);
    EXPECT_EQ(version.Release, 2);
    EXPECT_EQ(version.Build, 11);
}

TEST(Executable, OverrideLastsForItsScope) {
    const std::string real = ExecutablePath();
    {
        const ExecutableOverride outer("/opt/verdane/bin/VerdaneDairy", {1, 0, 0, 0});
        {
            // Overrides nest: the inner one hides the outer, and its end brings back the outer
            // values, not the real ones. The final checks then find the real path and build 11
            // again.
            const ExecutableOverride inner("/usr/bin/other", {2, 3, 4, 5});
            EXPECT_EQ(ExecutablePath(), "/usr/bin/other");
            EXPECT_EQ(GetExecutableVersion().Build, 5);
        }
        EXPECT_EQ(ExecutablePath(), "/opt/verdane/bin/VerdaneDairy");
        EXPECT_EQ(GetExecutableVersion().Major, 1);
        EXPECT_EQ(GetExecutableVersion().Build, 0);
    }
    EXPECT_EQ(ExecutablePath(), real);
    EXPECT_EQ(GetExecutableVersion().Build, 11);
}

}  // namespace
}  // namespace verdane
