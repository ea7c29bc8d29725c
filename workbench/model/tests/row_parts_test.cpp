#include "workbench/model/row_parts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tessaro {
namespace {

using Parts = std::vector<std::pair<int, int>>;

// The parts one call handed out, in row order.
Parts PartsOf(int first, int last) {
    Parts parts;
    std::mutex lock;
    ForRowParts(first, last, [&](int from, int to) {
        const std::lock_guard<std::mutex> hold(lock);
        parts.emplace_back(from, to);
    });
    std::sort(parts.begin(), parts.end());
    return parts;
}

// Every row once: the parts follow each other without gap or overlap from
// first to last, and none is empty.
void ExpectTiles(const Parts& parts, int first, int last) {
    ASSERT_FALSE(parts.empty());
    EXPECT_EQ(parts.front().first, first);
    EXPECT_EQ(parts.back().second, last);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_LE(parts[i].first, parts[i].second) << "part " << i;
        if (i > 0) {
            EXPECT_EQ(parts[i].first, parts[i - 1].second + 1) << "part " << i;
        }
    }
}

bool SeveralCores() { return std::thread::hardware_concurrency() > 1; }

TEST(RowParts, EveryRowOnceCallAfterCall) {
    // Repeated calls reuse the same threads: a part left over from, or taken
    // twice after, the call before shows as a gap or an overlap.
    const std::pair<int, int> ranges[] = {{1, 1}, {1, 8191}, {1, 16384}, {3, 65538}, {-70000, 70000}, {1, 200000}};
    for (const auto& [first, last] : ranges) {
        SCOPED_TRACE(std::to_string(first) + ".." + std::to_string(last));
        for (int round = 0; round < 50; ++round) {
            const Parts parts = PartsOf(first, last);
            ExpectTiles(parts, first, last);
            if (HasFatalFailure()) return;
        }
    }
    EXPECT_TRUE(PartsOf(5, 4).empty());
}

TEST(RowParts, LargeRangeIsSharedAmongCores) {
    if (!SeveralCores()) GTEST_SKIP() << "one core";
    std::mutex lock;
    std::vector<std::thread::id> ran;
    ForRowParts(1, 200000, [&](int, int) {
        const std::lock_guard<std::mutex> hold(lock);
        ran.push_back(std::this_thread::get_id());
    });
    ASSERT_GE(ran.size(), 2u);
    EXPECT_NE(std::count(ran.begin(), ran.end(), std::this_thread::get_id()), 0) << "the caller runs a part";
}

TEST(RowParts, FailureComesBackAfterEveryPartAndTheNextCallRuns) {
    if (!SeveralCores()) GTEST_SKIP() << "one core";
    for (int round = 0; round < 20; ++round) {
        std::atomic<bool> started{false};
        std::atomic<int> ended{0};
        try {
            ForRowParts(1, 20000, [&](int from, int) {
                if (from != 1) {
                    started = true;
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                    ++ended;
                    return;
                }
                // The calling thread's part fails once the other part runs
                // elsewhere, long before that one ends.
                const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                while (!started && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
                throw std::runtime_error("part failed");
            });
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "part failed");
        }
        EXPECT_EQ(ended.load(), 1) << "round " << round;
        ExpectTiles(PartsOf(1, 100000), 1, 100000);
    }
}

TEST(RowParts, CallsFromSeveralThreadsAndFromInsideAPart) {
    // The kept threads serve one call at a time; the others must still get
    // all their rows, and a call made inside a part must not wait for itself.
    constexpr int kRows = 50000;
    std::vector<std::atomic<int>> seen(4 * (kRows + 1));
    const auto count = [&](int slot) {
        return [&seen, slot](int from, int to) {
            for (int r = from; r <= to; ++r) ++seen[static_cast<std::size_t>(slot * (kRows + 1) + r)];
        };
    };
    std::vector<std::thread> callers;
    for (int slot = 0; slot < 2; ++slot)
        callers.emplace_back([&, slot] {
            for (int round = 0; round < 20; ++round) ForRowParts(1, kRows, count(slot));
        });
    ForRowParts(1, kRows, [&](int from, int to) {
        count(2)(from, to);
        if (from == 1) ForRowParts(1, kRows, count(3));
    });
    for (std::thread& t : callers) t.join();
    for (int slot = 0; slot < 4; ++slot) {
        const int expected = slot < 2 ? 20 : 1;
        for (int r = 1; r <= kRows; ++r) {
            const int n = seen[static_cast<std::size_t>(slot * (kRows + 1) + r)];
            if (n != expected) {
                ADD_FAILURE() << "caller " << slot << " row " << r << ": " << n << " times";
                break;
            }
        }
    }
}

}  // namespace
}  // namespace tessaro
