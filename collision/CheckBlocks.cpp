/*
 * Hands out block numbers from one atomic counter to the calling thread and its helpers until the
 * blocks run out or a stop flag is set. The calling thread polls after each of its own blocks,
 * then at intervals while it waits. Helpers are joined before the result or a block's exception
 * leaves the function.
 */
#include "CheckBlocks.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace collision {

namespace {
// How often the calling thread serves the user while it waits for the other threads.
constexpr auto pollInterval = std::chrono::milliseconds(10);
} // namespace

bool runBlocks(std::size_t blocks, unsigned workers,
               const std::function<void(std::size_t, unsigned)>& work,
               const std::function<bool(std::size_t)>& poll)
{
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> stop = false;
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t done = 0;
    std::exception_ptr failure;
    // One past the last block means none has failed; of several failures the lowest block's is
    // kept.
    std::size_t failedBlock = blocks;

    const auto runOne = [&](std::size_t block, unsigned worker) {
        try {
            work(block, worker);
        } catch (...) {
            const std::lock_guard lock(mutex);
            if (block < failedBlock) {
                failure = std::current_exception();
                failedBlock = block;
            }
            stop = true;
        }
        // A failed block counts as done too; otherwise the wait below would never end.
        const std::lock_guard lock(mutex);
        ++done;
        changed.notify_all();
    };
    const auto runWorker = [&](unsigned worker) {
        for (std::size_t b; !stop && (b = next++) < blocks;)
            runOne(b, worker);
    };

    std::vector<std::thread> threads;
    // With 8 workers and 3 blocks, wanted is 3: two helpers and the calling thread.
    const unsigned wanted = unsigned(std::min<std::size_t>(workers, blocks));
    try {
        threads.reserve(wanted > 0 ? wanted - 1 : 0);
        for (unsigned w = 1; w < wanted; ++w)
            threads.emplace_back(runWorker, w);
    } catch (const std::system_error&) {
        // No more threads to be had: those started and this one share the blocks.
    }

    bool stopped = false;
    for (std::size_t b; !stop && (b = next++) < blocks;) {
        runOne(b, 0);
        std::size_t doneSoFar;
        {
            const std::lock_guard lock(mutex);
            doneSoFar = done;
        }
        if (!poll(doneSoFar)) {
            stopped = true;
            stop = true;
        }
    }
    std::unique_lock lock(mutex);
    while (!changed.wait_for(lock, pollInterval, [&] {
        // Workers that find no block left push next past blocks, hence the min; after a stop,
        // blocks not handed out are not waited for.
        return done == std::min<std::size_t>(next.load(), blocks);
    })) {
        const std::size_t doneSoFar = done;
        // Released while polling so that helpers can record finished blocks.
        lock.unlock();
        if (!stopped && !poll(doneSoFar)) {
            stopped = true;
            stop = true;
        }
        lock.lock();
    }
    lock.unlock();
    for (std::thread& thread : threads)
        thread.join();
    if (failure)
        std::rethrow_exception(failure);
    return !stopped;
}

} // namespace collision
