#include "workbench/model/row_parts.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

namespace tessaro {

namespace {

// Below this many rows a part costs more to start than it saves.
constexpr long long kMinimumPart = 8192;

}  // namespace

void ForRowParts(int first, int last, const std::function<void(int from, int to)>& work) {
    if (first > last) return;
    const long long rows = static_cast<long long>(last) - first + 1;
    const long long hardware = std::max(1u, std::thread::hardware_concurrency());
    const long long parts = std::clamp(rows / kMinimumPart, 1LL, hardware);
    if (parts == 1) {
        work(first, last);
        return;
    }
    const auto bound = [&](long long part) { return static_cast<int>(first + rows * part / parts); };
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(parts));
    const auto run = [&](long long part) {
        try {
            work(bound(part), bound(part + 1) - 1);
        } catch (...) {
            failures[static_cast<std::size_t>(part)] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(parts - 1));
    for (long long part = 1; part < parts; ++part) threads.emplace_back(run, part);
    run(0);
    for (std::thread& t : threads) t.join();
    for (const std::exception_ptr& f : failures)
        if (f) std::rethrow_exception(f);
}

}  // namespace tessaro
