#pragma once

#include <QApplication>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace verdane {

class ChangeTimer;
class TConsoleParams;

// The window program's application object. Its notify is the program's exception hook: a
// std::exception that leaves an event handler goes to DeliverLogged, and the loop goes on.
class TVerdaneApplication : public QApplication {
public:
    TVerdaneApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Runs one delivery; a std::exception it raises is written to the action log of the root of
// open farms and its message shown with the error report's fields as details, ready to copy
// (TActionLog::LogException, CrashReportDetails), or only shown when no root exists. Answers the
// delivery's result, false after an exception.
bool DeliverLogged(const std::function<bool()>& deliver);

// The application's title: "Verdane Dairy Pro" from the start on; the main window keeps it equal
// to its caption. Kept on the application object; empty without one.
std::string ApplicationTitle();
void SetApplicationTitle(const std::string& title);

// A change timer over a QTimer, ticking on the interface thread: the root's factory in the window
// program.
std::unique_ptr<ChangeTimer> MakeQtChangeTimer();

// What the entry block takes from its caller.
struct WindowProgramStart {
    // The command line, without the program path.
    std::vector<std::string> arguments;
    // The per-user name under which a running session is found; empty for the user's own.
    std::string instanceName;
    // Puts the second-session question; true for OK. Empty: the warning box with OK and Cancel.
    std::function<bool(const std::string& question)> ask;
    // Creates the main window (never null) and shows it; the entry block owns it until the
    // message loop ends.
    std::function<std::unique_ptr<QWidget>()> createMainWindow;
};

// The entry block over an application object that exists: the single-instance check with its
// question (Cancel ends here, before any window), the title, fonts, system colours, the notify,
// warning, question and wait-cursor handlers, the Qt change timers, the process root of open farms,
// the main window and the permanent forms; then the message loop until the main window has
// closed. Answers the loop's status, 0 when the start ended at the question.
int RunEntryBlock(QApplication& application, const WindowProgramStart& start);

// The window program for a command line that names no console action (`arguments` without the
// program path, `params` their parse): the application object, then the entry block over the
// main window. Qt sees only the program path, so no argument is taken as a Qt option.
int RunWindowProgram(char* programPath, const std::vector<std::string>& arguments,
                     const TConsoleParams& params);

}  // namespace verdane
