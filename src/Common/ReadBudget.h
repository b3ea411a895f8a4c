#pragma once

#include <cstddef>
#include <cstdint>

namespace verdane {

// While a file is read, every object made is charged against a budget in proportion to the
// bytes read, so that N bytes cost memory of at most a small constant times N however their
// counts are forged: a list count is bounded only by the bytes left, and one byte can make an
// item with several values. Farms make well under one object per byte in every form. Beyond the
// budget the read fails with the file error. Guards nest; the outermost sets the budget, and the
// unzipped entry of an archive counts (it is capped by a ratio to the archive).
class ReadBudgetGuard {
public:
    explicit ReadBudgetGuard(std::size_t bytes);
    ~ReadBudgetGuard();
    ReadBudgetGuard(const ReadBudgetGuard&) = delete;
    ReadBudgetGuard& operator=(const ReadBudgetGuard&) = delete;

    // Objects a read may make whatever its size (a new farm's own tree), and per byte of the file.
    static constexpr std::int64_t BaseObjects = 200000;
    static constexpr std::int64_t ObjectsPerByte = 2;

private:
    bool m_isOutermost;
};

namespace detail {
// The read in progress: every object made charges it, so the check stays inline.
inline bool g_readBudgetActive = false;
inline std::int64_t g_readObjectsLeft = 0;
inline std::int64_t g_readObjectsMade = 0;
[[noreturn]] void ReadBudgetExceeded();
}  // namespace detail

// Charges one object to the budget of the read in progress, if any.
inline void ChargeReadObject() {
    if (!detail::g_readBudgetActive) return;
    ++detail::g_readObjectsMade;
    if (--detail::g_readObjectsLeft < 0) detail::ReadBudgetExceeded();
}
// Objects made so far by the read in progress (0 when none is).
std::int64_t ReadObjectsMade();

}  // namespace verdane
