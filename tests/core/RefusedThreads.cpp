// Loaded with LD_PRELOAD, refuses every thread past the first MIRELO_TEST_THREADS_ALLOWED with
// EAGAIN, as a system at its limit of processes does: the program under test starts as many
// threads as it is given and must go on without the others.
#include <dlfcn.h>
#include <pthread.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

namespace {

std::atomic<long> started{0};

// Only the process under test is refused: the programs it starts (the part reader) start
// their threads as usual.
[[gnu::constructor]] void confineToThisProcess()
{
    unsetenv("LD_PRELOAD");
}

} // namespace

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes,
                              void* (*routine)(void*), void* argument)
{
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const Create create = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    static const char* allowed = std::getenv("MIRELO_TEST_THREADS_ALLOWED");
    if (allowed && started++ >= std::atol(allowed))
        return EAGAIN;
    return create(thread, attributes, routine, argument);
}
