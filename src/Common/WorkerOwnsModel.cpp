/*
 * Holds one process-wide flag that says whether a worker has the model, and tells registered
 * listeners when a guard raises or clears it. The flag is atomic and can be read from any thread;
 * the listener list has no lock and belongs to one thread.
 */
#include "Common/WorkerOwnsModel.h"

#include "platform/rtl/ProcessState.h"

#include <algorithm>
#include <atomic>
#include <utility>
#include <vector>

namespace verdane {

namespace {

std::atomic<bool> g_workerOwnsModel{false};

// Built on first use, so a listener constructed during static initialisation finds it ready.
std::vector<WorkerOwnsModelListener*>& workerOwnsModelListeners() {
    static std::vector<WorkerOwnsModelListener*> listeners;
    return listeners;
}

[[maybe_unused]] const bool workerOwnsModelResetRegistered =
    RegisterProcessStateReset("WorkerOwnsModel", ResetWorkerOwnsModel);

}  // namespace

bool WorkerOwnsModel() {
    return g_workerOwnsModel.load(std::memory_order_acquire);
}

WorkerOwnsModelListener::WorkerOwnsModelListener(std::function<void(bool owned)> listener)
    : m_listener(std::move(listener)) {
    workerOwnsModelListeners().push_back(this);
}

WorkerOwnsModelListener::~WorkerOwnsModelListener() {
    auto& listeners = workerOwnsModelListeners();
    listeners.erase(std::remove(listeners.begin(), listeners.end(), this), listeners.end());
}

WorkerOwnsModelGuard::WorkerOwnsModelGuard() {
    g_workerOwnsModel.store(true, std::memory_order_release);
    // The flag changes first, so listeners that ask see the new state. They must not add or remove
    // listeners during this loop.
    for (WorkerOwnsModelListener* listener : workerOwnsModelListeners()) listener->Tell(true);
}

WorkerOwnsModelGuard::~WorkerOwnsModelGuard() {
    g_workerOwnsModel.store(false, std::memory_order_release);
    for (WorkerOwnsModelListener* listener : workerOwnsModelListeners()) listener->Tell(false);
}

// Listeners are not told.
void ResetWorkerOwnsModel() {
    g_workerOwnsModel.store(false, std::memory_order_release);
}

}  // namespace verdane
