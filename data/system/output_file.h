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

    // For a writer that makes its file itself and may need to seek (GDAL):
    // a fresh short name ending in `suffix` where that file is to be made,
    // beside the temporary file when the destination is replaced, in the
    // folder for temporary files when it is a stream.
    std::filesystem::path StagingName(std::string_view suffix) const;
    // Puts the finished `staged` file in place instead of anything written:
    // renamed over the destination (with its permission bits), or copied
    // into the stream and removed. Throws FileError (and removes nothing
    // but the temporary file).
    void CommitStaged(const std::filesystem::path& staged);

private:
    [[noreturn]] void Fail(int error);
    void CloseStream();
    void PutInPlace();

    std::filesystem::path requested_, path_, temp_;
    std::FILE* out_ = nullptr;
    bool existed_ = false;
    bool committed_ = false;
};

// True when `output` names the same file as `input` (same device and inode,
// whatever the names and links) and that file is a regular file, which
// writing the result would replace.
bool IsSameRegularFile(const std::filesystem::path& input, const std::filesystem::path& output);

// What OutputFile would refuse, asked before any work without opening
// anything: a folder, an existing file that may not be written, a new or
// replaced file in a folder where nothing may be made. Special files are
// left for the opening to judge (opening a FIFO would be seen by its
// reader). Throws FileError naming `path`.
void CheckOutputTarget(const std::filesystem::path& path);

}  // namespace tessaro
