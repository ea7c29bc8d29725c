// The text shown when the universal thunk refuses the registration.
#pragma once

#include "thunk/thunk_types.h"

#include <cstddef>

namespace tessaro::zemb {

// Longest text, without its terminating zero.
inline constexpr std::size_t kRegisterErrorTextMax = 127;

// Writes "ZEMB32.DLL: UTRegister error <code>" into `text`, the platform's
// last error code read as a signed 32-bit decimal number, cut to
// kRegisterErrorTextMax characters.
void FormatRegisterError(Dword lastError, char (&text)[kRegisterErrorTextMax + 1]);

}  // namespace tessaro::zemb
