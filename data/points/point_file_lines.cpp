#include "data/points/point_file_lines.h"

#include "data/text/text_file.h"
#include "data/text/windows1253.h"

#include <algorithm>
#include <cstring>

namespace tessaro {

PointFileProblem PointFileLines::Load(const std::filesystem::path& path) { return Take(ReadFileBytes(path)); }

PointFileProblem PointFileLines::Take(std::string bytes) {
    text_.clear();
    spans_.clear();
    windows1253_ = false;
    if (bytes.empty()) return PointFileProblem::Empty;
    // Windows-1253 maps byte for byte and UTF-8 is kept as it is, so their
    // lines can be cut in the bytes and decoded one by one; the other
    // encodings are decoded whole first.
    switch (DetectEncoding(bytes)) {
        case TextEncoding::Windows1253:
            windows1253_ = true;
            text_ = std::move(bytes);
            break;
        case TextEncoding::Utf8: text_ = std::move(bytes); break;
        default: text_ = DecodeText(bytes).text; break;
    }
    // Only the byte 0 decodes to a NUL character.
    if (std::memchr(text_.data(), '\0', text_.size()) != nullptr) {
        text_.clear();
        windows1253_ = false;
        return PointFileProblem::NotText;
    }
    // The line ends of SplitLines: CR LF, LF or a lone CR; a last line without
    // an end counts; end-of-file marks (Ctrl+Z) at the very end are dropped.
    std::size_t size = text_.size();
    while (size > 0 && text_[size - 1] == '\x1A') --size;
    // Room for one line per LF, the usual end (a file of lone CRs grows past it).
    spans_.reserve(static_cast<std::size_t>(std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(size), '\n')) + 1);
    std::size_t start = 0;
    for (std::size_t k = 0; k < size; ++k) {
        const char c = text_[k];
        if (c != '\r' && c != '\n') continue;
        spans_.push_back({start, k});
        if (c == '\r' && k + 1 < size && text_[k + 1] == '\n') ++k;
        start = k + 1;
    }
    if (start < size) spans_.push_back({start, size});
    return PointFileProblem::None;
}

std::string PointFileLines::Line(std::size_t i) const {
    const std::string_view raw = std::string_view(text_).substr(spans_[i].begin, spans_[i].end - spans_[i].begin);
    return windows1253_ ? DecodeWindows1253(raw) : std::string(raw);
}

}  // namespace tessaro
