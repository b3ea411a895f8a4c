/*
 * Checks small panel controls as live Qt widgets, by their geometry, their painted pixels and the
 * callbacks they fire. A test sets properties on the model object inside a widget, and the widget
 * and its layout carry them to the screen. Geometry follows only after events have been processed,
 * so a test that changes an aligned window settles it before reading positions. Mouse input is
 * sent straight to a widget in that widget's own coordinates. The expected numbers build on each
 * other, from the window's size through the bevel and button widths to the client's remaining
 * area.
 */
#include "controls/SmallPanelWidgets.h"

#include "ControlsTestSupport.h"
#include "controls/AccentForm.h"
#include "controls/CardWidgets.h"
#include "controls/ControlAlignLayout.h"
#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "controls/SizeGrip.h"
#include "controls/model/BevelPanel.h"
#include "controls/model/CardList.h"
#include "controls/model/DragImage.h"
#include "controls/model/PanelButton.h"
#include "controls/model/PanelFrame.h"
#include "controls/model/SizePanel.h"
#include "controls/model/Splitter.h"
#include "platform/qt/Fonts.h"

#include <QApplication>
#include <QEvent>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace verdane {
namespace {

class SmallPanelWidgets : public ::testing::Test {
protected:
    // The fonts are installed once for the suite, before any of its tests creates a widget.
    static void SetUpTestSuite() { installFonts(); }
};

void mouse(QWidget& widget, QEvent::Type type, QPoint at) {
    testing_support::sendMouse(widget, type, at);
}

// A window aligned as the screens are: a bevel panel on top, a size panel at the bottom, a
// frame of three left-aligned buttons, a splitter and a client panel.
struct AlignedWindow {
    // The constructor returns only after the window is shown and settled, so a test can read
    // positions straight away. The window is the Qt parent and deletes the controls.
    AlignedWindow() {
        window.resize(400, 200);
        layout = new ControlAlignLayout(&window);
        bevel = new BevelPanelWidget(&window);
        bevel->Panel().SetAlign(PanelAlign::Top);
        bevel->Panel().SetCaption("Herd");
        bevel->Panel().SetBevelHighlightColor(RGB(255, 0, 0));
        sizer = new SizePanelWidget(&window);
        sizer->Panel().SetAlign(PanelAlign::Bottom);
        sizer->Panel().SetHeight(20);
        frame = new PanelFrameWidget(&window);
        frame->Frame().SetAlign(PanelAlign::Left);
        for (const char* caption : {"One", "Two", "Three"}) {
            auto* button = new PanelButtonWidget(frame);
            button->Button().SetCaption(caption);
            button->Button().SetAlign(PanelAlign::Left);
            // The buttons are handed to the frame, not to the window's layout: the frame lines
            // them up and takes its own width from them.
            frame->addChild(button);
            buttons.push_back(button);
        }
        splitter = new SplitterWidget(&window);
        splitter->Splitter().SetAlign(PanelAlign::Left);
        client = new PanelWidget(&window);
        client->Panel().SetAlign(PanelAlign::Client);
        // The top and bottom panels span the full width, the frame and the splitter then stack
        // from the left, and the client gets what remains. The splitter comes after the frame and
        // so sits against the edge it drags.
        for (QWidget* widget :
             std::initializer_list<QWidget*>{bevel, sizer, frame, splitter, client})
            layout->addWidget(widget);
        // The grip is not given to the layout. It keeps itself in the window's bottom right
        // corner.
        grip = new TSizeGrip(&window);
        window.show();
        settle();
    }
    void settle() {
        // Placing one control can queue events for another, so a single pass may not be enough.
        for (int i = 0; i < 4; ++i) QApplication::processEvents();
    }

    QWidget window;
    ControlAlignLayout* layout;
    BevelPanelWidget* bevel;
    SizePanelWidget* sizer;
    PanelFrameWidget* frame;
    std::vector<PanelButtonWidget*> buttons;
    SplitterWidget* splitter;
    PanelWidget* client;
    TSizeGrip* grip;
};

TEST_F(SmallPanelWidgets, AnAlignedWindowPlacesEachControl) {
    AlignedWindow w;
    // 41 is the bevel panel's own default height; no height was set on it.
    EXPECT_EQ(w.bevel->geometry(), QRect(0, 0, 400, 41));
    EXPECT_EQ(w.sizer->geometry(), QRect(0, 180, 400, 20));
    // Three 50-wide buttons and the frame's raised bevel on each side.
    EXPECT_EQ(w.frame->geometry(), QRect(0, 41, 152, 139));
    // The height left between top and bottom is 180 - 41 = 139, and the frame's bevel takes one
    // pixel at each end, leaving 137. The third button starts at 1 + 2 * 50 = 101.
    EXPECT_EQ(w.buttons[0]->geometry(), QRect(1, 1, 50, 137));
    EXPECT_EQ(w.buttons[2]->geometry(), QRect(101, 1, 50, 137));
    EXPECT_EQ(w.splitter->geometry(), QRect(152, 41, 4, 139));
    // The client starts behind the splitter, at 152 + 4 = 156, and is 400 - 156 = 244 wide.
    EXPECT_EQ(w.client->geometry(), QRect(156, 41, 244, 139));
    // The 11 x 11 grip stays one pixel clear of the edges: 400 - 11 - 1 = 388 and 200 - 11 - 1 =
    // 188.
    EXPECT_EQ(w.grip->geometry(), QRect(388, 188, 11, 11));
    const QImage image = w.window.grab().toImage();
    // The three samples are the bevel panel's corner in its red highlight, the splitter (x from
    // 152 to 155), and the first button's top left corner, which lies at (1, 1) in a frame that
    // starts at y = 41.
    EXPECT_EQ(testing_support::pixel(image, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(testing_support::pixel(image, 153, 100), clWhite);
    EXPECT_EQ(testing_support::pixel(image, 1, 42), ColorToRGB(clBtnHighlight));
    // A hidden button shrinks the frame; the client takes the room.
    w.buttons[1]->Button().SetVisible(false);
    w.settle();
    // Two buttons remain: 1 + 2 * 50 + 1 = 102. The third moves into the gap at 1 + 50 = 51, and
    // the client starts at 102 + 4 = 106.
    EXPECT_EQ(w.frame->geometry().width(), 102);
    EXPECT_EQ(w.buttons[2]->geometry().x(), 51);
    EXPECT_EQ(w.client->geometry().x(), 106);
}

TEST_F(SmallPanelWidgets, DraggingTheSplitterGrowsItsNeighbour) {
    AlignedWindow w;
    int moved = 0;
    w.splitter->Splitter().OnMoved = [&](TSplitter&) { ++moved; };
    w.frame->Frame().SetAlign(PanelAlign::Left);
    // The drag covers 22 - 2 = 20 pixels, so the frame grows from 152 to 172 and the splitter
    // moves along with it.
    mouse(*w.splitter, QEvent::MouseButtonPress, QPoint(2, 50));
    mouse(*w.splitter, QEvent::MouseMove, QPoint(22, 50));
    mouse(*w.splitter, QEvent::MouseButtonRelease, QPoint(22, 50));
    w.settle();
    EXPECT_EQ(w.frame->geometry().width(), 172);
    EXPECT_EQ(w.splitter->geometry().x(), 172);
    // One drag reports once, however many mouse events it takes.
    EXPECT_EQ(moved, 1);
}

TEST_F(SmallPanelWidgets, TheSizePanelResizesAndTheGripFollows) {
    AlignedWindow w;
    const QSize before = w.window.size();
    // The corner zone of the 400 x 20 panel.
    mouse(*w.sizer, QEvent::MouseButtonPress, QPoint(395, 15));
    mouse(*w.sizer, QEvent::MouseMove, QPoint(425, 25));
    mouse(*w.sizer, QEvent::MouseButtonRelease, QPoint(425, 25));
    w.settle();
    EXPECT_EQ(w.window.size(), before + QSize(30, 10));
    // The window is now 430 x 210, and the grip keeps its distance: 430 - 12 = 418 and 210 - 12 =
    // 198.
    EXPECT_EQ(w.grip->geometry(), QRect(418, 198, 11, 11));
}

TEST_F(SmallPanelWidgets, TheDragImageClicksOrMovesItsWindow) {
    QWidget window;
    window.setGeometry(50, 60, 200, 100);
    auto* image = new DragImageWidget(&window);
    image->Image().SetBounds(0, 0, 32, 32);
    window.show();
    QApplication::processEvents();
    int clicks = 0;
    image->Image().OnClick = [&](TDragImage&) { ++clicks; };
    testing_support::click(*image, QPoint(5, 5));
    EXPECT_EQ(clicks, 1);
    const QPoint start = window.pos();
    mouse(*image, QEvent::MouseButtonPress, QPoint(5, 5));
    mouse(*image, QEvent::MouseMove, QPoint(25, 15));
    // The release is at (5, 5) again because positions are relative to the image, and the window
    // has moved by (20, 10) under the pointer. The pointer itself is still where the move left it.
    mouse(*image, QEvent::MouseButtonRelease, QPoint(5, 5));
    // A press that moved the window is no click, even though press and release have the same local
    // position.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(window.pos(), start + QPoint(20, 10));
}

TEST_F(SmallPanelWidgets, TheBevelPanelPaintsItsOwnBevelColours) {
    BevelPanelWidget widget;
    widget.Panel().SetBevelHighlightColor(RGB(0, 200, 0));
    widget.Panel().SetBevelShadowColor(RGB(0, 0, 200));
    const QImage image = widget.grab().toImage();
    // Nothing has set a size, so this is the panel's default.
    EXPECT_EQ(widget.size(), QSize(185, 41));
    EXPECT_EQ(testing_support::pixel(image, 0, 0), RGB(0, 200, 0));
    // Row 39 is the last one above the shadow line along the bottom, so the highlight must run
    // down the whole left side to that point.
    EXPECT_EQ(testing_support::pixel(image, 0, 39), RGB(0, 200, 0));
    EXPECT_EQ(testing_support::pixel(image, 184, 40), RGB(0, 0, 200));
    EXPECT_EQ(testing_support::pixel(image, 50, 20), ColorToRGB(clBtnFace));
}

// An accent source whose answer the test can change at will. An empty value means that the desktop
// has no accent.
struct FixedAccent : AccentSource {
    std::optional<std::uint32_t> systemAccent() const override { return value; }
    std::optional<std::uint32_t> value;
};

TEST_F(SmallPanelWidgets, TheAccentFormTakesItsColoursFromTheSource) {
    FixedAccent source;
    // The value is laid out as alpha, red, green, blue: 0xFF0078D7 is opaque (0, 120, 215), which
    // returns below as Color4 and as the border's colour.
    source.value = 0xFF0078D7u;
    // The form asks the source again later, so the source has to outlive it; being declared first,
    // it does.
    TAccentForm form(nullptr, &source);
    EXPECT_EQ(form.Accent(), TFormAccent::acLight);
    // The light colour fits white with 5 percent of the accent mixed in: for red, 255 - 0.05 * 255
    // is about 242.
    EXPECT_EQ(form.FormColor(), RGB(242, 248, 253));
    EXPECT_EQ(form.Color4(), RGB(0, 120, 215));
    EXPECT_TRUE(form.pnlTitleBarBorder().Panel().Visible());
    EXPECT_EQ(form.pnlTitleBarBorder().Panel().Color(), RGB(0, 120, 215));
    const QColor window = form.palette().color(QPalette::Window);
    EXPECT_EQ(RGB(window.red(), window.green(), window.blue()), RGB(242, 248, 253));
    form.SetAccent(TFormAccent::acDark);
    // The dark colour fits a 30 percent mix: for blue, 255 - 0.30 * 40 = 243.
    EXPECT_EQ(form.FormColor(), RGB(179, 215, 243));
    // The desktop loses its accent: the next palette change shows the greys.
    source.value.reset();
    // Clearing the value alone changes nothing on the form; this event is what makes it read the
    // source again.
    QEvent change(QEvent::ApplicationPaletteChange);
    QApplication::sendEvent(&form, &change);
    // The form is still set to acDark, so this is the dark grey. A form left at its default of
    // acLight gets 0xF8F8F8, as below.
    EXPECT_EQ(form.FormColor(), 0xC0C0C0u);
    EXPECT_FALSE(form.pnlTitleBarBorder().Panel().Visible());
    // Qt's own source: nothing before Qt 6.6, which the built-in greys stand for.
    TAccentForm qtForm;
#if QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
    EXPECT_EQ(qtForm.FormColor(), 0xF8F8F8u);
#endif
}

TEST_F(SmallPanelWidgets, CardsOfPanelWidgetsAreArrangedOnTheirHost) {
    PanelWidget host;
    host.resize(400, 300);
    std::vector<std::unique_ptr<PanelWidget>> panels;
    std::vector<std::unique_ptr<WidgetCard>> cards;
    TCardList list;
    for (int i = 0; i < 4; ++i) {
        panels.push_back(std::make_unique<PanelWidget>());
        auto* field = new QWidget(panels.back().get());
        field->setGeometry(0, 0, 92, 42);
        // The card wraps a panel it does not own. Each card sits behind its own unique_ptr, so its
        // address stays the same while the vector grows.
        cards.push_back(std::make_unique<WidgetCard>(*panels.back()));
        list.Add(*cards.back());
    }
    WidgetCardHost cardHost(host);
    list.Arrange(cardHost);
    EXPECT_EQ(panels[0]->parentWidget(), &host);
    // A 92 x 42 field gives a 100 x 50 card. The gap is 5: the second card starts at 5 + 50 + 5 =
    // 60, and the third opens a new column at 5 + 100 + 5 = 110.
    EXPECT_EQ(panels[1]->geometry(), QRect(5, 60, 100, 50));
    EXPECT_EQ(panels[2]->geometry(), QRect(110, 5, 100, 50));
    EXPECT_EQ(host.Panel().BevelOuter(), TPanelBevel::bvNone);
    // Two columns need 110 + 100 + 5 = 215, which is less than the host's 400.
    EXPECT_EQ(list.RequiredWidth(), 215);
    // The host goes first here: the cards leave it before.
    for (auto& panel : panels) panel->setParent(nullptr);
}

}  // namespace
}  // namespace verdane
