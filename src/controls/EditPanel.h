#pragma once

#include "controls/model/FieldGeometry.h"
#include "platform/canvas/Canvas.h"
#include "platform/input/InputEvents.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

namespace verdane {

class TMiniButton;

// The base of the captioned field controls: one row with the caption on the left and a framed
// field box on the right holding an optional prefix, the text (or a grey prompt while the text
// is empty), an optional suffix and up to five small buttons (tick, more, down, next, previous).
// It owns its fonts and buttons. A change fires OnChange and sets Changed; validation fires
// OnValidate and clears it; neither fires while the field is loading or being destroyed
// (LoadingGuard). The field counts as enabled while its own flag is set and, with CheckToEnable,
// the tick is checked. Everything is painted through the canvas (PaintField).
class TEditPanel : public QWidget {
public:
    using NotifyEvent = std::function<void(TEditPanel& sender)>;
    using KeyEventHandler =
        std::function<void(TEditPanel& sender, std::uint16_t& key, TShiftState shift)>;
    // The typed character; set to 0 to drop it.
    using KeyPressHandler = std::function<void(TEditPanel& sender, char32_t& key)>;

    explicit TEditPanel(QWidget* parent = nullptr);
    ~TEditPanel() override;

    // While one lives (loading a layout, destroying), DoChange and Validate fire nothing.
    class LoadingGuard {
    public:
        explicit LoadingGuard(TEditPanel& field);
        ~LoadingGuard();
        LoadingGuard(const LoadingGuard&) = delete;
        LoadingGuard& operator=(const LoadingGuard&) = delete;

    private:
        TEditPanel& m_field;
    };
    bool IsLoading() const { return m_loadingDepth > 0; }

    const std::string& Caption() const { return m_caption; }
    void SetCaption(const std::string& caption);
    int CaptionWidth() const { return FCaptionWidth; }
    void SetCaptionWidth(int width);
    int FieldWidth() const { return FFieldWidth; }
    void SetFieldWidth(int width);
    int FieldCenterX() const { return width() - FFieldWidth / 2; }
    TColor CaptionColor() const { return FCaptionColor; }
    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    TColor FieldColor() const { return FFieldColor; }
    void SetFieldColor(TColor color);
    TColor ReadOnlyColor() const { return FReadOnlyColor; }
    void SetReadOnlyColor(TColor color);
    // The control's font (caption).
    const verdane::Font& Font() const { return m_font; }
    void SetFont(const verdane::Font& font);
    const verdane::Font& FieldFont() const { return FFieldFont; }
    void SetFieldFont(const verdane::Font& font);
    const verdane::Font& ReadOnlyFont() const { return FReadOnlyFont; }
    void SetReadOnlyFont(const verdane::Font& font);
    bool Bold() const { return FFieldFont.Bold; }
    void SetBold(bool isBold);
    const std::string& Prefix() const { return FPrefix; }
    void SetPrefix(const std::string& prefix);
    const std::string& Suffix() const { return FSuffix; }
    void SetSuffix(const std::string& suffix);
    const std::string& Prompt() const { return FPrompt; }
    void SetPrompt(const std::string& prompt);
    int PromptMargin() const { return FPromptMargin; }
    void SetPromptMargin(int margin);
    bool HideText() const { return FHideText; }
    void SetHideText(bool isHidden);
    // Effective: false while CheckToEnable is set and Checked is not.
    bool Enabled() const;
    void SetEnabled(bool isEnabled);
    bool ReadOnly() const { return FReadOnly; }
    virtual void SetReadOnly(bool isReadOnly);
    bool Changed() const { return FChanged; }
    void SetChanged(bool isChanged) { FChanged = isChanged; }
    bool Checked() const { return FChecked; }
    void SetChecked(bool isChecked) { FChecked = isChecked; }
    bool CheckToEnable() const { return FCheckToEnable; }
    void SetCheckToEnable(bool isChecked) { FCheckToEnable = isChecked; }
    bool Ellipsis() const;
    void SetEllipsis(bool isShown);
    bool EllipsisEnabled() const;
    void SetEllipsisEnabled(bool isEnabled);
    const std::string& EllipsisText() const;
    void SetEllipsisText(const std::string& text);
    void SetOnEllipsisClick(NotifyEvent handler);

    TMiniButton& ButtonTick() const { return *FButtonTick; }
    TMiniButton& ButtonMore() const { return *FButtonMore; }
    TMiniButton& ButtonNext() const { return *FButtonNext; }
    TMiniButton& ButtonPrev() const { return *FButtonPrev; }
    TMiniButton& ButtonDown() const { return *FButtonDown; }

    virtual std::string GetText() const;
    virtual void SetText(const std::string& text);
    virtual bool Focused() const;
    // Gives the field the keyboard focus; the base does what the platform does.
    virtual void SetFocus();
    // Enabled and not read-only.
    virtual bool GetCanEdit() const;
    virtual int GetButtonsWidth() const;
    virtual TRect GetFieldRect() const;
    virtual void StartEdit();
    virtual void DoChange();
    virtual void Validate();
    void ValidateIfChanged();
    virtual void DoClick();
    virtual void DoKeyDown(std::uint16_t& key, TShiftState shift);
    // FieldColor becomes clWindow while enabled, else clBtnFace.
    void GrayIfDisabled();

    // The layout of the field's row at its current size and settings.
    FieldGeometry Geometry(Canvas& measure) const;
    // Paints the whole field on a canvas the size of the control and places the buttons.
    virtual void PaintField(Canvas& canvas);

    NotifyEvent OnChange;
    NotifyEvent OnValidate;
    // Starts editing unless a screen sets its own.
    NotifyEvent OnClick;
    NotifyEvent OnDblClick;
    NotifyEvent OnEnter;
    NotifyEvent OnExit;
    KeyEventHandler OnKeyDown;
    KeyEventHandler OnKeyUp;
    KeyPressHandler OnKeyPress;

protected:
    // Asks for a repaint; every property write that changes what shows calls it.
    virtual void Invalidate();
    FieldLayoutInput layoutInput() const;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void updateButtonStates();

    TColor FCaptionColor = clBlack;
    int FCaptionWidth = 0;
    bool FChecked = false;
    bool FCheckToEnable = false;
    bool FChanged = false;
    TColor FFieldColor = clWindow;
    verdane::Font FFieldFont;
    int FFieldWidth = 70;
    bool FEnabled = true;
    bool FHideText = false;
    std::string FPrefix;
    bool FReadOnly = false;
    TColor FReadOnlyColor = clBtnFace;
    verdane::Font FReadOnlyFont;
    std::string FSuffix;
    std::string FText;
    std::string FPrompt;
    int FPromptMargin = 2;
    TMiniButton* FButtonTick;
    TMiniButton* FButtonMore;
    TMiniButton* FButtonNext;
    TMiniButton* FButtonPrev;
    TMiniButton* FButtonDown;

    std::string m_caption;
    TColor m_color = clBtnFace;
    verdane::Font m_font;
    int m_loadingDepth = 0;
    bool m_isLeftDown = false;
};

}  // namespace verdane
