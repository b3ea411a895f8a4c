#pragma once

#include <functional>

namespace verdane {

// Where a serial port's event thread hands its events to the interface thread. The window
// program registers a handler that posts the task to its event loop, for its lifetime; a
// registration restores the one before it when it ends. With none registered the tasks wait in
// a process-wide queue until RunPendingSerialEvents runs them (headless use and tests pump).
class SerialDispatchHandler {
public:
    using Post = std::function<void(std::function<void()> task)>;
    explicit SerialDispatchHandler(Post post);
    ~SerialDispatchHandler();
    SerialDispatchHandler(const SerialDispatchHandler&) = delete;
    SerialDispatchHandler& operator=(const SerialDispatchHandler&) = delete;

    // From any thread.
    static void Dispatch(std::function<void()> task);

private:
    Post m_post;
    SerialDispatchHandler* m_previous;
};

// Runs the queued tasks on the calling thread, in order; the number run.
int RunPendingSerialEvents();

}  // namespace verdane
