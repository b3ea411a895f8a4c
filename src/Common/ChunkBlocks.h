#pragma once

#include <cstddef>
#include <limits>
#include <new>

namespace verdane {

// Memory for the small blocks a run makes by the thousand and keeps to its end (its periods and
// their packed values, its days, its cached daily inputs), carved in turn from large chunks of
// fresh pages made at once: a first run then pays neither a fault for each page it fills nor a heap
// header and call for each block. A freed block is kept for the next request of its size (sizes go
// in steps of 16 bytes); the chunks live to the end of the process, so a block must come back
// through Give, with the size it was taken for. Requests of more than Largest bytes go to the heap
// (the blocks kept for one size serve no other, so large ones would hold more memory idle). Safe to
// use from any thread. Under the address sanitizer every block is the heap's, so that misuse is
// still caught.
class TChunkBlocks {
public:
    static constexpr std::size_t Largest = 1024;

    static void* Take(std::size_t size);
    static void Give(void* block, std::size_t size) noexcept;
    // Whether blocks come from the chunks (not under the address sanitizer).
    static bool Carves();
};

// An allocator of blocks of TChunkBlocks, for the containers a run fills by the thousand (a
// deque's blocks of days).
template <class T>
struct TChunkAllocator {
    static_assert(alignof(T) <= 16, "blocks are aligned to 16 bytes");
    using value_type = T;

    TChunkAllocator() = default;
    template <class U>
    TChunkAllocator(const TChunkAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        if (count > std::numeric_limits<std::size_t>::max() / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(TChunkBlocks::Take(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept {
        TChunkBlocks::Give(block, count * sizeof(T));
    }
    friend bool operator==(const TChunkAllocator&, const TChunkAllocator&) { return true; }
};

}  // namespace verdane
