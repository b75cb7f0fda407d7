/*
 * Runs numbered blocks of work on several threads: in any order while the calling thread polls, in
 * any order with the calling thread working too, or made by workers and passed on in block order.
 * Threads claim blocks by raising a shared counter, so no block is run twice. An exception on a
 * worker is kept and rethrown on the calling thread. If no worker starts, the calling thread runs
 * the blocks itself.
 */
#include "ParallelBlocks.h"

#include "UsableCores.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <new>
#include <system_error>

namespace {

// How often the calling thread serves the user while the workers run.
constexpr auto pollInterval = std::chrono::milliseconds(10);

// The first failure in block order.
void rethrowFirst(const std::vector<std::exception_ptr>& failures)
{
    // The list is indexed by block, not by time: if block 5 fails before block 2, block 2's
    // failure is the one rethrown.
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

// The ring of runBlocksInOrder: workers claim blocks in order and make them into the place
// the block's number falls on, the caller passes them on in the same order.
class BlockRing
{
public:
    BlockRing(std::size_t blockCount, std::size_t places,
              const std::function<void(std::size_t, std::size_t)>& makeBlock)
        : blocks(blockCount)
        , make(makeBlock)
        , slots(places)
    {}

    void work()
    {
        for (;;) {
            std::size_t block = 0;
            {
                std::unique_lock lock(mutex);
                // A block may be claimed only once its place is free. With 3 places, block 3 falls
                // on place 0 and waits until `passed` is 1, that is, until block 0 has been passed
                // on.
                placeFreed.wait(lock, [&] {
                    return stopped || claimed == blocks || claimed < passed + slots.size();
                });
                if (stopped || claimed == blocks)
                    return;
                block = claimed++;
            }
            Slot& slot = slots[block % slots.size()];
            try {
                // Made outside the lock so that workers run side by side; the place is this
                // worker's alone until `ready` is set. A failure is stored before that, so the
                // caller sees it once it sees `ready`.
                make(block, block % slots.size());
            } catch (...) {
                slot.failure = std::current_exception();
            }
            {
                const std::lock_guard lock(mutex);
                slot.ready = true;
            }
            blockReady.notify_one();
        }
    }

    void passOnAll(const std::function<void(std::size_t, std::size_t)>& passOn)
    {
        for (std::size_t block = 0; block < blocks; ++block) {
            Slot& slot = slots[block % slots.size()];
            {
                std::unique_lock lock(mutex);
                blockReady.wait(lock, [&] { return slot.ready; });
            }
            // Rethrown only at the block's turn: all earlier blocks have been passed on, and no
            // later one will be.
            if (slot.failure)
                std::rethrow_exception(slot.failure);
            passOn(block, block % slots.size());
            {
                // Both change under one lock: if the place were freed with `ready` still true, the
                // caller could take the old block for the next one made there.
                const std::lock_guard lock(mutex);
                slot.ready = false;
                passed = block + 1;
            }
            placeFreed.notify_one();
        }
    }

    void stop()
    {
        {
            const std::lock_guard lock(mutex);
            // Workers waiting for a place leave at once; one that is making a block finishes it
            // first.
            stopped = true;
        }
        placeFreed.notify_all();
    }

private:
    struct Slot
    {
        bool ready = false;
        std::exception_ptr failure;
    };

    const std::size_t blocks;
    const std::function<void(std::size_t, std::size_t)>& make;
    std::vector<Slot> slots;
    std::mutex mutex;
    // Only the caller's thread waits for a block, and one freed place serves one worker.
    std::condition_variable blockReady;
    std::condition_variable placeFreed;
    std::size_t claimed = 0;
    std::size_t passed = 0;
    bool stopped = false;
};

} // namespace

// May start fewer threads than wanted, even none, without throwing for it: callers must look at
// started() before relying on a worker.
WorkerThreads::WorkerThreads(std::size_t wanted, const std::function<void(std::size_t)>& worker)
{
    threads.reserve(wanted);
    try {
        for (std::size_t i = 0; i < wanted; ++i)
            threads.emplace_back(worker, i);
    } catch (const std::system_error&) {
        // No more threads to be had (the system's limit, a container's): those started do
        // the work.
    } catch (const std::bad_alloc&) {
        // No memory for one more thread's stack: the same.
    }
}

std::size_t workersFor(std::size_t blocks)
{
    return std::min<std::size_t>(usableCores(), blocks);
}

// A failing block does not stop the others; its exception is rethrown after all have run. When
// `poll` returns false the result is false and any failures are dropped.
bool runBlocksInParallel(std::size_t blocks, const std::function<void(std::size_t)>& work,
                         const std::function<bool(std::size_t)>& poll)
{
    std::vector<std::exception_ptr> failures(blocks);
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> stopped = false;
    std::mutex mutex;
    std::condition_variable finished;
    std::size_t done = 0;
    const auto runWorker = [&](std::size_t) {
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
    const std::size_t workers = workersFor(blocks);
    // A single worker would gain nothing over the calling thread, so none is started then.
    WorkerThreads threads(workers > 1 ? workers : 0, runWorker);

    if (threads.started() == 0) {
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
        // Unlocked while polling, so that workers can count their finished blocks meanwhile.
        lock.unlock();
        const bool keepGoing = poll(doneSoFar);
        lock.lock();
        if (!keepGoing) {
            stopped = true;
            // Workers take this mutex to count a block they were still running: joining with it
            // held would never end.
            lock.unlock();
            threads.join();
            return false;
        }
    }
    lock.unlock();
    threads.join();
    rethrowFirst(failures);
    return true;
}

// Each block is told which worker runs it, from 0 up to one less than the smaller of `workers` and
// `blocks`. Here a failure stops further claims, unlike in runBlocksInParallel.
bool runBlocksOnWorkers(std::size_t blocks, unsigned workers,
                        const std::function<void(std::size_t, unsigned)>& work,
                        const std::function<bool(std::size_t)>& poll)
{
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> stop = false;
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t done = 0;
    std::exception_ptr failure;
    std::size_t failedBlock = blocks;

    const auto runOne = [&](std::size_t block, unsigned worker) {
        try {
            work(block, worker);
        } catch (...) {
            const std::lock_guard lock(mutex);
            // Blocks already running may fail too; the lowest numbered failure is kept.
            if (block < failedBlock) {
                failure = std::current_exception();
                failedBlock = block;
            }
            stop = true;
        }
        const std::lock_guard lock(mutex);
        ++done;
        changed.notify_all();
    };
    // The calling thread is worker 0; the others start here, as many as the system gives.
    const std::size_t wanted = std::min<std::size_t>(workers, blocks);
    WorkerThreads threads(wanted > 0 ? wanted - 1 : 0, [&](std::size_t thread) {
        for (std::size_t b; !stop && (b = next++) < blocks;)
            runOne(b, unsigned(thread + 1));
    });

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
    // Waits for the claimed blocks, not for all: stopped after 6 claims of 10, `done` ends at 6.
    // The minimum is needed because threads that find no block left still raise `next` past
    // `blocks`.
    while (!changed.wait_for(lock, pollInterval,
                             [&] { return done == std::min<std::size_t>(next.load(), blocks); })) {
        const std::size_t doneSoFar = done;
        lock.unlock();
        if (!stopped && !poll(doneSoFar)) {
            stopped = true;
            stop = true;
        }
        lock.lock();
    }
    lock.unlock();
    threads.join();
    // Read after the join, when no worker can still write it. A failure wins over a stop asked for
    // by `poll`.
    if (failure)
        std::rethrow_exception(failure);
    return !stopped;
}

void runBlocksInOrder(std::size_t blocks, std::size_t places,
                      const std::function<void(std::size_t block, std::size_t place)>& make,
                      const std::function<void(std::size_t block, std::size_t place)>& passOn)
{
    // At least one place, since block numbers are taken modulo the count. The ring is declared
    // before the threads that use it.
    BlockRing ring(blocks, std::max<std::size_t>(places, 1), make);
    WorkerThreads threads(workersFor(blocks), [&ring](std::size_t) { ring.work(); });
    if (threads.started() == 0) {
        for (std::size_t block = 0; block < blocks; ++block) {
            make(block, 0);
            passOn(block, 0);
        }
        return;
    }
    try {
        ring.passOnAll(passOn);
    } catch (...) {
        // Without this, workers waiting for a place that will not be freed would keep the join
        // from returning.
        ring.stop();
        threads.join();
        throw;
    }
}
