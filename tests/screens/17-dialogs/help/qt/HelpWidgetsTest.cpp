// The help window and the docked help pane offscreen, and the pane as the main window reaches it.
#include "../../../../shell/FVerdaneMainTestSupport.h"
#include "../HelpTestSupport.h"
#include "console/UGenerator.h"
#include "controls/MenuPanelWidget.h"
#include "controls/model/MenuPanel.h"
#include "controls/model/MenuPanelItem.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "platform/qt/Fonts.h"
#include "platform/rtl/Rounding.h"
#include "screens/17-dialogs/help/qt/FrameHelpWidget.h"
#include "screens/17-dialogs/help/qt/FrmHelpDialog.h"
#include "shell/FrameDisplay.h"
#include "shell/MainDialogs.h"
#include "shell/qt/FVerdaneMainWindow.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

std::vector<std::string> helpMenuCaptions(const TMenuPanel& panel) {
    std::vector<std::string> captions;
    for (int i = 0; i < panel.Count(); ++i) captions.push_back(panel.GetItem(i).Caption());
    return captions;
}

class HelpWidgetsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { installFonts(); }
    HelpWorld world;
};

TEST_F(HelpWidgetsTest, TheHelpWindowShowsTheIndexAndTheFirstTopicsPage) {
    world.write("module/index.txt",
                "\"Cloud Farms\",\"Create a farm\",create.htm\nFiles,Save,save.htm\n");
    world.write("module/create.htm",
                "<html><head><title>Creating a farm</title></head><body>New</body></html>");
    world.write("module/save.htm", "<html><head><title>Saving</title></head></html>");
    TfrmHelpDialog dialog;
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Verdane Cloud Help");
    EXPECT_EQ(helpMenuCaptions(dialog.MenuPanel1().Panel()),
              (std::vector<std::string>{"Cloud Farms", "Files"}));
    EXPECT_EQ(helpMenuCaptions(dialog.MenuPanel2().Panel()),
              (std::vector<std::string>{"Create a farm"}));
    EXPECT_TRUE(dialog.MenuPanel1().isVisible());
    EXPECT_TRUE(dialog.MenuPanel2().isVisible());
    EXPECT_FALSE(dialog.grab().toImage().isNull());
    EXPECT_EQ(dialog.WebBrowser1().documentTitle().toStdString(), "Creating a farm");
    EXPECT_FALSE(dialog.btnClearSearch().isVisible());

    dialog.edtFilter().setText("save");
    EXPECT_TRUE(dialog.btnClearSearch().isVisible());
    EXPECT_EQ(helpMenuCaptions(dialog.MenuPanel1().Panel()), (std::vector<std::string>{"Files"}));
    EXPECT_EQ(dialog.WebBrowser1().documentTitle().toStdString(), "Saving");
    dialog.btnClearSearch().click();
    EXPECT_EQ(dialog.edtFilter().text().toStdString(), "");
    EXPECT_EQ(dialog.MenuPanel1().Panel().Count(), 2);
}

TEST_F(HelpWidgetsTest, ThePaneRendersAPageTitleAndItsIndexLook) {
    world.write("module/index.htm",
                "<html><head><title>Help index</title></head><body>Pages</body></html>");
    world.write("module/milk.htm",
                "<html><head><title>Milk solids</title></head><body>Milk</body></html>");
    TFrameHelpWidget pane;
    pane.resize(400, 500);
    pane.SetVisible(true);
    pane.SetHelpPage("milk");
    QApplication::processEvents();
    EXPECT_TRUE(pane.Visible());
    EXPECT_EQ(pane.HelpPage(), "milk");
    EXPECT_EQ(pane.WebBrowser1().documentTitle().toStdString(), "Milk solids");
    EXPECT_FALSE(pane.grab().toImage().isNull());
    EXPECT_TRUE(pane.btnIndex().isVisible());
    EXPECT_FALSE(pane.btnIndexOff().isVisible());
    EXPECT_FALSE(pane.btnBack().isVisible());
    EXPECT_TRUE(pane.btnBackOff().isVisible());
    EXPECT_FALSE(pane.edtSearch().isVisible()) << "offline";

    pane.btnIndex().click();
    QApplication::processEvents();
    EXPECT_EQ(pane.WebBrowser1().documentTitle().toStdString(), "Help index");
    EXPECT_FALSE(pane.btnIndex().isVisible());
    EXPECT_TRUE(pane.btnIndexOff().isVisible());
    EXPECT_TRUE(pane.btnBack().isVisible());

    pane.btnBack().click();
    QApplication::processEvents();
    EXPECT_EQ(pane.WebBrowser1().documentTitle().toStdString(), "Milk solids");
    EXPECT_TRUE(pane.btnForward().isVisible());
}

TEST_F(HelpWidgetsTest, TheCloseButtonCallsTheWindowsHandler) {
    TFrameHelpWidget pane;
    int closes = 0;
    pane.SetOnCloseClick([&closes] { ++closes; });
    pane.SetVisible(true);
    pane.btnClose().click();
    EXPECT_EQ(closes, 1);
}

class HelpPaneWindowTest : public MainFormTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
    ~HelpPaneWindowTest() override { m_window.reset(); }
    std::unique_ptr<FVerdaneMainWindow> m_window;
};

TEST_F(HelpPaneWindowTest, F1OnProfitAndLossShowsThePaneAtThirtyPercentOnItsPage) {
    const TMainFormItemStates states = MainFormItemStates(false, false);
    EXPECT_TRUE(states.Help.Enabled);
    EXPECT_FALSE(states.Help.Hint.has_value());

    TFarm& farm = *root().AddFarm();
    farm.SetName("System 2");
    TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
    TConsoleParams params;
    m_window = ShowMainWindow({}, params);
    m_window->StartTimer().stop();
    FVerdaneMainWindow& window = *m_window;
    window.resize(1001, 700);
    QApplication::processEvents();
    auto* pane = dynamic_cast<TFrameHelpWidget*>(window.Form().HelpPane());
    ASSERT_NE(pane, nullptr);
    EXPECT_FALSE(pane->Visible());

    window.Form().ShowObjectPage(farm, "Profit & Loss");
    for (int round = 0; round < 3; ++round) QApplication::processEvents();
    ASSERT_NE(window.Form().frameDisplay(), nullptr);
    ASSERT_EQ(window.Form().frameDisplay()->ClassType().ClassName, "TFrameProfitLoss");
    EXPECT_TRUE(window.Form().ShortCut("F1"));
    QApplication::processEvents();
    EXPECT_TRUE(pane->isVisible());
    EXPECT_EQ(pane->HelpPage(), "profitloss");
    EXPECT_EQ(pane->width(), Round(0.3 * window.width()));
    EXPECT_EQ(pane->parentWidget(), window.centralWidget());
    EXPECT_EQ(pane->geometry().right(), window.centralWidget()->width() - 1);

    pane->btnClose().click();
    QApplication::processEvents();
    EXPECT_FALSE(pane->Visible());
}

}  // namespace
}  // namespace verdane::test
