#include "RowBlocks.h"

#include "ParallelBlocks.h"

#include <algorithm>
#include <vector>

void formatRowBlocks(TextSink& out, std::size_t count, std::size_t longestRow,
                     const RowFormatter& format)
{
    const std::size_t blocks = (count + rowsPerBlock - 1) / rowsPerBlock;
    const std::size_t workers = workersFor(blocks);
    if (workers < 2) {
        format(out, 0, count);
        return;
    }
    // Two places a worker: one being filled while the other waits its turn. Every place's room
    // is taken here, at its longest, so that no worker allocates and a lack of memory is thrown
    // where the caller can catch it.
    std::vector<TextSink> places;
    places.reserve(2 * workers);
    for (std::size_t i = 0; i < 2 * workers; ++i)
        places.emplace_back(rowsPerBlock * longestRow + TextSink::longestNumber);
    runBlocksInOrder(
        blocks, places.size(),
        [&](std::size_t block, std::size_t place) {
            TextSink& text = places[place];
            text.clear();
            const std::size_t first = block * rowsPerBlock;
            format(text, first, std::min(count, first + rowsPerBlock));
        },
        [&](std::size_t, std::size_t place) { out.passOn(places[place]); });
}
