#pragma once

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

// Clears the state (tests).
void ResetWorkerOwnsModel();

}  // namespace verdane
