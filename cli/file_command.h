// tessaro-cli convert INPUT: a point file of the program's own format (or a
// Lidra2 file) converted into a result file, streamed through the batch
// converter.
#pragma once

#include "cli/convert_command.h"
#include "data/settings/settings_location.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace tessaro::cli {

// Exit status of a file whose result was written without some lines.
inline constexpr int kExitSkippedLines = 4;

// `args` as RunCli gets them ("convert", INPUT, options). The settings come
// from `defaultSettings` (the user's Settings.ini, else the program folder's)
// unless --settings names one.
int RunFileConversion(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                      const SheetTableOpener& openTable, const SettingsFolders& defaultSettings);

}  // namespace tessaro::cli
