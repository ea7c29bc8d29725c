#include "workbench/model/row_parts.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace tessaro {

namespace {

// Below this many rows a part costs more to start than it saves.
constexpr long long kMinimumPart = 8192;

// Threads kept for the whole run and handed the parts of one call at a time.
// Starting a thread is cheap on Linux but not under Wine (about 10 ms on a
// loaded machine: the server is asked several times and every DLL is told),
// and one Convert of a large job cuts a dozen blocks into parts.
class Workers {
public:
    explicit Workers(unsigned count) {
        for (unsigned i = 0; i < count; ++i) std::thread([this] { Serve(); }).detach();
    }

    // Takes the workers for one call; false while another call holds them
    // (a call from another thread, or from inside a part).
    bool TryTake() { return !taken_.exchange(true, std::memory_order_acquire); }

    // Runs run(1) .. run(parts - 1) on the workers and on the calling thread,
    // which also runs run(0) first, and returns when every part has ended.
    // Only between TryTake() and the return; run must not throw.
    void Run(long long parts, const std::function<void(long long)>& run) {
        {
            const std::lock_guard<std::mutex> hold(lock_);
            run_ = &run;
            next_ = 1;
            parts_ = parts;
            unfinished_ = parts - 1;
        }
        wake_.notify_all();
        run(0);
        // The parts no worker has taken yet are run here rather than waited for.
        std::unique_lock<std::mutex> hold(lock_);
        while (next_ < parts_) {
            const long long part = next_++;
            hold.unlock();
            run(part);
            hold.lock();
            --unfinished_;
        }
        done_.wait(hold, [this] { return unfinished_ == 0; });
        run_ = nullptr;
        hold.unlock();
        taken_.store(false, std::memory_order_release);
    }

private:
    void Serve() {
        std::unique_lock<std::mutex> hold(lock_);
        for (;;) {
            wake_.wait(hold, [this] { return run_ != nullptr && next_ < parts_; });
            const long long part = next_++;
            const std::function<void(long long)>& run = *run_;
            hold.unlock();
            run(part);
            hold.lock();
            if (--unfinished_ == 0) done_.notify_one();
        }
    }

    std::atomic<bool> taken_{false};
    std::mutex lock_;
    std::condition_variable wake_, done_;
    const std::function<void(long long)>* run_ = nullptr;
    long long next_ = 0, parts_ = 0, unfinished_ = 0;
};

long long HardwareThreads() {
    static const long long threads = std::max(1u, std::thread::hardware_concurrency());
    return threads;
}

// Made at the first call with more than one part; never destroyed, so its
// threads wait on it until the process ends.
Workers& SharedWorkers() {
    static Workers* const workers = new Workers(static_cast<unsigned>(HardwareThreads() - 1));
    return *workers;
}

}  // namespace

void ForRowParts(int first, int last, const std::function<void(int from, int to)>& work) {
    if (first > last) return;
    const long long rows = static_cast<long long>(last) - first + 1;
    const long long parts = std::clamp(rows / kMinimumPart, 1LL, HardwareThreads());
    if (parts == 1) {
        work(first, last);
        return;
    }
    const auto bound = [&](long long part) { return static_cast<int>(first + rows * part / parts); };
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(parts));
    const std::function<void(long long)> run = [&](long long part) {
        try {
            work(bound(part), bound(part + 1) - 1);
        } catch (...) {
            failures[static_cast<std::size_t>(part)] = std::current_exception();
        }
    };
    Workers& workers = SharedWorkers();
    if (workers.TryTake()) {
        workers.Run(parts, run);
    } else {
        // The workers are busy with another call: threads of its own.
        std::vector<std::thread> threads;
        threads.reserve(static_cast<std::size_t>(parts - 1));
        for (long long part = 1; part < parts; ++part) threads.emplace_back(run, part);
        run(0);
        for (std::thread& t : threads) t.join();
    }
    for (const std::exception_ptr& f : failures)
        if (f) std::rethrow_exception(f);
}

}  // namespace tessaro
