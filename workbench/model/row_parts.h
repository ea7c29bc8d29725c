// Work on many rows shared among the cores: the rows are cut into one
// contiguous part per thread, so each part keeps its rows in order.
#pragma once

#include <functional>

namespace tessaro {

// Runs work(from, to) over rows [first, last] in contiguous parts, one per
// hardware thread (a single part for few rows; the first part on the calling
// thread, the others on threads kept from call to call), and returns when all
// are done. An exception in a part is passed
// on after every part has ended. `work` must be safe to run on several parts
// at once.
void ForRowParts(int first, int last, const std::function<void(int from, int to)>& work);

}  // namespace tessaro
