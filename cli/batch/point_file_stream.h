// A point file read line by line in fixed-size pieces, so that memory stays
// the same however long the file is. Input that can be read only once (a
// pipe, standard input, a FIFO) is first copied to an unnamed temporary
// file. A first pass over the file settles its encoding the way the
// whole-file reader does (byte-order mark, or UTF-8 that is well formed
// throughout and holds Greek letters, else Windows-1253) and notices a file
// that is not text; the second pass hands out the lines, decoded to UTF-8,
// with the same line ends as SplitLines - one at a time, or as raw chunks of
// whole lines that the caller cuts and decodes (on any thread) with
// ForEachChunkLine and DecodeLine.
#pragma once

#include "data/text/text_file.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tessaro::cli {

// A run of whole lines of the file.
struct FileChunk {
    std::string bytes;
    std::uint64_t firstLine = 1;  // the number of its first line
    std::uint64_t lines = 0;      // lines in it
    bool atStart = false;         // its first line is the file's first (a byte-order mark may lead it)
    bool last = false;            // the file's end: its final line may lack a line end
    bool decoded = false;         // already UTF-8 (a file read whole)
    std::uint64_t done = 0;       // bytes of the file read up to its end
    std::uint64_t index = 0;      // its place among the chunks since the file's start, from 0
};

// Calls each(line) for every line of `chunk` with its raw bytes, without
// its line end (LF, CR, or CR LF); a final line without an end counts when
// the chunk is the file's last, an end-of-file mark (0x1A) at its very end
// dropped. The byte-order mark of a UTF-8 file is dropped from its first
// line when `bom`.
template <class Each>
void ForEachChunkLine(const FileChunk& chunk, bool bom, Each&& each);

// The few lines a caller needs before the rest (the system lines), picked
// out while the file is first examined instead of in a pass of their own.
struct LineWatch {
    // Keeps a line, given its raw bytes without the line end.
    std::function<bool(std::string_view raw)> keep;
    // No line of a stretch of ASCII alone is kept: `keep` is not asked.
    bool skipAscii = false;
};

struct WatchedLine {
    std::uint64_t number;
    std::string raw;
};

class PointFileStream {
public:
    // The most bytes of watched lines kept: beyond, the watch is given up
    // and the lines must be found by reading the file again.
    static constexpr std::size_t kMostWatchedBytes = 1 << 20;

    // Opens and examines the file. Throws FileError. With `watch`, the
    // lines it keeps are found in the same pass (WatchedLines).
    explicit PointFileStream(const std::filesystem::path& path, const LineWatch* watch = nullptr);
    ~PointFileStream();
    PointFileStream(const PointFileStream&) = delete;
    PointFileStream& operator=(const PointFileStream&) = delete;

    TextEncoding Encoding() const { return encoding_; }
    bool Empty() const { return size_ == 0; }
    bool HasNul() const { return hasNul_; }
    // UTF-16 files are read whole (their line ends are two bytes wide).
    bool NeedsWholeFile() const {
        return encoding_ == TextEncoding::Utf16LE || encoding_ == TextEncoding::Utf16BE;
    }

    // Starts again from the first line.
    void Rewind();

    // The next line without its end, decoded; false at the end of the file.
    // Throws FileError when reading fails.
    bool NextLine(std::string& line);

    // The next chunk of whole lines, about `target` bytes (more when a line
    // is longer), in the file's bytes - or, for a file that NeedsWholeFile,
    // its decoded lines each ended by LF; false at the end of the file.
    // Counts its lines (unless not `countLines`: the line numbers are then
    // wrong until a Rewind). Not to be mixed with NextLine before a Rewind.
    // Throws FileError when reading fails.
    bool NextChunk(FileChunk& chunk, std::size_t target, bool countLines = true);

    // A line of a chunk in UTF-8: `raw` itself when it needs no decoding,
    // else decoded into `scratch`. `asciiChunk`: the whole chunk is ASCII
    // (nothing to decode).
    std::string_view DecodeLine(std::string_view raw, bool asciiChunk, std::string& scratch) const;

    std::uint64_t Size() const { return size_; }

    // The lines the watch kept, in file order with their numbers, or null
    // when there was no watch or it was given up (too many, or a file read
    // whole).
    const std::vector<WatchedLine>* WatchedLines() const { return watched_ ? &watchedLines_ : nullptr; }

private:
    bool FillBuffer();
    // The bytes from the current place to the end.
    std::string ReadAll();
    // The raw bytes of the next line; false at the end.
    bool NextRawLine(std::string& raw);

    std::filesystem::path path_;
    std::FILE* file_ = nullptr;
    std::uint64_t size_ = 0;
    TextEncoding encoding_ = TextEncoding::Windows1253;
    bool hasNul_ = false;

    std::vector<std::string> whole_;
    std::string buffer_;
    std::size_t pos_ = 0;
    bool eof_ = false;
    std::uint64_t consumed_ = 0;
    bool atStart_ = true;
    std::uint64_t nextLine_ = 1;  // of the next chunk
    std::size_t nextWhole_ = 0;   // the next of whole_, for chunks
    std::uint64_t nextIndex_ = 0; // of the next chunk
    bool watched_ = false;
    std::vector<WatchedLine> watchedLines_;
};

// 0x80 in each byte of `w` that equals `byte`, 0 in the others (exact: no
// carry crosses from byte to byte).
inline std::uint64_t BytesEqual(std::uint64_t w, unsigned char byte) {
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    const std::uint64_t t = w ^ (0x0101010101010101ULL * byte);
    return ~(((t & kLow7) + kLow7) | t | kLow7);
}

// The line ends from `p` on: the first LF or CR before `end`, or `end`.
// Sixteen bytes a step where the processor has SSE2 (every x64 one), else
// eight (the first marked byte is the lowest: x86 and x64 are
// little-endian).
inline const char* FindLineEnd(const char* p, const char* end) {
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
    for (; end - p >= 16; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int marks = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr)));
        if (marks != 0) return p + __builtin_ctz(static_cast<unsigned>(marks));
    }
#endif
    for (; end - p >= 8; p += 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        const std::uint64_t marks = BytesEqual(w, '\n') | BytesEqual(w, '\r');
        if (marks != 0) return p + (__builtin_ctzll(marks) >> 3);
    }
    while (p != end && *p != '\n' && *p != '\r') ++p;
    return p;
}

template <class Each>
void ForEachChunkLine(const FileChunk& chunk, bool bom, Each&& each) {
    const char* p = chunk.bytes.data();
    const char* const end = p + chunk.bytes.size();
    bool first = chunk.atStart && bom;
    auto give = [&](const char* from, const char* to) {
        std::string_view line(from, static_cast<std::size_t>(to - from));
        if (first) {
            first = false;
            if (line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
        }
        each(line);
    };
    while (p != end) {
        const char* e = FindLineEnd(p, end);
        if (e == end) {
            if (!chunk.last) break;  // never: chunks end at a line end
            // The final line without an end; an end-of-file mark dropped.
            const char* last = end;
            while (last != p && last[-1] == '\x1A') --last;
            if (last != p) give(p, last);
            break;
        }
        give(p, e);
        p = e + 1;
        if (*e == '\r' && p != end && *p == '\n') ++p;
    }
}

}  // namespace tessaro::cli
