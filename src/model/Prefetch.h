#pragma once

#include <cstddef>

namespace verdane {

// Asks memory for the cache lines of bytes bytes from data on, ahead of their use, so that a
// loop over objects that lie apart in memory does not wait for each in turn. An asm statement
// on x86, which the compiler keeps: it drops a loop of __builtin_prefetch alone as a loop
// without effects.
inline void PrefetchBytes(const void* data, std::size_t bytes) {
    const auto* at = static_cast<const char*>(data);
    for (std::size_t offset = 0; offset < bytes; offset += 64) {
#if defined(__x86_64__) || defined(__i386__)
        asm volatile("prefetcht0 %0" : : "m"(at[offset]));
#else
        __builtin_prefetch(at + offset);
#endif
    }
}

}  // namespace verdane
