/*
 * Builds the fixed-size window for a new wedge mob and keeps it in step with m_model. The controls
 * send their edits to the model; the check box and age handlers then call showModel, which copies
 * the model's state back into the controls. Showing the window runs FormShow before that copy. OK,
 * Cancel and the close box each report to a different model call before the dialog ends.
 */
#include "screens/17-dialogs/qt/FrmWedgeNewMobWidget.h"

#include "controls/ListPanel.h"
#include "controls/NumPanel.h"

#include <QCheckBox>
#include <QPushButton>
#include <QShowEvent>

namespace verdane {

namespace {

constexpr int WedgeNewMobWidth = 230;
constexpr int WedgeNewMobHeight = 150;
constexpr int WedgeNewMobRowHeight = 22;
constexpr int WedgeNewMobRowStep = 26;
constexpr int WedgeNewMobCaptionWidth = 90;

QString wedgeNewMobText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Makes one age field. Rows step by 26 from a top margin of 8, so row 2 sits at y 60 and row 3 at
// 86. The field gets the width the caption leaves: 230 - 16 - 90 = 124.
TNumPanel* wedgeNewMobAge(QWidget* parent, int row) {
    auto* field = new TNumPanel(parent);
    field->SetDecimals(0);
    field->SetDisplayZero(true);
    field->SetSuffix(std::string(TfrmWedgeNewMob::AgeSuffix));
    field->SetCaptionWidth(WedgeNewMobCaptionWidth);
    field->SetFieldWidth(WedgeNewMobWidth - 16 - WedgeNewMobCaptionWidth);
    field->setGeometry(8, 8 + row * WedgeNewMobRowStep, WedgeNewMobWidth - 16,
                       WedgeNewMobRowHeight);
    return field;
}

}  // namespace

FrmWedgeNewMobWidget::FrmWedgeNewMobWidget(QWidget* parent) : QDialog(parent, Qt::Tool) {
    setWindowTitle(wedgeNewMobText(TfrmWedgeNewMob::Caption));
    setFixedSize(WedgeNewMobWidth, WedgeNewMobHeight);

    edtSex = new TListPanel(this);
    edtSex->SetItems(TfrmWedgeNewMob::SexItems());
    edtSex->SetCaptionWidth(0);
    edtSex->SetFieldWidth(WedgeNewMobWidth - 16);
    edtSex->setGeometry(8, 8, WedgeNewMobWidth - 16, WedgeNewMobRowHeight);
    edtMixedAge = new QCheckBox(wedgeNewMobText(TfrmWedgeNewMob::MixedAgeCaption), this);
    edtMixedAge->setGeometry(8, 8 + WedgeNewMobRowStep, WedgeNewMobWidth - 16,
                             WedgeNewMobRowHeight);
    edtAge1 = wedgeNewMobAge(this, 2);
    edtAge2 = wedgeNewMobAge(this, 3);
    btnOK = new QPushButton("OK", this);
    btnOK->setDefault(true);
    btnOK->setGeometry(WedgeNewMobWidth / 2 - 85, WedgeNewMobHeight - 33, 80, 25);
    btnCancel = new QPushButton("Cancel", this);
    btnCancel->setGeometry(WedgeNewMobWidth / 2 + 5, WedgeNewMobHeight - 33, 80, 25);

    // The index goes one way here: no showModel follows, while the handlers below refresh the
    // other controls after their edit.
    edtSex->OnValidate = [this](TEditPanel&) { m_model.edtSexValidate(edtSex->ItemIndex()); };
    connect(edtMixedAge, &QCheckBox::clicked, this, [this](bool checked) {
        m_model.edtMixedAgeClick(checked);
        showModel();
    });
    edtAge1->OnValidate = [this](TEditPanel&) {
        m_model.edtAge1Validate(edtAge1->Value());
        showModel();
    };
    edtAge2->OnValidate = [this](TEditPanel&) {
        m_model.edtAge2Validate(edtAge2->Value());
        showModel();
    };
    connect(btnOK, &QPushButton::clicked, this, [this] {
        m_model.btnOKClick();
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        m_model.btnCancelClick();
        // Calls the base class directly, since this class's reject() would also run CloseBoxClick
        // after btnCancelClick.
        QDialog::reject();
    });
}

void FrmWedgeNewMobWidget::reject() {
    m_model.CloseBoxClick();
    QDialog::reject();
}

void FrmWedgeNewMobWidget::showEvent(QShowEvent* event) {
    // FormShow comes first so that showModel copies the state it leaves, not that of an earlier
    // showing.
    m_model.FormShow();
    showModel();
    QDialog::showEvent(event);
}

void FrmWedgeNewMobWidget::showModel() {
    edtSex->SetItemIndex(m_model.SexIndex());
    // setChecked does not emit clicked, so this refresh does not run edtMixedAgeClick again.
    edtMixedAge->setChecked(m_model.MixedAge());
    edtAge1->SetCaption(m_model.Age1Caption());
    edtAge2->SetCaption(m_model.Age2Caption());
    edtAge1->SetValue(m_model.Age1());
    edtAge2->SetValue(m_model.Age2());
    edtAge1->SetEnabled(m_model.AgesEnabled());
    edtAge2->SetEnabled(m_model.AgesEnabled());
}

}  // namespace verdane
