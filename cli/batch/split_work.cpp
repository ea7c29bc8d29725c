/*
 * Chooses thread and part counts and runs a callback over contiguous parts of a range, joining
 * every thread before any failure is passed on.
 */
#include "cli/batch/split_work.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

namespace tessaro::cli {

// hardware_concurrency may return 0 when the number is unknown.
unsigned HardwareThreads() { return std::max(1u, std::thread::hardware_concurrency()); }

unsigned WorkerThreads(unsigned requested) {
    const unsigned hardware = HardwareThreads();
    return requested == 0 ? hardware : std::min(requested, hardware);
}

unsigned PartCount(std::size_t n, unsigned threads, std::size_t minimumPart) {
    if (threads <= 1 || minimumPart == 0) return std::max(1u, threads);
    const std::size_t byWork = n / minimumPart;
    // 2500 items with a minimum of 1000 give 2 parts on 8 threads; 500 items still give 1.
    return static_cast<unsigned>(std::clamp<std::size_t>(byWork, 1, threads));
}

void RunInParts(std::size_t n, unsigned parts,
                const std::function<void(unsigned, std::size_t, std::size_t)>& work) {
    parts = std::max(1u, parts);
    // Each part ends where the next begins: 10 items in 3 parts are cut at 0, 3, 6 and 10.
    auto bounds = [&](unsigned p) { return n * p / parts; };
    std::vector<std::exception_ptr> failures(parts);
    std::vector<std::thread> threads;
    for (unsigned p = 1; p < parts; ++p) {
        threads.emplace_back([&, p] {
            try {
                work(p, bounds(p), bounds(p + 1));
            } catch (...) {
                // An exception leaving a thread would end the program; each part has its own slot,
                // so no lock is needed.
                failures[p] = std::current_exception();
            }
        });
    }
    try {
        work(0, 0, bounds(1));
    } catch (...) {
        failures[0] = std::current_exception();
    }
    for (std::thread& t : threads) t.join();
    for (const std::exception_ptr& f : failures)
        if (f) std::rethrow_exception(f);
}

}  // namespace tessaro::cli
