// A result file written as the points come, through a temporary file beside
// it that replaces the file only when everything was written: a failure
// (or a stop) leaves no half-written file and an older file as it was.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace tessaro::cli {

class ResultFileStream {
public:
    // Creates the temporary file. An existing file that may not be written
    // is refused here, before any work. Throws FileError.
    explicit ResultFileStream(const std::filesystem::path& path);
    // Removes the temporary file unless Commit() succeeded.
    ~ResultFileStream();
    ResultFileStream(const ResultFileStream&) = delete;
    ResultFileStream& operator=(const ResultFileStream&) = delete;

    // Bytes as they go to disk. Throws FileError.
    void Write(std::string_view bytes);

    // Puts the file in place. Throws FileError.
    void Commit();

private:
    [[noreturn]] void Fail(int error);

    std::filesystem::path requested_, path_, temp_;
    std::FILE* out_ = nullptr;
    bool existed_ = false;
    bool committed_ = false;
};

}  // namespace tessaro::cli
