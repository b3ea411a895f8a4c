/*
 * Checks that system colours are read from the application palette while a QtSystemColors is
 * registered, and from the built-in table before and after. The registration and the palette are
 * both process-wide, so the test puts both back.
 */
#include "platform/qt/QtSystemColors.h"

#include <QApplication>
#include <QPalette>
#include <gtest/gtest.h>

namespace verdane {
namespace {

TEST(QtSystemColors, FollowTheApplicationPaletteOnceRegistered) {
    EXPECT_EQ(ColorToRGB(clHighlight), 0xD77800u);  // the built-in table's

    const QPalette saved = QApplication::palette();
    QPalette palette = saved;
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(10, 20, 30));
    palette.setColor(QPalette::Active, QPalette::Button, QColor(40, 50, 60));
    // Grey text is looked up in the Disabled group, unlike the two colours above.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(70, 80, 90));
    QApplication::setPalette(palette);
    QtSystemColors colors;
    SetSystemColors(&colors);
    EXPECT_EQ(ColorToRGB(clHighlight), RGB(10, 20, 30));
    EXPECT_EQ(ColorToRGB(clBtnFace), RGB(40, 50, 60));
    EXPECT_EQ(ColorToRGB(clGrayText), RGB(70, 80, 90));
    // No palette role: the built-in colour (the info-tip background).
    EXPECT_EQ(ColorToRGB(0xFF000018), 0xE1FFFFu);

    // No new registration follows, so the colour must be read from the current palette and not
    // from a stored copy.
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(1, 2, 3));
    QApplication::setPalette(palette);
    EXPECT_EQ(ColorToRGB(clHighlight), RGB(1, 2, 3));

    // Ends the registration before colors goes out of scope, as the registry holds a pointer to
    // it.
    SetSystemColors(nullptr);
    QApplication::setPalette(saved);
    EXPECT_EQ(ColorToRGB(clHighlight), 0xD77800u);
}

}  // namespace
}  // namespace verdane
