#include "ReaderLimits.h"

#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

namespace {

// The process's writable memory now (its data and stack), in bytes: what RLIMIT_DATA counts.
// Address space only reserved (the heap each thread of the mesher sets aside as it starts,
// 64 MB of it however little it uses) is not in it.
rlim_t dataInUse()
{
    std::ifstream statm("/proc/self/statm");
    rlim_t size = 0, resident = 0, shared = 0, text = 0, libraries = 0, pages = 0;
    statm >> size >> resident >> shared >> text >> libraries >> pages;
    return pages * rlim_t(sysconf(_SC_PAGE_SIZE));
}

} // namespace

void applyReaderLimits(std::int64_t memoryLimitMb, int timeLimitS)
{
    // Counted beyond what the process holds at start (its libraries' data, and the shadow of a
    // sanitized build, terabytes that take no memory): the limit then bounds what the reading
    // writes, whatever the program is built with.
    const rlim_t bound = dataInUse() + (rlim_t(memoryLimitMb) << 20);
    const rlimit memory{bound, bound};
    setrlimit(RLIMIT_DATA, &memory);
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
    getrlimit(RLIMIT_DATA, &limit);
    const rlim_t bound = dataInUse() + headroom + bytesPerFileByte * rlim_t(fileBytes);
    if (limit.rlim_max != RLIM_INFINITY && bound >= limit.rlim_max)
        return false;
    limit.rlim_cur = bound;
    return setrlimit(RLIMIT_DATA, &limit) == 0;
}

void liftReadingBound()
{
    rlimit limit{};
    getrlimit(RLIMIT_DATA, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_DATA, &limit);
}
