#include "ReaderLimits.h"

#include <sys/prctl.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <thread>

void applyReaderLimits(std::int64_t memoryLimitMb, int timeLimitS)
{
    const rlimit memory{rlim_t(memoryLimitMb) << 20, rlim_t(memoryLimitMb) << 20};
    setrlimit(RLIMIT_AS, &memory);
    // Processor time adds up over the mesher's threads: with every core busy for the whole
    // wall-clock limit the reader is past it anyway. This stops a reader left alone spinning.
    const rlim_t cores = std::max(1u, std::thread::hardware_concurrency());
    const rlimit cpu{rlim_t(timeLimitS) * cores + 1, rlim_t(timeLimitS) * cores + 2};
    setrlimit(RLIMIT_CPU, &cpu);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
}
