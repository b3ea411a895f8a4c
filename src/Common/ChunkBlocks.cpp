#include "Common/ChunkBlocks.h"

#include "Common/ReadBudget.h"
#include "platform/rtl/FreshPages.h"

#include <array>
#include <atomic>
#include <new>

namespace verdane {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool CarvesChunks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool CarvesChunks = false;
#else
constexpr bool CarvesChunks = true;
#endif
#else
constexpr bool CarvesChunks = true;
#endif

constexpr std::size_t ChunkStep = 16;
// A quarter of a megabyte: a season's periods of a farm of ten blocks fill a few.
constexpr std::size_t ChunkSize = std::size_t{256} << 10;
// Once this much is carved in small chunks, the chunks come as large pages: a process that
// runs little stays small, and a large run's fresh memory costs a fraction of the faults.
constexpr std::size_t SmallChunksBytes = std::size_t{4} << 20;

struct FreeChunkBlock {
    FreeChunkBlock* next;
};

struct ChunkState {
    std::atomic_flag busy;
    // What is left of the chunk carved now.
    char* at = nullptr;
    char* end = nullptr;
    // The blocks given back, by size.
    std::array<FreeChunkBlock*, TChunkBlocks::Largest / ChunkStep + 1> free{};
    std::size_t mapped = 0;
};

// Never destroyed, so that blocks freed while the process ends still find it.
ChunkState& chunkState() {
    static ChunkState* state = new ChunkState();
    return *state;
}

class ChunkLock {
public:
    explicit ChunkLock(ChunkState& state) : m_state(state) {
        while (m_state.busy.test_and_set(std::memory_order_acquire)) {
        }
    }
    ~ChunkLock() { m_state.busy.clear(std::memory_order_release); }
    ChunkLock(const ChunkLock&) = delete;
    ChunkLock& operator=(const ChunkLock&) = delete;

private:
    ChunkState& m_state;
};

std::size_t chunkBlockBytes(std::size_t size) {
    return size == 0 ? ChunkStep : (size + ChunkStep - 1) / ChunkStep * ChunkStep;
}

void pushFree(ChunkState& state, void* block, std::size_t bytes) {
    auto* freed = static_cast<FreeChunkBlock*>(block);
    FreeChunkBlock*& head = state.free[bytes / ChunkStep];
    freed->next = head;
    head = freed;
}

}  // namespace

void* TChunkBlocks::Take(std::size_t size) {
    if (!CarvesChunks || size > Largest) return ::operator new(size);
    const std::size_t bytes = chunkBlockBytes(size);
    ChunkState& state = chunkState();
    void* block = nullptr;
    {
        ChunkLock lock(state);
        if (FreeChunkBlock*& head = state.free[bytes / ChunkStep]) {
            block = head;
            head = head->next;
        } else {
            if (static_cast<std::size_t>(state.end - state.at) < bytes) {
                const bool large = state.mapped >= SmallChunksBytes;
                const std::size_t size = large ? LargePageBytes : ChunkSize;
                auto* chunk =
                    static_cast<char*>(large ? MapFreshLargePages(size) : MapFreshPages(size));
                if (!chunk) throw std::bad_alloc();
                state.mapped += size;
                // The old chunk's end, too small for this block, serves a smaller one later.
                if (const auto left = static_cast<std::size_t>(state.end - state.at);
                    left >= ChunkStep)
                    pushFree(state, state.at, left);
                state.at = chunk;
                state.end = chunk + size;
            }
            block = state.at;
            state.at += bytes;
        }
    }
    // Counted as the heap's blocks are while a file is read.
    if (detail::t_readBudgetActive) detail::t_readBytesTaken += static_cast<std::int64_t>(bytes);
    return block;
}

bool TChunkBlocks::Carves() {
    return CarvesChunks;
}

void TChunkBlocks::Give(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (!CarvesChunks || size > Largest) {
        ::operator delete(block);
        return;
    }
    const std::size_t bytes = chunkBlockBytes(size);
    if (detail::t_readBudgetActive) detail::t_readBytesTaken -= static_cast<std::int64_t>(bytes);
    ChunkState& state = chunkState();
    ChunkLock lock(state);
    pushFree(state, block, bytes);
}

}  // namespace verdane
