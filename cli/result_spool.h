// The result of the standard-input form, held back until every point has
// converted (a pipe cannot be read twice, and nothing may be written when a
// later line fails): the first megabytes in memory, the rest in a temporary
// file, so memory stays bounded however many points come.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace tessaro::cli {

class ResultSpool {
public:
    // `memoryLimit`: bytes kept in memory before the temporary file is used
    // (a million result lines are about 26 MB).
    explicit ResultSpool(std::size_t memoryLimit = 32u << 20);
    ~ResultSpool();  // removes the temporary file
    ResultSpool(const ResultSpool&) = delete;
    ResultSpool& operator=(const ResultSpool&) = delete;

    // False when the temporary file cannot be made or written (`Problem()`
    // says why).
    bool Append(std::string_view bytes);

    // Writes everything to `out`; false when reading the spool back failed.
    bool CopyTo(std::ostream& out);

    bool UsesFile() const { return file_ != nullptr; }
    const std::string& Problem() const { return problem_; }

private:
    bool Spill();

    std::size_t limit_;
    std::unique_ptr<char[]> memory_;  // room for limit_ bytes, made on the first
    std::size_t held_ = 0;            // bytes in it
    std::FILE* file_ = nullptr;
    std::filesystem::path path_;
    std::string problem_;
};

}  // namespace tessaro::cli
