/*
 * Puts a window around the single-plan export, whose plain half m_model does the loading and
 * saving. A button click goes through run, which calls the handler, reports an exception and then
 * refreshes the buttons' enabled states. The plain half gets its file names and closes the window
 * through functions set in the constructor.
 */
#include "overseer/forms/FrmOverseerExportWidget.h"

#include "overseer/forms/FrameOverseerGridWidget.h"
#include "platform/notify/Notify.h"
#include "shell/FilerDialogs.h"
#include "shell/qt/QtFilerDialogs.h"

#include <QApplication>
#include <QFont>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>

#include <exception>
#include <utility>

namespace verdane {

namespace {

// Installs the factory at program start. The window active when the factory is called is only used
// for centring and does not become the parent.
[[maybe_unused]] const bool overseerExportFormRegistered = [] {
    MainDialogs().OverseerExport = []() -> std::unique_ptr<TOverseerExportForm> {
        return std::make_unique<FrmOverseerExportWidget>(QApplication::activeWindow());
    };
    return true;
}();

TFileDialogOptions overseerExportOptions() {
    TFileDialogOptions options;
    options.Filter = TfrmOverseerExport::Filter;
    options.DefaultExt = TfrmOverseerExport::DefaultExt;
    return options;
}

}  // namespace

// The window to centre on is held in a QPointer, which turns null if that window is destroyed
// while this form lives on.
FrmOverseerExportWidget::FrmOverseerExportWidget(QWidget* centreOn)
    : QDialog(nullptr), m_dialogs(std::make_unique<TQtFilerDialogs>(this)), m_centreOn(centreOn) {
    setWindowTitle(QString::fromUtf8(TfrmOverseerExport::Caption));
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(12);
    setFont(arial);

    FGrid = new FrameOverseerGridWidget(m_model.Grid(), this);
    pnlBottom = new QWidget(this);
    btnLoad = new QPushButton(QString::fromStdString(m_model.btnLoad.Caption), pnlBottom);
    btnSave = new QPushButton(QString::fromStdString(m_model.btnSave.Caption), pnlBottom);
    for (QPushButton* button : {btnLoad, btnSave}) {
        button->setAutoDefault(false);
        button->resize(180, 25);
    }
    btnLoad->move(8, 8);
    btnSave->move(196, 8);

    // Both functions look up m_dialogs when they are called, so a later SetFileDialogs takes
    // effect without setting them again.
    m_model.OpenDialog1 = [this] {
        const std::vector<std::string> chosen = m_dialogs->Open(overseerExportOptions());
        return chosen.empty() ? std::string() : chosen.front();
    };
    m_model.SaveDialog1 = [this] {
        TFileDialogOptions options = overseerExportOptions();
        options.OverwritePrompt = true;
        return m_dialogs->Save(options);
    };
    m_model.OnClose = [this] { accept(); };
    connect(btnLoad, &QPushButton::clicked, this,
            [this] { run(&TfrmOverseerExport::btnLoadClick); });
    connect(btnSave, &QPushButton::clicked, this,
            [this] { run(&TfrmOverseerExport::btnSaveClick); });
    resize(ClientWidth, ClientHeight);
    showButtons();
}

// Otherwise the QDialog base would delete this child only after m_model, and the grid inside it,
// had been destroyed.
FrmOverseerExportWidget::~FrmOverseerExportWidget() {
    // The grid's widget goes while the plain grid it shows is still there.
    delete FGrid;
}

// Takes ownership and frees the previous dialogs. The pointer must not be null, as Load and Save
// use it without a check.
void FrmOverseerExportWidget::SetFileDialogs(std::unique_ptr<TFilerDialogs> dialogs) {
    m_dialogs = std::move(dialogs);
}

void FrmOverseerExportWidget::run(void (TfrmOverseerExport::*click)()) {
    try {
        (m_model.*click)();
    } catch (const std::exception& error) {
        // Qt cannot carry an exception through its event loop: report it as the program's hook
        // does.
        NotifyHandler::Message(error.what());
    }
    showButtons();
}

// Captions are set once in the constructor, so only the enabled states need refreshing.
void FrmOverseerExportWidget::showButtons() {
    btnLoad->setEnabled(m_model.btnLoad.Enabled);
    btnSave->setEnabled(m_model.btnSave.Enabled);
}

void FrmOverseerExportWidget::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        if (const QWidget* owner = m_centreOn.data()) {
            const QRect area = owner->window()->geometry();
            move(area.x() + (area.width() - width()) / 2,
                 area.y() + (area.height() - height()) / 2);
        }
    QDialog::showEvent(event);
}

void FrmOverseerExportWidget::resizeEvent(QResizeEvent* event) {
    const int w = event->size().width();
    const int h = event->size().height();
    // At 800 by 560 the grid gets a height of 519 and the bottom panel the last 41.
    FGrid->setGeometry(0, 0, w, h - BottomHeight);
    pnlBottom->setGeometry(0, h - BottomHeight, w, BottomHeight);
    QDialog::resizeEvent(event);
}

}  // namespace verdane
