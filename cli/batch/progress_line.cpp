/*
 * Redraws one status line in place on a stream, with percent, points and elapsed seconds. Update
 * drops calls that come too early or too soon after the last drawing, and Finish blanks what was
 * drawn, relying on the width Update recorded.
 */
#include "cli/batch/progress_line.h"

#include <chrono>
#include <cstdio>
#include <string>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace tessaro::cli {

namespace {
constexpr double kQuietStart = 1.0;    // seconds before the line appears
constexpr double kRedrawEvery = 0.25;  // seconds between redraws
}  // namespace

bool ErrorStreamIsTerminal() {
#ifdef _WIN32
    return _isatty(_fileno(stderr)) != 0;
#else
    return isatty(STDERR_FILENO) == 1;
#endif
}

double ProgressLine::SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

ProgressLine::ProgressLine(std::ostream& err, bool enabled, Clock clock)
    : err_(err), enabled_(enabled), clock_(std::move(clock)), start_(clock_()) {}

void ProgressLine::Update(std::uint64_t bytesDone, std::uint64_t bytesTotal, std::uint64_t points) {
    if (!enabled_) return;
    const double now = clock_();
    if (now - start_ < kQuietStart) return;
    // The interval counts only while a line is shown, so the first drawing after the quiet start
    // is not held back.
    if (shown_ && now - lastDrawn_ < kRedrawEvery) return;
    const int percent = bytesTotal == 0 ? 100 : static_cast<int>(100.0 * static_cast<double>(bytesDone) /
                                                                 static_cast<double>(bytesTotal));
    char text[96];
    std::snprintf(text, sizeof text, "tessaro-cli: %3d%%  %llu points  %.0f s", percent,
                  static_cast<unsigned long long>(points), now - start_);
    std::string line = text;
    const std::size_t width = line.size();
    // Spaces cover the tail of a longer earlier text: after 40 characters, a text of 37 gets 3
    // spaces.
    if (width < width_) line.append(width_ - width, ' ');
    width_ = std::max(width_, width);
    err_ << '\r' << line << std::flush;
    shown_ = true;
    lastDrawn_ = now;
}

void ProgressLine::Finish() {
    if (!shown_) return;
    err_ << '\r' << std::string(width_, ' ') << '\r' << std::flush;
    // A second Finish then does nothing, while a later Update may draw again.
    shown_ = false;
}

}  // namespace tessaro::cli
