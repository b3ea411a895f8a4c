#include "platform/rtl/FreshPages.h"

#include <sys/mman.h>

namespace verdane {

void* MapFreshPages(std::size_t bytes) noexcept {
    void* pages = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    return pages == MAP_FAILED ? nullptr : pages;
}

}  // namespace verdane
