#pragma once

// The process's resident set and its peak, for tests that bound what an input may cost. The
// kernel's peak (VmHWM) is reset to the current resident set by writing "5" to clear_refs, so a
// probe measures the growth of one step whatever the process held before it.
#include <cstdint>
#include <fstream>
#include <malloc.h>
#include <string>

namespace verdane::testing {

inline constexpr std::int64_t MiB = std::int64_t{1} << 20;

// A field of /proc/self/status in bytes ("VmRSS:", "VmHWM:"); -1 when it cannot be read.
inline std::int64_t ProcessStatusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, field.size(), field) == 0)
            return std::stoll(line.substr(field.size() + 1)) * 1024;
    return -1;
}

// Measures the peak resident set growth from its creation: freed memory is given back first, so
// that what an earlier test freed is not counted as this step's.
class PeakMemoryProbe {
public:
    PeakMemoryProbe() {
        ::malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        m_before = ProcessStatusBytes("VmRSS:");
    }
    // False where the kernel gives no figures (then Growth means nothing).
    bool Works() const { return m_before > 0; }
    std::int64_t Growth() const { return ProcessStatusBytes("VmHWM:") - m_before; }

private:
    std::int64_t m_before = -1;
};

// Memory bounds hold only without a sanitizer's shadow memory and quarantine.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool PeakMemoryMeasured = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
inline constexpr bool PeakMemoryMeasured = false;
#else
inline constexpr bool PeakMemoryMeasured = true;
#endif
#else
inline constexpr bool PeakMemoryMeasured = true;
#endif

}  // namespace verdane::testing
