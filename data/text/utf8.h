// UTF-8 in memory: one character of a text is one code point.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessaro::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// The code point that starts at s[pos]; pos moves past it. A malformed
// sequence gives U+FFFD and moves on by one byte.
char32_t NextSequence(std::string_view s, std::size_t& pos);  // any lead byte
inline char32_t Next(std::string_view s, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(s[pos]);
    if (lead < 0x80) {  // most text is ASCII: no call for it
        ++pos;
        return lead;
    }
    return NextSequence(s, pos);
}

void Append(std::string& out, char32_t cp);
std::string FromCodePoint(char32_t cp);

// True when s is well-formed UTF-8 (no overlong forms, no surrogates).
bool IsValid(std::string_view s);

// s with every malformed sequence replaced by U+FFFD.
std::string Sanitize(std::string_view s);

// Number of code points.
std::size_t Length(std::string_view s);

// The first n code points of s (all of s when it is shorter).
std::string Prefix(std::string_view s, std::size_t n);

// The first code point of s, 0 for an empty text.
char32_t First(std::string_view s);

// True when s, read as UTF-8, holds a letter of the Greek alphabet (the
// letters Windows-1253 has, accented or not).
bool HoldsGreekLetter(std::string_view s);

std::u32string ToU32(std::string_view s);
std::string FromU32(std::u32string_view s);

}  // namespace tessaro::utf8
