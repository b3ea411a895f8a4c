/*
 * Holds the field's properties, turns Qt events into its handlers and paints the row. A setter
 * typically ignores an equal value, stores a new one and calls Invalidate, and the visible result
 * is worked out later in PaintField. Painting and GetFieldRect share one path: layoutInput gathers
 * the current settings and Geometry lays them out on a canvas that measures text. Painting also
 * refreshes the field width and caption colour and moves the buttons, so these follow a resize
 * only at the next paint. The loading depth silences change, validation and focus handlers.
 */
#include "controls/EditPanel.h"

#include "controls/MeasuringCanvas.h"
#include "controls/MiniButton.h"
#include "platform/qt/PainterCanvas.h"
#include "platform/qt/QtInput.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace verdane {

// Guards count rather than set a flag, so they can nest: with two alive the depth is 2, and the
// field goes on loading until the outer one ends too.
TEditPanel::LoadingGuard::LoadingGuard(TEditPanel& field) : m_field(field) {
    ++m_field.m_loadingDepth;
}

TEditPanel::LoadingGuard::~LoadingGuard() {
    --m_field.m_loadingDepth;
}

TEditPanel::TEditPanel(QWidget* parent) : QWidget(parent) {
    // The control's own font: Arial 8 at the screen's 96 pixels an inch.
    m_font.Name = "Arial";
    m_font.Height = 11;
    FCaptionColor = m_font.Color;
    resize(140, 21);
    FButtonTick = new TMiniButton(*this, TButtonFace::bfCheckBox);
    FButtonMore = new TMiniButton(*this, TButtonFace::bfEllipsis);
    FButtonDown = new TMiniButton(*this, TButtonFace::bfDown);
    FButtonNext = new TMiniButton(*this, TButtonFace::bfRight);
    FButtonPrev = new TMiniButton(*this, TButtonFace::bfLeft);
    // Only the top, width and height matter here: at the initial height of 21 each button is 16 x
    // 20 from y = 1. The x positions are worked out by PaintField.
    for (TMiniButton* button : {FButtonTick, FButtonMore, FButtonDown, FButtonNext, FButtonPrev})
        button->setGeometry(button->x(), 1, 16, height() - 1);
    // StartEdit is looked up when the click comes, so a derived class's override runs. Assigning
    // another OnClick replaces this default entirely.
    OnClick = [](TEditPanel& sender) { sender.StartEdit(); };
    setFocusPolicy(Qt::StrongFocus);
}

TEditPanel::~TEditPanel() {
    // Focus and key events during destruction fire nothing.
    ++m_loadingDepth;
}

void TEditPanel::Invalidate() {
    update();
}

void TEditPanel::SetCaption(const std::string& caption) {
    if (caption == m_caption) return;
    m_caption = caption;
    Invalidate();
}

// A caption wider than 0 leaves the rest of the row to the field: if 60 passes the clamp in a
// control 140 wide, the field gets 80. A caption width of 0 leaves the field width as it was.
void TEditPanel::SetCaptionWidth(int captionWidth) {
    const int clamped = ClampFieldWidth(captionWidth, width());
    if (clamped == FCaptionWidth) return;
    FCaptionWidth = clamped;
    if (clamped > 0) FFieldWidth = width() - clamped;
    Invalidate();
}

// The value lasts only while the caption width is 0. With a caption, the next PaintField sets the
// field width to whatever the caption leaves.
void TEditPanel::SetFieldWidth(int fieldWidth) {
    const int clamped = ClampFieldWidth(fieldWidth, width());
    if (clamped == FFieldWidth) return;
    FFieldWidth = clamped;
    Invalidate();
}

void TEditPanel::SetColor(TColor color) {
    if (color == m_color) return;
    m_color = color;
    Invalidate();
}

void TEditPanel::SetFieldColor(TColor color) {
    if (color == FFieldColor) return;
    FFieldColor = color;
    Invalidate();
}

void TEditPanel::SetReadOnlyColor(TColor color) {
    if (color == FReadOnlyColor) return;
    FReadOnlyColor = color;
    Invalidate();
}

void TEditPanel::SetFont(const verdane::Font& font) {
    if (font == m_font) return;
    // Compared before m_font is overwritten: the caption colour follows the new font only if it
    // matched the old one, so a greyed caption stays grey.
    const bool isCaptionFontColor = FCaptionColor == m_font.Color;
    m_font = font;
    if (isCaptionFontColor) FCaptionColor = m_font.Color;
    Invalidate();
}

void TEditPanel::SetFieldFont(const verdane::Font& font) {
    if (font == FFieldFont) return;
    FFieldFont = font;
    Invalidate();
}

void TEditPanel::SetReadOnlyFont(const verdane::Font& font) {
    if (font == FReadOnlyFont) return;
    FReadOnlyFont = font;
    Invalidate();
}

// Changes a copy and hands it to SetFieldFont, whose equality test then decides whether a repaint
// is needed.
void TEditPanel::SetBold(bool isBold) {
    verdane::Font font = FFieldFont;
    font.Bold = isBold;
    SetFieldFont(font);
}

void TEditPanel::SetPrefix(const std::string& prefix) {
    if (prefix == FPrefix) return;
    FPrefix = prefix;
    Invalidate();
}

void TEditPanel::SetSuffix(const std::string& suffix) {
    if (suffix == FSuffix) return;
    FSuffix = suffix;
    Invalidate();
}

void TEditPanel::SetPrompt(const std::string& prompt) {
    if (prompt == FPrompt) return;
    FPrompt = prompt;
    Invalidate();
}

void TEditPanel::SetPromptMargin(int margin) {
    if (margin == FPromptMargin) return;
    FPromptMargin = margin;
    Invalidate();
}

// Affects painting only: GetText still returns the text, and an empty field still shows its
// prompt.
void TEditPanel::SetHideText(bool isHidden) {
    if (isHidden == FHideText) return;
    FHideText = isHidden;
    Invalidate();
}

bool TEditPanel::Enabled() const {
    return IsFieldEnabled(FEnabled, FCheckToEnable, FChecked);
}

// The tick and ellipsis buttons are left alone: the ellipsis has its own switch in
// SetEllipsisEnabled.
void TEditPanel::updateButtonStates() {
    FButtonNext->SetEnabled(FEnabled);
    FButtonPrev->SetEnabled(FEnabled);
    FButtonDown->SetEnabled(FEnabled && !FReadOnly);
}

void TEditPanel::SetEnabled(bool isEnabled) {
    if (isEnabled == FEnabled) return;
    // Stored first, because updateButtonStates and Enabled both read the flag.
    FEnabled = isEnabled;
    updateButtonStates();
    FCaptionColor = Enabled() ? m_font.Color : clGrayText;
    Invalidate();
}

// Only the down button depends on read-only; next and previous keep their state.
void TEditPanel::SetReadOnly(bool isReadOnly) {
    if (isReadOnly == FReadOnly) return;
    FReadOnly = isReadOnly;
    FButtonDown->SetEnabled(Enabled() && !FReadOnly);
    Invalidate();
}

// The button itself holds the shown state, the enabled state and the text of the ellipsis, so
// there is no second copy here to keep in step.
bool TEditPanel::Ellipsis() const {
    return FButtonMore->Visible();
}

void TEditPanel::SetEllipsis(bool isShown) {
    if (isShown == Ellipsis()) return;
    FButtonMore->SetVisible(isShown);
    Invalidate();
}

bool TEditPanel::EllipsisEnabled() const {
    return FButtonMore->Enabled();
}

void TEditPanel::SetEllipsisEnabled(bool isEnabled) {
    if (isEnabled == EllipsisEnabled()) return;
    FButtonMore->SetEnabled(isEnabled);
    Invalidate();
}

const std::string& TEditPanel::EllipsisText() const {
    return FButtonMore->Caption();
}

void TEditPanel::SetEllipsisText(const std::string& text) {
    if (text == EllipsisText()) return;
    FButtonMore->SetCaption(text);
    Invalidate();
}

void TEditPanel::SetOnEllipsisClick(NotifyEvent handler) {
    FButtonMore->OnClick = std::move(handler);
}

std::string TEditPanel::GetText() const {
    return FText;
}

// Setting the text from code is not an edit: it neither fires OnChange nor sets Changed. Code that
// edits on the user's behalf calls DoChange as well.
void TEditPanel::SetText(const std::string& text) {
    if (text == FText) return;
    FText = text;
    Invalidate();
}

// The base has no editor, so this is false even while the widget holds the keyboard focus.
bool TEditPanel::Focused() const {
    return false;
}

void TEditPanel::SetFocus() {
    setFocus(Qt::OtherFocusReason);
}

bool TEditPanel::GetCanEdit() const {
    return Enabled() && !FReadOnly;
}

int TEditPanel::GetButtonsWidth() const {
    return FieldButtonsWidth(layoutInput());
}

// Can be called outside a paint, when there is no painter to measure the texts with, so a
// MeasuringCanvas stands in.
TRect TEditPanel::GetFieldRect() const {
    MeasuringCanvas measure;
    return Geometry(measure.canvas()).FieldRect;
}

// Does nothing in the base; it is the hook that the default OnClick calls.
void TEditPanel::StartEdit() {}

// The flag is set after the handler, so OnChange still sees the earlier Changed value, and a
// handler that validates at once leaves the field marked as changed. While loading, the flag is
// not touched.
void TEditPanel::DoChange() {
    if (IsLoading()) return;
    if (OnChange) OnChange(*this);
    FChanged = true;
}

// Changed is cleared last: OnValidate can still read it, and a change made inside the handler is
// cleared along with the rest.
void TEditPanel::Validate() {
    if (IsLoading()) return;
    if (OnValidate) OnValidate(*this);
    FChanged = false;
}

void TEditPanel::ValidateIfChanged() {
    if (FChanged) Validate();
}

void TEditPanel::DoClick() {
    if (OnClick) OnClick(*this);
}

void TEditPanel::DoKeyDown(std::uint16_t& key, TShiftState shift) {
    if (OnKeyDown) OnKeyDown(*this, key, shift);
}

// SetEnabled does not touch FieldColor, so call this after enabling or disabling to bring the
// colour in line.
void TEditPanel::GrayIfDisabled() {
    SetFieldColor(Enabled() ? clWindow : clBtnFace);
}

// IsEnabled takes the effective state, including the tick, not just the field's own flag.
FieldLayoutInput TEditPanel::layoutInput() const {
    FieldLayoutInput input;
    input.Width = width();
    input.Height = height();
    input.CaptionWidth = FCaptionWidth;
    input.FieldWidth = FFieldWidth;
    input.Prefix = FPrefix;
    input.Suffix = FSuffix;
    input.ReadOnlyFont = FReadOnlyFont;
    input.IsEnabled = Enabled();
    input.IsTickVisible = FButtonTick->Visible();
    input.IsMoreVisible = FButtonMore->Visible();
    input.IsDownVisible = FButtonDown->Visible();
    input.IsNextVisible = FButtonNext->Visible();
    input.IsPrevVisible = FButtonPrev->Visible();
    return input;
}

FieldGeometry TEditPanel::Geometry(Canvas& measure) const {
    return LayoutField(layoutInput(), measure);
}

void TEditPanel::PaintField(Canvas& canvas) {
    CanvasStateGuard state(canvas);
    const int w = width();
    const int h = height();
    // Written directly rather than through SetFieldWidth, which would ask for another repaint from
    // within this one. It must precede Geometry, which reads it: a control widened to 200 with a
    // caption of 60 gets a field of 140.
    if (FCaptionWidth > 0) FFieldWidth = w - FCaptionWidth;
    FCaptionColor = FEnabled ? m_font.Color : clGrayText;
    const TColor background = FReadOnly ? FReadOnlyColor : clBtnFace;
    const bool isEnabled = Enabled();
    const FieldGeometry geometry = Geometry(canvas);

    // Text is drawn with the brush colour behind it, so the brush is set to match the surface
    // before each text below.
    canvas.setBackgroundMode(BackgroundMode::Opaque);
    canvas.brush() = {m_color, BrushStyle::Solid};
    canvas.fillRect({0, 0, w, h});

    canvas.font() = m_font;
    canvas.font().Color = FCaptionColor;
    const TRect& caption = geometry.CaptionRect;
    // Centres the caption vertically: in a rectangle from 0 to 21, text 13 high starts at (0 + 21
    // - 13) / 2 = 4.
    const int captionTop = (caption.Top + caption.Bottom - canvas.textHeight(m_caption)) / 2;
    canvas.textRect(caption, caption.Left, captionTop, m_caption);

    canvas.brush() = {isEnabled ? background : clBtnFace, BrushStyle::Solid};
    canvas.pen() = {clGray, 1, PenStyle::Solid};
    canvas.rectangle(geometry.FieldBox);

    const TRect& text = geometry.TextArea;
    if (isEnabled && !FReadOnly) {
        canvas.brush() = {FFieldColor, BrushStyle::Solid};
        canvas.fillRect(text);
    }
    // A disabled field gets its caption and an empty box; prefix, suffix, text and prompt are all
    // left out.
    if (isEnabled) {
        canvas.font() = FReadOnlyFont;
        canvas.brush() = {background, BrushStyle::Solid};
        // The prefix ends one pixel before the text area: with the area at 80 and a prefix 12 wide
        // it starts at 67. It is measured in the read-only font, the same font the layout input
        // carries.
        if (!FPrefix.empty()) canvas.textOut(text.Left - canvas.textWidth(FPrefix) - 1, 4, FPrefix);
        if (!FSuffix.empty()) canvas.textOut(text.Right + 2, 4, FSuffix);

        const TColor textBackground = FReadOnly ? FReadOnlyColor : FFieldColor;
        canvas.font() = FReadOnly ? FReadOnlyFont : FFieldFont;
        // Hidden text is still drawn, but in its background's colour.
        if (FHideText) canvas.font().Color = textBackground;
        canvas.brush() = {textBackground, BrushStyle::Solid};
        const std::string shown = GetText();
        if (shown.empty() && !FPrompt.empty()) {
            // Replaces the colour set for hidden text, which is why the prompt stays visible.
            canvas.font().Color = clGray;
            canvas.textRect({text.Left, text.Top, text.Right - 2, text.Bottom},
                            text.Left + FPromptMargin + 2, 4, FPrompt);
        } else {
            canvas.textRect(text, text.Left + 2, 4, shown);
        }
    }

    // Buttons are moved on every paint, so a newly shown button or a new size takes effect here.
    // The x positions are passed by position, so their order matters.
    const MiniButtonPlaces places = PlaceMiniButtons(
        layoutInput(), geometry.FieldBox.Left,
        {FButtonTick->x(), FButtonMore->x(), FButtonDown->x(), FButtonNext->x(), FButtonPrev->x()});
    const auto place = [](TMiniButton* button, const TRect& rect) {
        button->setGeometry(rect.Left, rect.Top, rect.Width(), rect.Height());
    };
    place(FButtonTick, places.Tick);
    place(FButtonMore, places.More);
    place(FButtonDown, places.Down);
    place(FButtonNext, places.Next);
    place(FButtonPrev, places.Prev);
}

void TEditPanel::paintEvent(QPaintEvent*) {
    // Declared before the canvas that draws through it, so it is destroyed after it.
    QPainter painter(this);
    PainterCanvas canvas(painter);
    PaintField(canvas);
}

void TEditPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_isLeftDown = true;
    QWidget::mousePressEvent(event);
}

void TEditPanel::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs the left button pressed and released on the field; dragging off before the
    // release cancels it.
    const bool isClick = event->button() == Qt::LeftButton && m_isLeftDown &&
                         rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) m_isLeftDown = false;
    if (isClick) DoClick();
}

// Does not set m_isLeftDown, so the release that ends a double click fires no second OnClick.
void TEditPanel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && OnDblClick) OnDblClick(*this);
}

// QWidget's handler is not called, so the key stays accepted and does not travel on to the parent
// widget.
void TEditPanel::keyPressEvent(QKeyEvent* event) {
    const KeyEvent key = KeyEventFromQt(*event);
    std::uint16_t code = key.Key;
    DoKeyDown(code, key.Shift);
    if (!key.Text.empty() && OnKeyPress) {
        // Only the first code point of the key's text is passed on; value(0) gives 0 if there is
        // none.
        char32_t typed = QString::fromStdString(key.Text).toUcs4().value(0);
        OnKeyPress(*this, typed);
    }
}

void TEditPanel::keyReleaseEvent(QKeyEvent* event) {
    const KeyEvent key = KeyEventFromQt(*event);
    std::uint16_t code = key.Key;
    if (OnKeyUp) OnKeyUp(*this, code, key.Shift);
}

void TEditPanel::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (!IsLoading() && OnEnter) OnEnter(*this);
}

void TEditPanel::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (!IsLoading() && OnExit) OnExit(*this);
}

}  // namespace verdane
