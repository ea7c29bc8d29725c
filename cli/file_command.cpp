#include "cli/file_command.h"

#include "cli/datum_shift.h"

#include "cli/batch/batch_conversion.h"
#include "cli/exchange_formats.h"
#include "cli/stream_prompter.h"
#include "cli/system_argument.h"
#include "cli/hepos_grid.h"
#include "core/system_kind.h"
#include "data/settings/settings.h"
#include "data/system/path_text.h"

#include <memory>
#include <optional>
#include <sstream>
#include <tuple>

namespace tessaro::cli {

namespace {

struct FileOptions {
    BatchRequest batch;
    std::vector<std::string> from, to;
    std::optional<std::filesystem::path> settings;
    std::string format;  // as given
    std::optional<std::string> sheet;
};

bool IsOption(const std::string& a) { return a.rfind("--", 0) == 0 || a == "-o"; }

// False after writing the reason to err.
bool ParseFileOptions(const std::vector<std::string>& args, FileOptions& o, std::ostream& err) {
    o.batch.input = PathFromUtf8(args.at(1));
    for (std::size_t i = 2; i < args.size();) {
        const std::string& a = args[i++];
        auto value = [&](std::string& v) {
            if (i >= args.size()) {
                err << "tessaro-cli: " << a << " needs a value\n";
                return false;
            }
            v = args[i++];
            return true;
        };
        std::string v;
        if (a == "-o" || a == "--output") {
            if (!value(v)) return false;
            o.batch.output = PathFromUtf8(v);
        } else if (a == "--from" || a == "--to") {
            std::vector<std::string>& words = a == "--from" ? o.from : o.to;
            words.clear();
            while (i < args.size() && !IsOption(args[i])) {
                std::istringstream s(args[i++]);
                std::string w;
                while (s >> w) words.push_back(w);
            }
            if (words.empty()) {
                err << "tessaro-cli: " << a << " needs a SYSTEM\n";
                return false;
            }
        } else if (a == "--format") {
            if (!value(o.format)) return false;
        } else if (a == "--sheet") {
            if (!value(v)) return false;
            o.sheet = v;
        } else if (a == "--settings") {
            if (!value(v)) return false;
            o.settings = PathFromUtf8(v);
        } else if (a == "--threads") {
            if (!value(v)) return false;
            std::istringstream s(v);
            unsigned n = 0;
            char extra;
            if (!(s >> n) || s >> extra || n == 0 || n > 256) {
                err << "tessaro-cli: --threads takes a whole number from 1 to 256\n";
                return false;
            }
            o.batch.threads = n;
        } else if (a == "--lidra") {
            o.batch.lidra = true;
        } else if (a == "--utf8") {
            o.batch.streamEncoding = TextEncoding::Utf8;
        } else if (a == "--strict") {
            o.batch.strict = true;
        } else if (a == "--quiet") {
            o.batch.quiet = true;
        } else {
            err << "tessaro-cli: unknown option \"" << a << "\"\n";
            return false;
        }
    }
    return true;
}

SystType SetOf(const SystemArgument& a) {
    SystType s;
    s.Kind = static_cast<std::int8_t>(a.kind);
    s.Fo = a.fo;
    s.Lo = a.lo;
    return s;
}

// The exchange format of --format, with its exporter; kExitOk, or the exit
// status after the reason on err. Without --format, nothing.
int ChooseExchangeFormat(FileOptions& opt, Prompter& prompter, std::ostream& err,
                         std::unique_ptr<PointExporter>& exporter) {
    if (opt.format.empty()) return kExitOk;
    const std::optional<ExportFormat> format = ExportFormatByOption(opt.format);
    if (!format) {
        err << "tessaro-cli: --format takes geojson, kml, dxf, gpkg or csv\nTry 'tessaro-cli --help'.\n";
        return kExitUsage;
    }
    if (!HasExchangeFormats()) {
        err << "tessaro-cli: --format " << opt.format
            << ": this build has no exchange formats (they need GDAL and PROJ, which the Windows build "
               "leaves out)\n";
        return kExitUsage;
    }
    if (!opt.batch.output) {
        err << "tessaro-cli: --format needs -o OUTPUT\nTry 'tessaro-cli --help'.\n";
        return kExitUsage;
    }
    // GDAL is reached now, so that a broken installation is said before any work.
    exporter = OpenExchangeExporter(nullptr, prompter, err);
    if (!exporter) return kExitFailed;
    opt.batch.format = *format;
    return kExitOk;
}

// The settings of --settings (a Settings.ini or its folder), else those of
// `defaultSettings`; kExitOk, or the exit status after the reason on err.
int LoadFileSettings(const FileOptions& opt, const SettingsFolders& defaultSettings, Prompter& prompter,
                     std::ostream& err, SettingsType& settings) {
    SettingsFolders settingsFolders = defaultSettings;
    if (opt.settings) {
        std::error_code ec;
        if (std::filesystem::is_directory(*opt.settings, ec)) {
            settingsFolders = SettingsFolders(*opt.settings);
        } else if (opt.settings->filename() == kSettingsFileName) {
            settingsFolders = SettingsFolders(opt.settings->has_parent_path() ? opt.settings->parent_path() : ".");
        } else {
            err << "tessaro-cli: --settings names a " << kSettingsFileName << " file or its folder\n";
            return kExitUsage;
        }
        if (!std::filesystem::exists(SettingsPath(settingsFolders.program), ec)) {
            err << "tessaro-cli: " << PathText(SettingsPath(settingsFolders.program)) << ": no such file\n";
            return kExitFailed;
        }
    }
    settings = DefaultSettings();
    std::string unreadable;
    if (!LoadSettings(settingsFolders, settings, prompter, &unreadable).empty()) {
        // A result written with the defaults in their place would not be the one asked for.
        const std::string path = PathText(SettingsPath(SettingsReadFolder(settingsFolders)));
        if (!unreadable.empty())
            err << "tessaro-cli: cannot read " << path << ": " << unreadable << "; nothing done\n";
        else
            err << "tessaro-cli: " << path << " cannot be used as it is; nothing done\n";
        return kExitFailed;
    }
    return kExitOk;
}

// --from and --to, read into the request's systems; kExitOk, or the exit
// status after the reason on err.
int ReadSystemOptions(FileOptions& opt, Prompter& prompter, std::ostream& err, std::optional<SystemArgument>& from,
                      std::optional<SystemArgument>& to) {
    std::string problem;
    for (auto [words, argument, set, name] : {std::tuple{&opt.from, &from, &opt.batch.from, "--from"},
                                              std::tuple{&opt.to, &to, &opt.batch.to, "--to"}}) {
        if (words->empty()) continue;
        *argument = ParseSystemArgument(*words, prompter, problem, true);
        if (!*argument) {
            err << "tessaro-cli: " << name << ": " << problem << "\n";
            return kExitUsage;
        }
        *set = SetOf(**argument);
    }
    // A grid without a sheet only beside WGS84, TM07 or HTRS07 (against a
    // file's own system line the conversion refuses it when it needs one).
    if (from && to) {
        if (const std::string refusal = SheetlessRefusal(*from, *to); !refusal.empty()) {
            err << "tessaro-cli: " << refusal << "\n";
            return kExitUsage;
        }
    }
    return kExitOk;
}

// The coefficient table, opened the first time a sheet is named; its
// polynomials for the grid steps.
class TableOnDemand : public SheetCoefficientSource {
public:
    TableOnDemand(const SheetTableOpener& openTable, std::ostream& err) : openTable_(openTable), err_(err) {}

    CliSheetTable* Open() {
        if (!tried_) {
            tried_ = true;
            table_ = openTable_ ? openTable_(err_) : nullptr;
        }
        return table_.get();
    }
    bool LocateSheetByCode(std::int32_t code, SheetCoefficients& k) override {
        CliSheetTable* t = Open();
        return t != nullptr && t->Coefficients().LocateSheetByCode(code, k);
    }

private:
    const SheetTableOpener& openTable_;
    std::ostream& err_;
    std::unique_ptr<CliSheetTable> table_;
    bool tried_ = false;
};

// The sheets named by --from, --to and --sheet, found in the table;
// kExitOk, or the exit status after the reason.
int FindNamedSheets(FileOptions& opt, const std::optional<SystemArgument>& from,
                    const std::optional<SystemArgument>& to, TableOnDemand& table, Prompter& prompter,
                    std::ostream& err) {
    // A grid names its sheet: on either side, the table is needed now.
    for (auto [arg, set] : {std::pair{&from, &opt.batch.from}, std::pair{&to, &opt.batch.to}}) {
        if (!*arg || !HasSheet((*arg)->kind) || (*arg)->sheet.empty()) continue;
        if (table.Open() == nullptr) {
            err << "tessaro-cli: EGSA needs the coefficient table\n";
            return kExitNoTable;
        }
        if (!table.Open()->FindSheet((*arg)->sheet, **set, prompter)) return kExitFailed;
    }
    if (opt.sheet) {
        if (table.Open() == nullptr) {
            err << "tessaro-cli: --sheet needs the coefficient table\n";
            return kExitNoTable;
        }
        SystType sheet;
        sheet.Kind = skEgsa;
        if (!table.Open()->FindSheet(*opt.sheet, sheet, prompter)) return kExitFailed;
        opt.batch.wgs84Sheet = sheet;
    }
    return kExitOk;
}

// The batch conversion with the environment of the command line: the table
// on demand, PROJ for a file that may meet WGS84, the HEPOS grids once.
int RunBatch(const FileOptions& opt, const SettingsType& settings, bool mayMeetWgs84, TableOnDemand& table,
             std::unique_ptr<PointExporter> exporter, StreamPrompter& prompter, std::ostream& out, std::ostream& err) {
    BatchEnvironment env{settings, prompter, out, err, nullptr, nullptr};
    // Set up (with the module of PROJ and GDAL) only when a system of the
    // run is WGS84: the run asks once its systems are known.
    std::unique_ptr<GridDatumShift> datumShift;
    if (mayMeetWgs84 && BuildHasWgs84()) {
        env.datumShift = [&datumShift, &err, tried = false]() mutable {
            if (!tried) datumShift = OpenDatumShift(err);
            tried = true;
            return static_cast<const GridDatumShift*>(datumShift.get());
        };
    }
    env.heposGrid = [&err] { return HeposGridOnce(err); };
    env.findSheet = [&](const std::string& codeOrArea, SystType& finalSet) {
        CliSheetTable* t = table.Open();
        if (t == nullptr) {
            err << "tessaro-cli: EGSA needs the coefficient table\n";
            return false;
        }
        return t->FindSheet(codeOrArea, finalSet, prompter);
    };
    env.sheets = &table;
    if (exporter) {
        exporter = OpenExchangeExporter(&table, prompter, err);
        env.exporter = exporter.get();
    }
    switch (RunBatchConversion(opt.batch, env)) {
        case kBatchOk: return kExitOk;
        case kBatchSkipped: return kExitSkippedLines;
        default: return kExitFailed;
    }
}

}  // namespace

int RunFileConversion(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                      const SheetTableOpener& openTable, const SettingsFolders& defaultSettings) {
    FileOptions opt;
    if (!ParseFileOptions(args, opt, err)) {
        err << "Try 'tessaro-cli --help'.\n";
        return kExitUsage;
    }
    StreamPrompter prompter(err);
    std::unique_ptr<PointExporter> exporter;
    if (const int status = ChooseExchangeFormat(opt, prompter, err, exporter); status != kExitOk) return status;
    SettingsType settings;
    if (const int status = LoadFileSettings(opt, defaultSettings, prompter, err, settings); status != kExitOk)
        return status;
    std::optional<SystemArgument> from, to;
    if (const int status = ReadSystemOptions(opt, prompter, err, from, to); status != kExitOk) return status;
    TableOnDemand table(openTable, err);
    if (const int status = FindNamedSheets(opt, from, to, table, prompter, err); status != kExitOk) return status;
    // PROJ may be set up only for a file that may meet WGS84 (a system line
    // may name it too, so any file without --from/--to), and is set up when
    // the systems of the run turn out to be WGS84.
    const bool mayMeetWgs84 = !from || !to || from->kind == skWgs84 || to->kind == skWgs84;
    return RunBatch(opt, settings, mayMeetWgs84, table, std::move(exporter), prompter, out, err);
}

}  // namespace tessaro::cli
