#include "data/table/greek_collation.h"

#include "data/text/utf8.h"

#include <cstdint>
#include <vector>

namespace tessaro {

namespace {

enum Accent : std::uint8_t { kNone = 0, kTonos = 1, kDialytika = 2, kBoth = 3 };
enum Case : std::uint8_t { kLower = 0, kFinal = 1, kUpper = 2 };

struct Weights {
    char32_t base;
    std::uint8_t accent;
    std::uint8_t letterCase;
};

// The Greek letters of the code page, folded to their lowercase base letter
// (whose code point order is the alphabet once ς is read as σ).
Weights Weigh(char32_t cp) {
    switch (cp) {
        case 0x0386: return {0x03B1, kTonos, kUpper};
        case 0x0388: return {0x03B5, kTonos, kUpper};
        case 0x0389: return {0x03B7, kTonos, kUpper};
        case 0x038A: return {0x03B9, kTonos, kUpper};
        case 0x038C: return {0x03BF, kTonos, kUpper};
        case 0x038E: return {0x03C5, kTonos, kUpper};
        case 0x038F: return {0x03C9, kTonos, kUpper};
        case 0x0390: return {0x03B9, kBoth, kLower};
        case 0x03AA: return {0x03B9, kDialytika, kUpper};
        case 0x03AB: return {0x03C5, kDialytika, kUpper};
        case 0x03AC: return {0x03B1, kTonos, kLower};
        case 0x03AD: return {0x03B5, kTonos, kLower};
        case 0x03AE: return {0x03B7, kTonos, kLower};
        case 0x03AF: return {0x03B9, kTonos, kLower};
        case 0x03B0: return {0x03C5, kBoth, kLower};
        case 0x03C2: return {0x03C3, kNone, kFinal};
        case 0x03CA: return {0x03B9, kDialytika, kLower};
        case 0x03CB: return {0x03C5, kDialytika, kLower};
        case 0x03CC: return {0x03BF, kTonos, kLower};
        case 0x03CD: return {0x03C5, kTonos, kLower};
        case 0x03CE: return {0x03C9, kTonos, kLower};
        default: break;
    }
    if (cp >= 0x0391 && cp <= 0x03A9) return {cp + 0x20, kNone, kUpper};
    if (cp >= 'A' && cp <= 'Z') return {cp + 0x20, kNone, kUpper};
    return {cp, kNone, kLower};
}

void PutCodePoint(std::string& key, char32_t cp) {
    key += static_cast<char>((cp >> 16) & 0xFF);
    key += static_cast<char>((cp >> 8) & 0xFF);
    key += static_cast<char>(cp & 0xFF);
}

}  // namespace

std::string GreekSortKey(std::string_view utf8) {
    const std::u32string cps = utf8::ToU32(utf8);
    // Level by level, each level ended by a byte below every weight of the
    // level, so a shorter text sorts before its continuations.
    std::string key;
    key.reserve(cps.size() * 6 + 4);
    for (char32_t cp : cps) PutCodePoint(key, Weigh(cp).base + 1);
    PutCodePoint(key, 0);
    for (char32_t cp : cps) key += static_cast<char>(Weigh(cp).accent + 1);
    key += '\0';
    for (char32_t cp : cps) key += static_cast<char>(Weigh(cp).letterCase + 1);
    key += '\0';
    for (char32_t cp : cps) PutCodePoint(key, cp);
    return key;
}

int CompareGreek(std::string_view a, std::string_view b) {
    const int c = GreekSortKey(a).compare(GreekSortKey(b));
    return (c > 0) - (c < 0);
}

}  // namespace tessaro
