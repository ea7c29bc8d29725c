/*
 * Measures and cuts UTF-8 by code point and compares names byte by byte with A to Z folded.
 * Counting and cutting share one rule: a byte of the form 10xxxxxx continues a character, and any
 * other byte starts one. The bytes are not checked for being well formed.
 */
#include "uninstaller/text.h"

#include <algorithm>

namespace tessaro::uninstal {

namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::size_t CharCount(std::string_view utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return !IsContinuationByte(c); }));
}

std::string FirstChars(std::string_view utf8, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (!IsContinuationByte(utf8[i])) {
            // Cuts only where a character starts, so no sequence is split: one character of "éa"
            // is the two bytes of é.
            if (seen == count) return std::string(utf8.substr(0, i));
            ++seen;
        }
    }
    return std::string(utf8);
}

bool FitsInPath(std::string_view path) { return CharCount(path) <= kMaxPathChars; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal would otherwise read past a shorter b.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

bool LessIgnoringCase(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [](char x, char y) { return LowerAscii(x) < LowerAscii(y); });
}

std::string AsciiLower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), LowerAscii);
    return out;
}

bool EndsWithBackslash(std::string_view text) { return !text.empty() && text.back() == '\\'; }

}  // namespace tessaro::uninstal
