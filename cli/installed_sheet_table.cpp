#include "cli/sheet_table.h"

namespace tessaro::cli {

// The coefficient table file is not read by the command line yet.
std::unique_ptr<CliSheetTable> OpenInstalledSheetTable(const std::string& /*programFolder*/,
                                                       std::ostream& err) {
    err << "tessaro-cli: the coefficient table is not available to the command line yet\n";
    return nullptr;
}

}  // namespace tessaro::cli
