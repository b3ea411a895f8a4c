/*
 * Builds the Qt widgets of an event detail and keeps them in step with a frame model that holds
 * the state. Constructors only create and wire the controls; showModel then copies sizes, texts,
 * visibility and limits out of the model, so it has to run before a detail shows anything useful.
 * User input travels the other way, through model handlers, and the date and plot buttons call
 * showModel again afterwards. A registry keyed by class name lets other code supply the widget for
 * a frame class, and MakeEventDetailWidget searches it from the model's own class upwards.
 */
#include "screens/18-herd/events/qt/EventDetailWidgets.h"

#include "Common/VerdanePalette.h"
#include "controls/DatePanel.h"
#include "controls/HistPanel.h"
#include "controls/NumPanel.h"
#include "platform/canvas/Color.h"
#include "platform/qt/QtInput.h"
#include "screens/18-herd/events/FrameEventProperties.h"
#include "screens/18-herd/events/FrameTransactionProperties.h"
#include "screens/18-herd/events/qt/DetailFieldWidgets.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <map>

namespace verdane {

namespace {

// TColor keeps red in its lowest byte, the reverse of the usual web order: 0xF0CAA6 becomes red
// 0xA6, green 0xCA, blue 0xF0, a light blue. ColorToRGB comes first so that the three byte reads
// work on a plain RGB value.
QColor detailQColor(TColor color) {
    const TColor rgb = ColorToRGB(color);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

// Sets both palette roles because labels and plain widgets paint their background from Window,
// while text edits use Base. A plain child widget would not paint its background without
// autoFillBackground.
void fillDetailWidget(QWidget& widget, TColor color) {
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, detailQColor(color));
    palette.setColor(QPalette::Base, detailQColor(color));
    widget.setPalette(palette);
}

QLabel* detailMeanField(QWidget* parent, TColor color) {
    auto* field = new QLabel(parent);
    field->setFrameShape(QFrame::StyledPanel);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setMinimumWidth(64);
    fillDetailWidget(*field, color);
    return field;
}

// The map is a local static, so it is built on first use and a registration made during static
// initialization in another source file finds it ready. A static registration also finishes
// constructing after the map, so it is destroyed before it and can still undo its entry.
std::map<std::string, EventDetailWidgetFactory>& eventDetailWidgetFactories() {
    static std::map<std::string, EventDetailWidgetFactory> factories;
    return factories;
}

constexpr TColor DetailMoneyGreen = 0xC0DCC0;
constexpr TColor DetailSkyBlue = 0xF0CAA6;
constexpr TColor DetailReadOnlyYellow = 0xE0FFFF;

}  // namespace

EventPropertiesWidget::EventPropertiesWidget(TFrameEventProperties& model, QWidget* parent)
    : QWidget(parent), m_model(model) {
    // This is a static setting, shared by all event details, and takes its value from the style in
    // use when a detail is built.
    TFrameEventProperties::SetCaptionButtonHeight(style()->pixelMetric(QStyle::PM_TitleBarHeight));
    PanelBack = new QWidget(this);
    fillDetailWidget(*PanelBack, clBlack);
    auto* backLayout = new QVBoxLayout(PanelBack);
    // The one pixel margin lets the black PanelBack show around PanelFront as a thin frame.
    backLayout->setContentsMargins(1, 1, 1, 1);
    PanelFront = new QWidget(PanelBack);
    fillDetailWidget(*PanelFront, model.Palette().Properties.Face());
    backLayout->addWidget(PanelFront);
    auto* frontLayout = new QVBoxLayout(PanelFront);
    frontLayout->setContentsMargins(4, 0, 4, 4);

    pnlEventHeader = new QWidget(PanelFront);
    fillDetailWidget(*pnlEventHeader, TFrameEventProperties::EventHeaderColor);
    auto* headerLayout = new QVBoxLayout(pnlEventHeader);
    headerLayout->setContentsMargins(2, 2, 2, 2);
    lblEventHeader = new QLabel(pnlEventHeader);
    lblEventHeader->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblEventMob = new QLabel(pnlEventHeader);
    lblEventMob->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    lblUID = new QLabel(pnlEventHeader);
    lblUID->hide();
    imgPopout2 = new QToolButton(pnlEventHeader);
    imgPopout2->setText(QStringLiteral("\u2197"));
    imgPopout2->setAutoRaise(true);
    imgPopout2->setToolTip(QStringLiteral("Open in a side panel"));
    // The model expects a mouse-up with its shift state, so the keyboard modifiers are read at the
    // moment of release; the 0 passes no mouse buttons.
    connect(imgPopout2, &QToolButton::released, this, [this] {
        m_model.imgPopout2MouseUp(
            ShiftStateFromQt(static_cast<int>(QApplication::keyboardModifiers()), 0));
    });
    headerLayout->addWidget(imgPopout2, 0, Qt::AlignRight);
    headerLayout->addWidget(lblEventHeader);
    headerLayout->addWidget(lblEventMob);
    frontLayout->addWidget(pnlEventHeader);

    edtDate = new TDatePanel(PanelFront);
    edtDate->SetCaption("Date");
    edtDate->setMinimumHeight(22);
    edtDate->SetFormat(TFrameEventProperties::DateFormat());
    // The entered date goes to the model first and the whole detail is then read back, so the
    // field ends up showing the date the model holds, whether or not that is the one typed.
    edtDate->OnValidate = [this](TEditPanel&) {
        m_model.edtDateValidate(edtDate->Date());
        showModel();
    };
    frontLayout->addWidget(edtDate);
}

void EventPropertiesWidget::showModel() {
    TFrameEventProperties& model = m_model;
    PanelBack->setFixedSize(model.PanelBackWidth(), model.PanelBackHeight());
    // placePanel works out the left position from the current width, so it must run before
    // PanelBackLeft is read. PanelBack sits in no layout, which is why it is sized and moved by
    // hand.
    model.placePanel(width());
    PanelBack->move(model.PanelBackLeft(), TFrameEventProperties::PanelBackTop);
    fillDetailWidget(*PanelFront, model.ScreenColor());
    pnlEventHeader->setVisible(model.EventHeaderVisible());
    lblEventHeader->setText(QString::fromStdString(model.lblEventHeader()));
    lblEventMob->setText(QString::fromStdString(model.lblEventMob()));
    lblUID->setText(QString::fromStdString(model.lblUID()));
    imgPopout2->setVisible(model.ShowPopout());
    // The limits are set before the date, so a new date is not measured against the range left
    // from the previous showing.
    edtDate->SetMin(model.DateMin());
    edtDate->SetMax(model.DateMax());
    edtDate->SetDate(model.DateValue());
    edtDate->SetReadOnly(model.DateReadOnly());
}

// A resize only moves the panel; its size stays as the last showModel set it.
void EventPropertiesWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_model.placePanel(event->size().width());
    PanelBack->move(m_model.PanelBackLeft(), TFrameEventProperties::PanelBackTop);
}

// Extends the column that the base constructor laid out, and the cast relies on PanelFront having
// a QVBoxLayout. From top to bottom the order becomes header, date, Panel1 and comment, with
// Panel1 taking the spare height through its stretch of 1.
TransactionPropertiesWidget::TransactionPropertiesWidget(TFrameTransactionProperties& model,
                                                         QWidget* parent)
    : EventPropertiesWidget(model, parent), m_transaction(model) {
    auto* frontLayout = static_cast<QVBoxLayout*>(PanelFront->layout());
    Panel1 = new QWidget(PanelFront);
    auto* panel1Layout = new QHBoxLayout(Panel1);
    panel1Layout->setContentsMargins(0, 0, 0, 0);
    panel3 = new QWidget(Panel1);
    panel1Layout->addWidget(panel3);
    auto* pnlRight = new QWidget(Panel1);
    panel1Layout->addWidget(pnlRight, 1);
    auto* rightLayout = new QVBoxLayout(pnlRight);
    rightLayout->setContentsMargins(0, 0, 0, 0);

    pnlShow = new QWidget(pnlRight);
    auto* showLayout = new QHBoxLayout(pnlShow);
    showLayout->setContentsMargins(0, 0, 0, 0);
    pnlShowWeight = new QPushButton("Weight", pnlShow);
    pnlShowBCS = new QPushButton("Condition", pnlShow);
    pnlShowCalving = new QPushButton("Calving", pnlShow);
    QPushButton* toggles[] = {pnlShowWeight, pnlShowBCS, pnlShowCalving};
    // The index is captured by value and ties each button to its handler; 0, 1 and 2 stand for
    // weight, condition and calving here, in Plot and in Toggle, so the order must match in all of
    // them.
    for (int view = 0; view < 3; ++view) {
        toggles[view]->setFlat(true);
        showLayout->addWidget(toggles[view]);
        connect(toggles[view], &QPushButton::clicked, this, [this, view] {
            if (view == 0) m_transaction.pnlShowWeightClick();
            if (view == 1) m_transaction.pnlShowBCSClick();
            if (view == 2) m_transaction.pnlShowCalvingClick();
            showModel();
        });
    }
    rightLayout->addWidget(pnlShow);

    pnlPlotLwt = new THistPanel(model.Plot(0), pnlRight);
    pnlPlotBCS = new THistPanel(model.Plot(1), pnlRight);
    pnlPlotCalving = new THistPanel(model.Plot(2), pnlRight);
    // The plots share one column with equal stretch. A hidden plot takes no room in the layout, so
    // those left visible divide the height between them.
    for (THistPanel* plot : {pnlPlotLwt, pnlPlotBCS, pnlPlotCalving}) {
        plot->setMinimumHeight(120);
        rightLayout->addWidget(plot, 1);
    }

    auto* bottomRight = new QWidget(pnlRight);
    auto* grid = new QGridLayout(bottomRight);
    grid->setContentsMargins(0, 0, 0, 0);
    lblBefore1 = new QLabel("Before", bottomRight);
    lblAfter1 = new QLabel("After", bottomRight);
    lblEmptyDry = new QLabel("* Empty Dries", bottomRight);
    edtPreMean = detailMeanField(bottomRight, DetailMoneyGreen);
    edtPostMean = detailMeanField(bottomRight, DetailSkyBlue);
    edtPreCount = detailMeanField(bottomRight, DetailMoneyGreen);
    edtPostCount = detailMeanField(bottomRight, DetailSkyBlue);
    grid->addWidget(lblBefore1, 0, 1);
    grid->addWidget(lblAfter1, 0, 2);
    grid->addWidget(new QLabel("Mean", bottomRight), 1, 0);
    grid->addWidget(edtPreMean, 1, 1);
    grid->addWidget(edtPostMean, 1, 2);
    grid->addWidget(new QLabel("Count", bottomRight), 2, 0);
    grid->addWidget(edtPreCount, 2, 1);
    grid->addWidget(edtPostCount, 2, 2);
    grid->addWidget(lblEmptyDry, 3, 1, 1, 2);
    edtSold = new TNumPanel(bottomRight);
    edtSold->setMinimumHeight(22);
    edtSold->SetCaptionWidth(100);
    grid->addWidget(edtSold, 4, 0, 1, 3);
    rightLayout->addWidget(bottomRight);
    frontLayout->addWidget(Panel1, 1);

    pnlComment = new QWidget(PanelFront);
    auto* commentLayout = new QVBoxLayout(pnlComment);
    commentLayout->setContentsMargins(0, 0, 0, 0);
    commentLayout->addWidget(new QLabel("Comment:", pnlComment));
    edtComment = new QPlainTextEdit(pnlComment);
    edtComment->setMaximumHeight(48);
    // QPlainTextEdit has no signal for losing focus, so eventFilter watches for it to tell the
    // model that editing has ended.
    edtComment->installEventFilter(this);
    // Qt emits textChanged for setPlainText as well as for typing. The m_isShowing check keeps
    // text that showModel is writing from going back to the model as a user edit.
    connect(edtComment, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_isShowing) m_transaction.edtCommentChange(edtComment->toPlainText().toStdString());
    });
    commentLayout->addWidget(edtComment);
    frontLayout->addWidget(pnlComment);
}

// With the filter removed, a focus loss while the child widgets are torn down no longer calls
// edtCommentExit on the model.
TransactionPropertiesWidget::~TransactionPropertiesWidget() {
    edtComment->removeEventFilter(this);
}

// The focus loss is only observed: the event goes on to the base filter, whose result decides
// whether the edit receives it.
bool TransactionPropertiesWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edtComment && event->type() == QEvent::FocusOut) m_transaction.edtCommentExit();
    return EventPropertiesWidget::eventFilter(watched, event);
}

// The base part must run first, because it sets the header's visibility from EventHeaderVisible
// alone and the line further down narrows that by HalfHeight. In the other order the header would
// reappear at half height.
void TransactionPropertiesWidget::showModel() {
    EventPropertiesWidget::showModel();
    TFrameTransactionProperties& model = m_transaction;
    m_isShowing = true;
    QPushButton* toggles[] = {pnlShowWeight, pnlShowBCS, pnlShowCalving};
    THistPanel* plots[] = {pnlPlotLwt, pnlPlotBCS, pnlPlotCalving};
    for (int view = 0; view < 3; ++view) {
        const auto& toggle = model.Toggle(view);
        toggles[view]->setEnabled(toggle.Enabled);
        QFont font = toggles[view]->font();
        font.setBold(toggle.Down);
        toggles[view]->setFont(font);
        plots[view]->setVisible(model.PlotVisible(view));
        // A plot may have new content in the model although its visibility is unchanged, so a
        // repaint is requested each time.
        plots[view]->update();
    }
    pnlShow->setVisible(model.pnlShowVisible());
    lblBefore1->setVisible(model.lblBefore1Visible());
    lblAfter1->setVisible(model.lblAfter1Visible());
    lblEmptyDry->setVisible(model.lblEmptyDryVisible());
    const std::pair<QLabel*, const TFrameTransactionProperties::TMeanField*> fields[] = {
        {edtPreMean, &model.edtPreMean()},
        {edtPostMean, &model.edtPostMean()},
        {edtPreCount, &model.edtPreCount()},
        {edtPostCount, &model.edtPostCount()}};
    for (const auto& [label, field] : fields) {
        label->setText(QString::fromStdString(field->Text));
        label->setVisible(field->Visible);
    }
    ShowDetailField(*edtSold, model.edtSold());
    // No member is kept for the panel under the plots, so it is reached as the parent of
    // lblBefore1. Hiding it also hides the mean and count fields and edtSold, whatever their own
    // flags say.
    lblBefore1->parentWidget()->setVisible(model.pnlBottomRightVisible());
    pnlComment->setVisible(model.pnlCommentVisible());
    pnlEventHeader->setVisible(model.EventHeaderVisible() && !model.HalfHeight);
    // The text is replaced only when it differs, because setPlainText resets the cursor and clears
    // the undo history; a refresh during typing leaves both alone if the model already has the
    // same text.
    if (edtComment->toPlainText().toStdString() != model.CommentText())
        edtComment->setPlainText(QString::fromStdString(model.CommentText()));
    edtComment->setReadOnly(model.CommentReadOnly());
    fillDetailWidget(*edtComment, model.CommentReadOnly() ? DetailReadOnlyYellow : clWhite);
    m_isShowing = false;
}

// A later registration for a name replaces the earlier one but remembers it. If A and then B
// register the same name, destroying B brings A back and destroying A then erases the entry. This
// needs registrations of one name to end in reverse order.
EventDetailWidgetRegistration::EventDetailWidgetRegistration(std::string className,
                                                             EventDetailWidgetFactory factory)
    : m_className(std::move(className)) {
    auto& factories = eventDetailWidgetFactories();
    const auto found = factories.find(m_className);
    if (found != factories.end()) m_previous = found->second;
    factories[m_className] = std::move(factory);
}

EventDetailWidgetRegistration::~EventDetailWidgetRegistration() {
    auto& factories = eventDetailWidgetFactories();
    if (m_previous)
        factories[m_className] = std::move(m_previous);
    else
        factories.erase(m_className);
}

// The nearest class with a usable factory wins. A frame derived from TFrameTransactionProperties
// that has none registered climbs to that class, where a registered factory is still tried before
// the built-in TransactionPropertiesWidget. An empty factory counts as not registered.
EventPropertiesWidget* MakeEventDetailWidget(TFrameEventProperties& model, QWidget* parent) {
    const auto& factories = eventDetailWidgetFactories();
    for (const TFrameDisplayClass* cls = &model.ClassType(); cls; cls = cls->Base) {
        const auto found = factories.find(cls->ClassName);
        if (found != factories.end() && found->second) return found->second(model, parent);
        // Reaching this class on the way up proves that the model derives from it, which makes the
        // static_cast valid.
        if (cls == &TFrameTransactionProperties::Class())
            return new TransactionPropertiesWidget(static_cast<TFrameTransactionProperties&>(model),
                                                   parent);
        // Classes above the event base are not looked up; the search ends here and the plain
        // EventPropertiesWidget is used.
        if (cls == &TFrameEventProperties::Class()) break;
    }
    return new EventPropertiesWidget(model, parent);
}

}  // namespace verdane
