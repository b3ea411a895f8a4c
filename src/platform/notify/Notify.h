#pragma once

#include <functional>
#include <string>

namespace verdane {

// Where code below the windows shows a message that the user acknowledges with OK, and sounds
// the default beep. The window program registers its message box and beep for its lifetime; a
// registration restores the one before it when it ends, so tests can catch both. With none
// registered a message goes to stderr and a beep does nothing. Nothing is registered at start.
class NotifyHandler {
public:
    using ShowMessage = std::function<void(const std::string& text)>;
    using Beep = std::function<void()>;
    NotifyHandler(ShowMessage showMessage, Beep beep);
    ~NotifyHandler();
    NotifyHandler(const NotifyHandler&) = delete;
    NotifyHandler& operator=(const NotifyHandler&) = delete;

    // Through the handler in force.
    static void Message(const std::string& text);
    static void MessageBeep();

private:
    ShowMessage m_showMessage;
    Beep m_beep;
    NotifyHandler* m_previous;
};

}  // namespace verdane
