// Counts heap blocks by taking over malloc, calloc and realloc, which pass on to the C
// library's own.
#include "HeapBlocks.h"

#include <atomic>
#include <cstddef>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
}

namespace {
std::atomic<long> blocks{0};
} // namespace

long heapBlocksTaken()
{
    return blocks;
}

extern "C" void* malloc(std::size_t size)
{
    ++blocks;
    return __libc_malloc(size);
}

extern "C" void* calloc(std::size_t count, std::size_t size)
{
    ++blocks;
    return __libc_calloc(count, size);
}

extern "C" void* realloc(void* memory, std::size_t size)
{
    ++blocks;
    return __libc_realloc(memory, size);
}
