#pragma once

// A first run on a fresh farm, measured in a child process forked for it: the farm is built
// there and its first run timed, so the run writes to memory the process has not used for a
// warm rerun (the child's first write of each page is a fault, as in a new process) instead of
// reusing what earlier rounds freed. What the child's measure answers (seconds, usually) comes
// back through a pipe; a child that fails answers a negative number.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>

namespace verdane::bench {

inline double InFreshChild(const std::function<double()>& measure) {
    int ends[2];
    if (::pipe(ends) != 0) return -1.0;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        return -1.0;
    }
    if (pid == 0) {
        ::close(ends[0]);
        double value = -1.0;
        try {
            value = measure();
        } catch (...) {
            value = -1.0;
        }
        [[maybe_unused]] const auto written = ::write(ends[1], &value, sizeof value);
        ::_exit(0);
    }
    ::close(ends[1]);
    double value = -1.0;
    if (::read(ends[0], &value, sizeof value) != static_cast<ssize_t>(sizeof value)) value = -1.0;
    ::close(ends[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return value;
}

// Wall seconds of one call.
inline double WallSeconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace verdane::bench
