// Runs tessaro-cli (TESSARO_CLI, set by the test target) as a program
// through the shell, in a folder of real files.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace tessaro::cli::testing {

struct ProgramRun {
    int status = -1;  // exit status, or 128 + signal
    std::string out;  // standard output and standard error
};

// Runs a shell command line; `$CLI` is the program, the folder the current one.
inline ProgramRun Shell(const std::filesystem::path& folder, const std::string& command) {
    const std::string line = "cd '" + folder.string() + "' && export CLI='" TESSARO_CLI "' && { " + command + "; } 2>&1";
    ProgramRun r;
    std::FILE* p = popen(line.c_str(), "r");
    if (p == nullptr) return r;
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, p)) > 0) r.out.append(buffer, got);
    const int status = pclose(p);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return r;
}

inline bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace tessaro::cli::testing
