/*
 * Puts a window around the bulk export's plain half, which holds the state and does the work. A
 * click goes through run, which copies the typed folders into m_model, calls the matching handler
 * and then has showModel write the whole state back to the controls. For file and folder choices,
 * closing and progress updates the plain half calls back through functions that the constructor
 * sets. The folder page and the grid share one rectangle, and the model's flags decide which is
 * visible.
 */
#include "overseer/forms/FrmOverseerBulkExportWidget.h"

#include "overseer/forms/FrameOverseerGridWidget.h"
#include "platform/notify/Notify.h"
#include "shell/FilerDialogs.h"
#include "shell/qt/QtFilerDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>

#include <exception>
#include <utility>

namespace verdane {

namespace {

// Initialising this flag at program start installs the factory that makes the window. Each call
// makes a new form owned by the returned pointer; if that pointer frees it first, Qt takes it off
// its parent's child list.
[[maybe_unused]] const bool overseerBulkExportFormRegistered = [] {
    MainDialogs().OverseerBulkExport = []() -> std::unique_ptr<TOverseerBulkExportForm> {
        return std::make_unique<FrmOverseerBulkExportWidget>(QApplication::activeWindow());
    };
    return true;
}();

QPushButton* bulkExportButton(const std::string& caption, QWidget* parent, int left, int width) {
    auto* button = new QPushButton(QString::fromStdString(caption), parent);
    // Push buttons in a QDialog are auto-default unless told otherwise, which would let the
    // focused one take the Enter key. Here the default button comes from the model's state in
    // showModel.
    button->setAutoDefault(false);
    button->setGeometry(left, 8, width, 25);
    return button;
}

}  // namespace

FrmOverseerBulkExportWidget::FrmOverseerBulkExportWidget(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromUtf8(TfrmOverseerBulkExport::Caption));
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(12);
    setFont(arial);

    // The widget refers to the grid inside m_model, which is why the destructor has to delete it
    // early.
    FGrid = new FrameOverseerGridWidget(m_model.Grid(), this);
    pnlSelect = new QWidget(this);
    Label2 = new QLabel(QStringLiteral("Verdane File Directory"), pnlSelect);
    Label2->setGeometry(16, 16, 400, 18);
    edtVdnDir = new QLineEdit(pnlSelect);
    edtVdnDir->setGeometry(16, 36, 520, 22);
    btnVdnDir = new QPushButton(QStringLiteral("..."), pnlSelect);
    btnVdnDir->setGeometry(540, 36, 28, 22);
    Label1 = new QLabel(QStringLiteral("Output File Directory"), pnlSelect);
    Label1->setGeometry(16, 72, 400, 18);
    edtOvpDir = new QLineEdit(pnlSelect);
    edtOvpDir->setGeometry(16, 92, 520, 22);
    btnOvpDir = new QPushButton(QStringLiteral("..."), pnlSelect);
    btnOvpDir->setGeometry(540, 92, 28, 22);
    edtShowDialogs = new QCheckBox(QStringLiteral("Pause for each farm"), pnlSelect);
    edtShowDialogs->setGeometry(16, 128, 300, 20);

    pnlBottom = new QWidget(this);
    btnLoad = bulkExportButton(m_model.btnLoad.Caption, pnlBottom, 8, 180);
    btnBack = bulkExportButton(m_model.btnBack.Caption, pnlBottom, 196, 90);
    btnNext = bulkExportButton(m_model.btnNext.Caption, pnlBottom, 292, 90);
    lblRows = new QLabel(pnlBottom);
    lblRows->setGeometry(392, 12, 120, 18);
    ProgressBar1 = new QProgressBar(pnlBottom);
    ProgressBar1->setGeometry(520, 10, 260, 20);

    // Returns the first chosen path, or an empty string when nothing was chosen.
    m_model.OpenDialog1 = [this] {
        TFileDialogOptions options;
        options.Filter = TfrmOverseerBulkExport::Filter;
        options.DefaultExt = TfrmOverseerBulkExport::DefaultExt;
        const std::vector<std::string> chosen = TQtFilerDialogs(this).Open(options);
        return chosen.empty() ? std::string() : chosen.front();
    };
    // Qt's folder dialog lets the user make new folders.
    m_model.SelectFolder = [this](const std::string& folder) {
        return QFileDialog::getExistingDirectory(this, QString(), QString::fromStdString(folder))
            .toStdString();
    };
    m_model.OnClose = [this] { accept(); };
    // Lets the plain half refresh the window in the middle of a long step. The state is shown
    // before events are processed, so the repaint has the new progress, and the Enabled flags
    // already decide which of Load, Back and Next can react to a click.
    m_model.ProcessMessages = [this] {
        showModel();
        QApplication::processEvents();
    };
    connect(btnLoad, &QPushButton::clicked, this,
            [this] { run(&TfrmOverseerBulkExport::btnLoadClick); });
    connect(btnBack, &QPushButton::clicked, this,
            [this] { run(&TfrmOverseerBulkExport::btnBackClick); });
    connect(btnNext, &QPushButton::clicked, this,
            [this] { run(&TfrmOverseerBulkExport::btnNextClick); });
    connect(btnVdnDir, &QPushButton::clicked, this,
            [this] { run(&TfrmOverseerBulkExport::btnVdnDirClick); });
    connect(btnOvpDir, &QPushButton::clicked, this,
            [this] { run(&TfrmOverseerBulkExport::btnOvpDirClick); });
    // Uses clicked, which only a user action emits; toggled would also fire when showModel calls
    // setChecked.
    connect(edtShowDialogs, &QCheckBox::clicked, this, [this](bool checked) {
        m_model.edtShowDialogs = checked;
        m_model.edtShowDialogsClick();
    });
    // The resize event lays out the panels: a height of 560 leaves 560 - 41 = 519 for the page
    // above the buttons.
    resize(ClientWidth, ClientHeight);
    showModel();
}

// Members are destroyed before the QDialog base, and the base is what deletes child widgets. Left
// to it, the grid's widget would outlive m_model. Deleting a child also removes it from its
// parent, so it is not deleted twice.
FrmOverseerBulkExportWidget::~FrmOverseerBulkExportWidget() {
    // The grid's widget goes while the plain grid it shows is still there.
    delete FGrid;
}

// Replaces the function set by the constructor; an empty result means no file was chosen.
void FrmOverseerBulkExportWidget::SetOpenDialog(std::function<std::string()> dialog) {
    m_model.OpenDialog1 = std::move(dialog);
}

void FrmOverseerBulkExportWidget::SetFolderDialog(
    std::function<std::string(const std::string& folder)> dialog) {
    m_model.SelectFolder = std::move(dialog);
}

// The copy also keeps the user's typing, since showModel writes the model's folders back into the
// edits. The state is shown after a failed step too, so the controls match whatever the handler
// had changed before it threw.
void FrmOverseerBulkExportWidget::run(void (TfrmOverseerBulkExport::*click)()) {
    // The typed folders reach the plain half before any step that reads them.
    m_model.edtVdnDir = edtVdnDir->text().toStdString();
    m_model.edtOvpDir = edtOvpDir->text().toStdString();
    try {
        (m_model.*click)();
    } catch (const std::exception& error) {
        // Qt cannot carry an exception through its event loop: report it as the program's hook
        // does.
        NotifyHandler::Message(error.what());
    }
    showModel();
}

void FrmOverseerBulkExportWidget::showModel() {
    setWindowTitle(QString::fromStdString(m_model.FormCaption));
    const auto show = [](QPushButton& button, const TBulkExportControl& state) {
        button.setText(QString::fromStdString(state.Caption));
        button.setEnabled(state.Enabled);
        button.setDefault(state.Default);
    };
    show(*btnLoad, m_model.btnLoad);
    show(*btnBack, m_model.btnBack);
    show(*btnNext, m_model.btnNext);
    lblRows->setText(QString::fromStdString(m_model.lblRows.Caption));
    lblRows->setVisible(m_model.lblRows.Visible);
    ProgressBar1->setVisible(m_model.ProgressBar1.Visible);
    // The maximum goes first because QProgressBar ignores a value outside its range: going from a
    // maximum of 10 to 40 with position 25, the 25 would be dropped if it were set first.
    ProgressBar1->setMaximum(m_model.ProgressBar1.Max);
    ProgressBar1->setValue(m_model.ProgressBar1.Position);
    pnlSelect->setVisible(m_model.pnlSelectVisible);
    FGrid->setVisible(m_model.GridVisible);
    edtVdnDir->setText(QString::fromStdString(m_model.edtVdnDir));
    edtOvpDir->setText(QString::fromStdString(m_model.edtOvpDir));
    edtShowDialogs->setChecked(m_model.edtShowDialogs);
}

void FrmOverseerBulkExportWidget::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window. Skipping them leaves the dialog where the user moved it.
    if (!event->spontaneous())
        if (const QWidget* owner = parentWidget()) {
            const QRect area = owner->window()->geometry();
            // For an owner at x 100 and 1200 wide, an 800 wide dialog goes to 100 + 400 / 2 = 300.
            move(area.x() + (area.width() - width()) / 2,
                 area.y() + (area.height() - height()) / 2);
        }
    QDialog::showEvent(event);
}

void FrmOverseerBulkExportWidget::resizeEvent(QResizeEvent* event) {
    const int w = event->size().width();
    const int h = event->size().height();
    FGrid->setGeometry(0, 0, w, h - BottomHeight);
    pnlSelect->setGeometry(0, 0, w, h - BottomHeight);
    pnlBottom->setGeometry(0, h - BottomHeight, w, BottomHeight);
    QDialog::resizeEvent(event);
}

}  // namespace verdane
