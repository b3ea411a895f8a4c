#pragma once

#include <cstddef>

namespace verdane {

// Bytes of fresh memory (a whole number of pages), readable and writable, whose pages are all
// made in one call instead of one fault at each first write: for memory a run is about to
// fill. nullptr when the system gives none. The pages live to the end of the process.
void* MapFreshPages(std::size_t bytes) noexcept;

}  // namespace verdane
