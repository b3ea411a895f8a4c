#pragma once

#include "controls/model/CustomPanel.h"
#include "platform/canvas/Bitmap.h"
#include "platform/input/InputEvents.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace verdane {

class HostTimer;
class PopupMenuModel;
class TButtonSelect;

enum class TArrowStyle : std::uint8_t {
    asSingle,
    asDouble,
    asStop,
    asFat,
    asThin,
    asMini,
    asChevron
};
enum class TArrowDir : std::uint8_t { adLeft, adRight, adUp, adDown };
enum class TIconPos : std::uint8_t { ipLeft, ipRight, ipTop, ipBottom };
enum class TArrowPos : std::uint8_t { apLeft, apRight };

// The program's push button: a panel face with an optional arrow, glyph and caption laid out in
// one row (glyph left or right of the caption) or two (glyph above or below). It can toggle, act
// as a radio button among the panel buttons of its parent, and open a popup menu (not owned)
// below itself, at most once within 400 ms. A disabled button embosses its caption and arrow and
// draws a two-tone image of its glyph. Writes store and repaint only on a change, except IconPos
// and Glyph, which repaint on every write.
class TPanelButton : public TCustomPanel {
public:
    TPanelButton();
    // Detaches from the selector it serves.
    ~TPanelButton() override;

    bool Arrow() const { return FArrow; }
    void SetArrow(bool value);
    TArrowStyle ArrowStyle() const { return FArrowStyle; }
    // Repaints only while Arrow.
    void SetArrowStyle(TArrowStyle value);
    TArrowDir ArrowDir() const { return FArrowDir; }
    // Repaints only while Arrow.
    void SetArrowDir(TArrowDir value);
    TColor ArrowFill() const { return FArrowFill; }
    void SetArrowFill(TColor value);
    TColor ArrowFrame() const { return FArrowFrame; }
    void SetArrowFrame(TColor value);
    TArrowPos ArrowPos() const { return FArrowPos; }
    void SetArrowPos(TArrowPos value);
    bool Bevelled() const { return FBevelled; }
    void SetBevelled(bool value);
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& value);
    // The caption as the last paint drew it (shortened with "..." when it did not fit).
    const std::string& TruncatedCaption() const { return FTruncatedCaption; }
    const Bitmap& Glyph() const { return FGlyph; }
    // Copies the picture, makes the disabled image stale and runs Resize.
    void SetGlyph(const Bitmap& value);
    TIconPos IconPos() const { return FIconPos; }
    void SetIconPos(TIconPos value);
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    bool Down() const { return FDown; }
    // Going down as a radio button releases every other panel button of the parent.
    void SetDown(bool value);
    TColor DownColor() const { return FDownColor; }
    void SetDownColor(TColor value);
    bool Toggle() const { return FToggle; }
    void SetToggle(bool value);
    bool RadioButton() const { return FRadioButton; }
    void SetRadioButton(bool value);
    bool AutoHideCaption() const { return FAutoHideCaption; }
    void SetAutoHideCaption(bool value);
    PopupMenuModel* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(PopupMenuModel* value) { FPopupMenu = value; }
    bool ExtraShadow() const { return FExtraShadow; }
    void SetExtraShadow(bool value);
    bool GlyphOpaque() const { return FGlyphOpaque; }
    void SetGlyphOpaque(bool value);
    bool Double() const { return FDouble; }
    void SetDouble(bool value);
    bool Quad() const { return FQuad; }
    void SetQuad(bool value);

    // The disabled image and whether it matches the glyph.
    const Bitmap& MonoGlyph() const { return FMonoGlyph; }
    bool HasMono() const { return FHasMono; }
    // Whether the menu opened less than 400 ms ago.
    bool MenuShowing() const { return FMenuShowing; }

    std::function<void(TPanelButton& sender)> OnClick;

    // Input from the window: the bevel routines on press and release; Click for a click and
    // DblClick for a double click, which acts as a second click.
    void MouseDown(const MouseEvent& event) override;
    void MouseUp(const MouseEvent& event) override;
    void Click() override;
    void DblClick() override { Click(); }

    void Paint(Canvas& canvas) override;

    void setHost(ControlHost* host) override;
    // The selector the button serves (not owned), told when the button goes.
    void setSelector(TButtonSelect* selector) { m_selector = selector; }
    TButtonSelect* selector() const { return m_selector; }

private:
    void bevelUp();
    void makeMonoGlyph();
    void paintExtraShadow(Canvas& canvas) const;
    void drawArrows(Canvas& canvas, int x, int centreY, int e) const;
    void drawArrowShape(Canvas& canvas, int centreX, int centreY, int size, TColor fill,
                        TColor frame) const;
    void drawCaption(Canvas& canvas, int x, int centreY) const;
    void drawGlyph(Canvas& canvas, int x, int centreY);

    TArrowStyle FArrowStyle = TArrowStyle::asSingle;
    bool FArrow = false;
    TArrowDir FArrowDir = TArrowDir::adLeft;
    TColor FArrowFill = clGray;
    TColor FArrowFrame = clBlack;
    TArrowPos FArrowPos = TArrowPos::apLeft;
    bool FBevelled = true;
    std::string FCaption;
    Bitmap FGlyph;
    TIconPos FIconPos = TIconPos::ipLeft;
    Bitmap FMonoGlyph;
    bool FHasMono = false;
    bool FToggle = false;
    bool FRadioButton = false;
    bool FDown = false;
    TColor FDownColor;
    TColor FColor = clBtnFace;
    PopupMenuModel* FPopupMenu = nullptr;
    // Made through the host on first need; the host owns it.
    HostTimer* FMenuTimer = nullptr;
    bool FMenuShowing = false;
    bool FExtraShadow = false;
    bool FAutoHideCaption = true;
    std::string FTruncatedCaption;
    bool FGlyphOpaque = false;
    bool FDouble = false;
    bool FQuad = false;

    // The drawing font of the previous paint, which the next one measures its unit in.
    std::optional<verdane::Font> m_previousDrawingFont;
    TButtonSelect* m_selector = nullptr;
};

// The arrow polygons of a button: `count` arrows (1, 2 or 4) of the style pointing in `direction`,
// centred on (centreX, centreY) in a square of `size` pixels.
std::vector<std::vector<TPoint>> ArrowPolygons(TArrowStyle style, TArrowDir direction, int count,
                                               int centreX, int centreY, int size);

}  // namespace verdane
