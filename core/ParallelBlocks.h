#pragma once

#include <cstddef>
#include <functional>
#include <thread>
#include <vector>

// Work cut into blocks that run side by side on the machine's cores. Both runs below start
// their threads through WorkerThreads: when the system refuses a thread, the run goes on with
// those it has, down to the calling thread alone, so a lack of threads only slows it down.

// Threads that all run one function, as many as the system gives of those asked for; joined
// when the object goes. The function is told which of them it runs on, from 0 up.
class WorkerThreads
{
public:
    WorkerThreads(std::size_t wanted, const std::function<void(std::size_t thread)>& worker);
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

    // How many threads started: between 0 and the number wanted.
    std::size_t started() const { return threads.size(); }
    // Waits for every thread to end.
    void join() { threads.clear(); }

private:
    std::vector<std::jthread> threads;
};

// The threads worth starting for `blocks` blocks: one per usable core, no more than blocks.
std::size_t workersFor(std::size_t blocks);

// Runs work(b) for every block b in [0, blocks) on the machine's cores, and serves the user
// from the calling thread meanwhile: `poll(done)` is called there every few milliseconds with
// the number of blocks done, and the run stops, its workers ending their blocks, once it
// returns false. Blocks must not depend on one another. Returns false when stopped; otherwise
// rethrows the exception of the first block, in block order, whose work threw.
bool runBlocksInParallel(std::size_t blocks, const std::function<void(std::size_t)>& work,
                         const std::function<bool(std::size_t)>& poll);

// Runs work(block, worker) for every block in [0, blocks) on up to `workers` workers, the
// calling thread being worker 0 and doing blocks too; worker w < workers only ever runs on one
// thread, so it may own per-thread state. poll(done) is called on the calling thread every few
// milliseconds with the count of blocks done; once it returns false no new block starts and
// the run returns false. The first exception a block threw, in block order, is rethrown once
// all stopped.
bool runBlocksOnWorkers(std::size_t blocks, unsigned workers,
                        const std::function<void(std::size_t block, unsigned worker)>& work,
                        const std::function<bool(std::size_t done)>& poll);

// Makes every block b in [0, blocks) with make(b, place) on worker threads and hands each to
// passOn(b, place) on the calling thread, in block order. The blocks are made into a ring of
// `places` places (at least one), which the caller owns: a worker waits while the place it
// would fill holds a block not passed on, so the memory held stays a ring's worth whatever
// the count. Rethrows the first failure of make or passOn in block order, once every worker
// has stopped.
void runBlocksInOrder(std::size_t blocks, std::size_t places,
                      const std::function<void(std::size_t block, std::size_t place)>& make,
                      const std::function<void(std::size_t block, std::size_t place)>& passOn);
