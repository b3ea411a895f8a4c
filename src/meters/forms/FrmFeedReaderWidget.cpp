/*
 * Puts the feed-reader model behind a dialog whose one main button works in two stages: first it
 * reads the chosen session, then it finishes the import and closes. Handlers pass a file choice, a
 * date or a click to the model, and showModel then copies the model's state back into the
 * controls. Apart from whether it has grown, the window holds no import state of its own. The grid
 * widget works on the model's own grid, which fixes the order of teardown. The caller learns the
 * outcome from the model once exec has returned.
 */
#include "meters/forms/FrmFeedReaderWidget.h"

#include "controls/DatePanel.h"
#include "controls/ListPanel.h"
#include "controls/ReportGridWidget.h"
#include "platform/notify/Notify.h"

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

constexpr int feedReaderClientWidth = 480;
// Before Go the window is 96 + 44 = 140 high, so the two panels meet and the grid has no height;
// grown by 360 it is 500 high and the grid gets the whole 360.
constexpr int feedReaderTopHeight = 96;
constexpr int feedReaderBottomHeight = 44;
constexpr int feedReaderButtonWidth = 75;
constexpr int feedReaderButtonHeight = 25;

QPushButton* feedReaderButton(const char* caption, QWidget* parent) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    // Enter belongs to the fields and the grid's lists; it must not apply the file by accident.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

FrmFeedReaderWidget::FrmFeedReaderWidget(TPlan& plan, std::string appRoot, QWidget* parent)
    : QDialog(parent), m_model(std::move(appRoot)) {
    m_model.SetPlan(&plan);
    setWindowTitle(QString::fromUtf8(TfrmFeedReader::Caption));
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(12);
    setFont(arial);

    pnlTop = new QWidget(this);
    Label1 = new QLabel(pnlTop);
    Label1->setGeometry(10, 8, feedReaderClientWidth - 20, 18);
    edtFile = new TListPanel(pnlTop);
    edtFile->SetCaption("Session");
    edtFile->setGeometry(10, 34, 350, 21);
    edtFile->SetFieldWidth(220);
    edtDate = new TDatePanel(pnlTop);
    edtDate->SetCaption("Date of Measurement");
    edtDate->setGeometry(10, 62, 250, 21);
    edtDate->SetFieldWidth(120);

    FairReport1 = new ReportGridWidget(m_model.Grid(), this);
    FairReport1->hide();

    pnlBottom = new QWidget(this);
    lblFootNote = new QLabel(QString::fromUtf8(TfrmFeedReader::FootNote), pnlBottom);
    lblFootNote->setWordWrap(true);
    // The note ends 10 short of Go: 480 - 150 - 40 = 290 wide from x 10 reaches 300, and Go starts
    // at 480 - 170 = 310.
    lblFootNote->setGeometry(10, 4, feedReaderClientWidth - 2 * feedReaderButtonWidth - 40,
                             feedReaderBottomHeight - 8);
    btnOK = feedReaderButton("Go", pnlBottom);
    btnCancel = feedReaderButton("Cancel", pnlBottom);

    // Hooked up after the captions and sizes are set, so that building the fields does not reach
    // the model through these handlers.
    edtFile->OnChange = [this](TEditPanel&) {
        m_model.ChooseFile(edtFile->ItemIndex());
        showModel();
    };
    edtDate->OnValidate = [this](TEditPanel&) {
        m_model.EnterDate(edtDate->DateInt());
        showModel();
    };
    m_model.OnChange = [this] { showModel(); };
    QObject::connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    QObject::connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });

    // The form without the grid's height; Go adds it.
    resize(feedReaderClientWidth, feedReaderTopHeight + feedReaderBottomHeight);
    showModel();
}

// The grid widget hands the model's grid back before the model goes.
FrmFeedReaderWidget::~FrmFeedReaderWidget() {
    // The callback is cut first so that the model cannot call into a window being torn down. The
    // grid widget is deleted by hand because Qt deletes children in the base destructor, which
    // runs after m_model is gone.
    m_model.OnChange = nullptr;
    delete FairReport1;
    FairReport1 = nullptr;
}

void FrmFeedReaderWidget::showEvent(QShowEvent* event) {
    // A spontaneous show comes from the window system, such as a restore after minimizing; it must
    // not start the model's form again or move the window.
    if (!event->spontaneous()) {
        m_model.FormShow();
        // Read after FormShow, so that the list and its index are those the model holds once it
        // has started.
        edtFile->SetItems(m_model.Files());
        edtFile->SetItemIndex(m_model.FileIndex());
        showModel();
        if (const QWidget* owner = parentWidget()) {
            const QRect area = owner->window()->geometry();
            move(area.x() + (area.width() - width()) / 2,
                 area.y() + (area.height() - height()) / 2);
        }
    }
    QDialog::showEvent(event);
}

void FrmFeedReaderWidget::resizeEvent(QResizeEvent* event) {
    const int w = width();
    const int h = height();
    pnlTop->setGeometry(0, 0, w, feedReaderTopHeight);
    pnlBottom->setGeometry(0, h - feedReaderBottomHeight, w, feedReaderBottomHeight);
    FairReport1->setGeometry(0, feedReaderTopHeight, w,
                             std::max(0, h - feedReaderTopHeight - feedReaderBottomHeight));
    btnOK->setGeometry(w - 2 * (feedReaderButtonWidth + 10), 10, feedReaderButtonWidth,
                       feedReaderButtonHeight);
    btnCancel->setGeometry(w - feedReaderButtonWidth - 10, 10, feedReaderButtonWidth,
                           feedReaderButtonHeight);
    QDialog::resizeEvent(event);
}

void FrmFeedReaderWidget::reject() {
    m_model.btnCancelClick();
    QDialog::reject();
}

void FrmFeedReaderWidget::btnOKClick() {
    // Taken before the click, because a Go that succeeds may change Done and would then look like
    // the closing click.
    const bool isGo = !m_model.Done();
    try {
        m_model.btnOKClick();
    } catch (const std::exception& error) {
        // Qt cannot carry an exception through its event loop: report it as the program's hook
        // does, and leave the dialog in its stage.
        NotifyHandler::Message(error.what());
    }
    // Reached after a failed Go as well, since the exception ended in the handler above.
    if (isGo) grow();
    showModel();
    if (m_model.Closed()) QDialog::accept();
}

void FrmFeedReaderWidget::grow() {
    // Once: a Go that read nothing leaves the room made for the grid.
    if (m_isGrown) return;
    m_isGrown = true;
    // Up by 180 and taller by 360 keeps the middle of the window where it was.
    move(x(), y() - GridHeight / 2);
    resize(width(), height() + GridHeight);
}

void FrmFeedReaderWidget::showDate() {
    const double day = m_model.Date();
    // Both bounds are first closed on the day itself, so the field has nothing to clamp: a date of
    // 0 would otherwise be pulled up to a later minimum. The model's real bounds follow once the
    // date is in.
    edtDate->SetMin(day);
    edtDate->SetMax(day);
    edtDate->SetDate(day);
    edtDate->SetMin(m_model.DateMin());
    edtDate->SetMax(m_model.DateMax());
}

void FrmFeedReaderWidget::showModel() {
    Label1->setText(QString::fromStdString(m_model.Label()));
    // Written when the two differ, so a refresh started by the user's own choice leaves the list
    // alone.
    if (edtFile->ItemIndex() != m_model.FileIndex()) edtFile->SetItemIndex(m_model.FileIndex());
    showDate();
    FairReport1->setVisible(m_model.GridVisible());
    lblFootNote->setVisible(m_model.FootNoteVisible());
    btnOK->setText(QString::fromStdString(m_model.OKCaption()));
    btnOK->setEnabled(m_model.OKEnabled());
}

bool ShowFeedReaderImport(TPlan& plan, QWidget* parent, const std::string& appRoot) {
    FrmFeedReaderWidget dialog(plan, appRoot, parent);
    dialog.exec();
    // The result of exec is not used; the model knows how the import ended and lives as long as
    // the dialog does.
    return !dialog.Model().Cancelled();
}

}  // namespace verdane::meters
