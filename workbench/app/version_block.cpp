// The fixed version block of the program file, laid out like the one of a
// Windows version resource, so that ReadVersion finds the same record in the
// Linux and the Windows program.
#include <cstdint>

namespace {

constexpr std::uint32_t Word(unsigned high, unsigned low) { return (high & 0xFFFFu) << 16 | (low & 0xFFFFu); }

}  // namespace

extern "C" {
// Kept in the file even though nothing in the program refers to it.
extern const std::uint32_t tessaro_fixed_version_block[13];
[[gnu::used]] const std::uint32_t tessaro_fixed_version_block[13] = {
    0xFEEF04BDu,                                                             // signature
    0x00010000u,                                                             // structure version 1.0
    Word(TESSARO_VERSION_MAJOR, TESSARO_VERSION_MINOR),                      // file version, high word
    Word(TESSARO_VERSION_PATCH, TESSARO_VERSION_BUILD),                      // file version, low word
    Word(TESSARO_VERSION_MAJOR, TESSARO_VERSION_MINOR),                      // product version
    Word(TESSARO_VERSION_PATCH, TESSARO_VERSION_BUILD),
    0x3Fu, 0u, 0x00040004u, 0x1u, 0u, 0u, 0u,                                // flags, OS, type, date
};
}
