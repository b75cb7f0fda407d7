// Runs both kinds of parallel blocks over work whose result is known and prints what came
// out, for a test that runs it where the system refuses threads.
#include "ParallelBlocks.h"

#include <atomic>
#include <cstdio>
#include <vector>

int main()
{
    constexpr std::size_t blocks = 500;
    std::vector<std::atomic<int>> runs(blocks);
    const bool finished = runBlocksInParallel(
        blocks, [&](std::size_t b) { ++runs[b]; }, [](std::size_t) { return true; });
    std::size_t once = 0;
    for (const auto& count : runs)
        once += count == 1;

    // Each place holds its block's number; passed on in order they count up from 0.
    std::vector<std::size_t> places(3);
    std::size_t inOrder = 0;
    runBlocksInOrder(
        blocks, places.size(), [&](std::size_t b, std::size_t place) { places[place] = b; },
        [&](std::size_t b, std::size_t place) { inOrder += places[place] == b; });

    std::printf("%s %zu %zu\n", finished ? "finished" : "stopped", once, inOrder);
    return 0;
}
