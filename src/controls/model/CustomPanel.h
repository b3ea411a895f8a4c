#pragma once

#include "controls/model/Control.h"
#include "controls/model/PanelFace.h"

#include <string>

namespace verdane {

// A font of the given size in points on a 96-pixel-per-inch screen.
verdane::Font ScreenFont(const std::string& name, int points);

// The toolkit panel as a plain control: colour, bevels, border, caption and font, painted by
// PaintPanelFace over its client area. Every write stores and repaints only on a change.
// Defaults: 185 x 41, outer bevel raised, inner none, bevel width 1, clBtnFace, "Arial" 8,
// caption centred, the inside filled.
class TCustomPanel : public TControl {
public:
    TCustomPanel();

    TColor Color() const { return m_face.Color; }
    void SetColor(TColor value);
    TPanelBevel BevelOuter() const { return m_face.BevelOuter; }
    void SetBevelOuter(TPanelBevel value);
    TPanelBevel BevelInner() const { return m_face.BevelInner; }
    void SetBevelInner(TPanelBevel value);
    int BevelWidth() const { return m_face.BevelWidth; }
    void SetBevelWidth(int value);
    int BorderWidth() const { return m_face.BorderWidth; }
    void SetBorderWidth(int value);
    const std::string& Caption() const { return m_face.Caption; }
    void SetCaption(const std::string& value);
    const verdane::Font& Font() const { return m_face.CaptionFont; }
    void SetFont(const verdane::Font& value);
    TAlignment Alignment() const { return m_face.Alignment; }
    void SetAlignment(TAlignment value);
    // True leaves the inside to the parent's background.
    bool ParentBackground() const { return !m_face.IsFilled; }
    void SetParentBackground(bool value);

    // The client area less the border and bevels: where aligned children go.
    TRect AlignRect() const;

    // The face over the client area.
    void Paint(Canvas& canvas) override;

protected:
    const PanelFace& face() const { return m_face; }
    // The colours of the bevels' light and dark sides.
    void setBevelColors(TColor highlight, TColor shadow);

private:
    PanelFace m_face;
};

}  // namespace verdane
