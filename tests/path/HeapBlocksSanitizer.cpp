// Counts heap blocks through the sanitizer's allocation hook: under AddressSanitizer every
// allocation goes through its own allocator, which a malloc of ours would bypass.
#include "HeapBlocks.h"

#include <atomic>
#include <cstddef>

// The sanitizer runtime's interface (sanitizer/allocator_interface.h, which not every compiler
// ships).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*,
                                                                            std::size_t),
                                                         void (*freeHook)(const volatile void*));

namespace {
std::atomic<long> blocks{0};

void countBlock(const volatile void*, std::size_t)
{
    ++blocks;
}

void ignoreFree(const volatile void*) {}

// Installed before main; a hook refused leaves the count at zero, which the test sees.
[[maybe_unused]] const int hooked =
    __sanitizer_install_malloc_and_free_hooks(countBlock, ignoreFree);
} // namespace

long heapBlocksTaken()
{
    return blocks;
}
