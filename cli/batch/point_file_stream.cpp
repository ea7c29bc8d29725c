#include "cli/batch/point_file_stream.h"

#include "data/text/text_file.h"
#include "data/text/utf8.h"
#include "data/text/windows1253.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

PointFileStream::PointFileStream(const std::filesystem::path& path, const LineWatch* watch) : path_(path) {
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

    // First pass: size, byte-order mark, NUL bytes, and whether the text is
    // well-formed UTF-8 throughout, a chunk of whole lines at a time (CR and
    // LF never occur inside a UTF-8 sequence, so checking chunk by chunk is
    // checking the whole).
    bool ascii = true, validUtf8 = true, greek = false;
    FillBuffer();
    const std::string head = buffer_.substr(0, 3);
    // The watched lines are cut as the chunks of the conversion cut them,
    // so their numbers are the conversion's.
    watched_ = watch != nullptr;
    const bool bom = head.rfind("\xEF\xBB\xBF", 0) == 0;
    std::size_t watchedBytes = 0;
    FileChunk chunk;
    while (NextChunk(chunk, kPiece, watched_)) {
        const std::string& raw = chunk.bytes;
        if (std::memchr(raw.data(), '\0', raw.size()) != nullptr) hasNul_ = true;
        const bool asciiChunk = IsAscii(raw);
        if (watched_ && !(asciiChunk && watch->skipAscii)) {
            std::uint64_t number = chunk.firstLine;
            ForEachChunkLine(chunk, bom, [&](std::string_view line) {
                if (watched_ && watch->keep(line)) {
                    watchedBytes += line.size();
                    watchedLines_.push_back({number, std::string(line)});
                    if (watchedBytes > kMostWatchedBytes) {
                        watched_ = false;
                        std::vector<WatchedLine>().swap(watchedLines_);
                    }
                }
                ++number;
            });
        }
        if (asciiChunk) continue;
        ascii = false;
        if (validUtf8 && !utf8::IsValid(raw)) validUtf8 = false;
        if (validUtf8 && !greek) greek = utf8::HoldsGreekLetter(raw);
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
        // says whether it is text. Its raw lines are not its lines.
        watched_ = false;
        watchedLines_.clear();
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
    nextLine_ = 1;
    nextWhole_ = 0;
    nextIndex_ = 0;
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



namespace {

// Where a chunk of `s` that starts at `from` may end at the latest before
// `to`: just after its last line end there, or npos when none. A CR as the
// buffer's very last byte ends a line only at the end of the file (an LF
// may follow); a CR LF is never cut in two.
std::size_t ChunkCut(const std::string& s, std::size_t from, std::size_t to, bool eof) {
    for (std::size_t e = to; e > from; --e) {
        const char c = s[e - 1];
        if (c == '\n') return e;
        if (c == '\r' && (e < s.size() ? s[e] != '\n' : eof)) return e;  // not the CR of a CR LF
    }
    return std::string::npos;
}

// The count of bytes marked by BytesEqual.
inline std::uint64_t Marked(std::uint64_t m) { return ((m >> 7) * 0x0101010101010101ULL) >> 56; }

// Line ends in `bytes`, CR LF counted once; a CR at the very end counts.
// Eight bytes a step, each next to the byte after it: every LF, and every
// CR not followed by an LF.
std::uint64_t CountLineEnds(std::string_view bytes) {
    const char* b = bytes.data();
    const std::size_t size = bytes.size();
    std::uint64_t n = 0;
    std::size_t i = 0;
#if defined(__SSE2__)
    // Sixteen bytes a step, each next to the byte after it, the same way;
    // each byte's count is kept in its own lane (a mark is -1), at most 1 a
    // step (a byte is an LF or a CR), and the lanes are summed before they
    // can pass 255.
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r'), zero = _mm_setzero_si128();
    while (i + 17 <= size) {
        __m128i lanes = zero;
        for (int step = 0; step < 255 && i + 17 <= size; ++step, i += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
            const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i + 1));
            lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(v, lf));
            lanes = _mm_sub_epi8(lanes, _mm_andnot_si128(_mm_cmpeq_epi8(next, lf), _mm_cmpeq_epi8(v, cr)));
        }
        const __m128i sums = _mm_sad_epu8(lanes, zero);
        n += static_cast<std::uint64_t>(_mm_cvtsi128_si32(sums)) +
             static_cast<std::uint64_t>(_mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums)));
    }
#endif
    for (; i + 9 <= size; i += 8) {
        std::uint64_t w, next;
        std::memcpy(&w, b + i, 8);
        std::memcpy(&next, b + i + 1, 8);
        n += Marked(BytesEqual(w, '\n')) + Marked(BytesEqual(w, '\r') & ~BytesEqual(next, '\n'));
    }
    for (; i < size; ++i) {
        const char c = b[i];
        n += c == '\n' || (c == '\r' && (i + 1 == size || b[i + 1] != '\n'));
    }
    return n;
}

}  // namespace

bool PointFileStream::NextChunk(FileChunk& chunk, std::size_t target, bool countLines) {
    chunk.bytes.clear();
    chunk.index = nextIndex_++;
    chunk.firstLine = nextLine_;
    chunk.atStart = nextLine_ == 1;
    chunk.decoded = NeedsWholeFile();
    if (chunk.decoded) {
        while (nextWhole_ < whole_.size() && chunk.bytes.size() < target) {
            chunk.bytes += whole_[nextWhole_++];
            chunk.bytes += '\n';
        }
        chunk.lines = CountLineEnds(chunk.bytes);
        chunk.last = nextWhole_ >= whole_.size();
        chunk.done = whole_.empty() ? size_ : size_ * nextWhole_ / whole_.size();
        nextLine_ += chunk.lines;
        return !chunk.bytes.empty();
    }
    std::size_t cut = std::string::npos;
    for (;;) {
        const std::size_t held = buffer_.size() - pos_;
        if (eof_ && held <= target) {
            cut = buffer_.size();
            break;
        }
        if (held >= target) {
            cut = ChunkCut(buffer_, pos_, pos_ + target, eof_);
            if (cut == std::string::npos) cut = ChunkCut(buffer_, pos_, buffer_.size(), eof_);
            if (cut == std::string::npos && eof_) cut = buffer_.size();
            if (cut != std::string::npos) break;
            // A line longer than the buffer: the bytes beyond kLongestLine
            // are dropped, as NextLine drops them.
            if (held > kLongestLine && buffer_.back() != '\r') {
                consumed_ += held - kLongestLine;
                buffer_.resize(pos_ + kLongestLine);
            }
        }
        FillBuffer();
    }
    chunk.bytes.assign(buffer_, pos_, cut - pos_);
    consumed_ += cut - pos_;
    pos_ = cut;
    chunk.last = eof_ && pos_ == buffer_.size();
    chunk.done = consumed_;
    if (!countLines) return !chunk.bytes.empty();
    chunk.lines = CountLineEnds(chunk.bytes);
    if (chunk.last) {
        // The final line without an end, unless only end-of-file marks.
        std::size_t tail = chunk.bytes.size();
        while (tail > 0 && chunk.bytes[tail - 1] != '\n' && chunk.bytes[tail - 1] != '\r') --tail;
        if (chunk.bytes.find_first_not_of('\x1A', tail) != std::string::npos) ++chunk.lines;
    }
    nextLine_ += chunk.lines;
    return !chunk.bytes.empty();
}

std::string_view PointFileStream::DecodeLine(std::string_view raw, bool asciiChunk, std::string& scratch) const {
    if (asciiChunk) return raw;
    switch (encoding_) {
        case TextEncoding::Windows1253:
            if (IsAscii(raw)) return raw;
            scratch = DecodeWindows1253(raw);
            return scratch;
        case TextEncoding::Utf8WithBom:
            // A byte-order mark does not make the rest well formed.
            if (utf8::IsValid(raw)) return raw;
            scratch = utf8::Sanitize(raw);
            return scratch;
        default:
            return raw;  // UTF-8 as it stands; whole files come decoded
    }
}

std::string PointFileStream::ReadAll() {
    std::string bytes;
    while (FillBuffer()) {
    }
    bytes.swap(buffer_);
    return bytes;
}

}  // namespace tessaro::cli
