// The program's own memory as the system counts it, for the timing run of
// tessaro-tour: the resident size now and the largest it has been.
#pragma once

#include <cstdint>
#include <optional>

namespace tessaro {

struct ProcessMemory {
    std::uint64_t residentBytes = 0;
    std::uint64_t peakResidentBytes = 0;
};

// Empty where the system gives no figure.
std::optional<ProcessMemory> ReadProcessMemory();

}  // namespace tessaro
