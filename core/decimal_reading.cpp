#include "core/decimal_reading.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <string>

#ifdef _WIN32
#include <clocale>
#include <cstdlib>
#endif

namespace tessaro {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Powers of ten held exactly by the 64-bit significand (5^27 < 2^64).
constexpr int kExactPowers = 28;

real PowerOfTen(int k) {
    static const auto table = [] {
        struct Table {
            real p[kExactPowers];
        } t{};
        t.p[0] = 1;
        for (int i = 1; i < kExactPowers; ++i) t.p[i] = t.p[i - 1] * 10;
        return t;
    }();
    return table.p[k];
}

// The text has the form ReadPlainDecimal accepts. At most 19 significant
// digits and a decimal exponent within the exact powers: the digits and the
// power are both exact reals, and one multiplication or division rounds the
// result once, correctly.
bool ReadShort(std::string_view t, real& value) {
    std::size_t i = 0;
    const bool negative = t[0] == '-';
    if (negative) ++i;
    std::uint64_t digits = 0;
    int significant = 0, exponent = 0;
    bool fraction = false;
    for (; i < t.size() && t[i] != 'e' && t[i] != 'E'; ++i) {
        if (t[i] == '.') {
            fraction = true;
            continue;
        }
        if (digits == 0 && t[i] == '0') {
            if (fraction) --exponent;
            continue;
        }
        if (++significant > 19) return false;
        digits = digits * 10 + static_cast<std::uint64_t>(t[i] - '0');
        if (fraction) --exponent;
    }
    if (i < t.size()) {
        ++i;
        bool expNegative = false;
        if (t[i] == '+' || t[i] == '-') expNegative = t[i++] == '-';
        int e = 0;
        for (; i < t.size(); ++i) {
            if (e > 10000) return false;
            e = e * 10 + (t[i] - '0');
        }
        exponent += expNegative ? -e : e;
    }
    real v = static_cast<real>(digits);
    if (digits != 0) {
        if (exponent <= -kExactPowers || exponent >= kExactPowers) return false;
        v = exponent < 0 ? v / PowerOfTen(-exponent) : v * PowerOfTen(exponent);
        // A product beyond 2^64 times the power could round twice only if
        // the digits were not exact; they are, so v is correctly rounded.
    }
    value = negative ? -v : v;
    return true;
}

bool ReadLong(std::string_view t, real& value) {
#ifdef _WIN32
    // libstdc++ on mingw-w64 reads a long double through a double; the
    // C library's strtold keeps all 64 bits. It reads the decimal mark of the
    // C locale in force.
    std::string copy(t);
    const char* mark = std::localeconv()->decimal_point;
    if (mark && mark[0] != '\0' && mark[0] != '.' && mark[1] == '\0')
        for (char& c : copy)
            if (c == '.') c = mark[0];
    char* end = nullptr;
    errno = 0;
    const real v = std::strtold(copy.c_str(), &end);
    if (errno == ERANGE || end != copy.c_str() + copy.size()) return false;
    value = v;
    return true;
#else
    real v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || end != t.data() + t.size()) return false;
    value = v;
    return true;
#endif
}

bool PlainForm(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && t[i] == '-') ++i;
    std::size_t digits = 0;
    while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < t.size() && IsDigit(t[i])) ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    return i == t.size();
}

}  // namespace

bool ReadPlainDecimal(std::string_view text, real& value) {
    if (!PlainForm(text)) return false;
    return ReadShort(text, value) || ReadLong(text, value);
}

}  // namespace tessaro
