#include "shell/qt/WindowProgram.h"

#include "cloud/CloudData.h"
#include "cloud/CloudError.h"
#include "cloud/dialog/CloudDialog.h"
#include "cloud/forms/CloudRequestWait.h"
#include "cloud/forms/FrmCloudErrorWidget.h"
#include "cloud/forms/FrmCloudSyncDialogWidget.h"
#include "controls/QtPrinterDevice.h"
#include "controls/frmPleaseWait.h"
#include "farm/ActionLog.h"
#include "farm/ChangeTimer.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "farm/Question.h"
#include "farm/Warnings.h"
#include "platform/canvas/Color.h"
#include "platform/canvas/Picture.h"
#include "platform/notify/Notify.h"
#include "platform/notify/PendingEvents.h"
#include "platform/notify/PleaseWait.h"
#include "platform/notify/WaitCursor.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/MessageBoxTitle.h"
#include "platform/qt/QtNotify.h"
#include "platform/qt/QtPicture.h"
#include "platform/qt/QtSystemColors.h"
#include "platform/rtl/Scope.h"
#include "shell/CloudActivitySink.h"
#include "shell/MainRunning.h"
#include "shell/SecondSession.h"
#include "shell/qt/FVerdaneMainWindow.h"
#include "shell/qt/PermanentForms.h"
#include "shell/qt/SingleInstance.h"

#include <QCursor>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <exception>
#include <utility>

namespace verdane {

namespace {

constexpr const char* applicationTitleProperty = "verdaneApplicationTitle";
constexpr const char* startTitle = "Verdane Dairy Pro";
constexpr const char* messageBoxTitle = "Verdane Dairy";

class QtChangeTimer final : public ChangeTimer {
public:
    QtChangeTimer() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (m_onTimer) m_onTimer();
        });
    }
    bool Enabled() const override { return m_timer.isActive(); }
    void SetEnabled(bool enabled) override {
        if (enabled)
            m_timer.start();
        else
            m_timer.stop();
    }
    int Interval() const override { return m_timer.interval(); }
    void SetInterval(int milliseconds) override { m_timer.setInterval(milliseconds); }
    void SetOnTimer(TickEvent handler) override { m_onTimer = std::move(handler); }

private:
    QTimer m_timer;
    TickEvent m_onTimer;
};

QWidget* dialogParent() {
    return QApplication::activeWindow();
}

void showWarning(const std::string& text) {
    ShowMessageBox(QMessageBox::Warning, dialogParent(), messageBoxTitle,
                   QString::fromStdString(text), QMessageBox::Ok);
}

bool askQuestion(const std::string& text) {
    return ShowMessageBox(QMessageBox::Question, dialogParent(), messageBoxTitle,
                          QString::fromStdString(text),
                          QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

bool askTitledQuestion(const std::string& title, const std::string& text) {
    return ShowMessageBox(QMessageBox::Question, dialogParent(), QString::fromStdString(title),
                          QString::fromStdString(text),
                          QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

void showWaitCursor(bool busy) {
    if (busy)
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QApplication::restoreOverrideCursor();
}

// Ends the message loop once the main window has closed. A close the window refuses leaves it
// shown; the check waits until the close event has been handled. The close event's handler may
// run a loop of its own (the save question), in which the check finds the window still shown:
// the window's hiding, which follows an accepted close, checks again.
class MainWindowWatch : public QObject {
public:
    explicit MainWindowWatch(QWidget& window) : m_window(&window) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window &&
            (event->type() == QEvent::Close || event->type() == QEvent::Hide))
            QTimer::singleShot(0, this, [this] {
                if (m_window.isNull() || !m_window->isVisible()) QCoreApplication::exit(0);
            });
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_window;
};

}  // namespace

TVerdaneApplication::TVerdaneApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TVerdaneApplication::notify(QObject* receiver, QEvent* event) {
    return DeliverLogged([&] { return QApplication::notify(receiver, event); });
}

bool DeliverLogged(const std::function<bool()>& deliver) {
    try {
        return deliver();
    } catch (const std::exception& e) {
        if (TFarmData* root = FarmData())
            root->ActionLog().LogException(e, CrashReportDetails());
        else
            NotifyHandler::Message(e.what());
        return false;
    }
}

std::string ApplicationTitle() {
    const QCoreApplication* application = QCoreApplication::instance();
    if (!application) return {};
    return application->property(applicationTitleProperty).toString().toStdString();
}

void SetApplicationTitle(const std::string& title) {
    if (QCoreApplication* application = QCoreApplication::instance())
        application->setProperty(applicationTitleProperty, QString::fromStdString(title));
}

std::unique_ptr<ChangeTimer> MakeQtChangeTimer() {
    return std::make_unique<QtChangeTimer>();
}

int RunEntryBlock(QApplication& application, const WindowProgramStart& start) {
    // A session of the user that runs already is asked about before anything is shown.
    TSingleInstance instance(start.instanceName.empty() ? TSingleInstance::DefaultName()
                                                        : start.instanceName);
    const bool anotherRuns = instance.AnotherRuns();
    const auto ask = start.ask ? start.ask : [](const std::string& question) {
        return AskSecondSession(question);
    };
    if (!CheckSecondSession(anotherRuns, start.arguments, ask)) return 0;
    if (!anotherRuns) instance.Claim();

    SetApplicationTitle(startTitle);
    installFonts();
    const QtSystemColors systemColors;
    SetSystemColors(&systemColors);
    const QtNotify notify(messageBoxTitle);
    const WarningHandler warnings(showWarning);
    const QuestionHandler questions(askQuestion);
    const CloudDialogAskHandler cloudQuestions(askTitledQuestion);
    const WaitCursorHandler waitCursor(showWaitCursor);
    // The views count the uses of their pages in the current farm's cloud model.
    TCloudActivitySink cloudUses;
    const ActivitySinkScope countingUses(cloudUses);
    SetChangeTimerFactory(MakeQtChangeTimer);
    // What printing needs: the pictures of queued blocks and pages, and the system's printer
    // (without one, a PDF file).
    const PictureFactoryRegistration pictures(MakeQtPicture);
    CurrentQtPrinter();
    // The loop ends when the main window closes, not when some last window does.
    application.setQuitOnLastWindowClosed(false);

    int status = 0;
    {
        const FarmDataScope process;
        process.root().ActionLog().SetCloud(&process.root().Cloud());
        // While a cloud request runs, from the first showing on, the windows repaint and the
        // progress window's Later stops a download.
        const CloudSyncWindowPresenter* shownSyncWindow = nullptr;
        const CloudRequestWait requestWait(
            [&shownSyncWindow]() -> QWidget* {
                return shownSyncWindow ? shownSyncWindow->Window() : nullptr;
            },
            [&process]() -> const TfrmCloudSyncDialog* {
                return process.root().Cloud().SyncDialog();
            });
        // The window's first showing can already report a cloud error (no stored token).
        FrmCloudErrorWidget::Register(nullptr);
        // Exit in the start-up error form closes the main window, as File > Exit does, once the
        // loop runs: the form shows while the window is first being shown.
        QPointer<QWidget> shownWindow;
        QObject exitContext;
        SetCloudShutdownRequest([&shownWindow, &exitContext] {
            QTimer::singleShot(0, &exitContext, [&shownWindow] {
                if (!shownWindow.isNull()) shownWindow->close();
            });
        });
        const OnExit forgetShutdown([] { SetCloudShutdownRequest({}); });
        const std::unique_ptr<QWidget> mainWindow = start.createMainWindow();
        shownWindow = mainWindow.get();
        FrmCloudErrorWidget::Register(mainWindow.get());
        // Between the synchronisation's steps its progress window follows its state.
        CloudSyncWindowPresenter syncWindow(mainWindow.get());
        shownSyncWindow = &syncWindow;
        const OnExit forgetSyncWindow([&shownSyncWindow] { shownSyncWindow = nullptr; });
        const PendingEventsHandler syncEvents([&syncWindow, &process] {
            syncWindow.Follow(process.root().Cloud().SyncDialog());
            QApplication::processEvents();
        });
        TfrmPleaseWait pleaseWait(mainWindow.get());
        const std::unique_ptr<PleaseWaitHandler> progress = RegisterPleaseWait(pleaseWait);
        frmPrintPreview();
        frmLogo();
        MainWindowWatch watch(*mainWindow);
        status = QApplication::exec();
    }
    SetCloudErrorHandler({});
    SetChangeTimerFactory({});
    SetSystemColors(nullptr);
    return status;
}

int RunWindowProgram(char* programPath, const std::vector<std::string>& arguments,
                     const TConsoleParams& params) {
    int argc = 1;
    char* argv[] = {programPath, nullptr};
    TVerdaneApplication application(argc, argv);
    WindowProgramStart start;
    start.arguments = arguments;
    start.createMainWindow = [&]() -> std::unique_ptr<QWidget> {
        return ShowMainWindow(arguments, params);
    };
    return RunEntryBlock(application, start);
}

}  // namespace verdane
