#pragma once

#include <cstdint>

// Bounds the reader process itself: its address space, its processor time, and its life to
// that of the program that started it.
void applyReaderLimits(std::int64_t memoryLimitMb, int timeLimitS);
