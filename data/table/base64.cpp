/*
 * Converts between bytes and Base64 text, three bytes to four characters, through a 24-bit group
 * held in one integer. Encoding picks 6-bit slices from the top of the group down and pads the
 * last one with '='. Decoding looks characters up in a 256-entry table built at compile time, so
 * any byte value is a valid index, and looks for padding in the last group alone.
 */
#include "data/table/base64.h"

#include <array>
#include <cstdint>

namespace tessaro {

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::uint8_t, 256> MakeValues() {
    std::array<std::uint8_t, 256> v{};
    for (auto& x : v) x = 63;  // anything else, '=' included, reads as '/'
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        v[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
    return v;
}

constexpr std::array<std::uint8_t, 256> kValues = MakeValues();

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    auto at = [&](std::size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[k])); };
    for (; i + 3 <= bytes.size(); i += 3) {
        // "Man" is 0x4D616E, whose slices 19, 22, 5 and 46 give "TWFu".
        const std::uint32_t g = at(i) << 16 | at(i + 1) << 8 | at(i + 2);
        out += kAlphabet[g >> 18];
        out += kAlphabet[(g >> 12) & 63];
        out += kAlphabet[(g >> 6) & 63];
        out += kAlphabet[g & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest == 1) {
        // The missing bytes count as zero bits: "M" is 0x4D0000, slices 19 and 16, so "TQ==".
        const std::uint32_t g = at(i) << 16;
        out += kAlphabet[g >> 18];
        out += kAlphabet[(g >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        const std::uint32_t g = at(i) << 16 | at(i + 1) << 8;
        out += kAlphabet[g >> 18];
        out += kAlphabet[(g >> 12) & 63];
        out += kAlphabet[(g >> 6) & 63];
        out += '=';
    }
    return out;
}

std::string Base64Decode(std::string_view text) {
    // Checked first because the loop reads four characters at a time without further bounds
    // checks.
    if (text.size() % 4 != 0) throw Base64Error();
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const std::uint32_t g = std::uint32_t{kValues[static_cast<unsigned char>(text[i])]} << 18 |
                                std::uint32_t{kValues[static_cast<unsigned char>(text[i + 1])]} << 12 |
                                std::uint32_t{kValues[static_cast<unsigned char>(text[i + 2])]} << 6 |
                                std::uint32_t{kValues[static_cast<unsigned char>(text[i + 3])]};
        std::size_t n = 3;
        if (i + 4 == text.size()) {
            // The third character decides first: '=' there means one byte, whatever the fourth is.
            // An '=' in an earlier group is no padding and decodes as value 63.
            if (text[i + 2] == '=')
                n = 1;
            else if (text[i + 3] == '=')
                n = 2;
        }
        out += static_cast<char>(g >> 16);
        if (n >= 2) out += static_cast<char>((g >> 8) & 0xFF);
        if (n == 3) out += static_cast<char>(g & 0xFF);
    }
    return out;
}

}  // namespace tessaro
