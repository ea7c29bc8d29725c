#include "cli/sheets_command.h"

#include "cli/datum_shift.h"
#include "cli/hepos_grid.h"
#include "cli/stream_prompter.h"
#include "cli/system_argument.h"
#include "core/conversion_chain.h"
#include "core/grs80_transverse_mercator.h"
#include "core/hepos_steps.h"
#include "core/number_text.h"
#include "core/system_kind.h"
#include "core/utf8_text.h"
#include "data/table/doubtful_sheets.h"
#include "data/table/sheet_blocks.h"
#include "data/table/sheet_suggestion.h"

#include <cmath>
#include <memory>
#include <optional>
#include <sstream>

namespace tessaro::cli {

namespace {

std::vector<std::string> SplitBlanks(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream s(text);
    std::string w;
    while (s >> w) words.push_back(w);
    return words;
}

std::string PadRight(const std::string& s, std::size_t width) {
    const std::size_t n = CodePointCount(s);
    return n >= width ? s : s + std::string(width - n, ' ');
}

int Usage(std::ostream& err, const std::string& problem) {
    err << "tessaro-cli: " << problem << "\nTry 'tessaro-cli --help'.\n";
    return kExitUsage;
}

// The grid position of a WGS84, TM07 or HTRS07 point: these systems meet the
// old ones only through the grid, by PROJ's datum shift or by the HEPOS
// transformation, as the conversion takes them.
bool GridPositionOf(const SystType& point, real& x, real& y, Prompter& prompter, std::ostream& err) {
    if (point.Kind == skWgs84) {
        if (!BuildHasWgs84()) {
            prompter.ShowMessage(chain_messages::kNoWgs84, IconKind::Error, ButtonSet::Ok);
            return false;
        }
        const std::unique_ptr<GridDatumShift> shift = OpenDatumShift(err);
        if (!shift) return false;
        if (!shift->Wgs84ToGrid(point.X[1], point.Y[1], x, y) || !std::isfinite(x) || !std::isfinite(y)) {
            err << "tessaro-cli: the point has no position on the grid\n";
            return false;
        }
        return true;
    }
    const HeposCorrectionGrid* grid = HeposGridOnce(err);
    real e = point.X[1], n = point.Y[1];
    if (point.Kind == skHtrs07) Htrs07ToTm07Step(e, n, e, n);
    Tm07ToEgsaStep(x, y, e, n, 0, grid);
    if (!std::isfinite(x) || !std::isfinite(y)) {
        err << "tessaro-cli: the point has no position on the grid" << kOutsideHeposGrids << "\n";
        return false;
    }
    return true;
}

// A point of a system that reaches the old ones through the grid becomes a
// grid point of a sheet of its block: GGRS87's latitude/longitude of its
// grid position (within a few hundred metres of Bessel's) names a first
// block, and the sheet of that block then places the point on Bessel
// exactly; a point that lands in another block takes that block's sheet and
// is placed again. A first block without sheets leaves the point unplaced:
// `unplaced` is then that block (nothing when the grid gives no block).
bool PointOnTheGrid(SystType& point, CliSheetTable& table, Prompter& prompter, std::ostream& err,
                    std::optional<SheetOrigin>& unplaced) {
    real x, y;
    if (!GridPositionOf(point, x, y, prompter, err)) return false;
    real phi, lambda;
    EgsaProjection().Inverse(x, y, phi, lambda);
    std::optional<SheetOrigin> block = BlockOfPoint(phi, lambda);
    unplaced = block;
    point.Kind = skEgsa;
    point.X[1] = x;
    point.Y[1] = y;
    for (int round = 0; round < 3 && block; ++round) {
        const std::vector<const CoefRow*> sheets = SheetsOfBlock(*table.Table(), *block);
        if (sheets.empty() || !table.FindSheet(std::to_string(sheets.front()->kod), point, prompter)) break;
        unplaced.reset();
        const SheetSuggestion placed = SuggestSheets(*table.Table(), point);
        if (placed.blocks.empty() || placed.blocks.front().origin == *block) break;
        block = placed.blocks.front().origin;
    }
    if (unplaced || !block) {
        // Without a sheet's polynomial the grid point has no Bessel position of its own.
        point.Kind = skNone;
    }
    return true;
}

// The point of `sheets --from SYSTEM... X Y`: the system's words run up to
// the last two words. kExitOk, or the exit status after the reason on err.
int ReadSheetsPoint(const std::vector<std::string>& args, Prompter& prompter, std::ostream& err,
                    std::optional<SystemArgument>& from, real (&v)[2]) {
    std::vector<std::string> words;
    bool haveFrom = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--from" && !haveFrom) {
            haveFrom = true;
        } else if (args[i].rfind("--", 0) == 0) {
            return Usage(err, "sheets: unknown option \"" + args[i] + "\"");
        } else {
            for (std::string& w : SplitBlanks(args[i])) words.push_back(std::move(w));
        }
    }
    if (!haveFrom || words.size() < 3) return Usage(err, "sheets needs --from SYSTEM X Y");

    const std::vector<std::string> systemWords(words.begin(), words.end() - 2);
    std::string problem;
    from = ParseSystemArgument(systemWords, prompter, problem);
    if (!from) return Usage(err, "sheets: --from: " + problem);

    for (int k = 0; k < 2; ++k) {
        std::string t = words[words.size() - 2 + static_cast<std::size_t>(k)];
        NormalizeNumberText(t);
        try {
            v[k] = TextToNumber(t, prompter);
        } catch (const ConversionFailure&) {
            return Usage(err, "sheets: X and Y must be numbers");
        }
    }
    return kExitOk;
}

// The sheets of the point's block, a line each.
int PrintSheetList(const PointBlock& block, std::ostream& out) {
    std::size_t width = 4;
    for (const CoefRow* r : block.sheets) width = std::max(width, CodePointCount(r->periox));
    std::ostringstream list;
    list << "code  " << PadRight("area", width) << "  origin (Hatt, from Athens)  figures\n";
    for (const CoefRow* r : block.sheets) {
        std::string code = std::to_string(r->kod);
        list << std::string(code.size() < 4 ? 4 - code.size() : 0, ' ') << code << "  " << PadRight(r->periox, width)
             << "  " << PadRight(OriginText(block.origin), 26) << "  "
             << (DoubtfulSheetNote(r->periox) ? "doubtful" : "sound") << "\n";
    }
    out << list.str();
    out.flush();
    return out ? kExitOk : kExitFailed;
}

}  // namespace

int RunSheets(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
              const SheetTableOpener& openTable) {
    StreamPrompter prompter(err);
    std::optional<SystemArgument> from;
    real v[2];
    if (const int status = ReadSheetsPoint(args, prompter, err, from, v); status != kExitOk) return status;

    std::unique_ptr<CliSheetTable> table = openTable ? openTable(err) : nullptr;
    CoefTable* rows = table ? table->Table() : nullptr;
    if (!rows) {
        err << "tessaro-cli: sheets needs the coefficient table\n";
        return kExitNoTable;
    }

    SystType point;
    point.Kind = static_cast<std::int8_t>(from->kind);
    point.Fo = from->fo;
    point.Lo = from->lo;
    if (from->kind == skEgsa && !table->FindSheet(from->sheet, point, prompter)) return kExitFailed;
    point.Resize(1);
    point.X[1] = v[0];
    point.Y[1] = v[1];

    std::optional<SheetOrigin> unplaced;
    if ((IsHeposKind(from->kind) || from->kind == skWgs84) &&
        !PointOnTheGrid(point, *table, prompter, err, unplaced))
        return kExitFailed;
    if (unplaced) {
        err << "tessaro-cli: no sheet of the table has its origin at " << OriginText(*unplaced)
            << ", the centre of the point's block\n";
        return kExitFailed;
    }
    const SheetSuggestion suggestion = point.Kind == skNone ? SheetSuggestion{} : SuggestSheets(*rows, point);
    if (suggestion.blocks.empty()) {
        err << "tessaro-cli: the point has no position on the Bessel ellipsoid in that system\n";
        return kExitFailed;
    }
    const PointBlock& block = suggestion.blocks.front();
    if (block.sheets.empty()) {
        err << "tessaro-cli: no sheet of the table has its origin at " << OriginText(block.origin)
            << ", the centre of the point's block\n";
        return kExitFailed;
    }
    return PrintSheetList(block, out);
}

}  // namespace tessaro::cli
