/*
 * Hands block numbers to worker threads through one shared atomic counter, so a thread that
 * finishes early takes the next block. The calling thread waits and polls; the mutex guards the
 * count of finished blocks, and the last one wakes it. When no thread starts, it runs the blocks
 * itself. A block's exception is kept until the others have run too.
 */
#include "ParallelBlocks.h"

#include "UsableCores.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// How often the calling thread serves the user while the workers run.
constexpr auto pollInterval = std::chrono::milliseconds(10);

// The first failure in block order.
void rethrowFirst(const std::vector<std::exception_ptr>& failures)
{
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

} // namespace

bool runBlocksInParallel(std::size_t blocks, const std::function<void(std::size_t)>& work,
                         const std::function<bool(std::size_t)>& poll)
{
    std::vector<std::exception_ptr> failures(blocks);
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> stopped = false;
    std::mutex mutex;
    std::condition_variable finished;
    std::size_t done = 0;
    const auto runWorker = [&] {
        // The stop flag is read before a block is taken, so a block under way still ends. With 3
        // blocks and 2 workers the counter ends at 5 in a full run: each worker leaves on a number
        // past the last block.
        for (std::size_t b; !stopped && (b = next++) < blocks;) {
            try {
                work(b);
            } catch (...) {
                failures[b] = std::current_exception();
            }
            const std::lock_guard lock(mutex);
            if (++done == blocks)
                finished.notify_one();
        }
    };
    const std::size_t workers =
        std::min<std::size_t>(usableCores(), blocks);
    std::vector<std::jthread> threads;
    threads.reserve(workers);
    try {
        // A single worker would gain nothing over the calling thread, so one block or one core
        // starts none.
        for (std::size_t i = 0; workers > 1 && i < workers; ++i)
            threads.emplace_back(runWorker);
    } catch (const std::system_error&) {
        // No more threads to be had: those started do the work, or this thread alone.
    }

    if (threads.empty()) {
        for (std::size_t b = 0; b < blocks; ++b) {
            try {
                work(b);
            } catch (...) {
                failures[b] = std::current_exception();
            }
            if (!poll(b + 1))
                return false;
        }
        rethrowFirst(failures);
        return true;
    }

    std::unique_lock lock(mutex);
    while (!finished.wait_for(lock, pollInterval, [&] { return done == blocks; })) {
        const std::size_t doneSoFar = done;
        lock.unlock();
        const bool keepGoing = poll(doneSoFar);
        lock.lock();
        if (!keepGoing) {
            stopped = true;
            // Workers lock the mutex to count their block, so joining them while holding it would
            // deadlock.
            lock.unlock();
            threads.clear();
            return false;
        }
    }
    lock.unlock();
    threads.clear();
    rethrowFirst(failures);
    return true;
}
