#pragma once

#include <QLocalServer>

#include <string>

class QWidget;

namespace verdane {

// The window program's mark that it runs, per user: a local server under a name of the user's.
// Another start finds it by connecting. A mark left by a process that ended is taken over.
class TSingleInstance {
public:
    explicit TSingleInstance(std::string name = DefaultName());
    TSingleInstance(const TSingleInstance&) = delete;
    TSingleInstance& operator=(const TSingleInstance&) = delete;

    // "VerdaneDairy-" and the user's identity.
    static std::string DefaultName();

    // A session of the name answers.
    bool AnotherRuns() const;
    // Marks this process as the running one; false when the name cannot be taken.
    bool Claim();
    bool Claimed() const { return m_server.isListening(); }

private:
    std::string m_name;
    QLocalServer m_server;
};

// Asks the second-session question as a warning with OK and Cancel, its "\r" shown as line
// breaks; true for OK.
bool AskSecondSession(const std::string& question, QWidget* parent = nullptr);

}  // namespace verdane
