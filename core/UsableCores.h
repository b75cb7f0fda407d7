#pragma once

#include <sched.h>

#include <algorithm>
#include <thread>

// The cores this process may run on: those of its CPU affinity (taskset, a container's cpuset),
// which the machine's core count ignores; at least 1.
inline unsigned usableCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return unsigned(std::max(1, CPU_COUNT(&set)));
    return std::max(1u, std::thread::hardware_concurrency());
}
