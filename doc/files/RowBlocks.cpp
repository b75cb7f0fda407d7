#include "RowBlocks.h"

#include "UsableCores.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// The blocks of one table: workers format them into a ring of places, in the order they claim
// them, while the caller's thread passes them on in the table's order. A worker waits when the
// slot it would fill still holds a block not passed on, so the text in memory stays a ring's
// worth whatever the table's length.
class BlockRing
{
public:
    BlockRing(std::size_t count, std::size_t workers, std::size_t longestRow,
              const RowFormatter& format)
        : count(count)
        , blocks((count + rowsPerBlock - 1) / rowsPerBlock)
        , format(format)
    {
        // Every slot's room is taken here, at its longest, so that no worker allocates and a
        // lack of memory is thrown where the caller can catch it.
        places.reserve(2 * workers);
        for (std::size_t i = 0; i < 2 * workers; ++i)
            places.push_back({TextSink(rowsPerBlock * longestRow + TextSink::longestNumber), false, {}});
    }

    void work()
    {
        for (;;) {
            std::size_t block = 0;
            {
                std::unique_lock lock(mutex);
                placeFreed.wait(lock, [&] {
                    return stopped || claimed == blocks || claimed < passed + places.size();
                });
                if (stopped || claimed == blocks)
                    return;
                block = claimed++;
            }
            Slot& slot = places[block % places.size()];
            slot.text.clear();
            const std::size_t first = block * rowsPerBlock;
            try {
                format(slot.text, first, std::min(count, first + rowsPerBlock));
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

    // Passes every block on to `out` in order; rethrows what a worker's formatting threw.
    void passOn(TextSink& out)
    {
        for (std::size_t block = 0; block < blocks; ++block) {
            Slot& slot = places[block % places.size()];
            {
                std::unique_lock lock(mutex);
                blockReady.wait(lock, [&] { return slot.ready; });
            }
            if (slot.failure) {
                stop();
                std::rethrow_exception(slot.failure);
            }
            out.passOn(slot.text);
            {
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
            stopped = true;
        }
        placeFreed.notify_all();
    }

private:
    struct Slot
    {
        TextSink text;
        bool ready = false;
        std::exception_ptr failure;
    };

    const std::size_t count;
    const std::size_t blocks;
    const RowFormatter& format;
    std::vector<Slot> places;
    std::mutex mutex;
    // Only the caller's thread waits for a block, and one freed place serves one worker.
    std::condition_variable blockReady;
    std::condition_variable placeFreed;
    std::size_t claimed = 0;
    std::size_t passed = 0;
    bool stopped = false;
};

} // namespace

void formatRowBlocks(TextSink& out, std::size_t count, std::size_t longestRow,
                     const RowFormatter& format)
{
    const std::size_t blocks = (count + rowsPerBlock - 1) / rowsPerBlock;
    const std::size_t workers =
        std::min<std::size_t>(usableCores(), blocks);
    if (workers < 2) {
        format(out, 0, count);
        return;
    }
    BlockRing ring(count, workers, longestRow, format);
    std::vector<std::jthread> threads;
    threads.reserve(workers);
    for (std::size_t i = 0; i < workers; ++i)
        threads.emplace_back([&ring] { ring.work(); });
    try {
        ring.passOn(out);
    } catch (...) {
        ring.stop();
        throw;
    }
}
