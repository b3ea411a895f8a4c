#pragma once

// A first run on a fresh farm, measured in a process of its own: the farm is built there and
// its first run timed, so the run writes to memory no run has used (each page's first write is
// a fault, as in a new process) instead of reusing what earlier rounds freed.
//
// The processes are forked from a starter process that the benchmark program forks as it
// starts, before any benchmark has run: a child of the benchmark process itself would inherit
// its warm heap, and its allocations would reuse pages shared with the parent until written,
// which is dearer than a new process's first writes. A measure goes to the starter as its code
// and its captured values, so it captures values only (no references into the caller's
// frame). What the measure answers (seconds, usually) comes back through a pipe; a measure that
// fails answers a negative number.
#include <chrono>
#include <cstddef>
#include <cstring>
#include <functional>
#include <new>
#include <type_traits>

namespace verdane::bench {

// A measure as the starter runs it: its code and the bytes of its closure.
using FreshMeasure = double (*)(const void* closure);
constexpr std::size_t FreshClosureBytes = 256;

// Forks the starter; called once, first thing in the benchmark program's main.
void StartFreshProcesses();

// Runs the measure in a fresh process; without a starter, in a child of this process.
double RunFresh(FreshMeasure measure, const void* closure, std::size_t size);

template <class Measure>
double InFreshChild(const Measure& measure) {
    static_assert(std::is_trivially_copyable_v<Measure>,
                  "a fresh-process measure captures values only");
    static_assert(sizeof(Measure) <= FreshClosureBytes &&
                  alignof(Measure) <= alignof(std::max_align_t));
    const FreshMeasure run = [](const void* closure) -> double {
        alignas(std::max_align_t) unsigned char bytes[sizeof(Measure)];
        std::memcpy(bytes, closure, sizeof(Measure));
        return (*std::launder(reinterpret_cast<const Measure*>(bytes)))();
    };
    return RunFresh(run, &measure, sizeof(Measure));
}

// Wall seconds of one call.
inline double WallSeconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace verdane::bench
