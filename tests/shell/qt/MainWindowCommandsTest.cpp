/*
 * Drives commands through the real main window: menu items, the status box, the align box, the
 * "learn more" label and remote support. A test first puts its dialog makers or settings in place,
 * as the window picks them up when it is built, then calls show() and, for menu commands, open(),
 * and looks up the action by object name. Results are read from the model, from the action log or
 * from the pixels of a grabbed menu. The remote support fixture adds its own settings store, which
 * has to stay alive until the window is gone.
 */
#include "shell/qt/MainWindowCommands.h"

#include "../../controls/ControlsTestSupport.h"
#include "../FVerdaneMainTestSupport.h"
#include "Common/ProductInfo.h"
#include "Common/SecretStore.h"
#include "farm/ActionLog.h"
#include "farm/Plan.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/qt/Fonts.h"
#include "shell/FrameTreeView.h"
#include "shell/MainDialogs.h"
#include "shell/qt/FVerdaneMainWindow.h"
#include "shell/qt/StatusBox.h"
#include "shell/qt/WindowProgram.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace verdane::test {
namespace {

using verdane::testing_support::pixel;

constexpr TColor CommandsFuchsia = RGB(255, 0, 255);
constexpr TColor CommandsPaleBlue = RGB(128, 128, 192);

// The child processes of this process, over all its threads.
int commandsChildProcessCount() {
    // Adds up the "children" files of all threads, since Linux lists a child under the thread that
    // started it. If the task folder cannot be opened, the result is 0.
    int count = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream children(task.path() / "children");
        std::string pid;
        while (children >> pid) ++count;
    }
    return count;
}

// A help pane that keeps its page and visibility.
class CommandsHelpPane : public THelpPane {
public:
    // The page and visibility are plain public fields, so a test can read what the window set
    // without a real help view.
    std::string HelpPage() const override { return page; }
    void SetHelpPage(const std::string& value) override { page = value; }
    bool Visible() const override { return visible; }
    void SetVisible(bool on) override { visible = on; }

    std::string page;
    bool visible = false;
};

class MainWindowCommandsTest : public MainFormTest {
protected:
    // Runs once before the first test of the suite, ahead of any window that needs the fonts.
    static void SetUpTestSuite() { installFonts(); }
    // The window goes while the base fixture and its model are still alive.
    ~MainWindowCommandsTest() override { m_window.reset(); }

    // Stops the start timer at once, so that its timeout cannot fire when a test processes events.
    // The reference stays valid until the fixture resets m_window or show() is called again.
    FVerdaneMainWindow& show() {
        m_window = ShowMainWindow({}, TConsoleParams());
        m_window->StartTimer().stop();
        return *m_window;
    }
    // The menu as it opens: rebuilt from its data, then marked for drawing.
    QMenu& open(const std::string& name) {
        // The name must be that of an existing top menu, since the pointer is dereferenced
        // unchecked. The signal stands in for a popup, so nothing appears on screen.
        QMenu& menu = *m_window->TopMenu(name);
        emit menu.aboutToShow();
        return menu;
    }
    // Returns null if no entry has that name. Look actions up after open(), because opening
    // rebuilds the entries.
    static QAction* action(QMenu& menu, const char* name) {
        for (QAction* entry : menu.actions())
            if (entry->objectName() == name) return entry;
        return nullptr;
    }
    // Counts exact matches, so blended edge pixels of the lettering are left out; the tests
    // therefore ask for more than 20 pixels and not for a precise number.
    static int itemPixels(QMenu& menu, const QImage& image, QAction& entry, TColor color) {
        const QRect rect = menu.actionGeometry(&entry);
        int count = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (pixel(image, x, y) == color) ++count;
        return count;
    }
    // Cuts off everything up to and including the session ID and the space after it: with ID "7",
    // the line "x 7 Run Teamviewer" gives "Run Teamviewer". A line without the ID comes back
    // whole.
    std::string lastLogged() {
        const std::string line = m_scope.root().ActionLog().GetRecentLogItem(1);
        const std::string stamp = m_scope.root().ActionLog().SessionID() + " ";
        const std::size_t at = line.find(stamp);
        return at == std::string::npos ? line : line.substr(at + stamp.size());
    }

    std::unique_ptr<FVerdaneMainWindow> m_window;
};

TEST_F(MainWindowCommandsTest, TheWindowsMenusDrawDiagnosticItemsFuchsiaAndPaleBlueWhenDisabled) {
    // Empty makers leave the survey without a form, which disables its item and gives the test one
    // enabled and one disabled diagnostic item. The scope has to exist before the window is built.
    MainDialogsScope none{TMainDialogMakers{}};
    show();
    QMenu& support = open("mnuSupport");
    QAction* forceError = action(support, "itmForceError");
    QAction* survey = action(support, "itmNetPromoterScore");
    QAction* about = action(support, "itmAbout");
    ASSERT_TRUE(forceError && survey && about);
    ASSERT_TRUE(forceError->isEnabled());
    ASSERT_FALSE(survey->isEnabled()) << "the survey's form is not built";
    EXPECT_EQ(survey->toolTip().toStdString(),
              "The feedback survey is not available in this version.");
    EXPECT_TRUE(support.toolTipsVisible());

    // The menu was never popped up, so it needs its size before it is grabbed.
    support.adjustSize();
    const QImage image = support.grab().toImage();
    EXPECT_GT(itemPixels(support, image, *forceError, CommandsFuchsia), 20);
    EXPECT_EQ(itemPixels(support, image, *forceError, CommandsPaleBlue), 0);
    EXPECT_GT(itemPixels(support, image, *survey, CommandsPaleBlue), 20);
    EXPECT_EQ(itemPixels(support, image, *survey, CommandsFuchsia), 0);
    // About is an ordinary item and serves as the control: the fuchsia must not spread to it.
    EXPECT_EQ(itemPixels(support, image, *about, CommandsFuchsia), 0);
}

TEST_F(MainWindowCommandsTest, ForceErrorFromTheMenuReachesTheHookOnce) {
    show();
    QMenu& support = open("mnuSupport");
    QAction* forceError = action(support, "itmForceError");
    ASSERT_NE(forceError, nullptr);
    DeliverLogged([&] {
        forceError->trigger();
        return true;
    });
    // The text has to arrive in both places, the log and the messages; the one-element list shows
    // that it was reported once.
    EXPECT_EQ(lastLogged(), "Force Error: an object that does not exist was accessed.");
    EXPECT_EQ(
        messages,
        (std::vector<std::string>{"Force Error: an object that does not exist was accessed."}));
}

TEST_F(MainWindowCommandsTest, TheStatusBoxClickRunsTheModelAndTheAlignBoxAlignsTheYears) {
    FVerdaneMainWindow& window = show();
    TFarm& farm = *root().AddFarm();
    TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
    window.Form().Tree().Sel().SetSelObject(&farm);
    TModelPeriodList& periods = farm.Plan()->ModelPeriods().AllUnits();
    // Touched just before the click, so that Intact() afterwards speaks for the run the click
    // started and not for an earlier state.
    periods.Touch();
    TStatusBox& box = window.StatusBoxWidget();
    // The handler is called directly, without a mouse event, so it must be set first.
    ASSERT_TRUE(box.OnClick);
    box.OnClick(box);
    EXPECT_TRUE(periods.Intact());
    EXPECT_TRUE(box.Status().Farm().Intact());
    EXPECT_EQ(box.Status().Farm().Feasible(), periods.Display().Feasible());

    auto* align = window.findChild<QCheckBox*>("cbxAlign");
    ASSERT_NE(align, nullptr);
    // A click toggles the box, so the false start makes the true below its effect.
    ASSERT_FALSE(root().AlignYears());
    align->click();
    EXPECT_TRUE(root().AlignYears());
}

TEST_F(MainWindowCommandsTest, LearnMoreOpensTheUnstablePageInTheHelpPane) {
    CommandsHelpPane* pane = nullptr;
    TMainDialogMakers makers;
    // The maker hands over ownership and keeps a raw pointer for the checks, valid as long as the
    // window side keeps the pane. It stays null until the maker is called, so the check after
    // show() proves that building the window called it.
    makers.HelpPane = [&pane] {
        auto made = std::make_unique<CommandsHelpPane>();
        pane = made.get();
        return made;
    };
    MainDialogsScope scope{std::move(makers)};
    FVerdaneMainWindow& window = show();
    ASSERT_NE(pane, nullptr);
    QWidget* learnMore = window.WidgetOf("Label2");
    ASSERT_NE(learnMore, nullptr);
    // A release without a press is enough to trigger the label. The left button is the one that
    // changed, while the set of held buttons is already empty, as Qt reports it on a release.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2),
                        learnMore->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(learnMore, &release);
    EXPECT_TRUE(pane->visible);
    EXPECT_EQ(pane->page, "unstable");
    EXPECT_TRUE(window.Form().btnHelp1.Down());
}

// Remote support with a download page set in the machine-wide settings file beside the
// executable, and the tool planted where it used to be started from.
class MainWindowRemoteSupportTest : public MainWindowCommandsTest {
protected:
    // The store reads its machine-wide settings from the exe folder, so the file is written before
    // the store is built. The override refers to the store and is therefore made last.
    MainWindowRemoteSupportTest() {
        m_folder.makeFolder("machine/app");
        m_folder.makeFolder("machine/exe");
        m_folder.write("machine/exe/settings.ini",
                       "[GENERAL]\nremotesupportpage=https://support.example.org/dl\n");
        m_store = std::make_unique<TVerdanePersist>(
            m_folder / "machine/app", m_folder / "machine/exe",
            std::make_unique<UserFileSecretStore>(m_folder / "machine/app/secrets"));
        m_storeScope = std::make_unique<VerdanePersistOverride>(*m_store);
    }
    // The window lives in the base class and would otherwise be destroyed after this class's
    // members, outliving the settings it was built with. The override then goes before the store
    // it refers to.
    ~MainWindowRemoteSupportTest() override {
        m_window.reset();
        m_storeScope.reset();
    }
    // Plants a script that creates the marker file if anything runs it, and makes it executable
    // for the owner.
    std::string plant(const std::string& path) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path) << "#!/bin/sh\ntouch " << marker << "\n";
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        return path;
    }

    std::unique_ptr<TVerdanePersist> m_store;
    std::unique_ptr<VerdanePersistOverride> m_storeScope;
    std::string marker = m_folder / "ran";
};

TEST_F(MainWindowRemoteSupportTest, TheItemStartsNoProcessEvenWithTheToolPlanted) {
    // Tests for a prefix; a temp folder elsewhere ends the test before a script is written.
    ASSERT_EQ(GetLocalTempDir().rfind(m_folder / "tmp", 0), 0u)
        << "plants stay in the scratch folder";
    plant(GetLocalTempDir() + "/TeamViewer/TeamViewer.exe");
    plant(GetExeDir() + "TeamViewer_Setup.exe");
    show();
    QMenu& support = open("mnuSupport");
    QAction* remote = action(support, "itmRunTeamViewer");
    ASSERT_NE(remote, nullptr);
    ASSERT_TRUE(remote->isEnabled());
    // Taken with the window already up, so processes started while it was built do not count.
    const int before = commandsChildProcessCount();
    remote->trigger();
    QApplication::processEvents();
    EXPECT_EQ(commandsChildProcessCount(), before);
    EXPECT_FALSE(std::filesystem::exists(marker));
    // The log entry shows that the command did run; without it, an item that did nothing would
    // pass the checks above.
    EXPECT_EQ(lastLogged(), "Run Teamviewer");
}

}  // namespace
}  // namespace verdane::test
