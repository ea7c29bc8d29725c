// A point file held as its bytes and the places of its lines, so that the
// lines can be taken in parts on several cores: a line is decoded when it is
// taken, and the file is never copied into one string per line first.
#pragma once

#include "data/points/point_file_import.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

class PointFileLines {
public:
    // Reads the file at `path`: the lines and refusals of LoadPointFileLines
    // (Empty, NotText: then no lines). Throws FileError.
    PointFileProblem Load(const std::filesystem::path& path);
    // The same for bytes already read.
    PointFileProblem Take(std::string bytes);

    std::size_t Count() const { return spans_.size(); }
    // Line `i` (0-based) without its end, decoded to UTF-8. Safe to call
    // from several threads at once.
    std::string Line(std::size_t i) const;

private:
    struct Span {
        std::size_t begin, end;
    };
    // Windows-1253 bytes, or text that is UTF-8 already.
    std::string text_;
    bool windows1253_ = false;
    std::vector<Span> spans_;
};

}  // namespace tessaro
