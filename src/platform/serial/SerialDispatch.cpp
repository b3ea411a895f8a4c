/*
 * Routes each task to the newest handler's post function or, without one, to a pending queue. One
 * mutex guards the handler chain and the queue.
 */
#include "platform/serial/SerialDispatch.h"

#include <deque>
#include <mutex>
#include <utility>

namespace verdane {

namespace {

std::mutex g_serialDispatchMutex;
SerialDispatchHandler* g_serialDispatch = nullptr;
std::deque<std::function<void()>> g_serialPending;

}  // namespace

SerialDispatchHandler::SerialDispatchHandler(Post post) : m_post(std::move(post)) {
    const std::lock_guard lock(g_serialDispatchMutex);
    m_previous = std::exchange(g_serialDispatch, this);
}

SerialDispatchHandler::~SerialDispatchHandler() {
    const std::lock_guard lock(g_serialDispatchMutex);
    // Registrations must end in reverse order, since each puts back the one it found.
    g_serialDispatch = m_previous;
}

void SerialDispatchHandler::Dispatch(std::function<void()> task) {
    std::unique_lock lock(g_serialDispatchMutex);
    if (g_serialDispatch != nullptr && g_serialDispatch->m_post) {
        // Copied so that the lock can be released first: a post that dispatches again would
        // otherwise deadlock.
        const Post post = g_serialDispatch->m_post;
        lock.unlock();
        post(std::move(task));
        return;
    }
    g_serialPending.push_back(std::move(task));
}

int RunPendingSerialEvents() {
    int count = 0;
    for (;;) {
        std::function<void()> task;
        {
            // The lock covers only the removal, so a running task may queue another, which this
            // same call then runs.
            const std::lock_guard lock(g_serialDispatchMutex);
            if (g_serialPending.empty()) return count;
            task = std::move(g_serialPending.front());
            g_serialPending.pop_front();
        }
        task();
        ++count;
    }
}

}  // namespace verdane
