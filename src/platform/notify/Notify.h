#pragma once

#include <functional>
#include <string>

namespace verdane {

// Where code below the windows shows a message that the user acknowledges with OK, and sounds
// the default beep. The window program registers its message box and beep for its lifetime; a
// registration restores the one before it when it ends, so tests can catch both. With none
// registered a message goes to stderr and a beep does nothing. Nothing is registered at start.
// A message may carry details (an error report's fields, ready to copy): a handler without a
// detailed form shows the text only.
class NotifyHandler {
public:
    using ShowMessage = std::function<void(const std::string& text)>;
    using Beep = std::function<void()>;
    using ShowDetailedMessage =
        std::function<void(const std::string& text, const std::string& details)>;
    NotifyHandler(ShowMessage showMessage, Beep beep, ShowDetailedMessage showDetailed = {});
    ~NotifyHandler();
    NotifyHandler(const NotifyHandler&) = delete;
    NotifyHandler& operator=(const NotifyHandler&) = delete;

    // Through the handler in force.
    static void Message(const std::string& text);
    static void MessageWithDetails(const std::string& text, const std::string& details);
    static void MessageBeep();

private:
    ShowMessage m_showMessage;
    Beep m_beep;
    ShowDetailedMessage m_showDetailed;
    NotifyHandler* m_previous;
};

}  // namespace verdane
