#include "shell/qt/FVerdaneMainWindow.h"

#include "../../controls/ControlsTestSupport.h"
#include "../FVerdaneMainTestSupport.h"
#include "farm/OpenFarmList.h"
#include "platform/qt/Fonts.h"
#include "shell/FrameTreeView.h"
#include "shell/qt/FrameTreeViewWidget.h"
#include "shell/qt/StatusBox.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace verdane::test {

namespace {

using verdane::testing_support::pixel;

// The actions of a menu by object name.
QAction* mainWindowAction(QMenu& menu, const char* name) {
    for (QAction* action : menu.actions())
        if (action->objectName() == name ||
            (action->menu() && action->menu()->objectName() == name))
            return action;
    return nullptr;
}

}  // namespace

class MainWindowTest : public MainFormTest {
protected:
    static void SetUpTestSuite() { installFonts(); }

    FVerdaneMainWindow& show(const std::vector<std::string>& arguments = {}) {
        TConsoleParams params;
        params.Fill(arguments);
        m_window = ShowMainWindow(arguments, params);
        return *m_window;
    }
    ~MainWindowTest() override { m_window.reset(); }

    std::unique_ptr<FVerdaneMainWindow> m_window;
};

TEST_F(MainWindowTest, ShownWindowHasItsCaptionMenusAndStartTimer) {
    FVerdaneMainWindow& window = show();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle().toStdString(), "Verdane Dairy");
    EXPECT_TRUE(window.TopMenu("mnuScenarios")->menuAction()->isVisible());
    EXPECT_TRUE(window.TopMenu("mnuLocal")->menuAction()->isVisible());
    EXPECT_EQ(window.TopMenu("mnuSupport")->title().toStdString(), "Support");
    EXPECT_TRUE(window.StartTimer().isActive());
    EXPECT_EQ(window.StartTimer().interval(), 100);
    window.StartTimer().stop();

    // The tree fills its column, the page menu its panel.
    QWidget* left = window.WidgetOf("pnlLeft");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(window.TreeWidget().parentWidget(), left);
    EXPECT_EQ(window.TreeWidget().geometry(), QRect(0, 0, left->width(), left->height()));
    EXPECT_EQ(left->width(), 240);
    EXPECT_EQ(window.WidgetOf("pnlToolBar11")->height(), 30);
    EXPECT_EQ(window.WidgetOf("btnHelp1")->size(), QSize(80, 28));
}

TEST_F(MainWindowTest, MenusAreBuiltFromTheirDataWhenTheyOpen) {
    FVerdaneMainWindow& window = show();
    window.StartTimer().stop();
    QMenu& file = *window.TopMenu("mnuFile");
    emit file.aboutToShow();
    QAction* save = mainWindowAction(file, "itmSave");
    ASSERT_NE(save, nullptr);
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(save->text().split('\t').value(0).toStdString(), "Save");
    EXPECT_FALSE(save->text().split('\t').value(1).isEmpty());
    QAction* reopen = mainWindowAction(file, "itmFileReopen");
    ASSERT_NE(reopen, nullptr);
    EXPECT_FALSE(reopen->isEnabled());
    EXPECT_EQ(mainWindowAction(file, "itmNew"), nullptr);
    QAction* exit = mainWindowAction(file, "itmExit");
    ASSERT_NE(exit, nullptr);
    EXPECT_TRUE(exit->isEnabled());
    // Settings has no command yet.
    EXPECT_FALSE(mainWindowAction(file, "itmSettings")->isEnabled());

    QMenu& support = *window.TopMenu("mnuSupport");
    emit support.aboutToShow();
    EXPECT_EQ(mainWindowAction(support, "itmAbout")->text().toStdString(), "About Verdane Dairy");
    EXPECT_EQ(mainWindowAction(support, "itmTerms"), nullptr);
}

TEST_F(MainWindowTest, EveryShortcutHasAWindowActionAndHiddenOnesRun) {
    FVerdaneMainWindow& window = show();
    window.StartTimer().stop();
    for (const std::string& key : window.Form().MainMenu1.ShortCuts()) {
        SCOPED_TRACE(key);
        QAction* action = window.ShortCutAction(key);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->shortcut(), QKeySequence::fromString(QString::fromStdString(key)));
        EXPECT_TRUE(window.actions().contains(action));
    }
    int touched = 0;
    TMainMenuItem& touch = window.Form().MainMenu1.Item("itmTouch");
    ASSERT_FALSE(touch.Visible);
    touch.OnClick = [&touched](TMainMenuItem&) { ++touched; };
    window.ShortCutAction("Ctrl+T")->trigger();
    EXPECT_EQ(touched, 1);
}

TEST_F(MainWindowTest, StartUpWithSystemTwoShowsTheFarmInTheTreeAndTheCaption) {
    const std::string file = writeSystemTwo("farms/System 2.vdnd");
    FVerdaneMainWindow& window = show({file});
    window.StartTimer().stop();
    window.Form().FormShowTimer();
    m_clock.advance(2000);
    ASSERT_EQ(root().Farms().Count(), 1);
    EXPECT_EQ(window.windowTitle().toStdString(), "Verdane Dairy - System 2.vdnd");
    QTreeWidget& tree = window.TreeWidget().TreeView1();
    ASSERT_GE(tree.topLevelItemCount(), 1);
    EXPECT_EQ(tree.topLevelItem(0)->text(0).toStdString(),
              root().Farms().GetFarm(0)->NamePlusScenario());
    EXPECT_TRUE(window.StatusBoxWidget().isVisible());
    EXPECT_FALSE(window.WidgetOf("btnSave1")->isEnabled());

    const QImage image = window.grab().toImage();
    const QPoint offline = window.WidgetOf("pnlOffline")->mapTo(&window, QPoint(5, 5));
    EXPECT_EQ(pixel(image, offline.x(), offline.y()), RGB(255, 172, 89));
    EXPECT_TRUE(window.close());
}

TEST_F(MainWindowTest, ThreeArgumentsMakeTheWindowWithoutShowingIt) {
    FVerdaneMainWindow& window = show({"a", "b", "c"});
    EXPECT_FALSE(window.FormShown());
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.StartTimer().isActive());
    EXPECT_TRUE(AutoTest());
}

}  // namespace verdane::test
