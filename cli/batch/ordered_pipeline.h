// Work on a stream of items on several threads, taken back in order: one
// thread reads the items, `workers` threads work on them, each on the next
// item not yet claimed, and the calling thread takes each item's result in
// reading order. A fixed ring of slots bounds the items in flight, and each
// slot's item and result are used again, so their buffers are allocated
// once. Items are meant to be large (thousands of lines): each costs two
// lock round trips.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace tessaro::cli {

template <class Item, class Result>
class OrderedPipeline {
public:
    // read(item): fills the next item, false at the end (on the reading
    // thread). work(worker, item, result): on worker thread `worker`.
    // take(item, result): on the calling thread, in reading order; false
    // stops everything. An exception in any of them ends the run and leaves
    // Run through the calling thread, in the order of the items.
    using Read = std::function<bool(Item&)>;
    using Work = std::function<void(unsigned, const Item&, Result&)>;
    using Take = std::function<bool(Item&, Result&)>;

    OrderedPipeline(unsigned workers, std::size_t slots) : workers_(workers < 1 ? 1 : workers), slots_(slots) {
        if (slots_.size() < workers_ + 1) slots_.resize(workers_ + 1);
    }

    // True when every item was taken; false when `take` stopped the run.
    bool Run(const Read& read, const Work& work, const Take& take) {
        std::vector<std::thread> threads;
        threads.emplace_back([&] { Reading(read); });
        for (unsigned w = 0; w < workers_; ++w) threads.emplace_back([&, w] { Working(w, work); });
        bool complete = false;
        std::exception_ptr failure;
        try {
            complete = Taking(take);
        } catch (...) {
            failure = std::current_exception();
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        changed_.notify_all();
        for (std::thread& t : threads) t.join();
        if (failure) std::rethrow_exception(failure);
        return complete;
    }

private:
    enum class State { Free, Read, Working, Done };
    struct Slot {
        Item item;
        Result result;
        State state = State::Free;
        std::exception_ptr failure;
    };

    Slot& At(std::uint64_t sequence) { return slots_[sequence % slots_.size()]; }

    void Reading(const Read& read) {
        for (std::uint64_t sequence = 0;; ++sequence) {
            Slot& slot = At(sequence);
            {
                std::unique_lock<std::mutex> lock(mutex_);
                changed_.wait(lock, [&] { return stop_ || slot.state == State::Free; });
                if (stop_) return;
            }
            bool more = false;
            std::exception_ptr failure;
            try {
                more = read(slot.item);
            } catch (...) {
                failure = std::current_exception();
            }
            {
                std::lock_guard<std::mutex> lock(mutex_);
                if (!more || failure) {
                    // A failure is taken in its place, as a last item.
                    if (failure) {
                        slot.failure = failure;
                        slot.state = State::Done;
                        ++sequence;
                    }
                    end_ = sequence;
                    ended_ = true;
                } else {
                    slot.state = State::Read;
                }
            }
            changed_.notify_all();
            if (!more || failure) return;
        }
    }

    void Working(unsigned worker, const Work& work) {
        for (;;) {
            std::uint64_t sequence;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                changed_.wait(lock, [&] {
                    return stop_ || (ended_ && nextWork_ >= end_) || At(nextWork_).state == State::Read;
                });
                if (stop_ || (ended_ && nextWork_ >= end_)) return;
                sequence = nextWork_++;
                At(sequence).state = State::Working;
            }
            Slot& slot = At(sequence);
            try {
                work(worker, slot.item, slot.result);
            } catch (...) {
                slot.failure = std::current_exception();
            }
            {
                std::lock_guard<std::mutex> lock(mutex_);
                slot.state = State::Done;
            }
            changed_.notify_all();
        }
    }

    bool Taking(const Take& take) {
        for (std::uint64_t sequence = 0;; ++sequence) {
            Slot& slot = At(sequence);
            {
                std::unique_lock<std::mutex> lock(mutex_);
                changed_.wait(lock, [&] { return (ended_ && sequence >= end_) || slot.state == State::Done; });
                if (slot.state != State::Done) return true;
            }
            if (slot.failure) std::rethrow_exception(std::exchange(slot.failure, nullptr));
            if (!take(slot.item, slot.result)) return false;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                slot.state = State::Free;
            }
            changed_.notify_all();
        }
    }

    unsigned workers_;
    std::vector<Slot> slots_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool stop_ = false;
    bool ended_ = false;
    std::uint64_t end_ = 0;       // items read, once ended_
    std::uint64_t nextWork_ = 0;  // the next item to claim
};

}  // namespace tessaro::cli
