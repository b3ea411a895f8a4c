/*
 * Maps private anonymous memory straight from the system and has its pages made before the caller
 * gets the block. The large-page variant also aligns the block, asks for huge pages, and falls
 * back to touching the pages itself.
 */
#include "platform/rtl/FreshPages.h"

#include <cstdint>
#include <sys/mman.h>

namespace verdane {

void* MapFreshPages(std::size_t bytes) noexcept {
    void* pages = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    return pages == MAP_FAILED ? nullptr : pages;
}

void* MapFreshLargePages(std::size_t bytes) noexcept {
    if (bytes == 0 || bytes % LargePageBytes != 0) return nullptr;
    // Mapped with a large page's room to spare, then cut to the bounds inside.
    const std::size_t mapped = bytes + LargePageBytes;
    void* pages =
        ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(pages);
    // Rounds up to a 2 MiB bound. For 0x200000 bytes mapped at 0x301000, the block starts at
    // 0x400000; 0xFF000 bytes are cut before it and 0x101000 after it.
    const std::uintptr_t aligned = (start + LargePageBytes - 1) & ~(LargePageBytes - 1);
    if (aligned > start) ::munmap(pages, aligned - start);
    if (const std::size_t tail = start + mapped - (aligned + bytes); tail > 0)
        ::munmap(reinterpret_cast<void*>(aligned + bytes), tail);
    auto* block = reinterpret_cast<void*>(aligned);
#if defined(MADV_HUGEPAGE)
    ::madvise(block, bytes, MADV_HUGEPAGE);
#endif
#if defined(MADV_POPULATE_WRITE)
    // A kernel that doesn't know this advice returns an error, and the loop below does the work.
    if (::madvise(block, bytes, MADV_POPULATE_WRITE) == 0) return block;
#endif
    // Without the call, the first write to each page makes it.
    auto* first = static_cast<volatile char*>(block);
    // The volatile access keeps the compiler from dropping these stores; writing 0 changes
    // nothing, as fresh anonymous pages read as zero.
    for (std::size_t at = 0; at < bytes; at += 4096) first[at] = 0;
    return block;
}

}  // namespace verdane
