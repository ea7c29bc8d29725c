/*
 * Reads the current and peak resident memory of the running process, in bytes, with one branch
 * compiled per platform. Both figures are returned or nothing is, and a system other than Linux or
 * Windows always gives nothing.
 */
#include "workbench/app/process_memory.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#elif defined(_WIN32)
#include <windows.h>
#include <psapi.h>
#endif

namespace tessaro {

std::optional<ProcessMemory> ReadProcessMemory() {
#if defined(__linux__)
    // statm: total and resident size in pages.
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return std::nullopt;
    unsigned long long size = 0, resident = 0;
    // Both numbers must parse; size is read only to reach resident, the second field.
    const bool read = std::fscanf(f, "%llu %llu", &size, &resident) == 2;
    std::fclose(f);
    if (!read) return std::nullopt;
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return std::nullopt;
    ProcessMemory m;
    // Pages to bytes: 1000 resident pages of 4096 bytes make 4096000.
    m.residentBytes = resident * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    m.peakResidentBytes = static_cast<std::uint64_t>(usage.ru_maxrss) * 1024;  // kilobytes on Linux
    return m;
#elif defined(_WIN32)
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return std::nullopt;
    ProcessMemory m;
    m.residentBytes = counters.WorkingSetSize;
    m.peakResidentBytes = counters.PeakWorkingSetSize;
    return m;
#else
    return std::nullopt;
#endif
}

}  // namespace tessaro
