// The help text of tessaro-cli, with the parts a build leaves out (WGS84
// without PROJ, the exchange formats without GDAL) left out.
#pragma once

namespace tessaro::cli {

const char* UsageText();

}  // namespace tessaro::cli
