#include "cli/batch/batch_summary.h"

namespace tessaro::cli {

namespace {
const char* ReasonText(int reason) {
    switch (static_cast<SkipReason>(reason)) {
        case SkipReason::NotRecognised: return "not recognised";
        case SkipReason::MissingColumns: return "missing columns";
        case SkipReason::TooManyFields: return "more than 8 fields";
        case SkipReason::BadNumber: return "not a number";
        case SkipReason::Unreadable: return "not text";
        case SkipReason::NoResult: return "without a result";
        case SkipReason::NoWgs84: return "without WGS84";
    }
    return "";
}

std::string Count(std::uint64_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}
}  // namespace

std::uint64_t BatchSummary::SkippedTotal() const {
    std::uint64_t total = 0;
    for (std::uint64_t n : skipped) total += n;
    return total;
}

void BatchSummary::Add(const BatchSummary& part) {
    lines += part.lines;
    pointsRead += part.pointsRead;
    converted += part.converted;
    for (int r = 0; r < kSkipReasonCount; ++r) skipped[static_cast<std::size_t>(r)] += part.skipped[static_cast<std::size_t>(r)];
}

std::string BatchSummary::Text() const {
    std::string text = Count(lines, "line", "lines") + " read: " + Count(pointsRead, "point", "points") + ", " +
                       std::to_string(converted) + " converted";
    const std::uint64_t skippedLines = SkippedTotal();
    if (skippedLines == 0) return text;
    text += "; " + Count(skippedLines, "line", "lines") + " skipped (";
    bool first = true;
    for (int r = 0; r < kSkipReasonCount; ++r) {
        const std::uint64_t n = skipped[static_cast<std::size_t>(r)];
        if (n == 0) continue;
        if (!first) text += ", ";
        text += std::to_string(n) + " " + ReasonText(r);
        first = false;
    }
    return text + ")";
}

}  // namespace tessaro::cli
