#pragma once

// The heap blocks the process has taken so far: C++ new, the kernel's allocator and the C
// library's malloc, calloc and realloc all count. Two ways to count, one per build: a plain
// build takes over malloc, a sanitized one (whose runtime owns malloc) asks for its hook.
long heapBlocksTaken();
