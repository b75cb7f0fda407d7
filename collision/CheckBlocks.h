#pragma once

#include <cstddef>
#include <functional>

// Runs independent blocks of work on several threads while the calling thread keeps serving
// the user.
namespace collision {

// Runs work(block, worker) for every block in [0, blocks) on up to `workers` threads, the
// calling thread being worker 0 and doing blocks too; worker w < workers only ever runs on one
// thread, so it may own per-thread state. poll(done) is called on the calling thread every few
// milliseconds with the count of blocks done; once it returns false no new block starts and
// runBlocks returns false. A thread that cannot start leaves its blocks to the others, down to
// the calling thread alone. The first exception a block threw is rethrown once all stopped.
bool runBlocks(std::size_t blocks, unsigned workers,
               const std::function<void(std::size_t block, unsigned worker)>& work,
               const std::function<bool(std::size_t done)>& poll);

} // namespace collision
