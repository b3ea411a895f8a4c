/*
 * Checks how KnownFolderPath finds folders from the environment, which EnvironmentGuard sets, or
 * unsets when given nullopt, for the length of a scope. A variable counts only if it holds an
 * absolute path other than "/"; otherwise a default under the home folder is used, and an unusable
 * HOME gives way to the user account's folder. Trailing slashes are removed from the results.
 */
#include "platform/folders/KnownFolders.h"

#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace verdane {
namespace {

using testing::EnvironmentGuard;
using testing::ScratchFolder;

TEST(KnownFolders, FollowTheFreedesktopVariables) {
    const EnvironmentGuard home("HOME", "/home/grower");
    const EnvironmentGuard config("XDG_CONFIG_HOME", "/srv/config/");
    const EnvironmentGuard data("XDG_DATA_HOME", "/srv/data");
    const EnvironmentGuard cache("XDG_CACHE_HOME", "/srv/cache//");
    EXPECT_EQ(KnownFolderPath(KnownFolder::Home), "/home/grower");
    EXPECT_EQ(KnownFolderPath(KnownFolder::RoamingAppData), "/srv/config");
    EXPECT_EQ(KnownFolderPath(KnownFolder::LocalAppData), "/srv/data");
    EXPECT_EQ(KnownFolderPath(KnownFolder::Cache), "/srv/cache");
}

TEST(KnownFolders, FallBackUnderHomeWhenVariablesAreUnsetOrUnusable) {
    struct Row {
        const char* name;
        std::optional<std::string> value;
    };
    const Row rows[] = {
        {"unset", std::nullopt}, {"empty", ""}, {"relative", "config"}, {"root", "/"}};
    // The trailing slash must be gone before "/.config" is joined on, or the results would hold a
    // double slash.
    const EnvironmentGuard home("HOME", "/home/grower/");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const EnvironmentGuard config("XDG_CONFIG_HOME", row.value);
        const EnvironmentGuard data("XDG_DATA_HOME", row.value);
        const EnvironmentGuard cache("XDG_CACHE_HOME", row.value);
        EXPECT_EQ(KnownFolderPath(KnownFolder::RoamingAppData), "/home/grower/.config");
        EXPECT_EQ(KnownFolderPath(KnownFolder::LocalAppData), "/home/grower/.local/share");
        EXPECT_EQ(KnownFolderPath(KnownFolder::Cache), "/home/grower/.cache");
    }
}

TEST(KnownFolders, UnusableHomeFallsBackToTheUserAccount) {
    passwd* account = ::getpwuid(::getuid());
    ASSERT_NE(account, nullptr);
    // Copied at once, because getpwuid may return storage that a later call overwrites, and the
    // code under test may make such a call.
    const std::string accountHome = account->pw_dir;
    if (accountHome.empty() || accountHome == "/") GTEST_SKIP() << "account has no home folder";
    // Unset so that RoamingAppData has to go through the home folder; a value from the surrounding
    // environment would hide the fallback.
    const EnvironmentGuard config("XDG_CONFIG_HOME", std::nullopt);
    for (const char* value : {"", "relative/home", "/"}) {
        SCOPED_TRACE(value);
        const EnvironmentGuard home("HOME", std::string(value));
        EXPECT_EQ(KnownFolderPath(KnownFolder::Home), accountHome);
        EXPECT_EQ(KnownFolderPath(KnownFolder::RoamingAppData), accountHome + "/.config");
    }
}

TEST(KnownFolders, TempFollowsTmpdir) {
    const ScratchFolder folder;
    const EnvironmentGuard tmpdir("TMPDIR", folder.path() + "/");
    EXPECT_EQ(KnownFolderPath(KnownFolder::Temp), folder.path());
}

TEST(KnownFolders, DocumentsFollowTheVariableThenTheUserDirsFile) {
    const ScratchFolder scratch;
    const EnvironmentGuard home("HOME", scratch.path());
    const EnvironmentGuard config("XDG_CONFIG_HOME", scratch / "config");
    {
        const EnvironmentGuard documents("XDG_DOCUMENTS_DIR", "/srv/papers/");
        EXPECT_EQ(KnownFolderPath(KnownFolder::Documents), "/srv/papers");
    }
    // Unset explicitly, since the surrounding environment may define it. With no user-dirs.dirs
    // file yet either, the default is Documents under HOME.
    const EnvironmentGuard documents("XDG_DOCUMENTS_DIR", std::nullopt);
    EXPECT_EQ(KnownFolderPath(KnownFolder::Documents), scratch / "Documents");
    scratch.write("config/user-dirs.dirs",
                  "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                  "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    // $HOME in the file is replaced by its value, and the comment and desktop lines are passed
    // over. The file is rewritten between calls, so an answer cached from an earlier call would
    // fail here.
    EXPECT_EQ(KnownFolderPath(KnownFolder::Documents), scratch / "Dokumente");
    scratch.write("config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"/data/docs\"\n");
    EXPECT_EQ(KnownFolderPath(KnownFolder::Documents), "/data/docs");
    // A relative entry is treated like a missing one and falls back to the default.
    scratch.write("config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"relative\"\n");
    EXPECT_EQ(KnownFolderPath(KnownFolder::Documents), scratch / "Documents");
}

}  // namespace
}  // namespace verdane
