#include "workbench/model/progress.h"

#include <algorithm>

namespace tessaro {

ProgressMeter::ProgressMeter(ProgressSink* sink, std::int64_t total) : sink_(sink), total_(std::max<std::int64_t>(total, 0)) {
    if (sink_) Report();
}

ProgressMeter::~ProgressMeter() {
    try {
        Finish();
    } catch (...) {
        // The command is over either way; a sink's failure changes nothing.
    }
}

void ProgressMeter::SetTotal(std::int64_t total) {
    if (finished_) return;
    total_ = std::max(total, done_);
}

void ProgressMeter::AdvanceTo(std::int64_t done) {
    if (finished_ || !sink_) return;
    done = std::clamp(done, done_, total_);
    const bool crossed = done / kStride != done_ / kStride;
    done_ = done;
    // The end is reported by Finish alone, so that a command's last step
    // comes when its work is really done.
    if (crossed && done_ < total_) Report();
}

void ProgressMeter::Finish() {
    if (finished_) return;
    finished_ = true;
    done_ = total_;
    if (sink_ && reported_ != total_) Report();
}

void ProgressMeter::Report() {
    reported_ = done_;
    sink_->Step(done_, total_);
}

}  // namespace tessaro
