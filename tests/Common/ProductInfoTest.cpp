/*
 * Checks the product's folder paths, names and version texts, and the copying done at a first
 * start, without touching the real user folders. The fixture points the two XDG variables into a
 * scratch folder and overrides the executable's path and version, so expected paths can be built
 * from that folder. Constructing a TProductInfo forms the paths and, when an earlier edition's
 * folder is found, does the copying. Guards declared inside a test replace the fixture's values
 * for their own scope only.
 */
#include "Common/ProductInfo.h"

#include "../platform/ScratchFolder.h"
#include "Common/FileVersion.h"
#include "platform/folders/Executable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace verdane {
namespace {

namespace fs = std::filesystem;
using testing::EnvironmentGuard;
using testing::readFile;
using testing::ScratchFolder;

// Per-user folders and the executable inside a scratch folder.
class ProductInfoTest : public ::testing::Test {
protected:
    // Declared first because the guards below build their values from it. Members are destroyed in
    // reverse order, so the guards end while this object still exists.
    ScratchFolder folder;
    EnvironmentGuard config{"XDG_CONFIG_HOME", folder / "config"};
    EnvironmentGuard data{"XDG_DATA_HOME", folder / "data"};
    ExecutableOverride executable{folder / "opt/Verdane Dairy/VerdaneDairy", {8, 0, 2, 11}};

    std::string roaming(const std::string& relative) const {
        return folder / ("config/" + relative);
    }
};

TEST_F(ProductInfoTest, FormsItsFoldersWithoutCreatingThem) {
    const TProductInfo info;
    EXPECT_EQ(info.Product(), 2);
    EXPECT_EQ(info.AppRoot(), roaming("Verdane"));
    EXPECT_EQ(info.AppDir(), roaming("Verdane/Dairy"));
    EXPECT_EQ(info.PrintDir(), roaming("Verdane/Dairy/Printing"));
    EXPECT_EQ(info.BackupDir(), roaming("Verdane/Dairy/Backup"));
    EXPECT_EQ(info.FeedReaderSrc(), folder / "data/FarmworksPFS/FeedReader/Verdane");
    EXPECT_EQ(info.ExeDir(), folder / "opt/Verdane Dairy");
    // With no earlier edition to copy from, the constructor only computes paths and leaves the
    // disk alone.
    EXPECT_FALSE(fs::exists(folder / "config"));
    EXPECT_FALSE(fs::exists(folder / "data"));
}

TEST_F(ProductInfoTest, Identity) {
    EXPECT_EQ(TProductInfo::Name(), "Verdane Dairy");
    EXPECT_EQ(TProductInfo::Caption(), "Verdane Dairy");
    EXPECT_EQ(TProductInfo::ShortName(), "Dairy");
    const TProductInfo info;
    EXPECT_EQ(info.FileCode(), 17);
    EXPECT_EQ(info.CacheCode(), 'D');
    EXPECT_EQ(DoubleAmpersands("R&D"), "R&&D");
    // Every ampersand is doubled, even one already in a pair: two become four.
    EXPECT_EQ(DoubleAmpersands("&&"), "&&&&");
}

TEST_F(ProductInfoTest, FileTypeNamesOfTheProductFamily) {
    EXPECT_EQ(TProductInfo::FileTypeName(17), "Verdane Dairy");
    // A code without a name, negative ones included, gives an empty text.
    EXPECT_EQ(TProductInfo::FileTypeName(5), "");
    EXPECT_EQ(TProductInfo::FileTypeName(-1), "");
    for (const int code : {0, 18, 42}) {
        SCOPED_TRACE(code);
        EXPECT_NE(TProductInfo::FileTypeName(code), "");
        EXPECT_NE(TProductInfo::FileTypeName(code), "Verdane Dairy");
    }
}

TEST_F(ProductInfoTest, FirstStartCopiesTheEarlierEditionsSettings) {
    // The earlier edition's folder lies beside the new one, under the same "Verdane" folder.
    const std::string old = std::string("Verdane/") + TProductInfo::PreviousShortName + "/";
    folder.write("config/" + old + "forms.ini", "[MAIN]\nleft=1\n");
    folder.write("config/" + old + "settings.ini", "[GENERAL]\nprintscale=90\n");
    folder.write("config/" + old + "Backup/Farm 1.bak", "one");
    // The upper-case extension shows that backups are matched without regard to case.
    folder.write("config/" + old + "Backup/FARM2.BAK", "two");
    folder.write("config/" + old + "Backup/notes.txt", "not a backup");
    folder.write("config/" + old + "other.ini", "not copied");

    // The constructor does the copying here, since the old folder exists and Verdane/Dairy does
    // not yet. It also makes the Printing folder.
    const TProductInfo first;
    EXPECT_TRUE(fs::is_directory(roaming("Verdane/Dairy/Printing")));
    EXPECT_EQ(readFile(roaming("Verdane/Dairy/forms.ini")), "[MAIN]\nleft=1\n");
    EXPECT_EQ(readFile(roaming("Verdane/Dairy/settings.ini")), "[GENERAL]\nprintscale=90\n");
    EXPECT_EQ(readFile(roaming("Verdane/Dairy/Backup/Farm 1.bak")), "one");
    EXPECT_EQ(readFile(roaming("Verdane/Dairy/Backup/FARM2.BAK")), "two");
    EXPECT_FALSE(fs::exists(roaming("Verdane/Dairy/Backup/notes.txt")));
    EXPECT_FALSE(fs::exists(roaming("Verdane/Dairy/other.ini")));

    // Once the new folder exists, newer files of the old one are never copied again.
    folder.write("config/" + old + "settings.ini", "[GENERAL]\nprintscale=50\n");
    folder.write("config/" + old + "Backup/Farm 3.bak", "three");
    const TProductInfo second;
    EXPECT_EQ(readFile(roaming("Verdane/Dairy/settings.ini")), "[GENERAL]\nprintscale=90\n");
    EXPECT_FALSE(fs::exists(roaming("Verdane/Dairy/Backup/Farm 3.bak")));
}

TEST_F(ProductInfoTest, ExistingFolderIsNeverFilledFromTheEarlierEdition) {
    const std::string old = std::string("Verdane/") + TProductInfo::PreviousShortName + "/";
    folder.write("config/" + old + "settings.ini", "[GENERAL]\nprintscale=90\n");
    // The folder's existence alone decides: even an empty one stops the copying.
    folder.makeFolder("config/Verdane/Dairy");
    const TProductInfo info;
    EXPECT_FALSE(fs::exists(roaming("Verdane/Dairy/settings.ini")));
    EXPECT_FALSE(fs::exists(roaming("Verdane/Dairy/Backup")));
}

TEST_F(ProductInfoTest, VersionTexts) {
    struct Row {
        const char* name;
        ExecutableVersion exe;
        std::int16_t fileVersion;
        const char* version;
        const char* build;
    };
    // The file version gives the first three parts: 6605 splits into 6, 6 and 05, shown as
    // "6.6.5". The last part is the executable's four numbers written together: 8, 0, 2, 11 become
    // 80211, and 1, 0, 0, 0 become 1000. The build number is the undivided file version followed
    // by that last part: 6605 and 80211 give "660580211".
    const Row rows[] = {
        {"this build", {8, 0, 2, 11}, 8002, "8.0.2.80211", "800280211"},
        {"first version", {1, 0, 0, 0}, 8002, "8.0.2.1000", "80021000"},
        {"old-format save", {8, 0, 2, 11}, 6605, "6.6.5.80211", "660580211"},
        {"two-digit release", {8, 0, 2, 11}, 8012, "8.0.12.80211", "801280211"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Both guards end with each pass, so no row sees the values of the one before.
        const ExecutableOverride exe(folder / "VerdaneDairy", row.exe);
        const WriteFileVersionGuard fileVersion(row.fileVersion);
        EXPECT_EQ(GetVersionString(), row.version);
        EXPECT_EQ(GetDisplayVersion(), row.version);
        EXPECT_EQ(GetBuildNumber(), row.build);
        EXPECT_EQ(GetProductVersion(), std::string("Verdane Dairy ") + row.version);
    }
    // The fixture's executable is in force again after the loop. Its own four numbers appear here,
    // independent of the file version.
    EXPECT_EQ(GetExeVersion(), "8.0.2.11");
}

TEST_F(ProductInfoTest, ExeDirKeepsItsSeparator) {
    // Unlike TProductInfo::ExeDir, this text ends with a separator, so a file name can be appended
    // directly.
    EXPECT_EQ(GetExeDir(), folder / "opt/Verdane Dairy/");
    // A path without a folder part gives an empty text, not a lone separator.
    const ExecutableOverride bare("VerdaneDairy", {8, 0, 2, 11});
    EXPECT_EQ(GetExeDir(), "");
}

TEST_F(ProductInfoTest, LocalFolders) {
    const EnvironmentGuard tmpdir("TMPDIR", folder.path());
    EXPECT_EQ(GetLocalAppDir(), folder / "data/Verdane");
    EXPECT_EQ(GetLocalTempDir(), folder.path());
    EXPECT_EQ(GetSpecialFolder(SpecialFolder::RoamingAppData), folder / "config");
    EXPECT_EQ(GetSpecialFolder(SpecialFolder::LocalAppData), folder / "data");
}

TEST_F(ProductInfoTest, IniDirPrefersTheFolderBesideTheProgram) {
    // The parent must exist first, because GetIniDir creates only the last folder of the path it
    // returns.
    folder.makeFolder("config");
    EXPECT_EQ(GetIniDir(), roaming("Verdane"));
    EXPECT_TRUE(fs::is_directory(roaming("Verdane")));
    // Even an empty "ini" folder is preferred.
    folder.makeFolder("opt/Verdane Dairy/ini");
    EXPECT_EQ(GetIniDir(), folder / "opt/Verdane Dairy/ini");
}

TEST_F(ProductInfoTest, InstalledProgramFindsItsModuleAndDataUnderTheInstallation) {
    const ExecutableOverride installed(folder / "usr/bin/VerdaneDairy", {8, 0, 2, 11});
    // Both paths are relative to the executable's folder: from usr/bin, "../libexec/verdanedairy"
    // leads to usr/libexec/verdanedairy.
    const InstalledFolders layout("../libexec/verdanedairy", "../share/verdanedairy");
    // Without the installed module folder the program runs from a build tree.
    EXPECT_EQ(GetModuleDir(), folder / "usr/bin/");
    EXPECT_EQ(GetDataDir(), folder / "usr/bin/");
    folder.makeFolder("usr/libexec/verdanedairy");
    EXPECT_EQ(GetModuleDir(), folder / "usr/libexec/verdanedairy/");
    // The data folder has not been made at this point; the module folder's existence switches both
    // answers to the installed layout.
    EXPECT_EQ(GetDataDir(), folder / "usr/share/verdanedairy/");
    EXPECT_EQ(GetExeDir(), folder / "usr/bin/");
    // The ini folder among the data, once it exists.
    folder.makeFolder("config");
    EXPECT_EQ(GetIniDir(), roaming("Verdane"));
    folder.makeFolder("usr/share/verdanedairy/ini");
    EXPECT_EQ(GetIniDir(), folder / "usr/share/verdanedairy/ini");
    {
        // A registration restores the one before it.
        const InstalledFolders other("../lib64/other", "../data");
        // usr/lib64/other does not exist, so the inner registration falls back to the program's
        // own folder.
        EXPECT_EQ(GetModuleDir(), folder / "usr/bin/");
    }
    EXPECT_EQ(GetModuleDir(), folder / "usr/libexec/verdanedairy/");
}

TEST_F(ProductInfoTest, WithoutInstalledFoldersEverythingIsBesideTheProgram) {
    // This folder sits where an installed module folder would, but without a registration it is
    // ignored.
    folder.makeFolder("opt/libexec/verdanedairy");
    EXPECT_EQ(GetModuleDir(), folder / "opt/Verdane Dairy/");
    EXPECT_EQ(GetDataDir(), folder / "opt/Verdane Dairy/");
}

TEST_F(ProductInfoTest, IniDirCreatesOnlyOneLevel) {
    // The path is returned even though the folder could not be made for want of its parent.
    EXPECT_EQ(GetIniDir(), roaming("Verdane"));
    EXPECT_FALSE(fs::exists(folder / "config"));
}

}  // namespace
}  // namespace verdane
