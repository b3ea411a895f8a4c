/*
 * Puts the fields of five event details on the base detail widgets and ties them to their models.
 * An edit travels from a panel's OnChange or OnValidate to the model, and after a validation
 * showModel copies the model's whole state back, so the controls show what the model made of the
 * entry. Each showModel runs its base's first, then fills its own fields. The registrations at the
 * end let MakeEventDetailWidget find these widgets by the model's class name.
 */
#include "screens/18-herd/events/qt/MobEventDetailWidgets.h"

#include "controls/DatePanel.h"
#include "controls/ListPanel.h"
#include "controls/NumPanel.h"
#include "controls/StringPanel.h"
#include "platform/canvas/Color.h"
#include "screens/18-herd/events/FrameAutoDryOff.h"
#include "screens/18-herd/events/FrameBCS.h"
#include "screens/18-herd/events/FrameMgteEvent.h"
#include "screens/18-herd/events/FrameRelocate.h"
#include "screens/18-herd/events/FrameWeight.h"
#include "screens/18-herd/events/qt/DetailFieldWidgets.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QVBoxLayout>

#include <functional>

namespace verdane {

namespace {

// Stacked fields share one caption width so that their edit boxes line up; the relocation passes
// widths of its own.
constexpr int EventCaptionWidth = 110;

// Sets the Base role, the one text editors paint behind their text, rather than the Window role
// used for plain panels.
void paintDetailBackground(QWidget& widget, TColor color) {
    const TColor rgb = ColorToRGB(color);
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Base, QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)));
    widget.setPalette(palette);
}

// Becomes the panel's layout, so the panel must not have one yet. Row 30 is empty and takes all
// the spare height, which keeps the fields packed at the top; field rows must stay below 30, and
// the longest form here ends at row 5.
QGridLayout* eventFieldsGrid(QWidget& panel) {
    auto* grid = new QGridLayout(&panel);
    grid->setContentsMargins(0, 0, 4, 0);
    grid->setRowStretch(30, 1);
    return grid;
}

// The panel's value goes to the model as it is typed, and its validation to the handler.
void onNumber(TNumPanel& panel, std::function<void(float)> validate, std::function<void()> shown,
              std::function<void(float)> typed = {}) {
    // Without a typed handler OnChange is left untouched, and the model hears of the value only at
    // validation. The test has to come before the move, which may leave typed empty.
    if (typed)
        panel.OnChange = [typed = std::move(typed)](TEditPanel& sender) {
            typed(static_cast<TNumPanel&>(sender).Value());
        };
    // The model validates first and is shown second. In the other order the controls would be
    // filled from the state before the entry, and a value the model adjusts would stay on screen
    // as typed.
    panel.OnValidate = [validate = std::move(validate),
                        shown = std::move(shown)](TEditPanel& sender) {
        validate(static_cast<TNumPanel&>(sender).Value());
        shown();
    };
}

// The text counterpart of onNumber, with the same order of validate and then shown; the handlers
// get the panel's text unparsed.
void onText(TStringPanel& panel, std::function<void(const std::string&)> validate,
            std::function<void()> shown, std::function<void(const std::string&)> typed = {}) {
    if (typed)
        panel.OnChange = [typed = std::move(typed)](TEditPanel& sender) {
            typed(sender.GetText());
        };
    panel.OnValidate = [validate = std::move(validate),
                        shown = std::move(shown)](TEditPanel& sender) {
        validate(sender.GetText());
        shown();
    };
}

}  // namespace

WeightWidget::WeightWidget(TFrameWeight& model, QWidget* parent)
    : TransactionPropertiesWidget(model, parent), m_weight(model) {
    // The base constructor has already made panel3 and left it empty for these fields.
    QGridLayout* grid = eventFieldsGrid(*panel3);
    edtLiveWt = MakeDetailNumber(panel3, "Live Weight", EventCaptionWidth);
    edtDelta = MakeDetailNumber(panel3, "Difference from model", EventCaptionWidth);
    imgHelp = new QLabel(panel3);
    imgHelp->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));
    Label2 = new QLabel(QString::fromUtf8(TFrameWeight::Note), panel3);
    Label2->setWordWrap(true);
    grid->addWidget(edtLiveWt, 0, 0, 1, 2);
    grid->addWidget(edtDelta, 1, 0, 1, 2);
    grid->addWidget(imgHelp, 2, 0);
    grid->addWidget(Label2, 2, 1);
    // Only the live weight gets handlers. The difference has none here and is refreshed by the
    // showModel that follows a validated weight.
    onNumber(
        *edtLiveWt, [this](float value) { m_weight.edtLiveWtValidate(value); },
        [this] { showModel(); }, [this](float value) { m_weight.edtLiveWtTyped(value); });
}

// Virtual, so a call through the base pointer held by the event list, or from a base class, still
// reaches these fields.
void WeightWidget::showModel() {
    TransactionPropertiesWidget::showModel();
    ShowDetailField(*edtLiveWt, m_weight.edtLiveWt());
    ShowDetailField(*edtDelta, m_weight.edtDelta());
}

MgteEventWidget::MgteEventWidget(TFrameMgteEvent& model, QWidget* parent)
    : TransactionPropertiesWidget(model, parent), m_mgte(model) {
    QGridLayout* grid = eventFieldsGrid(*panel3);
    edtTreatment = MakeDetailString(panel3, "Treatment", EventCaptionWidth);
    edtProduct = MakeDetailString(panel3, "Product", EventCaptionWidth);
    edtNumberTreated = MakeDetailNumber(panel3, "Number Treated", EventCaptionWidth);
    edtRate = MakeDetailNumber(panel3, "Rate (per head)", EventCaptionWidth);
    edtWithholdingDays = MakeDetailNumber(panel3, "Withholding Days", EventCaptionWidth);
    edtBatch = MakeDetailString(panel3, "Batch", EventCaptionWidth);
    // The order in this array is the order on screen: edtTreatment is row 0 and edtBatch row 5.
    // The loop bound of 6 must change together with the array.
    QWidget* fields[] = {edtTreatment, edtProduct,         edtNumberTreated,
                         edtRate,      edtWithholdingDays, edtBatch};
    for (int row = 0; row < 6; ++row) grid->addWidget(fields[row], row, 0);
    // One closure serves all six fields. It is passed by value, so each handler keeps its own copy
    // and does not depend on this local after the constructor ends.
    const auto shown = [this] { showModel(); };
    onText(
        *edtTreatment, [this](const std::string& text) { m_mgte.edtTreatmentValidate(text); },
        shown, [this](const std::string& text) { m_mgte.edtTreatmentTyped(text); });
    onText(
        *edtProduct, [this](const std::string& text) { m_mgte.edtProductValidate(text); }, shown,
        [this](const std::string& text) { m_mgte.edtProductTyped(text); });
    onText(
        *edtBatch, [this](const std::string& text) { m_mgte.edtBatchValidate(text); }, shown,
        [this](const std::string& text) { m_mgte.edtBatchTyped(text); });
    onNumber(
        *edtNumberTreated, [this](float value) { m_mgte.edtNumberTreatedValidate(value); }, shown,
        [this](float value) { m_mgte.edtNumberTreatedTyped(value); });
    onNumber(
        *edtRate, [this](float value) { m_mgte.edtRateValidate(value); }, shown,
        [this](float value) { m_mgte.edtRateTyped(value); });
    onNumber(
        *edtWithholdingDays, [this](float value) { m_mgte.edtWithholdingDaysValidate(value); },
        shown, [this](float value) { m_mgte.edtWithholdingDaysTyped(value); });
}

void MgteEventWidget::showModel() {
    TransactionPropertiesWidget::showModel();
    ShowDetailText(*edtTreatment, m_mgte.edtTreatment());
    ShowDetailText(*edtProduct, m_mgte.edtProduct());
    ShowDetailText(*edtBatch, m_mgte.edtBatch());
    ShowDetailField(*edtNumberTreated, m_mgte.edtNumberTreated());
    ShowDetailField(*edtRate, m_mgte.edtRate());
    ShowDetailField(*edtWithholdingDays, m_mgte.edtWithholdingDays());
}

BCSWidget::BCSWidget(TFrameBCS& model, QWidget* parent)
    : TransactionPropertiesWidget(model, parent), m_bcs(model) {
    QGridLayout* grid = eventFieldsGrid(*panel3);
    edtBCS = MakeDetailNumber(panel3, "Body Condition Score", EventCaptionWidth);
    edtLactState = MakeDetailList(panel3, "Applies to", EventCaptionWidth);
    grid->addWidget(edtBCS, 0, 0);
    grid->addWidget(edtLactState, 1, 0);
    onNumber(
        *edtBCS, [this](float value) { m_bcs.edtBCSValidate(value); }, [this] { showModel(); },
        [this](float value) { m_bcs.edtBCSTyped(value); });
    // The list is validated by the index of the chosen item, not by its text, so the items shown
    // must keep the order in which the model reads them.
    edtLactState->OnValidate = [this](TEditPanel&) {
        m_bcs.edtLactStateValidate(edtLactState->ItemIndex());
        showModel();
    };
}

void BCSWidget::showModel() {
    TransactionPropertiesWidget::showModel();
    ShowDetailField(*edtBCS, m_bcs.edtBCS());
    ShowDetailList(*edtLactState, m_bcs.edtLactState());
}

// No handlers are attached to these fields here: data goes one way, from the model to the
// controls, in showModel.
AutoDryOffWidget::AutoDryOffWidget(TFrameAutoDryOff& model, QWidget* parent)
    : EventPropertiesWidget(model, parent), m_autoDryOff(model) {
    grpAutoDryOff = new QGroupBox("Automatic Dry-Off", PanelFront);
    auto* group = new QVBoxLayout(grpAutoDryOff);
    edtNumber = MakeDetailNumber(grpAutoDryOff, "Number", EventCaptionWidth);
    edtLactDay = MakeDetailNumber(grpAutoDryOff, "Avg Lact Day", EventCaptionWidth);
    edtPregDay = MakeDetailNumber(grpAutoDryOff, "Avg. Days to Calving", EventCaptionWidth);
    for (TNumPanel* field : {edtNumber, edtLactDay, edtPregDay}) group->addWidget(field);
    Label1 = new QLabel(PanelFront);
    Label1->setWordWrap(true);
    // The cast is unchecked and relies on the base constructor giving PanelFront a QVBoxLayout.
    // Another layout type there would break this and the same cast in RelocateWidget.
    auto* front = static_cast<QVBoxLayout*>(PanelFront->layout());
    front->addWidget(grpAutoDryOff);
    front->addWidget(Label1);
    // Takes the height left over, so the group and the rule text stay at the top.
    front->addStretch(1);
}

void AutoDryOffWidget::showModel() {
    EventPropertiesWidget::showModel();
    ShowDetailField(*edtNumber, m_autoDryOff.edtNumber());
    ShowDetailField(*edtLactDay, m_autoDryOff.edtLactDay());
    ShowDetailField(*edtPregDay, m_autoDryOff.edtPregDay());
    Label1->setText(QString::fromStdString(m_autoDryOff.Label1()));
}

// Derives from the plain event widget and not from the transaction one, so it builds its own
// comment editor with its own focus filter and m_isShowing guard.
RelocateWidget::RelocateWidget(TFrameRelocate& model, QWidget* parent)
    : EventPropertiesWidget(model, parent), m_relocate(model) {
    auto* fields = new QWidget(PanelFront);
    QGridLayout* grid = eventFieldsGrid(*fields);
    lblVerb = new QLabel(fields);
    edtNewRule = MakeDetailList(fields, "", 0);
    edtNewVal = MakeDetailNumber(fields, "", 0);
    grid->addWidget(lblVerb, 0, 0);
    grid->addWidget(edtNewRule, 0, 1);
    grid->addWidget(edtNewVal, 0, 2);
    grpOffFarm = new QGroupBox("Off-Farm", fields);
    auto* group = new QVBoxLayout(grpOffFarm);
    edtDries = MakeDetailNumber(grpOffFarm, "Dries", 60);
    edtMilkers = MakeDetailNumber(grpOffFarm, "Milkers", 60);
    edtTotal = MakeDetailNumber(grpOffFarm, "Total", 60);
    for (TNumPanel* field : {edtDries, edtMilkers, edtTotal}) group->addWidget(field);
    grid->addWidget(grpOffFarm, 1, 0, 1, 3);
    lblMoved = new QLabel(fields);
    edtMoved = MakeDetailNumber(fields, "", 0);
    grid->addWidget(lblMoved, 2, 0);
    grid->addWidget(edtMoved, 2, 1);
    lblLwt = new QLabel(fields);
    grid->addWidget(lblLwt, 3, 0, 1, 3);
    auto* front = static_cast<QVBoxLayout*>(PanelFront->layout());
    // The stretch of 1 gives the spare height to the fields, which leaves the comment panel at the
    // bottom.
    front->addWidget(fields, 1);

    pnlComment = new QWidget(PanelFront);
    auto* commentLayout = new QVBoxLayout(pnlComment);
    commentLayout->setContentsMargins(0, 0, 0, 0);
    commentLayout->addWidget(new QLabel("Comment:", pnlComment));
    edtComment = new QPlainTextEdit(pnlComment);
    edtComment->setMaximumHeight(48);
    // QPlainTextEdit has no signal for losing focus, so the end of an edit is caught in
    // eventFilter.
    edtComment->installEventFilter(this);
    commentLayout->addWidget(edtComment);
    front->addWidget(pnlComment);

    edtNewRule->OnValidate = [this](TEditPanel&) {
        m_relocate.edtNewRuleValidate(edtNewRule->ItemIndex());
        showModel();
    };
    // No typed handler is passed, so the new value reaches the model only when it is validated,
    // unlike the number fields of the weighing and the treatment.
    onNumber(
        *edtNewVal, [this](float value) { m_relocate.edtNewValValidate(value); },
        [this] { showModel(); });
    // textChanged fires for setPlainText as well as for typing. Without the guard, showing the
    // model's text would be reported back to the model as a user's edit.
    connect(edtComment, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_isShowing) m_relocate.edtCommentChange(edtComment->toPlainText().toStdString());
    });
}

// The editor is a child that QWidget's destructor deletes after this body, so it still exists
// here. From here on its focus events no longer pass through this object while it is being torn
// down.
RelocateWidget::~RelocateWidget() {
    edtComment->removeEventFilter(this);
}

bool RelocateWidget::eventFilter(QObject* watched, QEvent* event) {
    // Typing reports each change through edtCommentChange; leaving the editor reports the end
    // through edtCommentExit. The event is not consumed here but handed on to the base filter.
    if (watched == edtComment && event->type() == QEvent::FocusOut) m_relocate.edtCommentExit();
    return EventPropertiesWidget::eventFilter(watched, event);
}

void RelocateWidget::showModel() {
    EventPropertiesWidget::showModel();
    TFrameRelocate& model = m_relocate;
    // Stays set until the last line, so the text set below is not taken for typing. An early
    // return added in between would leave it set and stop later comment edits from reaching the
    // model.
    m_isShowing = true;
    // edtDate belongs to the base widget; its read-only colour comes from the relocation's model.
    edtDate->SetReadOnlyColor(model.DateColor());
    lblVerb->setText(QString::fromStdString(model.lblVerb()));
    ShowDetailList(*edtNewRule, model.edtNewRule());
    ShowDetailField(*edtNewVal, model.edtNewVal());
    ShowDetailField(*edtDries, model.edtDries());
    ShowDetailField(*edtMilkers, model.edtMilkers());
    ShowDetailField(*edtTotal, model.edtTotal());
    lblMoved->setText(QString::fromStdString(model.lblMoved()));
    ShowDetailField(*edtMoved, model.edtMoved());
    ShowDetailLabel(*lblLwt, model.lblLwt());
    pnlComment->setVisible(model.pnlCommentVisible());
    // setPlainText resets the cursor and the undo history, so it is called only when the text
    // differs. When the model already holds what was typed, a refresh leaves the user's caret
    // where it was.
    if (edtComment->toPlainText().toStdString() != model.CommentText())
        edtComment->setPlainText(QString::fromStdString(model.CommentText()));
    edtComment->setEnabled(model.CommentEnabled());
    edtComment->setReadOnly(model.CommentReadOnly());
    paintDetailBackground(*edtComment, model.CommentColor());
    m_isShowing = false;
}

namespace {

// These objects register at program start and unregister at exit. The string is the lookup key and
// must match the model's class name. The unchecked cast holds because a factory is picked for its
// own class or for one derived from it, which then shows in this widget unless it has a
// registration of its own.
const EventDetailWidgetRegistration weightWidget(
    "TFrameWeight", [](TFrameEventProperties& model, QWidget* parent) -> EventPropertiesWidget* {
        return new WeightWidget(static_cast<TFrameWeight&>(model), parent);
    });
const EventDetailWidgetRegistration mgteWidget(
    "TFrameMgteEvent", [](TFrameEventProperties& model, QWidget* parent) -> EventPropertiesWidget* {
        return new MgteEventWidget(static_cast<TFrameMgteEvent&>(model), parent);
    });
const EventDetailWidgetRegistration bcsWidget(
    "TFrameBCS", [](TFrameEventProperties& model, QWidget* parent) -> EventPropertiesWidget* {
        return new BCSWidget(static_cast<TFrameBCS&>(model), parent);
    });
const EventDetailWidgetRegistration autoDryOffWidget(
    "TFrameAutoDryOff",
    [](TFrameEventProperties& model, QWidget* parent) -> EventPropertiesWidget* {
        return new AutoDryOffWidget(static_cast<TFrameAutoDryOff&>(model), parent);
    });
const EventDetailWidgetRegistration relocateWidget(
    "TFrameRelocate", [](TFrameEventProperties& model, QWidget* parent) -> EventPropertiesWidget* {
        return new RelocateWidget(static_cast<TFrameRelocate&>(model), parent);
    });

}  // namespace

}  // namespace verdane
