// Progress of a long command, for a window that shows it. The commands of
// the workbench (open, Lidra2 open, convert, export) count their rows and
// tell a sink now and then; without a sink nothing is counted.
#pragma once

#include <cstdint>

namespace tessaro {

class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    // `done` of `total` units. Within one command `done` never falls and
    // never exceeds `total`; the last call has done == total. The total may
    // be corrected once the command knows its size (never below `done`).
    virtual void Step(std::int64_t done, std::int64_t total) = 0;
    // The user asked to stop: a command that can stop without harm (an
    // export, which then leaves the old file) asks after each Step.
    virtual bool CancelRequested() const { return false; }
};

// Counts a command's units and tells the sink every kStride units, and once
// more with done == total when the command ends (Finish or destruction).
class ProgressMeter {
public:
    static constexpr std::int64_t kStride = 256;

    ProgressMeter(ProgressSink* sink, std::int64_t total);
    ~ProgressMeter();
    ProgressMeter(const ProgressMeter&) = delete;
    ProgressMeter& operator=(const ProgressMeter&) = delete;

    // The command knows its size better now; `done` stays as it is.
    void SetTotal(std::int64_t total);
    void Advance(std::int64_t units = 1) { AdvanceTo(done_ + units); }
    void AdvanceTo(std::int64_t done);
    // Reports done == total (once).
    void Finish();

    // The sink's user asked to stop (never without a sink).
    bool Cancelled() const { return sink_ != nullptr && sink_->CancelRequested(); }

    std::int64_t Done() const { return done_; }
    std::int64_t Total() const { return total_; }

private:
    void Report();

    ProgressSink* sink_;
    std::int64_t total_;
    std::int64_t done_ = 0;
    std::int64_t reported_ = -1;
    bool finished_ = false;
};

}  // namespace tessaro
