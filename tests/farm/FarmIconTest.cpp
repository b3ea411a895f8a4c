/*
 * Draws the farm icon into a new bitmap for a given state and compares single pixels with the
 * expected colours. The tests get their bitmaps from one helper, so they share no drawing state.
 * The first fixes the size, frame and colours of the default state; the second sets flags one or
 * two at a time and looks at the pixels they affect.
 */
#include "farm/FarmIcon.h"

#include "Common/VerdanePalette.h"
#include "platform/canvas/Bitmap.h"
#include "platform/canvas/Canvas.h"

#include <gtest/gtest.h>

using namespace verdane;

namespace {

constexpr TColor Lime = RGB(0, 255, 0);
constexpr TColor Aqua = RGB(0, 255, 255);

// The bitmap is passed in without a size; DrawFarmIcon gives it one, which the first test asserts
// before it reads pixels.
Bitmap Icon(FarmIconState state) {
    Bitmap bitmap;
    DrawFarmIcon(bitmap, state);
    return bitmap;
}

}  // namespace

TEST(FarmIcon, HouseAndShedInAFramedFieldUnderTheSky) {
    const Bitmap icon = Icon({});
    ASSERT_EQ(icon.Width(), 16);
    ASSERT_EQ(icon.Height(), 16);
    const TColor face = ColorToRGB(VerdanePalette().TreeView.Face());
    struct Case {
        int x, y;
        TColor color;
    };
    // (1,2) and (14,13) are opposite corners of the black frame; (0,0), (15,15) and (15,2) lie
    // just outside it and show the face colour.
    for (const Case c :
         {Case{0, 0, face}, Case{15, 15, face}, Case{1, 2, clBlack}, Case{14, 13, clBlack},
          Case{15, 2, face}, Case{5, 7, clSilver}, Case{3, 8, clSilver}, Case{5, 4, clGray},
          Case{10, 8, clGray}, Case{12, 9, clGray}, Case{8, 11, Lime}, Case{2, 12, Lime},
          Case{13, 10, Lime}, Case{2, 3, Aqua}, Case{13, 3, Aqua}, Case{8, 3, Aqua}}) {
        EXPECT_EQ(icon.Pixel(c.x, c.y), c.color) << c.x << "," << c.y;
    }
}

TEST(FarmIcon, InactiveReadOnlyUkAndLongTermFarms) {
    const Bitmap inactive = Icon({.Active = false});
    EXPECT_EQ(inactive.Pixel(5, 7), clWhite);
    EXPECT_EQ(inactive.Pixel(8, 11), clWhite);
    EXPECT_EQ(inactive.Pixel(2, 3), clWhite);
    EXPECT_EQ(inactive.Pixel(10, 8), clGray);

    // Read-only wins over inactive: with both set, house, field and sky are silver, not white.
    const Bitmap readOnly = Icon({.Active = false, .ReadOnly = true});
    EXPECT_EQ(readOnly.Pixel(5, 7), clSilver);
    EXPECT_EQ(readOnly.Pixel(8, 11), clSilver);
    EXPECT_EQ(readOnly.Pixel(8, 3), clSilver);

    EXPECT_EQ(Icon({.UK = true}).Pixel(1, 2), RGB(210, 96, 96));

    // The house stands two pixels higher and the letters L and T are written in the field.
    const Bitmap longTerm = Icon({.LongTerm = true});
    const TColor grayText = ColorToRGB(0xFF000011);
    EXPECT_EQ(longTerm.Pixel(5, 5), clSilver);
    EXPECT_EQ(longTerm.Pixel(10, 6), clGray);
    EXPECT_EQ(longTerm.Pixel(5, 9), Lime);
    for (const TPoint p :
         {TPoint{4, 9}, TPoint{4, 10}, TPoint{6, 11}, TPoint{11, 9}, TPoint{10, 11}})
        EXPECT_EQ(longTerm.Pixel(p.X, p.Y), grayText) << p.X << "," << p.Y;
    EXPECT_EQ(longTerm.Pixel(7, 11), Lime);  // lines leave out their end point
    EXPECT_EQ(Icon({.LongTerm = true, .ReadOnly = true}).Pixel(4, 10), clGray);
}
