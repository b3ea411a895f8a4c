/*
 * Keeps a panel's whole look in one PanelFace value, which Paint hands to PaintPanelFace. The
 * public setters share one compare-and-store helper, so writing the value already held costs no
 * repaint. AlignRect reads the same border and bevel values, so the room for children follows them
 * without a separate layout step.
 */
#include "controls/model/CustomPanel.h"

#include "platform/rtl/Rounding.h"

#include <algorithm>

namespace verdane {

verdane::Font ScreenFont(const std::string& name, int points) {
    verdane::Font font;
    font.Name = name;
    // Points are 1/72 inch, so 12 points at 96 pixels per inch give 12 * 96 / 72 = 16 pixels.
    font.Height = MulDiv(points, 96, 72);
    font.Color = clWindowText;
    return font;
}

TCustomPanel::TCustomPanel() {
    m_face.CaptionFont = ScreenFont("Arial", 8);
    SetBounds(0, 0, 185, 41);
}

namespace {

template <typename T>
bool storePanelValue(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace

void TCustomPanel::SetColor(TColor value) {
    if (storePanelValue(m_face.Color, value)) Invalidate();
}

void TCustomPanel::SetBevelOuter(TPanelBevel value) {
    if (storePanelValue(m_face.BevelOuter, value)) Invalidate();
}

void TCustomPanel::SetBevelInner(TPanelBevel value) {
    if (storePanelValue(m_face.BevelInner, value)) Invalidate();
}

void TCustomPanel::SetBevelWidth(int value) {
    if (storePanelValue(m_face.BevelWidth, value)) Invalidate();
}

void TCustomPanel::SetBorderWidth(int value) {
    if (storePanelValue(m_face.BorderWidth, value)) Invalidate();
}

void TCustomPanel::SetCaption(const std::string& value) {
    if (storePanelValue(m_face.Caption, value)) Invalidate();
}

void TCustomPanel::SetFont(const verdane::Font& value) {
    if (storePanelValue(m_face.CaptionFont, value)) Invalidate();
}

void TCustomPanel::SetAlignment(TAlignment value) {
    if (storePanelValue(m_face.Alignment, value)) Invalidate();
}

void TCustomPanel::SetParentBackground(bool value) {
    // The face keeps the opposite sense, so true here clears IsFilled.
    if (storePanelValue(m_face.IsFilled, !value)) Invalidate();
}

// Stores without a repaint, so the new colours show at the next paint.
void TCustomPanel::setBevelColors(TColor highlight, TColor shadow) {
    m_face.HighlightColor = highlight;
    m_face.ShadowColor = shadow;
}

TRect TCustomPanel::AlignRect() const {
    const int inset = m_face.BorderWidth +
                      (m_face.BevelOuter != TPanelBevel::bvNone ? m_face.BevelWidth : 0) +
                      (m_face.BevelInner != TPanelBevel::bvNone ? m_face.BevelWidth : 0);
    // Border 2 with two bevels of width 1 insets by 4, so 185 x 41 gives 4, 4, 181, 37. The max
    // keeps a small panel's area empty rather than inverted.
    return {inset, inset, std::max(inset, Width() - inset), std::max(inset, Height() - inset)};
}

void TCustomPanel::Paint(Canvas& canvas) {
    PaintPanelFace(canvas, ClientRect(), m_face);
}

}  // namespace verdane
