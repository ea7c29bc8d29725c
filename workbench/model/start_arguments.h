// The desktop program's command line: a point file to open at start, as a
// file manager names it ("Tessaro FILE"), or a Lidra2 file ("--lidra FILE").
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tessaro {

struct StartArguments {
    std::string file;    // empty: none
    bool lidra = false;  // the file is a Lidra2 point file
    bool help = false;   // --help: the usage, and no window
};

inline constexpr const char* kStartUsage = "Usage: Tessaro [POINT-FILE | --lidra LIDRA2-FILE]\n";

// `args` without the program name (the toolkit's own options taken out).
// Nothing on failure, with the reason in `problem`.
std::optional<StartArguments> ParseStartArguments(const std::vector<std::string>& args, std::string& problem);

}  // namespace tessaro
