#pragma once

#include <ctime>

// Processor seconds of the calling thread, so that figures measured on a loaded machine count
// only the benchmark's own work.
inline double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}
