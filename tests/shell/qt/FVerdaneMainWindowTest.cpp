/*
 * Builds the main window through ShowMainWindow and checks what a user would meet: captions,
 * menus, shortcuts, panel geometry and painted pixels. The fixture owns the window, and each test
 * gets it from show(). Tests that need an open farm stop the start-up timer, call the form's
 * FormShowTimer themselves and move the test's clock on, so that the start-up step runs at a known
 * point. Qt events are then pumped before positions are read or images grabbed, since layout is
 * settled by posted events.
 */
#include "shell/qt/FVerdaneMainWindow.h"

#include "../../controls/ControlsTestSupport.h"
#include "../FVerdaneMainTestSupport.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudData.h"
#include "controls/MenuPanelWidget.h"
#include "controls/model/CustomPanel.h"
#include "controls/model/MenuPanel.h"
#include "farm/OpenFarmList.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/PainterCanvas.h"
#include "shell/FrameMenuPanel.h"
#include "shell/FrameTreeView.h"
#include "shell/qt/CalendarBox.h"
#include "shell/qt/FrameMenuPanelWidget.h"
#include "shell/qt/FrameTreeViewWidget.h"
#include "shell/qt/StatusBox.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace verdane::test {

namespace {

using verdane::testing_support::pixel;

// The actions of a menu by object name.
QAction* mainWindowAction(QMenu& menu, const char* name) {
    // An entry that opens a submenu may carry its name on the QMenu instead of on the action, so
    // both are compared. Entries inside submenus are not searched, and the first match wins.
    for (QAction* action : menu.actions())
        if (action->objectName() == name ||
            (action->menu() && action->menu()->objectName() == name))
            return action;
    // Null means that the menu has no such entry, and tests use it to show that an item was left
    // out, as with itmNew and itmTerms.
    return nullptr;
}

}  // namespace

// Holds the window in a member so that it outlives show() and can be destroyed while the
// MainFormTest base is still alive.
class MainWindowTest : public MainFormTest {
protected:
    // Runs once, before the first window is made: the caption widths and pixel checks depend on
    // the fonts.
    static void SetUpTestSuite() { installFonts(); }

    // The same arguments go in twice, as the raw list and as the parsed TConsoleParams. The
    // returned reference holds until the next show() or the end of the test.
    FVerdaneMainWindow& show(const std::vector<std::string>& arguments = {}) {
        TConsoleParams params;
        params.Fill(arguments);
        m_window = ShowMainWindow(arguments, params);
        return *m_window;
    }
    ~MainWindowTest() override { m_window.reset(); }

    // Null until show() has run. A second show() would destroy the first window and leave earlier
    // references to it dangling.
    std::unique_ptr<FVerdaneMainWindow> m_window;
};

TEST_F(MainWindowTest, ShownWindowHasItsCaptionMenusAndStartTimer) {
    FVerdaneMainWindow& window = show();
    EXPECT_TRUE(window.isVisible());
    // Without stored cloud credentials the run is in training mode.
    EXPECT_EQ(window.windowTitle().toStdString(), "Verdane Dairy (Training)");
    // A QMenu is itself visible only while popped up. Whether the menu bar offers it is told by
    // its menuAction().
    EXPECT_TRUE(window.TopMenu("mnuScenarios")->menuAction()->isVisible());
    EXPECT_TRUE(window.TopMenu("mnuLocal")->menuAction()->isVisible());
    EXPECT_EQ(window.TopMenu("mnuSupport")->title().toStdString(), "Support");
    EXPECT_TRUE(window.StartTimer().isActive());
    EXPECT_EQ(window.StartTimer().interval(), 100);
    // Stopped only after its state has been read, so that the timed start-up cannot change the
    // window under the checks that follow.
    window.StartTimer().stop();

    // The tree fills its column, the page menu its panel.
    QWidget* left = window.WidgetOf("pnlLeft");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(window.TreeWidget().parentWidget(), left);
    // Here the tree has the column's full height. Once StatusBar1 shows in the same panel, as in
    // the System 2 test, the tree has to end above it.
    EXPECT_EQ(window.TreeWidget().geometry(), QRect(0, 0, left->width(), left->height()));
    EXPECT_EQ(left->width(), 240);
    EXPECT_EQ(window.WidgetOf("pnlToolBar11")->height(), 30);
    EXPECT_EQ(window.WidgetOf("btnHelp1")->size(), QSize(80, 28));
}

TEST_F(MainWindowTest, MenusAreBuiltFromTheirDataWhenTheyOpen) {
    FVerdaneMainWindow& window = show();
    window.StartTimer().stop();
    QMenu& file = *window.TopMenu("mnuFile");
    // Emitting the signal by hand fills the menu as opening it would, without a popup on the
    // screen.
    emit file.aboutToShow();
    QAction* save = mainWindowAction(file, "itmSave");
    ASSERT_NE(save, nullptr);
    EXPECT_FALSE(save->isEnabled());
    // Qt shows the text after a tab in the shortcut column, so part 0 is the label and part 1 the
    // key.
    EXPECT_EQ(save->text().split('\t').value(0).toStdString(), "Save");
    EXPECT_FALSE(save->text().split('\t').value(1).isEmpty());
    QAction* reopen = mainWindowAction(file, "itmFileReopen");
    ASSERT_NE(reopen, nullptr);
    EXPECT_FALSE(reopen->isEnabled());
    // itmNew has no action at all, whereas itmSave above is present but disabled.
    EXPECT_EQ(mainWindowAction(file, "itmNew"), nullptr);
    QAction* exit = mainWindowAction(file, "itmExit");
    ASSERT_NE(exit, nullptr);
    EXPECT_TRUE(exit->isEnabled());
    // Settings has no command yet.
    EXPECT_FALSE(mainWindowAction(file, "itmSettings")->isEnabled());
    window.Form().MainMenu1.Item("itmStockClasses").Checked = true;
    // The tick is set in the form's menu data. The rebuild carries it over to the QAction, which
    // is therefore looked up again afterwards.
    window.RebuildMenu(file, "mnuFile");
    EXPECT_TRUE(mainWindowAction(file, "itmStockClasses")->isChecked());
    EXPECT_FALSE(mainWindowAction(file, "itmSettings")->isCheckable());

    QMenu& support = *window.TopMenu("mnuSupport");
    emit support.aboutToShow();
    EXPECT_EQ(mainWindowAction(support, "itmAbout")->text().toStdString(), "About Verdane Dairy");
    EXPECT_EQ(mainWindowAction(support, "itmTerms"), nullptr);
    // Go Offline is offered exactly while the session is online (without a stored token the
    // start-up is in training mode, which works offline).
    root().Cloud().Connect().SetTraining(false);
    root().Cloud().Connect().SetOffline(false);
    // A change of session reaches the action in two steps: RefreshControls brings the form's items
    // up to date, then RebuildMenu makes the actions from them. In the reverse order the actions
    // would show the earlier state.
    window.Form().RefreshControls();
    window.RebuildMenu(support, "mnuSupport");
    EXPECT_TRUE(mainWindowAction(support, "itmGoOffline")->isEnabled());
    root().Cloud().Connect().SetOffline(true);
    window.Form().RefreshControls();
    window.RebuildMenu(support, "mnuSupport");
    EXPECT_FALSE(mainWindowAction(support, "itmGoOffline")->isEnabled());
}

TEST_F(MainWindowTest, TheLocalMenuRendersTheIntakeSaveAndUploadEnabled) {
    FVerdaneMainWindow& window = show();
    window.StartTimer().stop();
    QMenu& local = *window.TopMenu("mnuLocal");
    // Opening the menu rebuilds its actions: they are looked up once it shows.
    local.popup(QPoint(0, 0));
    // Lets the popup finish showing, so that the row's geometry and the grab below come from a
    // menu that is laid out.
    QCoreApplication::processEvents();
    QAction* save = mainWindowAction(local, "itmSaveVoruzuraJSON");
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->isEnabled());
    EXPECT_EQ(save->text().split('\t').value(0).toStdString(), "Save Voruzura JSON");
    QAction* upload = mainWindowAction(local, "itmUploadVoruzuraJSON");
    ASSERT_NE(upload, nullptr);
    EXPECT_TRUE(upload->isEnabled());
    const QRect place = local.actionGeometry(save);
    EXPECT_FALSE(place.isEmpty());
    EXPECT_FALSE(local.grab(place).isNull());
    // popup() returns at once and leaves the menu open, so the test has to close it itself.
    local.hide();
}

TEST_F(MainWindowTest, EveryShortcutHasAWindowActionAndHiddenOnesRun) {
    FVerdaneMainWindow& window = show();
    window.StartTimer().stop();
    // The keys come from the form's own menu data, so a shortcut added there is covered without a
    // change here.
    for (const std::string& key : window.Form().MainMenu1.ShortCuts()) {
        SCOPED_TRACE(key);
        QAction* action = window.ShortCutAction(key);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->shortcut(), QKeySequence::fromString(QString::fromStdString(key)));
        // Qt runs an action's shortcut only if the action belongs to a widget. Being among the
        // window's own actions makes the key work even when its menu was never opened.
        EXPECT_TRUE(window.actions().contains(action));
    }
    int touched = 0;
    TMainMenuItem& touch = window.Form().MainMenu1.Item("itmTouch");
    // The item has to be hidden, or the trigger below would not show that hidden items still run.
    ASSERT_FALSE(touch.Visible);
    // The handler is set after the window was built, so the action must reach the item's present
    // OnClick and not a copy taken earlier.
    touch.OnClick = [&touched](TMainMenuItem&) { ++touched; };
    window.ShortCutAction("Ctrl+T")->trigger();
    EXPECT_EQ(touched, 1);
}

TEST_F(MainWindowTest, StartUpWithSystemTwoShowsTheFarmInTheTreeAndTheCaption) {
    const std::string file = writeSystemTwo("farms/System 2.vdnd");
    // An offline session shows its notice.
    root().Cloud().Connect().SetOffline(true);
    FVerdaneMainWindow& window = show({file});
    window.StartTimer().stop();
    window.Form().FormShowTimer();
    // Time on this clock passes at once, so whatever waits on it for up to 2000 has come due
    // before the checks.
    m_clock.advance(2000);
    ASSERT_EQ(root().Farms().Count(), 1);
    // A farm named on the command line opens read-only.
    EXPECT_EQ(window.windowTitle().toStdString(),
              "Verdane Dairy - System 2.vdnd (read-only) (Training)");
    // So does the status bar under the tree.
    for (int round = 0; round < 5; ++round) QApplication::processEvents();
    QWidget* status = window.WidgetOf("StatusBar1");
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(status->parentWidget(), window.WidgetOf("pnlLeft"));
    // QRect::bottom() is top + height - 1, so in a panel 600 high a bar that touches the lower
    // edge ends at 599.
    EXPECT_EQ(status->geometry().bottom(), status->parentWidget()->height() - 1);
    EXPECT_LE(window.TreeWidget().geometry().bottom(), status->geometry().top() - 1);
    QTreeWidget& tree = window.TreeWidget().TreeView1();
    ASSERT_GE(tree.topLevelItemCount(), 1);
    EXPECT_EQ(tree.topLevelItem(0)->text(0).toStdString(),
              root().Farms().GetFarm(0)->NamePlusScenario());
    EXPECT_TRUE(window.StatusBoxWidget().isVisible());
    EXPECT_FALSE(window.WidgetOf("btnSave1")->isEnabled());

    // The boxes' frame sizes itself to the boxes shown and stays at the tool bar's right end.
    for (int round = 0; round < 5; ++round) QApplication::processEvents();
    QWidget* boxes = window.WidgetOf("pnlButtonsRight");
    // The three widths add up to 283, which leaves no room for gaps between the boxes.
    EXPECT_EQ(boxes->width(), 130 + 93 + 60);
    EXPECT_EQ(boxes->geometry().right() + 1, window.WidgetOf("pnlToolBar11")->width());
    const QImage image = window.grab().toImage();
    // The grab is in window coordinates, so the point is mapped from the panel to the window. Five
    // pixels in from the corner keeps clear of the panel's edge.
    const QPoint offline = window.WidgetOf("pnlOffline")->mapTo(&window, QPoint(5, 5));
    EXPECT_EQ(pixel(image, offline.x(), offline.y()), RGB(255, 172, 89));
    // QWidget::close() gives false when the close event is refused, so this also checks that
    // nothing held the window open.
    EXPECT_TRUE(window.close());
}

// The page menu and the view area fill the window from the start, whatever size the window had
// when they were hidden, and follow every resize.
TEST_F(MainWindowTest, ThePanelsFillTheWindowFromTheFirstShow) {
    const std::string file = writeSystemTwo("farms/System 2.vdnd");
    FVerdaneMainWindow& window = show({file});
    // The new size is set before the start-up step below shows the panels, so they have to catch
    // up with a resize made earlier.
    window.resize(1300, 900);
    for (int round = 0; round < 5; ++round) QApplication::processEvents();
    window.StartTimer().stop();
    window.Form().FormShowTimer();
    m_clock.advance(2000);
    QWidget* client = window.centralWidget();
    // Positions are mapped to the central widget, because geometry() is relative to a panel's
    // direct parent. In a client 1300 wide, a panel that reaches the edge has its right() at 1299.
    const auto fills = [&](const char* name) {
        for (int round = 0; round < 5; ++round) QApplication::processEvents();
        QWidget* panel = window.WidgetOf(name);
        const QRect area(panel->mapTo(client, QPoint(0, 0)), panel->size());
        EXPECT_TRUE(panel->isVisible()) << name;
        EXPECT_EQ(area.right(), client->width() - 1) << name;
        EXPECT_EQ(area.bottom(), client->height() - 1) << name;
    };
    fills("pnlRight");
    fills("pnlPlot");
    // Both sides shrink this time, so a panel that could only grow would now reach past the client
    // area and fail.
    window.resize(1200, 800);
    fills("pnlRight");
    fills("pnlPlot");
    EXPECT_TRUE(window.close());
}

// The calendar box fills its panel and is wide enough for its caption in the caption's own font:
// nothing of it is cut.
TEST_F(MainWindowTest, TheCalendarBoxShowsItsWholeCaption) {
    const std::string file = writeSystemTwo("farms/System 2.vdnd");
    FVerdaneMainWindow& window = show({file});
    window.resize(1300, 900);
    for (int round = 0; round < 5; ++round) QApplication::processEvents();
    window.StartTimer().stop();
    window.Form().FormShowTimer();
    m_clock.advance(2000);
    for (int round = 0; round < 5; ++round) QApplication::processEvents();
    TCalendarBox& box = window.CalendarBoxWidget();
    TCustomPanel& top = box.TopPanel().Panel();
    // An empty caption has no width and would pass the comparison below without proving anything.
    ASSERT_FALSE(top.Caption().empty());
    // The image only gives the painter a device to measure text on. Nothing is drawn, so one pixel
    // is enough.
    QImage image(1, 1, QImage::Format_RGB32);
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    canvas.font() = top.Font();
    // An outer bevel takes its width from both sides: a panel 100 wide with a bevel of 1 leaves 98
    // for the text. Without an outer bevel the full width counts.
    const int bevel = top.BevelOuter() == TPanelBevel::bvNone ? 0 : top.BevelWidth();
    EXPECT_LE(canvas.textWidth(top.Caption()), top.Width() - 2 * bevel) << top.Caption();
    // The box and the status box beside it fill their panels, no wider.
    for (const char* name : {"FCalendarBox", "FStatusBox"}) {
        SCOPED_TRACE(name);
        QWidget* shown = window.findChild<QWidget*>(name);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->geometry(), shown->parentWidget()->rect());
    }
    EXPECT_TRUE(window.close());
}

// The page-menu column is wide enough for every caption of the menu shown, in the Tools and Pro
// forms, at the menu's own font and at 125 % of it: just inside each page row's right edge the
// row shows its background only, never letters cut off there.
TEST_F(MainWindowTest, ThePageMenuShowsEveryCaptionWhole) {
    const std::string file = writeSystemTwo("farms/System 2.vdnd");
    FVerdaneMainWindow& window = show({file});
    window.resize(1300, 900);
    for (int round = 0; round < 5; ++round) QApplication::processEvents();
    window.StartTimer().stop();
    window.Form().FormShowTimer();
    m_clock.advance(2000);
    TfrmVerdaneDMain& form = window.Form();
    TMenuPanel& panel = form.Menu().MenuPanel1();
    // A copy of the font, so that each case starts from the original height and the 125 % is not
    // applied on top of an earlier case.
    const verdane::Font standard = panel.Font();
    struct Case {
        const char* name;
        int modeButton;  // Wedge, Tools, Pro
        int fontHeight;
    };
    // Five quarters of the height, rounded to the nearest whole number by the added 2: 13 gives 67
    // / 4 = 16, and 14 gives 72 / 4 = 18.
    const int larger = (standard.Height * 5 + 2) / 4;
    for (const Case& c : {Case{"Tools", 1, standard.Height}, Case{"Tools at 125 %", 1, larger},
                          Case{"Pro", 2, standard.Height}, Case{"Pro at 125 %", 2, larger}}) {
        SCOPED_TRACE(c.name);
        verdane::Font font = standard;
        font.Height = c.fontHeight;
        panel.SetFont(font);
        // The mode is set on the button bar first, its change handler is then called directly, and
        // LoadMenuPanel fills the menu with the new font already in place.
        form.barMode.SetItemIndex(c.modeButton);
        form.ChangeToolsMode(&form.barMode);
        form.LoadMenuPanel();
        for (int round = 0; round < 5; ++round) QApplication::processEvents();
        bool monthly = false;
        QWidget& shown = window.MenuWidget().Panel();
        const QImage image = shown.grab().toImage();
        for (int index = 0; index < panel.Count(); ++index) {
            const TMenuPanelItem& row = panel.GetItem(index);
            if (!row.Visible() || row.Style() != TMenuItemStyle::isNormal || row.Selected() ||
                row.Caption().empty())
                continue;
            const TMenuPanelRect& f = row.Frame();
            // A row that reaches outside the grabbed image has no pixels to read there, so it is
            // passed over.
            if (f.Top < 0 || f.Bottom > image.height()) continue;
            // Remembers that this row was really scanned, so that the Tools cases cannot pass with
            // their rows skipped.
            monthly = monthly || row.Caption() == "Monthly Management Report";
            ASSERT_LE(f.Right, image.width()) << row.Caption();
            // Right is exclusive: for 200 the columns 197, 198 and 199 are read. Each column is
            // compared with its own pixel near the row's top, so the background may differ between
            // columns but not within one.
            for (int x = f.Right - 3; x < f.Right; ++x) {
                const TColor back = pixel(image, x, f.Top + 1);
                for (int y = f.Top + 2; y < f.Bottom - 1; ++y)
                    ASSERT_EQ(pixel(image, x, y), back) << row.Caption() << " at " << x << "," << y;
            }
        }
        // The Tools menu is short enough to show whole.
        if (c.modeButton == 1) {
            EXPECT_TRUE(monthly);
        }
    }
    EXPECT_TRUE(window.close());
}

TEST_F(MainWindowTest, ThreeArgumentsMakeTheWindowWithoutShowingIt) {
    // The window is made and handed back although it stays hidden, so the reference can be used as
    // usual.
    FVerdaneMainWindow& window = show({"a", "b", "c"});
    EXPECT_FALSE(window.FormShown());
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.StartTimer().isActive());
    EXPECT_TRUE(AutoTest());
}

}  // namespace verdane::test
