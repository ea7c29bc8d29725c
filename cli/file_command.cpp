#include "cli/file_command.h"

#include "cli/datum_shift.h"

#include "cli/batch/batch_conversion.h"
#include "cli/exchange_formats.h"
#include "geo/exchange.h"
#include "cli/stream_prompter.h"
#include "cli/system_argument.h"
#include "cli/hepos_grid.h"
#include "core/system_kind.h"
#include "data/settings/settings.h"
#include "data/system/path_text.h"

#include <optional>
#include <sstream>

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
    if (!opt.format.empty()) {
        const std::optional<ExportFormat> format = ExportFormatByOption(opt.format);
        if (!format) {
            err << "tessaro-cli: --format takes geojson, kml, dxf, gpkg or csv\nTry 'tessaro-cli --help'.\n";
            return kExitUsage;
        }
        exporter = MakeExchangeExporter(nullptr, prompter);
        if (!exporter) {
            err << "tessaro-cli: --format " << opt.format
                << ": this build has no exchange formats (they need GDAL and PROJ, which the Windows build "
                   "leaves out)\n";
            return kExitUsage;
        }
        if (!opt.batch.output) {
            err << "tessaro-cli: --format needs -o OUTPUT\nTry 'tessaro-cli --help'.\n";
            return kExitUsage;
        }
        opt.batch.format = *format;
    }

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
    SettingsType settings = DefaultSettings();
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

    std::string problem;
    std::optional<SystemArgument> from;
    if (!opt.from.empty()) {
        from = ParseSystemArgument(opt.from, prompter, problem, true);
        if (!from) {
            err << "tessaro-cli: --from: " << problem << "\n";
            return kExitUsage;
        }
        opt.batch.from = SetOf(*from);
    }
    std::optional<SystemArgument> to;
    if (!opt.to.empty()) {
        to = ParseSystemArgument(opt.to, prompter, problem, true);
        if (!to) {
            err << "tessaro-cli: --to: " << problem << "\n";
            return kExitUsage;
        }
        opt.batch.to = SetOf(*to);
    }

    // A grid without a sheet only beside WGS84, TM07 or HTRS07 (against a
    // file's own system line the conversion refuses it when it needs one).
    if (from && to) {
        if (const std::string refusal = SheetlessRefusal(*from, *to); !refusal.empty()) {
            err << "tessaro-cli: " << refusal << "\n";
            return kExitUsage;
        }
    }

    // The coefficient table, opened the first time a sheet is named.
    std::unique_ptr<CliSheetTable> table;
    bool tableTried = false;
    auto openOnce = [&]() -> CliSheetTable* {
        if (!tableTried) {
            tableTried = true;
            table = openTable ? openTable(err) : nullptr;
        }
        return table.get();
    };
    // A grid names its sheet: on either side, the table is needed now.
    for (auto [arg, set] : {std::pair{&from, &opt.batch.from}, std::pair{&to, &opt.batch.to}}) {
        if (!*arg || !HasSheet((*arg)->kind) || (*arg)->sheet.empty()) continue;
        if (openOnce() == nullptr) {
            err << "tessaro-cli: EGSA needs the coefficient table\n";
            return kExitNoTable;
        }
        if (!table->FindSheet((*arg)->sheet, **set, prompter)) return kExitFailed;
    }

    if (opt.sheet) {
        if (openOnce() == nullptr) {
            err << "tessaro-cli: --sheet needs the coefficient table\n";
            return kExitNoTable;
        }
        SystType sheet;
        sheet.Kind = skEgsa;
        if (!table->FindSheet(*opt.sheet, sheet, prompter)) return kExitFailed;
        opt.batch.wgs84Sheet = sheet;
    }

    BatchEnvironment env{settings, prompter, out, err, nullptr, nullptr};
    // PROJ is set up only for a file that may meet WGS84 (a system line
    // may name it too, so any file without --from/--to).
    std::unique_ptr<GridDatumShift> datumShift;
    const bool mayMeetWgs84 = !from || !to || from->kind == skWgs84 || to->kind == skWgs84;
    if (mayMeetWgs84 && BuildHasWgs84()) datumShift = OpenDatumShift(err);
    env.datumShift = datumShift.get();
    env.heposGrid = [&err] { return HeposGridOnce(err); };
    env.findSheet = [&](const std::string& codeOrArea, SystType& finalSet) {
        CliSheetTable* t = openOnce();
        if (t == nullptr) {
            err << "tessaro-cli: EGSA needs the coefficient table\n";
            return false;
        }
        return t->FindSheet(codeOrArea, finalSet, prompter);
    };
    // The grid steps read the polynomial of the grid's sheet.
    struct LazySheets : SheetCoefficientSource {
        std::function<CliSheetTable*()> open;
        bool LocateSheetByCode(std::int32_t code, SheetCoefficients& k) override {
            CliSheetTable* t = open();
            return t != nullptr && t->Coefficients().LocateSheetByCode(code, k);
        }
    } sheets;
    sheets.open = openOnce;
    env.sheets = &sheets;
    if (exporter) {
        exporter = MakeExchangeExporter(&sheets, prompter);
        env.exporter = exporter.get();
    }

    const int result = RunBatchConversion(opt.batch, env);
    switch (result) {
        case kBatchOk: return kExitOk;
        case kBatchSkipped: return kExitSkippedLines;
        default: return kExitFailed;
    }
}

}  // namespace tessaro::cli
