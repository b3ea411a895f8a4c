/*
 * Builds the edit panels, header band and comment box of an event editor and fills them from plain
 * field records. The panel makers share one template for caption and height. Each function that
 * shows a panel holds a loading guard while it sets the values, then leaves caption, suffix, state
 * and text colour to showEventCommon. The comment box uses a flag of its own for the same purpose,
 * so filling it does not count as typing.
 */
#include "screens/22-farm/crops/qt/EventFieldWidgets.h"

#include "controls/DatePanel.h"
#include "controls/ListPanel.h"
#include "controls/NumPanel.h"
#include "controls/StringPanel.h"
#include "platform/canvas/Color.h"
#include "screens/22-farm/crops/EventEditorParts.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace verdane {

namespace {

constexpr int EventFieldHeight = 22;
constexpr TColor EventRed = RGB(255, 0, 0);

QColor eventQColor(TColor color) {
    // The channels are read from the converted value, not from the colour as it was given.
    const TColor rgb = ColorToRGB(color);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

template <class Panel>
Panel* makeEventPanel(QWidget* parent, const std::string& caption, int captionWidth) {
    auto* panel = new Panel(parent);
    panel->SetCaption(caption);
    // A width of 0 also marks the panel as having no caption, which showEventCommon checks before
    // it sets one.
    panel->SetCaptionWidth(caption.empty() ? 0 : captionWidth);
    panel->setMinimumHeight(EventFieldHeight);
    panel->setFixedHeight(EventFieldHeight);
    return panel;
}

// What every kind of field shows alike: its caption, suffix, state and the colour of its text.
void showEventCommon(TEditPanel& panel, const TEventField& field) {
    // An empty field caption keeps the one given when the panel was made, and a panel made without
    // a caption never gets one here.
    if (!field.Caption.empty() && panel.CaptionWidth() > 0) panel.SetCaption(field.Caption);
    panel.SetSuffix(field.Suffix.empty() ? std::string() : " " + field.Suffix);
    panel.SetEnabled(field.Enabled);
    panel.SetReadOnly(field.ReadOnly);
    panel.SetEllipsis(field.Ellipsis);
    // Works on a copy of the panel's font, so face and size stay and only the colour changes.
    // Black is set explicitly to clear a red left by an earlier field state.
    Font font = panel.FieldFont();
    font.Color = field.Red ? EventRed : clBlack;
    panel.SetFieldFont(font);
    panel.setVisible(field.Visible);
}

}  // namespace

TNumPanel* MakeEventNumber(QWidget* parent, const std::string& caption, int captionWidth) {
    return makeEventPanel<TNumPanel>(parent, caption, captionWidth);
}

TListPanel* MakeEventList(QWidget* parent, const std::string& caption, int captionWidth) {
    return makeEventPanel<TListPanel>(parent, caption, captionWidth);
}

TStringPanel* MakeEventText(QWidget* parent, const std::string& caption, int captionWidth) {
    return makeEventPanel<TStringPanel>(parent, caption, captionWidth);
}

TDatePanel* MakeEventDate(QWidget* parent, const std::string& caption, int captionWidth,
                          const char* format) {
    auto* panel = makeEventPanel<TDatePanel>(parent, caption, captionWidth);
    panel->SetFormat(format);
    return panel;
}

void ShowEventNumber(TNumPanel& panel, const TEventField& field) {
    // Declared first so that it covers every setter below, including those in showEventCommon,
    // until the function returns.
    const TEditPanel::LoadingGuard loading(panel);
    panel.SetDecimals(field.Decimals);
    panel.SetAllowMissing(field.AllowMissing);
    if (!field.AllowMissing) panel.SetDisplayZero(field.DisplayZero);
    // Missing counts only where AllowMissing is set: a field with Missing true and AllowMissing
    // false still shows its Value. When the field does count as missing, the panel's value is left
    // untouched.
    panel.SetIsMissing(field.AllowMissing && field.Missing);
    if (!(field.AllowMissing && field.Missing)) panel.SetValue(field.Value);
    showEventCommon(panel, field);
}

void ShowEventList(TListPanel& panel, const TEventField& field) {
    const TEditPanel::LoadingGuard loading(panel);
    // The items go in before the index, which refers to a place in the new list.
    if (panel.Items() != field.Items) panel.SetItems(field.Items);
    panel.SetItemIndex(field.ItemIndex);
    showEventCommon(panel, field);
}

void ShowEventText(TStringPanel& panel, const TEventField& field) {
    const TEditPanel::LoadingGuard loading(panel);
    if (panel.GetText() != field.Text) panel.SetText(field.Text);
    // Text that comes from the record is not an edit by the user, so the changed mark is cleared
    // even when the text was already the same.
    panel.SetChanged(false);
    showEventCommon(panel, field);
}

void ShowEventDate(TDatePanel& panel, const TEventField& field) {
    const TEditPanel::LoadingGuard loading(panel);
    // Both limits are in place before the date that belongs to them is set.
    panel.SetMin(field.MinDate);
    panel.SetMax(field.MaxDate);
    panel.SetDate(field.Date);
    showEventCommon(panel, field);
}

void ShowEventLabel(QLabel& label, const TEventField& field) {
    label.setText(QString::fromStdString(field.Caption));
    label.setVisible(field.Visible);
}

EventHeaderWidget::EventHeaderWidget(QWidget* parent) : QFrame(parent) {
    setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    auto* captions = new QVBoxLayout;
    captions->setSpacing(0);
    lblHeader1 = new QLabel(this);
    lblHeader2 = new QLabel(this);
    QFont bold = lblHeader1->font();
    bold.setBold(true);
    lblHeader1->setFont(bold);
    for (QLabel* label : {lblHeader1, lblHeader2}) {
        label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        captions->addWidget(label);
    }
    layout->addLayout(captions, 1);
    cbxActual = new QCheckBox(QStringLiteral("Actual"), this);
    layout->addWidget(cbxActual);
    // The two captions one above the other inside the margins and the border.
    const int captionsHeight =
        lblHeader1->fontMetrics().height() + lblHeader2->fontMetrics().height();
    // The bold font is already set, so the metrics match what is drawn. Two lines of 15 pixels
    // need 30 + 4 + 2 = 36 and get 38; two lines of 20 need 46 and get it.
    setFixedHeight(std::max(38, captionsHeight + 2 * 2 + 2 * 1));
}

void EventHeaderWidget::showHeader(const TEventHeader& header) {
    lblHeader1->setText(QString::fromStdString(header.EventCaption));
    lblHeader2->setText(QString::fromStdString(header.BlockCaption));
    cbxActual->setVisible(header.ActualVisible);
    cbxActual->setEnabled(header.ActualEnabled);
    const QColor face = eventQColor(TEventHeader::Color);
    const QColor shadow = eventQColor(header.Shadow);
    const QColor highlight = eventQColor(header.Highlight);
    // The border colours go top, right, bottom, left, so the highlight lies on the top and left
    // and the shadow on the other two. QLabel derives from QFrame and would match the first rule,
    // so the second one takes the border off the captions again.
    setStyleSheet(QStringLiteral("QFrame { background: %1; border-style: solid; border-width: 1px;"
                                 " border-color: %2 %3 %3 %2; }"
                                 " QLabel, QCheckBox { border: none; }")
                      .arg(face.name(), highlight.name(), shadow.name()));
}

EventCommentWidget::EventCommentWidget(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(new QLabel(QStringLiteral("Comment:"), this));
    edtComment = new QPlainTextEdit(this);
    edtComment->setFixedHeight(44);
    edtComment->installEventFilter(this);
    layout->addWidget(edtComment);
    connect(edtComment, &QPlainTextEdit::textChanged, this, [this] {
        // Setting the text from code also emits textChanged; the flag keeps that from reaching the
        // handler as if it had been typed.
        if (!m_isShowing && onChange) onChange(edtComment->toPlainText().toStdString());
    });
}

EventCommentWidget::~EventCommentWidget() {
    // The text box is a child that is deleted only later, by the QWidget destructor. Without the
    // filter, its last events cannot reach an object that is already partly destroyed.
    edtComment->removeEventFilter(this);
}

bool EventCommentWidget::eventFilter(QObject* watched, QEvent* event) {
    // The handler runs before the text box sees the event. The event is then passed on, because
    // the box needs its own focus handling as well.
    if (watched == edtComment && event->type() == QEvent::FocusOut && onExit) onExit();
    return QWidget::eventFilter(watched, event);
}

void EventCommentWidget::showComment(const TEventComment& comment) {
    m_isShowing = true;
    // Setting the text again would move the cursor to the start and clear the undo history, so
    // equal text is left alone, for instance when a refresh follows a keystroke.
    if (edtComment->toPlainText().toStdString() != comment.Text)
        edtComment->setPlainText(QString::fromStdString(comment.Text));
    edtComment->setReadOnly(comment.ReadOnly);
    QPalette palette = edtComment->palette();
    palette.setColor(QPalette::Base, eventQColor(comment.Color));
    edtComment->setPalette(palette);
    m_isShowing = false;
}

}  // namespace verdane
