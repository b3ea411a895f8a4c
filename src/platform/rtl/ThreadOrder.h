#pragma once

// Hand-overs between threads made through synchronisation the thread sanitizer cannot see (a
// queued call through an uninstrumented event loop): the sending side marks the hand-over, the
// receiving side takes it, so that what the sender wrote before is ordered before what the
// receiver does after. Without the sanitizer both do nothing.

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* addr);
extern "C" void __tsan_release(void* addr);
#endif

namespace verdane {

inline void MarkHandOver([[maybe_unused]] const void* key) {
#if defined(__SANITIZE_THREAD__)
    __tsan_release(const_cast<void*>(key));
#endif
}

inline void TakeHandOver([[maybe_unused]] const void* key) {
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(const_cast<void*>(key));
#endif
}

}  // namespace verdane
