/*
 * Shows the update window and lets m_model decide what it says and does. The model is given the
 * dialog itself, and through it can repaint, open a folder, close the window or end the program.
 * Each show runs the model's FormShow and then UpdateControls, which copies the model's public
 * fields into the controls; the Install button does the same after its handler. The function
 * registered in MainDialogs() runs the dialog and returns whether the program is to end.
 */
#include "screens/17-dialogs/qt/FrmUpdates2Dialog.h"

#include "screens/17-dialogs/CloudServices.h"
#include "shell/MainDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QString>
#include <QToolButton>
#include <QUrl>

namespace verdane {

namespace {

// Sizes in pixels. Install Now starts at 520 - 220 - 25 = 275 and ends at 385, and Later runs from
// 395 to 505, which leaves a gap of 10 and a right margin of 15.
constexpr int UpdatesClientWidth = 520;
constexpr int UpdatesClientHeight = 184;
constexpr int UpdatesHeaderHeight = 56;
constexpr int UpdatesCloseSize = 24;
constexpr int UpdatesButtonWidth = 110;
constexpr int UpdatesButtonHeight = 30;

// Resolves the colour before splitting it into channels, so the style sheet gets plain numbers:
// red 255, green 128 and blue 0 give rgb(255,128,0).
QString updatesRgb(TColor color) {
    const TColor rgb = ColorToRGB(color);
    return QStringLiteral("rgb(%1,%2,%3)")
        .arg(GetRValue(rgb))
        .arg(GetGValue(rgb))
        .arg(GetBValue(rgb));
}

// Called twice for the same spot, once per colour; UpdateControls shows the one that stands out
// against the header.
QToolButton* updatesCloseImage(QWidget* parent, const char* colour) {
    auto* image = new QToolButton(parent);
    image->setText(QStringLiteral("\u2715"));
    image->setAutoRaise(true);
    image->setFocusPolicy(Qt::NoFocus);
    image->setStyleSheet(QStringLiteral("QToolButton { color: %1; border: none; font-size: 16px; }")
                             .arg(QString::fromLatin1(colour)));
    image->setGeometry(UpdatesClientWidth - UpdatesCloseSize - 6, 4, UpdatesCloseSize,
                       UpdatesCloseSize);
    return image;
}

[[maybe_unused]] const bool updatesDialogRegistered = [] {
    MainDialogs().Updates = [](bool startingUp, TBrackelFiler* filer) {
        TCloudServices& services = CloudServices();
        if (startingUp) {
            // At start-up the window may have nothing to show, and false lets the program carry
            // on.
            if (!TfrmUpdates2::ShowsAtStartUp(services)) return false;
        } else {
            services.Updates().TouchStatus();
        }
        FrmUpdates2Dialog dialog(services, QApplication::activeWindow());
        // Both values must be set before exec(), because showing the window runs the model's
        // FormShow.
        dialog.Model().SetStartingUp(startingUp);
        dialog.Model().SetFiler(filer);
        dialog.exec();
        return dialog.EndsProgram();
    };
    return true;
}();

}  // namespace

FrmUpdates2Dialog::FrmUpdates2Dialog(TCloudServices& services, QWidget* parent)
    : QDialog(parent), m_model(services, *this) {
    setWindowTitle(QString::fromUtf8(TfrmUpdates2::Caption));
    // Without a frame there is no system close button, so the dialog draws its own.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(UpdatesClientWidth, UpdatesClientHeight);
    setObjectName(QStringLiteral("frmUpdates2"));
    // The selector names this dialog's object name, so the border and background are not applied
    // to other dialogs opened over it.
    setStyleSheet(
        QStringLiteral("QDialog#frmUpdates2 { background: white; border: 1px solid black; }"));
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(13);
    setFont(arial);

    pnlHeader = new QLabel(this);
    pnlHeader->setGeometry(1, 1, UpdatesClientWidth - 2, UpdatesHeaderHeight);
    pnlHeader->setIndent(14);
    imgClose = updatesCloseImage(this, "black");
    imgCloseWhite = updatesCloseImage(this, "white");
    imgCloseWhite->hide();

    pnlTop = new QLabel(this);
    pnlTop->setGeometry(15, UpdatesHeaderHeight + 10, UpdatesClientWidth - 30, 24);

    const int buttonTop = UpdatesHeaderHeight + 44;
    btnInstall = new QPushButton(QStringLiteral("Install Now"), this);
    btnInstall->setGeometry(UpdatesClientWidth - 2 * UpdatesButtonWidth - 25, buttonTop,
                            UpdatesButtonWidth, UpdatesButtonHeight);
    btnLater = new QPushButton(QStringLiteral("Later"), this);
    btnLater->setGeometry(UpdatesClientWidth - UpdatesButtonWidth - 15, buttonTop,
                          UpdatesButtonWidth, UpdatesButtonHeight);
    // Keeps Enter from starting an install or dismissing the window by accident.
    for (QPushButton* button : {btnInstall, btnLater}) button->setAutoDefault(false);

    cbxManual = new QCheckBox(QString::fromUtf8(TfrmUpdates2::ManualCaption), this);
    cbxManual->setGeometry(15, UpdatesClientHeight - 30, UpdatesClientWidth - 30, 22);

    // Lies below the visible area, at 194 in a window 184 high, and exists to hold the focus.
    // Enter or Space then presses a button that nothing is connected to.
    Button1 = new QPushButton(this);
    Button1->setGeometry(0, UpdatesClientHeight + 10, 10, 10);

    connect(btnInstall, &QPushButton::clicked, this, [this] {
        // The tick is copied first so that the model's handler sees the current choice.
        m_model.ManualChecked = cbxManual->isChecked();
        m_model.btnInstallClick();
        UpdateControls();
    });
    for (QAbstractButton* closer :
         {static_cast<QAbstractButton*>(btnLater), static_cast<QAbstractButton*>(imgClose),
          static_cast<QAbstractButton*>(imgCloseWhite)})
        connect(closer, &QAbstractButton::clicked, this, [this] { m_model.btnLaterClick(); });
}

void FrmUpdates2Dialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A parent of 1000 by 700 at the origin has its centre at (499, 349) and this dialog at (259,
    // 91), so it moves to (240, 258).
    if (parentWidget()) move(parentWidget()->window()->geometry().center() - rect().center());
    m_model.FormShow();
    UpdateControls();
    Button1->setFocus();
}

void FrmUpdates2Dialog::UpdateControls() {
    const TfrmUpdates2& model = m_model;
    QFont header = font();
    header.setPixelSize(16);
    header.setBold(model.HeaderWhite);
    pnlHeader->setFont(header);
    pnlHeader->setText(QString::fromStdString(model.HeaderCaption));
    // The highlight colour on the top and left and the shadow colour on the bottom and right make
    // the header look raised.
    pnlHeader->setStyleSheet(
        QStringLiteral("QLabel { background: %1; color: %2; border: 1px solid; "
                       "border-top-color: %3; border-left-color: %3; border-bottom-color: %4; "
                       "border-right-color: %4; }")
            .arg(updatesRgb(model.HeaderColor),
                 model.HeaderWhite ? QStringLiteral("white") : QStringLiteral("black"),
                 updatesRgb(model.HeaderHighlightColor), updatesRgb(model.HeaderShadowColor)));
    imgClose->setVisible(!model.HeaderWhite);
    imgCloseWhite->setVisible(model.HeaderWhite);
    // The close images overlap the header and must stay above it to be seen and clicked.
    imgClose->raise();
    imgCloseWhite->raise();
    QFont message = font();
    message.setBold(model.MessageBold);
    pnlTop->setFont(message);
    pnlTop->setText(QString::fromStdString(model.Message));
    btnInstall->setText(QString::fromStdString(model.InstallCaption));
    btnInstall->setEnabled(model.InstallEnabled);
    btnLater->setText(QString::fromStdString(model.LaterCaption));
    btnLater->setEnabled(model.LaterEnabled);
    cbxManual->setVisible(model.ManualVisible);
    cbxManual->setEnabled(model.ManualEnabled);
}

// Lets the window repaint while the model is busy. Waiting clicks are delivered too, so the
// controls are updated first and a button the model has disabled cannot be pressed.
void FrmUpdates2Dialog::ProcessMessages() {
    UpdateControls();
    QCoreApplication::processEvents();
}

bool FrmUpdates2Dialog::OpenFolder(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

void FrmUpdates2Dialog::Close() {
    reject();
}

// The flag is set before the dialog ends, since the caller reads it once exec() returns. An empty
// ProgramEnd function is skipped.
void FrmUpdates2Dialog::EndProgram() {
    m_endsProgram = true;
    reject();
    if (const auto& end = ProgramEnd()) end();
}

// Returns a reference, so the ending can be replaced; by default it leaves the application's event
// loop with code 0.
std::function<void()>& FrmUpdates2Dialog::ProgramEnd() {
    static std::function<void()> end = [] { QCoreApplication::exit(0); };
    return end;
}

}  // namespace verdane
