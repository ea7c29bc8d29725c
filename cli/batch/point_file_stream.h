// A point file read line by line in fixed-size pieces, so that memory stays
// the same however long the file is. Input that can be read only once (a
// pipe, standard input, a FIFO) is first copied to an unnamed temporary
// file. A first pass over the file settles its encoding the way the
// whole-file reader does (byte-order mark, or UTF-8 that is well formed
// throughout and holds Greek letters, else Windows-1253) and notices a file
// that is not text; the second pass hands out the lines, decoded to UTF-8,
// with the same line ends as SplitLines.
#pragma once

#include "data/text/text_file.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tessaro::cli {

class PointFileStream {
public:
    // Opens and examines the file. Throws FileError.
    explicit PointFileStream(const std::filesystem::path& path);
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

    // The lines of a file that NeedsWholeFile, decoded.
    std::vector<std::string> TakeWholeLines() { return std::move(whole_); }

    std::uint64_t Size() const { return size_; }
    std::uint64_t BytesDone() const { return consumed_; }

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
};

}  // namespace tessaro::cli
