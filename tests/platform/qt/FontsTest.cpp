/*
 * Checks that installFonts makes Qt resolve Arial and Tahoma to Liberation Sans, and that calling
 * it again adds no second substitute.
 */
#include "platform/qt/Fonts.h"

#include <QFont>
#include <QFontInfo>
#include <QStringList>
#include <gtest/gtest.h>

namespace verdane {
namespace {

TEST(Fonts, ArialResolvesToLiberationSans) {
    installFonts();
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(11);
    EXPECT_EQ(QFontInfo(arial).family().toStdString(), "Liberation Sans");
    // The comparison is made in lower case, so it holds whatever case the substitute's name is
    // kept in.
    EXPECT_EQ(QFont::substitute(QStringLiteral("Arial")).toLower().toStdString(),
              "liberation sans");
    installFonts();  // again: still one substitute
    EXPECT_EQ(QFont::substitutes(QStringLiteral("Arial")).size(), 1);
}

TEST(Fonts, TahomaResolvesToLiberationSansToo) {
    installFonts();
    installFonts();
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(11);
    EXPECT_EQ(QFontInfo(tahoma).family().toStdString(), "Liberation Sans");
    EXPECT_EQ(QFont::substitutes(QStringLiteral("Tahoma")).size(), 1);
}

}  // namespace
}  // namespace verdane
