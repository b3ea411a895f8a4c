/*
 * Implements a push button drawn on a panel face, with an optional arrow, glyph and caption. The
 * setters store a value and ask for a repaint; Paint then lays the parts out from the current size
 * and state, shortening the caption if needed. FDown and FBevelled together decide the outer
 * bevel, which a mouse press flattens and bevelUp() restores. Click applies toggle and radio
 * behaviour, calls OnClick and may open the popup menu, with a timer from the host holding back an
 * immediate reopening. The grey glyph for the disabled state is built on first need and cached.
 */
#include "controls/model/PanelButton.h"

#include "Common/VerdanePalette.h"
#include "controls/model/ButtonSelect.h"
#include "controls/model/PopupMenuModel.h"
#include "platform/rtl/Rounding.h"

#include <array>
#include <string_view>
#include <vector>

namespace verdane {

namespace {

struct ArrowPoint {
    int X;
    int Y;
};

// The arrow shapes pointing left in a square of 0 to 100, x to the right and y downwards, by
// TArrowStyle.
const std::array<std::vector<ArrowPoint>, 7> ArrowShapes = {{
    {{25, 50}, {75, 100}, {75, 0}},
    {{50, 50}, {50, 0}, {0, 50}, {50, 100}, {50, 50}, {100, 100}, {100, 0}},
    {{38, 0}, {13, 0}, {13, 100}, {38, 100}, {38, 50}, {88, 100}, {88, 0}, {38, 50}},
    {{50, 0}, {0, 50}, {50, 100}, {50, 75}, {100, 75}, {100, 25}, {50, 25}},
    {{25, 25}, {0, 50}, {25, 75}, {25, 60}, {100, 60}, {100, 40}, {25, 40}},
    {{37, 50}, {62, 75}, {62, 25}},
    {{25, 50}, {60, 80}, {68, 80}, {33, 50}, {68, 20}, {60, 20}},
}};

constexpr std::string_view Ellipsis = "...";

// The length of the text less its last UTF-8 character.
std::size_t withoutLastCharacter(const std::string& text) {
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte, so a character is not
    // cut in half: for "aé", bytes 61 C3 A9, the result is 1. Empty text gives 0.
    std::size_t end = text.size();
    while (end > 0) {
        --end;
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80) break;
    }
    return end;
}

template <typename T>
bool storeButtonValue(T& field, const T& value) {
    // The result tells whether the value changed, which lets the setters skip the repaint when it
    // did not.
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace

std::vector<std::vector<TPoint>> ArrowPolygons(TArrowStyle style, TArrowDir direction, int count,
                                               int centreX, int centreY, int size) {
    const bool isQuad = count == 4;
    const bool isFlipped = direction == TArrowDir::adRight || direction == TArrowDir::adDown;
    const bool isSwapped = direction == TArrowDir::adUp || direction == TArrowDir::adDown;
    // Half the drawing square, taken off below to centre it. With size 20 it is 10, so the first
    // style's tip (25, 50) around centre (50, 50) lands on (45, 50).
    const int half = (4 * static_cast<int>(Round(size / 4.0))) / 2;
    std::vector<std::vector<TPoint>> polygons;
    for (int i = 0; i < count; ++i) {
        std::vector<TPoint> polygon;
        for (const ArrowPoint& point : ArrowShapes[static_cast<std::size_t>(style)]) {
            int x = point.X;
            int y = point.Y;
            // Two arrows are moved 15 units to either side. Four are also moved 30 to the left,
            // giving offsets of -45 and -15, and the mirroring below sends the third and fourth to
            // the right half. With adLeft, a point at x = 50 lands on 5, 35, 95 and 65.
            if (count > 1) x += i % 2 == 0 ? -15 : 15;
            if (isQuad) x -= 30;
            // Mirroring has to precede the swap. The base shape points left; mirrored it points
            // right, and swapping the axes turns left into up and right into down.
            if (isFlipped || i == 2 || i == 3) x = 100 - x;
            if (isSwapped) std::swap(x, y);
            polygon.push_back(
                {centreX + static_cast<int>(Round(static_cast<double>(size) * x / 100)) - half,
                 centreY + static_cast<int>(Round(static_cast<double>(size) * y / 100)) - half});
        }
        polygons.push_back(std::move(polygon));
    }
    return polygons;
}

TPanelButton::TPanelButton() : FDownColor(LightenColor(clBtnFace, 50)) {
    SetBounds(Left(), Top(), 50, 22);
    SetFont(ScreenFont("Tahoma", 8));
}

TPanelButton::~TPanelButton() {
    // The selector is told while the button's members are still alive.
    if (m_selector != nullptr) m_selector->buttonDestroyed(*this);
}

void TPanelButton::setHost(ControlHost* host) {
    if (host == this->host()) return;
    // The timer was the old host's.
    FMenuTimer = nullptr;
    // Apart from this, only the timer's callback clears the flag; left set without a timer, it
    // would keep the menu from opening under the new host.
    FMenuShowing = false;
    TCustomPanel::setHost(host);
}

void TPanelButton::SetArrow(bool value) {
    if (storeButtonValue(FArrow, value)) Invalidate();
}

void TPanelButton::SetArrowStyle(TArrowStyle value) {
    // The value is stored even while no arrow is shown; only the repaint depends on FArrow.
    if (storeButtonValue(FArrowStyle, value) && FArrow) Invalidate();
}

void TPanelButton::SetArrowDir(TArrowDir value) {
    if (storeButtonValue(FArrowDir, value) && FArrow) Invalidate();
}

void TPanelButton::SetArrowFill(TColor value) {
    if (storeButtonValue(FArrowFill, value)) Invalidate();
}

void TPanelButton::SetArrowFrame(TColor value) {
    if (storeButtonValue(FArrowFrame, value)) Invalidate();
}

void TPanelButton::SetArrowPos(TArrowPos value) {
    if (storeButtonValue(FArrowPos, value)) Invalidate();
}

void TPanelButton::SetBevelled(bool value) {
    if (!storeButtonValue(FBevelled, value)) return;
    // The same rule as in SetDown and bevelUp(): raised only when bevelled and not down.
    SetBevelOuter(FBevelled && !FDown ? TPanelBevel::bvRaised : TPanelBevel::bvNone);
    Invalidate();
}

void TPanelButton::SetCaption(const std::string& value) {
    if (!storeButtonValue(FCaption, value)) return;
    FTruncatedCaption = value;
    Invalidate();
}

void TPanelButton::SetGlyph(const Bitmap& value) {
    FGlyph = value;
    // Drops the cached grey copy, so the next disabled paint builds one from the new glyph.
    FHasMono = false;
    Resize();
    Invalidate();
}

void TPanelButton::SetIconPos(TIconPos value) {
    FIconPos = value;
    Invalidate();
}

void TPanelButton::SetColor(TColor value) {
    if (storeButtonValue(FColor, value)) Invalidate();
}

void TPanelButton::SetDown(bool value) {
    // Besides saving a repaint, this ends the radio exchange below for buttons that are already
    // up.
    if (value == FDown) return;
    FDown = value;
    SetBevelOuter(FDown || !FBevelled ? TPanelBevel::bvNone : TPanelBevel::bvRaised);
    Invalidate();
    // Only a radio button going down releases others. The nested SetDown(false) calls return here,
    // so they do not walk the siblings again.
    if (!FRadioButton || !FDown || host() == nullptr) return;
    for (TControl* sibling : host()->siblings()) {
        auto* button = dynamic_cast<TPanelButton*>(sibling);
        // The siblings' own FRadioButton is not consulted: any other TPanelButton under the same
        // host is released.
        if (button != nullptr && button != this) button->SetDown(false);
    }
}

void TPanelButton::SetDownColor(TColor value) {
    if (storeButtonValue(FDownColor, value)) Invalidate();
}

void TPanelButton::SetToggle(bool value) {
    if (storeButtonValue(FToggle, value)) Invalidate();
}

void TPanelButton::SetRadioButton(bool value) {
    if (storeButtonValue(FRadioButton, value)) Invalidate();
}

void TPanelButton::SetAutoHideCaption(bool value) {
    if (storeButtonValue(FAutoHideCaption, value)) Invalidate();
}

void TPanelButton::SetExtraShadow(bool value) {
    if (storeButtonValue(FExtraShadow, value)) Invalidate();
}

void TPanelButton::SetGlyphOpaque(bool value) {
    if (storeButtonValue(FGlyphOpaque, value)) Invalidate();
}

void TPanelButton::SetDouble(bool value) {
    if (storeButtonValue(FDouble, value)) Invalidate();
}

void TPanelButton::SetQuad(bool value) {
    if (storeButtonValue(FQuad, value)) Invalidate();
}

void TPanelButton::MouseDown(const MouseEvent&) {
    if (!Enabled()) return;
    // Shows the press without touching FDown; that changes in Click, and bevelUp() brings the edge
    // back unless the button is down by then.
    SetBevelOuter(TPanelBevel::bvNone);
    Invalidate();
}

void TPanelButton::MouseUp(const MouseEvent&) {
    bevelUp();
}

void TPanelButton::bevelUp() {
    if (FBevelled && !FDown) SetBevelOuter(TPanelBevel::bvRaised);
    Invalidate();
}

void TPanelButton::Click() {
    // With both flags set, the toggle may release the button, but the next line presses it again,
    // so a click leaves it down.
    if (FToggle) SetDown(!FDown);
    if (FRadioButton) SetDown(true);
    if (OnClick) OnClick(*this);
    if (FPopupMenu != nullptr && host() != nullptr) {
        if (FMenuTimer == nullptr) {
            // Made once per host and reused. The callback stops the timer, so each start gives one
            // firing.
            FMenuTimer = &host()->makeTimer(400, [this] {
                FMenuTimer->stop();
                FMenuShowing = false;
            });
        }
        // Until the timer fires, another click does not open the menu again and falls through to
        // bevelUp().
        if (!FMenuShowing) {
            FMenuTimer->start();
            FMenuShowing = true;
            // The menu opens just below the button's bottom-left corner.
            host()->popupMenu(*FPopupMenu, host()->clientToScreen({0, Height() + 1}));
            return;
        }
    }
    bevelUp();
}

void TPanelButton::makeMonoGlyph() {
    // System colours are resolved to plain RGB because the second pass compares them with pixel
    // values.
    const TColor shadow = ColorToRGB(clBtnShadow);
    const TColor light = ColorToRGB(FColor);
    const TColor highlight = ColorToRGB(clBtnHighlight);
    FMonoGlyph = Bitmap(FGlyph.Width(), FGlyph.Height());
    for (int y = 0; y < FGlyph.Height(); ++y)
        for (int x = 0; x < FGlyph.Width(); ++x) {
            const TColor c = FGlyph.Pixel(x, y);
            const int red = GetRValue(c);
            const int green = GetGValue(c);
            const int blue = GetBValue(c);
            // Light means one channel above 127 together with another that is not zero. White is
            // light; pure red (255, 0, 0) and mid-grey (100, 100, 100) both count as dark and
            // become shadow.
            const bool isLight = (red > 127 && (green != 0 || blue != 0)) ||
                                 (green > 127 && (red != 0 || blue != 0)) ||
                                 (blue > 127 && (red != 0 || green != 0));
            FMonoGlyph.SetPixel(x, y, isLight ? light : shadow);
        }
    // Puts a highlight to the lower right of the shadow pixels, which makes the shape look
    // engraved. New highlights differ from shadow, so they start no further ones. Stopping one
    // short of the last row and column keeps x + 1 and y + 1 inside the image.
    for (int y = 0; y < FGlyph.Height() - 1; ++y)
        for (int x = 0; x < FGlyph.Width() - 1; ++x)
            if (FMonoGlyph.Pixel(x, y) == shadow && FMonoGlyph.Pixel(x + 1, y + 1) != shadow)
                FMonoGlyph.SetPixel(x + 1, y + 1, highlight);
    FHasMono = true;
}

void TPanelButton::paintExtraShadow(Canvas& canvas) const {
    const int w = Width();
    const int h = Height();
    canvas.pen() = {clBlack, 1, PenStyle::Solid};
    if (!FDown) {
        canvas.moveTo(w - 1, 0);
        canvas.lineTo(w - 1, h - 1);
        canvas.lineTo(0, h - 1);
        canvas.pen().Color = clBtnShadow;
        canvas.moveTo(w - 2, 1);
        canvas.lineTo(w - 2, h - 2);
        canvas.lineTo(0, h - 2);
        canvas.pen().Color = cl3DLight;
        canvas.moveTo(w - 3, 1);
        canvas.lineTo(1, 1);
        canvas.lineTo(1, h - 3);
    } else {
        canvas.moveTo(w - 1, 0);
        canvas.lineTo(0, 0);
        canvas.lineTo(0, h - 1);
        canvas.pen().Color = clBtnShadow;
        canvas.moveTo(w - 2, 1);
        canvas.lineTo(1, 1);
        canvas.lineTo(1, h - 2);
    }
}

void TPanelButton::drawArrowShape(Canvas& canvas, int centreX, int centreY, int size, TColor fill,
                                  TColor frame) const {
    canvas.brush() = {fill, BrushStyle::Solid};
    canvas.pen() = {frame, 1, PenStyle::Solid};
    // FQuad takes precedence when FDouble is set as well.
    const int count = FQuad ? 4 : FDouble ? 2 : 1;
    for (const auto& polygon : ArrowPolygons(FArrowStyle, FArrowDir, count, centreX, centreY, size))
        canvas.polygon(polygon);
}

void TPanelButton::drawArrows(Canvas& canvas, int x, int centreY, int e) const {
    const int size = 2 * e;
    if (Enabled()) {
        drawArrowShape(canvas, x + e, centreY, size, FArrowFill, FArrowFrame);
    } else {
        // The engraved look of a disabled arrow: the highlight copy goes first, one pixel right
        // and down, and the shadow copy then covers all but its edge.
        drawArrowShape(canvas, x + e + 1, centreY + 1, size, FColor, clBtnHighlight);
        drawArrowShape(canvas, x + e, centreY, size, FColor, clBtnShadow);
    }
}

void TPanelButton::drawCaption(Canvas& canvas, int x, int centreY) const {
    canvas.brush().Style = BrushStyle::Clear;
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    const int h = canvas.textHeight(FTruncatedCaption);
    // For odd heights the extra pixel goes above the centre: a height of 13 starts 7 pixels above
    // centreY, a height of 12 starts 6 above.
    const int top = centreY - h + h / 2;
    const TColor fontColor = canvas.font().Color;
    if (Enabled()) {
        canvas.textOut(x, top, FTruncatedCaption);
    } else {
        canvas.font().Color = clBtnHighlight;
        canvas.textOut(x + 1, top + 1, FTruncatedCaption);
        canvas.font().Color = clBtnShadow;
        canvas.textOut(x, top, FTruncatedCaption);
        canvas.font().Color = fontColor;
    }
}

void TPanelButton::drawGlyph(Canvas& canvas, int x, int centreY) {
    const int top = centreY - FGlyph.Height() / 2;
    // Keeps a glyph larger than the button off its last column and row. The clip has to be cleared
    // afterwards, or it would also cut the parts drawn later.
    canvas.setClipRect({0, 0, Width() - 1, Height() - 1});
    if (Enabled()) {
        if (FGlyphOpaque)
            canvas.draw(x, top, FGlyph);
        else
            canvas.drawTransparent(x, top, FGlyph);
    } else {
        // The grey copy is drawn opaque, so its light pixels show in the button colour it was
        // built with.
        if (!FHasMono) makeMonoGlyph();
        canvas.draw(x, top, FMonoGlyph);
    }
    canvas.clearClip();
}

void TPanelButton::Paint(Canvas& canvas) {
    if (!Visible()) return;
    // 1, 2: the panel's face in the colour of the state.
    FTruncatedCaption = FCaption;
    PanelFace panel = face();
    // The face must not write the caption, as it is placed further down together with glyph and
    // arrow.
    panel.Caption.clear();
    panel.Color = FDown && Enabled() ? FDownColor : FColor;
    PaintPanelFace(canvas, ClientRect(), panel);
    // 3
    if (FExtraShadow && FBevelled) paintExtraShadow(canvas);
    // 4, 5: the unit is measured in the font the canvas holds from the previous paint.
    if (m_previousDrawingFont) canvas.font() = *m_previousDrawingFont;
    // e is the layout unit: the gap between parts and half the arrow's width. On the first paint
    // it comes from whatever font the canvas arrives with. Measuring after the font change below
    // would alter the spacing.
    const int e = canvas.textWidth("e");
    verdane::Font drawing = Font();
    drawing.Name = "Tahoma";
    canvas.font() = drawing;
    m_previousDrawingFont = drawing;
    const int w = Width();
    const int h = Height();
    const int glyphWidth = FGlyph.Width();
    const int arrowWidth = FArrow ? 2 * e : 0;
    const int captionWidth = canvas.textWidth(FCaption);
    bool isCaptionDrawn = !FCaption.empty();
    const bool isRow = FIconPos == TIconPos::ipLeft || FIconPos == TIconPos::ipRight;
    int contentWidth = 0;
    if (isRow) {
        // 6
        contentWidth = arrowWidth + (arrowWidth > 0 && glyphWidth + captionWidth > 0 ? e : 0) +
                       glyphWidth + (glyphWidth > 0 && captionWidth > 0 ? e : 0) + captionWidth;
        // Example with e = 6, an arrow of 12, a glyph of 16 and a caption of 40: the row needs 12
        // + 6 + 16 + 6 + 40 = 80. In a button 70 wide, characters are dropped until the text with
        // its dots measures 30 or less.
        if (w < contentWidth && isCaptionDrawn) {
            if (FAutoHideCaption) {
                isCaptionDrawn = false;
            } else {
                bool isShortened = false;
                // The width is measured with the dots included, so they still fit once added. If
                // no character fits, the text runs empty and only the dots remain. The final
                // contentWidth is also what centres the row.
                while (w < contentWidth && !FTruncatedCaption.empty()) {
                    FTruncatedCaption.resize(withoutLastCharacter(FTruncatedCaption));
                    isShortened = true;
                    const int measured =
                        canvas.textWidth(FTruncatedCaption + std::string(Ellipsis));
                    contentWidth = arrowWidth + (arrowWidth > 0 ? e : 0) + glyphWidth +
                                   (glyphWidth > 0 ? e : 0) + measured;
                }
                if (isShortened) FTruncatedCaption += Ellipsis;
            }
        }
    } else {
        // 7
        contentWidth = arrowWidth + (arrowWidth > 0 ? e : 0) + glyphWidth;
    }
    // 8 to 10
    int x = (w - contentWidth) / 2;
    const auto arrowAt = [&](TArrowPos position, int centreY) {
        if (arrowWidth == 0 || FArrowPos != position) return;
        drawArrows(canvas, x, centreY, e);
        x += arrowWidth + e;
    };
    const auto glyphAt = [&](int centreY) {
        if (glyphWidth == 0) return;
        drawGlyph(canvas, x, centreY);
        x += glyphWidth + e;
    };
    const auto captionAt = [&](int centreY) {
        if (!isCaptionDrawn) return;
        drawCaption(canvas, x, centreY);
        // Advances by the text actually drawn, which may be the shortened one.
        x += canvas.textWidth(FTruncatedCaption) + e;
    };
    if (isRow) {
        const int centreY = h / 2;
        arrowAt(TArrowPos::apLeft, centreY);
        if (FIconPos == TIconPos::ipLeft) {
            glyphAt(centreY);
            captionAt(centreY);
        } else {
            captionAt(centreY);
            glyphAt(centreY);
        }
        arrowAt(TArrowPos::apRight, centreY);
    } else {
        const bool isTop = FIconPos == TIconPos::ipTop;
        // Glyph and caption rows are centred e + 1 above and below the middle: with h = 40 and e =
        // 6 they lie at 13 and 27 for ipTop, and change places otherwise.
        const int glyphRow = isTop ? h / 2 - e - 1 : h / 2 + e + 1;
        const int captionRow = isTop ? h / 2 + e + 1 : h / 2 - e - 1;
        arrowAt(TArrowPos::apLeft, glyphRow);
        glyphAt(glyphRow);
        arrowAt(TArrowPos::apRight, glyphRow);
        // The caption has a row of its own here, so x is reset to centre it by its full width; it
        // is not shortened in this layout.
        x = (w - captionWidth) / 2;
        captionAt(captionRow);
    }
}

}  // namespace verdane
