// Work on a range of points shared among the cores: the range is cut into
// contiguous parts, one per thread, so each part keeps its points in order
// and the parts are put back together in order.
#pragma once

#include <cstddef>
#include <functional>

namespace tessaro::cli {

// The machine's hardware threads, at least 1.
unsigned HardwareThreads();

// The threads a batch runs on when `requested` are asked for (0: all):
// never more than the hardware threads, since more only cost memory.
unsigned WorkerThreads(unsigned requested);

// The parts for n items on at most `threads` threads: no part smaller than
// `minimumPart` items (threads cost more than tiny parts save).
unsigned PartCount(std::size_t n, unsigned threads, std::size_t minimumPart);

// Runs work(part, first, last) for each part of [0, n) in `parts` equal
// contiguous pieces, part 0 on the calling thread. Returns when all are done.
// An exception in a part is passed on after all parts ended.
void RunInParts(std::size_t n, unsigned parts,
                const std::function<void(unsigned part, std::size_t first, std::size_t last)>& work);

}  // namespace tessaro::cli
