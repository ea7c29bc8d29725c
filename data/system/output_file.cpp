/*
 * Writes a result file so that an existing regular file stays intact until the end. The
 * constructor chooses between two ways: a regular or new destination gets a temporary file in its
 * own folder, while a device or FIFO is opened directly and temp_ stays empty. Write fills
 * whichever stream is open; Commit closes it and, where there is a temporary file, renames that
 * over the destination. CommitStaged does the same with a file another writer has made. After
 * construction, errors first drop the temporary file, then throw FileError with the name the
 * caller gave.
 */
#include "data/system/output_file.h"

#include "data/system/temporary_files.h"
#include "data/text/text_file.h"

#include <cerrno>
#include <system_error>

namespace tessaro {

namespace fs = std::filesystem;

OutputFile::OutputFile(const fs::path& requested) : requested_(requested), path_(requested) {
    std::error_code ec;
    if (fs::is_symlink(path_, ec)) {
        // Write what the link names, not the link.
        const fs::path target = fs::weakly_canonical(path_, ec);
        if (!ec) path_ = target;
    }
    const fs::file_status status = fs::status(path_, ec);
    if (fs::is_directory(status)) throw FileError(requested_, SystemReason(EISDIR));
    existed_ = fs::exists(status);
    if (existed_ && !fs::is_regular_file(status)) {
        // A device, a FIFO, a terminal: written in place as a stream.
        errno = 0;
        out_ = OpenFile(path_, "wb");
        // errno was cleared before the call, so a stale value cannot be reported; EACCES stands in
        // when the failed open set none.
        if (out_ == nullptr) throw FileError(requested_, SystemReason(errno != 0 ? errno : EACCES));
        return;
    }
    if (existed_) {
        // The final rename would replace a read-only file without asking;
        // opening it for appending asks the system whether we may write it.
        errno = 0;
        // Append mode neither truncates nor changes the existing content, so the older file
        // survives the test.
        std::FILE* probe = OpenFile(path_, "ab");
        if (probe == nullptr) throw FileError(requested_, SystemReason(errno != 0 ? errno : EACCES));
        std::fclose(probe);
    }
    // Sharing the destination's folder lets the final rename stay within one file system. A bare
    // name such as "out.txt" has no parent path, hence ".".
    const fs::path folder = path_.has_parent_path() ? path_.parent_path() : fs::path(".");
    for (int attempt = 0;; ++attempt) {
        temp_ = TemporaryNameIn(folder);
        if (!fs::exists(temp_, ec) || attempt > 16) break;
    }
    RegisterTemporary(temp_);
    errno = 0;
    out_ = OpenFile(temp_, "wb");
    if (out_ == nullptr) {
        // Taken before the cleanup, which might change errno. The destructor does not run for a
        // constructor that throws, so the registration is undone here.
        const int error = errno != 0 ? errno : EACCES;
        ForgetTemporary(temp_);
        temp_.clear();
        throw FileError(requested_, SystemReason(error));
    }
}

OutputFile::~OutputFile() {
    if (out_ != nullptr) std::fclose(out_);
    out_ = nullptr;
    if (!committed_) Abandon();
}

// Harmless to repeat: both members are cleared once dealt with, so the destructor's call after a
// Fail finds nothing left. The stream is closed before the removal because Windows does not delete
// a file the C library holds open.
void OutputFile::Abandon() {
    if (out_ != nullptr) std::fclose(out_);
    out_ = nullptr;
    if (temp_.empty()) return;
    std::error_code ec;
    fs::remove(temp_, ec);
    ForgetTemporary(temp_);
    temp_.clear();
}

void OutputFile::Fail(int error) {
    Abandon();
    throw FileError(requested_, SystemReason(error));
}

void OutputFile::Write(std::string_view bytes) {
    if (bytes.empty()) return;
    // No stream is left after a commit or an abandon; a late write is an error, not silently lost.
    if (out_ == nullptr) Fail(EBADF);
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), out_) != bytes.size()) Fail(errno != 0 ? errno : EIO);
}

void OutputFile::CloseStream() {
    if (out_ == nullptr) Fail(EBADF);
    errno = 0;
    // Buffered bytes may meet a full disk only now, so the flush and the close are both checked
    // before anything is renamed.
    if (std::fflush(out_) != 0) Fail(errno != 0 ? errno : EIO);
    std::FILE* f = out_;
    // Cleared before fclose, which ends the stream even when it fails; otherwise Fail would close
    // it a second time through Abandon.
    out_ = nullptr;
    errno = 0;
    if (std::fclose(f) != 0) Fail(errno != 0 ? errno : EIO);
}

void OutputFile::PutInPlace() {
    // A stream written in place has already delivered its bytes; there is nothing to rename.
    if (temp_.empty()) {
        committed_ = true;
        return;
    }
    std::error_code ec;
    if (existed_) {
        // The rename brings the temporary file's own permissions along, so the older file's are
        // copied onto it first. Failing to copy them does not stop the replacement, since rename
        // sets ec afresh.
        const auto perms = fs::status(path_, ec).permissions();
        if (!ec) fs::permissions(temp_, perms, ec);
    }
    fs::rename(temp_, path_, ec);
    if (ec) {
        Abandon();
        throw FileError(requested_, ec.message());
    }
    ForgetTemporary(temp_);
    committed_ = true;
}

void OutputFile::Commit() {
    CloseStream();
    PutInPlace();
}

// Only makes up a name; the caller's writer creates the file. Beside the temporary file, the
// renames in CommitStaged stay in one folder.
fs::path OutputFile::StagingName(std::string_view suffix) const {
    fs::path folder;
    if (!temp_.empty()) {
        folder = temp_.parent_path();
    } else {
        std::error_code ec;
        folder = fs::temp_directory_path(ec);
        if (ec) folder = path_.has_parent_path() ? path_.parent_path() : fs::path(".");
    }
    std::error_code ec;
    fs::path name;
    for (int attempt = 0;; ++attempt) {
        name = TemporaryNameIn(folder);
        name += std::string(suffix);
        if (!fs::exists(name, ec) || attempt > 16) break;
    }
    return name;
}

void OutputFile::CommitStaged(const fs::path& staged) {
    if (!temp_.empty()) {
        // The staged file takes the temporary file's place, then the
        // destination's.
        CloseStream();
        std::error_code ec;
        // On success temp_ holds the staged content, so PutInPlace treats it like a file written
        // here, permissions included. On failure the staged file is left to the caller.
        fs::rename(staged, temp_, ec);
        if (ec) {
            Abandon();
            throw FileError(requested_, ec.message());
        }
        PutInPlace();
        return;
    }
    std::FILE* in = OpenFile(staged, "rb");
    if (in == nullptr) Fail(errno != 0 ? errno : EIO);
    char buffer[1 << 16];
    std::size_t got;
    // Write and Fail throw, so the input is closed on that way out too.
    try {
        while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) Write(std::string_view(buffer, got));
        if (std::ferror(in)) Fail(EIO);
    } catch (...) {
        std::fclose(in);
        throw;
    }
    std::fclose(in);
    Commit();
    std::error_code ec;
    fs::remove(staged, ec);
}

bool IsSameRegularFile(const fs::path& input, const fs::path& output) {
    std::error_code ec;
    // A device is never a match: /dev/null as both input and output is allowed, and so is an
    // output that does not exist yet.
    if (!fs::is_regular_file(output, ec)) return false;
    const bool same = fs::equivalent(input, output, ec);
    return !ec && same;
}

}  // namespace tessaro

namespace tessaro {

// Follows the constructor's order of checks, but returns early for special files and leaves no
// file behind: the probe made in the folder is removed again.
void CheckOutputTarget(const fs::path& requested) {
    std::error_code ec;
    fs::path path = requested;
    if (fs::is_symlink(path, ec)) {
        const fs::path target = fs::weakly_canonical(path, ec);
        if (!ec) path = target;
    }
    const fs::file_status status = fs::status(path, ec);
    if (fs::is_directory(status)) throw FileError(requested, SystemReason(EISDIR));
    if (fs::exists(status) && !fs::is_regular_file(status)) return;
    if (fs::exists(status)) {
        errno = 0;
        std::FILE* probe = OpenFile(path, "ab");
        if (probe == nullptr) throw FileError(requested, SystemReason(errno != 0 ? errno : EACCES));
        std::fclose(probe);
    }
    // The temporary file is made in the destination's folder.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    // Known to the interrupt's cleanup before it exists: a signal that comes
    // while it does leaves nothing behind.
    const fs::path probe = TemporaryNameIn(folder);
    RegisterTemporary(probe);
    errno = 0;
    std::FILE* made = OpenFile(probe, "wb");
    if (made == nullptr) {
        const int error = errno != 0 ? errno : EACCES;
        ForgetTemporary(probe);
        throw FileError(requested, SystemReason(error));
    }
    std::fclose(made);
    fs::remove(probe, ec);
    ForgetTemporary(probe);
}

}  // namespace tessaro
