#pragma once

#include <cstddef>

namespace verdane {

// Memory for the small blocks a run makes by the thousand and keeps to its end (its periods and
// their packed values), carved in turn from large chunks of fresh pages made at once: a first
// run then pays neither a fault for each page it fills nor a heap header and call for each
// block. A freed block is kept for the next request of its size (sizes go in steps of 16 bytes);
// the chunks live to the end of the process, so a block must come back through Give, with the
// size it was taken for. Requests of more than Largest bytes go to the heap. Safe to use from any
// thread. Under the address sanitizer every block is the heap's, so that misuse is still caught.
class TChunkBlocks {
public:
    static constexpr std::size_t Largest = 512;

    static void* Take(std::size_t size);
    static void Give(void* block, std::size_t size) noexcept;
    // Whether blocks come from the chunks (not under the address sanitizer).
    static bool Carves();
};

}  // namespace verdane
