#include "cli/hepos_grid.h"

#include "data/hepos/hepos_grid_files.h"
#include "data/system/program_data.h"

#include <algorithm>
#include <mutex>
#include <optional>

namespace tessaro::cli {

namespace {

// Messages use a carriage return between lines, as in the workbench's boxes.
std::string OnTerminal(std::string text) {
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text;
}

}  // namespace

const HeposCorrectionGrid* HeposGridOnce(std::ostream& err) {
    static std::once_flag once;
    static HeposGridLoad load;
    std::call_once(once, [&] {
        load = LoadHeposGrids(ProgramDataFolder());
        if (!load.grid) err << "tessaro-cli: " << OnTerminal(load.problem) << "\n";
    });
    return load.grid ? &*load.grid : nullptr;
}

}  // namespace tessaro::cli
