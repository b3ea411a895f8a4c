/*
 * Shows the list of price sets with its disclaimer grid, and the editor of a single price set. The
 * list widget moves the report grid it inherits to the bottom of the view and resizes it whenever
 * the view reports a new height. The price-set widget puts a name row on top and the dairy
 * editor's widget in the space below; edits of the name go to the view, and showControls brings
 * the view's state back. Both widgets set a handler on their view and clear it in the destructor.
 */
#include "screens/19-reproduction/qt/FrameSchedulesWidget.h"

#include "controls/ControlAlignLayout.h"
#include "controls/PanelWidget.h"
#include "controls/ReportGridWidget.h"
#include "controls/model/CustomPanel.h"
#include "screens/19-reproduction/FrameScheduleGroup.h"
#include "screens/19-reproduction/FrameSchedules.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QLabel>
#include <QLineEdit>

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& frameSchedulesWidget =
    RegisterFrameWidget<FrameSchedulesWidget>(TFrameSchedules::Class());
[[maybe_unused]] const TFrameDisplayClass& frameScheduleWidget =
    RegisterFrameWidget<FrameScheduleWidget>(TFrameSchedule::Class());

// Returns the widget's align layout, or installs a new one, which the widget then owns. The widget
// must have either no layout or one of this kind, since Qt does not install a second layout over
// the first.
ControlAlignLayout& scheduleLayoutOf(QWidget& widget) {
    if (auto* layout = dynamic_cast<ControlAlignLayout*>(widget.layout())) return *layout;
    return *new ControlAlignLayout(&widget);
}

}  // namespace

// ---- The list ----

FrameSchedulesWidget::FrameSchedulesWidget(HeldView view, QWidget* parent)
    : FrameListWidget(std::move(view), parent) {
    // The grid leaves the hidden table sheet for the bottom of the view.
    ReportGridWidget& disclaimer = FairReport();
    // The old layout has to let go of the grid before it moves; a grid without a parent, or a
    // parent without a layout, has nothing to undo.
    if (QLayout* sheet = disclaimer.parentWidget() ? disclaimer.parentWidget()->layout() : nullptr)
        sheet->removeWidget(&disclaimer);
    disclaimer.setParent(&pnlDisplayBack());
    ControlAlignLayout& back = scheduleLayoutOf(pnlDisplayBack());
    back.addWidget(&disclaimer);
    back.setAlign(&disclaimer, PanelAlign::Bottom);
    // In Qt setParent hides the widget, so without this call the grid would stay invisible in its
    // new place.
    disclaimer.show();
    Schedules().OnDisclaimerSized = [this] { sizeDisclaimer(); };
    sizeDisclaimer();
}

FrameSchedulesWidget::~FrameSchedulesWidget() {
    Schedules().OnDisclaimerSized = nullptr;
}

TFrameSchedules& FrameSchedulesWidget::Schedules() const {
    return static_cast<TFrameSchedules&>(View());
}

void FrameSchedulesWidget::sizeDisclaimer() {
    // A height of zero or less is ignored, and the grid keeps the height it had.
    if (Schedules().DisclaimerHeight() > 0)
        FairReport().setFixedHeight(Schedules().DisclaimerHeight());
}

// ---- One price set ----

FrameScheduleWidget::FrameScheduleWidget(HeldView view, QWidget* parent)
    : FrameDisplayWidget(std::move(view), parent) {
    TFrameSchedule& schedule = Schedule();
    ControlAlignLayout& back = scheduleLayoutOf(pnlDisplayBack());

    auto* top = new PanelWidget(&pnlDisplayBack());
    top->Panel().SetAlign(PanelAlign::Top);
    top->Panel().SetBevelOuter(TPanelBevel::bvNone);
    top->Panel().SetHeight(30);
    back.addWidget(top);
    auto* caption = new QLabel(QString::fromStdString(schedule.edtName().Caption), top);
    caption->setGeometry(8, 7, 40, 18);
    m_name = new QLineEdit(top);
    m_name->setGeometry(50, 4, 220, 22);
    // textEdited comes only from the user's editing, not from setText, so showControls can fill
    // the field without reporting a change to the view.
    QObject::connect(m_name, &QLineEdit::textEdited,
                     [this](const QString& text) { Schedule().edtNameChange(text.toStdString()); });
    QObject::connect(m_name, &QLineEdit::editingFinished, [this] { Schedule().edtNameValidate(); });
    m_inUse = new QLabel(top);
    m_inUse->setGeometry(280, 7, 60, 18);
    m_lastUpdated = new QLabel(top);
    m_lastUpdated->setGeometry(345, 7, 160, 18);

    // The name row takes 30 at the top; this panel is aligned to fill the rest.
    auto* editorBack = new PanelWidget(&pnlDisplayBack());
    editorBack->Panel().SetAlign(PanelAlign::Client);
    editorBack->Panel().SetBevelOuter(TPanelBevel::bvNone);
    back.addWidget(editorBack);
    m_dairy = MakeBorrowingFrameWidget(schedule.Dairy(), editorBack);
    scheduleLayoutOf(*editorBack).addWidget(m_dairy);
    scheduleLayoutOf(*editorBack).setAlign(m_dairy, PanelAlign::Client);

    schedule.OnControlsChanged = [this] { showControls(); };
    showControls();
}

FrameScheduleWidget::~FrameScheduleWidget() {
    Schedule().OnControlsChanged = nullptr;
}

TFrameSchedule& FrameScheduleWidget::Schedule() const {
    return static_cast<TFrameSchedule&>(View());
}

void FrameScheduleWidget::showControls() {
    const TFrameSchedule& schedule = Schedule();
    const QString name = QString::fromStdString(schedule.edtName().Text);
    // setText moves the cursor to the end, so it is skipped when the text already matches;
    // otherwise a refresh during typing would throw the cursor out of place.
    if (m_name->text() != name) m_name->setText(name);
    m_name->setReadOnly(schedule.edtName().ReadOnly);
    m_inUse->setText(QString::fromStdString(schedule.lblInUse().Caption));
    m_inUse->setVisible(schedule.lblInUse().Visible);
    m_lastUpdated->setText(QString::fromStdString(schedule.lblLastUpdated().Caption));
    m_lastUpdated->setVisible(schedule.lblLastUpdated().Visible);
}

}  // namespace verdane
