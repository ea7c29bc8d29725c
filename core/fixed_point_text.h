// An 80-bit value written with a fixed number of decimals, without printf:
// the exact binary value is scaled by 10^decimals in 128-bit integers and
// rounded to the nearest whole number, a tie to the even one - the digits
// printf("%.*Lf") gives, at a fraction of its cost.
#pragma once

#include "core/real.h"

#include <cstdint>
#include <string>

namespace tessaro {

// Appends the digits of |value| rounded to `decimals` decimals ("1234.500",
// at least one integer digit, '.' as the mark) and returns true; returns
// false and appends nothing when |value| is 2^64 or more, not finite, or
// `decimals` is above 19 (the exact path's limits).
bool AppendFixedDigits(real value, int decimals, std::string& out);

// The same digits written at `out` (room for kFixedDigitsRoom bytes, which
// may be written beyond the digits):
// returns their end, or nullptr (nothing written) where AppendFixedDigits
// returns false.
inline constexpr int kFixedDigitsRoom = 64;
char* WriteFixedDigits(real value, int decimals, char* out);

// Those digits as one whole number, |value| * 10^decimals rounded, when it
// is below 10^19 (any coordinate to a few decimals); false otherwise.
bool ScaledDecimal(real value, int decimals, std::uint64_t& whole);

// The digits of ScaledDecimal's `whole` at `out`, with `mark` before the
// last `decimals` (none for 0 decimals) and at least one integer digit:
// WriteFixedDigits's text with `mark` for its point. Returns the end; `out`
// needs room for kScaledDigitsRoom bytes (more than it keeps).
inline constexpr int kScaledDigitsRoom = 56;
char* WriteScaledDigits(std::uint64_t whole, int decimals, char mark, char* out);

}  // namespace tessaro
