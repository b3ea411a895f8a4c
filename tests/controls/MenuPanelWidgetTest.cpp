/*
 * Checks the widget that shows a menu panel in Qt: it draws the panel's rows, turns a press on its
 * surface into a selection, and keeps a Qt scroll bar in step with the panel's own. Changes to the
 * panel are followed by a run of the event loop before the result is read.
 */
#include "controls/MenuPanelWidget.h"

#include "ControlsTestSupport.h"
#include "controls/model/MenuPanel.h"
#include "platform/qt/Fonts.h"

#include <QApplication>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace verdane {
namespace {

class MenuPanelWidgetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { installFonts(); }
    // The drag state lies outside the widget and is shared by all panels, so it is cleared before
    // and after each test to keep one from affecting the next.
    MenuPanelWidgetTest() { ResetMenuPanelDrag(); }
    ~MenuPanelWidgetTest() override { ResetMenuPanelDrag(); }
};

TEST_F(MenuPanelWidgetTest, RendersItsRowStyles) {
    MenuPanelWidget widget;
    widget.resize(200, 120);
    TMenuPanel& panel = widget.Panel();
    panel.AddHeader("Pages", RGB(40, 90, 160), clWhite);  // -1..25, band to 19
    panel.AddDivider("", clWhite);                        // 25..41, line at 33
    TMenuPanelItem& box = panel.Add("Tick");              // 41..58
    box.SetCheckBox(true);
    box.SetChecked(true);
    TMenuPanelItem& chosen = panel.Add("Chosen");  // 58..75
    chosen.SetSelected(true);
    QApplication::processEvents();
    EXPECT_TRUE(panel.Intact());
    const QImage image = widget.grab().toImage();
    // The probes at x 150 are to the right of the short captions and meet only the row's ground or
    // line.
    EXPECT_EQ(testing_support::pixel(image, 150, 5), RGB(40, 90, 160));
    EXPECT_EQ(testing_support::pixel(image, 150, 33), clGray);
    // The inside of the check box (4..11 x 44..51) is the window colour around the tick.
    EXPECT_EQ(testing_support::pixel(image, 10, 45), ColorToRGB(clWindow));
    EXPECT_EQ(testing_support::pixel(image, 150, 66), RGB(170, 182, 202));
    // The surface fills the panel, the bar hidden.
    EXPECT_EQ(widget.Surface().geometry(), QRect(0, 0, 200, 120));
    EXPECT_FALSE(widget.ScrollBar().isVisibleTo(&widget));
}

TEST_F(MenuPanelWidgetTest, APressSelectsARow) {
    MenuPanelWidget widget;
    widget.resize(200, 120);
    TMenuPanel& panel = widget.Panel();
    panel.Add("Herd");
    panel.Add("Feed");
    int selects = 0;
    panel.OnSelect = [&](TMenuPanelItem&) { ++selects; };
    QApplication::processEvents();
    // Rows are 17 high, so y 26 falls in the second one.
    testing_support::click(widget.Surface(), QPoint(50, 26));
    EXPECT_TRUE(panel.GetItem(1).Selected());
    EXPECT_FALSE(panel.GetItem(0).Selected());
    EXPECT_EQ(selects, 1);
}

TEST_F(MenuPanelWidgetTest, TheScrollBarMirrorsThePanelAndNeverKeepsTheFocus) {
    QWidget window;
    window.resize(220, 60);
    // The window is the parent and deletes the widget, so the test must not.
    auto* widget = new MenuPanelWidget(&window);
    widget->setGeometry(0, 0, 200, 50);
    TMenuPanel& panel = widget->Panel();
    for (const char* caption : {"A", "B", "C", "D", "E"}) panel.Add(caption);
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    QScrollBar& bar = widget->ScrollBar();
    EXPECT_TRUE(bar.isVisible());
    EXPECT_EQ(bar.geometry(), QRect(184, 0, 16, 50));
    // A range of 37 and a page of 50 make 87 pixels in all: five rows of 17 and 2 more.
    EXPECT_EQ(bar.maximum(), 37);
    EXPECT_EQ(bar.pageStep(), 50);
    // The bar takes 16 of the 200 pixels and the surface keeps the other 184.
    EXPECT_EQ(widget->Surface().geometry(), QRect(0, 0, 184, 50));
    EXPECT_EQ(bar.focusPolicy(), Qt::NoFocus);
    bar.setValue(20);
    QApplication::processEvents();
    EXPECT_EQ(panel.ScrollBar().Position(), 20);
    // The first row's top of 1 less the 20 scrolled gives -19.
    EXPECT_EQ(panel.GetItem(0).Frame().Top, -19);
    EXPECT_FALSE(bar.hasFocus());
    // Whether the window gets the focus depends on the platform, so the focus widget is compared
    // only when there is one.
    if (QApplication::focusWidget() != nullptr) {
        EXPECT_EQ(QApplication::focusWidget(), &widget->Surface());
    }
    // The wheel moves the plain bar, and the mirror follows.
    panel.Inner().MouseWheel({{}, 120, 5, 5});
    EXPECT_EQ(bar.value(), 0);
}

}  // namespace
}  // namespace verdane
