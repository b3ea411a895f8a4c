#pragma once

#include <functional>

namespace verdane {

// Where the model shows that it is busy. The window program registers a handler that sets the
// wait cursor (busy true) and restores the cursor before it (busy false) for its lifetime; a
// registration restores the one before it when it ends. With none registered nothing is shown.
class WaitCursorHandler {
public:
    using Show = std::function<void(bool busy)>;
    explicit WaitCursorHandler(Show show);
    ~WaitCursorHandler();
    WaitCursorHandler(const WaitCursorHandler&) = delete;
    WaitCursorHandler& operator=(const WaitCursorHandler&) = delete;

    // Through the handler in force.
    static void ShowBusy(bool busy);

private:
    Show m_show;
    WaitCursorHandler* m_previous;
};

// Shows the wait cursor for a scope, however it ends. Nested guards show it once: the cursor is
// restored when the outermost one ends.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool m_shown;
};

}  // namespace verdane
