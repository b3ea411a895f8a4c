/*
 * Builds a text field around an embedded edit box, which holds the only copy of the text. Typing,
 * SetText and a chosen suggestion all reach changed() through the box's textChanged signal; it
 * refits the box, applies the case rules and reports the change. The suggestion list is created on
 * first use and then kept, and choosing from it writes the box and validates.
 */
#include "controls/StringPanel.h"

#include "controls/FieldEditBox.h"
#include "controls/MeasuringCanvas.h"
#include "controls/MiniButton.h"
#include "controls/PopupListForm.h"

#include <QApplication>
#include <QProxyStyle>
#include <QSignalBlocker>

namespace verdane {

namespace {

// Masks with U+2022 (bullet), whatever the desktop style would use.
class PasswordStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == QStyle::SH_LineEdit_PasswordCharacter) return 0x2022;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QStyle* passwordStyle() {
    // One style object serves all password boxes. QWidget::setStyle does not take ownership, so
    // the application is made its parent and frees it.
    static QStyle* style = [] {
        auto* made = new PasswordStyle;
        made->setParent(qApp);
        return made;
    }();
    return style;
}

// Case changes of the whole of Unicode, as the platform's edit box makes them.
std::string withCase(const std::string& text, TEditCharCase charCase) {
    const QString qtText = QString::fromStdString(text);
    switch (charCase) {
        case TEditCharCase::ecUpperCase:
            return qtText.toUpper().toStdString();
        case TEditCharCase::ecLowerCase:
            return qtText.toLower().toStdString();
        case TEditCharCase::ecNormal:
            break;
    }
    return text;
}

}  // namespace

TStringPanel::TStringPanel(QWidget* parent) : TEditPanel(parent), FEdit(new FieldEditBox(this)) {
    // The edit box takes the focus, not the panel around it.
    setFocusPolicy(Qt::NoFocus);
    QObject::connect(FEdit, &QLineEdit::textChanged, this, [this] { changed(); });
    FEdit->routeKeysAndFocusTo(*this);
    FEdit->onCharacter = [this](char32_t& character) {
        if (OnKeyPress) OnKeyPress(*this, character);
        // The handler runs first, so it still sees Enter before the carriage return becomes 0.
        if (character == U'\r') character = 0;
    };
    FEdit->onDoubleClick = [this] {
        if (OnDblClick) OnDblClick(*this);
    };
    ButtonDown().OnClick = [this](TEditPanel&) { ToggleSuggestions(); };
}

TStringPanel::~TStringPanel() {
    // The box's last focus loss during destruction validates nothing.
    TEditPanel::LoadingGuard destroying(*this);
    // Deleted by hand while the guard is in force; QWidget's destructor would free the box only
    // after this class's members are gone.
    delete FEdit;
    FEdit = nullptr;
}

void TStringPanel::SetAutoCapital(bool isOn) {
    if (isOn == FAutoCapital) return;
    FAutoCapital = isOn;
    // Applies the capitals to text already in the box. Switching them off leaves the text as it
    // is, but still reports a change.
    changed();
}

void TStringPanel::SetIsPassword(bool isOn) {
    if (isOn == FIsPassword) return;
    FIsPassword = isOn;
    // The style stays on the box when masking ends, as the one hint it overrides matters only for
    // masked text.
    if (isOn) FEdit->setStyle(passwordStyle());
    FEdit->setEchoMode(isOn ? QLineEdit::Password : QLineEdit::Normal);
    changed();
}

void TStringPanel::SetCharCase(TEditCharCase charCase) {
    if (charCase == m_charCase) return;
    m_charCase = charCase;
    const std::string cased = withCase(GetText(), m_charCase);
    // Writing the box runs changed(): "abc" set to ecUpperCase becomes "ABC" and is reported,
    // while "ABC" is left alone.
    if (cased != GetText()) FEdit->setText(QString::fromStdString(cased));
}

void TStringPanel::SetMaxLength(int length) {
    m_maxLength = std::max(length, 0);
    // A limit of 0, or a negative one stored as 0, restores QLineEdit's default of 32767.
    FEdit->setMaxLength(m_maxLength == 0 ? 32767 : m_maxLength);
}

TPopupListForm& TStringPanel::SuggestionList() {
    if (!FListForm) {
        FListForm = std::make_unique<TPopupListForm>();
        FListForm->OnSelect = [this](TPopupListForm&) { chooseSuggestion(); };
    }
    return *FListForm;
}

std::vector<std::string> TStringPanel::Items() {
    return SuggestionList().Items();
}

void TStringPanel::SetItems(const std::vector<std::string>& items) {
    SuggestionList().SetItems(items);
}

int TStringPanel::GetSelStart() const {
    return FEdit->cursorPosition();
}

void TStringPanel::SetSelStart(int position) {
    FEdit->setCursorPosition(position);
}

void TStringPanel::SetBounds(int left, int top, int width, int height) {
    setGeometry(left, top, width, height);
    FEdit->resize(width, FEdit->height());
}

std::string TStringPanel::GetText() const {
    return FEdit->text().toStdString();
}

void TStringPanel::SetText(const std::string& text) {
    if (text == GetText()) return;
    FEdit->setText(QString::fromStdString(text));
    Invalidate();
}

bool TStringPanel::Focused() const {
    return FEdit->hasFocus();
}

void TStringPanel::SetFocus() {
    if (!GetCanEdit()) return;
    FEdit->show();
    FEdit->selectAll();
    FEdit->setFocus(Qt::OtherFocusReason);
}

void TStringPanel::StartEdit() {
    // With the mouse as reason, QLineEdit does not select the whole text as it does when Tab
    // brings the focus.
    if (GetCanEdit()) FEdit->setFocus(Qt::MouseFocusReason);
}

void TStringPanel::Validate() {
    TEditPanel::Validate();
    FEdit->selectAll();
}

void TStringPanel::changed() {
    FEdit->fitBesidePrompt(*this);
    // The character case goes first, since lower-casing afterwards would undo the capitals.
    std::string text = withCase(GetText(), m_charCase);
    if (FAutoCapital) text = AutoCapitalize(text);
    if (text != GetText()) {
        // The box takes the new text without running this handler again.
        const int caret = FEdit->cursorPosition();
        const QSignalBlocker blocker(FEdit);
        FEdit->setText(QString::fromStdString(text));
        // setText moves the caret to the end, which would disturb typing in the middle of the
        // text.
        FEdit->setCursorPosition(caret);
    }
    // Comes last, so that whoever is told of the change reads the corrected text.
    DoChange();
}

void TStringPanel::PaintField(Canvas& canvas) {
    TEditPanel::PaintField(canvas);
    FEdit->placeIn(*this, canvas);
}

void TStringPanel::ToggleSuggestions() {
    if (ReadOnly() || !Enabled()) return;
    TPopupListForm& list = SuggestionList();
    if (list.isVisible()) {
        list.Hide();
        return;
    }
    // No paint is in progress here, so a measuring canvas stands in to work out where the field
    // box lies.
    MeasuringCanvas measuring;
    const TRect box = Geometry(measuring.canvas()).FieldBox;
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    // The list overlaps the panel's last pixel row: a panel at screen height 100 and 24 high puts
    // its top at 123.
    list.SetTop(origin.y() + height() - 1);
    list.SetLeft(origin.x() + box.Left);
    list.resize(box.Width(), list.height());
    list.Show();
}

void TStringPanel::chooseSuggestion() {
    // The box's signal runs changed() within this call, so validation sees the text with its case
    // rules applied.
    FEdit->setText(QString::fromStdString(FListForm->Text()));
    Validate();
}

}  // namespace verdane
