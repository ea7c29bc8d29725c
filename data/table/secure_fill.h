// Overwrites memory in a way the optimiser may not drop, for key material
// that must not outlive its use.
#pragma once

#include <cstddef>

namespace tessaro {

inline void SecureFill(void* p, std::size_t n, unsigned char value) {
    volatile unsigned char* q = static_cast<volatile unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) q[i] = value;
}

}  // namespace tessaro
