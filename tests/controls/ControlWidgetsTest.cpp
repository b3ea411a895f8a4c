/*
 * Checks that the button, panel, menu and button bar widgets and the models behind them stay in
 * step. Tests set a property on the model and look at the widget's state or at pixels of a grabbed
 * image, or act on the widget and read the model back. Pixel positions depend on the default or
 * given sizes, so a change of size moves the corners that are tested. The menu test also depends
 * on order, because its answer to the popup must be queued before the click that opens it.
 */
#include "ControlsTestSupport.h"
#include "controls/ButtonBarWidget.h"
#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "controls/PopupMenu.h"
#include "controls/model/ButtonBar.h"
#include "controls/model/ButtonSelect.h"
#include "controls/model/PanelButton.h"
#include "platform/qt/Fonts.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane {
namespace {

class ControlWidgets : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the fonts are in place before any caption
    // is drawn.
    static void SetUpTestSuite() { installFonts(); }
};

// Whether any pixel of the rectangle is darker than mid-grey (ink of a caption).
bool hasCaptionInk(const QImage& image, const QRect& rect) {
    // QRect's bottom and right are the last row and column inside it, hence <=. QRect(15, 3, 20,
    // 16) covers x 15 to 34 and y 3 to 18.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) return true;
    return false;
}

// The default size is 50 by 22, so the last pixel is (49, 21). A raised button is light at the top
// left and dark at the bottom right.
TEST_F(ControlWidgets, APanelButtonShowsItsFaceUpAndDown) {
    PanelButtonWidget widget;
    TPanelButton& button = widget.Button();
    EXPECT_EQ(widget.size(), QSize(50, 22));
    button.SetCaption("OK");
    QImage image = widget.grab().toImage();
    EXPECT_EQ(testing_support::pixel(image, 0, 0), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(testing_support::pixel(image, 49, 21), ColorToRGB(clBtnShadow));
    EXPECT_EQ(testing_support::pixel(image, 3, 3), ColorToRGB(clBtnFace));
    // The caption's ink must lie in the middle and not in the strip at the left, which shows that
    // it is centred and not set against the edge.
    EXPECT_TRUE(hasCaptionInk(image, QRect(15, 3, 20, 16)));
    EXPECT_FALSE(hasCaptionInk(image, QRect(2, 2, 10, 18)));
    button.SetDown(true);
    // The first image is a snapshot, so the button has to be grabbed again after its state
    // changes.
    image = widget.grab().toImage();
    EXPECT_EQ(testing_support::pixel(image, 0, 0), 0xF8F8F8u);
    EXPECT_EQ(testing_support::pixel(image, 3, 3), 0xF8F8F8u);
}

TEST_F(ControlWidgets, PlainBoundsVisibilityAndHintsReachTheWidgetAndBack) {
    QWidget parent;
    // Deleted by its parent widget, so the test must not delete it.
    auto* widget = new PanelButtonWidget(&parent);
    TPanelButton& button = widget->Button();
    button.SetBounds(10, 20, 80, 30);
    EXPECT_EQ(widget->geometry(), QRect(10, 20, 80, 30));
    // Qt tells a hidden widget of its new size when it shows.
    widget->resize(60, 25);
    // The resize above reaches the model only with this call, so the new width and height are
    // checked after it. The parent must also be shown for the child to count as visible.
    parent.show();
    EXPECT_TRUE(widget->isVisible());
    EXPECT_EQ(button.Width(), 60);
    EXPECT_EQ(button.Height(), 25);
    widget->setGeometry(5, 6, 70, 20);
    // The rectangle holds edges, not a size: 5 + 70 = 75 and 6 + 20 = 26.
    EXPECT_EQ(button.BoundsRect(), (TRect{5, 6, 75, 26}));
    button.SetHint("Print the page");
    EXPECT_EQ(widget->toolTip().toStdString(), "Print the page");
    // Visibility is tested in both directions: hidden through the model here, then shown through
    // the widget.
    button.SetVisible(false);
    EXPECT_FALSE(widget->isVisible());
    widget->show();
    EXPECT_TRUE(button.Visible());
    button.SetEnabled(false);
    EXPECT_FALSE(widget->isEnabled());
}

// The group is made up of the buttons that share a parent widget. The toggle is released although
// it is not a radio button itself, while the one under the other parent stays down.
TEST_F(ControlWidgets, ARadioButtonReleasesTheButtonsOfItsParentWidget) {
    QWidget parent;
    QWidget other;
    auto* radio = new PanelButtonWidget(&parent);
    auto* toggle = new PanelButtonWidget(&parent);
    auto* elsewhere = new PanelButtonWidget(&other);
    radio->Button().SetRadioButton(true);
    toggle->Button().SetToggle(true);
    toggle->Button().SetDown(true);
    elsewhere->Button().SetDown(true);
    int clicks = 0;
    radio->Button().OnClick = [&](TPanelButton&) { ++clicks; };
    testing_support::click(*radio);
    EXPECT_TRUE(radio->Button().Down());
    EXPECT_FALSE(toggle->Button().Down());
    EXPECT_TRUE(elsewhere->Button().Down());
    EXPECT_EQ(clicks, 1);
}

// Copies of what the open menu showed, so that the checks can be made after it has closed.
struct PopupMenuSeen {
    std::vector<std::string> captions;
    std::vector<bool> checked;
    std::vector<bool> visible;
};

TEST_F(ControlWidgets, TheButtonsMenuOpensBelowItWithItsCheckMarks) {
    PanelButtonWidget widget;
    widget.move(40, 50);
    // Each item has a menu caption, a shorter caption for the button and a code. The first item is
    // selected from the start.
    TButtonSelect select("Page");
    select.Add("Total", " Total", u'T');
    select.Add("per Head", "/Head", u'H');
    select.Add("per Milker", "/Milker", u'M');
    select.Add("per Farm ha", "/Farm ha", u'F');
    select.GetItem(2).SetVisible(false);
    select.SetButton(&widget.Button());
    EXPECT_EQ(widget.Button().Caption(), " Total");
    PopupMenuSeen seen;
    QPoint shownAt;
    // The click further down does not return until the menu closes, so this is queued first and
    // runs while the menu is open.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // A fatal failure leaves only this lambda, not the test. The lists then stay empty and the
        // checks after the click fail too.
        ASSERT_NE(menu, nullptr);
        shownAt = menu->pos();
        for (QAction* action : menu->actions()) {
            seen.captions.push_back(action->text().toStdString());
            seen.checked.push_back(action->isChecked());
            seen.visible.push_back(action->isVisible());
        }
        // Hidden actions keep their place, so index 3 is "per Farm ha" even though "per Milker" is
        // not shown.
        menu->setActiveAction(menu->actions()[3]);
        // Return picks the active action and closes the menu, which lets the click return.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(menu, &enter);
    });
    testing_support::click(widget);
    EXPECT_EQ(seen.captions,
              (std::vector<std::string>{"Total", "per Head", "per Milker", "per Farm ha"}));
    EXPECT_EQ(seen.checked, (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(seen.visible, (std::vector<bool>{true, true, false, true}));
    // At the default height of 22 the button's rows are 0 to 21, so a menu at 23 leaves one row
    // free below it.
    EXPECT_EQ(shownAt, widget.mapToGlobal(QPoint(0, 23)));
    EXPECT_EQ(select.SelCode(), u'F');
    EXPECT_EQ(widget.Button().Caption(), "/Farm ha");
}

// Every entry of the model becomes one action at the same index, including the hidden one and the
// separator.
TEST_F(ControlWidgets, AMenuModelBecomesAQMenu) {
    PopupMenuModel model;
    model.Add("One").Checked = true;
    model.Add("Two").Visible = false;
    model.Add("-");
    PopupMenuEntry& four = model.Add("Four");
    four.Enabled = false;
    four.Hint = "The form is not available in this version.";
    const auto menu = MakeQMenu(model);
    ASSERT_EQ(menu->actions().size(), 4);
    EXPECT_TRUE(menu->actions()[2]->isSeparator());
    EXPECT_FALSE(menu->actions()[3]->isEnabled());
    EXPECT_TRUE(menu->actions()[0]->isEnabled());
    // The action carries its index in the model, so a chosen action can be traced back to its
    // entry. Separators and hidden entries are counted, which makes "Four" number 3.
    EXPECT_EQ(menu->actions()[3]->data().toInt(), 3);
    EXPECT_TRUE(menu->actions()[0]->isChecked());
    // An entry that is not checked gets a plain action without a check box.
    EXPECT_FALSE(menu->actions()[1]->isCheckable());
    EXPECT_FALSE(menu->actions()[1]->isVisible());
    EXPECT_EQ(menu->actions()[1]->data().toInt(), 1);
    // A QMenu does not show the tool tips of its actions unless this is turned on, and the hints
    // would never appear.
    EXPECT_TRUE(menu->toolTipsVisible());
    EXPECT_EQ(menu->actions()[3]->toolTip().toStdString(),
              "The form is not available in this version.");
}

TEST_F(ControlWidgets, AButtonBarShowsItsDownItemAndTakesClicks) {
    ButtonBarWidget widget;
    TButtonBar& bar = widget.Bar();
    // Three equal items in 185 pixels are about 61 wide each, so x = 90 is in the second and x = 5
    // in the first.
    widget.resize(185, 23);
    for (const char* caption : {"All", "Milkers", "Dries"}) bar.Add().SetCaption(caption);
    bar.SetDownColor(RGB(0, 128, 255));
    bar.SetItemIndex(0);
    int clicks = 0;
    bar.OnClick = [&](TButtonBar&) { ++clicks; };
    // The first item was down, so the click must both move the index to 1 and call the handler
    // once.
    testing_support::click(widget, QPoint(90, 12));
    EXPECT_EQ(bar.ItemIndex(), 1);
    EXPECT_EQ(clicks, 1);
    const QImage image = widget.grab().toImage();
    EXPECT_EQ(testing_support::pixel(image, 0, 0), ColorToRGB(clBtnShadow));
    // Just inside the second item, which now has the down colour; the first is back to the normal
    // button face.
    EXPECT_EQ(testing_support::pixel(image, 64, 3), RGB(0, 128, 255));
    EXPECT_EQ(testing_support::pixel(image, 5, 5), ColorToRGB(clBtnFace));
    EXPECT_EQ(testing_support::pixel(image, 1, 1), ColorToRGB(clBtnHighlight));
    EXPECT_TRUE(hasCaptionInk(image, QRect(70, 4, 45, 15)));
}

TEST_F(ControlWidgets, APanelWidgetPaintsItsBevelsAndCaption) {
    PanelWidget widget;
    TCustomPanel& panel = widget.Panel();
    panel.SetColor(RGB(200, 220, 240));
    panel.SetCaption("Cows");
    // Lowered inside the default raised bevel, so the colours swap one pixel in: (0, 0) is light
    // and (1, 1) dark, and at the other corner (184, 40) is dark and (183, 39) light.
    panel.SetBevelInner(TPanelBevel::bvLowered);
    const QImage image = widget.grab().toImage();
    EXPECT_EQ(widget.size(), QSize(185, 41));
    EXPECT_EQ(testing_support::pixel(image, 0, 0), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(testing_support::pixel(image, 184, 40), ColorToRGB(clBtnShadow));
    EXPECT_EQ(testing_support::pixel(image, 1, 1), ColorToRGB(clBtnShadow));
    EXPECT_EQ(testing_support::pixel(image, 183, 39), ColorToRGB(clBtnHighlight));
    // Beyond both bevels the panel shows its own colour.
    EXPECT_EQ(testing_support::pixel(image, 5, 5), RGB(200, 220, 240));
    EXPECT_TRUE(hasCaptionInk(image, QRect(70, 10, 45, 20)));
}

}  // namespace
}  // namespace verdane
