// The drawing of a report cell (TReportCellDraw): background, buttons, sort marker, prefix and
// suffix boxes, check box, text and frame, and the legend and close-box forms.

#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/rtl/Rounding.h"

#include <algorithm>

namespace verdane {

namespace {

// Fill of a selected cell while the report lacks the focus; Draw takes clHighlight when it has it.
constexpr TColor SkyBlue = RGB(166, 202, 240);
constexpr TColor DarkGray = RGB(64, 64, 64);
constexpr TColor PureRed = RGB(255, 0, 0);
// Room a button or a sort marker takes at the right of a cell.
constexpr int ButtonWidth = 15;

// These styles show the one current text even when Items is filled. In the other styles, unless
// Items is empty, Draw writes each item on a line of its own.
bool isListStyle(TCellStyle style) {
    return style == TCellStyle::csList || style == TCellStyle::csCombo ||
           style == TCellStyle::csList2;
}

// A one-pixel row from x1 to x2, both included.
void row(Canvas& canvas, int x1, int x2, int y) {
    canvas.moveTo(x1, y);
    // The line stops short of its end point, so the target lies one past x2.
    canvas.lineTo(x2 + 1, y);
}

// Drops the last character, a whole UTF-8 sequence.
void dropLastCharacter(std::string& text) {
    // UTF-8 continuation bytes have the form 10xxxxxx. They go first, then the lead byte below:
    // for the two bytes C3 A9 the loop takes A9 and the last statement takes C3. An empty text
    // stays empty.
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
        text.pop_back();
    if (!text.empty()) text.pop_back();
}

int rounded(double value) {
    return static_cast<int>(Round(value));
}

}  // namespace

// A cell without a report keeps its colours as they are, so it can be drawn on its own.
TColor TReportCellDraw::processColor(TColor color) const {
    return FReport != nullptr ? FReport->ProcessColor(color) : color;
}

bool TReportCellDraw::hideSelection() const {
    return FReport != nullptr && FReport->HideSelection();
}

// HideSelection counts only while the cell lacks the focus; a focused selection shows in any case.
// Outside Preview nothing is highlighted.
bool TReportCellDraw::showsSelection() const {
    return Preview && Selected && Highlight && (Focused || !hideSelection());
}

// Leaves the font set on the canvas and does not touch its colour, which drawTextIn sets. Setting
// Size here also undoes the smaller size an earlier ShrinkText may have left.
void TReportCellDraw::setCellFont() {
    Font& font = Canvas->font();
    font.Name = "Arial";
    Canvas->setFontSize(Size);
    font.Bold = Bold;
    font.Italic = Italic;
    font.Underline = Underline;
}

// Measures in the plain font and leaves that font on the canvas, where drawAffixBox relies on it.
// The 3 extra pixels are the two before the text and one after it. Without text or canvas the
// width is 0 and the font stays untouched.
int TReportCellDraw::affixWidth(const std::string& text) const {
    if (text.empty() || Canvas == nullptr) return 0;
    Font& font = Canvas->font();
    font.Name = "Arial";
    Canvas->setFontSize(Size);
    font.Bold = false;
    font.Italic = false;
    font.Underline = false;
    return Canvas->textWidth(text) + 3;
}

int TReportCellDraw::PrefixWidth() const {
    return affixWidth(Prefix);
}

int TReportCellDraw::SuffixWidth() const {
    return affixWidth(Suffix);
}

// Centres the three dots or the triangle in area. isPlainBlack picks the smaller black triangle
// that DrawEllipsis uses and makes no difference to the dots.
void TReportCellDraw::drawButtonGlyph(const TRect& area, bool isPlainBlack) {
    verdane::Canvas& canvas = *Canvas;
    // For an area from 85 to 101 this gives (86 + 99) / 2 = 92 in whole numbers.
    const int cx = (area.Left + 1 + area.Right - 2) / 2;
    const int cy = (area.Top + 1 + area.Bottom - 2) / 2;
    if (Ellipsis) {
        const Brush brush = canvas.brush();
        canvas.brush() = {processColor(clBlack), BrushStyle::Solid};
        // Three dots, each two wide and two high, start at cx - 4, cx - 1 and cx + 2, which leaves
        // one pixel between them.
        canvas.fillRect({cx - 4, cy, cx - 2, cy + 2});
        canvas.fillRect({cx - 1, cy, cx + 1, cy + 2});
        canvas.fillRect({cx + 2, cy, cx + 4, cy + 2});
        canvas.brush() = brush;
        return;
    }
    // A disabled button is grey whichever form is asked for.
    const TColor color = !ButtonEnabled ? clGrayText : isPlainBlack ? clBlack : DarkGray;
    canvas.pen() = {processColor(color), 1, PenStyle::Solid};
    if (isPlainBlack) {
        // Rows of 5, 3 and 1 pixels.
        for (int i = 0; i < 3; ++i) row(canvas, cx - 2 + i, cx + 2 - i, cy - 1 + i);
    } else {
        // Rows of 7, 5, 3 and 1 pixels.
        for (int i = 0; i < 4; ++i) row(canvas, cx - 3 + i, cx + 3 - i, cy - 2 + i);
    }
}

void TReportCellDraw::drawSortMarker(const TRect& area) {
    verdane::Canvas& canvas = *Canvas;
    const int mx = (area.Left + area.Right) / 2;
    const int my = (area.Top + area.Bottom) / 2;
    canvas.pen() = {processColor(clBtnShadow), 1, PenStyle::Solid};
    for (int i = 0; i < 4; ++i) {
        // The rows widen from 1 to 7 pixels as i grows. For a positive marker they climb from my +
        // 1 to my - 2, so the tip is at the bottom; otherwise they descend from my - 2 and the tip
        // is at the top.
        const int y = SortMarker > 0 ? my + 1 - i : my - 2 + i;
        row(canvas, mx - 2 - i, mx - 2 + i, y);
    }
}

void TReportCellDraw::drawAffixBox(const TRect& box, const std::string& text) {
    verdane::Canvas& canvas = *Canvas;
    canvas.brush() = {processColor(Preview ? clBtnFace : clSilver), BrushStyle::Solid};
    canvas.fillRect(box);
    // The font is the plain one the width was measured in, in the canvas's current colour.
    const int height = canvas.textHeight("0");
    // Centred between the cell's own Top and Bottom, not those of box, which Draw passes one pixel
    // lower.
    canvas.textOut(box.Left + 2, (Top + Bottom - height) / 2, text);
}

// Blends from white at the top towards the brush colour in 64 bands, so the caller must set the
// brush first. The pen is left in the last band's colour.
void TReportCellDraw::fillGradient(const TRect& rect) {
    verdane::Canvas& canvas = *Canvas;
    // System colours carry no channels of their own and must be resolved before they can be split
    // into red, green and blue.
    const TColor target = ColorToRGB(canvas.brush().Color);
    const int height = rect.Height();
    // One more than the rounded share, so neighbouring bands overlap and rounding leaves no gap.
    // At height 100 the share is 1.56, the band 3 high, and the tops lie 1 or 2 apart.
    const int bandHeight = rounded(height / 64.0) + 1;
    // Moves from 255 to the target in 64ths: for k = 32 and a target of 127 it gives 255 - 64 =
    // 191. The last band, k = 63, stays just short of the target.
    const auto channel = [](int k, int to) { return 255 + rounded(k * (to - 255) / 64.0); };
    for (int k = 0; k < 64; ++k) {
        const TColor color = RGB(channel(k, GetRValue(target)), channel(k, GetGValue(target)),
                                 channel(k, GetBValue(target)));
        canvas.brush() = {color, BrushStyle::Solid};
        canvas.pen() = {color, 1, PenStyle::Solid};
        const int top = rect.Top + rounded(k * height / 64.0);
        canvas.rectangle({rect.Left, top, rect.Right, top + bandHeight});
    }
    canvas.brush().Color = target;
}

// Paints from back to front. The button, sort marker, prefix and suffix each cut their strip off
// r, so the text gets what is left, and the frame comes last to lie on top. DrawText repeats the
// same cuts, so a change to the strips belongs in both.
void TReportCellDraw::Draw() {
    if (Canvas == nullptr) return;
    verdane::Canvas& canvas = *Canvas;
    TColor fill = Color;
    // Shading replaces the cell's Color, and a visible selection on the next line replaces both.
    if (Shaded) fill = Preview ? clBtnFace : clSilver;
    if (showsSelection()) fill = Focused ? clHighlight : SkyBlue;
    canvas.brush() = {processColor(fill), BrushStyle::Solid};
    if (Opaque) {
        const TRect area{Left + 1, Top, Right + 1, Bottom};
        // The test is on Selected alone, so a selected cell gets the flat fill even when its
        // highlight is not shown.
        if (GradientFill && !Selected)
            fillGradient(area);
        else
            canvas.fillRect(area);
    }

    TRect r = AsRect();
    if (HasButton()) {
        // The strip is 15 wide but the glyph's area is 16, reaching one past the edge r had before
        // the cut. The sort marker does the same and so lands to the left of a button.
        r.Right -= ButtonWidth;
        drawButtonGlyph({r.Right, Top + 1, r.Right + 16, Bottom + 1}, false);
    }
    if (SortMarker != 0) {
        r.Right -= ButtonWidth;
        drawSortMarker({r.Right, Top + 1, r.Right + 16, Bottom + 1});
    }
    if (!Prefix.empty()) {
        // Must run before drawAffixBox: besides the width it sets the plain font the box is
        // written in. The suffix follows the same order.
        const int width = PrefixWidth();
        drawAffixBox({r.Left, Top + 1, r.Left + width, Bottom + 1}, Prefix);
        r.Left += width;
    }
    if (!Suffix.empty()) {
        const int width = SuffixWidth();
        r.Right -= width;
        drawAffixBox({r.Right, Top + 1, r.Right + width, Bottom + 1}, Suffix);
    }
    if (Style == TCellStyle::csCheckBox) {
        const int height = r.Bottom - r.Top;
        // The box is 0.7 of the height, rounded down, and centred. At height 21 the side is 14 and
        // the top lies 3 below r.Top, from 10.5 - 7 = 3.5 cut to a whole number.
        const int side = static_cast<int>(0.7 * height);
        const int top = r.Top + static_cast<int>(height / 2.0 - side / 2.0);
        const int left = r.Left + static_cast<int>((r.Right - r.Left) / 2.0 - side / 2.0);
        canvas.drawCheckBox({left, top, left + side, top + side}, AsBoolean(),
                            State() == TCellState::csEditable);
    }
    // Keeps the text off the bevelled sides. It comes after the check box, whose place therefore
    // does not depend on the frame.
    if (Preview && Bevel) {
        if (Frame.Top.Visible) ++r.Top;
        if (Frame.Left.Visible) ++r.Left;
        if (Frame.Bottom.Visible) --r.Bottom;
        if (Frame.Right.Visible) --r.Right;
    }

    if (Items.empty() || isListStyle(Style)) {
        DrawText1(Text(), r);
    } else {
        // The affix boxes may have left the plain font on the canvas, and textHeight below must
        // measure the cell's own.
        setCellFont();
        const int count = static_cast<int>(Items.size());
        const double available = r.Bottom - r.Top;
        // Lines take the font's height, or less when they would not fit. Three items in 60 pixels
        // with a 16 pixel font get 16 each and start 6 down; in 30 pixels they get 10 each and
        // start at the top.
        const double lineHeight =
            std::min(available / count, static_cast<double>(canvas.textHeight("0")));
        const int y0 = std::max(r.Top, r.Top + rounded((available - count * lineHeight) / 2));
        for (int i = 0; i < count; ++i)
            DrawText1(Items[i], {r.Left, y0 + rounded(i * lineHeight), r.Right,
                                 y0 + rounded((i + 1) * lineHeight)});
    }
    DrawFrame();
}

// Writes only the text, without background, frame or bevel inset, and ignores Items. An empty
// prefix or suffix has width 0, so neither needs a test.
void TReportCellDraw::DrawText() {
    if (Canvas == nullptr) return;
    TRect r = AsRect();
    if (HasButton()) r.Right -= ButtonWidth;
    if (SortMarker != 0) r.Right -= ButtonWidth;
    r.Left += PrefixWidth();
    r.Right -= SuffixWidth();
    drawTextIn(Text(), r, true);
}

void TReportCellDraw::DrawText1(const std::string& AText, const TRect& ARect) {
    if (Canvas == nullptr) return;
    drawTextIn(AText, ARect, false);
}

// DrawText1, or with isDrawText the variant DrawText uses: no prompt, no red kept in a selected
// cell, measures in the styled font and a right alignment one "0" wider.
void TReportCellDraw::drawTextIn(const std::string& AText, const TRect& ARect, bool isDrawText) {
    verdane::Canvas& canvas = *Canvas;
    Font& font = canvas.font();
    TColor color = TextColor;
    // A range error outranks the selection, so its colour shows in a highlighted cell too.
    if (FRangeErr)
        color = RangeColor;
    else if (showsSelection())
        color = !isDrawText && TextColor == PureRed ? PureRed
                : Focused                           ? clHighlightText
                                                    : clBtnText;
    setCellFont();
    // Rotated text runs along the height, so that is the length it must fit.
    const int available = RotateText ? ARect.Height() : ARect.Width();
    std::string text = AText;
    if (!isDrawText && Text().empty() && !Prompt.empty()) {
        text = Prompt;
        color = clGrayText;
    }
    font.Color = processColor(color);
    // Taken before any shrinking, so the margin this gives keeps the width of a full-size "0".
    const int zeroWidth = canvas.textWidth("0");

    if (ShrinkText) {
        // The extra "0" in the measure reserves a margin. Shrinking stops at size 2, and text that
        // is still too wide is not cut.
        int size = Size;
        while (canvas.textWidth(text + "0") > available && size > 2) canvas.setFontSize(--size);
    } else if (canvas.textWidth(text + "0") > available) {
        // Characters go until text, margin and dots fit. In a very narrow cell the text may run
        // out, and then only the dots are written.
        while (canvas.textWidth(text + "0...") > available && !text.empty())
            dropLastCharacter(text);
        text += "...";
    }

    int height = 0;
    int wideWidth = 0;
    if (isDrawText) {
        height = canvas.textHeight("0");
        wideWidth = canvas.textWidth(WideStr);
    } else {
        // Height and column width come from the plain font, so bold or italic does not shift a
        // line against its neighbours. Assigning the copy back restores the whole style for the
        // output below.
        const Font styled = font;
        font.Bold = font.Italic = font.Underline = false;
        height = canvas.textHeight("0");
        wideWidth = canvas.textWidth(WideStr);
        font = styled;
    }
    int y = (ARect.Top + ARect.Bottom - height) / 2;

    // A rectangle narrower than WideStr has no room for a centred block. The change goes into the
    // cell's Alignment field and so outlasts this call.
    if (ARect.Width() < wideWidth) {
        if (Alignment == TCellAlignment::caCenterLeft) Alignment = TCellAlignment::caLeft;
        if (Alignment == TCellAlignment::caCenterRight) Alignment = TCellAlignment::caRight;
    }
    const int textWidth = canvas.textWidth(text);
    int x = ARect.Left;
    switch (Alignment) {
        case TCellAlignment::caLeft:
            x = ARect.Left + zeroWidth;
            break;
        case TCellAlignment::caCenterLeft:
            // Centres a block as wide as WideStr and starts the text at its left, so texts of
            // different length line up. From 0 to 100 with a block of 60 the text starts at 20;
            // caCenterRight makes it end at 80.
            x = (ARect.Left + ARect.Right - wideWidth) / 2;
            break;
        case TCellAlignment::caCenter:
            x = (ARect.Left + ARect.Right - textWidth) / 2;
            break;
        case TCellAlignment::caCenterRight:
            x = (ARect.Left + ARect.Right + wideWidth) / 2 - textWidth;
            break;
        case TCellAlignment::caRight:
            x = isDrawText ? ARect.Right - canvas.textWidth(text + "0")
                           : ARect.Right - textWidth - zeroWidth;
            break;
        case TCellAlignment::caHardLeft:
            x = ARect.Left;
            break;
    }
    // Text wider than its rectangle starts at the left edge and can run over only on the right.
    x = std::max(x, ARect.Left);
    // A check box shows no text, but the font and Alignment changes above have already taken
    // place.
    if (Style == TCellStyle::csCheckBox) return;

    const BackgroundMode mode = canvas.backgroundMode();
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    if (RotateText) {
        // Orientation counts tenths of a degree, so 900 makes the text read upwards from its start
        // point at the bottom. Between 0 and 100 a text 40 long starts at y = 70 and ends at 30.
        // The x from Alignment is discarded.
        x = (ARect.Left + ARect.Right - height) / 2;
        y = (ARect.Top + ARect.Bottom + textWidth) / 2;
        const int orientation = font.Orientation;
        font.Orientation = 900;
        canvas.textOut(x, y, text);
        font.Orientation = orientation;
    } else {
        canvas.textOut(x, y, text);
    }
    canvas.setBackgroundMode(mode);
}

void TReportCellDraw::DrawFrame() {
    if (Canvas == nullptr) return;
    verdane::Canvas& canvas = *Canvas;
    const TRect outer = AsRect();
    TRect inner = outer;
    // The focus rectangle and the sides that are not black get an inner rectangle without the
    // button strip; black sides get outer for both.
    if (HasButton()) inner.Right -= ButtonWidth;
    canvas.brush().Style = BrushStyle::Solid;
    canvas.pen().Width = 1;
    if (Preview && Selected && State() == TCellState::csEditable && Focused)
        canvas.drawFocusRect({inner.Left + 1, inner.Top + 1, inner.Right, inner.Bottom});
    const bool bevel = Preview && Bevel;
    // Black sides last, so that they lie on top where sides meet.
    for (int i = 0; i < 5; ++i) {
        const TFrameSide& side = *Frame.GetByIndex(i);
        if (side.Color != clBlack) side.Draw(canvas, outer, inner, bevel, Preview);
    }
    for (int i = 0; i < 5; ++i) {
        const TFrameSide& side = *Frame.GetByIndex(i);
        if (side.Color == clBlack) side.Draw(canvas, outer, outer, bevel, Preview);
    }
}

// The background and frame with the text cleared, then the text beside the key; the cell keeps
// the moved Left, the left alignment, the hidden frame and Opaque off. Returns the key's place.
TRect TReportCellDraw::drawLegendLine() {
    const std::string text = StoredText();
    // Saved with the text and set again after SetText, so the flag ends as it began. Both must be
    // read before the text is cleared.
    const bool isDate = IsDate;
    SetText("");
    Opaque = true;
    Draw();
    // At Height() 20 the key is 12 wide with a margin of 4, from Left + 4 to Left + 16. Left then
    // moves by 16, so the text cell begins where the key ends. The key must be worked out before
    // that move.
    const int side = rounded(0.6 * Height());
    const int margin = (Height() - side) / 2;
    const TRect key{Left + margin, Top + margin, Left + margin + side, Bottom - margin};
    Left += Height() - margin;
    SetText(text);
    IsDate = isDate;
    Alignment = TCellAlignment::caLeft;
    Frame.SetVisible(false);
    Opaque = false;
    Draw();
    return key;
}

TRect TReportCellDraw::DrawLegendItem(TColor AColor) {
    if (Canvas == nullptr) return {};
    // The key is painted after both passes of Draw, which change brush and pen and would otherwise
    // spoil its colours.
    const TRect key = drawLegendLine();
    Canvas->brush() = {processColor(AColor), BrushStyle::Solid};
    Canvas->pen() = {processColor(clBlack), 1, PenStyle::Solid};
    Canvas->rectangle(key);
    Canvas->mark(CanvasMark::LegendKey, key, processColor(AColor));
    return key;
}

TRect TReportCellDraw::DrawLegendItem1(TColor AColor) {
    if (Canvas == nullptr) return {};
    const TRect key = drawLegendLine();
    Canvas->brush() = {processColor(AColor), BrushStyle::Solid};
    Canvas->pen() = {processColor(clBlack), 1, PenStyle::Solid};
    const int width = key.Right - key.Left;
    // Splits the key into thirds and leaves the middle one open: at width 12 the edges are 0, 4, 8
    // and 12, with boxes over 0 to 4 and 8 to 12.
    const auto edge = [&](int i) { return key.Left + rounded(i * width / 3.0); };
    Canvas->rectangle({edge(0), key.Top, edge(1), key.Bottom});
    Canvas->rectangle({edge(2), key.Top, edge(3), key.Bottom});
    Canvas->mark(CanvasMark::LegendKey, key, processColor(AColor));
    return key;
}

TRect TReportCellDraw::DrawLegendItem2(TColor AColor) {
    if (Canvas == nullptr) return {};
    const TRect key = drawLegendLine();
    const double diameter = key.Right - key.Left + 1;
    const int cx = (key.Left + key.Right) / 2;
    const int cy = (key.Top + key.Bottom) / 2;
    // A zero-length line with a wide pen is a disc as wide as the pen.
    const auto dot = [&](TColor color, int width) {
        Canvas->pen() = {processColor(color), width, PenStyle::Solid};
        Canvas->moveTo(cx, cy);
        Canvas->lineTo(cx, cy);
    };
    // The black disc goes first and the coloured one covers its middle, which leaves a black ring.
    // For a key 12 wide the discs are 13 and 10 across.
    dot(clBlack, rounded(diameter));
    dot(AColor, rounded(0.75 * diameter));
    // Later lines would otherwise come out as thick as the disc.
    Canvas->pen().Width = 1;
    Canvas->mark(CanvasMark::LegendKey, key, processColor(AColor));
    return key;
}

// Clears the cell's text and leaves Opaque on, so the cell is no longer usable for its former
// content afterwards.
void TReportCellDraw::DrawCloseBox() {
    if (Canvas == nullptr) return;
    Opaque = true;
    SetText("");
    Draw();
    verdane::Canvas& canvas = *Canvas;
    const int x0 = (Left + Right - 11) / 2;
    const int y0 = (Top + Bottom - 10) / 2;
    canvas.brush() = {processColor(clSilver), BrushStyle::Solid};
    canvas.pen() = {processColor(clBlack), 1, PenStyle::Solid};
    canvas.rectangle({x0, y0, x0 + 11, y0 + 10});
    for (int i = 0; i < 6; ++i) {
        const int y = y0 + i + 2;
        // Each of the six rows holds two pixels of both diagonals. They start at x0 + 2 and x0 +
        // 7, meet in the middle rows and have changed places in the last.
        row(canvas, x0 + i + 2, x0 + i + 3, y);
        row(canvas, x0 - i + 7, x0 - i + 8, y);
    }
}

// Redraws only the button glyph, in the strip Draw uses, with no background beneath it. A cell
// without a button is left alone.
void TReportCellDraw::DrawEllipsis() {
    if (Canvas == nullptr || !HasButton()) return;
    const int right = Right - ButtonWidth;
    drawButtonGlyph({right, Top + 1, right + 16, Bottom + 1}, true);
}

}  // namespace verdane
