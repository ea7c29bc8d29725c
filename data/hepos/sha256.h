// SHA-256 (FIPS 180-4) in plain C++, so every build, the Windows one
// without nettle included, can check the HEPOS grids against their record.
#pragma once

#include <string>
#include <string_view>

namespace tessaro {

// 64 lower-case hex digits.
std::string Sha256HexPortable(std::string_view bytes);

}  // namespace tessaro
