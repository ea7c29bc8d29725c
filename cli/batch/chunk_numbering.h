// The numbers of the points in file order, for chunks converted on several
// threads at once: a chunk learns the number before its first point as soon
// as every chunk before it has told how many points it holds, and can then
// number its own result lines itself.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace tessaro::cli {

class ChunkNumbering {
public:
    // Tells that chunk `index` (0, 1, 2, ... each once, in any order from
    // any thread) holds `points` points; returns how many the chunks before
    // it hold, once they have all told. A chunk whose work fails must still
    // tell (say 0), or the chunks after it wait for ever.
    std::uint64_t Count(std::uint64_t index, std::uint64_t points) {
        std::unique_lock<std::mutex> lock(mutex_);
        told_.wait(lock, [&] { return next_ == index; });
        const std::uint64_t before = before_;
        before_ += points;
        ++next_;
        lock.unlock();
        told_.notify_all();
        return before;
    }

private:
    std::mutex mutex_;
    std::condition_variable told_;
    std::uint64_t next_ = 0;    // the chunk whose count comes next
    std::uint64_t before_ = 0;  // the points of the chunks before it
};

}  // namespace tessaro::cli
