#include "core/fixed_point_text.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace tessaro {

namespace {

__extension__ typedef unsigned __int128 u128;

constexpr std::uint64_t kPowersOfTen[20] = {
    1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL, 10000000ULL, 100000000ULL,
    1000000000ULL, 10000000000ULL, 100000000000ULL, 1000000000000ULL, 10000000000000ULL,
    100000000000000ULL, 1000000000000000ULL, 10000000000000000ULL, 100000000000000000ULL,
    1000000000000000000ULL, 10000000000000000000ULL,
};

// "00" to "99": two digits a step.
constexpr struct DigitPairs {
    char text[200];
    constexpr DigitPairs() : text() {
        for (int i = 0; i < 100; ++i) {
            text[2 * i] = static_cast<char>('0' + i / 10);
            text[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
    }
} kDigitPairs;

// Decimal digits of v, most significant first, into the end of buf; returns
// the first digit. At least one digit.
char* Digits(std::uint64_t v, char* end) {
    while (v >= 100) {
        const auto pair = static_cast<std::size_t>(v % 100);
        v /= 100;
        end -= 2;
        std::memcpy(end, kDigitPairs.text + 2 * pair, 2);
    }
    if (v >= 10) {
        end -= 2;
        std::memcpy(end, kDigitPairs.text + 2 * v, 2);
    } else {
        *--end = static_cast<char>('0' + v);
    }
    return end;
}

}  // namespace

bool AppendFixedDigits(real value, int decimals, std::string& out) {
    char buf[kFixedDigitsRoom];
    const char* end = WriteFixedDigits(value, decimals, buf);
    if (end == nullptr) return false;
    out.append(buf, static_cast<std::size_t>(end - buf));
    return true;
}

namespace {

// |value| * 10^decimals rounded to a whole number, a tie to the even one;
// false when |value| is 2^64 or more, not finite, or `decimals` above 19.
bool ScaledWhole(real value, int decimals, u128& result) {
    if (decimals < 0 || decimals > 19 || !std::isfinite(value)) return false;
    // The x87 layout: 64-bit significand with its leading bit, then sign and
    // a 15-bit exponent biased by 16383.
    static_assert(sizeof(real) >= 10);
    std::uint64_t mantissa;
    std::uint16_t signExponent;
    std::memcpy(&mantissa, &value, 8);
    std::memcpy(&signExponent, reinterpret_cast<const char*>(&value) + 8, 2);
    const int biased = signExponent & 0x7fff;
    // value = mantissa * 2^-shift
    const int shift = 16383 + 63 - (biased == 0 ? 1 : biased);
    if (shift < 0) return false;  // 2^64 or more

    const u128 scaled = static_cast<u128>(mantissa) * kPowersOfTen[decimals];  // below 2^128
    u128 whole = 0;
    if (shift == 0) {
        whole = scaled;
    } else if (shift < 128) {
        whole = scaled >> shift;
        const u128 rest = scaled & ((static_cast<u128>(1) << shift) - 1);
        const u128 half = static_cast<u128>(1) << (shift - 1);
        if (rest > half || (rest == half && (whole & 1) != 0)) ++whole;
    } else if (shift == 128 && scaled > (static_cast<u128>(1) << 127)) {
        whole = 1;  // above one half of the last decimal
    }
    result = whole;
    return true;
}

}  // namespace

bool ScaledDecimal(real value, int decimals, std::uint64_t& whole) {
    u128 w = 0;
    if (!ScaledWhole(value, decimals, w) || w >= kPowersOfTen[19]) return false;
    whole = static_cast<std::uint64_t>(w);
    return true;
}

char* WriteScaledDigits(std::uint64_t whole, int decimals, char mark, char* out) {
    // The digits end in the middle of the buffer, so that a fixed 24 bytes
    // can be copied from any of them: the copies need no call and write
    // past the text into the room the caller gives.
    char buf[48];
    char* const end = buf + 24;
    std::memset(end, '0', 24);
    char* p = Digits(whole, end);
    while (end - p < decimals + 1) *--p = '0';
    const auto intDigits = static_cast<std::size_t>(end - p - decimals);
    std::memcpy(out, p, 24);
    out += intDigits;
    if (decimals == 0) return out;
    *out++ = mark;
    std::memcpy(out, p + intDigits, 24);
    return out + decimals;
}

char* WriteFixedDigits(real value, int decimals, char* out) {
    u128 whole = 0;
    if (!ScaledWhole(value, decimals, whole)) return nullptr;

    // Below 10^19 (every coordinate to a few decimals) it needs no 128-bit
    // division: the digits of one 64-bit whole.
    constexpr std::uint64_t kTen19 = kPowersOfTen[19];
    static_assert(kFixedDigitsRoom >= kScaledDigitsRoom);
    if (whole < kTen19) return WriteScaledDigits(static_cast<std::uint64_t>(whole), decimals, '.', out);
    // Else two 64-bit pieces of at most 19 digits.
    const auto high = static_cast<std::uint64_t>(whole / kTen19);
    const auto low = static_cast<std::uint64_t>(whole % kTen19);
    char buf[64];
    char* const end = buf + sizeof buf;
    char* p = Digits(low, end);
    while (p > end - 19) *--p = '0';
    p = Digits(high, p);
    // At least decimals + 1 digits, then the mark before the last `decimals`.
    while (end - p < decimals + 1) *--p = '0';
    const std::size_t count = static_cast<std::size_t>(end - p);
    const std::size_t intDigits = count - static_cast<std::size_t>(decimals);
    std::memcpy(out, p, intDigits);
    out += intDigits;
    if (decimals > 0) {
        *out++ = '.';
        std::memcpy(out, p + intDigits, static_cast<std::size_t>(decimals));
        out += decimals;
    }
    return out;
}

}  // namespace tessaro
