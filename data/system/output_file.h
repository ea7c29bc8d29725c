// A file being written, made safe for the file it replaces. A regular file
// (or a new name) is written to a temporary file beside it, which replaces
// it only on Commit, keeping its permission bits: a failure, a stop or an
// interrupt leaves an older file as it was. Anything else that can be
// written (a device such as /dev/null, a FIFO, a terminal, a pipe reached
// through /dev/stdout) is written as a stream in place, never replaced. A
// link is followed to what it names.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace tessaro {

class OutputFile {
public:
    // Opens the destination. A folder, or an existing file that may not be
    // written, is refused here, before any work. Throws FileError.
    explicit OutputFile(const std::filesystem::path& path);
    // Removes the temporary file unless Commit() succeeded.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // True when the output goes through a temporary file and a rename.
    bool Replaces() const { return !temp_.empty(); }
    const std::filesystem::path& Temporary() const { return temp_; }

    // Throws FileError (and removes the temporary file).
    void Write(std::string_view bytes);
    // Puts the file in place (or flushes the stream). Throws FileError.
    void Commit();
    // Gives up: removes the temporary file now.
    void Abandon();

private:
    [[noreturn]] void Fail(int error);

    std::filesystem::path requested_, path_, temp_;
    std::FILE* out_ = nullptr;
    bool existed_ = false;
    bool committed_ = false;
};

// True when `output` names the same file as `input` (same device and inode,
// whatever the names and links) and that file is a regular file, which
// writing the result would replace.
bool IsSameRegularFile(const std::filesystem::path& input, const std::filesystem::path& output);

}  // namespace tessaro
