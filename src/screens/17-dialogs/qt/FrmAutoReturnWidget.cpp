/*
 * Asks for a range of two day numbers and shows the interval that the plain half works out from
 * them. Typing passes the number on and refreshes just the interval, while an accepted value
 * refreshes the fields as well. The window owns its plain half, so the caller sets the days before
 * ShowModal and reads them and OK afterwards.
 */
#include "screens/17-dialogs/qt/FrmAutoReturnWidget.h"

#include "controls/NumPanel.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace verdane {

namespace {

constexpr int AutoReturnWidth = 380;
constexpr int AutoReturnHeight = 110;
constexpr int AutoReturnRowHeight = 22;

QString autoReturnText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

TNumPanel* autoReturnField(QWidget* parent, std::string_view caption, int captionWidth) {
    auto* field = new TNumPanel(parent);
    field->SetCaption(std::string(caption));
    field->SetCaptionWidth(captionWidth);
    field->SetFieldWidth(40);
    field->SetDecimals(0);
    field->SetDisplayZero(true);
    return field;
}

}  // namespace

// With only the title hint beside CustomizeWindowHint, the title bar has no close button or system
// menu.
FrmAutoReturnWidget::FrmAutoReturnWidget(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(autoReturnText(TfrmAutoReturn::Caption));
    setFixedSize(AutoReturnWidth, AutoReturnHeight);

    edtDays1 = autoReturnField(this, TfrmAutoReturn::Days1Caption, 120);
    edtDays1->setGeometry(8, 8, 160, AutoReturnRowHeight);
    edtDays2 = autoReturnField(this, TfrmAutoReturn::Days2Caption, 30);
    edtDays2->setGeometry(172, 8, 70, AutoReturnRowHeight);
    Label1 = new QLabel(autoReturnText(TfrmAutoReturn::Label1Caption), this);
    Label1->setGeometry(248, 8, 124, AutoReturnRowHeight);
    edtInterval = autoReturnField(this, TfrmAutoReturn::IntervalCaption, 200);
    // Reverses what autoReturnField sets for the day fields.
    edtInterval->SetDisplayZero(false);
    edtInterval->SetReadOnly(true);
    edtInterval->setGeometry(8, 40, 240, AutoReturnRowHeight);
    Label2 = new QLabel(this);
    Label2->setGeometry(252, 40, 60, AutoReturnRowHeight);
    btnOK = new QPushButton("OK", this);
    btnOK->setDefault(true);
    // The pair is centred on x = 190 with a 10-pixel gap: OK covers 105 to 185 and Cancel 195 to
    // 275.
    btnOK->setGeometry(AutoReturnWidth / 2 - 85, 76, 80, 25);
    btnCancel = new QPushButton("Cancel", this);
    btnCancel->setGeometry(AutoReturnWidth / 2 + 5, 76, 80, 25);

    // While the user types, only the interval is redrawn; writing the day fields back here would
    // overwrite the text being entered.
    edtDays1->OnChange = [this](TEditPanel&) {
        m_model.edtDays1Change(edtDays1->AsInteger());
        showInterval();
    };
    edtDays2->OnChange = [this](TEditPanel&) {
        m_model.edtDays2Change(edtDays2->AsInteger());
        showInterval();
    };
    // Once a value is accepted the plain half may hold different days or a new minimum, so
    // everything is shown again.
    edtDays1->OnValidate = [this](TEditPanel&) {
        m_model.edtDays1Validate(edtDays1->AsInteger());
        showModel();
    };
    edtDays2->OnValidate = [this](TEditPanel&) {
        m_model.edtDays2Validate(edtDays2->AsInteger());
        showModel();
    };
    connect(btnOK, &QPushButton::clicked, this, [this] {
        m_model.btnOKClick();
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        m_model.btnCancelClick();
        reject();
    });
}

// exec() shows the window, and that runs showEvent, so FormShow needs no call here.
int FrmAutoReturnWidget::ShowModal() {
    return exec();
}

// Days set through SetDays1 and SetDays2 go to the plain half alone and reach the fields here.
// FormShow runs first so that the fields show the state it leaves.
void FrmAutoReturnWidget::showEvent(QShowEvent* event) {
    m_model.FormShow();
    showModel();
    QDialog::showEvent(event);
}

void FrmAutoReturnWidget::showModel() {
    edtDays1->SetAsInteger(m_model.Days1());
    edtDays2->SetAsInteger(m_model.Days2());
    edtDays2->SetRangeMin(static_cast<float>(m_model.Days2Min()));
    showInterval();
}

void FrmAutoReturnWidget::showInterval() {
    edtInterval->SetAsInteger(m_model.Interval());
    Label2->setText(autoReturnText(m_model.Label2()));
}

}  // namespace verdane
