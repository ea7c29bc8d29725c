// The program version read from the program file's fixed version block: the
// same 52-byte record a Windows resource holds (signature 0xFEEF04BD, structure
// version 1.0, then the file version as two 32-bit words). The Linux build
// embeds one (version_block.cpp in the app).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace tessaro {

struct FileVersion {
    std::uint32_t ms = 0;  // major << 16 | minor
    std::uint32_t ls = 0;  // release << 16 | build
};

// "major.minor.release.build"; "0.0.0.0" when the file has no block or
// cannot be read.
std::string ReadVersion(const std::filesystem::path& programFile);

std::string VersionText(FileVersion v);

}  // namespace tessaro
