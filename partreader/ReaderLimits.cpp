#include "ReaderLimits.h"

#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

namespace {

// The process's address space now, in bytes.
rlim_t addressSpaceInUse()
{
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    statm >> pages;
    return pages * rlim_t(sysconf(_SC_PAGE_SIZE));
}

} // namespace

void applyReaderLimits(std::int64_t memoryLimitMb, int timeLimitS)
{
    // Counted beyond what the process holds at start (its libraries, and the reserved shadow
    // of a sanitized build, terabytes of address space that take no memory): the limit then
    // bounds what the reading takes, whatever the program is built with.
    const rlim_t bound = addressSpaceInUse() + (rlim_t(memoryLimitMb) << 20);
    const rlimit memory{bound, bound};
    setrlimit(RLIMIT_AS, &memory);
    // Wall-clock time, not processor time: a reader waiting on its input uses none.
    alarm(unsigned(timeLimitS));
    prctl(PR_SET_PDEATHSIG, SIGKILL);
}

bool boundReadingMemory(std::size_t fileBytes)
{
    // The kernel's B-rep structures take a few times the bytes of their text, and never 64
    // times; the fixed part leaves room for the allocator's own arenas.
    constexpr rlim_t bytesPerFileByte = 64;
    constexpr rlim_t headroom = rlim_t(256) << 20;
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    const rlim_t bound = addressSpaceInUse() + headroom + bytesPerFileByte * rlim_t(fileBytes);
    if (limit.rlim_max != RLIM_INFINITY && bound >= limit.rlim_max)
        return false;
    limit.rlim_cur = bound;
    return setrlimit(RLIMIT_AS, &limit) == 0;
}

void liftReadingBound()
{
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_AS, &limit);
}
