#pragma once

#include <functional>

namespace verdane {

// How work reaches the interface thread while a worker thread runs model code: the window
// registers a dispatch for the worker's run; without one every caller counts as the interface
// thread.
class InterfaceThreadDispatch {
public:
    // Runs work on the interface thread; wait blocks the caller until it has run.
    using Post = std::function<void(std::function<void()> work, bool wait)>;
    // Registers for the scope; made on the interface thread.
    explicit InterfaceThreadDispatch(Post post);
    ~InterfaceThreadDispatch();
    InterfaceThreadDispatch(const InterfaceThreadDispatch&) = delete;
    InterfaceThreadDispatch& operator=(const InterfaceThreadDispatch&) = delete;
};

// False only on another thread than the one that registered the dispatch in force.
bool OnInterfaceThread();

// Runs work here on the interface thread, else through the dispatch (wait: the caller blocks
// until it has run).
void RunOnInterfaceThread(const std::function<void()>& work, bool wait);

// Forgets the dispatch (tests).
void ResetInterfaceThreadDispatch();

}  // namespace verdane
