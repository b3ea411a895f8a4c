/*
 * Checks the small field buttons in two parts. The painting tests draw one look into an image and
 * compare it pixel by pixel with the expected ink. The behaviour tests send mouse events to the
 * buttons of a real field and follow the colour, the clicks and the checked state, also when the
 * click handler throws.
 */
#include "controls/MiniButton.h"

#include "ControlsTestSupport.h"
#include "controls/EditPanel.h"
#include "model/MiniButtonGlyphs.h"
#include "platform/qt/PainterCanvas.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace verdane {
namespace {

using testing_support::pixel;
// A plain colour unlike the black, the white and the system colours compared here, so the ground
// cannot pass for ink or a separator.
constexpr TColor face = RGB(200, 210, 220);

QImage paintLook(const MiniButtonLook& look) {
    QImage image(look.Width, look.Height, QImage::Format_RGB32);
    // Magenta is expected nowhere, so a pixel the painting leaves out fails its comparison.
    image.fill(Qt::magenta);
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    PaintMiniButton(canvas, look);
    return image;
}

using Pixels = std::set<std::pair<int, int>>;

// Right and bottom are exclusive, and pixels where rectangles overlap count once.
Pixels rects(const std::vector<TRect>& list) {
    Pixels pixels;
    for (const TRect& r : list)
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) pixels.insert({x, y});
    return pixels;
}

// Every pixel right of the separator is the glyph colour exactly where expected, the face
// colour elsewhere.
void expectGlyph(const QImage& image, const Pixels& ink, TColor inkColor, int fromX) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = fromX; x < image.width(); ++x) {
            // Names the pixel in a failure, which the colours alone would not locate.
            SCOPED_TRACE(::testing::Message() << "x " << x << " y " << y);
            EXPECT_EQ(pixel(image, x, y), ink.count({x, y}) ? inkColor : face);
        }
}

TEST(PaintMiniButton, FacesAreTheirGlyphRectangles) {
    for (const auto& row : testing_support::miniButtonGlyphs()) {
        SCOPED_TRACE(row.name);
        MiniButtonLook look{row.face, 16, 19, face, true, false, ""};
        const QImage image = paintLook(look);
        // Starts at column 2, as columns 0 and 1 hold the separator's shadow and highlight,
        // checked just below.
        expectGlyph(image, rects(row.ink), clBlack, 2);
        for (int y = 0; y < 19; ++y) {
            EXPECT_EQ(pixel(image, 0, y), ColorToRGB(clBtnShadow));
            EXPECT_EQ(pixel(image, 1, y), ColorToRGB(clBtnHighlight));
        }
        // Disabling changes only the ink colour; the shape stays the same.
        look.IsEnabled = false;
        expectGlyph(paintLook(look), rects(row.ink), ColorToRGB(clBtnShadow), 2);
    }
}

TEST(PaintMiniButton, CheckBoxIsAFramedWhiteBoxWithATickOfThreePolylines) {
    // Box (1, 3, 13, 15); separators right of it at 14 and 15.
    MiniButtonLook look{TButtonFace::bfCheckBox, 16, 19, face, true, false, ""};
    const Pixels box = rects({{1, 3, 13, 15}});
    // One pixel in from the box on each side, which leaves a black frame one pixel wide.
    const Pixels inside = rects({{2, 4, 12, 14}});
    Pixels tick;
    // The same line of seven points is drawn three times, each a pixel higher: (3, 10) also inks
    // (3, 9) and (3, 8).
    for (int i = 0; i < 3; ++i)
        for (const auto& [x, y] : std::vector<std::pair<int, int>>{
                 {3, 10}, {4, 11}, {5, 12}, {6, 11}, {7, 10}, {8, 9}, {9, 8}})
            tick.insert({x, y - i});
    for (const bool isChecked : {false, true}) {
        SCOPED_TRACE(isChecked ? "checked" : "clear");
        look.IsChecked = isChecked;
        const QImage image = paintLook(look);
        for (int y = 0; y < 19; ++y) {
            EXPECT_EQ(pixel(image, 14, y), ColorToRGB(clBtnShadow));
            EXPECT_EQ(pixel(image, 15, y), ColorToRGB(clBtnHighlight));
            for (int x = 0; x < 14; ++x) {
                SCOPED_TRACE(::testing::Message() << "x " << x << " y " << y);
                // The order matters: face, then box, then inside, each overriding the one before,
                // since the inside is part of the box.
                TColor expected = face;
                if (box.count({x, y})) expected = clBlack;
                if (inside.count({x, y}))
                    expected = isChecked && tick.count({x, y}) ? clBlack : clWhite;
                EXPECT_EQ(pixel(image, x, y), expected);
            }
        }
    }
}

TEST(TMiniButton, ClickFacesActOnReleaseInShadowAndRestoreAlsoWhenTheHandlerRaises) {
    TEditPanel field;
    TMiniButton& more = field.ButtonMore();
    more.resize(16, 19);
    more.SetColor(face);
    int clicks = 0;
    more.OnClick = [&](TEditPanel& sender) {
        EXPECT_EQ(&sender, &field);
        EXPECT_EQ(more.Color(), clBtnShadow);
        ++clicks;
        throw std::runtime_error("handler failed");
    };
    testing_support::sendMouse(more, QEvent::MouseButtonPress, {4, 4});
    // The press alone must not act; these faces wait for the release.
    EXPECT_EQ(clicks, 0);
    // The exception comes through to the sender of the event, and the button must still give back
    // its colour.
    EXPECT_THROW(testing_support::sendMouse(more, QEvent::MouseButtonRelease, {4, 4}),
                 std::runtime_error);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(more.Color(), face);
    // Disabled: nothing.
    more.SetEnabled(false);
    testing_support::sendMouse(more, QEvent::MouseButtonPress, {4, 4});
    testing_support::sendMouse(more, QEvent::MouseButtonRelease, {4, 4});
    EXPECT_EQ(clicks, 1);
}

TEST(TMiniButton, PressFacesActOnPressAndRestoreAfterATimer) {
    TEditPanel field;
    TMiniButton& tick = field.ButtonTick();
    tick.SetColor(face);
    int clicks = 0;
    tick.OnClick = [&](TEditPanel&) {
        ++clicks;
        // The field is already ticked when the handler runs, so a handler can read the new state.
        EXPECT_TRUE(field.Checked());
        throw std::runtime_error("handler failed");
    };
    // The right button acts as well, and on the press.
    EXPECT_THROW(
        testing_support::sendMouse(tick, QEvent::MouseButtonPress, {4, 4}, Qt::RightButton),
        std::runtime_error);
    EXPECT_EQ(clicks, 1);
    // The handler's failure does not undo the tick. The shadow colour stays too, until the timer
    // ends it.
    EXPECT_TRUE(field.Checked());
    EXPECT_EQ(tick.Color(), clBtnShadow);
    EXPECT_TRUE(testing_support::waitFor([&] { return tick.Color() == face; }, 1000));
    // The handler throws and expects a ticked field, so it has to go before the presses below.
    tick.OnClick = nullptr;
    testing_support::sendMouse(tick, QEvent::MouseButtonPress, {4, 4});
    EXPECT_FALSE(field.Checked());
    // A second press inside the wait still comes back to the first colour.
    testing_support::sendMouse(tick, QEvent::MouseButtonPress, {4, 4});
    EXPECT_TRUE(field.Checked());
    // The second press finds the button still in shadow. Keeping the colour of that moment would
    // leave the button in shadow for good.
    EXPECT_TRUE(testing_support::waitFor([&] { return tick.Color() == face; }, 1000));
}

}  // namespace
}  // namespace verdane
