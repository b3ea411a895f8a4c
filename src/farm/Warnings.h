#pragma once

#include <functional>
#include <string>

namespace verdane {

// Where the farm structure shows a warning that the user acknowledges with OK. The window
// program registers its message box for its lifetime; a registration restores the one before it
// when it ends, so tests can catch warnings. With none registered (the console) a warning is
// shown nowhere. One place for this process-wide link; nothing is registered at start.
class WarningHandler {
public:
    using Show = std::function<void(const std::string& text)>;
    explicit WarningHandler(Show show);
    ~WarningHandler();
    WarningHandler(const WarningHandler&) = delete;
    WarningHandler& operator=(const WarningHandler&) = delete;

    // Shows the text through the handler in force.
    static void Warn(const std::string& text);

private:
    Show m_show;
    WarningHandler* m_previous;
};

}  // namespace verdane
