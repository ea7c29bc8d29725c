/*
 * Converts between UTF-8 and UTF-16 without asking the system, and replaces malformed input
 * instead of failing. Towards UTF-16, DecodeAt reads one code point at a time and the loop writes
 * it as one or two units. Towards UTF-8, surrogate pairs are joined first and AppendUtf8 writes
 * the bytes. The functions share no state.
 */
#include "uninstaller/utf16.h"

namespace tessaro::uninstal {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char c) { return (c & 0xC0u) == 0x80u; }

// Decodes one code point at `i` and moves `i` past it; a bad sequence
// yields U+FFFD and moves past its first byte only.
char32_t DecodeAt(std::string_view s, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    std::size_t length = 0;
    char32_t point = 0;
    // The least code point that needs a sequence of this length. The check after the loop uses it
    // to refuse overlong forms such as C0 80 for U+0000.
    char32_t smallest = 0;
    if (lead < 0x80u) {
        ++i;
        return lead;
    } else if ((lead & 0xE0u) == 0xC0u) {
        length = 2, point = lead & 0x1Fu, smallest = 0x80;
    } else if ((lead & 0xF0u) == 0xE0u) {
        length = 3, point = lead & 0x0Fu, smallest = 0x800;
    } else if ((lead & 0xF8u) == 0xF0u) {
        length = 4, point = lead & 0x07u, smallest = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    // A sequence cut short by the end of the text is bad too; testing it here keeps the loop below
    // inside the view.
    if (i + length > s.size()) {
        ++i;
        return kReplacement;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if (!IsContinuation(c)) {
            // Only the lead byte is skipped, so the byte that broke the sequence is decoded
            // afresh: E2 41 gives U+FFFD and then 'A'.
            ++i;
            return kReplacement;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        point = (point << 6) | (c & 0x3Fu);
    }
    // Overlong forms, surrogates and points beyond U+10FFFF are not UTF-8.
    if (point < smallest || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF) {
        ++i;
        return kReplacement;
    }
    i += length;
    return point;
}

void AppendUtf8(std::string& out, char32_t p) {
    if (p < 0x80) {
        out += static_cast<char>(p);
    } else if (p < 0x800) {
        out += static_cast<char>(0xC0 | (p >> 6));
        out += static_cast<char>(0x80 | (p & 0x3F));
    } else if (p < 0x10000) {
        out += static_cast<char>(0xE0 | (p >> 12));
        out += static_cast<char>(0x80 | ((p >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (p & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (p >> 18));
        out += static_cast<char>(0x80 | ((p >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((p >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (p & 0x3F));
    }
}

}  // namespace

std::u16string Utf16FromUtf8(std::string_view utf8) {
    std::u16string out;
    // Enough for any input, since no code point takes more UTF-16 units than UTF-8 bytes.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t p = DecodeAt(utf8, i);
        if (p < 0x10000) {
            out += static_cast<char16_t>(p);
        } else {
            // U+1F600 leaves 0xF600 after the subtraction, which splits into D83D and DE00.
            out += static_cast<char16_t>(0xD800 + ((p - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((p - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::string Utf8FromUtf16(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        char32_t p = unit;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
                p = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) +
                    (static_cast<char32_t>(utf16[i + 1]) - 0xDC00);
                // Steps over the low half; the loop's own increment steps over the high one.
                ++i;
            } else {
                p = kReplacement;
            }
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            p = kReplacement;
        }
        AppendUtf8(out, p);
    }
    return out;
}

}  // namespace tessaro::uninstal
