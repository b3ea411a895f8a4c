#pragma once

#include <functional>

namespace verdane {

// True while a worker thread holds the model of the open farms (an auto-adjust run). The
// interface thread then reads no model object: the root only records its changes, the window's
// timers skip their ticks and the views paint their last image. Set and cleared by the guard.
bool WorkerOwnsModel();

// Sets the state for its lifetime; guards do not nest.
class WorkerOwnsModelGuard {
public:
    WorkerOwnsModelGuard();
    ~WorkerOwnsModelGuard();
    WorkerOwnsModelGuard(const WorkerOwnsModelGuard&) = delete;
    WorkerOwnsModelGuard& operator=(const WorkerOwnsModelGuard&) = delete;
};

// Told on the interface thread when a guard sets the state (true, before the worker starts)
// and when it clears it (false, after the worker has ended), for its lifetime.
class WorkerOwnsModelListener {
public:
    explicit WorkerOwnsModelListener(std::function<void(bool owned)> listener);
    ~WorkerOwnsModelListener();
    WorkerOwnsModelListener(const WorkerOwnsModelListener&) = delete;
    WorkerOwnsModelListener& operator=(const WorkerOwnsModelListener&) = delete;
    void Tell(bool owned) const {
        if (m_listener) m_listener(owned);
    }

private:
    std::function<void(bool owned)> m_listener;
};

// Clears the state (tests).
void ResetWorkerOwnsModel();

}  // namespace verdane
