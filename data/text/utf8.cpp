/*
 * Reads and writes UTF-8 one code point at a time. Next takes ASCII inline and hands other lead
 * bytes to NextSequence, which checks the whole sequence before moving pos past it. The scanning
 * functions here step through Next, so they agree on where characters begin and what is malformed.
 * Append is the way back, shared by FromCodePoint, FromU32 and Sanitize. Next reads s[pos]
 * unchecked, so its callers test for the end first.
 */
#include "data/text/utf8.h"

namespace tessaro::utf8 {

namespace {

// Length of the sequence a lead byte opens and the bits it carries; 0 for a
// byte that cannot open one.
int SequenceLength(unsigned char b) {
    if (b < 0x80) return 1;
    // C0 and C1 could open only overlong forms of ASCII, so two-byte leads begin at C2; a lead
    // above F4 would pass U+10FFFF.
    if (b >= 0xC2 && b <= 0xDF) return 2;
    if (b >= 0xE0 && b <= 0xEF) return 3;
    if (b >= 0xF0 && b <= 0xF4) return 4;
    return 0;
}

}  // namespace

char32_t NextSequence(std::string_view s, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(s[pos]);
    const int n = SequenceLength(lead);
    if (n == 1) {
        ++pos;
        return lead;
    }
    // Tested before the loop below, so that a sequence cut off by the end of s is not read past
    // it.
    if (n == 0 || pos + n > s.size()) {
        ++pos;
        return kReplacement;
    }
    // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    char32_t cp = lead & (0xFF >> (n + 1));
    for (int k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(s[pos + k]);
        if ((c & 0xC0) != 0x80) {
            // Skipping just the lead keeps what follows: E2 41 gives U+FFFD and then 'A'.
            ++pos;
            return kReplacement;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    const bool overlong = (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return kReplacement;
    }
    pos += n;
    return cp;
}

void Append(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // U+03A9 becomes CE A9: 0x3A9 >> 6 is 0x0E, and its low six bits are 0x29.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string FromCodePoint(char32_t cp) {
    std::string s;
    Append(s, cp);
    return s;
}

bool IsValid(std::string_view s) {
    std::size_t pos = 0;
    while (pos < s.size()) {
        const std::size_t start = pos;
        const char32_t cp = Next(s, pos);
        // A genuine U+FFFD takes three bytes; a malformed sequence moves one.
        if (cp == kReplacement && pos - start != 3) return false;
    }
    return true;
}

std::string Sanitize(std::string_view s) {
    if (IsValid(s)) return std::string(s);
    std::string out;
    out.reserve(s.size() + 8);
    for (std::size_t pos = 0; pos < s.size();) Append(out, Next(s, pos));
    return out;
}

std::size_t Length(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < s.size(); ++n) Next(s, pos);
    return n;
}

std::string Prefix(std::string_view s, std::size_t n) {
    std::size_t pos = 0;
    // pos stops between sequences, so the cut never splits a character.
    for (std::size_t k = 0; k < n && pos < s.size(); ++k) Next(s, pos);
    return std::string(s.substr(0, pos));
}

char32_t First(std::string_view s) {
    if (s.empty()) return 0;
    std::size_t pos = 0;
    return Next(s, pos);
}

std::u32string ToU32(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t pos = 0; pos < s.size();) out += Next(s, pos);
    return out;
}

std::string FromU32(std::u32string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char32_t cp : s) Append(out, cp);
    return out;
}

bool HoldsGreekLetter(std::string_view s) {
    for (std::size_t pos = 0; pos < s.size();) {
        const char32_t cp = Next(s, pos);
        if (cp < 0x386 || cp > 0x3CE) continue;
        // U+0387 is a punctuation dot and the other three are unassigned, so none of them counts
        // as a letter.
        if (cp != 0x387 && cp != 0x38B && cp != 0x38D && cp != 0x3A2) return true;
    }
    return false;
}

}  // namespace tessaro::utf8
