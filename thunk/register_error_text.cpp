#include "thunk/register_error_text.h"

#include <charconv>
#include <cstdint>

namespace tessaro::zemb {

// Put together by hand rather than with sprintf: the DLL links no C runtime.
void FormatRegisterError(Dword lastError, char (&text)[kRegisterErrorTextMax + 1]) {
    static constexpr char kPrefix[] = "ZEMB32.DLL: UTRegister error ";
    char* const end = text + kRegisterErrorTextMax;
    char* out = text;
    for (const char* p = kPrefix; *p != '\0' && out < end; ++p) *out++ = *p;
    // The 32-bit code read as signed, as Win32's 32-bit `long` would show it.
    const auto code = static_cast<std::int32_t>(lastError);
    const auto result = std::to_chars(out, end, code);
    if (result.ec == std::errc{}) out = result.ptr;
    *out = '\0';
}

}  // namespace tessaro::zemb
