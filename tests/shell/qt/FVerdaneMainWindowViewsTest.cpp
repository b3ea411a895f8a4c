// The main window's view area offscreen: the page chosen for the tree's selection shows its
// view's widget in pnlPlot.

#include "shell/qt/FVerdaneMainWindowViews.h"

#include "../FVerdaneMainTestSupport.h"
#include "../StandInPageClass.h"
#include "Common/Calendar.h"
#include "Common/MonthCodeSeries.h"
#include "Common/UndoLog.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudData.h"
#include "controls/model/MenuPanel.h"
#include "farm/ActionLog.h"
#include "farm/ChangeTimer.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/OpenFarmList.h"
#include "farm/Plan.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "platform/qt/Fonts.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameDisplay.h"
#include "shell/FrameMenuPanel.h"
#include "shell/FrameTreeView.h"
#include "shell/qt/FVerdaneMainWindow.h"
#include "shell/qt/FrameDisplayWidget.h"

#include <QApplication>
#include <QPointer>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// A page's view of the class of its name, shown by the display view's own widget.
class WindowViewsStandIn : public TFrameDisplay {
public:
    // The class is asked for by name, so one C++ type can serve as several page classes, which the
    // tests tell apart by ClassName.
    static const TFrameDisplayClass& Class(const std::string& name) {
        return StandInPageClass<WindowViewsStandIn>(name);
    }
    explicit WindowViewsStandIn(const TFrameDisplayClass& viewClass) : m_class(viewClass) {}
    // Gives the class this view was made from, not one fixed for the C++ type.
    const TFrameDisplayClass& ClassType() const override { return m_class; }

private:
    // Only a reference is kept, so the class object has to outlive the view.
    const TFrameDisplayClass& m_class;
};

class MainWindowViewsTest : public MainFormTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
    // Members are destroyed in reverse order, so without this reset the two registrations below
    // would go while the window and its views were still alive.
    ~MainWindowViewsTest() override { m_window.reset(); }

    std::unique_ptr<FVerdaneMainWindow> m_window;
    // Both page classes are registered before a test's body runs and stay so until the fixture is
    // destroyed, so the window can find them for as long as it lives.
    FrameDisplayClassRegistration properties{WindowViewsStandIn::Class("TFrameMobProperties")};
    FrameDisplayClassRegistration dairy{WindowViewsStandIn::Class("TFrameDairy")};
};

TEST_F(MainWindowViewsTest, ASelectedMobsPageShowsItsViewWidgetInThePlotPanel) {
    const std::vector<std::string> arguments{writeFarm("farms/Hill.vdnd", "Hill")};
    TConsoleParams params;
    params.Fill(arguments);
    m_window = ShowMainWindow(arguments, params);
    FVerdaneMainWindow& window = *m_window;
    // The start-up timer's run opens the file and shows the view area.
    window.StartTimer().stop();
    window.Form().FormShowTimer();
    ASSERT_EQ(root().Farms().Count(), 1);
    TFarm& farm = *root().Farms().GetFarm(0);
    auto* enterprise = static_cast<TEnterprise*>(farm.Plan()->Enterprises().AddItem());
    TMob& mob = *enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy);
    mob.Names().SetByCode(farm.FarmCal()->Display()->Start1Code(), "Heifers");
    // The clock moves on before the mob is selected, so that the form can take in the enterprise
    // and mob just added.
    m_clock.advance(200);
    // Nothing is shown before the selection, so the widget found below is there because of it.
    EXPECT_EQ(window.Views().shownViewWidget(), nullptr);

    window.Form().Tree().Sel().SetSelObject(&mob);
    for (int round = 0; round < 3; ++round) QApplication::processEvents();
    QWidget* plot = window.WidgetOf("pnlPlot");
    ASSERT_NE(plot, nullptr);
    // A QPointer turns null when its widget is deleted, which is how the test can later ask about
    // the old widget without touching freed memory.
    QPointer<QWidget> shown = window.Views().shownViewWidget();
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(dynamic_cast<FrameDisplayWidget*>(shown.data()), nullptr);
    EXPECT_EQ(shown->parentWidget(), plot);
    EXPECT_TRUE(shown->isVisible());
    // geometry() is in the parent's coordinates and rect() starts at 0,0, so equality means that
    // the view covers the whole panel.
    EXPECT_EQ(shown->geometry(), plot->rect());
    EXPECT_EQ(window.Form().frameDisplay()->ClassType().ClassName, "TFrameMobProperties");

    // Another page's class replaces the widget.
    TMenuPanel& menu = window.Form().Menu().MenuPanel1();
    // Stays null if the menu has no such page, and the assertion after the loop then ends the test
    // before it is dereferenced.
    TMenuPanelItem* performance = nullptr;
    for (int i = 0; i < menu.Count(); ++i)
        if (menu.GetItem(i).Caption() == "Performance") performance = &menu.GetItem(i);
    ASSERT_NE(performance, nullptr);
    window.Form().Menu().OnSelect(*performance);
    QApplication::processEvents();
    // The earlier widget has to be deleted, not just hidden behind the new one.
    EXPECT_TRUE(shown.isNull());
    ASSERT_NE(window.Views().shownViewWidget(), nullptr);
    EXPECT_EQ(window.Views().shownViewWidget()->parentWidget(), plot);
}

// Undo in the window keeps the page and the object the user was on, though the tree is rebuilt.
TEST_F(MainWindowViewsTest, UndoStaysOnThePageTheUserWasOn) {
    const std::vector<std::string> arguments{writeFarm("farms/Hill.vdnd", "Hill")};
    TConsoleParams params;
    params.Fill(arguments);
    m_window = ShowMainWindow(arguments, params);
    FVerdaneMainWindow& window = *m_window;
    window.StartTimer().stop();
    window.Form().FormShowTimer();
    ASSERT_EQ(root().Farms().Count(), 1);
    TFarm& farm = *root().Farms().GetFarm(0);
    // A farm named on the command line opens read-only, and this test has to change it.
    farm.SetReadOnly(false);
    auto* enterprise = static_cast<TEnterprise*>(farm.Plan()->Enterprises().AddItem());
    TMob& mob = *enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy);
    mob.Names().SetByCode(farm.FarmCal()->Display()->Start1Code(), "Heifers");
    m_clock.advance(200);
    for (int round = 0; round < 3; ++round) QApplication::processEvents();
    window.Form().Tree().Sel().SetSelObject(&mob);
    for (int round = 0; round < 3; ++round) QApplication::processEvents();
    TMenuPanel& menu = window.Form().Menu().MenuPanel1();
    TMenuPanelItem* performance = nullptr;
    for (int i = 0; i < menu.Count(); ++i)
        if (menu.GetItem(i).Caption() == "Performance") performance = &menu.GetItem(i);
    ASSERT_NE(performance, nullptr);
    window.Form().Menu().OnSelect(*performance);
    for (int round = 0; round < 3; ++round) QApplication::processEvents();
    // This page differs from TFrameMobProperties, which a newly selected mob shows first. If undo
    // fell back to that first page, the last check would notice.
    ASSERT_EQ(window.Form().frameDisplay()->ClassType().ClassName, "TFrameDairy");

    // The log entry and the snapshot come before the renaming, so that the undo has an earlier
    // state to go back to.
    UndoLog().Add("Edit", "Performance", "");
    root().SaveSnapshot();
    mob.Names().SetByCode(farm.FarmCal()->Display()->Start1Code(), "Young Heifers");
    m_clock.advance(200);
    for (int round = 0; round < 3; ++round) QApplication::processEvents();
    // Without a ratified entry there would be nothing to undo, and the checks below would hold for
    // a page that was never disturbed.
    ASSERT_GT(UndoLog().RatifiedCount(), 0);
    ASSERT_TRUE(window.Form().ShortCut("Ctrl+Z"));
    m_clock.advance(200);
    for (int round = 0; round < 5; ++round) QApplication::processEvents();
    // Compared by address: after the tree is rebuilt, the selection has to be the same TMob
    // object, not another one of equal name.
    EXPECT_EQ(window.Form().Tree().Sel().SelObject(), &mob);
    ASSERT_NE(window.Form().frameDisplay(), nullptr);
    EXPECT_EQ(window.Form().frameDisplay()->ClassType().ClassName, "TFrameDairy");
}

TEST_F(MainWindowViewsTest, ClosingTheWindowRunsTheShutDownSteps) {
    root().Cloud().Connect().SetOffline(true);  // the synchronisation sends nothing
    const std::vector<std::string> arguments{writeFarm("farms/Hill.vdnd", "Hill")};
    TConsoleParams params;
    params.Fill(arguments);
    m_window = ShowMainWindow(arguments, params);
    FVerdaneMainWindow& window = *m_window;
    window.StartTimer().stop();
    window.Form().FormShowTimer();
    m_clock.advance(200);
    ASSERT_EQ(root().Farms().Count(), 1);
    // The farm has no unsaved change at this point, so the close below is that of a saved farm.
    ASSERT_TRUE(root().Farms().GetFarm(0)->Saved());
    // Switched on by hand, so that finding it off afterwards can only come from closing the
    // window.
    window.Form().tmrBackup().SetEnabled(true);

    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.Form().tmrBackup().Enabled());
    bool logged = false;
    // The last three entries are searched, counting from 1, so the test still holds if other steps
    // log a line or two after the form's own.
    for (int i = 1; i <= 3; ++i)
        logged = logged ||
                 root().ActionLog().GetRecentLogItem(i).find("Close Form") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace verdane::test
