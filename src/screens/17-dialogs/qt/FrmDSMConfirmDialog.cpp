/*
 * Lets the user check and change the codes, season and month of a data export. The window owns its
 * plain half and copies in one direction at a time: showFields writes the plain half's texts to
 * the edits, and btnOKClick takes the edits' texts back. Cancelling copies nothing, so edits made
 * in the window are dropped.
 */
#include "screens/17-dialogs/qt/FrmDSMConfirmDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

namespace verdane {

namespace {

constexpr int DSMClientWidth = 252;
constexpr int DSMClientHeight = 169;
constexpr int DSMLabelWidth = 100;
constexpr int DSMRowHeight = 24;
constexpr int DSMRowGap = 4;

}  // namespace

FrmDSMConfirmDialog::FrmDSMConfirmDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromUtf8(TfrmDSMConfirm::Caption));
    setFixedSize(DSMClientWidth, DSMClientHeight);
    const char* captions[] = {"Business Code", "Farm Code", "Season", "Month"};
    // Addresses of the member pointers, so the loop can fill them in; the order must match the
    // captions.
    QLineEdit** fields[] = {&edtBusinessCode, &edtFarmCode, &edtSeason, &edtMonth};
    for (int row = 0; row < 4; ++row) {
        // Rows are 28 pixels apart: the first starts at 8 and the fourth at 92, ending at 116,
        // above the buttons at 135.
        const int top = 8 + row * (DSMRowHeight + DSMRowGap);
        auto* label = new QLabel(QString::fromLatin1(captions[row]), this);
        label->setGeometry(8, top, DSMLabelWidth, DSMRowHeight);
        *fields[row] = new QLineEdit(this);
        (*fields[row])
            ->setGeometry(8 + DSMLabelWidth, top, DSMClientWidth - DSMLabelWidth - 16,
                          DSMRowHeight);
        // Only the month's caption is kept, because showFields hides it together with its field.
        if (row == 3) lblMonth = label;
    }
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setDefault(true);
    btnOK->setGeometry(DSMClientWidth - 2 * 80 - 14, DSMClientHeight - 34, 75, 26);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setGeometry(DSMClientWidth - 80 - 8, DSMClientHeight - 34, 75, 26);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        m_model.btnCancelClick();
        reject();
    });
    showFields();
}

void FrmDSMConfirmDialog::SetIncludeMonth(bool on) {
    m_model.SetIncludeMonth(on);
    showFields();
}

// Rewrites all the fields from the plain half, as SetIncludeMonth does, so both belong before the
// user starts typing.
void FrmDSMConfirmDialog::SetFarm(TFarm* farm) {
    m_model.SetFarm(farm);
    showFields();
}

void FrmDSMConfirmDialog::showFields() {
    edtBusinessCode->setText(QString::fromStdString(m_model.edtBusinessCode));
    edtFarmCode->setText(QString::fromStdString(m_model.edtFarmCode));
    edtSeason->setText(QString::fromStdString(m_model.edtSeason));
    edtMonth->setText(QString::fromStdString(m_model.edtMonth));
    // The positions are fixed, so a hidden month leaves its row blank and the buttons stay where
    // they are.
    edtMonth->setVisible(m_model.MonthVisible());
    lblMonth->setVisible(m_model.MonthVisible());
}

// The texts are copied first so that the plain half's btnOKClick works with what was typed. The
// month is copied even when it is hidden.
void FrmDSMConfirmDialog::btnOKClick() {
    m_model.edtBusinessCode = edtBusinessCode->text().toStdString();
    m_model.edtFarmCode = edtFarmCode->text().toStdString();
    m_model.edtSeason = edtSeason->text().toStdString();
    m_model.edtMonth = edtMonth->text().toStdString();
    m_model.btnOKClick();
    accept();
}

}  // namespace verdane
