#include "cli/result_spool.h"

#include "data/system/temporary_files.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#ifdef _WIN32
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace tessaro::cli {

namespace {

// A new file, never one that is there already; null when it cannot be made.
std::FILE* CreateNew(const std::filesystem::path& path) {
#ifdef _WIN32
    const int fd = _wopen(path.wstring().c_str(), _O_CREAT | _O_EXCL | _O_RDWR | _O_BINARY, _S_IREAD | _S_IWRITE);
    return fd < 0 ? nullptr : _fdopen(fd, "w+b");
#else
    const int fd = open(path.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0600);
    return fd < 0 ? nullptr : fdopen(fd, "w+b");
#endif
}

// A large result held back costs a page fault for each page it fills: in
// pages of 2 MiB where the system offers them on request (Linux), a few
// dozen instead of thousands.
void AdviseHugePages([[maybe_unused]] char* p, [[maybe_unused]] std::size_t n) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kHuge = std::uintptr_t{2} << 20;
    const auto first = (reinterpret_cast<std::uintptr_t>(p) + kHuge - 1) & ~(kHuge - 1);
    const auto last = (reinterpret_cast<std::uintptr_t>(p) + n) & ~(kHuge - 1);
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);  // advice only
#endif
}

}  // namespace

ResultSpool::ResultSpool(std::size_t memoryLimit) : limit_(memoryLimit) {}

ResultSpool::~ResultSpool() {
    if (file_ != nullptr) {
        std::fclose(file_);
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
        ForgetTemporary(path_);
    }
}

bool ResultSpool::Spill() {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(ec);
    if (ec) {
        problem_ = "no folder for temporary files: " + ec.message();
        return false;
    }
    for (int attempt = 0; attempt < 100 && file_ == nullptr; ++attempt) {
        // A short name that an interrupt removes, as the result file's.
        path_ = TemporaryNameIn(folder);
        RegisterTemporary(path_);
        file_ = CreateNew(path_);
        if (file_ == nullptr) ForgetTemporary(path_);
        if (file_ == nullptr && errno != EEXIST) break;
    }
    if (file_ == nullptr) {
        problem_ = "cannot create " + path_.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

bool ResultSpool::Append(std::string_view bytes) {
    if (file_ == nullptr && held_ + bytes.size() <= limit_) {
        if (!memory_) {
            // Only the pages written to are taken from the system.
            memory_.reset(new char[limit_]);
            AdviseHugePages(memory_.get(), limit_);
        }
        std::memcpy(memory_.get() + held_, bytes.data(), bytes.size());
        held_ += bytes.size();
        return true;
    }
    if (file_ == nullptr && !Spill()) return false;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
        problem_ = "cannot write " + path_.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

bool ResultSpool::CopyTo(std::ostream& out) {
    out.write(memory_.get(), static_cast<std::streamsize>(held_));
    if (file_ == nullptr) return true;
    if (std::fflush(file_) != 0 || std::fseek(file_, 0, SEEK_SET) != 0) {
        problem_ = "cannot read back " + path_.string() + ": " + std::strerror(errno);
        return false;
    }
    char buf[1 << 16];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, file_)) > 0) out.write(buf, static_cast<std::streamsize>(n));
    if (std::ferror(file_)) {
        problem_ = "cannot read back " + path_.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace tessaro::cli
