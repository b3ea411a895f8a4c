/*
 * Shows the title editor's texts in two fields and hands the user's changes back to it. Typing
 * goes through a field's OnChange to the editor, which then says whether "Set to Defaults" is
 * enabled. FillFields carries texts the other way, and a flag keeps that from counting as typing.
 * OK and Cancel record the outcome in the editor before the dialog closes.
 */
#include "shell/qt/EditTitleDialog.h"

#include "controls/StringPanel.h"
#include "shell/frmEditTitle.h"

#include <QLabel>
#include <QPushButton>

namespace verdane {

namespace {

QFont pixelFont(int pixels, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    // Sized in pixels to match the fixed pixel geometry of the dialog.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace

EditTitleDialog::EditTitleDialog(TfrmEditTitle& editor, QWidget* parent)
    : QDialog(parent), m_editor(editor) {
    setWindowTitle(QStringLiteral("Edit Page Title"));
    setModal(true);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setFixedSize(466, 132);
    setFont(pixelFont(11));

    m_edtMain = new TStringPanel(this);
    m_edtMain->SetCaption("Title");
    m_edtMain->SetCaptionWidth(130);
    m_edtMain->SetBounds(8, 12, 450, 22);
    m_edtSub = new TStringPanel(this);
    m_edtSub->SetCaption("Subtitle (for printing)");
    m_edtSub->SetCaptionWidth(130);
    m_edtSub->SetBounds(8, 40, 450, 22);
    // The caption's 130 and the field's 320 make up the 450 of the bounds; change them together.
    for (TStringPanel* field : {m_edtMain, m_edtSub}) field->SetFieldWidth(320);

    m_lblHelpTitle = new QLabel(QStringLiteral("Help Page:"), this);
    m_lblHelpTitle->setFont(pixelFont(9));
    m_lblHelpTitle->setGeometry(8, 80, 150, 13);
    m_lblHelpPage = new QLabel(this);
    m_lblHelpPage->setFont(pixelFont(9));
    m_lblHelpPage->setGeometry(8, 95, 150, 13);

    m_btnSetDefault = new QPushButton(QStringLiteral("Set to Defaults"), this);
    m_btnSetDefault->setGeometry(170, 96, 100, 26);
    m_btnOK = new QPushButton(QStringLiteral("OK"), this);
    m_btnOK->setGeometry(278, 96, 86, 26);
    m_btnOK->setDefault(true);
    m_btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_btnCancel->setGeometry(372, 96, 86, 26);

    m_edtMain->OnChange = [this](TEditPanel& field) {
        if (m_isFilling) return;
        m_editor.MainChanged(field.GetText());
        m_btnSetDefault->setEnabled(m_editor.SetDefaultEnabled());
    };
    m_edtSub->OnChange = [this](TEditPanel& field) {
        if (m_isFilling) return;
        m_editor.SubChanged(field.GetText());
        m_btnSetDefault->setEnabled(m_editor.SetDefaultEnabled());
    };
    connect(m_btnSetDefault, &QPushButton::clicked, this, [this] {
        m_editor.SetToDefaults();
        // The editor has its default texts by now; this brings them into the widgets.
        FillFields();
    });
    connect(m_btnOK, &QPushButton::clicked, this, [this] {
        // Set before accept, so that the answer is there when the caller's modal call returns.
        m_editor.SetOK(true);
        accept();
    });
    connect(m_btnCancel, &QPushButton::clicked, this, [this] {
        m_editor.SetOK(false);
        reject();
    });
    FillFields();
}

void EditTitleDialog::showEvent(QShowEvent* event) {
    // The title may have been changed since the constructor filled the fields, so they are read
    // again at each show.
    FillFields();
    QDialog::showEvent(event);
}

void EditTitleDialog::FillFields() {
    m_editor.Fill();
    // Must be set before the first SetText: the handlers above return while it is on, so a
    // half-filled dialog does not write to the title.
    m_isFilling = true;
    m_edtMain->SetText(m_editor.MainText());
    m_edtSub->SetText(m_editor.SubText());
    m_isFilling = false;
    m_lblHelpPage->setText(QString::fromStdString(m_editor.HelpPageText()));
    m_lblHelpTitle->setText(QString::fromStdString(m_editor.HelpTitleText()));
    m_btnSetDefault->setEnabled(m_editor.SetDefaultEnabled());
}

}  // namespace verdane
