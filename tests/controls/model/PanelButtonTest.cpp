/*
 * Checks how a panel button reacts to property writes, mouse events and clicks, and exactly what
 * it draws. Reactions are read from a FakeHost attached to the button, which counts repaints and
 * holds the menus and timers asked for. Drawing is read by painting on a RecordingCanvas and
 * filtering its calls by kind. Expected positions follow from a unit e, 5 pixels in the default
 * font: an arrow is 2e wide and a gap e, and the row of arrow, glyph and caption is centred as a
 * whole. Arrow shapes are also checked straight from ArrowPolygons.
 */
#include "controls/model/PanelButton.h"

#include "FakeHost.h"
#include "RecordedCalls.h"
#include "controls/model/PopupMenuModel.h"
#include "platform/canvas/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace verdane {
namespace {

using testing_support::callsOf;
using testing_support::FakeHost;
using Kind = RecordingCanvas::Kind;

// The enums keep a one-byte size and fixed ordinals; inserting a value ahead of one of these stops
// the build here rather than failing a running test.
static_assert(sizeof(TArrowStyle) == 1 && sizeof(TArrowDir) == 1 && sizeof(TIconPos) == 1 &&
              sizeof(TArrowPos) == 1);
static_assert(static_cast<int>(TArrowStyle::asChevron) == 6 &&
              static_cast<int>(TArrowDir::adDown) == 3 &&
              static_cast<int>(TIconPos::ipBottom) == 3 &&
              static_cast<int>(TArrowPos::apRight) == 1);

// Paints the button on a fresh recording canvas ("Tahoma" 8 is 11 pixels high, e is 5).
RecordingCanvas paint(TPanelButton& button) {
    // A fresh canvas for each paint keeps call counts and indexes free of earlier paints. The
    // button itself does carry state over, such as its disabled image and the font it measures
    // with.
    RecordingCanvas canvas;
    button.Paint(canvas);
    return canvas;
}

// Works on its own copy of the points, so the expected shapes in a table stay as they are.
std::vector<TPoint> shifted(std::vector<TPoint> points, int dx, int dy) {
    for (TPoint& point : points) point = {point.X + dx, point.Y + dy};
    return points;
}

Bitmap solidGlyph(int width, int height, TColor color) {
    Bitmap glyph(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) glyph.SetPixel(x, y, color);
    return glyph;
}

TEST(PanelButton, HasTheConstructorsDefaults) {
    TPanelButton button;
    EXPECT_EQ(button.Width(), 50);
    EXPECT_EQ(button.Height(), 22);
    EXPECT_EQ(button.Font().Name, "Tahoma");
    EXPECT_EQ(button.Font().Height, 11);
    EXPECT_EQ(button.DownColor(), 0xF8F8F8u);
    EXPECT_EQ(button.Color(), clBtnFace);
    EXPECT_TRUE(button.Bevelled());
    EXPECT_TRUE(button.AutoHideCaption());
    EXPECT_EQ(button.BevelOuter(), TPanelBevel::bvRaised);
    // The flags are joined with ||, so one that is wrongly true fails the line without saying
    // which.
    EXPECT_FALSE(button.Arrow() || button.Down() || button.Toggle() || button.RadioButton() ||
                 button.ExtraShadow() || button.GlyphOpaque() || button.Double() || button.Quad());
    EXPECT_EQ(button.ArrowStyle(), TArrowStyle::asSingle);
    EXPECT_EQ(button.ArrowDir(), TArrowDir::adLeft);
    EXPECT_EQ(button.ArrowFill(), clGray);
    EXPECT_EQ(button.ArrowFrame(), clBlack);
    EXPECT_EQ(button.ArrowPos(), TArrowPos::apLeft);
    EXPECT_EQ(button.IconPos(), TIconPos::ipLeft);
    EXPECT_EQ(button.PopupMenu(), nullptr);
    EXPECT_EQ(button.Glyph().Width(), 0);
    EXPECT_EQ(button.Tag(), 0);
    EXPECT_EQ(button.Align(), PanelAlign::None);
}

TEST(PanelButton, WritesRepaintOnlyWhenTheyChangeSomething) {
    struct Row {
        const char* name;
        std::function<void(TPanelButton&)> write;
        bool repaintsAgain;  // the same write a second time still repaints
    };
    // The last two rows repaint on both writes without comparing. ipLeft is already the default
    // position, so even the first IconPos write changes nothing and still repaints.
    const Row rows[] = {
        {"Caption", [](TPanelButton& b) { b.SetCaption("OK"); }, false},
        {"Color", [](TPanelButton& b) { b.SetColor(clWhite); }, false},
        {"DownColor", [](TPanelButton& b) { b.SetDownColor(clWhite); }, false},
        {"ArrowFill", [](TPanelButton& b) { b.SetArrowFill(clWhite); }, false},
        {"ArrowFrame", [](TPanelButton& b) { b.SetArrowFrame(clWhite); }, false},
        {"Arrow", [](TPanelButton& b) { b.SetArrow(true); }, false},
        {"ArrowPos", [](TPanelButton& b) { b.SetArrowPos(TArrowPos::apRight); }, false},
        {"Toggle", [](TPanelButton& b) { b.SetToggle(true); }, false},
        {"RadioButton", [](TPanelButton& b) { b.SetRadioButton(true); }, false},
        {"Bevelled", [](TPanelButton& b) { b.SetBevelled(false); }, false},
        {"Down", [](TPanelButton& b) { b.SetDown(true); }, false},
        {"Enabled", [](TPanelButton& b) { b.SetEnabled(false); }, false},
        {"IconPos", [](TPanelButton& b) { b.SetIconPos(TIconPos::ipLeft); }, true},
        {"Glyph", [](TPanelButton& b) { b.SetGlyph(Bitmap(4, 4)); }, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TPanelButton button;
        FakeHost host(button);
        row.write(button);
        EXPECT_GT(host.repaints, 0);
        // The count starts again so that the second, identical write is judged alone.
        host.repaints = 0;
        row.write(button);
        EXPECT_EQ(host.repaints > 0, row.repaintsAgain);
    }
}

TEST(PanelButton, ArrowDirectionAndStyleRepaintOnlyWhileTheArrowShows) {
    TPanelButton button;
    FakeHost host(button);
    // The arrow is still hidden, so both values are stored but nothing visible changes and no
    // repaint is asked for.
    button.SetArrowDir(TArrowDir::adUp);
    button.SetArrowStyle(TArrowStyle::asFat);
    EXPECT_EQ(host.repaints, 0);
    EXPECT_EQ(button.ArrowDir(), TArrowDir::adUp);
    EXPECT_EQ(button.ArrowStyle(), TArrowStyle::asFat);
    button.SetArrow(true);
    // Showing the arrow repaints by itself; clearing the count leaves only the two writes below.
    host.repaints = 0;
    button.SetArrowDir(TArrowDir::adDown);
    EXPECT_EQ(host.repaints, 1);
    button.SetArrowStyle(TArrowStyle::asMini);
    EXPECT_EQ(host.repaints, 2);
}

TEST(PanelButton, AGlyphWriteCopiesMakesTheDisabledImageStaleAndResizes) {
    TPanelButton button;
    int resizes = 0;
    button.OnResize = [&](TControl&) { ++resizes; };
    Bitmap glyph = solidGlyph(3, 3, clWhite);
    button.SetGlyph(glyph);
    // Changing the caller's bitmap after the write shows whether the button shares its pixels; the
    // button's own glyph stays white.
    glyph.SetPixel(0, 0, clBlack);
    EXPECT_EQ(button.Glyph().Pixel(0, 0), clWhite);
    // A glyph write raises OnResize without any write to the width or height.
    EXPECT_EQ(resizes, 1);
    button.SetEnabled(false);
    // The disabled image is made while painting a disabled button, so this paint has to come
    // before HasMono is asked.
    paint(button);
    EXPECT_TRUE(button.HasMono());
    button.SetGlyph(glyph);
    // The old image was made from the old glyph, so the write drops it and leaves the next
    // disabled paint to make another.
    EXPECT_FALSE(button.HasMono());
    EXPECT_EQ(resizes, 2);
}

TEST(PanelButton, ARadioButtonGoingDownReleasesThePanelButtonsOfItsParentOnly) {
    // The two lists stand for two parents. They are declared before the hosts that are given their
    // addresses, so they are destroyed after them.
    std::vector<TControl*> parent;
    std::vector<TControl*> otherParent;
    TPanelButton radio, toggle, plain, elsewhere;
    FakeHost radioHost(radio, &parent), toggleHost(toggle, &parent), plainHost(plain, &parent),
        elsewhereHost(elsewhere, &otherParent);
    radio.SetRadioButton(true);
    toggle.SetToggle(true);
    toggle.SetDown(true);
    plain.SetDown(true);
    elsewhere.SetDown(true);
    // This write does the releasing: it reaches the buttons of the same parent, toggle and plain
    // alike, and leaves the one under the other parent down. It has to follow the other SetDown
    // calls, or there would be nothing to release.
    radio.SetDown(true);
    EXPECT_TRUE(radio.Down());
    EXPECT_FALSE(toggle.Down());
    EXPECT_FALSE(plain.Down());
    EXPECT_TRUE(elsewhere.Down());
    EXPECT_EQ(radio.BevelOuter(), TPanelBevel::bvNone);
    // A released button gets its raised bevel back together with its Down flag.
    EXPECT_EQ(toggle.BevelOuter(), TPanelBevel::bvRaised);
    // A plain button going down releases nothing.
    plain.SetDown(true);
    EXPECT_TRUE(radio.Down());
}

TEST(PanelButton, ClicksFollowTheToggleAndRadioRules) {
    TPanelButton radio;
    int clicks = 0;
    radio.OnClick = [&](TPanelButton& sender) {
        EXPECT_EQ(&sender, &radio);
        ++clicks;
    };
    radio.SetRadioButton(true);
    // The first click puts the radio button down and the second leaves it there, yet OnClick runs
    // for both.
    radio.Click();
    radio.Click();
    EXPECT_TRUE(radio.Down());
    EXPECT_EQ(clicks, 2);

    TPanelButton both;
    both.SetToggle(true);
    both.SetRadioButton(true);
    // With both flags set the radio rule wins: a mere toggle would come up on the second click,
    // this one stays down through all three.
    for (int i = 0; i < 3; ++i) {
        both.Click();
        EXPECT_TRUE(both.Down());
    }
    TPanelButton toggle;
    toggle.SetToggle(true);
    toggle.Click();
    EXPECT_TRUE(toggle.Down());
    toggle.DblClick();  // a double click is a second click
    EXPECT_FALSE(toggle.Down());
}

TEST(PanelButton, PressAndReleaseShowThePressedLook) {
    TPanelButton button;
    // The pressed look is read from the outer bevel, which goes away on the press and comes back
    // on the release.
    button.MouseDown({});
    EXPECT_EQ(button.BevelOuter(), TPanelBevel::bvNone);
    button.MouseUp({});
    EXPECT_EQ(button.BevelOuter(), TPanelBevel::bvRaised);
    // A disabled button ignores the press, so its bevel stays raised.
    button.SetEnabled(false);
    button.MouseDown({});
    EXPECT_EQ(button.BevelOuter(), TPanelBevel::bvRaised);
    TPanelButton flat;
    flat.SetBevelled(false);
    EXPECT_EQ(flat.BevelOuter(), TPanelBevel::bvNone);
    // The release must not simply set bvRaised, or a flat button would gain a bevel it did not
    // have before the press.
    flat.MouseUp({});
    EXPECT_EQ(flat.BevelOuter(), TPanelBevel::bvNone);
}

TEST(PanelButton, TheMenuOpensAtMostOnceWithinItsTimer) {
    // The menu is declared before the button that is given its address, so it outlives the button.
    PopupMenuModel menu;
    menu.Add("One");
    TPanelButton button;
    FakeHost host(button);
    button.SetPopupMenu(&menu);
    int clicks = 0;
    button.OnClick = [&](TPanelButton&) { ++clicks; };
    // The press comes first because the opening click leaves the bevel as the press set it, which
    // is checked below.
    button.MouseDown({});
    button.Click();
    ASSERT_EQ(host.menus.size(), 1u);
    EXPECT_EQ(host.menus[0], &menu);
    // The 23 is the button's default height of 22 plus one pixel.
    EXPECT_EQ(host.menuPoints[0], (TPoint{100, 200 + 23}));
    ASSERT_EQ(host.timers.size(), 1u);
    EXPECT_EQ(host.timers[0]->interval, 400);
    EXPECT_TRUE(button.MenuShowing());
    // The opening click ends there: the pressed look stays until the release.
    EXPECT_EQ(button.BevelOuter(), TPanelBevel::bvNone);
    // The timer has not fired yet, so this click opens no second menu. Unlike the opening click it
    // runs to its end and restores the raised bevel.
    button.Click();
    EXPECT_EQ(host.menus.size(), 1u);
    EXPECT_EQ(button.BevelOuter(), TPanelBevel::bvRaised);
    // Firing the timer clears MenuShowing, and the next click can open the menu again. The list of
    // timers stays at one entry, so the second opening creates no further timer.
    host.timers[0]->fire();
    EXPECT_FALSE(button.MenuShowing());
    button.Click();
    EXPECT_EQ(host.menus.size(), 2u);
    EXPECT_EQ(host.timers.size(), 1u);
    // OnClick ran for all three clicks, whether or not the menu opened.
    EXPECT_EQ(clicks, 3);
}

TEST(PanelButton, ACaptionIsCentredOnTheButton) {
    TPanelButton button;
    button.SetCaption("OK");
    const RecordingCanvas canvas = paint(button);
    const auto texts = callsOf(canvas, Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "OK");
    // Two characters of 5 pixels make 10, so x is (50 - 10) / 2 = 20. The line is placed around
    // the middle of the 22-pixel height: 11 - 11 + 5 = 5.
    EXPECT_EQ(texts[0].points[0], (TPoint{20, 5}));
    EXPECT_EQ(texts[0].font.Name, "Tahoma");
    EXPECT_EQ(texts[0].brush.Style, BrushStyle::Clear);
    // The face: the button's colour up, its down colour down.
    const auto fills = callsOf(canvas, Kind::FillRect);
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills[0].brush.Color, clBtnFace);
    // The raised bevel takes one pixel on each side of the 50 x 22 button and the fill covers the
    // rest. While the button is down there is no bevel, so the fill further below reaches the
    // edges.
    EXPECT_EQ(fills[0].rect, (TRect{1, 1, 49, 21}));
    button.SetDown(true);
    EXPECT_EQ(callsOf(paint(button), Kind::FillRect)[0].brush.Color, button.DownColor());
    EXPECT_EQ(callsOf(paint(button), Kind::FillRect)[0].rect, (TRect{0, 0, 50, 22}));
}

TEST(PanelButton, ARightArrowFollowsTheCaption) {
    TPanelButton button;
    button.SetCaption("Show");
    button.SetArrow(true);
    button.SetArrowPos(TArrowPos::apRight);
    const RecordingCanvas canvas = paint(button);
    // 20 + 5 + 10 = 35 wide: x = (50 - 35) div 2 = 7. The arrow's square starts at 7 + 20 + 5 =
    // 32, which puts its centre at 37, and at 11 in the height.
    EXPECT_EQ(callsOf(canvas, Kind::Text)[0].points[0].X, 7);
    const auto polygons = callsOf(canvas, Kind::Polygon);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].points, shifted({{-2, 1}, {4, 6}, {4, -4}}, 37, 11));
    EXPECT_EQ(polygons[0].brush.Color, clGray);
    EXPECT_EQ(polygons[0].pen.Color, clBlack);
}

TEST(PanelButton, ACaptionThatDoesNotFitIsShortenedOrHidden) {
    struct Row {
        const char* name;
        std::string caption;
        int width;
        bool autoHide;
        std::vector<std::string> drawn;
        int x;
    };
    // At 5 pixels a character "Denominator" takes 55: it just fits a width of 55, while 50 leaves
    // room for seven letters and three dots. The dots are drawn even where they are too wide
    // themselves, at (8 - 15) div 2 = -3, rounded towards zero. The last caption has eight
    // characters, 40 pixels, but fourteen bytes; counting or cutting by bytes would give a wrong
    // length or split a two-byte letter.
    const Row rows[] = {
        {"shortened to fit", "Denominator", 50, false, {"Denomin..."}, 0},
        {"nothing fits", "OK", 8, false, {"..."}, -3},
        {"fits whole", "Denominator", 55, false, {"Denominator"}, 0},
        {"hidden", "Denominator", 50, true, {}, 0},
        {"whole characters",
         "Zo\xC3\xAB\xC3\xAB\xC3\xAB\xC3\xAB\xC3\xAB\xC3\xAB",
         35,
         false,
         {"Zo\xC3\xAB\xC3\xAB..."},
         0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TPanelButton button;
        button.SetWidth(row.width);
        button.SetCaption(row.caption);
        button.SetAutoHideCaption(row.autoHide);
        const auto texts = callsOf(paint(button), Kind::Text);
        std::vector<std::string> drawn;
        for (const auto& text : texts) drawn.push_back(text.text);
        EXPECT_EQ(drawn, row.drawn);
        if (!texts.empty()) {
            EXPECT_EQ(texts[0].points[0].X, row.x);
        }
        // TruncatedCaption matches the text drawn; for a hidden caption it is the full text, not
        // an empty one.
        EXPECT_EQ(button.TruncatedCaption(), row.drawn.empty() ? row.caption : row.drawn[0]);
    }
}

TEST(PanelButton, AHiddenCaptionStillCountsInThePlacement) {
    TPanelButton button;
    button.SetCaption("Denominator");
    button.SetArrow(true);
    // Auto-hide is on by default, and with the arrow and this glyph beside it the 55-pixel caption
    // cannot fit, so it is left out of the drawing.
    button.SetGlyph(solidGlyph(16, 16, clBlack));
    const RecordingCanvas canvas = paint(button);
    EXPECT_TRUE(callsOf(canvas, Kind::Text).empty());
    // 10 + 5 + 16 + 5 + 55 = 91 wide: x starts at (50 - 91) div 2 = -20.
    const auto polygons = callsOf(canvas, Kind::Polygon);
    ASSERT_EQ(polygons.size(), 1u);
    // The arrow's centre lies half its 10 pixels after the start: -20 + 5 = -15.
    EXPECT_EQ(polygons[0].points, shifted({{-2, 1}, {4, 6}, {4, -4}}, -15, 11));
    const auto glyphs = callsOf(canvas, Kind::DrawTransparent);
    ASSERT_EQ(glyphs.size(), 1u);
    // The glyph follows the arrow and a gap at -20 + 10 + 5 = -5; its top is 11 - 8 = 3.
    EXPECT_EQ(glyphs[0].points[0], (TPoint{-5, 3}));
}

TEST(PanelButton, TopAndBottomGlyphsNeverShortenTheCaption) {
    for (const TIconPos position : {TIconPos::ipTop, TIconPos::ipBottom}) {
        const bool isTop = position == TIconPos::ipTop;
        SCOPED_TRACE(isTop ? "ipTop" : "ipBottom");
        TPanelButton button;
        button.SetWidth(30);
        button.SetHeight(40);
        button.SetAutoHideCaption(true);
        button.SetIconPos(position);
        // The caption needs 55 pixels, the button has 30 and auto-hide is on, yet above or below
        // the glyph it is neither hidden nor shortened. It runs over both sides, starting at (30 -
        // 55) / 2 = -12.
        button.SetCaption("Denominator");
        button.SetGlyph(solidGlyph(16, 16, clBlack));
        const RecordingCanvas canvas = paint(button);
        const auto texts = callsOf(canvas, Kind::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, "Denominator");
        // Rows at 20 -+ 6; the caption's top is its centre - 11 + 5.
        EXPECT_EQ(texts[0].points[0], (TPoint{(30 - 55) / 2, (isTop ? 26 : 14) - 6}));
        const auto glyphs = callsOf(canvas, Kind::DrawTransparent);
        ASSERT_EQ(glyphs.size(), 1u);
        // The 16-pixel glyph is centred across at (30 - 16) / 2 = 7, and half its height is taken
        // off its row: 14 - 8 = 6 at the top, 26 - 8 = 18 at the bottom.
        EXPECT_EQ(glyphs[0].points[0], (TPoint{7, (isTop ? 14 : 26) - 8}));
    }
}

TEST(PanelButton, AnEmptyCaptionLeavesArrowAndGlyphCentredWithoutItsGap) {
    TPanelButton button;
    button.SetArrow(true);
    button.SetGlyph(solidGlyph(16, 16, clBlack));
    const RecordingCanvas canvas = paint(button);
    // 10 + 5 + 16 = 31 wide: x = 9.
    EXPECT_EQ(callsOf(canvas, Kind::Polygon)[0].points,
              shifted({{-2, 1}, {4, 6}, {4, -4}}, 14, 11));
    // The glyph is at 9 + 10 + 5 = 24. If the empty caption still counted its gap, the row would
    // be 36 wide and start at 7 instead of 9.
    EXPECT_EQ(callsOf(canvas, Kind::DrawTransparent)[0].points[0], (TPoint{24, 3}));
    EXPECT_TRUE(callsOf(canvas, Kind::Text).empty());
}

TEST(PanelButton, ARightGlyphFollowsTheCaption) {
    TPanelButton button;
    button.SetWidth(60);
    button.SetIconPos(TIconPos::ipRight);
    button.SetCaption("OK");
    button.SetGlyph(solidGlyph(8, 8, clBlack));
    const RecordingCanvas canvas = paint(button);
    // 10 + 5 + 8 = 23 wide: x = 18.
    EXPECT_EQ(callsOf(canvas, Kind::Text)[0].points[0].X, 18);
    // The glyph comes after the caption and a gap, at 18 + 10 + 5 = 33, and its top is 11 - 4 = 7.
    EXPECT_EQ(callsOf(canvas, Kind::DrawTransparent)[0].points[0], (TPoint{33, 7}));
}

TEST(PanelButton, TheUnitIsMeasuredInThePreviousPaintsDrawingFont) {
    TPanelButton button;
    button.SetCaption("OK");
    button.SetArrow(true);
    // With no earlier paint, the unit comes from the font found on the canvas. The arrow grows to
    // 20 and the gap to 10, while the caption, drawn in the button's own font, stays 10 wide.
    RecordingCanvas first;
    first.font().Height = 20;  // e = 10 on the first paint
    button.Paint(first);
    // 20 + 10 + 10 = 40 wide: x = 5, the caption at 5 + 20 + 10.
    EXPECT_EQ(callsOf(first, Kind::Text)[0].points[0].X, 35);
    RecordingCanvas second;
    // The second canvas starts with the same tall font, so the smaller unit below can only come
    // from what the button kept of its first paint.
    second.font().Height = 20;
    button.Paint(second);
    // e = 5 in "Tahoma" 8: 10 + 5 + 10 = 25 wide, x = 12, the caption at 12 + 15.
    EXPECT_EQ(callsOf(second, Kind::Text)[0].points[0].X, 27);
}

TEST(PanelButton, TheGlyphIsClippedToTheClientLessItsLastColumnAndRow) {
    TPanelButton button;
    button.SetGlyph(solidGlyph(4, 4, clBlack));
    RecordingCanvas canvas = paint(button);
    const auto clips = callsOf(canvas, Kind::Clip);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].rect, (TRect{0, 0, 49, 21}));
    // A glyph is drawn transparent unless GlyphOpaque is set; a paint uses one kind of call or the
    // other, not both.
    EXPECT_EQ(callsOf(canvas, Kind::Draw).size(), 0u);
    button.SetGlyphOpaque(true);
    canvas = paint(button);
    EXPECT_EQ(callsOf(canvas, Kind::Draw).size(), 1u);
    EXPECT_EQ(callsOf(canvas, Kind::DrawTransparent).size(), 0u);
    // The clip set for the glyph is taken off again within the same paint.
    EXPECT_EQ(callsOf(canvas, Kind::ClearClip).size(), 1u);
}

TEST(PanelButton, ADisabledButtonEmbossesItsCaptionAndArrow) {
    TPanelButton button;
    button.SetCaption("OK");
    button.SetArrow(true);
    button.SetColor(RGB(1, 2, 3));
    button.SetEnabled(false);
    const RecordingCanvas canvas = paint(button);
    const auto texts = callsOf(canvas, Kind::Text);
    // The highlight copy is drawn first, one pixel right and down, and the shadow copy second at
    // the true place. In the other order the highlight would cover parts of the shadow text.
    ASSERT_EQ(texts.size(), 2u);
    // 10 + 5 + 10 = 25 wide: the caption at 12 + 15 = 27, top 5.
    EXPECT_EQ(texts[0].points[0], (TPoint{28, 6}));
    EXPECT_EQ(texts[0].font.Color, clBtnHighlight);
    EXPECT_EQ(texts[1].points[0], (TPoint{27, 5}));
    EXPECT_EQ(texts[1].font.Color, clBtnShadow);
    const auto polygons = callsOf(canvas, Kind::Polygon);
    ASSERT_EQ(polygons.size(), 2u);
    // The arrow's centre is 12 + 5 = 17 across and 11 down; its highlight copy is one pixel
    // further each way, in the same order as the caption's.
    EXPECT_EQ(polygons[0].points, shifted({{-2, 1}, {4, 6}, {4, -4}}, 18, 12));
    EXPECT_EQ(polygons[0].pen.Color, clBtnHighlight);
    EXPECT_EQ(polygons[1].points, shifted({{-2, 1}, {4, 6}, {4, -4}}, 17, 11));
    EXPECT_EQ(polygons[1].pen.Color, clBtnShadow);
    // A disabled arrow is filled with the button's own colour and not with ArrowFill.
    for (const auto& polygon : polygons) EXPECT_EQ(polygon.brush.Color, RGB(1, 2, 3));
    // A disabled button shows its up colour also while down.
    button.SetDown(true);
    EXPECT_EQ(callsOf(paint(button), Kind::FillRect)[0].brush.Color, RGB(1, 2, 3));
}

TEST(PanelButton, TheExtraShadowDrawsItsEdgesUpAndDown) {
    TPanelButton button;
    button.SetExtraShadow(true);
    auto lines = callsOf(paint(button), Kind::Line);
    // The face's bevel comes first: four lines.
    ASSERT_EQ(lines.size(), 4u + 6u);
    // Indexes 0 to 3 belong to the bevel, so the shadow's six lines start at 4. The black line
    // runs down the last column, the shadow-coloured one lies one pixel inside along row 20, and
    // the light one runs down column 1.
    EXPECT_EQ(lines[4].points, (std::vector<TPoint>{{49, 0}, {49, 21}}));
    EXPECT_EQ(lines[4].pen.Color, clBlack);
    EXPECT_EQ(lines[7].points, (std::vector<TPoint>{{48, 20}, {0, 20}}));
    EXPECT_EQ(lines[7].pen.Color, clBtnShadow);
    EXPECT_EQ(lines[9].points, (std::vector<TPoint>{{1, 1}, {1, 19}}));
    EXPECT_EQ(lines[9].pen.Color, cl3DLight);
    // While down the button has no bevel, so the shadow's lines now start at index 0. There are
    // four, and the two checked lie at the top and the left.
    button.SetDown(true);
    lines = callsOf(paint(button), Kind::Line);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].points, (std::vector<TPoint>{{49, 0}, {0, 0}}));
    EXPECT_EQ(lines[3].points, (std::vector<TPoint>{{1, 1}, {1, 20}}));
    // Without a bevel the raised button draws no line at all, although ExtraShadow is still on.
    button.SetBevelled(false);
    button.SetDown(false);
    EXPECT_TRUE(callsOf(paint(button), Kind::Line).empty());
}

TEST(PanelButton, TheDisabledImageHasShadowsAndHighlights) {
    TPanelButton button;
    // A face colour of its own tells the background apart from the two emboss colours.
    button.SetColor(RGB(10, 20, 30));
    // A pixel is light when at least two of its channels are above 127, so (200, 200, 0) is light
    // even with no blue.
    Bitmap glyph(3, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) glyph.SetPixel(x, y, clWhite);
    glyph.SetPixel(0, 0, RGB(255, 0, 0));  // dark: no second channel
    glyph.SetPixel(2, 0, RGB(0, 0, 127));  // dark: no channel above 127
    glyph.SetPixel(0, 2, RGB(200, 200, 0));
    button.SetGlyph(glyph);
    button.SetEnabled(false);
    const RecordingCanvas canvas = paint(button);
    ASSERT_TRUE(button.HasMono());
    const Bitmap& mono = button.MonoGlyph();
    const TColor shadow = ColorToRGB(clBtnShadow);
    const TColor highlight = ColorToRGB(clBtnHighlight);
    const TColor face = RGB(10, 20, 30);
    // Indexed by y, then x. A dark pixel gives shadow at its own place and highlight one pixel
    // right and down: (0, 0) puts the highlight at (1, 1), while that of (2, 0) would fall at (3,
    // 1), outside the image. The rest takes the face colour.
    const std::vector<std::vector<TColor>> expected = {
        {shadow, face, shadow}, {face, highlight, face}, {face, face, face}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            SCOPED_TRACE(::testing::Message() << x << ", " << y);
            EXPECT_EQ(mono.Pixel(x, y), expected[y][x]);
        }
    // Drawn opaque.
    const auto drawn = callsOf(canvas, Kind::Draw);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].picture, mono);
    EXPECT_TRUE(callsOf(canvas, Kind::DrawTransparent).empty());
    // A new glyph makes a new image at the next disabled paint.
    button.SetGlyph(solidGlyph(3, 3, clWhite));
    paint(button);
    // An all-white glyph has no dark pixel, so neither shadow nor highlight appears and the corner
    // that was shadow before is now face.
    EXPECT_EQ(button.MonoGlyph().Pixel(0, 0), face);
}

// One expected outline. Points are compared in order, so the same shape begun at another corner or
// traced the other way round fails.
struct ArrowRow {
    TArrowStyle style;
    TArrowDir direction;
    std::vector<TPoint> points;
};

// At e = 5 (a 10-pixel square, half 4) centred on the origin.
const ArrowRow ArrowRows[] = {
    {TArrowStyle::asSingle, TArrowDir::adLeft, {{-2, 1}, {4, 6}, {4, -4}}},
    {TArrowStyle::asSingle, TArrowDir::adRight, {{4, 1}, {-2, 6}, {-2, -4}}},
    {TArrowStyle::asSingle, TArrowDir::adUp, {{1, -2}, {6, 4}, {-4, 4}}},
    {TArrowStyle::asSingle, TArrowDir::adDown, {{1, 4}, {6, -2}, {-4, -2}}},
    {TArrowStyle::asDouble,
     TArrowDir::adLeft,
     {{1, 1}, {1, -4}, {-4, 1}, {1, 6}, {1, 1}, {6, 6}, {6, -4}}},
    {TArrowStyle::asDouble,
     TArrowDir::adRight,
     {{1, 1}, {1, -4}, {6, 1}, {1, 6}, {1, 1}, {-4, 6}, {-4, -4}}},
    {TArrowStyle::asDouble,
     TArrowDir::adUp,
     {{1, 1}, {-4, 1}, {1, -4}, {6, 1}, {1, 1}, {6, 6}, {-4, 6}}},
    {TArrowStyle::asDouble,
     TArrowDir::adDown,
     {{1, 1}, {-4, 1}, {1, 6}, {6, 1}, {1, 1}, {6, -4}, {-4, -4}}},
    {TArrowStyle::asStop,
     TArrowDir::adLeft,
     {{0, -4}, {-3, -4}, {-3, 6}, {0, 6}, {0, 1}, {5, 6}, {5, -4}, {0, 1}}},
    {TArrowStyle::asStop,
     TArrowDir::adRight,
     {{2, -4}, {5, -4}, {5, 6}, {2, 6}, {2, 1}, {-3, 6}, {-3, -4}, {2, 1}}},
    {TArrowStyle::asStop,
     TArrowDir::adUp,
     {{-4, 0}, {-4, -3}, {6, -3}, {6, 0}, {1, 0}, {6, 5}, {-4, 5}, {1, 0}}},
    {TArrowStyle::asStop,
     TArrowDir::adDown,
     {{-4, 2}, {-4, 5}, {6, 5}, {6, 2}, {1, 2}, {6, -3}, {-4, -3}, {1, 2}}},
    {TArrowStyle::asFat,
     TArrowDir::adLeft,
     {{1, -4}, {-4, 1}, {1, 6}, {1, 4}, {6, 4}, {6, -2}, {1, -2}}},
    {TArrowStyle::asFat,
     TArrowDir::adRight,
     {{1, -4}, {6, 1}, {1, 6}, {1, 4}, {-4, 4}, {-4, -2}, {1, -2}}},
    {TArrowStyle::asFat,
     TArrowDir::adUp,
     {{-4, 1}, {1, -4}, {6, 1}, {4, 1}, {4, 6}, {-2, 6}, {-2, 1}}},
    {TArrowStyle::asFat,
     TArrowDir::adDown,
     {{-4, 1}, {1, 6}, {6, 1}, {4, 1}, {4, -4}, {-2, -4}, {-2, 1}}},
    {TArrowStyle::asThin,
     TArrowDir::adLeft,
     {{-2, -2}, {-4, 1}, {-2, 4}, {-2, 2}, {6, 2}, {6, 0}, {-2, 0}}},
    {TArrowStyle::asThin,
     TArrowDir::adRight,
     {{4, -2}, {6, 1}, {4, 4}, {4, 2}, {-4, 2}, {-4, 0}, {4, 0}}},
    {TArrowStyle::asThin,
     TArrowDir::adUp,
     {{-2, -2}, {1, -4}, {4, -2}, {2, -2}, {2, 6}, {0, 6}, {0, -2}}},
    {TArrowStyle::asThin,
     TArrowDir::adDown,
     {{-2, 4}, {1, 6}, {4, 4}, {2, 4}, {2, -4}, {0, -4}, {0, 4}}},
    {TArrowStyle::asMini, TArrowDir::adLeft, {{0, 1}, {2, 4}, {2, -2}}},
    {TArrowStyle::asMini, TArrowDir::adRight, {{2, 1}, {0, 4}, {0, -2}}},
    {TArrowStyle::asMini, TArrowDir::adUp, {{1, 0}, {4, 2}, {-2, 2}}},
    {TArrowStyle::asMini, TArrowDir::adDown, {{1, 2}, {4, 0}, {-2, 0}}},
    {TArrowStyle::asChevron,
     TArrowDir::adLeft,
     {{-2, 1}, {2, 4}, {3, 4}, {-1, 1}, {3, -2}, {2, -2}}},
    {TArrowStyle::asChevron,
     TArrowDir::adRight,
     {{4, 1}, {0, 4}, {-1, 4}, {3, 1}, {-1, -2}, {0, -2}}},
    {TArrowStyle::asChevron, TArrowDir::adUp, {{1, -2}, {4, 2}, {4, 3}, {1, -1}, {-2, 3}, {-2, 2}}},
    {TArrowStyle::asChevron,
     TArrowDir::adDown,
     {{1, 4}, {4, 0}, {4, -1}, {1, 3}, {-2, -1}, {-2, 0}}},
};

TEST(PanelButton, ArrowShapesForEveryStyleAndDirection) {
    for (const ArrowRow& row : ArrowRows) {
        SCOPED_TRACE(::testing::Message() << "style " << static_cast<int>(row.style)
                                          << ", direction " << static_cast<int>(row.direction));
        // After the direction come the number of arrows, the centre and the size of the square.
        // For 10 pixels the quarter, 2.5, rounds to the even 2, and 4 x 2 div 2 gives the half of
        // 4 used in the table; rounding up would give 6.
        const auto polygons = ArrowPolygons(row.style, row.direction, 1, 0, 0, 10);
        ASSERT_EQ(polygons.size(), 1u);
        EXPECT_EQ(polygons[0], row.points);
        // Another centre must move the points without changing their rounding.
        EXPECT_EQ(ArrowPolygons(row.style, row.direction, 1, 30, 40, 10)[0],
                  shifted(row.points, 30, 40));
    }
}

TEST(PanelButton, DoubleAndQuadArrowsAreShiftedCopies) {
    // The two arrows lie three pixels apart, with tips at -3 and 0. Each is five pixels from tip
    // to base, one less than the single arrow's six.
    EXPECT_EQ(
        ArrowPolygons(TArrowStyle::asSingle, TArrowDir::adLeft, 2, 0, 0, 10),
        (std::vector<std::vector<TPoint>>{{{-3, 1}, {2, 6}, {2, -4}}, {{0, 1}, {5, 6}, {5, -4}}}));
    // Four arrows are two pairs facing away from each other: the first two have their tips at -6
    // and -3 and point left, the last two have theirs at 8 and 5 and point right.
    EXPECT_EQ(ArrowPolygons(TArrowStyle::asSingle, TArrowDir::adLeft, 4, 0, 0, 10),
              (std::vector<std::vector<TPoint>>{{{-6, 1}, {-1, 6}, {-1, -4}},
                                                {{-3, 1}, {2, 6}, {2, -4}},
                                                {{8, 1}, {3, 6}, {3, -4}},
                                                {{5, 1}, {0, 6}, {0, -4}}}));
    TPanelButton button;
    button.SetArrow(true);
    button.SetDouble(true);
    EXPECT_EQ(callsOf(paint(button), Kind::Polygon).size(), 2u);
    // Double is still on here, so Quad wins when both are set.
    button.SetQuad(true);
    EXPECT_EQ(callsOf(paint(button), Kind::Polygon).size(), 4u);
    // Halves round to even: a 14-pixel arrow has half (4 x Round(3.5)) div 2 = 8.
    EXPECT_EQ(ArrowPolygons(TArrowStyle::asSingle, TArrowDir::adLeft, 1, 0, 0, 14)[0],
              (std::vector<TPoint>{{-4, -1}, {2, 6}, {2, -8}}));
}

}  // namespace
}  // namespace verdane
