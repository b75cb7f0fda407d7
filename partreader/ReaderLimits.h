#pragma once

#include <cstddef>
#include <cstdint>

// Bounds the reader process itself: the memory it may write beyond what it holds now, its
// wall-clock time (SIGALRM ends it), and its life to that of the program that started it.
void applyReaderLimits(std::int64_t memoryLimitMb, int timeLimitS);

// While a B-rep file of `fileBytes` bytes is read, bounds the memory to what a file of
// that size can need, far below the memory limit: a damaged count then fails its allocation at
// once instead of filling the memory first. Returns false when the bound would be no tighter
// than the memory limit. The bound lasts until liftReadingBound.
bool boundReadingMemory(std::size_t fileBytes);
void liftReadingBound();
