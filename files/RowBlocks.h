#pragma once

#include "TextSink.h"

#include <cstddef>
#include <functional>

// Formats the rows [first, last) of a table into a sink.
using RowFormatter = std::function<void(TextSink& out, std::size_t first, std::size_t last)>;

// Formats `count` rows of at most `longestRow` bytes each into `out`, the same text as one
// call over all of them. A long table is cut into blocks formatted side by side on the
// machine's cores and passed on in order: formatting the numbers is most of a long file's
// cost, and the rows do not depend on one another.
void formatRowBlocks(TextSink& out, std::size_t count, std::size_t longestRow,
                     const RowFormatter& format);

// Rows per block: enough that starting a thread costs nothing next to a block, few enough
// that the blocks in memory stay small.
inline constexpr std::size_t rowsPerBlock = 4096;
