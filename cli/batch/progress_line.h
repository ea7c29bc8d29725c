// The progress line of a long conversion on standard error: it appears once
// the work has run for a second, is rewritten in place a few times a second,
// and is wiped at the end, so that short runs and redirected output see
// nothing of it.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>

namespace tessaro::cli {

// True when standard error is a terminal.
bool ErrorStreamIsTerminal();

class ProgressLine {
public:
    using Clock = std::function<double()>;  // seconds, steady

    // `enabled` false: never shows anything (--quiet, or not a terminal).
    ProgressLine(std::ostream& err, bool enabled, Clock clock = SteadySeconds);

    // Work done so far: bytes of the input and points converted.
    void Update(std::uint64_t bytesDone, std::uint64_t bytesTotal, std::uint64_t points);

    // Wipes the line if it was shown.
    void Finish();

    bool Shown() const { return shown_; }

    static double SteadySeconds();

private:
    std::ostream& err_;
    bool enabled_;
    Clock clock_;
    double start_;
    double lastDrawn_ = -1.0;
    bool shown_ = false;
    std::size_t width_ = 0;
};

}  // namespace tessaro::cli
