/*
 * Builds the Qt controls for a set of property cards and carries data both ways between them and
 * the fields. The constructor makes one panel per card and one control per field, then hands the
 * panels to the card model; show copies the fields into the controls and stacks the rows, and
 * placeHelpImages runs after the cards have been arranged. User edits travel back through handlers
 * that call runEdit, which applies the change, reports a failure and then fires Edited. The
 * handlers keep references to the field and the runner, so both must outlive the controls.
 */
#include "screens/22-farm/setup/qt/PropertyCardWidgets.h"

#include "Common/VerdanePersist.h"
#include "controls/EditPanel.h"
#include "controls/ListPanel.h"
#include "controls/MiniButton.h"
#include "controls/NumPanel.h"
#include "controls/PanelWidget.h"
#include "controls/ReportGridWidget.h"
#include "controls/StringPanel.h"
#include "controls/model/CustomPanel.h"
#include "platform/notify/Notify.h"
#include "screens/22-farm/setup/PropertyCards.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <exception>

namespace verdane {

namespace {

// The help image keeps this size at every text size; the caption's top and the grid's width below
// go through cardScaled.
constexpr int CardHelpImageSize = 16;
constexpr int CardCaptionTop = 4;
constexpr int CardGridWidth = 360;

// Field metrics follow the program's text size (8 is the design size).
int cardScaled(int pixels) {
    // Text sizes under 8 count as 8, so nothing shrinks below its design size. At text size 10 a
    // 22 pixel height becomes 27.5 and rounds to 28.
    const int text = std::max(8, VerdanePersist().ScreenText());
    return static_cast<int>(std::lround(pixels * text / 8.0));
}

// Points as pixels at 96 per inch.
int cardPointPixels(int points) {
    // For example, 9 points give 12 pixels, and 8 points give 10.67, rounded to 11. The program's
    // text size plays no part here.
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

// Picks the handler by the panel's real type, since a number, a list choice and plain text reach
// the field through different calls. Each handler reads the value from the sender first and
// captures it by copy, so the edit does not depend on the panel any more when it runs.
void wireEditPanel(TEditPanel& panel, TPropertyField& field, PropertyCardWidgets& runner) {
    if (auto* number = dynamic_cast<TNumPanel*>(&panel)) {
        number->OnValidate = [&field, &runner](TEditPanel& sender) {
            const float value = static_cast<TNumPanel&>(sender).Value();
            runner.runEdit([&field, value] { field.Enter(value); });
        };
    } else if (auto* list = dynamic_cast<TListPanel*>(&panel)) {
        list->OnValidate = [&field, &runner](TEditPanel& sender) {
            const int index = static_cast<TListPanel&>(sender).ItemIndex();
            runner.runEdit([&field, index] { field.Choose(index); });
        };
    } else {
        panel.OnValidate = [&field, &runner](TEditPanel& sender) {
            const std::string text = sender.GetText();
            runner.runEdit([&field, text] { field.Enter(text); });
        };
    }
    // The step buttons are wired for every kind of panel; showEditPanel decides by StepButtons
    // whether they can be seen.
    panel.ButtonNext().OnClick = [&field, &runner](TEditPanel&) {
        runner.runEdit([&field] { field.Step(1); });
    };
    panel.ButtonPrev().OnClick = [&field, &runner](TEditPanel&) {
        runner.runEdit([&field] { field.Step(-1); });
    };
}

void showEditPanel(TEditPanel& panel, const TPropertyField& field) {
    // Held until the function returns, so that none of the setters below is taken for a user's
    // edit and sent back to the field.
    const TEditPanel::LoadingGuard loading(panel);
    panel.SetCaption(field.Caption);
    verdane::Font font = panel.Font();
    font.Color = field.CaptionColor;
    panel.SetFont(font);
    // A field without a caption gives up the caption column altogether. At text size 10 a
    // captioned one gets 130 * 10 / 8 = 162.5, rounded to 163 pixels.
    panel.SetCaptionWidth(field.Caption.empty() ? 0
                                                : cardScaled(PropertyCardWidgets::CaptionWidth));
    if (auto* number = dynamic_cast<TNumPanel*>(&panel)) {
        number->SetDecimals(field.Decimals);
        number->SetDisplayZero(field.DisplayZero);
        number->SetRangeMax(field.RangeMax);
        // The space parts the number from its unit, so "kg" is passed as " kg"; an empty suffix
        // stays empty and adds no stray space.
        number->SetSuffix(field.Suffix.empty() ? std::string() : " " + field.Suffix);
        number->SetValue(field.Value);
    } else if (auto* list = dynamic_cast<TListPanel*>(&panel)) {
        // The index counts within the field's own items, so the list is replaced before the index
        // is set.
        list->SetItems(field.Items);
        list->SetItemIndex(field.ItemIndex);
    } else {
        panel.SetText(field.Text);
    }
    panel.SetEnabled(field.Enabled);
    panel.SetReadOnly(field.ReadOnly);
    panel.ButtonNext().SetVisible(field.StepButtons);
    panel.ButtonPrev().SetVisible(field.StepButtons);
    panel.setVisible(field.Visible);
}

// A memo's box: keystrokes go to the field as typed, leaving the box validates it.
class PropertyMemo : public QPlainTextEdit {
public:
    // textChanged also fires when the program sets the text, which is why ShowPropertyField blocks
    // signals around its update. Typing goes straight to the field without runEdit, so Edited does
    // not follow each keystroke.
    PropertyMemo(TPropertyField& field, PropertyCardWidgets& runner, QWidget* parent)
        : QPlainTextEdit(parent), m_field(field), m_runner(runner) {
        connect(this, &QPlainTextEdit::textChanged, this,
                [this] { m_field.Type(toPlainText().toStdString()); });
    }

protected:
    // Qt's own focus handling finishes first. Leave then runs as an edit, so Edited fires on
    // leaving the box even when the text was not changed.
    void focusOutEvent(QFocusEvent* event) override {
        QPlainTextEdit::focusOutEvent(event);
        m_runner.runEdit([this] { m_field.Leave(); });
    }

private:
    TPropertyField& m_field;
    PropertyCardWidgets& m_runner;
};

// A label that passes its clicks to a clickable field.
class PropertyLabel : public QLabel {
public:
    PropertyLabel(TPropertyField& field, PropertyCardWidgets& runner, QWidget* parent)
        : QLabel(parent), m_field(field), m_runner(runner) {
        setWordWrap(true);
        // Lines run down from the top, as a label of several lines reads; a centred text that
        // wanted more room would spill over the field above.
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        QLabel::mousePressEvent(event);
        // Other mouse buttons are ignored. A label that got this class for its height alone sends
        // its left clicks here as well.
        if (event->button() == Qt::LeftButton) m_runner.runEdit([this] { m_field.Press(); });
    }

private:
    TPropertyField& m_field;
    PropertyCardWidgets& m_runner;
};

// A control of its own height: a grid, a memo, or a label of several lines.
bool isTallField(const TPropertyField& field) {
    // A label counts as tall once it has a GridHeight; without one it takes an ordinary row.
    // MakePropertyFieldControl applies the same test when it chooses the label's class.
    return field.Kind == TPropertyFieldKind::Grid || field.Kind == TPropertyFieldKind::Memo ||
           (field.Kind == TPropertyFieldKind::Label && field.GridHeight > 0);
}

}  // namespace

// Returns a control that is wired but still empty; ShowPropertyField fills it. The parent owns the
// control, as usual in Qt, so the caller must not delete it separately.
QWidget* MakePropertyFieldControl(TPropertyField& field, QWidget* parent,
                                  PropertyCardWidgets& runner) {
    switch (field.Kind) {
        case TPropertyFieldKind::Number: {
            auto* panel = new TNumPanel(parent);
            wireEditPanel(*panel, field, runner);
            return panel;
        }
        case TPropertyFieldKind::List: {
            auto* panel = new TListPanel(parent);
            // The user can pick an entry but not type one, which fits a handler that passes on an
            // index rather than text.
            panel->SetStyle(TComboBoxStyle::csDropDownList);
            wireEditPanel(*panel, field, runner);
            return panel;
        }
        case TPropertyFieldKind::Text: {
            auto* panel = new TStringPanel(parent);
            wireEditPanel(*panel, field, runner);
            return panel;
        }
        case TPropertyFieldKind::Check: {
            auto* box = new QCheckBox(parent);
            // clicked comes from the user's action and not from setChecked, so setting the box in
            // code does not count as an edit.
            QObject::connect(box, &QCheckBox::clicked, box, [&field, &runner](bool checked) {
                runner.runEdit([&field, checked] { field.Click(checked); });
            });
            return box;
        }
        case TPropertyFieldKind::Label:
            if (field.Clickable || field.GridHeight > 0)
                return new PropertyLabel(field, runner, parent);
            return new QLabel(parent);
        case TPropertyFieldKind::Memo:
            return new PropertyMemo(field, runner, parent);
        case TPropertyFieldKind::Grid:
            // A grid field without a grid gets an empty widget that still takes up its place on
            // the card.
            if (field.Grid) return new ReportGridWidget(*field.Grid, parent);
            return new QWidget(parent);
    }
    // A kind that matches no case still yields a widget, so callers can use the result without
    // testing for null.
    return new QWidget(parent);
}

// Goes by the control's type and not by the field's kind, so the control must be one that was made
// for this field. Edit panels return early because showEditPanel sets their visibility itself.
void ShowPropertyField(QWidget& control, const TPropertyField& field) {
    if (auto* panel = dynamic_cast<TEditPanel*>(&control)) {
        showEditPanel(*panel, field);
        return;
    }
    if (auto* box = dynamic_cast<QCheckBox*>(&control)) {
        // Set with its handler detached: a refresh never writes to the model.
        const QSignalBlocker detached(box);
        box->setText(QString::fromStdString(field.Caption));
        box->setChecked(field.Checked);
        // A check box has no read-only state of its own, so a read-only field is shown as a
        // disabled box.
        box->setEnabled(field.Enabled && !field.ReadOnly);
    } else if (auto* memo = dynamic_cast<QPlainTextEdit*>(&control)) {
        const QSignalBlocker detached(memo);
        const QString text = QString::fromStdString(field.Text);
        // setPlainText moves the cursor to the start and clears the undo history. Skipping it when
        // the text is equal lets a refresh pass without disturbing someone who is typing.
        if (memo->toPlainText() != text) memo->setPlainText(text);
        // A disabled memo is made read-only instead of being disabled, so its text can still be
        // selected and scrolled. The tinted background below follows ReadOnly alone; a memo that
        // is merely disabled stays white.
        memo->setReadOnly(field.ReadOnly || !field.Enabled);
        QPalette palette = memo->palette();
        const TColor face = field.ReadOnly ? RGB(255, 255, 224) : clWhite;
        palette.setColor(QPalette::Base, QColor(GetRValue(face), GetGValue(face), GetBValue(face)));
        memo->setPalette(palette);
    } else if (auto* label = dynamic_cast<QLabel*>(&control)) {
        label->setText(QString::fromStdString(field.Text));
        // Zero means the label keeps the font it has; 12 points would become 16 pixels.
        if (field.FontSize > 0) {
            QFont font = label->font();
            font.setPixelSize(cardPointPixels(field.FontSize));
            label->setFont(font);
        }
    }
    control.setVisible(field.Visible);
}

// Builds the panels in the order of the cards and their controls in the order of the fields, which
// show later relies on for stacking. The host is bound last, when every card already has its
// panel.
PropertyCardWidgets::PropertyCardWidgets(TPropertyCards& cards, PanelWidget& host)
    : m_cards(cards), m_host(host) {
    for (TPropertyCard* card : cards.Items()) {
        CardControls controls;
        controls.Card = card;
        controls.Panel = new PanelWidget(&host);
        TCustomPanel& face = controls.Panel->Panel();
        face.SetBevelOuter(TPanelBevel::bvNone);
        controls.Caption = new QLabel(QString::fromStdString(card->Caption), controls.Panel);
        QFont bold = controls.Caption->font();
        bold.setBold(true);
        controls.Caption->setFont(bold);
        if (card->HasHelpImage) {
            controls.Help = new QToolButton(controls.Panel);
            controls.Help->setAutoRaise(true);
            controls.Help->setIcon(
                QApplication::style()->standardIcon(QStyle::SP_MessageBoxQuestion));
            controls.Help->setIconSize({CardHelpImageSize, CardHelpImageSize});
            controls.Help->resize(CardHelpImageSize, CardHelpImageSize);
            controls.Help->hide();
            // Captures the card pointer, not the local controls record, which is moved into the
            // vector below. HelpClicked is looked up at the click, so it may be assigned after
            // construction.
            QObject::connect(controls.Help, &QToolButton::clicked, controls.Help, [this, card] {
                if (HelpClicked) HelpClicked(*card);
            });
        }
        for (TPropertyField* field : card->Fields)
            controls.Fields.push_back(
                {field, MakePropertyFieldControl(*field, controls.Panel, *this)});
        // The card keeps a bare pointer to this adapter. The adapter lives on the heap, so its
        // address holds when the record is moved into m_controls and when that vector grows.
        controls.Adapter = std::make_unique<WidgetCard>(*controls.Panel);
        card->Panel = controls.Adapter.get();
        m_controls.push_back(std::move(controls));
    }
    cards.BindHost(&m_host);
}

// Detaches the host and then the panels while the adapters still exist, so the cards are not left
// pointing at destroyed ones. The widgets themselves belong to the host panel and are not deleted
// here.
PropertyCardWidgets::~PropertyCardWidgets() {
    m_cards.BindHost(nullptr);
    for (CardControls& controls : m_controls) controls.Card->Panel = nullptr;
}

// Edited also runs after a failed edit, so a screen that refreshes on it puts the field's own
// value back over the rejected entry.
void PropertyCardWidgets::runEdit(const std::function<void()>& edit) {
    try {
        edit();
    } catch (const std::exception& error) {
        // Qt cannot carry an exception through its event loop: report it as the program's hook
        // does.
        NotifyHandler::Message(error.what());
    }
    if (Edited) Edited();
}

void PropertyCardWidgets::showField(const FieldControl& control, int top) {
    TPropertyField& field = *control.Field;
    ShowPropertyField(*control.Widget, field);
    const int left = cardScaled(FieldLeft);
    // A grid's height is taken in pixels as it stands and only its width is scaled: at text size
    // 10 it is 450 wide with an unchanged height. Memos and tall labels scale both.
    if (field.Kind == TPropertyFieldKind::Grid) {
        control.Widget->setGeometry(left, top, cardScaled(CardGridWidth), field.GridHeight);
        return;
    }
    if (isTallField(field)) {
        control.Widget->setGeometry(left, top, cardScaled(FieldWidth),
                                    cardScaled(field.GridHeight));
        return;
    }
    control.Widget->setGeometry(left, top, cardScaled(FieldWidth), cardScaled(FieldHeight));
}

void PropertyCardWidgets::show() {
    for (CardControls& controls : m_controls) {
        const TPropertyCard& card = *controls.Card;
        controls.Panel->Panel().SetVisible(card.Visible);
        controls.Caption->setText(QString::fromStdString(card.Caption));
        controls.Caption->setGeometry(cardScaled(FieldLeft), cardScaled(CardCaptionTop),
                                      cardScaled(FieldWidth), cardScaled(16));
        // The image's place depends on the panel's width, which may change when the cards are
        // arranged, so it stays hidden until placeHelpImages runs.
        if (controls.Help) controls.Help->hide();
        int top = cardScaled(FieldTop);
        for (const FieldControl& field : controls.Fields) {
            showField(field, top);
            // A hidden field takes no room, so the next one moves up into its place. At the design
            // size a number field at 24 puts the next at 48, and a memo 60 high there puts the one
            // after it at 48 + 60 + 4 = 112.
            if (!field.Field->Visible) continue;
            const TPropertyField& shown = *field.Field;
            if (shown.Kind == TPropertyFieldKind::Grid)
                top += shown.GridHeight + 4;
            else if (isTallField(shown))
                top += cardScaled(shown.GridHeight) + 4;
            else
                top += cardScaled(FieldSpacing);
        }
    }
}

// Must run after the arrangement, because it measures the panel's final width. Cards without a
// help image and hidden cards are passed over.
void PropertyCardWidgets::placeHelpImages() {
    for (CardControls& controls : m_controls) {
        if (!controls.Help || !controls.Card->Visible) continue;
        const int width = controls.Panel->width();
        controls.Help->move(TPropertyCard::HelpImageLeft(width, CardHelpImageSize),
                            TPropertyCard::HelpImageTop(CardHelpImageSize));
        controls.Help->show();
        controls.Help->raise();
    }
}

// An unknown card gets the first card's panel, so there must be at least one card.
PanelWidget& PropertyCardWidgets::cardPanel(const TPropertyCard& card) const {
    for (const CardControls& controls : m_controls)
        if (controls.Card == &card) return *controls.Panel;
    return *m_controls.front().Panel;
}

// Fields are matched by address, so a copy of a field finds nothing.
QWidget* PropertyCardWidgets::control(const TPropertyField& field) const {
    for (const CardControls& controls : m_controls)
        for (const FieldControl& control : controls.Fields)
            if (control.Field == &field) return control.Widget;
    return nullptr;
}

// Gives null for a card that is not here, unlike cardPanel, which falls back to the first.
QLabel* PropertyCardWidgets::captionLabel(const TPropertyCard& card) const {
    for (const CardControls& controls : m_controls)
        if (controls.Card == &card) return controls.Caption;
    return nullptr;
}

}  // namespace verdane
