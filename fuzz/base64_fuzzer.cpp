// Base64 decoding of arbitrary text, and encoding of arbitrary bytes.
#include "data/table/base64.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // Length alone may decide failure: a multiple of 4 must decode whatever its characters, and
    // any other length must throw.
    try {
        const std::string bytes = tessaro::Base64Decode(input);
        if (size % 4 != 0) std::abort();
        // Padding may take away up to two bytes, so 8 characters must give 4 to 6.
        if (bytes.size() > size / 4 * 3 || (size > 0 && bytes.size() + 2 < size / 4 * 3)) std::abort();
    } catch (const tessaro::Base64Error&) {
        if (size % 4 == 0) std::abort();
    }
    if (tessaro::Base64Decode(tessaro::Base64Encode(input)) != input) std::abort();
    return 0;
}
