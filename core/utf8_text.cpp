/*
 * Cuts a text into code points, or counts them, by one shared rule for sequence lengths, under
 * which a broken lead or continuation byte stands alone.
 */
#include "core/utf8_text.h"

namespace tessaro {

namespace {

bool IsContinuation(unsigned char b) { return (b & 0xC0u) == 0x80u; }

// Length of the well-formed sequence starting at `i`, or 1.
std::size_t SequenceLength(std::string_view s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t len = 1;
    if (b >= 0xC2 && b <= 0xDF) len = 2;
    else if (b >= 0xE0 && b <= 0xEF) len = 3;
    else if (b >= 0xF0 && b <= 0xF4) len = 4;
    // Must come before the loop, which reads up to s[i + len - 1]; a sequence cut off by the end
    // counts byte by byte.
    if (i + len > s.size()) return 1;
    for (std::size_t k = 1; k < len; ++k) {
        if (!IsContinuation(static_cast<unsigned char>(s[i + k]))) return 1;
    }
    return len;
}

}  // namespace

// The pieces are views into `text`, so its bytes must outlive them.
std::vector<std::string_view> CodePoints(std::string_view text) {
    std::vector<std::string_view> out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t len = SequenceLength(text, i);
        out.push_back(text.substr(i, len));
        i += len;
    }
    return out;
}

std::size_t CodePointCount(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++n) {
        i += static_cast<unsigned char>(text[i]) < 0x80 ? 1 : SequenceLength(text, i);  // ASCII without a call
    }
    return n;
}

}  // namespace tessaro
