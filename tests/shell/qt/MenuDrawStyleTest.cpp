/*
 * Draws a small menu offscreen and counts coloured pixels to check how MenuDrawStyle paints the
 * different kinds of items. A test adds its items with their kinds, calls drawn() once to apply
 * the style and grab the image, and then measures regions of that image by the items' geometry.
 * Items must be added before drawn(), since a later one would change the layout and be missing
 * from the image.
 */
#include "shell/qt/MenuDrawStyle.h"

#include "../../controls/ControlsTestSupport.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

using verdane::testing_support::pixel;

// The menu drawn offscreen, and the pixels of one item's rectangle.
class MenuDrawStyleTest : public ::testing::Test {
protected:
    QAction& add(const char* caption, TMenuDrawKind kind, bool enabled = true) {
        QAction* action = menu.addAction(caption);
        // The kind is stored on the action itself, where the style finds it when it paints.
        SetMenuDrawKind(*action, kind);
        action->setEnabled(enabled);
        return *action;
    }
    // The menu is never shown, so adjustSize() gives it the size to be grabbed at.
    QImage drawn() {
        UseMenuDrawStyle(menu);
        menu.adjustSize();
        return menu.grab().toImage();
    }
    // Pixels of that colour inside the item; with `leftOfText` only those left of the text's start.
    int itemPixels(const QImage& image, QAction& action, TColor color, bool leftOfText = false) {
        const QRect rect = menu.actionGeometry(&action);
        int count = 0;
        // The right bound is exclusive. QRect::right() is the last column inside, so the full
        // width needs + 1; with leftOfText and a left edge of 4, columns 4 to 33 are scanned.
        const int right = leftOfText ? rect.left() + 30 : rect.right() + 1;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x < right; ++x)
                if (pixel(image, x, y) == color) ++count;
        return count;
    }

    QMenu menu;
};

TEST_F(MenuDrawStyleTest, DiagnosticItemsAreFuchsiaAndTheirDisabledCaptionsPaleBlue) {
    QAction& enabled = add("Force Error", TMenuDrawKind::Diagnostic);
    QAction& disabled = add("Trim Memory Size", TMenuDrawKind::Diagnostic, false);
    const QImage image = drawn();
    const TColor fuchsia = RGB(255, 0, 255);
    const TColor paleBlue = RGB(128, 128, 192);
    // More than 20 matching pixels means lettering in that colour, whatever the exact glyph
    // shapes; the zero counts show that the two states do not mix colours.
    EXPECT_GT(itemPixels(image, enabled, fuchsia), 20);
    EXPECT_EQ(itemPixels(image, enabled, paleBlue), 0);
    EXPECT_GT(itemPixels(image, disabled, paleBlue), 20);
    EXPECT_EQ(itemPixels(image, disabled, fuchsia), 0);
    // The caption starts 30 pixels into the item.
    EXPECT_EQ(itemPixels(image, enabled, fuchsia, true), 0);
}

TEST_F(MenuDrawStyleTest, ScenarioItemsUseTheWindowTextAndGreyTextColours) {
    QAction& enabled = add("New Scenario...", TMenuDrawKind::Science);
    QAction& disabled = add("Overseer Export...", TMenuDrawKind::Science, false);
    const QImage image = drawn();
    const TColor text = ColorToRGB(clWindowText);
    const TColor grey = ColorToRGB(clGrayText);
    EXPECT_GT(itemPixels(image, enabled, text), 20);
    EXPECT_GT(itemPixels(image, disabled, grey), 20);
    // The disabled caption must be grey throughout, with no stroke left in the enabled colour.
    EXPECT_EQ(itemPixels(image, disabled, text), 0);
}

TEST_F(MenuDrawStyleTest, TheFirstAmpersandIsLeftOut) {
    EXPECT_EQ(MenuDrawCaption("Save &As"), "Save As");
    // Just the first ampersand goes, even from a doubled one: "&&" shrinks to "&", and the one
    // before Close stays.
    EXPECT_EQ(MenuDrawCaption("Save && &Close"), "Save & &Close");
    QAction& marked = add("Save &As", TMenuDrawKind::Diagnostic);
    QAction& plain = add("Save As", TMenuDrawKind::Diagnostic);
    const QImage image = drawn();
    const QRect first = menu.actionGeometry(&marked);
    const QRect second = menu.actionGeometry(&plain);
    // Images of different sizes never compare equal, so a layout difference is reported here
    // first.
    ASSERT_EQ(first.size(), second.size());
    // Inside the menu's frame, which touches the first and last items.
    EXPECT_EQ(image.copy(first.adjusted(2, 2, -2, -2)), image.copy(second.adjusted(2, 2, -2, -2)));
    EXPECT_GT(itemPixels(image, marked, RGB(255, 0, 255)), 20);
}

TEST_F(MenuDrawStyleTest, OtherItemsKeepThePlatformsDrawing) {
    QAction& normal = add("Open Local File...", TMenuDrawKind::Normal);
    EXPECT_EQ(MenuDrawKind(normal), TMenuDrawKind::Normal);
    // An action that was never given a kind reads as Normal, so menus can mix marked and unmarked
    // items.
    QAction* unmarked = menu.addAction("Close");
    EXPECT_EQ(MenuDrawKind(*unmarked), TMenuDrawKind::Normal);
    const QImage image = drawn();
    EXPECT_EQ(itemPixels(image, normal, RGB(255, 0, 255)), 0);
    // The platform draws the caption nearer the edge than 30 pixels.
    int dark = 0;
    // Dark pixels within the first 30 columns tell the two drawings apart, as a caption painted by
    // the style would leave that strip empty.
    const QRect rect = menu.actionGeometry(&normal);
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x < rect.left() + 30; ++x)
            if (const TColor c = pixel(image, x, y); GetRValue(c) < 100 && GetGValue(c) < 100)
                ++dark;
    EXPECT_GT(dark, 0);
}

}  // namespace
}  // namespace verdane::test
