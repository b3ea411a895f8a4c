#pragma once

#include <atomic>
#include <cstddef>
#include <new>

namespace verdane {

// Memory blocks of one size for objects a run makes and frees by the hundred (its periods and
// their parts): a freed block is kept, up to Keep of them, for the next object instead of going
// back to the heap. Safe to use from any thread; the kept blocks live to the end of the process.
// A class uses it from its own operator new and delete; a request of another size (a subclass)
// goes to the heap.
template <std::size_t Size, std::size_t Keep = 4096>
class TBlockPool {
public:
    static void* Take(std::size_t size) {
        if (size == Size) {
            State& state = shared();
            lock(state);
            if (Block* block = state.free) {
                state.free = block->next;
                --state.count;
                state.busy.clear(std::memory_order_release);
                return block;
            }
            state.busy.clear(std::memory_order_release);
        }
        return ::operator new(size);
    }

    static void Give(void* memory, std::size_t size) noexcept {
        if (!memory) return;
        if (size == Size) {
            State& state = shared();
            lock(state);
            if (state.count < Keep) {
                auto* block = static_cast<Block*>(memory);
                block->next = state.free;
                state.free = block;
                ++state.count;
                state.busy.clear(std::memory_order_release);
                return;
            }
            state.busy.clear(std::memory_order_release);
        }
        ::operator delete(memory);
    }

private:
    static_assert(Size >= sizeof(void*), "a block holds the link to the next free one");

    struct Block {
        Block* next;
    };
    struct State {
        std::atomic_flag busy;
        Block* free = nullptr;
        std::size_t count = 0;
    };

    // Never destroyed, so that objects freed while the process ends still find it.
    static State& shared() {
        static State* state = new State();
        return *state;
    }
    static void lock(State& state) noexcept {
        while (state.busy.test_and_set(std::memory_order_acquire)) {
        }
    }
};

}  // namespace verdane
