/*
 * Runs the support commands: remote support, going offline, the forced error, the about box, print
 * preview, the status box, updates and the survey. Remote support prefers an installer in the
 * program's folder, falls back to the configured page and otherwise opens nothing. Its settings
 * come from a machine-wide ini text that the fixtures hand down through their constructors, so
 * each variation is a small derived class. The site records opened addresses, opened documents and
 * window calls instead of carrying them out.
 */
#include "shell/MainSupportCommands.h"

#include "Common/ProductInfo.h"
#include "MainCommandTestSupport.h"
#include "cloud/CloudData.h"
#include "console/UGenerator.h"
#include "farm/Plan.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

class MainSupportCommandsTest : public MainCommandTest {
protected:
    // The ini text goes to the base constructor, so a test that needs other settings has to derive
    // a fixture and cannot change them in its body.
    explicit MainSupportCommandsTest(const std::string& machineIni = {})
        : MainCommandTest(machineIni) {}
    TMainSupportCommands commands{site};
};

class RemoteSupportPageTest : public MainSupportCommandsTest {
protected:
    RemoteSupportPageTest()
        : MainSupportCommandsTest(
              "[GENERAL]\nremotesupportpage=https://support.example.org/download\n") {}
};

TEST_F(RemoteSupportPageTest, RemoteSupportOnlyOpensTheDownloadPageFromTheMachineWideFile) {
    EXPECT_EQ(RemoteSupportPage(), "https://support.example.org/download");
    commands.itmRunTeamViewerClick();
    EXPECT_EQ(site.openedURLs, (std::vector<std::string>{"https://support.example.org/download"}));
    EXPECT_EQ(lastLogged(), "Run Teamviewer");
}

TEST(RemoteSupportAddress, OnlyWebAddressesAreOpened) {
    struct Case {
        const char* name;
        const char* setting;
        const char* page;
    };
    // An address with http or https comes back unchanged. A plain path and a file address count as
    // no page, just like an empty setting.
    const Case cases[] = {{"none", "", ""},
                          {"https", "https://a.example/x", "https://a.example/x"},
                          {"http", "http://a.example/x", "http://a.example/x"},
                          {"a program", "/tmp/TeamViewer/TeamViewer.exe", ""},
                          {"a file address", "file:///tmp/setup.exe", ""}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Folder and settings are made anew for each row so that no row sees the page of the one
        // before.
        verdane::testing::ScratchFolder folder;
        CommandSettings settings(folder,
                                 std::string("[GENERAL]\nremotesupportpage=") + row.setting + "\n");
        EXPECT_EQ(RemoteSupportPage(), row.page);
    }
}

// Remote support with the tool's installer and a tool planted in the temporary folder, which
// never runs: the installer in the program's folder is opened, the page only without it.
class RemoteSupportInstallerTest : public MainSupportCommandsTest {
protected:
    // An empty installerSetting leaves the key out of the ini text altogether, so the default
    // installer name applies.
    explicit RemoteSupportInstallerTest(const std::string& installerSetting = {})
        : MainSupportCommandsTest(
              "[GENERAL]\nremotesupportpage=https://support.example.org/download\n" +
              (installerSetting.empty() ? std::string()
                                        : "remotesupportinstaller=" + installerSetting + "\n")),
          m_temp("TMPDIR", m_folder.makeFolder("temp")) {
        m_folder.makeFolder("temp/TeamViewer");
        m_folder.write("temp/TeamViewer/TeamViewer.exe", "planted");
    }
    // Creates the file under bin and returns the path the command should open. The two agree only
    // while GetDataDir() is that bin folder, which the first test asserts before it relies on this
    // helper.
    std::string inProgramFolder(const std::string& name) {
        m_folder.write("bin/" + name, "installer");
        return GetDataDir() + name;
    }
    // Its initialiser uses m_folder, which belongs to a base class and therefore exists already.
    // The temporary folder is in place before a test body runs.
    verdane::testing::EnvironmentGuard m_temp;
};

TEST_F(RemoteSupportInstallerTest, TheInstallerInTheProgramsFolderIsOpenedBeforeThePage) {
    ASSERT_EQ(GetDataDir(), m_folder / "bin/");
    commands.itmRunTeamViewerClick();
    EXPECT_TRUE(site.openedDocuments.empty()) << "no installer yet, and the planted tool never";
    EXPECT_EQ(site.openedURLs, (std::vector<std::string>{"https://support.example.org/download"}));

    // The first click found no installer and went to the page. Creating the file between the
    // clicks changes the choice, so the lookup happens at each click.
    const std::string installer = inProgramFolder(DefaultRemoteSupportInstaller);
    EXPECT_EQ(RemoteSupportInstaller(), installer);
    commands.itmRunTeamViewerClick();
    EXPECT_EQ(site.openedDocuments, (std::vector<std::string>{installer}));
    // Still the one address of the first click: the installer replaces the page and is not opened
    // in addition to it.
    EXPECT_EQ(site.openedURLs.size(), 1u);
    EXPECT_EQ(lastLogged(), "Run Teamviewer");
}

class NamedInstallerTest : public RemoteSupportInstallerTest {
protected:
    NamedInstallerTest() : RemoteSupportInstallerTest("support-setup.run") {}
};

TEST_F(NamedInstallerTest, TheSettingNamesTheInstaller) {
    // Both installers exist, so the result shows that the configured name wins over the default
    // and is not merely the one file found.
    inProgramFolder(DefaultRemoteSupportInstaller);
    const std::string named = inProgramFolder("support-setup.run");
    commands.itmRunTeamViewerClick();
    EXPECT_EQ(site.openedDocuments, (std::vector<std::string>{named}));
    EXPECT_TRUE(site.openedURLs.empty());
}

TEST(RemoteSupportInstaller, ANameWithAFolderInItIsNeverOpened) {
    // Slashes, backslashes and the two dot names are all refused. The setting is a bare file name
    // within the program's folder.
    const char* const names[] = {
        "../setup.run", "/tmp/setup.run", "sub/setup.run", "..\\setup.run", ".", ".."};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        verdane::testing::ScratchFolder folder;
        folder.makeFolder("bin/sub");
        const ExecutableOverride executable(folder / "bin/VerdaneDairy", {8, 0, 2, 11});
        // Files exist where "../setup.run" and "sub/setup.run" lead from bin. The empty answer for
        // those names is thus due to the name and not to a missing file.
        folder.write("setup.run", "outside");
        folder.write("bin/sub/setup.run", "below");
        CommandSettings settings(folder,
                                 std::string("[GENERAL]\nremotesupportinstaller=") + name + "\n");
        EXPECT_EQ(RemoteSupportInstaller(), "");
    }
}

// The click is logged even when there is neither a page nor an installer to open.
TEST_F(MainSupportCommandsTest, WithoutADownloadPageRemoteSupportOpensNothing) {
    commands.itmRunTeamViewerClick();
    EXPECT_TRUE(site.openedURLs.empty());
    EXPECT_TRUE(site.openedDocuments.empty());
    EXPECT_EQ(lastLogged(), "Run Teamviewer");
}

TEST_F(MainSupportCommandsTest, GoOfflineAsksFirstAndCancelChangesNothing) {
    answer = false;
    commands.itmGoOfflineClick();
    EXPECT_EQ(questions, (std::vector<std::string>{
                             "If you click OK, this application will stop trying to connect to "
                             "the internet for the rest of this session."}));
    // The question comes before the log entry, so a cancelled command leaves no trace in the log
    // or the window.
    EXPECT_TRUE(logged().empty());
    EXPECT_TRUE(site.calls.empty());
    answer = true;
    commands.itmGoOfflineClick();
    // The confirmed command writes two entries, the command itself and then the user's choice. The
    // text is searched for, so whatever precedes it in the entry does not matter.
    EXPECT_NE(root.ActionLog().GetRecentLogItem(2).find(" Go Offline"), std::string::npos);
    EXPECT_EQ(lastLogged(), "User selected go offline");
    EXPECT_TRUE(root.Cloud().Offline());
    EXPECT_EQ(site.calls, (std::vector<std::string>{"RefreshControls"}));
}

TEST_F(MainSupportCommandsTest, ForceErrorRaisesAnErrorThatTheHookLogsAndShowsOnce) {
    // The error has to leave the command. The catch block plays the part of the application's
    // hook, and one log entry with one message means the command itself reported nothing
    // beforehand.
    try {
        commands.itmForceErrorClick();
        FAIL() << "Force Error returned";
    } catch (const Error& error) {
        root.ActionLog().LogException(error);
    }
    EXPECT_EQ(logged().size(), 1u);
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(MainSupportCommandsTest, AboutAndPrintPreviewReachTheWindow) {
    commands.ShowAbout();
    commands.itmShowPrintQueueClick();
    EXPECT_EQ(lastLogged(), "Show About box");
    EXPECT_EQ(site.calls, (std::vector<std::string>{"ShowAboutBox", "ShowPrintPreview"}));
}

TEST_F(MainSupportCommandsTest, TheStatusBoxClickRunsTheModelOfTheCurrentPlan) {
    // Without a plan the click still refreshes the status panels and has no model to run.
    commands.pnlStatusClick();
    EXPECT_EQ(site.calls, (std::vector<std::string>{"RefreshStatusPanels"}));

    TFarm& farm = addFarm("System 2");
    TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
    TModelPeriodList& periods = farm.Plan()->ModelPeriods().AllUnits();
    // Touching the periods makes them stale and the assertion confirms it, so being intact later
    // must be the work of the click.
    periods.Touch();
    ASSERT_FALSE(periods.Intact());
    site.plan = farm.Plan();
    site.calls.clear();
    commands.pnlStatusClick();
    EXPECT_TRUE(periods.Intact());
    EXPECT_GT(periods.Count(), 0);
    EXPECT_EQ(site.calls, (std::vector<std::string>{"RefreshStatusPanels"}));
}

TEST_F(MainSupportCommandsTest, UpdatesAndTheSurveyReachTheirRegisteredForms) {
    // Declared before the scope, because the registered makers keep references to it.
    std::vector<std::string> shown;
    TMainDialogMakers makers;
    // A check from the menu passes false for startingUp and no filer.
    makers.Updates = [&shown](bool startingUp, TBrackelFiler* filer) {
        EXPECT_FALSE(startingUp);
        EXPECT_EQ(filer, nullptr);
        shown.push_back("updates");
        return false;
    };
    makers.NetPromoterScore = [&shown] { shown.push_back("survey"); };
    MainDialogsScope scope(std::move(makers));
    commands.itmUpdatesClick();
    commands.itmNetPromoterScoreClick();
    EXPECT_EQ(shown, (std::vector<std::string>{"updates", "survey"}));
    // The survey ran last, yet the latest entry is that of the updates command: the survey adds
    // none after it.
    EXPECT_EQ(lastLogged(), "Check for Updates");
}

}  // namespace
}  // namespace verdane::test
