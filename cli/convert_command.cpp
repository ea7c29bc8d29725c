#include "cli/convert_command.h"

#include "cli/datum_shift.h"
#include "cli/exchange_formats.h"
#include "cli/file_command.h"
#include "cli/hepos_grid.h"
#include "cli/blank_words.h"
#include "cli/sheets_command.h"
#include "cli/standard_input_conversion.h"

#include "cli/batch/split_work.h"
#include "cli/result_spool.h"
#include "cli/stream_prompter.h"
#include "cli/system_argument.h"
#include "core/angle_text.h"
#include "core/chain_regions.h"
#include "core/conversion_chain.h"
#include "core/conversion_plan.h"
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
#include <cstring>
#include <exception>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>

namespace tessaro::cli {

namespace {

constexpr int kMaxDecimals = 15;

// The words of an option's value, each a text of its own.
std::vector<std::string> OptionWords(const std::string& line) {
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
                for (std::string& w : OptionWords(args[i++])) words.push_back(std::move(w));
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

// The two systems of the command, with the sheets they name found in the
// table and the datum shift opened when WGS84 is one of them.
struct CommandSystems {
    ConversionState state;
    std::unique_ptr<CliSheetTable> table;
    std::unique_ptr<GridDatumShift> datumShift;
};

// Reads --from and --to into `systems`; kExitOk, or the exit status after
// the reason on err.
int SetUpSystems(const ConvertOptions& opt, StreamPrompter& prompter, std::ostream& err,
                 const SheetTableOpener& openTable, CommandSystems& systems) {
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
    ConversionState& state = systems.state;
    state.ShowIntermediate = false;
    for (auto [side, set] : {std::pair{&*from, &state.InitialSet}, std::pair{&*to, &state.FinalSet}}) {
        set->Kind = static_cast<std::int8_t>(side->kind);
        set->Fo = side->fo;
        set->Lo = side->lo;
    }
    // A grid names its sheet on either side, and WGS84 may name one: the
    // way to or from the old systems passes through that sheet's grid.
    // Grid to grid is refused by the pre-check without the table.
    if (const std::string refusal = SheetlessRefusal(*from, *to); !refusal.empty()) {
        err << "tessaro-cli: " << refusal << "\n";
        return kExitUsage;
    }
    const bool gridTwice = from->kind == skEgsa && to->kind == skEgsa;
    for (auto [side, set] : {std::pair{&*from, &state.InitialSet}, std::pair{&*to, &state.FinalSet}}) {
        if (gridTwice || !HasSheet(side->kind) || side->sheet.empty()) continue;
        if (!systems.table) {
            systems.table = openTable ? openTable(err) : nullptr;
            if (!systems.table) {
                err << (side->kind == skEgsa ? std::string("tessaro-cli: EGSA needs the coefficient table\n")
                                             : "tessaro-cli: " + SystName(side->kind) +
                                                   " through a sheet needs the coefficient table\n");
                return kExitNoTable;
            }
        }
        if (!systems.table->FindSheet(side->sheet, *set, prompter)) return kExitFailed;
    }
    if (from->kind == skWgs84 || to->kind == skWgs84) systems.datumShift = OpenDatumShift(err);
    return kExitOk;
}

// Writes the held-back result to `out`; the exit status.
int WriteResult(ResultSpool& spool, std::ostream& out, std::ostream& err) {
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

int Convert(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
            std::ostream& err, const SheetTableOpener& openTable) {
    ConvertOptions opt;
    if (!ParseConvertOptions(args, opt, err)) {
        err << "Try 'tessaro-cli --help'.\n";
        return kExitUsage;
    }
    StreamPrompter prompter(err);
    CommandSystems systems;
    if (const int status = SetUpSystems(opt, prompter, err, openTable, systems); status != kExitOk) return status;
    ConversionState& state = systems.state;
    const ConversionSources sources{systems.table ? &systems.table->Coefficients() : nullptr, systems.datumShift.get(),
                                    [&err] { return HeposGridOnce(err); }};
    // Refused pairs are told before any input is read.
    if (!CheckConversion(state, sources, prompter)) return kExitFailed;
    const std::optional<ConversionPlan> plan = PrepareConversion(state, sources, prompter);
    if (!plan) return kExitFailed;

    // TM07 and HTRS07 meet the grid through the HEPOS transformation; a
    // third value on a line is then the point's height.
    const StandardInputJob job{*plan, state.InitialSet.Kind, IsAngleKind(state.FinalSet.Kind) && !opt.decimalAngles,
                               opt.decimals, plan->Needs().heposGrid};
    ResultSpool spool;
    OutOfRegionCount outside;
    if (!ConvertStandardInput(in, job, spool, outside, prompter, err)) return kExitFailed;
    if (outside.points != 0) prompter.ShowMessage(OutOfRegionWarning(outside, "σειρά"), IconKind::Warning, ButtonSet::Ok);
    return WriteResult(spool, out, err);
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
