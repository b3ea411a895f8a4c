/*
 * Shows the steps of a CSV cover import as a dialog, while the state of the import lives in the
 * TfrmCSVCovers model. Each click or validated field goes to the model, and showModel then copies
 * the model's whole state back to the controls, so no control decides by itself what is visible or
 * enabled. The model reports its own changes through OnChange, which leads to the same refresh.
 * The two grids belong to the model and are only displayed here, which fixes the order of
 * destruction.
 */
#include "meters/forms/FrmCSVCoversWidget.h"

#include "controls/DatePanel.h"
#include "controls/ListPanel.h"
#include "controls/ReportGridWidget.h"
#include "platform/notify/Notify.h"

#include <QFileDialog>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>

#include <algorithm>
#include <exception>
#include <utility>

namespace verdane::meters {

namespace {

constexpr int csvCoversTopHeight = 100;
constexpr int csvCoversBottomHeight = 44;
constexpr int csvCoversButtonWidth = 90;
constexpr int csvCoversButtonHeight = 25;

QPushButton* csvCoversButton(const char* caption, QWidget* parent) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // whichever has the focus. This leaves Enter to the one default button, btnOK.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

FrmCSVCoversWidget::FrmCSVCoversWidget(TPlan& plan, QWidget* parent)
    : FrmCSVCoversWidget(std::make_unique<TfrmCSVCovers>(), plan, parent) {}

// Takes any model derived from TfrmCSVCovers. The plan is set before build, which ends by reading
// the model.
FrmCSVCoversWidget::FrmCSVCoversWidget(std::unique_ptr<TfrmCSVCovers> model, TPlan& plan,
                                       QWidget* parent)
    : QDialog(parent), m_model(std::move(model)) {
    m_model->SetPlan(&plan);
    build();
}

void FrmCSVCoversWidget::build() {
    setWindowTitle(QString::fromUtf8(TfrmCSVCovers::Caption));
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(12);
    setFont(arial);

    pnlTop = new QWidget(this);
    lblSelect = new QLabel(pnlTop);
    lblSelect->setGeometry(10, 8, TfrmCSVCovers::ClientWidth - 20, 18);
    lblIntro = new QLabel(QString::fromUtf8(TfrmCSVCovers::IntroText), pnlTop);
    lblIntro->setGeometry(10, 30, TfrmCSVCovers::ClientWidth - 20, 18);
    edtChooseDate = new TListPanel(pnlTop);
    edtChooseDate->setGeometry(10, 64, 230, 21);
    edtChooseDate->SetFieldWidth(200);
    // The order matters: item 0 is the fixed date and item 1 the date from the file, and showModel
    // picks the item by the same numbers.
    edtChooseDate->SetItems({TfrmCSVCovers::FixedDateItem, TfrmCSVCovers::FileDateItem});
    edtChooseDate->SetItemIndex(0);
    edtDate = new TDatePanel(pnlTop);
    edtDate->setGeometry(250, 64, 150, 21);
    edtDate->SetFieldWidth(120);

    rptFields = new ReportGridWidget(m_model->rptFields(), this);
    rptRecords = new ReportGridWidget(m_model->rptRecords(), this);
    rptRecords->hide();

    btnFormat = csvCoversButton("Show in Columns", this);
    btnOK = csvCoversButton("Next >", this);
    btnOK->setDefault(true);
    btnCancel = csvCoversButton("Cancel", this);
    pnlTest = new QLabel(QStringLiteral("Test"), this);
    pnlTest->hide();

    OpenDialog1 = new QFileDialog(this, QStringLiteral("Select a CSV file:"));
    OpenDialog1->setNameFilters(
        {QStringLiteral("CSV files (*.csv)"), QStringLiteral("All files (*)")});
    OpenDialog1->setFileMode(QFileDialog::ExistingFile);
    OpenDialog1->setOption(QFileDialog::DontUseNativeDialog, true);

    edtChooseDate->OnValidate = [this](TEditPanel&) {
        m_model->edtChooseDateValidate(edtChooseDate->ItemIndex());
        showModel();
    };
    edtDate->OnValidate = [this](TEditPanel&) {
        m_model->edtDateValidate(edtDate->DateInt());
        showModel();
    };
    m_model->OnChange = [this] { showModel(); };
    QObject::connect(btnFormat, &QPushButton::clicked, this, [this] {
        m_model->btnFormatClick();
        showModel();
    });
    QObject::connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    QObject::connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });

    resize(TfrmCSVCovers::ClientWidth, TfrmCSVCovers::ClientHeight);
    // Last, because it touches all the controls created above.
    showModel();
}

// The grid widgets hand the model's grids back before the model goes.
FrmCSVCoversWidget::~FrmCSVCoversWidget() {
    // Cleared first, so that a change raised during the deletions cannot refresh a grid widget
    // that is already gone.
    m_model->OnChange = nullptr;
    // Left to Qt, the child widgets would be deleted by the base destructor, after the member
    // holding the model had gone.
    delete rptFields;
    rptFields = nullptr;
    delete rptRecords;
    rptRecords = nullptr;
}

// False when the user cancels or picks nothing; otherwise the model's own answer for the file.
bool FrmCSVCoversWidget::LoadFile() {
    if (OpenDialog1->exec() != QDialog::Accepted) return false;
    const QStringList files = OpenDialog1->selectedFiles();
    if (files.isEmpty()) return false;
    return m_model->LoadFile(files.front().toStdString());
}

void FrmCSVCoversWidget::showEvent(QShowEvent* event) {
    // A spontaneous show comes from the window system, for instance on restoring a minimised
    // window. Skipping it keeps FormShow from running again in the middle of an import.
    if (!event->spontaneous()) {
        m_model->FormShow();
        showModel();
        if (const QWidget* owner = parentWidget()) {
            const QRect area = owner->window()->geometry();
            // Centres the dialog over the owner's window: with the owner at x 100 and 1000 wide, a
            // dialog 600 wide goes to x 300.
            move(area.x() + (area.width() - width()) / 2,
                 area.y() + (area.height() - height()) / 2);
        }
    }
    QDialog::showEvent(event);
}

void FrmCSVCoversWidget::resizeEvent(QResizeEvent* event) {
    layOut();
    QDialog::resizeEvent(event);
}

void FrmCSVCoversWidget::layOut() {
    const int w = width();
    const int h = height();
    // The model sets the height of the top panel for its step; 100 applies while it gives none.
    const int top = m_model->TopHeight() > 0 ? m_model->TopHeight() : csvCoversTopHeight;
    pnlTop->setGeometry(0, 0, w, top);
    // Both grids get this rectangle, and the model's flags decide which is seen. The height stops
    // at 0 when the window is too low for the panels.
    const QRect client(0, top, w, std::max(0, h - top - csvCoversBottomHeight));
    rptFields->setGeometry(client);
    rptRecords->setGeometry(client);
    const int y = h - csvCoversBottomHeight + 10;
    btnFormat->setGeometry(10, y, csvCoversButtonWidth + 20, csvCoversButtonHeight);
    // Placed from the right edge: in a width of 800 this button starts at 600 and Cancel at 700,
    // each with 10 pixels to its right.
    btnOK->setGeometry(w - 2 * (csvCoversButtonWidth + 10), y, csvCoversButtonWidth,
                       csvCoversButtonHeight);
    btnCancel->setGeometry(w - csvCoversButtonWidth - 10, y, csvCoversButtonWidth,
                           csvCoversButtonHeight);
}

// Escape and the window's close button arrive here as well as Cancel, so the model hears of each
// way of abandoning the dialog.
void FrmCSVCoversWidget::reject() {
    m_model->btnCancelClick();
    QDialog::reject();
}

void FrmCSVCoversWidget::btnOKClick() {
    if (!btnOK->isEnabled()) return;
    try {
        m_model->btnOKClick();
    } catch (const std::exception& error) {
        // Qt cannot carry an exception through its event loop: report it, and leave the dialog
        // in its step.
        NotifyHandler::Message(error.what());
    }
    showModel();
    // An intermediate step leaves the model open and the dialog on screen; only a closed model
    // ends it as accepted.
    if (m_model->Closed()) QDialog::accept();
}

void FrmCSVCoversWidget::showModel() {
    const TfrmCSVCovers& model = *m_model;
    lblSelect->setText(QString::fromStdString(model.lblSelect()));
    lblIntro->setVisible(model.IntroVisible());
    edtChooseDate->setVisible(model.DateControlsVisible());
    if (model.DateControlsVisible()) {
        const int choice = model.FixedDate() ? 0 : 1;
        if (edtChooseDate->ItemIndex() != choice) edtChooseDate->SetItemIndex(choice);
    }
    edtDate->setVisible(model.DateFieldVisible());
    const double day = model.Date();
    // Both limits are first set to the day itself, so that SetDate meets no limit left from an
    // earlier state. The model's real range follows once the date is in place.
    edtDate->SetMin(day);
    edtDate->SetMax(day);
    edtDate->SetDate(day);
    edtDate->SetMin(model.DateMin());
    edtDate->SetMax(model.DateMax());
    rptFields->setVisible(model.FieldsVisible());
    rptRecords->setVisible(model.RecordsVisible());
    btnFormat->setVisible(model.FieldsVisible());
    btnFormat->setText(QString::fromStdString(model.FormatCaption()));
    btnOK->setText(QString::fromStdString(model.OKCaption()));
    btnOK->setEnabled(model.OKEnabled());
    // Repeated on each refresh, since the top panel's height can change with the step.
    layOut();
}

// The model is built in the argument so that it has its event before the base constructor first
// shows it.
FrmCoverCSVWidget::FrmCoverCSVWidget(TPlan& plan, TCoverPointB& event, QWidget* parent)
    : FrmCSVCoversWidget(
          [&event] {
              auto model = std::make_unique<TfrmCoverCSV>();
              model->SetEvent(&event);
              return model;
          }(),
          plan, parent) {}

}  // namespace verdane::meters
