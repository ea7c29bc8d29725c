// What a batch conversion did, told at its end: lines and points read,
// points converted and written, and the lines skipped, by reason.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tessaro::cli {

enum class SkipReason {
    NotRecognised,   // first field neither a keyword nor a number
    MissingColumns,  // a layout the line's values do not fit
    TooManyFields,   // more than eight fields
    BadNumber,       // a value that does not read as a number
    Unreadable,      // a line that is not text
    NoResult,        // the conversion gave no finite result
    NoWgs84,         // converted, but left out of a format that needs WGS84
};
inline constexpr int kSkipReasonCount = 7;

struct BatchSummary {
    std::uint64_t lines = 0;
    std::uint64_t pointsRead = 0;
    std::uint64_t converted = 0;
    std::array<std::uint64_t, kSkipReasonCount> skipped{};

    void Skip(SkipReason reason) { ++skipped[static_cast<int>(reason)]; }
    std::uint64_t SkippedTotal() const;
    void Add(const BatchSummary& part);

    // "12 lines read: 10 points, 9 converted; 3 lines skipped (2 missing
    // columns, 1 without a result)".
    std::string Text() const;
};

}  // namespace tessaro::cli
