// tessaro-cli sheets --from SYSTEM X Y: the map sheets whose 30' x 30' block
// holds that point (code, area name, origin, whether the published figures
// are doubtful).
#pragma once

#include "cli/convert_command.h"

namespace tessaro::cli {

int RunSheets(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
              const SheetTableOpener& openTable);

}  // namespace tessaro::cli
