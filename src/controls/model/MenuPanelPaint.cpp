/*
 * Paints a menu panel's items onto a Canvas. Draw fills an item's frame with ColorBack(), hands
 * over to the drawing method for its style, then recurses into the visible children, so a child is
 * painted over its parent. The colour getters work from the item's state, its parent and the
 * panel, and dividers and headers also ask their neighbours' colours to fill the gaps between
 * items. The drawing methods leave font and brush as they last used them, so each one sets its own
 * before writing text. Fills run to Right + 1 because a filled rectangle leaves out its right
 * edge.
 */
#include "controls/model/MenuPanel.h"
#include "controls/model/MenuPanelItem.h"
#include "controls/model/PanelFace.h"
#include "platform/canvas/Bitmap.h"

#include <algorithm>
#include <string>

namespace verdane {

namespace {

enum class TriangleDirection { Up, Down, Left, Right };

// n + 1 one-pixel lines in `color`, end points left out; the brush is left white (clGray for a
// disabled item).
void drawMenuTriangle(Canvas& canvas, int x, int y, TriangleDirection direction, TColor color,
                      int n, bool isItemEnabled) {
    canvas.brush() = {isItemEnabled ? clWhite : clGray, BrushStyle::Solid};
    canvas.pen() = {color, 1, PenStyle::Solid};
    // With n = 3 and Down, the lines lie at y - 2, y - 1 and y and are 6, 4 and 2 pixels long; at
    // i = n both ends meet in one point, so that last line is empty.
    for (int i = 0; i <= n; ++i) {
        switch (direction) {
            case TriangleDirection::Up:
                canvas.moveTo(x + n - i, y - i - 2);
                canvas.lineTo(x - n + i, y - i - 2);
                break;
            case TriangleDirection::Down:
                canvas.moveTo(x + n - i, y + i - 2);
                canvas.lineTo(x - n + i, y + i - 2);
                break;
            case TriangleDirection::Left:
                canvas.moveTo(x - i - 2, y + n - i);
                canvas.lineTo(x - i - 2, y - n + i);
                break;
            case TriangleDirection::Right:
                canvas.moveTo(x + i - 2, y + n - i);
                canvas.lineTo(x + i - 2, y - n + i);
                break;
        }
    }
}

void fillMenuRect(Canvas& canvas, const TRect& rect, TColor color) {
    canvas.brush() = {color, BrushStyle::Solid};
    canvas.fillRect(rect);
}

void menuLine(Canvas& canvas, int left, int right, int y, TColor color) {
    canvas.pen() = {color, 1, PenStyle::Solid};
    canvas.moveTo(left, y);
    canvas.lineTo(right, y);
}

// The image as a disabled control shows it: light greys of its brightness, the transparent
// colour (its bottom-left pixel) kept.
Bitmap greyedMenuImage(const Bitmap& image) {
    // Starting from a copy lets the transparent pixels skipped below keep their exact colour, so
    // they still match the bottom-left pixel when the result is drawn transparently.
    Bitmap greyed = image;
    // An empty image has no bottom-left pixel to read.
    if (image.Width() <= 0 || image.Height() <= 0) return greyed;
    const TColor transparent = image.Pixel(0, image.Height() - 1);
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const TColor c = image.Pixel(x, y);
            if (c == transparent) continue;
            // The weights add up to 100, so luma stays within 0..255, and averaging it with 255
            // gives 127..255: black becomes 127, pure red (luma 76) becomes 165 and white stays
            // 255.
            const int luma = (GetRValue(c) * 30 + GetGValue(c) * 59 + GetBValue(c) * 11) / 100;
            const int grey = (luma + 255) / 2;
            greyed.SetPixel(x, y, RGB(grey, grey, grey));
        }
    return greyed;
}

}  // namespace

// Upper case of ASCII and the Latin-1 letters, as the divider titles need.
std::string MenuUpperCase(const std::string& text) {
    std::string upper = text;
    for (std::size_t i = 0; i < upper.size(); ++i) {
        const auto byte = static_cast<unsigned char>(upper[i]);
        if (byte >= 'a' && byte <= 'z') {
            upper[i] = static_cast<char>(byte - 32);
        } else if (byte == 0xC3 && i + 1 < upper.size()) {
            // 0xC3 leads the two-byte UTF-8 form of U+00C0 to U+00FF, where a small letter lies
            // 0x20 above its capital: C3 A9 (é) becomes C3 89 (É). 0xB7 is the division sign, and
            // 0xBF (ÿ) has its capital outside this block, so both stay as they are.
            const auto next = static_cast<unsigned char>(upper[i + 1]);
            if (next >= 0xA0 && next <= 0xBE && next != 0xB7)
                upper[i + 1] = static_cast<char>(next - 0x20);
            // Steps over the trail byte just handled. Bytes are replaced one for one, so the text
            // keeps its length.
            ++i;
        }
    }
    return upper;
}

// The highlight shows fully while the panel has the focus; without it NoFocusSelStyle picks a
// dimmed blue-grey, the full highlight or no mark. An item with a check box keeps its own colour
// even when highlighted.
TColor TMenuPanelItem::ColorBack() const {
    if (FHighlighted && !FCheckBox) {
        if (FPanel->Inner().Focused()) return clHighlight;
        switch (FPanel->NoFocusSelStyle()) {
            case TSelectionStyle::ssDimmed:
                return RGB(170, 182, 202);
            case TSelectionStyle::ssHighlight:
                return clHighlight;
            case TSelectionStyle::ssNone:
                break;
        }
    }
    return Color();
}

// Later tests override earlier ones: base colour, then highlight text, then grey. The highlight
// condition matches the two cases where ColorBack() returns clHighlight, so the dimmed background
// keeps the base text colour. Change both methods together.
TColor TMenuPanelItem::ColorText() const {
    TColor color = ParentColorText ? FPanel->Font().Color : FColorText;
    if (FHighlighted && !FCheckBox &&
        (FPanel->Inner().Focused() || FPanel->NoFocusSelStyle() == TSelectionStyle::ssHighlight))
        color = clHighlightText;
    // A selected item is exempt from greying. A disabled item in a header style turns grey only
    // through Grayed.
    if (!FSelected && (Grayed || (!FEnabled && !isHeaderStyle()))) color = clGray;
    return color;
}

// The colour of the gap between two headers, as drawHeader uses it. FColorPost counts only with
// ParentColorPost off; with it on, the parent's colour is taken, or the item's own when it has no
// parent.
TColor TMenuPanelItem::ColorPost() const {
    if (ParentColorPost && FParent != nullptr) return FParent->Color();
    return ParentColorPost ? Color() : FColorPost;
}

// A first-row header with Top 0 and Bottom 30 gets 10, which is above the middle. Header captions,
// the sort and expand triangles and the divider line are all placed by this value, so they move
// together.
int TMenuPanelItem::YMid1() const {
    return isFirstRowHeader() ? (FFrame.Top + FFrame.Bottom) / 3 : FFrame.YMid();
}

void TMenuPanelItem::Draw(Canvas& ACanvas) {
    fillMenuRect(ACanvas, {FFrame.Left, FFrame.Top, FFrame.Right + 1, FFrame.Bottom}, ColorBack());
    switch (FStyle) {
        case TMenuItemStyle::isNormal:
            drawNormal(ACanvas);
            break;
        case TMenuItemStyle::isDivider:
            drawDivider(ACanvas);
            break;
        case TMenuItemStyle::isHeader:
            drawHeader(ACanvas);
            break;
        case TMenuItemStyle::isFlushHeader:
            drawFlushHeader(ACanvas);
            break;
    }
    // An item does not test its own FVisible in Draw; the parent does it here, which also leaves
    // out the hidden child's whole subtree.
    for (std::size_t index = 0; index < FItems.size(); ++index)
        if (FItems[index]->FVisible) FItems[index]->Draw(ACanvas);
}

void TMenuPanelItem::drawNormal(Canvas& canvas) {
    const TMenuPanelRect& f = FFrame;
    // 1: the picture.
    int o = 0;
    {
        // The guard's scope ends with this block, so what drawing the picture changes on the
        // canvas does not reach the text steps below.
        const CanvasStateGuard state(canvas);
        const int x = f.Left + FMargin + 2;
        const int y = f.Top + 2;
        // FGlyph wins over the image list. Only a picture that is really drawn sets o to 18, which
        // moves a left-aligned caption and its sort arrow to the right of it.
        if (FGlyph != nullptr) {
            canvas.drawTransparent(x, y, *FGlyph);
            o = 18;
        } else if (FImageIndex >= 0 && FPanel->Images() != nullptr) {
            const Bitmap image = FPanel->Images()->GetBitmap(FImageIndex);
            // Images from the list grey with the parent, not with the item; an item without a
            // parent counts as having an enabled one.
            const bool isParentEnabled = FParent == nullptr || FParent->Enabled();
            canvas.drawTransparent(x, y, isParentEnabled ? image : greyedMenuImage(image));
            o = 18;
        }
    }
    // 2: the caption's font over the item's background.
    canvas.font().Name = "Arial";
    canvas.setFontSize(Size());
    canvas.font().Bold = FBold;
    canvas.font().Italic = FItalic;
    canvas.font().Underline = FUnderline;
    canvas.font().StrikeOut = FStrikeOut;
    canvas.font().Color = ColorText();
    canvas.brush() = {ColorBack(), BrushStyle::Solid};
    canvas.setBackgroundMode(BackgroundMode::Opaque);
    // 3
    const int captionHeight = canvas.textHeight(FCaption);
    const int captionWidth = canvas.textWidth(FCaption);
    // Without a sub-caption the text is centred: 14 pixels of text in a 20-pixel frame start at
    // Top + 3. The max keeps a caption taller than its frame from starting above it.
    const int top =
        FSubCaption.empty() ? f.Top + std::max(0, (f.Height() - captionHeight) / 2) : f.Top + 2;
    const int left = FCentred ? f.XMid() - captionWidth / 2 : f.Left + FMargin + o + 2;
    if (!FCaption.empty()) canvas.textOut(left, top, FCaption);
    // 4
    if (FSortArrow) {
        // A left-aligned caption ends at Left + FMargin + o + captionWidth + 2, so after the - 10
        // below the triangle's centre lies 5 pixels beyond it. For a centred caption the centre
        // lies 10 pixels before the text.
        const int anchor =
            FCentred ? f.XMid() - captionWidth / 2 : f.Left + FMargin + o + captionWidth + 17;
        drawMenuTriangle(canvas, anchor - 10, YMid1(),
                         FSortReverse ? TriangleDirection::Up : TriangleDirection::Down,
                         ColorText(), 3, FEnabled);
    }
    // 5
    if (!FSubCaption.empty()) {
        Canvas* measuring = FPanel->host() != nullptr ? FPanel->host()->measuringCanvas() : nullptr;
        const std::string longest = measuring != nullptr ? FPanel->LongestCaptionOn(*measuring)
                                                         : FPanel->LongestCaptionOn(canvas);
        // Has to be measured before the smaller font is set. Using the panel's longest caption
        // instead of this item's makes the sub-captions of items with the same left edge and font
        // start in one column.
        const int w = canvas.textWidth(longest);
        canvas.setFontSize(Size() - 1);
        canvas.font().Color = clGrayText;
        canvas.font().Bold = false;
        canvas.font().Italic = false;
        canvas.font().Underline = false;
        canvas.font().StrikeOut = false;
        const int subHeight = canvas.textHeight(FSubCaption);
        // The caption's bottom is at Top + 2 + captionHeight; taking off subHeight puts the
        // smaller text's bottom on the same row.
        canvas.textOut(f.Left + w + 22, f.Top + captionHeight - subHeight + 2, FSubCaption);
    }
    // 6
    if (Arrow) {
        canvas.pen() = {ColorText(), 1, PenStyle::Solid};
        const int half = Height() / 2;
        // Columns of 8, 6, 4 and 2 pixels make a triangle pointing right; the fifth pass starts
        // and ends on one point and draws nothing.
        for (int i = 0; i <= 4; ++i) {
            const int x = f.Width() - half + i;
            canvas.moveTo(x, f.Top + half + i - 4);
            canvas.lineTo(x, f.Top + half - i + 4);
        }
    }
    // 7, 8
    if (FCheckBox) drawCheckBox(canvas);
    if (FExpandable) drawExpandArrow(canvas);
}

void TMenuPanelItem::drawCheckBox(Canvas& canvas) {
    TRect inside{FFrame.Left + 2, FFrame.Top + 2, FFrame.Left + 14, FFrame.Top + 14};
    // A sunken face: two rings, then the inside in the window colour.
    Frame3D(canvas, inside, clBtnShadow, clBtnHighlight, 1);
    Frame3D(canvas, inside, cl3DDkShadow, cl3DLight, 1);
    // Each Frame3D call shrinks `inside` by its one-pixel ring, so the 12-pixel box leaves 8 by 8
    // pixels for the fill and the tick.
    fillMenuRect(canvas, inside, clWindow);
    if (!FChecked) return;
    canvas.pen() = {clBlack, 2, PenStyle::Solid};
    // For a frame at 0, 0 the inside runs from 4 to 12, and the tick goes from (4, 8) down to (7,
    // 10) and up to (10, 5).
    canvas.moveTo(inside.Left, (inside.Top + inside.Bottom) / 2);
    canvas.lineTo((inside.Left + inside.Right) / 2 - 1, inside.Bottom - 2);
    canvas.lineTo(inside.Right - 2, inside.Top + 1);
}

void TMenuPanelItem::drawExpandArrow(Canvas& canvas) {
    const TColor color = FEnabled && FExpandEnabled ? clWhite : RGB(187, 187, 187);
    // The fixed x of 10 lines the arrows up in one column, whatever the left edge of the item's
    // frame.
    drawMenuTriangle(canvas, 10, YMid1(),
                     FExpanded ? TriangleDirection::Down : TriangleDirection::Right, color, 5,
                     FEnabled);
}

void TMenuPanelItem::drawDivider(Canvas& canvas) {
    const TMenuPanelRect& f = FFrame;
    const int m = YMid1() + 1;
    // An untitled divider blends into its surroundings: a normal neighbour's background, highlight
    // included, is carried up to the line, and below the last divider the parent's background is
    // used.
    if (FCaption.empty()) {
        const TMenuPanelItem* previous = PrevItem();
        if (!IsFirst() && previous != nullptr && previous->FStyle == TMenuItemStyle::isNormal)
            fillMenuRect(canvas, {f.Left, f.Top, f.Right + 1, m - 1}, previous->ColorBack());
        const TMenuPanelItem* next = NextItem();
        if (!IsLast() && next != nullptr && next->FStyle == TMenuItemStyle::isNormal)
            fillMenuRect(canvas, {f.Left, m + 1, f.Right + 1, f.Bottom}, next->ColorBack());
        if (IsLast())
            fillMenuRect(canvas, {f.Left, m + 1, f.Right + 1, f.Bottom},
                         FParent != nullptr ? FParent->ColorBack() : ColorBack());
    }
    // This one-pixel row is at YMid1(), and it spans the whole panel rather than the item's frame.
    // It follows the fills above so that they cannot cover it.
    fillMenuRect(canvas, {0, m - 1, FPanel->Width(), m}, clGray);
    if (FCaption.empty()) return;
    canvas.font().Name = "Arial";
    canvas.setFontSize(Size() - 3);
    canvas.font().Bold = true;
    canvas.font().Italic = false;
    canvas.font().Underline = false;
    canvas.font().StrikeOut = false;
    canvas.font().Color = FEnabled ? clBlack : clGray;
    const std::string title = MenuUpperCase(FCaption);
    const int w = canvas.textWidth(title);
    const int h = canvas.textHeight(title);
    const int y = m - h / 2;
    // Cuts a gap in the line for the title, one pixel before the text and two after it, so it must
    // come between the two. With m = 20 and h = 11 it covers rows 15 to 25.
    fillMenuRect(canvas, {4, y, w + 7, y + h}, ColorBack());
    canvas.brush().Style = BrushStyle::Clear;
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    canvas.textOut(5, y, title);
}

void TMenuPanelItem::drawHeader(Canvas& canvas) {
    const TMenuPanelRect& f = FFrame;
    const int bandTop = BandTop();
    const int bandBottom = BandBottom();
    // 1 to 3: the band and the gaps above and below it.
    fillMenuRect(canvas, {f.Left, bandTop, f.Right + 1, bandBottom}, ColorBack());
    const TMenuPanelItem* previous = PrevItem();
    // The panel's colour stands in where there is no neighbour. Between two headers both sides use
    // the upper header's ColorPost(), here through `previous` and below through this item, so the
    // gap has one colour.
    TColor above = FPanel->Color();
    if (!IsFirst() && previous != nullptr)
        above = previous->FStyle == TMenuItemStyle::isHeader ? previous->ColorPost()
                                                             : previous->ColorBack();
    fillMenuRect(canvas, {f.Left, f.Top, f.Right + 1, bandTop - 1}, above);
    const TMenuPanelItem* next = NextItem();
    TColor below = FPanel->Color();
    if (!IsLast() && next != nullptr)
        below = next->FStyle == TMenuItemStyle::isHeader ? ColorPost() : next->ColorBack();
    // Rows bandTop - 1 and bandBottom are in none of the three fills; they keep the background
    // from Draw unless the bevel covers them.
    fillMenuRect(canvas, {f.Left, bandBottom + 1, f.Right + 1, f.Bottom}, below);
    // 4, 5
    canvas.font().Name = "Arial";
    canvas.setFontSize(Size() - 1);
    canvas.font().Bold = true;
    canvas.font().Italic = false;
    canvas.font().Underline = false;
    canvas.font().StrikeOut = false;
    canvas.font().Color = ColorText();
    canvas.brush().Style = BrushStyle::Clear;
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    const int w = canvas.textWidth(FCaption);
    const int h = canvas.textHeight(FCaption);
    if (!FCaption.empty()) canvas.textOut(f.XMid() - w / 2, YMid1() - h / 2, FCaption);
    if (FSortArrow)
        drawMenuTriangle(canvas, f.XMid() - w / 2 - 10, YMid1(),
                         FSortReverse ? TriangleDirection::Up : TriangleDirection::Down, clWhite, 3,
                         FEnabled);
    // 6, 7
    if (Bevel) {
        // The bevel lines lie on the edges of the band and the gaps, so they have to follow the
        // fills.
        menuLine(canvas, f.Left, f.Right, bandTop - 1, clBtnShadow);
        menuLine(canvas, f.Left, f.Right, bandTop, clBtnHighlight);
        menuLine(canvas, f.Left, f.Right, bandBottom, clBtnShadow);
        menuLine(canvas, f.Left, f.Right, bandBottom + 1, clBtnHighlight);
    }
    if (FExpandable) drawExpandArrow(canvas);
}

// Uses the button colours throughout, so highlight, Grayed and the enabled state do not change its
// look, and it draws no sort or expand arrow.
void TMenuPanelItem::drawFlushHeader(Canvas& canvas) {
    const TMenuPanelRect& f = FFrame;
    fillMenuRect(canvas, {f.Left, f.Top + 1, f.Right + 1, f.Bottom - 1}, clBtnFace);
    canvas.font().Name = "Arial";
    canvas.setFontSize(Size() - 1);
    canvas.font().Bold = true;
    canvas.font().Italic = false;
    canvas.font().Underline = false;
    canvas.font().StrikeOut = false;
    canvas.font().Color = clBtnText;
    canvas.brush().Style = BrushStyle::Clear;
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    const int w = canvas.textWidth(FCaption);
    const int h = canvas.textHeight(FCaption);
    if (!FCaption.empty()) canvas.textOut(f.XMid() - w / 2, YMid1() - h / 2, FCaption);
    menuLine(canvas, f.Left, f.Right, f.Top, clBtnShadow);
    menuLine(canvas, f.Left, f.Right, f.Top + 1, clBtnHighlight);
    menuLine(canvas, f.Left, f.Right, f.Bottom - 1, clBtnShadow);
    menuLine(canvas, f.Left, f.Right, f.Bottom, clBtnHighlight);
}

}  // namespace verdane
