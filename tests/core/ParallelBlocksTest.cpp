// Blocks of work run side by side: each once, the first failure in block order reported, and a
// stop from the caller's poll answered; on one core as on many.
#include "ParallelBlocks.h"

#include <sched.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Runs the test's body with this thread, and the workers it starts, on the first core only
// or on every core it had.
class Cores
{
public:
    // On Linux, 0 names the calling thread, and threads it starts inherit its mask. The object
    // must therefore exist before the run that starts the workers.
    explicit Cores(bool one)
    {
        // Saved before the early return, because the destructor puts this mask back in either
        // mode.
        sched_getaffinity(0, sizeof all, &all);
        if (!one)
            return;
        cpu_set_t first;
        CPU_ZERO(&first);
        // Takes the first core in the thread's own mask, not simply core 0, which the process may
        // not be allowed to use.
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &all)) {
                CPU_SET(cpu, &first);
                break;
            }
        sched_setaffinity(0, sizeof first, &first);
    }
    ~Cores() { sched_setaffinity(0, sizeof all, &all); }

private:
    cpu_set_t all;
};

const bool coreCounts[] = {true, false};

} // namespace

TEST(ParallelBlocks, EveryBlockRunsOnce)
{
    for (const bool oneCore : coreCounts) {
        // Lives for one round only: the old mask is back before the next round reads it, or the
        // all-cores round would see a single core.
        const Cores cores(oneCore);
        std::vector<std::atomic<int>> runs(1000);
        const bool finished = runBlocksInParallel(
            runs.size(), [&](std::size_t b) { ++runs[b]; }, [](std::size_t) { return true; });
        EXPECT_TRUE(finished);
        // A block skipped (0) and a block run twice (2) both count as wrong, and the total gives
        // one message instead of up to a thousand.
        int wrong = 0;
        for (const auto& count : runs)
            wrong += count != 1;
        EXPECT_EQ(wrong, 0) << (oneCore ? "one core" : "all cores");
    }
}

TEST(ParallelBlocks, TheFirstFailureInBlockOrderIsThrown)
{
    for (const bool oneCore : coreCounts) {
        const Cores cores(oneCore);
        try {
            runBlocksInParallel(
                200,
                [](std::size_t b) {
                    // The later block fails first.
                    if (b == 150)
                        throw std::runtime_error("block 150");
                    if (b == 40) {
                        // The sleep lets other workers reach block 150 and fail there first, even
                        // on one core, since a sleeping thread gives the core up. Block 40 must
                        // still be the one reported.
                        std::this_thread::sleep_for(std::chrono::milliseconds(20));
                        throw std::runtime_error("block 40");
                    }
                },
                [](std::size_t) { return true; });
            ADD_FAILURE() << "no failure thrown";
        } catch (const std::runtime_error& failure) {
            EXPECT_EQ(std::string(failure.what()), "block 40");
        }
    }
}

TEST(ParallelBlocks, APollThatSaysStopEndsTheRunEarly)
{
    for (const bool oneCore : coreCounts) {
        const Cores cores(oneCore);
        std::atomic<int> ran = 0;
        const auto start = std::chrono::steady_clock::now();
        // The sleeps add up to at least 10 s of work, while the poll says stop after 30 ms, so a
        // run that ignored it would show in the result and the count.
        const bool finished = runBlocksInParallel(
            10000,
            [&](std::size_t) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                ++ran;
            },
            [&](std::size_t done) {
                // A block counts itself before it returns, so the number reported as done can
                // trail this counter but not pass it.
                EXPECT_LE(done, std::size_t(ran.load()));
                return std::chrono::steady_clock::now() - start < std::chrono::milliseconds(30);
            });
        EXPECT_FALSE(finished);
        EXPECT_LT(ran, 10000) << "stopped before the end";
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1))
            << "the stop was answered at once";
    }
}

TEST(ParallelBlocks, OrderedBlocksArePassedOnInOrderUpToAFailure)
{
    for (const bool oneCore : coreCounts) {
        const Cores cores(oneCore);
        // Four places serve 1000 blocks, so each is reused many times. If a place were overwritten
        // before its block was passed on, a wrong number would land in the list.
        std::vector<std::size_t> places(4);
        std::vector<std::size_t> passed;
        try {
            runBlocksInOrder(
                1000, places.size(),
                [&](std::size_t b, std::size_t place) {
                    // Thrown before the place is written. Blocks 0 to 599 must still be passed on
                    // and nothing after them, which makes exactly 600 entries.
                    if (b == 600)
                        throw std::runtime_error("block 600");
                    places[place] = b;
                },
                [&](std::size_t, std::size_t place) { passed.push_back(places[place]); });
            ADD_FAILURE() << "no failure thrown";
        } catch (const std::runtime_error& failure) {
            EXPECT_EQ(std::string(failure.what()), "block 600");
        }
        ASSERT_EQ(passed.size(), 600u) << (oneCore ? "one core" : "all cores");
        // Entry b must hold the number b, so a swap, a repeat or a stale place is counted here.
        std::size_t outOfOrder = 0;
        for (std::size_t b = 0; b < passed.size(); ++b)
            outOfOrder += passed[b] != b;
        EXPECT_EQ(outOfOrder, 0u);
    }
}
