/*
 * Routes work to the thread that registered a dispatch, or runs it in place when there is none or
 * the caller is already on that thread. One mutex-guarded state holds the callback and the
 * thread's id; registering sets both, and the dispatch's destructor or a reset clears both.
 */
#include "platform/rtl/InterfaceThread.h"

#include "platform/rtl/ProcessState.h"

#include <memory>
#include <mutex>
#include <thread>

namespace verdane {

namespace {

struct InterfaceThreadState {
    std::mutex lock;
    // Shared, so a caller that has copied the pointer can finish its call even if the dispatch is
    // reset meanwhile.
    std::shared_ptr<InterfaceThreadDispatch::Post> post;
    std::thread::id thread;
};

InterfaceThreadState& interfaceThreadState() {
    static InterfaceThreadState state;
    return state;
}

[[maybe_unused]] const bool interfaceThreadResetRegistered =
    RegisterProcessStateReset("InterfaceThreadDispatch", ResetInterfaceThreadDispatch);

}  // namespace

InterfaceThreadDispatch::InterfaceThreadDispatch(Post post) {
    InterfaceThreadState& state = interfaceThreadState();
    const std::lock_guard<std::mutex> lock(state.lock);
    state.post = std::make_shared<Post>(std::move(post));
    state.thread = std::this_thread::get_id();
}

InterfaceThreadDispatch::~InterfaceThreadDispatch() {
    ResetInterfaceThreadDispatch();
}

bool OnInterfaceThread() {
    InterfaceThreadState& state = interfaceThreadState();
    const std::lock_guard<std::mutex> lock(state.lock);
    return !state.post || state.thread == std::this_thread::get_id();
}

void RunOnInterfaceThread(const std::function<void()>& work, bool wait) {
    // The callback is copied under the lock but called after its release: the mutex isn't
    // recursive, so work that calls OnInterfaceThread would otherwise deadlock.
    std::shared_ptr<InterfaceThreadDispatch::Post> post;
    {
        InterfaceThreadState& state = interfaceThreadState();
        const std::lock_guard<std::mutex> lock(state.lock);
        if (state.post && state.thread != std::this_thread::get_id()) post = state.post;
    }
    if (post)
        (*post)(work, wait);
    else
        work();
}

void ResetInterfaceThreadDispatch() {
    InterfaceThreadState& state = interfaceThreadState();
    const std::lock_guard<std::mutex> lock(state.lock);
    state.post.reset();
    state.thread = {};
}

}  // namespace verdane
