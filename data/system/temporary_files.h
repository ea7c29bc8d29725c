// Temporary files that must not outlive an interrupted run. A file being
// written is registered here; on Ctrl+C, SIGTERM or SIGHUP the handler that
// InstallInterruptCleanup sets removes every registered file and then lets
// the signal end the program as it would have.
#pragma once

#include <filesystem>
#include <string>

namespace tessaro {

// Every temporary name starts with this, so that a file left by a hard kill
// (which no handler sees) is recognisable.
inline constexpr char kTemporaryPrefix[] = "tessaro-partial-";

// A fresh temporary name in `folder`: the prefix, a random part and ".tmp".
// Short whatever the name of the file it stands for, so that a valid output
// name never makes it too long.
std::filesystem::path TemporaryNameIn(const std::filesystem::path& folder);

// Registers / forgets a file to remove on an interrupt. At most a few files
// are registered at a time; Register returns false when there is no room.
bool RegisterTemporary(const std::filesystem::path& path);
void ForgetTemporary(const std::filesystem::path& path);

// Sets the handlers (once per process). Also makes a write to a closed pipe
// an ordinary write error instead of a silent end of the program.
void InstallInterruptCleanup();

}  // namespace tessaro
