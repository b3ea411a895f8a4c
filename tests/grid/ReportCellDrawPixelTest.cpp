// Cell drawing as pixels on an image, through the canvas over QPainter.

#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/qt/PainterCanvas.h"
#include "platform/rtl/Rounding.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>

namespace verdane {
namespace {

using Pixels = std::set<std::pair<int, int>>;

// Rebuilds the colour through RGB so that Qt's alpha byte drops out and the result compares equal
// to RGB constants. System colours such as clGrayText have to go through ColorToRGB before they
// are compared with it.
TColor pixel(const QImage& image, int x, int y) {
    const QRgb rgb = image.pixel(x, y);
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// Matches the exact colour over the whole image, so comparing the result with an expected set also
// fails on stray pixels. The images are larger than their cells, which lets painting past the edge
// show up too.
Pixels pixelsOf(const QImage& image, TColor color) {
    Pixels found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (pixel(image, x, y) == color) found.insert({x, y});
    return found;
}

// A white image with a reset cell at `rect` drawn on by `draw`.
QImage paintCell(int width, int height, TRect rect,
                 const std::function<void(TReportCellDraw&)>& draw, RAdudIvaruv* report = nullptr) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    TReportCellDraw cell(report);
    cell.Canvas = &canvas;
    cell.Left = rect.Left;
    cell.Top = rect.Top;
    cell.Right = rect.Right;
    cell.Bottom = rect.Bottom;
    // Reset runs before `draw`, so that whatever the callback sets on the cell is still in place
    // when it draws.
    cell.Reset();
    draw(cell);
    // The painter must finish with the image before it is returned; the destructors of the locals
    // would only run after the return value has been made.
    painter.end();
    return image;
}

// Both ends are included, so row(49, 55, 8) is seven pixels. Reversed ends give an empty set.
Pixels row(int x1, int x2, int y) {
    Pixels pixels;
    for (int x = x1; x <= x2; ++x) pixels.insert({x, y});
    return pixels;
}

Pixels column(int x, int y1, int y2) {
    Pixels pixels;
    for (int y = y1; y <= y2; ++y) pixels.insert({x, y});
    return pixels;
}

// Pixels shared by several parts count once, so outlines may overlap at their corners.
Pixels unite(std::initializer_list<Pixels> parts) {
    Pixels all;
    for (const Pixels& part : parts) all.insert(part.begin(), part.end());
    return all;
}

// Both corners are included: box(48, 10, 49, 11) is four pixels.
Pixels box(int x1, int y1, int x2, int y2) {
    Pixels pixels;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) pixels.insert({x, y});
    return pixels;
}

// A cell 60 by 20 at the origin keeps its button at 45..61: glyph centre (52, 10).
constexpr TRect ButtonCell{0, 0, 60, 20};

TEST(ReportCellPixels, TheDropDownArrowIsRowsOf7531BelowEachOther) {
    const QImage image = paintCell(70, 25, ButtonCell, [](TReportCellDraw& cell) {
        cell.Style = TCellStyle::csList;
        cell.Draw();
    });
    // Each row is centred on x = 52 and loses a pixel at both ends: 49..55, 50..54, 51..53, then
    // 52 alone. The arrow starts two rows above the centre at y = 10 and ends one below it.
    const Pixels arrow = unite({row(49, 55, 8), row(50, 54, 9), row(51, 53, 10), row(52, 52, 11)});
    EXPECT_EQ(pixelsOf(image, RGB(64, 64, 64)), arrow);

    const QImage disabled = paintCell(70, 25, ButtonCell, [](TReportCellDraw& cell) {
        cell.Style = TCellStyle::csList;
        // Display state changes only the arrow's colour to grey text; the same pixel set is
        // expected.
        cell.SetState(TCellState::csDisplay);
        cell.Draw();
    });
    EXPECT_EQ(pixelsOf(disabled, ColorToRGB(clGrayText)), arrow);
}

// Calls DrawEllipsis directly instead of going through Draw. Its arrow is black and has rows of 5,
// 3 and 1, without the row of seven that Draw puts at y = 8.
TEST(ReportCellPixels, DrawEllipsisDrawsTheArrowAsThreeBlackRows) {
    const QImage image = paintCell(70, 25, ButtonCell, [](TReportCellDraw& cell) {
        cell.DropDown = true;
        cell.DrawEllipsis();
    });
    EXPECT_EQ(pixelsOf(image, clBlack), unite({row(50, 54, 9), row(51, 53, 10), row(52, 52, 11)}));
}

// The dots take columns 48-49, 51-52 and 54-55, so one blank column (50 and 53) separates
// neighbours. Their upper row is on the glyph centre, y = 10.
TEST(ReportCellPixels, TheEllipsisButtonIsThreeTwoByTwoDots) {
    const QImage image = paintCell(70, 25, ButtonCell, [](TReportCellDraw& cell) {
        cell.Ellipsis = true;
        cell.Draw();
    });
    EXPECT_EQ(pixelsOf(image, clBlack),
              unite({box(48, 10, 49, 11), box(51, 10, 52, 11), box(54, 10, 55, 11)}));
}

TEST(ReportCellPixels, TheSortMarkerIsSevenWideAtMy2WithItsTipAtMy1) {
    // The marker area of a 60-pixel cell is 45..61 by 1..21: centre (53, 11).
    const QImage down = paintCell(70, 25, ButtonCell, [](TReportCellDraw& cell) {
        cell.SortMarker = 1;
        cell.Draw();
    });
    // The sign of SortMarker picks the direction: 1 points down and -1 points up. Both fill rows 9
    // to 12 and are centred on x = 51, two left of the area's centre, so one is the other turned
    // upside down.
    const TColor shadow = ColorToRGB(clBtnShadow);
    EXPECT_EQ(pixelsOf(down, shadow),
              unite({row(48, 54, 9), row(49, 53, 10), row(50, 52, 11), row(51, 51, 12)}));
    const QImage up = paintCell(70, 25, ButtonCell, [](TReportCellDraw& cell) {
        cell.SortMarker = -1;
        cell.Draw();
    });
    EXPECT_EQ(pixelsOf(up, shadow),
              unite({row(51, 51, 9), row(50, 52, 10), row(49, 53, 11), row(48, 54, 12)}));
}

TEST(ReportCellPixels, FourSidesInFourColoursLightExactlyTheirOwnPixels) {
    constexpr TColor red = RGB(255, 0, 0);
    constexpr TColor green = RGB(0, 255, 0);
    constexpr TColor blue = RGB(0, 0, 255);
    constexpr TColor yellow = RGB(255, 255, 0);
    constexpr TColor magenta = RGB(255, 0, 255);
    // The expected sets give each corner to exactly one side: (2, 2) to the top, (12, 2) to the
    // right, (12, 10) to the bottom and (2, 10) to the left. Each line therefore stops one pixel
    // short of the corner that the next side owns.
    const QImage image = paintCell(16, 14, {2, 2, 12, 10}, [&](TReportCellDraw& cell) {
        cell.Opaque = false;
        cell.Frame.Left.Color = red;
        cell.Frame.Top.Color = green;
        cell.Frame.Right.Color = blue;
        cell.Frame.Bottom.Color = yellow;
        cell.Frame.BottomRight.Color = magenta;
        // The corner mark has to be switched on, while the four sides show after Reset without it.
        // It is the single pixel at Right - 1, Bottom - 1, here (11, 9).
        cell.Frame.BottomRight.Visible = true;
        cell.Draw();
    });
    EXPECT_EQ(pixelsOf(image, red), column(2, 3, 10));
    EXPECT_EQ(pixelsOf(image, green), row(2, 11, 2));
    EXPECT_EQ(pixelsOf(image, blue), column(12, 2, 9));
    EXPECT_EQ(pixelsOf(image, yellow), row(3, 12, 10));
    EXPECT_EQ(pixelsOf(image, magenta), (Pixels{{11, 9}}));
}

TEST(ReportCellPixels, BevelLinesLieJustInsideTheFrame) {
    const QImage image = paintCell(30, 20, {0, 0, 20, 10}, [](TReportCellDraw& cell) {
        cell.Bevel = true;
        cell.Draw();
    });
    // The frame lies on y = 10 and x = 20, so the bevel's shadow is expected one pixel further in,
    // at y = 9 and x = 19.
    EXPECT_EQ(pixel(image, 10, 9), ColorToRGB(clBtnShadow));
    EXPECT_EQ(pixel(image, 19, 5), ColorToRGB(clBtnShadow));
}

TEST(ReportCellPixels, AShadedCellIsSilverWhenPrintedAndButtonFaceOnScreen) {
    for (const bool preview : {true, false}) {
        SCOPED_TRACE(preview ? "screen" : "printed");
        const QImage image = paintCell(30, 20, {0, 0, 20, 10}, [&](TReportCellDraw& cell) {
            cell.Shaded = true;
            cell.Preview = preview;
            // With the right side visible, its line would cover column 20 and hide how far the
            // fill reaches.
            cell.Frame.Right.Hide();
            cell.Draw();
        });
        EXPECT_EQ(pixel(image, 10, 5), preview ? ColorToRGB(clBtnFace) : RGB(192, 192, 192));
        // The fill runs from column Left+1 to Right (seen with the right side hidden).
        EXPECT_EQ(pixel(image, 20, 5), preview ? ColorToRGB(clBtnFace) : RGB(192, 192, 192));
        EXPECT_EQ(pixel(image, 21, 5), clWhite);
    }
}

TEST(ReportCellPixels, SelectionShowsHighlightFocusAndHideSelection) {
    struct Case {
        const char* name;
        bool focused;
        bool hideSelection;
        TColor fill;
        bool hasFocusRect;
    };
    const TColor highlight = ColorToRGB(clHighlight);
    // Focus decides first: a focused cell keeps the highlight even with HideSelection set. Without
    // focus, HideSelection chooses between no fill at all and the pale blue.
    const Case cases[] = {{"focused", true, false, highlight, true},
                          {"unfocused", false, false, RGB(166, 202, 240), false},
                          {"unfocused, hide selection", false, true, clWhite, false},
                          {"focused, hide selection", true, true, highlight, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cell only holds a pointer to the grid, which stays alive until paintCell has
        // returned.
        RAdudIvaruv grid;
        grid.SetHideSelection(c.hideSelection);
        const QImage image = paintCell(
            30, 20, {0, 0, 20, 12},
            [&](TReportCellDraw& cell) {
                cell.SetState(TCellState::csEditable);
                cell.Selected = true;
                cell.Focused = c.focused;
                cell.Draw();
            },
            &grid);
        EXPECT_EQ(pixel(image, 10, 6), c.fill);
        // The dotted focus rectangle starts with its top-left corner, one inside the frame.
        EXPECT_EQ(pixel(image, 1, 1) != c.fill, c.hasFocusRect);
        // The pixel next to the corner dot is a gap in the dotted line, so it shows the fill
        // whether or not there is a focus rectangle.
        EXPECT_EQ(pixel(image, 2, 1), c.fill);
    }
}

// Reports focus at all times, so a grid can draw its focused look without a real window. Repaint
// requests are dropped because the test draws by itself.
class FocusedHost : public ReportGridHost {
public:
    void RequestRepaint() override {}
    bool HasFocus() const override { return true; }
};

TEST(ReportCellPixels, TheGridsSelectedEditableCellShowsHighlightAndFocusRectangle) {
    // Declared before the grid, so the host is destroyed after the grid that points to it.
    FocusedHost host;
    RAdudIvaruv grid(&host);
    RAdudIvaruvBand& band = grid.GetGroups(0).Data();
    band.SetRowCount(1);
    band.SetColCount(2);
    grid.SetSelRow(0);
    grid.SetSelCol(1);
    // The handler makes both cells editable, so the grid's selection is the only thing that tells
    // them apart.
    band.OnGetCell = [](RAdudIvaruv&, TReportCell& cell) { cell.SetState(TCellState::csEditable); };
    QImage image(50, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    band.DrawCell(canvas, 0, 0, {0, 0, 20, 12}, 1, 1, 100, true, true, true);
    band.DrawCell(canvas, 0, 1, {20, 0, 40, 12}, 1, 1, 100, true, true, true);
    painter.end();
    const TColor highlight = ColorToRGB(clHighlight);
    EXPECT_EQ(pixel(image, 10, 6), clWhite);
    EXPECT_EQ(pixel(image, 30, 6), highlight);
    // The second cell starts at x = 20, so its focus rectangle has its first dot at (21, 1) and
    // its first gap at (22, 1).
    EXPECT_NE(pixel(image, 21, 1), highlight);
    EXPECT_EQ(pixel(image, 22, 1), highlight);
}

TEST(ReportCellPixels, TheGradientRunsInSixtyFourBandsFromWhite) {
    constexpr TColor target = RGB(0, 64, 255);
    const QImage image = paintCell(50, 140, {0, 0, 40, 128}, [&](TReportCellDraw& cell) {
        cell.Color = target;
        cell.GradientFill = true;
        cell.Draw();
    });
    // 128 rows: band k covers rows 2k and 2k+1 (and row 2k+2 until the next band).
    for (int k = 0; k < 64; ++k) {
        SCOPED_TRACE(k);
        // Gives the band's colour k/64 of the way from white to the target. Band 0 is pure white,
        // and band 63 stops just short: for a target channel of 0 it is 255 - 251 = 4. At k = 32
        // that channel falls on a tie, 127.5, so the value depends on how Round settles halves.
        const auto channel = [k](int to) {
            return 255 + static_cast<int>(Round(k * (to - 255) / 64.0));
        };
        // Reads the second row of each band, since the first one can still belong to the band
        // before it.
        EXPECT_EQ(pixel(image, 20, 2 * k + 1), RGB(channel(0), channel(64), channel(255)));
    }
    const QImage selected = paintCell(50, 140, {0, 0, 40, 128}, [&](TReportCellDraw& cell) {
        cell.Color = target;
        cell.GradientFill = true;
        cell.Selected = true;
        cell.Highlight = false;
        cell.Draw();
    });
    // Row 1 would be white in the gradient, so finding the target colour there shows that a
    // selected cell is filled plainly, even with Highlight off.
    EXPECT_EQ(pixel(selected, 20, 1), target);
}

TEST(ReportCellPixels, TheCloseBoxIsASilverBoxWithABlackCross) {
    const QImage image = paintCell(50, 35, {0, 0, 41, 30}, [](TReportCellDraw& cell) {
        cell.SetText("gone");
        cell.DrawCloseBox();
        // Checked inside the callback because the cell no longer exists once paintCell returns.
        // Drawing the close box empties the cell's text.
        EXPECT_EQ(cell.Text(), "");
    });
    // Box corner (15, 10), 11 by 10.
    Pixels cross;
    // Two strokes, each two pixels wide, run in opposite directions over rows 12 to 17. At i = 0
    // they cover 17-18 and 22-23, at i = 5 they have swapped places, and in the middle rows they
    // share column 20.
    for (int i = 0; i < 6; ++i) {
        const int y = 10 + i + 2;
        cross.insert({15 + i + 2, y});
        cross.insert({15 + i + 3, y});
        cross.insert({15 - i + 7, y});
        cross.insert({15 - i + 8, y});
    }
    const Pixels outline =
        unite({row(15, 25, 10), row(15, 25, 19), column(15, 10, 19), column(25, 10, 19)});
    EXPECT_EQ(pixelsOf(image, clBlack), unite({cross, outline}));
    // Row 18 lies between the last row of the cross, 17, and the bottom outline, 19, so the silver
    // fill is visible there.
    EXPECT_EQ(pixel(image, 20, 18), RGB(192, 192, 192));
}

TEST(ReportCellPixels, LegendKeysAreASquareADashAndADot) {
    constexpr TColor red = RGB(255, 0, 0);
    // A 20-pixel-high cell: key side 12, margin 4, key (4, 4, 16, 16).
    TRect square;
    const QImage image = paintCell(110, 25, {0, 0, 100, 20}, [&](TReportCellDraw& cell) {
        // Besides drawing the key, the call prepares the cell for a caption: Left moves to the
        // key's right edge, and the left alignment, the missing fill and the hidden left side let
        // text follow the key.
        square = cell.DrawLegendItem(red);
        EXPECT_EQ(cell.Left, 16);
        EXPECT_EQ(cell.Alignment, TCellAlignment::caLeft);
        EXPECT_FALSE(cell.Opaque);
        EXPECT_FALSE(cell.Frame.Left.Visible);
    });
    EXPECT_EQ(square, (TRect{4, 4, 16, 16}));
    // The black outline takes columns and rows 4 and 15 of the key, which leaves 5..14 for the
    // colour.
    EXPECT_EQ(pixelsOf(image, red), box(5, 5, 14, 14));
    EXPECT_EQ(pixel(image, 4, 4), clBlack);
    EXPECT_EQ(pixel(image, 15, 15), clBlack);

    const QImage dashed = paintCell(110, 25, {0, 0, 100, 20},
                                    [&](TReportCellDraw& cell) { cell.DrawLegendItem1(red); });
    // Columns at 4, 8, 12 and 16: the first and third filled.
    EXPECT_EQ(pixelsOf(dashed, red), unite({box(5, 5, 6, 14), box(13, 5, 14, 14)}));
    // This point is in the second column, 8 to 12, which stays empty and makes the key look
    // dashed.
    EXPECT_EQ(pixel(dashed, 10, 10), clWhite);

    const QImage dot = paintCell(110, 25, {0, 0, 100, 20},
                                 [&](TReportCellDraw& cell) { cell.DrawLegendItem2(red); });
    // Centre (10, 10): a black disc 13 across under a red one 10 across.
    EXPECT_EQ(pixel(dot, 10, 10), red);
    // The black disc reaches from 4 to 16 around the centre at 10, so its rim shows outside the
    // red one, while x = 18 is already clear of both.
    EXPECT_EQ(pixel(dot, 4, 10), clBlack);
    EXPECT_EQ(pixel(dot, 10, 16), clBlack);
    EXPECT_EQ(pixel(dot, 18, 10), clWhite);
}

}  // namespace
}  // namespace verdane
