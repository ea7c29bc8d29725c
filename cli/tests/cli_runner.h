// Runs tessaro-cli in memory: arguments, standard input text, and what came
// out on either stream.
#pragma once

#include "cli/convert_command.h"

#include <sstream>
#include <string>
#include <vector>

namespace tessaro::cli::testing {

struct CliRun {
    int code = -1;
    std::string out;
    std::string err;
};

inline CliRun RunWith(const std::vector<std::string>& args, const std::string& input,
                      const SheetTableOpener& table = nullptr) {
    std::istringstream in(input);
    std::ostringstream out, err;
    CliRun r;
    r.code = RunCli(args, in, out, err, table);
    r.out = out.str();
    r.err = err.str();
    return r;
}

}  // namespace tessaro::cli::testing
