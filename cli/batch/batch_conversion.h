// A point file converted as a stream: read in chunks of whole lines, each
// chunk cut into lines, read, converted and formatted by one of the cores,
// the results written in file order, so the memory stays the same whatever
// the size of the file. Lines that cannot be
// read as points are reported with the workbench's messages and their line
// numbers and the work goes on (or stops at the first, when strict); the
// result is the workbench's result file of the points that converted.
#pragma once

#include "core/grid_datum_shift.h"
#include "core/hepos_correction_grid.h"

#include "core/prompter.h"
#include "core/sheet_coefficients.h"
#include "core/syst_type.h"
#include "data/results/export_format.h"
#include "data/settings/settings.h"
#include "data/text/text_file.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace tessaro::cli {

struct BatchRequest {
    std::filesystem::path input;
    std::optional<std::filesystem::path> output;  // none: the result goes to the output stream
    bool lidra = false;                           // a Lidra2 file ('~', name X Y height)
    bool strict = false;                          // stop at the first line that is not a point
    bool quiet = false;                           // no progress line, no summary
    bool progress = true;                         // the progress line (still only on a terminal)
    unsigned threads = 0;                         // 0: every hardware thread
    TextEncoding streamEncoding = TextEncoding::Windows1253;  // of the result on the output stream
    // Systems that replace those the file names (kind, Fo, Lo, and for the
    // grid Kod and Periox).
    std::optional<SystType> from, to;
    // An exchange format instead of the result file (needs `output` and the
    // environment's exporter): the converted points are kept and written
    // in one go at the end, so memory grows with the file.
    ExportFormat format = ExportFormat::Result;
    // For a format in WGS84 when the final system is not the grid: the
    // sheet (a grid set) whose grid the points reach WGS84 through.
    std::optional<SystType> wgs84Sheet;
};

struct BatchEnvironment {
    const SettingsType& settings;
    Prompter& prompter;  // the messages of the workbench, one per line
    std::ostream& out;   // the result, when there is no output file
    std::ostream& err;   // progress line and summary
    // The sheet named by a grid system line of the file (a code or an area
    // name) becomes the final set's sheet; false after its own message.
    std::function<bool(const std::string& codeOrArea, SystType& finalSet)> findSheet;
    SheetCoefficientSource* sheets = nullptr;
    PointExporter* exporter = nullptr;  // the exchange formats; null in builds without them
    // The grid <-> WGS84 datum shift, asked for only when a system of the
    // run is WGS84 (setting it up costs more than a small conversion); null
    // (or a null answer) in a build without PROJ: WGS84 is then refused by
    // the pre-check.
    std::function<const GridDatumShift*()> datumShift = nullptr;
    // The HEPOS correction grids for TM07 and HTRS07, asked for only when the
    // chain meets them; null (or a null answer) leaves those points without
    // a result.
    std::function<const HeposCorrectionGrid*()> heposGrid = nullptr;
};

enum BatchExit : int {
    kBatchOk = 0,       // every line that holds a point converted
    kBatchFailed = 1,   // nothing written (file, systems, sheet, or a strict stop)
    kBatchSkipped = 4,  // the result written, without the lines reported
};

int RunBatchConversion(const BatchRequest& request, BatchEnvironment& env);

}  // namespace tessaro::cli
