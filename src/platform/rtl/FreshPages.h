#pragma once

#include <cstddef>

namespace verdane {

// Bytes of fresh memory (a whole number of pages), readable and writable, whose pages are all
// made in one call instead of one fault at each first write: for memory a run is about to
// fill. nullptr when the system gives none. The pages live to the end of the process.
void* MapFreshPages(std::size_t bytes) noexcept;

// The size of a large page, which the fresh large pages come in.
constexpr std::size_t LargePageBytes = std::size_t{2} << 20;

// The same for a whole number of large pages (LargePageBytes each), placed on their bounds and
// asked for as large pages: one large page costs the system about what a few small ones do.
// Where the system gives none, the memory comes as small pages, made in one call as above.
void* MapFreshLargePages(std::size_t bytes) noexcept;

}  // namespace verdane
