#pragma once

#include <functional>

namespace verdane {

// Lets the window's message loop run during a long wait on the interface thread, so that its
// buttons (Cancel) and repaints work. The window program registers a handler that runs its event
// loop once, for its lifetime; a registration restores the one before it when it ends, so tests
// can stand in. With none registered (headless) nothing happens.
class PendingEventsHandler {
public:
    using Process = std::function<void()>;
    explicit PendingEventsHandler(Process process);
    ~PendingEventsHandler();
    PendingEventsHandler(const PendingEventsHandler&) = delete;
    PendingEventsHandler& operator=(const PendingEventsHandler&) = delete;

    // Through the handler in force.
    static void ProcessPendingEvents();

private:
    Process m_process;
    PendingEventsHandler* m_previous;
};

}  // namespace verdane
