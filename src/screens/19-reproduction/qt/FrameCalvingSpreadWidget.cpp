/*
 * Puts an editable name field into the first tool bar of a calving spread's report and keeps it in
 * step with the view. Typing goes straight to the view, while validation goes there and then reads
 * the name back, so the field ends up with whatever the view kept. Rearranging the bars or showing
 * the widget reloads the field as well.
 */
#include "screens/19-reproduction/qt/FrameCalvingSpreadWidget.h"

#include "controls/PanelWidget.h"
#include "controls/StringPanel.h"
#include "screens/19-reproduction/FrameCalvingSpreads.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QMetaObject>
#include <QPointer>

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& frameCalvingSpreadWidgetClass =
    RegisterFrameWidget<FrameCalvingSpreadWidget>(TFrameCalvingSpread::Class());

constexpr int SpreadNameLeft = 320;
constexpr int SpreadNameCaptionWidth = 40;
constexpr int SpreadNameFieldWidth = 200;

}  // namespace

FrameCalvingSpreadWidget::FrameCalvingSpreadWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    edtName = new TStringPanel(&pnlToolBar1());
    edtName->SetCaption("Name");
    edtName->SetCaptionWidth(SpreadNameCaptionWidth);
    edtName->SetFieldWidth(SpreadNameFieldWidth);
    // The panel must hold caption and edit box together: 40 + 200 = 240 wide.
    edtName->setGeometry(SpreadNameLeft, 4, SpreadNameCaptionWidth + SpreadNameFieldWidth, 22);
    edtName->OnChange = [this](TEditPanel&) { Spread().edtNameChange(edtName->GetText()); };
    edtName->OnValidate = [this](TEditPanel&) {
        Spread().edtNameValidate(edtName->GetText());
        ShowName();
    };
}

FrameCalvingSpreadWidget::~FrameCalvingSpreadWidget() = default;

TFrameCalvingSpread& FrameCalvingSpreadWidget::Spread() const {
    return static_cast<TFrameCalvingSpread&>(FrameReportWidget::View());
}

void FrameCalvingSpreadWidget::ShowName() {
    const TFrameCalvingSpread& spread = Spread();
    const TEditPanel::LoadingGuard loading(*edtName);
    // Text that already matches is not set again, so a reload leaves a field the user is typing in
    // undisturbed.
    if (edtName->GetText() != spread.edtName()) edtName->SetText(spread.edtName());
    edtName->SetReadOnly(spread.edtNameReadOnly());
    edtName->setVisible(spread.Spread() != nullptr);
}

void FrameCalvingSpreadWidget::arrangeBars() {
    FrameReportWidget::arrangeBars();
    // A refresh arranges the bars first and sets the name after.
    const QPointer<FrameCalvingSpreadWidget> guard(this);
    // Queued, so the name is read once control is back in the event loop and the refresh has set
    // it; a direct call here would still read the old one.
    QMetaObject::invokeMethod(
        this,
        [guard] {
            if (guard) guard->ShowName();
        },
        Qt::QueuedConnection);
}

void FrameCalvingSpreadWidget::showEvent(QShowEvent* event) {
    FrameReportWidget::showEvent(event);
    ShowName();
}

}  // namespace verdane
