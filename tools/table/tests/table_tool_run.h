// Runs the built tessaro-table (TESSARO_TABLE_TOOL, set by the test target)
// with a command line and keeps its exit status and everything it printed.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace tessaro::table_tool_test {

struct ToolRun {
    int status;
    std::string output;  // standard output and standard error
};

inline ToolRun RunTableTool(const std::string& arguments) {
    const std::string command = std::string("'") + TESSARO_TABLE_TOOL + "' " + arguments + " 2>&1";
    ToolRun run{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, got);
    run.status = pclose(pipe);
    return run;
}

inline std::string Quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

}  // namespace tessaro::table_tool_test
