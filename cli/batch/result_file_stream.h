// A result file written as the points come. A regular file (or a new name)
// is written through a temporary file beside it that replaces the file only
// when everything was written: a failure, a stop or an interrupt leaves no
// half-written file and an older file as it was. A device or FIFO is
// written in place as a stream.
#pragma once

#include "data/system/output_file.h"

#include <filesystem>
#include <string_view>

namespace tessaro::cli {

class ResultFileStream {
public:
    // An existing file that may not be written, or a folder, is refused
    // here, before any work. Throws FileError.
    explicit ResultFileStream(const std::filesystem::path& path) : file_(path) {}

    // Bytes as they go to disk. Throws FileError.
    void Write(std::string_view bytes) { file_.Write(bytes); }

    // Puts the file in place. Throws FileError.
    void Commit() { file_.Commit(); }

    // Gives up, leaving an older file as it was.
    void Abandon() { file_.Abandon(); }

    bool Replaces() const { return file_.Replaces(); }

private:
    OutputFile file_;
};

}  // namespace tessaro::cli
