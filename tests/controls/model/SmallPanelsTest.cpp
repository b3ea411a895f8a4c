/*
 * Tests small panel controls without a real window: frames that size themselves, a splitter,
 * accent colours, a window-size grip, a drag image and a bevel panel. A FakeHost stands behind a
 * control and holds what a window system would give it, such as children, the window rectangle,
 * the mouse capture and a repaint count. The tests call setters and mouse methods directly, then
 * read sizes, host state or drawn pixels. Mouse calls follow the order press, move, release,
 * because a drag lives only between the press and the release.
 */
#include "FakeHost.h"
#include "controls/model/AccentColors.h"
#include "controls/model/AlignLayout.h"
#include "controls/model/BevelPanel.h"
#include "controls/model/ButtonBar.h"
#include "controls/model/DragImage.h"
#include "controls/model/PanelButton.h"
#include "controls/model/PanelFrame.h"
#include "controls/model/SizePanel.h"
#include "controls/model/Splitter.h"
#include "platform/canvas/Bitmap.h"
#include "platform/canvas/BitmapCanvas.h"
#include "platform/canvas/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace verdane {
namespace {

using testing_support::FakeHost;

// CalcSize adds the widths of visible, aligned panels and then the bevels. Three buttons of 50
// give 150, plus one pixel of outer bevel on both sides makes 152. The hidden button and the plain
// control add nothing.
TEST(PanelFrame, SizesItselfToItsVisibleAlignedPanels) {
    TPanelFrame frame;
    FakeHost host(frame);
    frame.SetBounds(0, 0, 10, 30);
    TPanelButton a, b, c, hidden;
    TControl plain;
    for (TPanelButton* button : {&a, &b, &c, &hidden}) {
        button->SetAlign(PanelAlign::Left);
        host.childControls.push_back(button);
    }
    plain.SetAlign(PanelAlign::Left);
    plain.SetWidth(70);  // no panel: does not count
    host.childControls.push_back(&plain);
    hidden.SetVisible(false);
    frame.CalcSize();
    EXPECT_EQ(frame.Width(), 152);
    EXPECT_EQ(frame.Height(), 30);
    // Both bevels count; a top-aligned frame never changes.
    frame.SetBevelInner(TPanelBevel::bvLowered);
    // Two bevels of 2 pixels on both sides add 8 to the 150 of the buttons, hence 158.
    frame.SetBevelWidth(2);
    frame.CalcSize();
    EXPECT_EQ(frame.Width(), 158);
    frame.SetAlign(PanelAlign::Top);
    a.SetWidth(10);
    frame.CalcSize();
    EXPECT_EQ(frame.Width(), 158);
}

// The outer frame has to size the inner one before it reads its measurements, so a single CalcSize
// on the outer frame settles both.
TEST(PanelFrame, NestedFramesSizeThemselvesFirstAndHeightsAddUp) {
    TPanelFrame outer;
    FakeHost outerHost(outer);
    auto inner = std::make_unique<TPanelFrame>();
    FakeHost innerHost(*inner);
    TButtonBar bar;
    TPanelButton button;
    bar.SetAlign(PanelAlign::Left);
    bar.SetWidth(90);
    button.SetAlign(PanelAlign::Left);
    innerHost.childControls = {&bar, &button};
    inner->SetAlign(PanelAlign::Top);
    inner->SetBevelOuter(TPanelBevel::bvNone);
    inner->SetHeight(25);
    TPanelButton topButton;
    topButton.SetAlign(PanelAlign::Bottom);
    outerHost.childControls = {inner.get(), &topButton};
    outer.CalcSize();
    // The inner frame is top-aligned: it keeps its width; the heights 25 and 22 plus the
    // outer bevel.
    EXPECT_EQ(inner->Width(), 185);
    EXPECT_EQ(outer.Height(), 25 + 22 + 2);
    // Left-aligned, the inner frame now takes its children's width, 90 + 50 = 140 without a bevel.
    // The outer frame then follows that width, and the bottom-aligned button does not add to it.
    inner->SetAlign(PanelAlign::Left);
    outer.CalcSize();
    EXPECT_EQ(inner->Width(), 140);
    EXPECT_EQ(outer.Width(), 140 + 2);
}

// The thickness is 4 pixels plus one for each edge line that is switched on: 6 with both lines, 5
// with one. It is the width of a left-aligned splitter and the height of a top-aligned one.
TEST(Splitter, PaintsItsEdgeLinesAndTakesItsThickness) {
    TSplitter splitter;
    splitter.SetAlign(PanelAlign::Left);
    splitter.SetHeight(10);
    splitter.SetFrame1(true);
    splitter.SetFrame2(true);
    EXPECT_EQ(splitter.Width(), 6);
    Bitmap bitmap(6, 10);
    BitmapCanvas canvas(bitmap);
    splitter.Paint(canvas);
    for (int x = 0; x < 6; ++x) {
        SCOPED_TRACE(x);
        const TColor expected = x == 0 || x == 5 ? TColor{0xCCCCCC} : clWhite;
        EXPECT_EQ(bitmap.Pixel(x, 3), expected);
    }
    // Line ends are exclusive.
    EXPECT_EQ(bitmap.Pixel(0, 9), clWhite);
    splitter.SetAlign(PanelAlign::Top);
    EXPECT_EQ(splitter.Height(), 6);
    splitter.SetFrame2(false);
    EXPECT_EQ(splitter.Height(), 5);
}

// The new width is the width at the press plus the distance from the press point: 100 + (22 - 2) =
// 120. It does not build on the previous move, so returning to x = 22 after both extremes gives
// 120 again.
TEST(Splitter, ADragResizesTheNeighbourWithinTheMinimumAndReportsOnce) {
    std::vector<TControl*> parent;
    TControl left, client;
    TSplitter splitter;
    FakeHost leftHost(left, &parent), splitterHost(splitter, &parent), clientHost(client, &parent);
    left.SetAlign(PanelAlign::Left);
    left.SetWidth(100);
    client.SetAlign(PanelAlign::Client);
    splitterHost.parentClient = {0, 0, 300, 200};
    // The splitter changes only its neighbour's width; this hook lays the three controls out
    // again, which is what moves the splitter itself. It runs once by hand so that the splitter
    // starts at 100.
    splitterHost.onRealign = [&] { AlignControls({0, 0, 300, 200}, {&left, &splitter, &client}); };
    splitterHost.onRealign();
    ASSERT_EQ(splitter.Left(), 100);
    int moves = 0;
    splitter.OnMoved = [&](TSplitter&) { ++moves; };
    splitter.MouseDown({TMouseButton::mbLeft, {ShiftKey::ssLeft}, 2, 50});
    EXPECT_TRUE(splitterHost.captured);
    splitter.MouseMove({TMouseButton::mbLeft, {ShiftKey::ssLeft}, 22, 50});
    EXPECT_EQ(left.Width(), 120);
    EXPECT_EQ(splitter.Left(), 120);
    EXPECT_EQ(moves, 0);
    // Both sides keep 30 pixels: the client at most 300 - 4 - 30 from the left.
    splitter.MouseMove({TMouseButton::mbLeft, {ShiftKey::ssLeft}, 500, 50});
    EXPECT_EQ(left.Width(), 266);
    splitter.MouseMove({TMouseButton::mbLeft, {ShiftKey::ssLeft}, -500, 50});
    EXPECT_EQ(left.Width(), 30);
    splitter.MouseMove({TMouseButton::mbLeft, {ShiftKey::ssLeft}, 22, 50});
    splitter.MouseUp({TMouseButton::mbLeft, {}, 22, 50});
    EXPECT_EQ(left.Width(), 120);
    EXPECT_EQ(moves, 1);
    EXPECT_FALSE(splitterHost.captured);
    // A move after the release does nothing.
    splitter.MouseMove({TMouseButton::mbLeft, {}, 60, 50});
    EXPECT_EQ(left.Width(), 120);
}

// The system value holds alpha, red, green and blue from the top byte down, so 0x0078D7 is (0,
// 120, 215). The lighter shades keep 30, 10 and 5 percent of it over white: red 0 becomes 179, 230
// and 242. Without a value the greys apply and no border is shown.
TEST(AccentColors, FromTheSystemValueOrTheBuiltInGreys) {
    const TAccentColors accent = AccentColors(0xFF0078D7u);
    EXPECT_EQ(accent.Color4, RGB(0, 120, 215));
    EXPECT_EQ(accent.Color3, RGB(179, 215, 243));
    EXPECT_EQ(accent.Color2, RGB(230, 242, 251));
    EXPECT_EQ(accent.Color1, RGB(242, 248, 253));
    EXPECT_TRUE(accent.IsBorderShown);
    const TAccentColors none = AccentColors(std::nullopt);
    EXPECT_EQ(none.Color4, 0xA0A0A0u);
    EXPECT_EQ(none.Color3, 0xC0C0C0u);
    EXPECT_EQ(none.Color2, 0xF0F0F0u);
    EXPECT_EQ(none.Color1, 0xF8F8F8u);
    EXPECT_FALSE(none.IsBorderShown);
    EXPECT_EQ(AccentFormColor(TFormAccent::acDark, none), 0xC0C0C0u);
    EXPECT_EQ(AccentFormColor(TFormAccent::acGray, accent), clBtnFace);
    EXPECT_EQ(AccentFormColor(TFormAccent::acWhite, accent), clWhite);
    EXPECT_EQ(AccentFormColor(TFormAccent::acLight, accent), accent.Color1);
    EXPECT_EQ(AccentFormColor(TFormAccent::acMedium, accent), accent.Color2);
}

// The press point decides: 5 pixels from the right and bottom edges is inside the zone, 15 is
// outside.
TEST(SizePanel, ALeftPressInTheCornerResizesTheWindow) {
    struct Row {
        const char* name;
        TMouseButton button;
        int x;
        int y;
        bool resizes;
    };
    const Row rows[] = {{"left in the corner", TMouseButton::mbLeft, 95, 35, true},
                        {"right in the corner", TMouseButton::mbRight, 95, 35, false},
                        {"left outside the zone", TMouseButton::mbLeft, 85, 25, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TSizePanel panel;
        panel.SetBounds(0, 0, 100, 40);
        FakeHost host(panel);
        host.window = {10, 20, 410, 320};
        panel.MouseDown({row.button, {}, row.x, row.y});
        // The move reports the left button in each row, so the right-button row shows that the
        // press alone starts a resize. A move of (30, 10) shifts the window's right and bottom
        // edges and leaves its origin.
        panel.MouseMove({TMouseButton::mbLeft, {}, row.x + 30, row.y + 10});
        panel.MouseUp({row.button, {}, row.x + 30, row.y + 10});
        const TRect expected = row.resizes ? TRect{10, 20, 440, 330} : TRect{10, 20, 410, 320};
        EXPECT_EQ(host.window, expected);
        EXPECT_FALSE(panel.Dragging());
    }
}

// The dots form a triangle in steps of 4 pixels from the bottom right corner: three in the last
// column, then two, then one. Filtering by the shadow colour leaves out lines drawn with another
// pen.
TEST(SizePanel, TheGripHasSixDots) {
    TSizePanel panel;
    panel.SetBounds(0, 0, 60, 30);
    RecordingCanvas canvas;
    panel.Paint(canvas);
    std::vector<TPoint> dots;
    for (const auto& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::Line && call.pen.Color == cl3DDkShadow)
            dots.push_back(call.points[0]);
    EXPECT_EQ(dots,
              (std::vector<TPoint>{{56, 26}, {56, 22}, {56, 18}, {52, 26}, {52, 22}, {48, 26}}));
}

// Click comes before MouseUp here, and the image must still know at that point whether it was
// dragged. The move of (20, 10) shifts the whole window and swallows the click; the release then
// clears the moved state, so a later click counts again.
TEST(DragImage, AClickWithoutMovingReachesTheHandlerADragMovesTheWindow) {
    TDragImage image;
    image.SetBounds(0, 0, 32, 32);
    FakeHost host(image);
    host.window = {100, 100, 300, 200};
    int clicks = 0;
    image.OnClick = [&](TDragImage&) { ++clicks; };
    image.MouseDown({TMouseButton::mbLeft, {}, 5, 5});
    image.Click();
    image.MouseUp({TMouseButton::mbLeft, {}, 5, 5});
    EXPECT_EQ(clicks, 1);
    image.MouseDown({TMouseButton::mbLeft, {}, 5, 5});
    image.MouseMove({TMouseButton::mbLeft, {}, 25, 15});
    EXPECT_EQ(host.window, (TRect{120, 110, 320, 210}));
    image.Click();
    image.MouseUp({TMouseButton::mbLeft, {}, 25, 15});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(image.Moved());
    EXPECT_FALSE(host.captured);
}

TEST(BevelPanel, DrawsItsBevelsInItsOwnColours) {
    TBevelPanel panel;
    FakeHost host(panel);
    EXPECT_EQ(panel.Width(), 185);
    EXPECT_EQ(panel.Height(), 41);
    panel.SetBevelHighlightColor(RGB(250, 0, 0));
    panel.SetBevelShadowColor(RGB(0, 0, 250));
    // Reset here because the earlier setters may already have asked for repaints.
    host.repaints = 0;
    panel.SetBevelShadowColor(RGB(0, 0, 250));
    EXPECT_EQ(host.repaints, 1);  // unchanged, and repainted all the same
    panel.SetBounds(0, 0, 6, 5);
    Bitmap bitmap(6, 5);
    BitmapCanvas canvas(bitmap);
    panel.Paint(canvas);
    EXPECT_EQ(bitmap.Pixel(0, 0), RGB(250, 0, 0));
    EXPECT_EQ(bitmap.Pixel(5, 4), RGB(0, 0, 250));
    // The face colour is a system colour, so it is resolved to RGB before it is compared with a
    // pixel.
    EXPECT_EQ(bitmap.Pixel(2, 2), ColorToRGB(clBtnFace));
}

}  // namespace
}  // namespace verdane
