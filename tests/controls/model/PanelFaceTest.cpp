/*
 * Checks how a panel's face is painted and how a panel control passes its property writes on to
 * its host. Bevels, border and fill are compared pixel by pixel: facePixels paints into a real
 * bitmap and turns it into rows of letters. Caption placement is read from recorded canvas calls
 * instead. The last test goes through TCustomPanel, counting repaints, resizes and reported
 * changes before it paints.
 */
#include "controls/model/PanelFace.h"

#include "FakeHost.h"
#include "controls/model/CustomPanel.h"
#include "platform/canvas/Bitmap.h"
#include "platform/canvas/BitmapCanvas.h"
#include "platform/canvas/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane {
namespace {

using testing_support::FakeHost;

// One character a pixel: 'H' highlight, 'S' shadow, 'b' border, 'f' fill, 'w' untouched white.
std::vector<std::string> facePixels(const PanelFace& face, int width, int height) {
    Bitmap bitmap(width, height);
    BitmapCanvas canvas(bitmap);
    // The bitmap starts white so that pixels the face leaves alone show up as 'w'.
    canvas.brush().Color = clWhite;
    canvas.fillRect({0, 0, width, height});
    PaintPanelFace(canvas, {0, 0, width, height}, face);
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            const TColor c = bitmap.Pixel(x, y);
            // The first match wins, so a test's highlight, shadow and face colours must differ.
            // RGB(1, 2, 3) is the caller's face colour, which border and fill share, so both print
            // as 'b'; an unexpected colour prints as '?'.
            row += c == ColorToRGB(face.HighlightColor) ? 'H'
                   : c == ColorToRGB(face.ShadowColor)  ? 'S'
                   : c == RGB(1, 2, 3)                  ? 'b'
                   : c == clWhite                       ? 'w'
                                                        : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(PanelFace, BevelsBorderAndFill) {
    PanelFace face;
    face.Color = RGB(1, 2, 3);
    face.HighlightColor = RGB(250, 250, 250);
    face.ShadowColor = RGB(100, 100, 100);
    // The shadow takes the top right and bottom left corners, so the first row ends in S and the
    // last is S throughout.
    EXPECT_EQ(facePixels(face, 5, 4),
              (std::vector<std::string>{"HHHHS", "HbbbS", "HbbbS", "SSSSS"}));
    // From the outside in: the lowered bevel, one pixel of border, the raised bevel with its
    // colours the other way round, and a 2 x 2 fill.
    face.BevelOuter = TPanelBevel::bvLowered;
    face.BevelInner = TPanelBevel::bvRaised;
    face.BorderWidth = 1;
    EXPECT_EQ(facePixels(face, 8, 8),
              (std::vector<std::string>{"SSSSSSSH", "SbbbbbbH", "SbHHHSbH", "SbHbbSbH", "SbHbbSbH",
                                        "SbSSSSbH", "SbbbbbbH", "HHHHHHHH"}));
    // A bevel of kind bvNone takes no pixels even at a BevelWidth of 2, and without the fill
    // nothing is painted.
    face.BevelOuter = TPanelBevel::bvNone;
    face.BevelInner = TPanelBevel::bvNone;
    face.BorderWidth = 0;
    face.BevelWidth = 2;
    face.IsFilled = false;
    EXPECT_EQ(facePixels(face, 3, 2), (std::vector<std::string>{"www", "www"}));
    // A width of 2 draws two nested rings whose corners step in by one pixel; of the 6 x 5 pixels
    // only 2 x 1 stay white.
    face.BevelOuter = TPanelBevel::bvRaised;
    EXPECT_EQ(facePixels(face, 6, 5),
              (std::vector<std::string>{"HHHHHS", "HHHHSS", "HHwwSS", "HSSSSS", "SSSSSS"}));
}

TEST(PanelFace, TheCaptionIsPlacedOnTheHeightOfWAndByItsAlignment) {
    struct Row {
        TAlignment alignment;
        std::string caption;
        std::vector<TPoint> pieces;
    };
    // Inside 1..99 x 1..39; "W" is 11 high, so the line's top is (1 + 39 - 11) div 2 = 14.
    const Row rows[] = {
        {TAlignment::taCenter, "Cows", {{40, 14}}},
        {TAlignment::taLeftJustify, "Cows", {{1, 14}}},
        {TAlignment::taRightJustify, "Cows", {{79, 14}}},
        // Tab stops every eight average widths (5 pixels here): "a" then a tab to 40, "b".
        {TAlignment::taLeftJustify, "a\tb", {{1, 14}, {41, 14}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.caption);
        PanelFace face;
        face.Caption = row.caption;
        face.Alignment = row.alignment;
        RecordingCanvas canvas;
        PaintPanelFace(canvas, {0, 0, 100, 40}, face);
        std::vector<TPoint> pieces;
        for (const auto& call : canvas.calls()) {
            if (call.kind != RecordingCanvas::Kind::TextRect) continue;
            pieces.push_back(call.points[0]);
            // Each piece is drawn within the whole line, 14 to 14 + 11 = 25, not in a cell of its
            // own.
            EXPECT_EQ(call.rect, (TRect{1, 14, 99, 25}));
            EXPECT_EQ(call.brush.Style, BrushStyle::Clear);
        }
        EXPECT_EQ(pieces, row.pieces);
        // The canvas is left as it was.
        EXPECT_EQ(canvas.font(), Font());
        EXPECT_EQ(canvas.brush(), Brush());
    }
}

TEST(CustomPanel, WritesRepaintOnChangeAndPaintTheFace) {
    TCustomPanel panel;
    FakeHost host(panel);
    EXPECT_EQ(panel.Width(), 185);
    EXPECT_EQ(panel.Height(), 41);
    panel.SetColor(clWhite);
    panel.SetColor(clWhite);
    panel.SetCaption("A");
    panel.SetCaption("A");
    // Four writes but two changes: the repeated values are dropped.
    EXPECT_EQ(host.repaints, 2);
    int resizes = 0;
    panel.OnResize = [&](TControl&) { ++resizes; };
    panel.SetLeft(5);
    EXPECT_EQ(resizes, 0);
    panel.SetWidth(50);
    panel.SetWidth(50);
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(panel.BoundsRect(), (TRect{5, 0, 55, 41}));
    // SetLeft and the first SetWidth each report a change of bounds; the repeated width does not.
    EXPECT_EQ(host.changes, 2);
    panel.SetWidth(-3);
    EXPECT_EQ(panel.Width(), 0);
    RecordingCanvas canvas;
    panel.SetWidth(50);
    panel.Paint(canvas);
    // The checks in the loop run only for fill calls, so the flag makes the test fail when there
    // are none.
    bool isFilled = false;
    for (const auto& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::FillRect) {
            EXPECT_EQ(call.rect, (TRect{1, 1, 49, 40}));
            EXPECT_EQ(call.brush.Color, clWhite);
            isFilled = true;
        }
    EXPECT_TRUE(isFilled);
    panel.setHost(nullptr);
    panel.SetColor(clBlack);  // no host: nothing to tell
    // Still 2: neither the width changes nor the write without a host added a repaint.
    EXPECT_EQ(host.repaints, 2);
}

}  // namespace
}  // namespace verdane
