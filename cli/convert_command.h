// tessaro-cli: argument handling and the convert command.
#pragma once

#include "cli/sheet_table.h"
#include "cli/usage_text.h"

#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace tessaro::cli {

enum ExitCode : int {
    kExitOk = 0,
    kExitFailed = 1,       // nothing written: refused systems, bad input, unknown sheet
    kExitUsage = 2,
    kExitNoTable = 3,      // EGSA asked for and no coefficient table
};

// Opens the coefficient table when a command needs it (null: not available).
using SheetTableOpener = std::function<std::unique_ptr<CliSheetTable>(std::ostream& err)>;

// Runs the command line `args` (without the program name). Results go to
// `out` only when every point converted; messages go to `err`.
int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err, const SheetTableOpener& openTable);


}  // namespace tessaro::cli
