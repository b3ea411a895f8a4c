#include "shell/qt/WindowProgram.h"

#include "../../farm/FarmTestSupport.h"
#include "../../platform/ScratchFolder.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudData.h"
#include "cloud/forms/FrmCloudErrorWidget.h"
#include "controls/PanelButtonWidget.h"
#include "controls/PrintPreview.h"
#include "controls/model/PanelButton.h"
#include "farm/ActionLog.h"
#include "farm/ChangeTimer.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "farm/Question.h"
#include "farm/Warnings.h"
#include "platform/canvas/Picture.h"
#include "platform/folders/Executable.h"
#include "platform/notify/Notify.h"
#include "platform/notify/PleaseWait.h"
#include "platform/rtl/Error.h"
#include "shell/SecondSession.h"
#include "shell/qt/PermanentForms.h"
#include "shell/qt/SingleInstance.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace verdane::test {
namespace {

using verdane::testing::EnvironmentGuard;
using verdane::testing::ScratchFolder;

// Presses a button of the next message box once it shows.
void answerNextBox(QMessageBox::StandardButton button, std::string* text) {
    auto* poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, button, text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        poll->stop();
        poll->deleteLater();
        if (text) *text = box->text().toStdString();
        box->button(button)->click();
    });
    poll->start();
}

// The user's folders in a scratch home, so that the action log and settings stay in it, and an
// instance name of this process's own, so that a real session is never disturbed.
class WindowProgramTest : public ::testing::Test {
protected:
    WindowProgramTest()
        : m_home("HOME", m_folder / "home"),
          m_config("XDG_CONFIG_HOME", m_folder / "home/config"),
          m_data("XDG_DATA_HOME", m_folder / "home/data"),
          m_executable(m_folder.makeFolder("exe") + "/VerdaneDairy", {8, 0, 2, 11}) {
        m_folder.makeFolder("home/config");
        m_start.instanceName = "VerdaneDairyTest-" + std::to_string(getpid()) + "-window";
    }

    // A stand-in for the main window: shown, it runs `during` once the loop runs, then closes.
    void mainWindowRuns(std::function<void(QWidget&)> during) {
        m_start.createMainWindow = [this, during = std::move(during)] {
            ++m_windowsMade;
            auto window = std::make_unique<QWidget>();
            window->resize(200, 100);
            window->show();
            QWidget* shown = window.get();
            QTimer::singleShot(0, shown, [shown, during] {
                if (during) during(*shown);
                shown->close();
            });
            return window;
        };
    }

    ScratchFolder m_folder;
    EnvironmentGuard m_home;
    EnvironmentGuard m_config;
    EnvironmentGuard m_data;
    ExecutableOverride m_executable;
    ScratchSettings m_settings;
    WindowProgramStart m_start;
    int m_windowsMade = 0;
};

TEST_F(WindowProgramTest, ASecondStartAsksWhenItWouldOpenAWindow) {
    TSingleInstance running(m_start.instanceName);
    ASSERT_TRUE(running.Claim());
    struct Row {
        const char* name;
        std::vector<std::string> arguments;
        std::optional<bool> answer;  // none: nothing may be asked
        bool readOnly;
        int windows;
    };
    const Row rows[] = {
        {"no arguments, OK", {}, true, true, 1},
        {"one farm file, OK", {"/farms/a.vdnd"}, true, true, 1},
        {"no arguments, Cancel", {}, false, false, 0},
        {"two arguments", {"a.vdnd", "b.txt"}, std::nullopt, false, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetReadOnlySession(false);
        m_windowsMade = 0;
        std::vector<std::string> asked;
        m_start.arguments = row.arguments;
        m_start.ask = [&](const std::string& question) {
            asked.push_back(question);
            return row.answer.value_or(true);
        };
        mainWindowRuns({});
        EXPECT_EQ(RunEntryBlock(*qApp, m_start), 0);
        EXPECT_EQ(asked, row.answer ? std::vector<std::string>{SecondSessionQuestion}
                                    : std::vector<std::string>{});
        EXPECT_EQ(ReadOnlySession(), row.readOnly);
        EXPECT_EQ(m_windowsMade, row.windows);
    }
}

// A first session asks nothing and is found by the next start until its window has closed.
TEST_F(WindowProgramTest, AFirstSessionMarksItselfWhileItsWindowRuns) {
    bool asked = false;
    m_start.ask = [&](const std::string&) { return asked = true; };
    std::optional<bool> foundWhileRunning;
    mainWindowRuns(
        [&](QWidget&) { foundWhileRunning = TSingleInstance(m_start.instanceName).AnotherRuns(); });
    EXPECT_EQ(RunEntryBlock(*qApp, m_start), 0);
    EXPECT_FALSE(asked);
    EXPECT_FALSE(ReadOnlySession());
    EXPECT_EQ(foundWhileRunning, true);
    EXPECT_FALSE(TSingleInstance(m_start.instanceName).AnotherRuns());
}

// While the window runs: the title, the process root with its action log attached to its cloud
// state and a change timer that ticks in the loop, and warnings and questions as message boxes.
TEST_F(WindowProgramTest, TheWindowRunsOverTheRootAndTheWindowsHandlers) {
    std::string title;
    bool rootAttached = false;
    bool ticked = false;
    std::string warningShown;
    std::vector<bool> answers;
    mainWindowRuns([&](QWidget&) {
        title = ApplicationTitle();
        TFarmData* root = FarmData();
        if (!root) return;
        rootAttached = root->ActionLog().Cloud() == &root->Cloud();
        answerNextBox(QMessageBox::Ok, &warningShown);
        WarningHandler::Warn("The block has no pasture type.");
        answerNextBox(QMessageBox::Ok, nullptr);
        answers.push_back(QuestionHandler::Confirm("Rename it?"));
        answerNextBox(QMessageBox::Cancel, nullptr);
        answers.push_back(QuestionHandler::Confirm("Rename it?"));
        root->SetOnChange([&](TFarmData&) { ticked = true; });
        root->Change();
        QElapsedTimer waited;
        waited.start();
        while (!ticked && waited.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        root->SetOnChange({});
    });
    EXPECT_EQ(RunEntryBlock(*qApp, m_start), 0);
    EXPECT_EQ(title, "Verdane Dairy Pro");
    EXPECT_TRUE(rootAttached);
    EXPECT_EQ(warningShown, "The block has no pasture type.");
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_TRUE(ticked);
    EXPECT_EQ(FarmData(), nullptr);
}

// A refused close keeps the loop running; the next close ends it.
TEST_F(WindowProgramTest, TheLoopEndsWhenTheMainWindowHasClosed) {
    // Refuses the first close and closes again a little later, which only a running loop does.
    class RefusesOnce : public QWidget {
    public:
        explicit RefusesOnce(bool& closedAgain) : m_closedAgain(closedAgain) {}

    protected:
        void closeEvent(QCloseEvent* event) override {
            if (m_refused) return;
            m_refused = true;
            event->ignore();
            QTimer::singleShot(50, this, [this] {
                m_closedAgain = true;
                close();
            });
        }

    private:
        bool& m_closedAgain;
        bool m_refused = false;
    };
    bool closedAgain = false;
    m_start.createMainWindow = [&] {
        auto window = std::make_unique<RefusesOnce>(closedAgain);
        window->show();
        QWidget* shown = window.get();
        QTimer::singleShot(0, shown, [shown] { shown->close(); });
        return std::unique_ptr<QWidget>(std::move(window));
    };
    EXPECT_EQ(RunEntryBlock(*qApp, m_start), 0);
    EXPECT_TRUE(closedAgain);
}

// A close whose handler runs a loop of its own before it accepts (the save question answered)
// ends the program as any other close does.
TEST_F(WindowProgramTest, ACloseThatAsksFirstEndsTheLoop) {
    class AsksFirst : public QWidget {
    protected:
        void closeEvent(QCloseEvent* event) override {
            QEventLoop question;
            QTimer::singleShot(50, &question, &QEventLoop::quit);
            question.exec();
            event->accept();
        }
    };
    m_start.createMainWindow = [] {
        auto window = std::make_unique<AsksFirst>();
        window->show();
        QWidget* shown = window.get();
        QTimer::singleShot(0, shown, [shown] { shown->close(); });
        return std::unique_ptr<QWidget>(std::move(window));
    };
    // Ends a loop that the close failed to end, with a status the test tells apart.
    bool stuck = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        stuck = true;
        QCoreApplication::exit(3);
    });
    watchdog.start(5000);
    EXPECT_EQ(RunEntryBlock(*qApp, m_start), 0);
    EXPECT_FALSE(stuck) << "the loop ran on after the window had closed";
}

// Exit in the start-up error form, which shows while the window is first being shown, closes the
// window once the loop runs, and the program ends; Continue leaves it running.
TEST_F(WindowProgramTest, ExitInTheStartUpErrorFormEndsTheProgram) {
    class NotesClose : public QWidget {
    public:
        explicit NotesClose(int& closes) : m_closes(closes) {}

    protected:
        void closeEvent(QCloseEvent* event) override {
            ++m_closes;
            event->accept();
        }

    private:
        int& m_closes;
    };
    for (const bool isExit : {true, false}) {
        SCOPED_TRACE(isExit ? "Exit" : "Continue");
        int closes = 0;
        bool isFormShown = false;
        bool isShownAfterContinue = false;
        m_start.createMainWindow = [&] {
            auto window = std::make_unique<NotesClose>(closes);
            // Presses Exit or Continue of the error form once it shows.
            auto* poll = new QTimer(qApp);
            poll->setInterval(10);
            QObject::connect(poll, &QTimer::timeout, [poll, isExit, &isFormShown] {
                auto* form = dynamic_cast<FrmCloudErrorWidget*>(QApplication::activeModalWidget());
                if (!form) return;
                poll->stop();
                poll->deleteLater();
                isFormShown = true;
                PanelButtonWidget& button = isExit ? form->ExitButton() : form->OKButton();
                button.Button().OnClick(button.Button());
            });
            poll->start();
            window->show();
            FarmData()->Cloud().Connect().DisplayStartupErrorMessage();
            QWidget* shown = window.get();
            // After Continue the window runs on until it is closed.
            if (!isExit)
                QTimer::singleShot(300, shown, [shown, &closes, &isShownAfterContinue] {
                    isShownAfterContinue = closes == 0 && shown->isVisible();
                    shown->close();
                });
            return std::unique_ptr<QWidget>(std::move(window));
        };
        bool stuck = false;
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            stuck = true;
            QCoreApplication::exit(3);
        });
        watchdog.start(5000);
        EXPECT_EQ(RunEntryBlock(*qApp, m_start), 0);
        EXPECT_TRUE(isFormShown);
        EXPECT_FALSE(stuck) << "the program ran on after Exit";
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(isShownAfterContinue, !isExit);
    }
}

// The window program has what printing needs: the pictures of queued blocks, and a printer, so
// that the preview opens even where no printer is installed.
TEST_F(WindowProgramTest, ThePrintPreviewOpensInTheWindowProgram) {
    bool pictured = false;
    bool previewShown = false;
    std::string failure;
    mainWindowRuns([&](QWidget&) {
        try {
            pictured = CreatePicture() != nullptr;
            ShowPrintPreview();
            previewShown = frmPrintPreview().isVisible();
            frmPrintPreview().close();
        } catch (const std::exception& e) {
            failure = e.what();
        }
    });
    EXPECT_EQ(RunEntryBlock(*qApp, m_start), 0);
    EXPECT_EQ(failure, "");
    EXPECT_TRUE(pictured);
    EXPECT_TRUE(previewShown);
}

// The exception hook: what a handler raises is logged and shown, and the loop goes on.
TEST_F(WindowProgramTest, AnExceptionFromAHandlerIsLoggedAndShown) {
    std::vector<std::string> shown;
    const NotifyHandler messages([&](const std::string& text) { shown.push_back(text); }, [] {});
    const auto raises = []() -> bool { throw Error("Unable to open this file (5999)"); };
    EXPECT_FALSE(DeliverLogged(raises));
    EXPECT_EQ(shown, std::vector<std::string>{"Unable to open this file (5999)"});
    {
        const FarmDataScope process;
        EXPECT_FALSE(DeliverLogged(raises));
        const std::string logged = process.root().ActionLog().GetRecentLogItem(1);
        EXPECT_TRUE(logged.ends_with(" Unable to open this file (5999)")) << logged;
    }
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_TRUE(DeliverLogged([] { return true; }));
}

// The message of an exception carries the error report's fields as its details.
TEST_F(WindowProgramTest, AnExceptionShowsTheErrorReportFieldsAsDetails) {
    std::vector<std::pair<std::string, std::string>> shown;
    const NotifyHandler messages([&](const std::string& text) { shown.emplace_back(text, ""); },
                                 [] {},
                                 [&](const std::string& text, const std::string& details) {
                                     shown.emplace_back(text, details);
                                 });
    const FarmDataScope process;
    process.root().ActionLog().LogToFile("Open Local File");
    EXPECT_FALSE(DeliverLogged([]() -> bool { throw Error("List index out of bounds (3)"); }));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, "List index out of bounds (3)");
    const std::string& details = shown[0].second;
    EXPECT_EQ(details.find("FarmName"), std::string::npos) << details;
    EXPECT_NE(details.find("Last Action: "), std::string::npos) << details;
    EXPECT_NE(details.find("Last Log Entry1: "), std::string::npos) << details;
    EXPECT_NE(details.find("Open Local File"), std::string::npos) << details;
    EXPECT_NE(details.find("Last Log Entry3: "), std::string::npos) << details;
}

TEST(QtChangeTimer, TicksInTheLoopUntilDisabled) {
    const std::unique_ptr<ChangeTimer> timer = MakeQtChangeTimer();
    int ticks = 0;
    timer->SetOnTimer([&] {
        if (++ticks == 2) timer->SetEnabled(false);
    });
    timer->SetInterval(5);
    EXPECT_EQ(timer->Interval(), 5);
    EXPECT_FALSE(timer->Enabled());
    timer->SetEnabled(true);
    EXPECT_TRUE(timer->Enabled());
    QElapsedTimer waited;
    waited.start();
    while (timer->Enabled() && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(timer->Enabled());
}

}  // namespace
}  // namespace verdane::test
