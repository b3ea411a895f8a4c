/*
 * Checks block icons both as finished pixels and as a sequence of canvas calls. The pixel tests
 * rebuild an icon into a Bitmap, turn it into text with art() and compare it with the picture that
 * the Cases table pairs with its shape and colour. The last test gives DrawBlockIcon a
 * RecordingCanvas and a callback in place of a real fill, so it sees the order of lines and fills.
 * The expected background comes from the shared palette, so a test that changes the palette must
 * put it back.
 */
#include "farm/BlockIcons.h"

#include "Common/VerdanePalette.h"
#include "platform/canvas/Bitmap.h"
#include "platform/canvas/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane {
namespace {

// The picture as text: '#' black, '.' the list-view background, 'o' the fill, '?' anything else.
std::string art(const Bitmap& bitmap, TColor fill) {
    const TColor background = ColorToRGB(VerdanePalette().ListView.Face());
    std::string out;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            const TColor c = bitmap.Pixel(x, y);
            // Black is tested first, then the background, then the fill, so a fill equal to either
            // of those would never show as 'o'. No expected picture contains '?', so a stray
            // colour always fails the comparison.
            out += c == clBlack ? '#' : c == background ? '.' : c == fill ? 'o' : '?';
        }
        out += '\n';
    }
    return out;
}

// Ends every row with a newline as art() does, so comparing the texts also checks the width and
// height of the bitmap.
std::string lines(std::initializer_list<const char*> rows) {
    std::string out;
    for (const char* row : rows) out += std::string(row) + "\n";
    return out;
}

const std::string BlockPicture = lines({
    ".....######....",
    ".....#oooo#####",
    ".....#oooooooo#",
    ".....#oooooooo#",
    ".....#ooooooo##",
    ".....#ooooooo#.",
    "...##oooooooo#.",
    "..#oooooooooo#.",
    ".#ooooooooooo#.",
    ".#ooooooooooo#.",
    ".#ooooooooooo#.",
    "#oooooooooooo#.",
    "#oooooooooooo#.",
    "#######oooooo#.",
    ".......#######.",
});

// Three filled areas: the visible edge of the back shape, the front shape and the one pixel
// the two outlines close in at the top right.
const std::string GroupPicture = lines({
    ".....######......",
    ".....#oooo#####..",
    ".....#o######o#..",
    ".....#o#oooo#####",
    ".....#o#oooooooo#",
    ".....#o#oooooooo#",
    "...##oo#ooooooo##",
    "..#oooo#ooooooo#.",
    ".#ooo##oooooooo#.",
    ".#oo#oooooooooo#.",
    ".#o#ooooooooooo#.",
    "#oo#ooooooooooo#.",
    "#oo#ooooooooooo#.",
    "####ooooooooooo#.",
    "..#oooooooooooo#.",
    "..#######oooooo#.",
    ".........#######.",
});

// The tiers of the tree open into each other, so one seed fills them all; the trunk is solid black
// and needs none.
const std::string ForestryPicture = lines({
    "........#......",
    ".......#o#.....",
    "......#ooo#....",
    ".....#ooooo#...",
    "....###ooo###..",
    "......#ooo#....",
    ".....#ooooo#...",
    "....#ooooooo#..",
    "...###ooooo###.",
    ".....#ooooo#...",
    "....#ooooooo#..",
    "...#ooooooooo#.",
    "..#############",
    ".......###.....",
    ".......###.....",
});

// The dividing line between the trees is drawn over the fill.
const std::string ForestryGroupPicture = lines({
    "......#...#.....",
    ".....#o#.#o#....",
    "....#ooo#ooo#...",
    "...#oooo#oooo#..",
    "..###o###ooo###.",
    "....#ooo#ooo#...",
    "...#ooo#ooooo#..",
    "..#ooo#ooooooo#.",
    ".###o###ooooo###",
    "...#ooo#ooooo#..",
    "..#ooo#ooooooo#.",
    ".#ooo#ooooooooo#",
    "################",
    ".....###.###....",
    ".....###.###....",
});

struct IconCase {
    const char* name;
    TBlockIconShape shape;
    TColor color;
    const std::string* picture;
};

// Pastoral and other blocks share their pictures, so only the fill colour tells them apart.
const std::vector<IconCase> Cases = {
    {"pastoral block", TBlockIconShape::Block, PastoralIconColor, &BlockPicture},
    {"other block", TBlockIconShape::Block, OtherIconColor, &BlockPicture},
    {"pastoral group", TBlockIconShape::BlockGroup, PastoralIconColor, &GroupPicture},
    {"other group", TBlockIconShape::BlockGroup, OtherIconColor, &GroupPicture},
    {"forestry block", TBlockIconShape::ForestryBlock, ForestryIconColor, &ForestryPicture},
    {"forestry group", TBlockIconShape::ForestryGroup, ForestryIconColor, &ForestryGroupPicture},
};

TEST(BlockIcons, EachShapeIsDrawnInItsColourOnTheListViewBackground) {
    for (const IconCase& row : Cases) {
        SCOPED_TRACE(row.name);
        // The bitmap starts at the wrong size, so the picture can match only if the rebuild also
        // resizes it.
        Bitmap bitmap(3, 3);
        RebuildBlockIcon(bitmap, row.shape, row.color, false);
        EXPECT_EQ(art(bitmap, row.color), *row.picture);
    }
}

TEST(BlockIcons, ALockedPlanFillsEveryIconSilver) {
    for (const IconCase& row : Cases) {
        SCOPED_TRACE(row.name);
        Bitmap bitmap;
        RebuildBlockIcon(bitmap, row.shape, row.color, true);
        EXPECT_EQ(art(bitmap, clSilver), *row.picture);
    }
}

TEST(BlockIcons, BackgroundFollowsThePaletteAndResolvesSystemColours) {
    // This is a reference into the shared palette, so the old face is put back right after the
    // drawing and before any expectation is checked.
    TColorPair& listView = VerdanePalette().ListView;
    const TColor saved = listView.Face();
    listView.SetFace(clBtnFace);
    Bitmap bitmap;
    RebuildBlockIcon(bitmap, TBlockIconShape::Block, PastoralIconColor, false);
    listView.SetFace(saved);
    EXPECT_EQ(bitmap.Pixel(0, 0), ColorToRGB(clBtnFace));
    EXPECT_EQ(bitmap.Pixel(14, 14), ColorToRGB(clBtnFace));
    EXPECT_EQ(bitmap.Pixel(7, 7), PastoralIconColor);
}

TEST(BlockIcons, RecipeOrderOnACanvas) {
    struct Expect {
        TBlockIconShape shape;
        int seeds;
        int linesAfterFill;
    };
    for (const Expect row :
         {Expect{TBlockIconShape::Block, 1, 0}, Expect{TBlockIconShape::BlockGroup, 3, 0},
          Expect{TBlockIconShape::ForestryBlock, 1, 0},
          Expect{TBlockIconShape::ForestryGroup, 1, 7}}) {
        RecordingCanvas canvas;
        // The pen starts with a colour, width and style that no icon uses, which shows that the
        // recipe sets its own pen before the first line.
        canvas.pen() = Pen{clWhite, 3, PenStyle::Dash};
        std::vector<std::size_t> fillsAt;
        DrawBlockIcon(canvas, row.shape, 0x123456, [&](TPoint, TColor border, TColor fill) {
            EXPECT_EQ(border, clBlack);
            EXPECT_EQ(fill, 0x123456u);
            // Noting how many calls were recorded at each fill places the fills among the lines.
            fillsAt.push_back(canvas.calls().size());
        });
        const auto& calls = canvas.calls();
        ASSERT_FALSE(calls.empty());
        const TPoint size = BlockIconSize(row.shape);
        EXPECT_EQ(calls[0].kind, RecordingCanvas::Kind::FillRect);
        EXPECT_EQ(calls[0].rect, (TRect{0, 0, size.X, size.Y}));
        EXPECT_EQ(calls[0].brush, (Brush{VerdanePalette().ListView.Face(), BrushStyle::Solid}));
        for (std::size_t i = 1; i < calls.size(); ++i) {
            EXPECT_EQ(calls[i].kind, RecordingCanvas::Kind::Line);
            EXPECT_EQ(calls[i].pen, (Pen{clBlack, 1, PenStyle::Solid}));
        }
        // This must stop the test on a mismatch, because back() on an empty vector is undefined.
        ASSERT_EQ(fillsAt.size(), static_cast<std::size_t>(row.seeds));
        // For the forestry group, a fill requested after n calls must leave n + 7 calls in total.
        // Drawn earlier, the dividing line would cut the area in two and the single seed would
        // fill only one side.
        EXPECT_EQ(calls.size() - fillsAt.back(), static_cast<std::size_t>(row.linesAfterFill));
    }
}

}  // namespace
}  // namespace verdane
