// Keys typed into pages of the main window, shown offscreen: what a user pressing them sees.
#include "../../shell/FVerdaneMainTestSupport.h"
#include "Common/ProgramSwitches.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudData.h"
#include "controls/ReportGridWidget.h"
#include "controls/model/ButtonBar.h"
#include "controls/model/MenuPanel.h"
#include "controls/model/MenuPanelItem.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "grid/cFairReport.h"
#include "platform/qt/Fonts.h"
#include "screens/20-dairy/FrameDairyIntake.h"
#include "screens/20-dairy/qt/FrameDairyIntakeWidget.h"
#include "shell/FrameDisplay.h"
#include "shell/FrameMenuPanel.h"
#include "shell/FrameTreeView.h"
#include "shell/ShellSwitches.h"
#include "shell/qt/FVerdaneMainWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

class WindowKeys : public MainFormTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
    // The window is destroyed here while the clock, the messages and the other state of
    // MainFormTest still exist.
    ~WindowKeys() override { m_window.reset(); }

    // Moves the test clock on by 200 and then handles the waiting events. One round can post
    // events for the next, hence the three rounds; the steps below call this before they read what
    // an earlier step changed.
    void settle() {
        m_clock.advance(200);
        for (int round = 0; round < 3; ++round) QApplication::processEvents();
    }

    // System 2 in the window at 1600 x 1000 in the mode, the object's page shown.
    void showPage(TViewMode mode, const std::string& object, const std::string& caption) {
        // Set before the window is created, so that it already holds while the window starts.
        root().Cloud().Connect().SetOffline(true);
        TFarm farm(nullptr);
        TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
        // The farm reaches the window through a file, as an opened farm does, so the folder must
        // exist before the save and the save must be done before the window is made.
        const std::string file = path("farms/System 2.vdnd");
        std::filesystem::create_directories(path("farms"));
        farm.SaveToZipFile2(file);
        TConsoleParams params;
        params.Fill({file});
        m_window = ShowMainWindow({file}, params);
        m_window->resize(1600, 1000);
        // With the timer stopped and FormShowTimer() called by hand, this step runs at a fixed
        // point of the test and not whenever the timer would fire.
        m_window->StartTimer().stop();
        m_window->Form().FormShowTimer();
        settle();
        // Pro is taken as the mode the window starts in, so nothing is switched for it. For
        // another mode the bar's index is set first, 0 for Wedge and 1 otherwise, and the form is
        // then told of the change.
        if (mode != TViewMode::Pro) {
            TButtonBar& modes = m_window->Form().barMode;
            modes.SetItemIndex(mode == TViewMode::Wedge ? 0 : 1);
            m_window->Form().ChangeToolsMode(&modes);
            settle();
            ASSERT_EQ(ViewMode(), mode);
        }
        TFrameTreeView& tree = m_window->Form().Tree();
        TTreeNode* node = nullptr;
        // The loop does not stop at a match, so of several nodes with the same text the last one
        // is taken.
        for (TTreeNode* each : tree.Items().All())
            if (each->Text == object) node = each;
        ASSERT_NE(node, nullptr);
        tree.TreeView1Click(node);
        settle();
        TMenuPanel& menu = m_window->Form().Menu().MenuPanel1();
        TMenuPanelItem* found = nullptr;
        // Searches depth first, a parent before its children, and stops at the first match. An
        // item that cannot be selected is passed over, but its children are still searched. It is
        // a std::function because the lambda has to call itself.
        const std::function<void(TMenuPanelItem&)> walk = [&](TMenuPanelItem& item) {
            if (found == nullptr && item.Selectable() && item.Caption() == caption) found = &item;
            for (int i = 0; i < item.Count() && found == nullptr; ++i) walk(item.GetItem(i));
        };
        for (int i = 0; i < menu.Count() && found == nullptr; ++i) walk(menu.GetItem(i));
        ASSERT_NE(found, nullptr);
        m_window->Form().Menu().OnSelect(*found);
        settle();
    }

    // A press and release of the left button at a point of the widget, as the window system
    // delivers them.
    static void click(QWidget& widget, QPoint at) {
        // The press reports the left button as held and the release reports no button, since the
        // state is the one after the event. sendEvent() delivers at once, so the events can live
        // on the stack.
        const QPointF point(at);
        QMouseEvent press(QEvent::MouseButtonPress, point, widget.mapToGlobal(point),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&widget, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, point, widget.mapToGlobal(point),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&widget, &release);
    }

    // A key typed into whatever has the window's focus.
    void type(Qt::Key key, const QString& text) {
        // Asks the window and not the application, whose focus widget is null while no window is
        // active. The release goes to the same widget as the press, even if the press moved the
        // focus.
        QWidget* focused = m_window->focusWidget();
        ASSERT_NE(focused, nullptr) << "no widget of the window has the focus";
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(focused, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(focused, &release);
    }

    std::unique_ptr<FVerdaneMainWindow> m_window;
};

// The object is compared with the tree node's text and the page with the menu item's caption, both
// exactly.
struct FeedTablePage {
    TViewMode mode;
    const char* object;
    const char* page;
};

class WindowFeedTableKeys : public WindowKeys,
                            public ::testing::WithParamInterface<FeedTablePage> {};

TEST_P(WindowFeedTableKeys, TypingOnAllSaysToSelectMilkersOrDries) {
    showPage(GetParam().mode, GetParam().object, GetParam().page);
    // A failed ASSERT in showPage() leaves only that function, so the test has to stop itself
    // here.
    if (HasFatalFailure()) return;
    std::vector<FrameDairyIntakeWidget*> shown;
    // Widgets that exist but are hidden are left out; exactly one intake view must be visible for
    // the test to know which one to type into.
    for (QWidget* each : m_window->findChildren<QWidget*>())
        if (auto* intake = dynamic_cast<FrameDairyIntakeWidget*>(each); intake && each->isVisible())
            shown.push_back(intake);
    ASSERT_EQ(shown.size(), 1u);
    FrameDairyIntakeWidget& widget = *shown.front();
    TFrameDairyIntake& view = widget.Intake();
    view.SetLactState(TDairyState::dsAll);
    view.Refresh();
    settle();
    // Paints the widget now, so that the grid has been drawn with the new state before a cell's
    // place is asked for.
    widget.grab();
    RAdudIvaruv& grid = view.FairReport();
    // Stays -1 when there is no feed row, which the check after the loop turns into a failure.
    int feedRow = -1;
    for (int i = 0; i < view.Rows().Count() && feedRow < 0; ++i)
        if (view.Rows().GetRow(i)->RowType == TIntakeRowType::irtFeed) feedRow = i;
    ASSERT_GE(feedRow, 0);
    TRect cell{};
    grid.CellRect(grid.GetGroups(0).Total(), 4, feedRow, true, cell);
    // The click lands 3 pixels inside the cell's top left corner, in the coordinates of the panel
    // that paints the grid. It comes before the key because type() sends to whatever has the
    // focus.
    click(widget.FairReport().paintPanel(), QPoint(cell.Left + 3, cell.Top + 3));
    settle();
    // Cleared after the click, so that the count below covers the key alone.
    messages.clear();
    type(Qt::Key_5, QStringLiteral("5"));
    settle();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              "To edit intakes, first select either \"Milkers\" or \"Dries\" on the toolbar.");
}

INSTANTIATE_TEST_SUITE_P(Pages, WindowFeedTableKeys,
                         ::testing::Values(FeedTablePage{TViewMode::Pro, "Cows", "Performance"},
                                           FeedTablePage{TViewMode::Wedge, "System 2", "Animals"}),
                         [](const ::testing::TestParamInfo<FeedTablePage>& info) {
                             // Test names must be unique and made of letters and digits. The name
                             // comes from the mode alone, so a second page in the same mode would
                             // need a longer one.
                             return std::string(info.param.mode == TViewMode::Pro ? "Pro"
                                                                                  : "Wedge");
                         });

}  // namespace
}  // namespace verdane::test
