#pragma once

#include <cstddef>
#include <functional>

// Runs work(b) for every block b in [0, blocks) on the machine's cores, and serves the user
// from the calling thread meanwhile: `poll(done)` is called there every few milliseconds with
// the number of blocks done, and the run stops, its workers ending their blocks, once it
// returns false. Blocks must not depend on one another. Returns false when stopped; otherwise
// rethrows the exception of the first block, in block order, whose work threw.
bool runBlocksInParallel(std::size_t blocks, const std::function<void(std::size_t)>& work,
                         const std::function<bool(std::size_t)>& poll);
