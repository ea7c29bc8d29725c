/*
 * Converts between Windows-1253 bytes and UTF-8 through one table, kHighHalf, used forwards for
 * decoding and searched backwards for encoding, so the two directions cannot disagree. Text that
 * IsAscii accepts is copied as it is; other text goes character by character through the code
 * point functions and the utf8 helpers. Unassigned bytes travel as private-use code points, which
 * the encoder turns back before it searches the table.
 */
#include "data/text/windows1253.h"

#include "data/text/utf8.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace tessaro {

namespace {

// Code points of the bytes 0x80..0xFF; 0 marks an unassigned byte.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0,      0x2030, 0,      0x2039, 0,      0,      0,      0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0,      0x2122, 0,      0x203A, 0,      0,      0,      0,
    0x00A0, 0x0385, 0x0386, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0,      0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x2015,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x0384, 0x00B5, 0x00B6, 0x00B7,
    0x0388, 0x0389, 0x038A, 0x00BB, 0x038C, 0x00BD, 0x038E, 0x038F,
    0x0390, 0x0391, 0x0392, 0x0393, 0x0394, 0x0395, 0x0396, 0x0397,
    0x0398, 0x0399, 0x039A, 0x039B, 0x039C, 0x039D, 0x039E, 0x039F,
    0x03A0, 0x03A1, 0,      0x03A3, 0x03A4, 0x03A5, 0x03A6, 0x03A7,
    0x03A8, 0x03A9, 0x03AA, 0x03AB, 0x03AC, 0x03AD, 0x03AE, 0x03AF,
    0x03B0, 0x03B1, 0x03B2, 0x03B3, 0x03B4, 0x03B5, 0x03B6, 0x03B7,
    0x03B8, 0x03B9, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BE, 0x03BF,
    0x03C0, 0x03C1, 0x03C2, 0x03C3, 0x03C4, 0x03C5, 0x03C6, 0x03C7,
    0x03C8, 0x03C9, 0x03CA, 0x03CB, 0x03CC, 0x03CD, 0x03CE, 0,
};

}  // namespace

bool IsAscii(std::string_view bytes) {
    // Eight bytes a step: whole files of coordinates go through here.
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    std::uint64_t any = 0;
    for (; end - p >= 32; p += 32) {
        std::uint64_t w[4];
        // memcpy because p may have any alignment, which a direct 64-bit load would not allow for.
        std::memcpy(w, p, sizeof w);
        any |= w[0] | w[1] | w[2] | w[3];
    }
    for (; end - p >= 8; p += 8) {
        std::uint64_t w;
        std::memcpy(&w, p, sizeof w);
        any |= w;
    }
    // The last 0 to 7 bytes land in the lowest byte of any, where the mask tests them too. A text
    // of 45 bytes goes as 32, then 8, then 5 single bytes.
    for (; p != end; ++p) any |= static_cast<unsigned char>(*p);
    return (any & 0x8080808080808080ULL) == 0;
}

char32_t Windows1253ToCodePoint(unsigned char byte) {
    if (byte < 0x80) return byte;
    const char16_t cp = kHighHalf[byte - 0x80];
    // Byte 0x80 gives U+20AC from the table; 0x81 has a 0 there and gives U+F781.
    return cp != 0 ? char32_t{cp} : kUnassignedByteBase + byte;
}

bool CodePointToWindows1253(char32_t cp, unsigned char& byte) {
    if (cp < 0x80) {
        byte = static_cast<unsigned char>(cp);
        return true;
    }
    if (cp >= kUnassignedByteBase + 0x80 && cp <= kUnassignedByteBase + 0xFF) {
        const auto b = static_cast<unsigned char>(cp - kUnassignedByteBase);
        // Just the unassigned bytes come back from this range. U+F7C1 is refused, since byte 0xC1
        // already stands for U+0391 and would not decode to U+F7C1 again.
        if (kHighHalf[b - 0x80] == 0) {
            byte = b;
            return true;
        }
        return false;
    }
    for (std::size_t k = 0; k < kHighHalf.size(); ++k) {
        if (kHighHalf[k] != 0 && kHighHalf[k] == cp) {
            // U+03A9 sits at index 0x59, so its byte is 0xD9.
            byte = static_cast<unsigned char>(0x80 + k);
            return true;
        }
    }
    return false;
}

std::string DecodeWindows1253(std::string_view bytes) {
    if (IsAscii(bytes)) return std::string(bytes);
    std::string out;
    // A first estimate, not a limit: Greek letters take two bytes in UTF-8 and signs such as
    // U+20AC three, while ASCII stays at one.
    out.reserve(bytes.size() + bytes.size() / 2);
    for (char c : bytes) utf8::Append(out, Windows1253ToCodePoint(static_cast<unsigned char>(c)));
    return out;
}

std::string EncodeWindows1253(std::string_view text, bool* exact) {
    if (IsAscii(text)) {
        if (exact != nullptr) *exact = true;
        return std::string(text);
    }
    std::string out;
    out.reserve(text.size());
    bool all = true;
    for (std::size_t pos = 0; pos < text.size();) {
        // A malformed byte arrives here as U+FFFD, which the table lacks, so it too is written as
        // '?' and clears the flag.
        const char32_t cp = utf8::Next(text, pos);
        unsigned char b = 0;
        if (CodePointToWindows1253(cp, b)) {
            out += static_cast<char>(b);
        } else {
            out += '?';
            all = false;
        }
    }
    if (exact != nullptr) *exact = all;
    return out;
}

}  // namespace tessaro
