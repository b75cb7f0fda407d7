// A check on a system that refuses new threads: it goes on with the threads it got, down to the
// calling thread alone, and finds what a check on one thread finds. This program takes over
// pthread_create to refuse them, so it runs on its own.
#include "CollisionFixtures.h"
#include "ParallelBlocks.h"

#include "MachineSizes.h"

#include <dlfcn.h>
#include <pthread.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>

namespace {
// How many more threads may start; below zero, any number.
std::atomic<int> threadsLeft = -1;
std::atomic<int> threadsRefused = 0;
} // namespace

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes,
                              void* (*start)(void*), void* argument)
{
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const Create create = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    int left = threadsLeft.load();
    while (left >= 0) {
        if (left == 0) {
            ++threadsRefused;
            return EAGAIN;
        }
        if (threadsLeft.compare_exchange_weak(left, left - 1))
            break;
    }
    return create(thread, attributes, start, argument);
}

TEST(ThreadRefusal, TheCheckGoesOnWithTheThreadsItGets)
{
    using namespace collisiontest;
    const TopoDS_Shape fin = box(-60, -2, 0, 60, 2, 60);
    const collision::Scene& scene = sceneFor("fin", fin);
    const double z = 30.0 + machinesizes::defaultToolLength;
    std::vector<JointRow> rows;
    for (int i = 0; i < 4000; ++i)
        rows.push_back({0.0, 30.0 - 60.0 * (i % 400) / 399.0, z, 0.0, 0.0});
    collision::CheckSettings settings;
    settings.threads = 1;
    const collision::CheckResult alone = collision::check(scene, rows, settings);
    ASSERT_FALSE(alone.contacts.empty());
    settings.threads = 8;
    for (const int allowed : {0, 2}) {
        SCOPED_TRACE(testing::Message() << allowed << " threads allowed");
        threadsRefused = 0;
        threadsLeft = allowed;
        const collision::CheckResult result = collision::check(scene, rows, settings);
        threadsLeft = -1;
        EXPECT_GT(threadsRefused.load(), 0);
        EXPECT_EQ(result.summary, alone.summary);
        EXPECT_EQ(result.contacts.size(), alone.contacts.size());
    }
}

TEST(ThreadRefusal, EveryBlockRunsOnceWhateverThreadsStart)
{
    for (const int allowed : {0, 1, 3}) {
        threadsLeft = allowed;
        std::vector<std::atomic<int>> runs(200);
        const bool finished = runBlocksOnWorkers(
            runs.size(), 6, [&](std::size_t block, unsigned) { ++runs[block]; },
            [](std::size_t) { return true; });
        threadsLeft = -1;
        EXPECT_TRUE(finished);
        for (const std::atomic<int>& r : runs)
            EXPECT_EQ(r.load(), 1) << allowed << " threads allowed";
    }
}
