#include "cli/convert_command.h"

#include "cli/datum_shift.h"
#include "cli/exchange_formats.h"
#include "cli/file_command.h"
#include "cli/hepos_grid.h"
#include "cli/sheets_command.h"

#include "cli/batch/split_work.h"
#include "cli/result_spool.h"
#include "cli/stream_prompter.h"
#include "cli/system_argument.h"
#include "core/angle_text.h"
#include "core/chain_regions.h"
#include "core/conversion_chain.h"
#include "core/hatt_to_egsa.h"
#include "core/prepared_chain.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/service_region.h"
#include "core/system_kind.h"
#include "data/settings/settings_location.h"
#include "data/system/program_data.h"
#include "data/text/text_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <sstream>

namespace tessaro::cli {

namespace {

constexpr int kMaxDecimals = 15;

// Points read, converted and formatted together.
constexpr std::size_t kPointsPerBlock = 65536;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The words of `line` between blanks (the characters the C locale counts
// as space).
void SplitBlanks(std::string_view line, std::vector<std::string_view>& words) {
    words.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i])) ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
}

std::vector<std::string> SplitBlanks(const std::string& line) {
    std::vector<std::string_view> views;
    SplitBlanks(line, views);
    return {views.begin(), views.end()};
}

struct ConvertOptions {
    std::vector<std::string> from, to;
    int decimals = 3;
    bool decimalAngles = false;
};

// Parses the options of `convert`; false after writing the reason to err.
bool ParseConvertOptions(const std::vector<std::string>& args, ConvertOptions& o, std::ostream& err) {
    bool haveFrom = false, haveTo = false;
    for (std::size_t i = 1; i < args.size();) {
        const std::string& a = args[i++];
        if (a == "--from" || a == "--to") {
            std::vector<std::string>& words = a == "--from" ? o.from : o.to;
            (a == "--from" ? haveFrom : haveTo) = true;
            words.clear();
            // The system's words run up to the next option; one quoted
            // argument holding them all works as well.
            while (i < args.size() && args[i].rfind("--", 0) != 0) {
                for (std::string& w : SplitBlanks(args[i++])) words.push_back(std::move(w));
            }
        } else if (a == "--decimals") {
            int n = -1;
            if (i < args.size()) {
                std::istringstream s(args[i++]);
                char extra;
                if (!(s >> n) || s >> extra) n = -1;
            }
            if (n < 0 || n > kMaxDecimals) {
                err << "tessaro-cli: --decimals takes a whole number from 0 to " << kMaxDecimals << "\n";
                return false;
            }
            o.decimals = n;
        } else if (a == "--angles") {
            const std::string v = i < args.size() ? args[i++] : "";
            if (v != "dms" && v != "decimal") {
                err << "tessaro-cli: --angles takes dms or decimal\n";
                return false;
            }
            o.decimalAngles = v == "decimal";
        } else {
            err << "tessaro-cli: unknown option \"" << a << "\"\n";
            return false;
        }
    }
    if (!haveFrom || !haveTo) {
        err << "tessaro-cli: convert needs --from SYSTEM and --to SYSTEM\n";
        return false;
    }
    return true;
}

int Convert(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
            std::ostream& err, const SheetTableOpener& openTable) {
    ConvertOptions opt;
    if (!ParseConvertOptions(args, opt, err)) {
        err << "Try 'tessaro-cli --help'.\n";
        return kExitUsage;
    }

    StreamPrompter prompter(err);
    std::string problem;
    const std::optional<SystemArgument> from = ParseSystemArgument(opt.from, prompter, problem, true);
    if (!from) {
        err << "tessaro-cli: --from: " << problem << "\n";
        return kExitUsage;
    }
    const std::optional<SystemArgument> to = ParseSystemArgument(opt.to, prompter, problem, true);
    if (!to) {
        err << "tessaro-cli: --to: " << problem << "\n";
        return kExitUsage;
    }

    ConversionState state;
    state.ShowIntermediate = false;
    state.InitialSet.Kind = static_cast<std::int8_t>(from->kind);
    state.InitialSet.Fo = from->fo;
    state.InitialSet.Lo = from->lo;
    state.FinalSet.Kind = static_cast<std::int8_t>(to->kind);
    state.FinalSet.Fo = to->fo;
    state.FinalSet.Lo = to->lo;

    // A grid names its sheet on either side, and WGS84 may name one: the
    // way to or from the old systems passes through that sheet's grid.
    // Grid to grid is refused by the pre-check below without the table.
    const ChainPlan plan = PlanChain(from->kind, to->kind);
    const bool throughSheet = std::any_of(plan.steps.begin(), plan.steps.begin() + plan.count, [](int slot) {
        return slot == slotHattToEgsa || slot == slotEgsaToHatt;
    });
    if (const std::string refusal = SheetlessRefusal(*from, *to); !refusal.empty()) {
        err << "tessaro-cli: " << refusal << "\n";
        return kExitUsage;
    }
    std::unique_ptr<CliSheetTable> table;
    const bool gridTwice = from->kind == skEgsa && to->kind == skEgsa;
    for (auto [side, set] : {std::pair{&*from, &state.InitialSet}, std::pair{&*to, &state.FinalSet}}) {
        if (gridTwice || !HasSheet(side->kind) || side->sheet.empty()) continue;
        if (!table) {
            table = openTable ? openTable(err) : nullptr;
            if (!table) {
                err << (side->kind == skEgsa ? std::string("tessaro-cli: EGSA needs the coefficient table\n")
                                             : "tessaro-cli: " + SystName(side->kind) +
                                                   " through a sheet needs the coefficient table\n");
                return kExitNoTable;
            }
        }
        if (!table->FindSheet(side->sheet, *set, prompter)) return kExitFailed;
    }

    std::unique_ptr<GridDatumShift> datumShift;
    if (from->kind == skWgs84 || to->kind == skWgs84) datumShift = OpenDatumShift(err);
    Converter converter(state, prompter, table ? &table->Coefficients() : nullptr);
    converter.SetDatumShift(datumShift.get());
    // Refused pairs are told before any input is read.
    if (!converter.CheckSystems()) return kExitFailed;

    SheetCoefficientSource* sheets = table ? &table->Coefficients() : nullptr;
    for (auto [side, set] : {std::pair{&*from, &state.InitialSet}, std::pair{&*to, &state.FinalSet}}) {
        // A named grid sheet must exist; the other systems need theirs only
        // on the way through its polynomial.
        if (side->kind == skEgsa ? side->sheet.empty() : !(HasSheet(side->kind) && throughSheet)) continue;
        SheetCoefficients found;
        if (!FetchSheetCoefficients(set->Kod, found, sheets, prompter)) return kExitFailed;
    }
    PreparedChain chain(state.InitialSet, state.FinalSet, converter.GridStepSheetCode(), sheets, prompter,
                        datumShift.get());
    // TM07 and HTRS07 meet the grid through the HEPOS transformation; a
    // third value on a line is then the point's height.
    const bool hepos = UsesHeposGrid(plan);
    if (hepos) chain.SetHeposGrid(HeposGridOnce(err));
    const bool angles = IsAngleKind(state.FinalSet.Kind) && !opt.decimalAngles;
    // One datum shift serves one thread: a chain through WGS84 runs on one.
    const bool throughDatum = std::any_of(plan.steps.begin(), plan.steps.begin() + plan.count, [](int slot) {
        return slot == slotEgsaToWgs84 || slot == slotWgs84ToEgsa;
    });
    const unsigned threads = throughDatum ? 1 : WorkerThreads(0);

    // The points are read, converted and formatted a block at a time and the
    // result held back in the spool: memory stays bounded, and nothing is
    // written unless every point converts.
    ResultSpool spool;
    std::vector<real> xs, ys, hs;
    xs.reserve(kPointsPerBlock);
    ys.reserve(kPointsPerBlock);
    if (hepos) hs.reserve(kPointsPerBlock);
    std::uint64_t converted = 0;
    // Points far outside the region of the series: counted, warned of once.
    OutOfRegionCount outside;
    std::vector<int> lineNos;
    std::vector<unsigned> marks;
    auto convertBlock = [&]() -> bool {
        const std::size_t n = xs.size();
        marks.assign(n, 0);
        for (std::size_t i = 0; i < n; ++i) marks[i] = RegionMark(state.InitialSet.Kind, xs[i], ys[i]);
        const unsigned parts = PartCount(n, threads, kPointsPerBlock / 16);
        std::vector<std::string> texts(parts);
        std::vector<std::size_t> noResult(parts, n);
        RunInParts(n, parts, [&](unsigned p, std::size_t first, std::size_t last) {
            ApplyNotingRegions(chain, xs.data() + first, ys.data() + first, marks.data() + first, last - first,
                               hepos ? hs.data() + first : nullptr);
            std::string& text = texts[p];
            text.reserve((last - first) * 32);
            char number[24];
            for (std::size_t i = first; i < last; ++i) {
                if (!std::isfinite(xs[i]) || !std::isfinite(ys[i])) {
                    noResult[p] = i;
                    return;
                }
                const auto [end, ec] = std::to_chars(number, number + sizeof number, converted + i + 1);
                text.append(number, end);
                text += ' ';
                text += angles ? DegreesToDms(xs[i]) : FormatNumber(xs[i], opt.decimals);
                text += ' ';
                text += angles ? DegreesToDms(ys[i]) : FormatNumber(ys[i], opt.decimals);
                text += '\n';
            }
        });
        for (std::size_t p = 0; p < parts; ++p) {
            if (noResult[p] != n) {
                err << "tessaro-cli: point " << converted + noResult[p] + 1 << " has no result in the target system"
                    << (hepos ? kOutsideHeposGrids : "") << "\n";
                return false;
            }
            if (!spool.Append(texts[p])) {
                err << "tessaro-cli: " << spool.Problem() << "\n";
                return false;
            }
        }
        for (std::size_t i = 0; i < n; ++i) outside.Note(static_cast<std::uint64_t>(lineNos[i]), marks[i]);
        converted += n;
        xs.clear();
        ys.clear();
        hs.clear();
        lineNos.clear();
        return true;
    };

    std::string line, text;
    std::vector<std::string_view> words;
    for (int lineNo = 1; std::getline(in, line); ++lineNo) {
        SplitBlanks(line, words);
        if (words.empty() || words[0][0] == '$' || words[0][0] == '#') continue;
        if (words.size() != 2 && !(hepos && words.size() == 3)) {
            err << "tessaro-cli: line " << lineNo << (hepos ? ": expected X Y or X Y H, found " : ": expected two values X Y, found ")
                << words.size() << "\n";
            return kExitFailed;
        }
        real v[3] = {0, 0, 0};
        for (std::size_t k = 0; k < words.size(); ++k) {
            text.assign(words[k]);
            NormalizeNumberText(text);
            try {
                v[k] = TextToNumber(text, prompter);
            } catch (const ConversionFailure&) {
                err << "tessaro-cli: line " << lineNo << "\n";
                return kExitFailed;
            }
        }
        xs.push_back(v[0]);
        ys.push_back(v[1]);
        if (hepos) hs.push_back(v[2]);
        lineNos.push_back(lineNo);
        if (xs.size() == kPointsPerBlock && !convertBlock()) return kExitFailed;
    }
    if (!xs.empty() && !convertBlock()) return kExitFailed;

    if (outside.points != 0) prompter.ShowMessage(OutOfRegionWarning(outside, "σειρά"), IconKind::Warning, ButtonSet::Ok);
    errno = 0;
    if (!spool.CopyTo(out)) {
        err << "tessaro-cli: " << spool.Problem() << "\n";
        return kExitFailed;
    }
    out.flush();
    if (!out) {
        err << "tessaro-cli: standard output: " << SystemReason(errno != 0 ? errno : EIO) << "\n";
        return kExitFailed;
    }
    return kExitOk;
}

}  // namespace

namespace {
const char* UsageTemplate();
}  // namespace

const char* UsageText() {
    static const std::string text = [] {
        std::string t = UsageTemplate();
        const std::string wgs84 =
            BuildHasWgs84()
                ? std::string("  WGS84 [CODE|AREA]        WGS84 latitude and longitude (GPS), from and to\n"
                              "                            the national grid by PROJ's transformation\n"
                              "                            ") + Wgs84TransformationName() + ";\n"
                      "                            to or from UTM, BESSEL and HATT through the\n"
                      "                            grid of the sheet CODE|AREA\n"
                : std::string("  (WGS84 is not in this build: it has no PROJ)\n");
        t.replace(t.find("@WGS84@"), 7, wgs84);
        // A build without the exchange formats refuses --format: not offered.
        const std::string format =
            HasExchangeFormats() ? "                      [--format geojson|kml|dxf|gpkg|csv [--sheet CODE|AREA]]\n" : "";
        t.replace(t.find("@FORMAT@"), 8, format);
        return t;
    }();
    return text.c_str();
}

namespace {

const char* UsageTemplate() {
    return R"(Usage:
  tessaro-cli convert --from SYSTEM --to SYSTEM [--decimals N] [--angles dms|decimal]
  tessaro-cli convert INPUT [-o OUTPUT] [--from SYSTEM] [--to SYSTEM]
                      [--settings Settings.ini] [--lidra] [--utf8]
                      [--strict] [--quiet] [--threads N]
@FORMAT@  tessaro-cli sheets --from SYSTEM X Y
  tessaro-cli --help

Converts survey points between the Greek map projection systems. Reads one
point per line from standard input: two values X Y separated by blanks, with
either "," or "." as decimal mark (empty lines and lines starting with $ or #
are skipped). Writes one line per point to standard output: the point number
and the two converted values. Nothing is written unless every point converts.

SYSTEM is written as in the system line of a point file:
  UTM LO                    3-degree Transverse Mercator zone on the Bessel
                            ellipsoid; LO = -3, 0 or 3, the offset of the
                            central meridian from the Athens meridian
  BESSEL                    latitude and longitude on the Bessel ellipsoid
  HATT FO LO                Hatt projection of the map sheet with origin
  HATT FD FM LD LM          FO, LO (LO from the Athens meridian), in decimal
  HATT FD FM FS LD LM LS    degrees, degrees and minutes, or degrees, minutes
                            and seconds; "-0 30" is half a degree west
  EGSA CODE|AREA            the national grid, through the Hatt sheet with
                            that sheet code or area name (needs the
                            coefficient table); as --from it is converted
                            back by inverting the sheet's polynomial, which
                            departs from the true datum transformation by
                            up to several metres; EGSA to EGSA is refused;
                            beside WGS84, TM07 and HTRS07 EGSA needs no sheet
@WGS84@  TM07 [CODE|AREA]          HEPOS: HTRS07 in the TM07 projection (easting,
                            northing), from and to the grid by the official
                            HTRS07 transformation (Helmert and the correction
                            grids Hepos_East.grd, Hepos_North.grd): a few
                            centimetres; a third value X Y H on a line (or the
                            height column of a point file) is the height used
                            (orthometric: within about 2 mm); to or from UTM,
                            BESSEL and HATT through the grid of the sheet
  HTRS07 [CODE|AREA]        HEPOS latitude and longitude on GRS80, likewise
The words of a SYSTEM may also be given as one quoted argument.

Values in and out: UTM and TM07 easting and northing in metres; BESSEL, WGS84
and HTRS07 latitude and longitude east of Greenwich in degrees; HATT and EGSA
X (east) and Y (north) in metres.

Options:
  --decimals N              decimals written for metres (and for degrees under
                            --angles decimal); 0 to 15, default 3
  --angles dms|decimal      BESSEL, WGS84, HTRS07 results as degrees-minutes-seconds text
                            (default, e.g. 38o 30΄ 45.00000") or as decimal
                            degrees
  --help                    this text

Point files (convert INPUT):
  Reads a point file of the program's own format (system lines included;
  --from and --to replace them) or, with --lidra, a Lidra2 file, and writes
  the result file exactly as the workbench exports it, with the settings of
  Settings.ini: the user's own ($XDG_CONFIG_HOME/tessaro, ~/.config/tessaro)
  when there is one, else the program's (or the one --settings names).
  Without -o the result goes to standard output, in Windows-1253 unless
  --utf8. The file is streamed: memory stays the same however long it is, and
  the points are converted on every core, in file order. A result file is put
  in place only when complete.
  Lines that are not points are reported on standard error with their line
  numbers, in the workbench's words, and left out; the rest goes on.
  --strict                  stop at the first such line (exit status 1,
                            no result file)
  --quiet                   no progress line and no summary
  --threads N               convert on N threads (default: every core; never
                            more than the machine's hardware threads)
  A progress line shows on standard error when the file takes more than a
  second and standard error is a terminal; a summary (lines and points read,
  converted, lines skipped by reason) ends every run.

Map sheets by position (sheets --from SYSTEM X Y):
  Lists the sheets of the coefficient table whose 30' x 30' block holds the
  point X Y of SYSTEM: the block is centred on the sheets' Hatt origin, which
  up to six sheets share. One line per sheet: its code, area name, origin
  (latitude / longitude from the Athens meridian) and whether its published
  figures are sound or doubtful (tessaro-table audit). A point on a block
  edge belongs to the block north or east of it. Exit status 1 when no sheet
  has its origin there, 3 without the coefficient table.

Exit status:
  0  every point converted and written
  1  nothing written: the two systems cannot be converted, a line does not
     hold two numbers, the sheet is unknown, or a point has no result; for
     point files also a file that cannot be read or written, or a --strict
     stop
  2  usage error: unknown option, or a SYSTEM that does not read
  3  EGSA was asked for and the coefficient table is not available
  4  (point files) the result was written, but lines were left out: they
     are listed on standard error
)";
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err, const SheetTableOpener& openTable) {
    // Numbers are read and written with a decimal point on the command line.
    SetRegionalSample("1,500.3");
    CaptureSeparators();

    if (args.empty()) {
        err << UsageText();
        return kExitUsage;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        out << UsageText() << ExchangeFormatsHelp();
        return kExitOk;
    }
    if (args[0] == "convert") {
        // A first argument that is not an option names a point file.
        if (args.size() > 1 && args[1].rfind("-", 0) != 0) {
            return RunFileConversion(args, out, err, openTable, SettingsFoldersOf(ProgramDataFolder()));
        }
        return Convert(args, in, out, err, openTable);
    }
    if (args[0] == "sheets") return RunSheets(args, out, err, openTable);
    err << "tessaro-cli: unknown command \"" << args[0] << "\"\nTry 'tessaro-cli --help'.\n";
    return kExitUsage;
}

}  // namespace tessaro::cli
