// The pictures of captionless tool buttons: ink of their colour on a corner that lets the
// button's face show.
#include "controls/model/ButtonGlyphs.h"

#include "platform/canvas/Bitmap.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

// Pixels of the colour family: strongly red, or strongly blue.
int inkPixels(const Bitmap& picture, bool red) {
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const TColor color = picture.Pixel(x, y);
            const int r = GetRValue(color);
            const int b = GetBValue(color);
            if (red ? r > 150 && b < 80 : b > 120 && r < 80) ++count;
        }
    return count;
}

TEST(ButtonGlyphs, EachPictureHasItsInkAndATransparentCorner) {
    struct Case {
        const char* name;
        const Bitmap& glyph;
        bool red;
    };
    const Case cases[] = {{"delete", DeleteGlyph(), true},
                          {"properties", PropertiesGlyph(), false}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(row.glyph.Width(), 16);
        ASSERT_EQ(row.glyph.Height(), 16);
        EXPECT_EQ(row.glyph.Pixel(0, 15), clWhite) << "the transparent corner";
        EXPECT_GE(inkPixels(row.glyph, row.red), 10);
    }
    EXPECT_NE(DeleteGlyph(), PropertiesGlyph());
}

}  // namespace
}  // namespace verdane::test
