/*
 * Drives a pasture-meter import model from a dialog shared by several meters; a subclass supplies
 * the model and, if it takes dates, enterDate. Input goes to the model by the field handlers, or
 * by takeFields just before a button acts, and showModel then writes the model's state back into
 * the controls. The model can also ask for a refresh through OnChange, for instance while
 * btnOKClick is still reading. Cancel may therefore close the dialog inside that call, and the
 * code after it has to check for this. The model outlives the grid widget, which works on the
 * model's own grid.
 */
#include "meters/forms/MeterImportWidget.h"

#include "controls/DatePanel.h"
#include "controls/ListPanel.h"
#include "controls/NumPanel.h"
#include "controls/ReportGridWidget.h"
#include "meters/MeterImportForm.h"
#include "platform/notify/Notify.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QToolButton>

#include <algorithm>
#include <exception>
#include <utility>

namespace verdane::meters {

namespace {

constexpr int meterTopHeight = 126;
constexpr int meterBottomHeight = 44;
constexpr int meterButtonWidth = 75;
constexpr int meterButtonHeight = 25;

QPushButton* meterButton(const char* caption, QWidget* parent) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    // Enter belongs to the fields and the grid's lists; it must not write the covers by accident.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

MeterImportWidget::MeterImportWidget(std::unique_ptr<MeterImportForm> model, const char* caption,
                                     QWidget* parent)
    : QDialog(parent), m_form(std::move(model)) {
    setWindowTitle(QString::fromUtf8(caption));
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(12);
    setFont(arial);

    pnlTop = new QWidget(this);
    pnlTop->setAutoFillBackground(true);
    pnlTop->setPalette(QPalette(Qt::white));
    Label1 = new QLabel(pnlTop);
    Label1->setAlignment(Qt::AlignCenter);
    QFont bold = arial;
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->setGeometry(10, 8, ClientWidth - 20, 18);
    edtPort = new TNumPanel(pnlTop);
    edtPort->SetCaption("COM Port");
    edtPort->SetDecimals(0);
    edtPort->SetRangeMin(-100);
    edtPort->SetRangeMax(100);
    edtPort->setGeometry(110, 34, 180, 21);
    edtPort->SetFieldWidth(60);
    UpDown1 = new QWidget(pnlTop);
    UpDown1->setGeometry(292, 34, 16, 21);
    m_arrowUp = new QToolButton(UpDown1);
    m_arrowUp->setArrowType(Qt::UpArrow);
    m_arrowUp->setGeometry(0, 0, 16, 10);
    m_arrowDown = new QToolButton(UpDown1);
    m_arrowDown->setArrowType(Qt::DownArrow);
    m_arrowDown->setGeometry(0, 11, 16, 10);
    edtFresh = new TListPanel(pnlTop);
    edtFresh->SetCaption("Include");
    // The order counts: index 1 is read as Fresh and any other index as all records, and showModel
    // maps back the same way.
    edtFresh->SetItems({MeterImportForm::AllRecords, MeterImportForm::NewSinceLastDownload});
    edtFresh->setGeometry(110, 62, 260, 21);
    edtFresh->SetFieldWidth(160);
    edtDate = new TDatePanel(pnlTop);
    edtDate->SetCaption("Date of Measurement");
    edtDate->setGeometry(110, 90, 260, 21);
    edtDate->SetFieldWidth(120);

    FairReport1 = new ReportGridWidget(m_form->Grid(), this);
    FairReport1->hide();

    Panel1 = new QWidget(this);
    Panel1->setAutoFillBackground(true);
    Panel1->setPalette(QPalette(Qt::white));
    lblFootNote = new QLabel(QString::fromUtf8(MeterImportForm::FootNote), Panel1);
    lblFootNote->setWordWrap(true);
    lblFootNote->setStyleSheet(QStringLiteral("color: grey"));
    btnOK = meterButton("Go", Panel1);
    btnCancel = meterButton("Cancel", Panel1);
    pnlTest = meterButton("Test", Panel1);
    pnlTest->setFlat(true);

    // Hooked up after the ranges and items are set, so that building the fields does not reach the
    // model. Port and include choice are just stored; the date handler also refreshes, because the
    // model may hold another date than the one typed.
    edtPort->OnValidate = [this](TEditPanel&) { m_form->SetPort(edtPort->AsInteger()); };
    edtFresh->OnChange = [this](TEditPanel&) { m_form->SetFresh(edtFresh->ItemIndex() == 1); };
    edtDate->OnValidate = [this](TEditPanel&) {
        enterDate(edtDate->DateInt());
        showModel();
    };
    m_form->OnChange = [this] { showModel(); };
    QObject::connect(m_arrowUp, &QToolButton::clicked, this, [this] {
        // The typed port goes in first, so that the arrow steps from the number on screen and not
        // from the last validated one.
        takeFields();
        m_form->UpDown1Click(true);
        showModel();
    });
    QObject::connect(m_arrowDown, &QToolButton::clicked, this, [this] {
        takeFields();
        m_form->UpDown1Click(false);
        showModel();
    });
    QObject::connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    QObject::connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });
    QObject::connect(pnlTest, &QPushButton::clicked, this, [this] { pnlTestClick(); });

    // The form without the grid's height; the listed records add it.
    resize(ClientWidth, ClientHeight - DesignGridHeight);
    showModel();
}

// The grid widget hands the model's grid back before the model goes.
MeterImportWidget::~MeterImportWidget() {
    // Without this the model could still call showModel on a window being torn down. The grid
    // widget is deleted here because Qt would delete it in the base destructor, after m_form has
    // been destroyed.
    m_form->OnChange = nullptr;
    delete FairReport1;
    FairReport1 = nullptr;
}

// By default a date is dropped, and the refresh that follows puts the model's own date back in the
// field.
void MeterImportWidget::enterDate(std::int32_t) {}

void MeterImportWidget::showEvent(QShowEvent* event) {
    // Shows caused by the window system, such as a restore after minimizing, must not start the
    // model's form again or move the window.
    if (!event->spontaneous()) {
        m_form->FormShow();
        showModel();
        if (const QWidget* owner = parentWidget()) {
            // The parent may be a control inside a window, so its top-level window is the one to
            // centre on: with x 100 and width 1000, a dialog 431 wide lands at 100 + 569 / 2 = 384
            // in whole numbers.
            const QRect area = owner->window()->geometry();
            move(area.x() + (area.width() - width()) / 2,
                 area.y() + (area.height() - height()) / 2);
        }
    }
    QDialog::showEvent(event);
}

void MeterImportWidget::resizeEvent(QResizeEvent* event) {
    const int w = width();
    const int h = height();
    pnlTop->setGeometry(0, 0, w, meterTopHeight);
    Panel1->setGeometry(0, h - meterBottomHeight, w, meterBottomHeight);
    FairReport1->setGeometry(0, meterTopHeight, w,
                             std::max(0, h - meterTopHeight - meterBottomHeight));
    // At a width of 431 the note is 431 - 225 - 50 = 156 wide and ends at 166; Test then starts at
    // 176, Go at 261 and Cancel at 346.
    lblFootNote->setGeometry(10, 4, w - 3 * meterButtonWidth - 50, meterBottomHeight - 8);
    pnlTest->setGeometry(w - 3 * (meterButtonWidth + 10), 10, meterButtonWidth, meterButtonHeight);
    btnOK->setGeometry(w - 2 * (meterButtonWidth + 10), 10, meterButtonWidth, meterButtonHeight);
    btnCancel->setGeometry(w - meterButtonWidth - 10, 10, meterButtonWidth, meterButtonHeight);
    QDialog::resizeEvent(event);
}

void MeterImportWidget::reject() {
    // The model is told first, so that it already knows of the cancel when exec returns or a
    // running reading goes on.
    m_form->btnCancelClick();
    QDialog::reject();
}

// A typed port or a changed choice not yet validated counts.
void MeterImportWidget::takeFields() {
    // While the fields are read-only the model's port stands. The include choice is not read here,
    // as edtFresh passes it on by OnChange.
    if (!m_form->FieldsReadOnly()) m_form->SetPort(edtPort->AsInteger());
}

void MeterImportWidget::btnOKClick() {
    takeFields();
    try {
        m_form->btnOKClick();
    } catch (const std::exception& error) {
        // Qt cannot carry an exception through its event loop: report it as the program's hook
        // does, and leave the dialog in its stage.
        NotifyHandler::Message(error.what());
    }
    // Cancel during the reading has closed the dialog already.
    if (m_form->Closed()) {
        // After a cancel reject has already ended the dialog, and accept would overwrite its
        // result.
        if (!m_form->Cancelled()) QDialog::accept();
        return;
    }
    showModel();
}

void MeterImportWidget::pnlTestClick() {
    takeFields();
    m_form->pnlTestClick();
    showModel();
}

void MeterImportWidget::showDate() {
    const double day = m_form->Date();
    // With both bounds on the day itself the field cannot clamp it, so a date of 0 stays 0 even
    // when the model's minimum is later; the real bounds are set afterwards.
    edtDate->SetMin(day);
    edtDate->SetMax(day);
    edtDate->SetDate(day);
    edtDate->SetMin(m_form->DateMin());
    edtDate->SetMax(m_form->DateMax());
}

void MeterImportWidget::showModel() {
    Label1->setText(QString::fromStdString(m_form->Label()));
    {
        // The guards last to the end of this block, so the port, the include choice and the date
        // with its bounds are all written under them.
        const TEditPanel::LoadingGuard portGuard(*edtPort);
        edtPort->SetAsInteger(m_form->Port());
        const TEditPanel::LoadingGuard freshGuard(*edtFresh);
        edtFresh->SetItemIndex(m_form->Fresh() ? 1 : 0);
        const TEditPanel::LoadingGuard dateGuard(*edtDate);
        showDate();
    }
    edtPort->SetReadOnly(m_form->FieldsReadOnly());
    edtFresh->SetReadOnly(m_form->FieldsReadOnly());
    edtDate->SetReadOnly(m_form->DateReadOnly());
    // Both colours are set, so the field looks the same whether or not it is read-only.
    edtDate->SetFieldColor(m_form->DateColor());
    edtDate->SetReadOnlyColor(m_form->DateColor());
    m_arrowUp->setEnabled(m_form->ArrowsEnabled());
    m_arrowDown->setEnabled(m_form->ArrowsEnabled());
    lblFootNote->setVisible(m_form->FootNoteVisible());
    pnlTest->setVisible(m_form->TestVisible());
    btnOK->setText(QString::fromStdString(m_form->OKCaption()));
    btnOK->setEnabled(m_form->OKEnabled());
    // Refreshes can come many times while records are listed, so the flag lets the window grow
    // once: from 170 to 530 high, moved up by 180, with 360 left for the grid.
    if (m_form->Grown() && !m_isGrown) {
        m_isGrown = true;
        move(x(), y() - GridHeight / 2);
        resize(width(), height() + GridHeight);
    }
    FairReport1->setVisible(m_form->GridVisible());
}

}  // namespace verdane::meters
