#include "cli/batch/point_file_stream.h"

#include "data/text/text_file.h"
#include "data/text/utf8.h"
#include "data/text/windows1253.h"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace tessaro::cli {

namespace {
constexpr std::size_t kPiece = 1 << 20;
// No line of a point file comes near this; the bytes of a longer one beyond
// it are dropped (the line reader refuses it anyway).
constexpr std::size_t kLongestLine = 1 << 16;

// Copies what `source` holds into an unnamed temporary file (gone when
// closed, also after a kill), positioned at its start.
std::FILE* Spool(std::FILE* source, const std::filesystem::path& path) {
    std::FILE* copy = std::tmpfile();
    if (copy == nullptr) throw FileError(path, SystemReason(errno != 0 ? errno : EIO));
    std::string piece(kPiece, '\0');
    for (;;) {
        errno = 0;
        const std::size_t got = std::fread(piece.data(), 1, piece.size(), source);
        if (got > 0 && std::fwrite(piece.data(), 1, got, copy) != got) {
            const int error = errno != 0 ? errno : EIO;
            std::fclose(copy);
            throw FileError(path, SystemReason(error));
        }
        if (got < piece.size()) {
            if (std::ferror(source)) {
                const int error = errno != 0 ? errno : EIO;
                std::fclose(copy);
                throw FileError(path, SystemReason(error));
            }
            break;
        }
    }
    std::rewind(copy);
    return copy;
}
}  // namespace

PointFileStream::PointFileStream(const std::filesystem::path& path) : path_(path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (std::filesystem::is_directory(status)) throw FileError(path, SystemReason(EISDIR));
    errno = 0;
    file_ = OpenFile(path, "rb");
    if (file_ == nullptr) throw FileError(path, SystemReason(errno != 0 ? errno : ENOENT));
    if (!std::filesystem::is_regular_file(status)) {
        // A pipe, /dev/stdin, a FIFO: its bytes can be read only once, and
        // the file is read more than once.
        std::FILE* source = file_;
        file_ = nullptr;
        try {
            file_ = Spool(source, path);
        } catch (...) {
            std::fclose(source);
            throw;
        }
        std::fclose(source);
    }

    // First pass: size, byte-order mark, NUL bytes, and whether every line
    // is well-formed UTF-8 (CR and LF never occur inside a UTF-8 sequence,
    // so checking line by line is checking the whole).
    bool ascii = true, validUtf8 = true, greek = false;
    std::string raw;
    FillBuffer();
    const std::string head = buffer_.substr(0, 3);
    while (NextRawLine(raw)) {
        if (raw.find('\0') != std::string::npos) hasNul_ = true;
        if (ascii && !IsAscii(raw)) ascii = false;
        if (validUtf8 && !utf8::IsValid(raw)) validUtf8 = false;
        if (validUtf8 && !greek && !ascii) greek = utf8::HoldsGreekLetter(raw);
    }
    size_ = consumed_;
    if (head.rfind("\xEF\xBB\xBF", 0) == 0) {
        encoding_ = TextEncoding::Utf8WithBom;
    } else if (head.rfind("\xFF\xFE", 0) == 0) {
        encoding_ = TextEncoding::Utf16LE;
    } else if (head.rfind("\xFE\xFF", 0) == 0) {
        encoding_ = TextEncoding::Utf16BE;
    } else if (!ascii && validUtf8 && greek) {
        encoding_ = TextEncoding::Utf8;
    }
    if (NeedsWholeFile()) {
        // Its NUL bytes are the high halves of characters; the decoded text
        // says whether it is text.
        Rewind();
        whole_ = SplitLines(DecodeText(ReadAll()).text);
        hasNul_ = false;
        for (const std::string& line : whole_)
            if (line.find('\0') != std::string::npos) hasNul_ = true;
    }
    Rewind();
}

PointFileStream::~PointFileStream() {
    if (file_ != nullptr) std::fclose(file_);
}

void PointFileStream::Rewind() {
    std::rewind(file_);
    buffer_.clear();
    pos_ = 0;
    eof_ = false;
    consumed_ = 0;
    atStart_ = true;
}

bool PointFileStream::FillBuffer() {
    if (eof_) return false;
    buffer_.erase(0, pos_);
    pos_ = 0;
    const std::size_t old = buffer_.size();
    buffer_.resize(old + kPiece);
    errno = 0;
    const std::size_t got = std::fread(buffer_.data() + old, 1, kPiece, file_);
    buffer_.resize(old + got);
    if (got < kPiece) {
        if (std::ferror(file_)) throw FileError(path_, SystemReason(errno != 0 ? errno : EIO));
        eof_ = true;
    }
    return got > 0;
}

namespace {

// The first CR or LF from `from` on, npos when none: the LF searched for
// first, then the CR only before it, each by memchr (many bytes a step).
std::size_t LineEnd(const std::string& s, std::size_t from) {
    if (from >= s.size()) return std::string::npos;
    const char* start = s.data() + from;
    const auto* lf = static_cast<const char*>(std::memchr(start, '\n', s.size() - from));
    const std::size_t span = lf != nullptr ? static_cast<std::size_t>(lf - start) : s.size() - from;
    const auto* cr = static_cast<const char*>(std::memchr(start, '\r', span));
    if (cr != nullptr) return from + static_cast<std::size_t>(cr - start);
    return lf != nullptr ? from + span : std::string::npos;
}

}  // namespace

bool PointFileStream::NextRawLine(std::string& raw) {
    for (;;) {
        const std::size_t end = LineEnd(buffer_, pos_);
        if (end != std::string::npos && (buffer_[end] == '\n' || end + 1 < buffer_.size() || eof_)) {
            raw.assign(buffer_, pos_, end - pos_);
            std::size_t next = end + 1;
            if (buffer_[end] == '\r' && next < buffer_.size() && buffer_[next] == '\n') ++next;
            consumed_ += next - pos_;
            pos_ = next;
            return true;
        }
        if (!eof_) {
            if (end == std::string::npos && buffer_.size() - pos_ > kLongestLine) {
                consumed_ += buffer_.size() - pos_ - kLongestLine;
                buffer_.resize(pos_ + kLongestLine);
            }
            FillBuffer();
            continue;
        }
        // The last piece: an end-of-file mark at the very end is dropped,
        // and a final line without an end still counts.
        std::size_t last = buffer_.size();
        while (last > pos_ && buffer_[last - 1] == '\x1A') --last;
        consumed_ += buffer_.size() - pos_;
        if (last == pos_) {
            pos_ = buffer_.size();
            return false;
        }
        raw.assign(buffer_, pos_, last - pos_);
        pos_ = buffer_.size();
        return true;
    }
}

bool PointFileStream::NextLine(std::string& line) {
    // The raw bytes go straight into `line` (its room is reused), and are
    // decoded there when they need it.
    if (!NextRawLine(line)) return false;
    if (atStart_) {
        atStart_ = false;
        if (encoding_ == TextEncoding::Utf8WithBom) line.erase(0, 3);
    }
    if (encoding_ == TextEncoding::Windows1253 && !IsAscii(line)) {
        line = DecodeWindows1253(line);
    } else if (encoding_ == TextEncoding::Utf8WithBom) {
        line = utf8::Sanitize(line);  // a byte-order mark does not make the rest well formed
    }
    return true;
}



std::string PointFileStream::ReadAll() {
    std::string bytes;
    while (FillBuffer()) {
    }
    bytes.swap(buffer_);
    return bytes;
}

}  // namespace tessaro::cli
