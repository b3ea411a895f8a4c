/*
 * Keeps a number as the text of an edit box and parses it at each read. Changes to the range, the
 * decimals and the missing settings, as well as validation, go through rangeCheck, which reads the
 * value, clamps it and writes it back through SetValue and setOwnText. Each change of the text
 * comes back through changed, where FSetting marks the panel's own writes so that they raise no
 * change.
 */
#include "controls/NumPanel.h"

#include "controls/FieldEditBox.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Scope.h"

namespace verdane {

TNumPanel::TNumPanel(QWidget* parent) : TEditPanel(parent), FEdit(new FieldEditBox(this)) {
    setFocusPolicy(Qt::NoFocus);
    QObject::connect(FEdit, &QLineEdit::textChanged, this, [this] { changed(); });
    FEdit->routeKeysAndFocusTo(*this);
    // The filter runs after the handler, on the character as it then stands.
    FEdit->onCharacter = [this](char32_t& character) {
        if (OnKeyPress) OnKeyPress(*this, character);
        if (!IsNumberFieldCharacter(character)) character = 0;
    };
    FEdit->onClick = [this] { DoClick(); };
    FEdit->onDoubleClick = [this] {
        if (OnDblClick) OnDblClick(*this);
    };
}

TNumPanel::~TNumPanel() {
    // The box is deleted here because its callbacks use this panel's members. Left to the QWidget
    // destructor, which deletes children, it would outlive them.
    TEditPanel::LoadingGuard destroying(*this);
    delete FEdit;
    FEdit = nullptr;
}

void TNumPanel::setOwnText(const std::string& text) {
    // Changed is cleared and FSetting restored when the text write ends, also when it raises.
    const verdane::OnExit unchanged([this] { SetChanged(false); });
    const ScopedAssign setting(FSetting, true);
    FEdit->setText(QString::fromStdString(text));
}

float TNumPanel::Value() {
    // A missing value reads as 0, so only IsMissing tells it from a real zero.
    if (IsMissing()) return 0;
    if (FEdit->text().isEmpty() && FDisplayZero) SetValue(0);
    return static_cast<float>(ParseNumberFieldText(GetText(), CurrentFormat()));
}

void TNumPanel::SetValue(float value) {
    // Setting the same text again emits no textChanged, and changed would then not recompute the
    // flag.
    FIsMissing = false;
    setOwnText(FormatNumberFieldValue(value, FDecimals, FDisplayZero, CurrentFormat()));
    Invalidate();
}

int TNumPanel::AsInteger() {
    return TruncateFieldValue(Value());
}

// This setter and SetDisplayZero switch each other's setting so that an empty field never stands
// for both a missing value and zero.
void TNumPanel::SetAllowMissing(bool isAllowed) {
    if (isAllowed == FAllowMissing) return;
    FAllowMissing = isAllowed;
    if (isAllowed) FDisplayZero = true;
    rangeCheck();
}

void TNumPanel::SetDisplayZero(bool isDisplayed) {
    if (isDisplayed == FDisplayZero) return;
    FDisplayZero = isDisplayed;
    if (!isDisplayed) FAllowMissing = false;
    rangeCheck();
}

// Asking for a missing value has no effect while FAllowMissing is off. Clearing the flag on an
// empty field ends in a number: Value writes 0, which a minimum of 5 then raises to 5.
void TNumPanel::SetIsMissing(bool isMissing) {
    FIsMissing = isMissing && FAllowMissing;
    rangeCheck();
}

void TNumPanel::SetDecimals(int decimals) {
    if (decimals == FDecimals) return;
    FDecimals = decimals;
    rangeCheck();
}

void TNumPanel::SetRangeMin(float minimum) {
    if (minimum == FRangeMin) return;
    FRangeMin = minimum;
    rangeCheck();
}

void TNumPanel::SetRangeMax(float maximum) {
    if (maximum == FRangeMax) return;
    FRangeMax = maximum;
    rangeCheck();
}

void TNumPanel::SetAlignment(TAlignment alignment) {
    m_alignment = alignment;
    const Qt::Alignment horizontal = alignment == TAlignment::taRightJustify ? Qt::AlignRight
                                     : alignment == TAlignment::taCenter     ? Qt::AlignHCenter
                                                                             : Qt::AlignLeft;
    FEdit->setAlignment(horizontal | Qt::AlignVCenter);
}

// A missing value stays empty and is not clamped, even if the range excludes 0. Any other value is
// rewritten even when in range, which applies a new number of decimals; digits lost that way do
// not return when the decimals are raised again.
void TNumPanel::rangeCheck() {
    if (IsMissing()) {
        setOwnText("");
        return;
    }
    const NumberFieldRangeCheck check = ClampToFieldRange(Value(), FRangeMin, FRangeMax);
    for (int i = 0; i < check.Beeps; ++i) NotifyHandler::MessageBeep();
    SetValue(check.Value);
}

std::string TNumPanel::GetText() const {
    return FEdit->text().toStdString();
}

bool TNumPanel::Focused() const {
    return FEdit->hasFocus();
}

void TNumPanel::SetFocus() {
    if (!GetCanEdit()) return;
    FEdit->selectAll();
    FEdit->setFocus(Qt::OtherFocusReason);
}

// Unlike SetFocus, this does not select the text.
void TNumPanel::StartEdit() {
    if (GetCanEdit()) FEdit->setFocus(Qt::MouseFocusReason);
}

// The text is corrected before the base class validates, and selected last because setText drops a
// selection.
void TNumPanel::Validate() {
    rangeCheck();
    TEditPanel::Validate();
    FEdit->selectAll();
}

void TNumPanel::changed() {
    FEdit->fitBesidePrompt(*this);
    // Set for blank text even when missing values are not allowed; IsMissing masks it in that
    // case.
    FIsMissing = IsBlankFieldText(GetText());
    if (!FSetting) DoChange();
}

void TNumPanel::PaintField(Canvas& canvas) {
    TEditPanel::PaintField(canvas);
    FEdit->placeIn(*this, canvas);
}

}  // namespace verdane
