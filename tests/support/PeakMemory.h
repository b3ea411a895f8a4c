#pragma once

#include <cstdint>
#include <fstream>
#include <malloc.h>
#include <string>

namespace verdane::testing {

// A field of /proc/self/status in bytes: "VmRSS:" the resident set, "VmHWM:" its peak since the
// last ResetPeakResident; -1 when the field is not there.
inline std::int64_t ProcessStatusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, field.size(), field) == 0)
            return std::stoll(line.substr(field.size() + 1)) * 1024;
    return -1;
}

// Gives freed memory back and starts the peak afresh from the present resident set.
inline void ResetPeakResident() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The peak's growth over the resident set at the last reset, measured from the construction.
class PeakResidentGrowth {
public:
    PeakResidentGrowth() {
        ResetPeakResident();
        m_before = ProcessStatusBytes("VmRSS:");
    }
    bool IsKnown() const { return m_before > 0; }
    std::int64_t Bytes() const { return ProcessStatusBytes("VmHWM:") - m_before; }

private:
    std::int64_t m_before = -1;
};

}  // namespace verdane::testing
