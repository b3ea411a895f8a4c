#pragma once

#include <cstddef>
#include <cstdint>

namespace verdane {

class MemoryStream;

// While a file is read, the heap memory the reading thread takes (what it allocates less what it
// frees, by the allocator's own block sizes) is held to a budget in proportion to the bytes of
// the body read, so that opening N bytes costs memory of at most a small constant times N
// whatever they hold: a list count is bounded only by the bytes left, and one byte can make an
// item of several hundred bytes. The budget is checked as each object is made; beyond it the read
// fails with the file error. Guards nest; the outermost sets the budget, and the unzipped entry
// of an archive counts as the body (it is capped by deflate's ratio to the archive).
class ReadBudgetGuard {
public:
    explicit ReadBudgetGuard(std::size_t bytes);
    ~ReadBudgetGuard();
    ReadBudgetGuard(const ReadBudgetGuard&) = delete;
    ReadBudgetGuard& operator=(const ReadBudgetGuard&) = delete;

    // Bytes a read may take whatever its size (a new farm's own tree, its default feeds and
    // prices), and per byte of the body. Farms take well under a quarter of that per byte in
    // every form; together with the body itself, opening N bytes stays within 64 N + 64 MiB.
    static constexpr std::int64_t BaseBytes = std::int64_t{32} << 20;
    static constexpr std::int64_t BytesPerByte = 32;
    static constexpr std::int64_t BudgetFor(std::size_t bytes) {
        return BaseBytes + BytesPerByte * static_cast<std::int64_t>(bytes);
    }

private:
    bool m_isOutermost;
};

namespace detail {
// The read in progress on this thread: the heap it has taken so far, and its budget. The global
// allocation functions (ReadBudget.cpp) keep the count; objects check it as they are made.
inline constinit thread_local bool t_readBudgetActive = false;
inline constinit thread_local std::int64_t t_readBytesTaken = 0;
inline constinit thread_local std::int64_t t_readBytesAllowed = 0;
inline constinit thread_local std::size_t t_readBodyBytes = 0;
[[noreturn]] void ReadBudgetExceeded();
}  // namespace detail

// Checks the memory taken by the read in progress on this thread, if any, against its budget;
// called as each object is made.
inline void ChargeReadObject() {
    if (!detail::t_readBudgetActive) return;
    if (detail::t_readBytesTaken > detail::t_readBytesAllowed) detail::ReadBudgetExceeded();
}
// Heap bytes taken so far by the read in progress on this thread (0 when none is).
std::int64_t ReadBytesTaken();
// The bytes of the body being read on this thread, as its outermost guard was given them (0
// when no read is in progress).
std::size_t ReadBodyBytes();

// Checks of numbers as a file is read. A number that is not finite, or one outside the range the
// value's setter keeps to, is refused with the file error, so that nothing read can hold what no
// edit could store.
void CheckReadFinite(double value);
// A NaN passes: the readers that keep the previous value for it (old files hold some) check it.
void CheckReadNotInfinite(double value);
// A single of a fixed-order body that is used as read: finite, else the file error.
float ReadFiniteSingle(MemoryStream& s);
// lo <= value, and value <= hi (value < hi when `hiOpen`).
void CheckReadRange(double value, double lo, double hi, bool hiOpen = false);

}  // namespace verdane
