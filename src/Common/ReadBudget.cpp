/*
 * Counts the heap memory a thread takes while it reads a file and refuses numbers a file may not
 * hold. The outermost guard resets the thread's counters and switches counting on; the replaced
 * global new and delete then add and subtract block sizes. They only count: the limit is enforced
 * by ChargeReadObject, which ends in ReadBudgetExceeded.
 */
#include "Common/ReadBudget.h"

#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <cmath>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace verdane {

using detail::t_readBodyBytes;
using detail::t_readBudgetActive;
using detail::t_readBytesAllowed;
using detail::t_readBytesTaken;

ReadBudgetGuard::ReadBudgetGuard(std::size_t bytes) : m_isOutermost(!t_readBudgetActive) {
    if (!m_isOutermost) return;
    t_readBytesTaken = 0;
    // A body of 1 MiB may take 32 MiB + 32 * 1 MiB = 64 MiB.
    t_readBytesAllowed = BudgetFor(bytes);
    t_readBodyBytes = bytes;
    t_readBudgetActive = true;
}

ReadBudgetGuard::~ReadBudgetGuard() {
    if (!m_isOutermost) return;
    t_readBudgetActive = false;
    t_readBytesAllowed = 0;
    t_readBytesTaken = 0;
    t_readBodyBytes = 0;
}

void detail::ReadBudgetExceeded() {
    throw FileError("The file holds more than its size allows");
}

std::int64_t ReadBytesTaken() {
    return t_readBytesTaken;
}

std::size_t ReadBodyBytes() {
    return t_readBodyBytes;
}

namespace {

[[noreturn]] void outOfRange() {
    throw FileError("The file holds a number out of range");
}

}  // namespace

void CheckReadFinite(double value) {
    if (!std::isfinite(value)) outOfRange();
}

void CheckReadNotInfinite(double value) {
    if (std::isinf(value)) outOfRange();
}

float ReadFiniteSingle(MemoryStream& s) {
    const float value = s.ReadSingle();
    CheckReadFinite(value);
    return value;
}

void CheckReadRange(double value, double lo, double hi, bool hiOpen) {
    // Must come first: a NaN compares false with both bounds and would pass the test below. With
    // lo 0, hi 1 and hiOpen, 1 is refused and 0 accepted.
    CheckReadFinite(value);
    if (value < lo || value > hi || (hiOpen && value == hi)) outOfRange();
}

}  // namespace verdane

// The global allocation functions, so that a read's budget counts every block its thread takes
// and gives back, whatever allocates it (objects, their lists, texts, series). Outside a read
// they are the plain allocator. Every unaligned form is replaced, so that each block is freed by
// the allocator that made it.
namespace {

void* allocate(std::size_t n) noexcept {
    // malloc(0) may return null, which the callers would take for exhausted memory.
    void* p = std::malloc(n == 0 ? 1 : n);
    if (p && verdane::detail::t_readBudgetActive)
        verdane::detail::t_readBytesTaken += static_cast<std::int64_t>(malloc_usable_size(p));
    return p;
}

void* allocateOrThrow(std::size_t n) {
    // The installed handler may free memory, so the allocation is tried again after each call; the
    // loop ends with a block, a missing handler or a handler that throws.
    for (;;) {
        if (void* p = allocate(n)) return p;
        std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

void release(void* p) noexcept {
    if (!p) return;
    // The size must be asked before the block is freed. A block made before the read and freed
    // during it lowers the count too, possibly below zero, hence the signed type.
    if (verdane::detail::t_readBudgetActive)
        verdane::detail::t_readBytesTaken -= static_cast<std::int64_t>(malloc_usable_size(p));
    std::free(p);
}

}  // namespace

void* operator new(std::size_t n) {
    return allocateOrThrow(n);
}
void* operator new[](std::size_t n) {
    return allocateOrThrow(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    // The new handler may throw as well, and this form has to report failure as null.
    try {
        return allocateOrThrow(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t& tag) noexcept {
    return operator new(n, tag);
}
void operator delete(void* p) noexcept {
    release(p);
}
void operator delete[](void* p) noexcept {
    release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    release(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    release(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    release(p);
}
