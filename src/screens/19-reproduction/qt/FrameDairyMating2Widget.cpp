/*
 * Shows the mating summary as a centred, black-edged panel of fields and provides the modal window
 * that "Details..." opens. An edit goes to a handler of the view, and showModel then reloads the
 * fields, since one change can alter others. The view reports its own changes through
 * onContentChanged, which leads to the same reload. The flag m_isShowing keeps a reload from
 * starting inside another. The details window is registered at static initialisation, before any
 * widget here is used.
 */
#include "screens/19-reproduction/qt/FrameDairyMating2Widget.h"

#include "controls/DatePanel.h"
#include "controls/NumPanel.h"
#include "controls/PanelWidget.h"
#include "screens/18-herd/events/qt/EventDetailWidgets.h"
#include "screens/19-reproduction/FrameDairyMating.h"
#include "screens/19-reproduction/FrameDairyMating2.h"
#include "screens/19-reproduction/qt/MatingFieldWidgets.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& frameDairyMating2WidgetClass =
    RegisterFrameWidget<FrameDairyMating2Widget>(TFrameDairyMating2::Class());

constexpr int SummaryCaptionWidth = 130;

void setSummaryBackground(QWidget& widget, const QColor& color) {
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, color);
    widget.setPalette(palette);
}

// The modal window of "Details...": a plain dialog holding the detail's widget, placed on the
// screen that holds the wanted corner, inside its free area.
class DialogMatingDetailsWindow : public MatingDetailsWindow {
public:
    // Runs the details to completion: the call returns only when the user has closed the dialog.
    // The dialog is a local object, so it and its layout are gone afterwards, while the detail
    // belongs to the caller.
    void ShowModal(TFrameDairyMating& detail, const TMatingDetailsForm& form) override {
        QDialog dialog;
        dialog.setWindowTitle(QString::fromStdString(form.Caption));
        auto* layout = new QVBoxLayout(&dialog);
        layout->setContentsMargins(0, 0, 0, 0);
        EventPropertiesWidget* widget = MakeEventDetailWidget(detail, &dialog);
        layout->addWidget(widget);
        const QPoint corner(form.Left, form.Top);
        // screenAt returns null for a corner that lies on no screen, for example one left of the
        // leftmost display; the primary screen then takes over. Without that one either, the
        // wanted rectangle is used as it is.
        QScreen* screen = QGuiApplication::screenAt(corner);
        if (!screen) screen = QGuiApplication::primaryScreen();
        QRect wanted(corner, QSize(form.Width, form.Height));
        if (screen) wanted = ClampedToScreen(wanted, screen->availableGeometry());
        dialog.setGeometry(wanted);
        // The detail is refreshed before the widget reads it, so the dialog opens with current
        // values.
        detail.Refresh();
        widget->showModel();
        dialog.exec();
        // Deleted by hand while the dialog still exists. The widget takes itself off its parent's
        // child list as it goes, so the dialog's destructor does not delete it a second time.
        delete widget;
    }
};

DialogMatingDetailsWindow& dialogMatingDetailsWindow() {
    // Created during the initialisation of the scope object below, and therefore destroyed after
    // it, so the registration does not outlast the window it refers to.
    static DialogMatingDetailsWindow window;
    return window;
}

// The window program's details window; tests put their own in its place for a scope.
const MatingDetailsWindowScope dialogMatingDetailsScope(dialogMatingDetailsWindow());

// Wires a number panel so that the view takes the value first and the fields are reloaded after.
// Both functions are moved into the panel's handler, so what they capture must live as long as the
// panel.
void onSummaryNumber(TNumPanel& panel, std::function<void(float)> validate,
                     std::function<void()> shown) {
    panel.OnValidate = [validate = std::move(validate),
                        shown = std::move(shown)](TEditPanel& sender) {
        validate(static_cast<TNumPanel&>(sender).Value());
        shown();
    };
}

}  // namespace

// The far edges are corrected first and the near edges last, so the near ones win when the window
// is too big. With a free area from 0 to 599, a window 800 wide wanted at 100 is first moved to
// -200 and then back to 0, and its right part stays outside.
QRect ClampedToScreen(const QRect& wanted, const QRect& available) {
    QRect placed = wanted;
    if (placed.right() > available.right()) placed.moveRight(available.right());
    if (placed.bottom() > available.bottom()) placed.moveBottom(available.bottom());
    if (placed.left() < available.left()) placed.moveLeft(available.left());
    if (placed.top() < available.top()) placed.moveTop(available.top());
    return placed;
}

FrameDairyMating2Widget::FrameDairyMating2Widget(HeldView view, QWidget* parent)
    : FrameDisplayWidget(std::move(view), parent) {
    TFrameDairyMating2& model = Summary();
    pnlBorder = new QWidget(&pnlDisplayBack());
    setSummaryBackground(*pnlBorder, Qt::black);
    pnlFields = new QWidget(pnlBorder);
    setSummaryBackground(*pnlFields, palette().color(QPalette::Window));
    auto* grid = new QGridLayout(pnlFields);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setVerticalSpacing(2);

    chkMated = new QCheckBox("Mated", pnlFields);
    edtMatingDate = MakeMatingDate(pnlFields, "Mating Date", SummaryCaptionWidth);
    edtCalvingDate = MakeMatingDate(pnlFields, "Calving Date", SummaryCaptionWidth);
    edtCowsMated = MakeMatingNumber(pnlFields, "Cows Mated", SummaryCaptionWidth);
    edtWeeksAI = MakeMatingNumber(pnlFields, "Number of weeks using AI", SummaryCaptionWidth);
    chkSexed = new QCheckBox("Sexed Semen", pnlFields);
    edtInCalf = MakeMatingNumber(pnlFields, "Cows in calf", SummaryCaptionWidth);
    edtCost = MakeMatingNumber(pnlFields, "Cost", SummaryCaptionWidth);
    btnDetails = new QPushButton("Details...", pnlFields);
    edtEmptyCows = MakeMatingNumber(pnlFields, "Empty Cows", SummaryCaptionWidth);
    auto* fixedRow = new QWidget(pnlFields);
    auto* fixedLayout = new QHBoxLayout(fixedRow);
    fixedLayout->setContentsMargins(0, 0, 0, 0);
    chkFixedEmpty = new QCheckBox("Use Fixed Empty Rate", fixedRow);
    // No caption of its own: the check box beside it in the row serves as one.
    edtFixedEmptyPct = MakeMatingNumber(fixedRow, "", 0);
    fixedLayout->addWidget(chkFixedEmpty);
    fixedLayout->addWidget(edtFixedEmptyPct);
    grid->addWidget(chkMated, 0, 0);
    grid->addWidget(edtMatingDate, 0, 1);
    grid->addWidget(edtCalvingDate, 0, 2);
    grid->addWidget(edtCowsMated, 1, 0);
    grid->addWidget(edtWeeksAI, 1, 1);
    grid->addWidget(chkSexed, 1, 2);
    grid->addWidget(edtInCalf, 2, 0);
    grid->addWidget(edtCost, 2, 1);
    grid->addWidget(btnDetails, 2, 2);
    grid->addWidget(edtEmptyCows, 3, 0);
    grid->addWidget(fixedRow, 3, 1);
    btnCopyFrom = new QPushButton("Copy from", &pnlDisplayBack());
    btnCopyFrom->hide();

    const auto shown = [this] { showModel(); };
    connect(chkMated, &QCheckBox::toggled, this, [this](bool checked) {
        Summary().chkMatedClick(checked);
        showModel();
    });
    edtMatingDate->OnValidate = [this](TEditPanel&) {
        Summary().edtMatingDateValidate(edtMatingDate->Date());
        showModel();
    };
    edtCalvingDate->OnValidate = [this](TEditPanel&) {
        Summary().edtCalvingDateValidate(edtCalvingDate->Date());
        showModel();
    };
    onSummaryNumber(
        *edtWeeksAI,
        [this](float value) { Summary().edtWeeksAIValidate(static_cast<int>(value + 0.5f)); },
        shown);
    connect(chkSexed, &QCheckBox::toggled, this, [this](bool checked) {
        Summary().chkSexedClick(checked);
        showModel();
    });
    connect(chkFixedEmpty, &QCheckBox::toggled, this, [this](bool checked) {
        Summary().chkFixedEmptyClick(checked);
        showModel();
    });
    onSummaryNumber(
        *edtFixedEmptyPct, [this](float value) { Summary().edtFixedEmptyPctValidate(value); },
        shown);
    connect(btnDetails, &QPushButton::clicked, this, [this] {
        // The view gets the button's corner in global coordinates, because the details window is
        // placed on the screen and not inside this widget.
        const QPoint corner = btnDetails->mapToGlobal(QPoint(0, 0));
        Summary().btnDetailsClick(corner.x(), corner.y());
        showModel();
    });
    // A change the view reports while the fields are being filled is ignored, so a reload cannot
    // set off another one.
    model.onContentChanged = [this] {
        if (!m_isShowing) showModel();
    };
}

FrameDairyMating2Widget::~FrameDairyMating2Widget() {
    // The callback captures this widget, so it must be cleared before the widget goes; otherwise a
    // later change in the view would call a destroyed object.
    Summary().onContentChanged = nullptr;
}

TFrameDairyMating2& FrameDairyMating2Widget::Summary() const {
    return static_cast<TFrameDairyMating2&>(View());
}

void FrameDairyMating2Widget::showModel() {
    // Setting a check box can emit toggled, whose handler calls back here; such a nested call
    // returns at once and the outer pass finishes the fields. The flag is reset only at the end,
    // so an early return added below would block later reloads.
    if (m_isShowing) return;
    m_isShowing = true;
    TFrameDairyMating2& model = Summary();
    ShowMatingCheck(*chkMated, model.chkMated());
    ShowMatingDate(*edtMatingDate, model.edtMatingDate());
    ShowMatingDate(*edtCalvingDate, model.edtCalvingDate());
    ShowMatingNumber(*edtCowsMated, model.edtCowsMated());
    ShowMatingNumber(*edtWeeksAI, model.edtWeeksAI());
    ShowMatingCheck(*chkSexed, model.chkSexed());
    ShowMatingNumber(*edtInCalf, model.edtInCalf());
    ShowMatingNumber(*edtCost, model.edtCost());
    ShowMatingButton(*btnDetails, model.btnDetails());
    ShowMatingNumber(*edtEmptyCows, model.edtEmptyCows());
    ShowMatingCheck(*chkFixedEmpty, model.chkFixedEmpty());
    ShowMatingNumber(*edtFixedEmptyPct, model.edtFixedEmptyPct());
    btnCopyFrom->setVisible(model.btnCopyFromVisible());
    placePanel();
    m_isShowing = false;
}

void FrameDairyMating2Widget::placePanel() {
    const int width = TFrameDairyMating2::FieldPanelWidth + 3;
    const int height = TFrameDairyMating2::FieldPanelHeight + 3;
    const int left = std::max(0, (pnlDisplayBack().width() - width) / 2);
    pnlBorder->setGeometry(left, 0, width, height);
    pnlFields->setGeometry(1, 1, width - 3, height - 3);
    btnCopyFrom->move(left + width + 10, 0);
}

void FrameDairyMating2Widget::resizeEvent(QResizeEvent* event) {
    FrameDisplayWidget::resizeEvent(event);
    placePanel();
}

void FrameDairyMating2Widget::showEvent(QShowEvent* event) {
    FrameDisplayWidget::showEvent(event);
    showModel();
}

}  // namespace verdane
