// The exchange formats of `convert INPUT --format`: present where the build
// has GDAL and PROJ (Linux), absent from the Windows build.
#pragma once

namespace tessaro::cli {

bool HasExchangeFormats();

// The part of --help about --format and --sheet, saying what this build has.
const char* ExchangeFormatsHelp();

}  // namespace tessaro::cli
