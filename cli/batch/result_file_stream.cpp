/*
 * Collects the output in a randomly named temporary file and renames it over the target on Commit.
 * The constructor settles the real target and opens the temporary file, Write appends to it, and
 * Commit comes last because it gives up the handle Write needs. Any failure removes the temporary
 * file, as does destruction without a successful Commit.
 */
#include "cli/batch/result_file_stream.h"

#include "data/text/text_file.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <system_error>

namespace tessaro::cli {

namespace fs = std::filesystem;

ResultFileStream::ResultFileStream(const fs::path& requested) : requested_(requested), path_(requested) {
    std::error_code ec;
    if (fs::is_symlink(path_, ec)) {
        // With the link resolved, the rename replaces the file it points to and the link itself
        // stays.
        const fs::path target = fs::weakly_canonical(path_, ec);
        if (!ec) path_ = target;
    }
    if (fs::is_directory(path_, ec)) throw FileError(requested_, SystemReason(EISDIR));
    existed_ = fs::exists(path_, ec);
    if (existed_) {
        // The final rename would replace a read-only file without asking.
        errno = 0;
        // Append mode tests write access without truncating the old content.
        std::FILE* probe = OpenFile(path_, "ab");
        if (probe == nullptr) throw FileError(requested_, SystemReason(errno != 0 ? errno : EACCES));
        std::fclose(probe);
    }
    // The same folder keeps the rename within one directory; a bare name such as out.txt has no
    // parent, hence the dot.
    const fs::path folder = path_.has_parent_path() ? path_.parent_path() : fs::path(".");
    std::mt19937_64 rng(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                        std::random_device{}());
    for (int attempt = 0;; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".%016llx.tmp", static_cast<unsigned long long>(rng()));
        fs::path name = path_.filename();
        name += suffix;
        temp_ = folder / name;
        if (!fs::exists(temp_, ec) || attempt > 16) break;
    }
    errno = 0;
    out_ = OpenFile(temp_, "wb");
    if (out_ == nullptr) throw FileError(requested_, SystemReason(errno != 0 ? errno : EACCES));
}

ResultFileStream::~ResultFileStream() {
    if (out_ != nullptr) std::fclose(out_);
    if (!committed_) {
        std::error_code ec;
        fs::remove(temp_, ec);
    }
}

// Takes the error as an argument because closing and removing may change errno.
void ResultFileStream::Fail(int error) {
    if (out_ != nullptr) std::fclose(out_);
    out_ = nullptr;
    std::error_code ec;
    fs::remove(temp_, ec);
    throw FileError(requested_, SystemReason(error));
}

void ResultFileStream::Write(std::string_view bytes) {
    if (bytes.empty()) return;
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), out_) != bytes.size()) Fail(errno != 0 ? errno : EIO);
}

void ResultFileStream::Commit() {
    errno = 0;
    if (std::fflush(out_) != 0) Fail(errno != 0 ? errno : EIO);
    std::FILE* f = out_;
    // Cleared before closing, so that neither Fail nor the destructor closes the handle again.
    out_ = nullptr;
    if (std::fclose(f) != 0) Fail(errno != 0 ? errno : EIO);
    std::error_code ec;
    if (existed_) {
        // The rename brings the temporary file's permissions along, so the old file's are copied
        // first; failing to copy them does not stop the commit.
        const auto perms = fs::status(path_, ec).permissions();
        if (!ec) fs::permissions(temp_, perms, ec);
    }
    fs::rename(temp_, path_, ec);
    if (ec) {
        std::error_code ignore;
        fs::remove(temp_, ignore);
        throw FileError(requested_, ec.message());
    }
    committed_ = true;
}

}  // namespace tessaro::cli
