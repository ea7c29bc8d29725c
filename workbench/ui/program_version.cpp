/*
 * Finds the version by scanning the program file's raw bytes for the first version block, without
 * parsing the file's structure. The whole file is read into memory, and every failure ends in the
 * all-zero version.
 */
#include "workbench/ui/program_version.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace tessaro {

namespace {

std::uint32_t LittleEndian32(const unsigned char* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
           std::uint32_t{p[3]} << 24;
}

}  // namespace

std::string VersionText(FileVersion v) {
    return std::to_string(v.ms >> 16) + "." + std::to_string(v.ms & 0xFFFFu) + "." +
           std::to_string(v.ls >> 16) + "." + std::to_string(v.ls & 0xFFFFu);
}

std::string ReadVersion(const std::filesystem::path& programFile) {
    std::ifstream in(programFile, std::ios::binary);
    if (!in) return VersionText({});
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in),
                                           std::istreambuf_iterator<char>()};
    // The signature alone also turns up inside machine code (as an immediate
    // operand); with the structure version beside it, it does not.
    const std::uint32_t signature = 0xFEEF04BDu;
    const std::uint32_t structVersion = 0x00010000u;
    // Signature, structure version and the two version words take 16 bytes. Adding to i, rather
    // than subtracting from size(), keeps shorter files from wrapping the unsigned count.
    for (std::size_t i = 0; i + 16 <= bytes.size(); ++i) {
        if (bytes[i] != 0xBD || LittleEndian32(&bytes[i]) != signature) continue;
        if (LittleEndian32(&bytes[i + 4]) != structVersion) continue;
        return VersionText({LittleEndian32(&bytes[i + 8]), LittleEndian32(&bytes[i + 12])});
    }
    return VersionText({});
}

}  // namespace tessaro
