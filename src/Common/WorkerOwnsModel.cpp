#include "Common/WorkerOwnsModel.h"

#include "platform/rtl/ProcessState.h"

#include <atomic>

namespace verdane {

namespace {

std::atomic<bool> g_workerOwnsModel{false};

[[maybe_unused]] const bool workerOwnsModelResetRegistered =
    RegisterProcessStateReset("WorkerOwnsModel", ResetWorkerOwnsModel);

}  // namespace

bool WorkerOwnsModel() {
    return g_workerOwnsModel.load(std::memory_order_acquire);
}

WorkerOwnsModelGuard::WorkerOwnsModelGuard() {
    g_workerOwnsModel.store(true, std::memory_order_release);
}

WorkerOwnsModelGuard::~WorkerOwnsModelGuard() {
    g_workerOwnsModel.store(false, std::memory_order_release);
}

void ResetWorkerOwnsModel() {
    g_workerOwnsModel.store(false, std::memory_order_release);
}

}  // namespace verdane
