// The main window's farm commands in the window program: the Scenario menu's farm items as
// menu actions, and the Qt input box of the farm commands.
#include "../FVerdaneMainTestSupport.h"
#include "console/UGenerator.h"
#include "farm/Blocks.h"
#include "farm/CloudInfo.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "platform/qt/Fonts.h"
#include "shell/qt/FVerdaneMainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QInputDialog>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

namespace verdane::test {
namespace {

// Opens the main window on demand and leaves the farms to each test. Fonts are installed once,
// before the first window of the suite is made.
class MainWindowFarmTest : public MainFormTest {
protected:
    static void SetUpTestSuite() { installFonts(); }

    FVerdaneMainWindow& show() {
        TConsoleParams params;
        m_window = ShowMainWindow({}, params);
        // Stopped so that the delayed start-up work cannot run in the middle of a test that
        // processes events.
        m_window->StartTimer().stop();
        return *m_window;
    }
    // The window is destroyed here, before the base fixture takes down what the window uses.
    ~MainWindowFarmTest() override { m_window.reset(); }

    std::unique_ptr<FVerdaneMainWindow> m_window;
};

// The action of a menu by its text, without the shortcut column.
QAction* farmMenuAction(QMenu& menu, const QString& text) {
    // Qt keeps the shortcut after a tab in the action's text, so the part before the first tab is
    // compared. Of several equal texts the first one wins, and no match gives null.
    for (QAction* action : menu.actions())
        if (action->text().split('\t').value(0) == text) return action;
    return nullptr;
}

TEST_F(MainWindowFarmTest, TheScenarioMenusFarmActionsSwitchTheCurrentFarm) {
    FVerdaneMainWindow& window = show();
    TFarm& north = addFarm("North");
    TFarm& south = addFarm("South");
    // Gives a known starting point: North is current and so carries the check mark.
    root().SetCurrent(&north);
    QMenu& scenarios = *window.TopMenu("mnuScenarios");

    // Sending the signal by hand brings the menu's actions up to date without putting it on
    // screen.
    emit scenarios.aboutToShow();
    QAction* northAction = farmMenuAction(scenarios, "North");
    QAction* southAction = farmMenuAction(scenarios, "South");
    ASSERT_NE(northAction, nullptr);
    ASSERT_NE(southAction, nullptr);
    EXPECT_TRUE(northAction->isChecked());
    EXPECT_FALSE(southAction->isChecked());
    EXPECT_TRUE(southAction->isEnabled());

    // The second of the entries without a name runs its own farm's command.
    southAction->trigger();
    EXPECT_EQ(root().Current(), &south);

    // The marks are brought up to date when the menu is about to show, so the signal is sent again
    // and the actions are looked up afresh instead of reusing the earlier pointers.
    emit scenarios.aboutToShow();
    EXPECT_FALSE(farmMenuAction(scenarios, "North")->isChecked());
    EXPECT_TRUE(farmMenuAction(scenarios, "South")->isChecked());
}

TEST_F(MainWindowFarmTest, TheDadoradezaSubmenuOffersBothResetsAndTheImportWithAFarmOpen) {
    FVerdaneMainWindow& window = show();
    TFarm& farm = addFarm("North");
    // Two different non-zero values, so that a reset to 0 is visible and a reset of the wrong one
    // would be noticed.
    farm.Cloud().SetPaddocksUpdated(46005.5);
    farm.Cloud().SetCoversUpdated(46006.5);
    QMenu& tools = *window.TopMenu("mnuTools");
    emit tools.aboutToShow();
    QAction* dado = farmMenuAction(tools, "Dadoradeza");
    ASSERT_NE(dado, nullptr);
    ASSERT_NE(dado->menu(), nullptr);
    QMenu& resets = *dado->menu();
    // The submenu has its own signal; the one sent to the Tools menu does not cover it.
    emit resets.aboutToShow();
    QAction* paddocks = farmMenuAction(resets, "Reset Paddocks");
    QAction* covers = farmMenuAction(resets, "Reset Covers");
    ASSERT_NE(paddocks, nullptr);
    ASSERT_NE(covers, nullptr);
    EXPECT_TRUE(paddocks->isEnabled());
    EXPECT_TRUE(covers->isEnabled());
    paddocks->trigger();
    EXPECT_EQ(farm.Cloud().PaddocksUpdated(), 0.0);
    // Resetting the paddocks leaves the covers' value untouched until its own command runs.
    EXPECT_EQ(farm.Cloud().CoversUpdated(), 46006.5);
    covers->trigger();
    EXPECT_EQ(farm.Cloud().CoversUpdated(), 0.0);

    // Shown, the submenu rebuilds its actions: the import is looked up once it shows.
    resets.popup(QPoint(0, 0));
    QCoreApplication::processEvents();
    QAction* import = farmMenuAction(resets, "Import Paddocks and Covers");
    ASSERT_NE(import, nullptr);
    EXPECT_TRUE(import->isEnabled());
    // An action without a tool tip of its own reports its text, so equality shows that none was
    // set.
    EXPECT_EQ(import->toolTip(), import->text()) << "no hint of its own";
    // A menu gives an action a place once it is laid out, so a non-empty rectangle shows that the
    // entry really appears in the open submenu.
    const QRect place = resets.actionGeometry(import);
    EXPECT_FALSE(place.isEmpty());
    EXPECT_FALSE(resets.grab(place).isNull());
    resets.hide();
}

TEST_F(MainWindowFarmTest, FlattenCoverAsksThroughTheQtInputBox) {
    FVerdaneMainWindow& window = show();
    TFarm& farm = *root().AddFarm();
    // The generated farm provides the blocks and paddocks that the command changes.
    TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
    bool asked = false;
    // Queued before the command runs, because the input box is modal and holds up the test. The
    // function runs inside the box's own event loop, enters the value and closes it.
    QTimer::singleShot(0, [&asked] {
        auto* box = dynamic_cast<QInputDialog*>(QApplication::activeModalWidget());
        // A failed assertion leaves just this function, so asked stays false and the check after
        // the command fails too.
        ASSERT_NE(box, nullptr);
        asked = true;
        EXPECT_EQ(box->windowTitle().toStdString(), "Flatten Cover");
        box->setTextValue("1800");
        box->accept();
    });

    TMainMenuItem& flatten = window.Form().MainMenu1.Item("itmFlattenCover");
    // Returns when the box has been accepted, so the covers can be read straight afterwards.
    flatten.OnClick(flatten);

    EXPECT_TRUE(asked);
    TPastoralBlockList& blocks = farm.Plan()->Blocks().PastoralList();
    // These counts are asserted so that reading index 0 below cannot go past an empty list.
    ASSERT_GT(blocks.Count(), 0);
    ASSERT_GT(blocks.GetBlock(0)->Paddocks().Count(), 0);
    // The typed text "1800" arrives as the initial cover of the first paddock, compared as a float
    // within rounding.
    EXPECT_FLOAT_EQ(blocks.GetBlock(0)->Paddocks().GetPaddock(0)->InitialCover(), 1800.0f);
}

}  // namespace
}  // namespace verdane::test
