/*
 * Asks for a scale percentage and applies it through the model. Edits in the field go to the model
 * as both number and text, and the model's answer enables or disables OK. The maker parents the
 * window to the active window, which it is then centred on when shown.
 */
#include "screens/17-dialogs/qt/FrmScaleWidget.h"

#include "controls/NumPanel.h"
#include "controls/model/NumberField.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/FormatSettings.h"
#include "screens/17-dialogs/qt/EditorWidgets.h"

#include <QApplication>
#include <QPushButton>
#include <QShowEvent>

#include <exception>

namespace verdane {

namespace {

[[maybe_unused]] const bool scaleDialogRegistered = [] {
    TreeDialogMakers().Scale = []() -> std::unique_ptr<TScaleDialog> {
        return std::make_unique<FrmScaleWidget>(QApplication::activeWindow());
    };
    return true;
}();

}  // namespace

FrmScaleWidget::FrmScaleWidget(QWidget* parent) : QDialog(parent) {
    edtScale = new TNumPanel(this);
    edtScale->setGeometry(16, 24, 240, 21);
    edtScale->SetCaption(m_model.ScaleCaption());
    edtScale->SetSuffix("%");
    edtScale->SetDecimals(0);
    edtScale->SetValue(m_model.ScaleValue());
    btnOK = EditorButton("OK", this, true);
    btnCancel = EditorButton("Cancel", this);
    // Cancel is placed first, 8 pixels from the right edge, because OK's position is worked out
    // from it.
    btnCancel->move(TfrmScale::ClientWidth - 8 - btnCancel->width(), 80);
    btnOK->move(btnCancel->x() - 8 - btnOK->width(), 80);
    btnOK->setEnabled(m_model.OKEnabled());
    setFixedSize(TfrmScale::ClientWidth, TfrmScale::ClientHeight);
    // Hooked up after SetValue, so filling in the starting value does not run the handler.
    edtScale->OnChange = [this](TEditPanel&) { edtScaleChange(); };
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmScaleWidget::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, such as a restore after minimising;
    // skipping them keeps the model's show step and the centring from running again.
    if (!event->spontaneous()) {
        m_model.FormShow();
        setWindowTitle(EditorText(m_model.Caption()));
        edtScale->SetCaption(m_model.ScaleCaption());
        if (const QWidget* owner = parentWidget()) {
            const QRect area = owner->window()->geometry();
            // A parent at x 100, 800 wide, and a window 300 wide give 100 + 500 / 2 = 350.
            move(area.x() + (area.width() - width()) / 2,
                 area.y() + (area.height() - height()) / 2);
        }
        edtScale->SetFocus();
    }
    QDialog::showEvent(event);
}

void FrmScaleWidget::edtScaleChange() {
    // The text as typed: reading the panel's value would write a 0 into an emptied field.
    const std::string text = edtScale->GetText();
    m_model.edtScaleChange(static_cast<float>(ParseNumberFieldText(text, CurrentFormat())), text);
    btnOK->setEnabled(m_model.OKEnabled());
}

void FrmScaleWidget::btnOKClick() {
    // The value is read before the text, so an emptied field already holds its 0 when GetText
    // runs.
    const float value = edtScale->Value();
    m_model.edtScaleChange(value, edtScale->GetText());
    try {
        // The window stays open when the model returns false or throws; an exception's text is
        // shown as a message.
        if (m_model.btnOKClick()) accept();
    } catch (const std::exception& error) {
        NotifyHandler::Message(error.what());
    }
}

}  // namespace verdane
