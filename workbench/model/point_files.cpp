#include "workbench/model/point_files.h"

#include "workbench/model/cell_number.h"
#include "workbench/model/job_file.h"
#include "workbench/model/row_parts.h"

#include "core/system_kind.h"

#include "core/number_text.h"
#include "data/results/result_file.h"
#include "data/results/result_line_text.h"
#include "data/settings/settings_location.h"
#include "data/system/path_text.h"
#include "data/text/text_file.h"
#include "data/text/windows1253.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace tessaro {

namespace {

// The separator of Lidra2 files stands in for the own format's while one
// is read, and the own one comes back however the reading ends.
class ImpSepSwap {
public:
    ImpSepSwap(SettingsType& s, char32_t sep) : s_(s), kept_(s.ImpSep) { s_.ImpSep = sep; }
    ~ImpSepSwap() { s_.ImpSep = kept_; }
    ImpSepSwap(const ImpSepSwap&) = delete;
    ImpSepSwap& operator=(const ImpSepSwap&) = delete;

private:
    SettingsType& s_;
    char32_t kept_;
};

}  // namespace

std::string FolderOf(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.parent_path();
    if (folder.empty()) return {};
    std::string text = PathText(folder);
    if (text.back() != std::filesystem::path::preferred_separator) text += std::filesystem::path::preferred_separator;
    return text;
}

WorkbenchFiles::WorkbenchFiles(Workbench& workbench, SheetLookup& sheets) : workbench_(workbench), sheets_(sheets) {
    workbench_.AddListener(this);
}

WorkbenchFiles::~WorkbenchFiles() { workbench_.RemoveListener(this); }

// Where the dialogs start when no folder is remembered: the program folder,
// unless the program is installed where the user cannot write (a package
// under /usr): then the user's home, not a system folder.
std::string WorkbenchFiles::DefaultDialogFolder() const {
    const std::string& program = workbench_.Session().ProgramFolder();
    if (program.empty() || FolderWritable(program)) return program;
    const std::filesystem::path home = UserHomeFolder();
    return home.empty() ? program : PathText(home);
}

std::string WorkbenchFiles::LoadDialogFolder() const {
    return workbench_.Session().LastLoadPath().empty() ? DefaultDialogFolder() : workbench_.Session().LastLoadPath();
}

std::string WorkbenchFiles::SaveDialogFolder() const {
    return workbench_.Session().LastSavePath().empty() ? DefaultDialogFolder() : workbench_.Session().LastSavePath();
}

// --- Import -------------------------------------------------------------------

void WorkbenchFiles::FindSheet(const std::string& text, SystType& set) { sheets_.FindSheet(text, set); }

bool WorkbenchFiles::LoadLines(const std::filesystem::path& path, PointFileLines& file) {
    try {
        const PointFileProblem problem = file.Load(path);
        if (problem == PointFileProblem::None) return true;
        workbench_.Messages().ShowMessage(PointFileProblemMessage(problem, path), IconKind::Warning, ButtonSet::Ok);
    } catch (const FileError& e) {
        workbench_.Messages().ShowMessage(CannotOpenMessage(path, e.Reason()), IconKind::Error, ButtonSet::Ok);
    }
    return false;
}

ImportOutcome WorkbenchFiles::ImportLines(const PointFileLines& file, const PointFileRules& rules, ProgressMeter& meter) {
    ImportedPoints points;
    ImportOutcome outcome;
    try {
        outcome = ImportPointsInParts(file, rules, fields_, *this, workbench_.Messages(), &meter, points);
    } catch (...) {
        // The points read before stay, as after a line that stops the reading.
        ShowImportedPoints(points, std::max(static_cast<int>(points.xs.size()) - 1, 0));
        throw;
    }
    lastImportLine_ = std::move(points.lastLine);
    ShowImportedPoints(points, outcome.points);
    return outcome;
}

void WorkbenchFiles::ShowImportedPoints(ImportedPoints& points, int count) {
    PointGrid& hg = workbench_.HG();
    InitialSet().Count = count;
    if (count > 0) {
        PointGrid::Batch batch(hg);
        if (hg.RowCount() <= count) hg.SetRowCount(count + 1);
        if (hg.ColCount() < 4) hg.SetColCount(4);
        if (!points.names.empty()) {
            // A point without a name would leave its cell as it was.
            for (int r = 1; r <= count; ++r) {
                CompactText& name = points.names[static_cast<std::size_t>(r)];
                if (name.Empty()) name.Assign(hg.Cell(0, r));
            }
            hg.SetColumnCells(0, std::move(points.names));
        }
        hg.SetColumnCells(1, std::move(points.xs));
        hg.SetColumnCells(2, std::move(points.ys));
    }
    // Entries beyond the points read would be heights of an earlier file.
    Heights = std::move(points.heights);
    Heights.resize(static_cast<std::size_t>(count) + 100, 0);
}

void WorkbenchFiles::AskForSourceSystem() {
    if (InitialSet().Kind != 0) return;
    Prompter& p = workbench_.Messages();
    if (p.ShowMessage(kNoSourceSystemQuestion, IconKind::Warning, ButtonSet::YesNo) == Answer::Yes)
        p.ShowSystemDialog();
}

bool WorkbenchFiles::OpenActExecute(const std::filesystem::path& path) {
    PointFileLines file;
    if (!LoadLines(path, file)) return false;
    // Units: the lines of the file.
    ProgressMeter meter(workbench_.Progress(), static_cast<std::int64_t>(file.Count()));
    workbench_.New();
    workbench_.SetImportHasNames(Settings.ImpNames);
    const ImportOutcome outcome = ImportLines(file, {PointFileFormat::Own, Settings, Settings, Settings.ImpNames}, meter);

    // After a failed line the points read so far stay; the rows, the point
    // count and the headings still follow them, only the question is left out.
    const int count = InitialSet().Count;
    workbench_.SetHGRows(workbench_.HG(), count);
    workbench_.SetImportedCount(count);
    workbench_.SetLabel4("Αρχείο " + PathText(path.filename()));
    workbench_.Session().SetLastLoadPath(FolderOf(path));
    meter.Finish();  // the file is in; what follows waits for the user
    // A file read in part is no job to save back over it. A system chosen
    // now is not in the file: it is a change.
    workbench_.StartJob(outcome.end == ImportEnd::Completed ? PathText(path) : std::string());
    if (outcome.end != ImportEnd::Failed) AskForSourceSystem();
    workbench_.BuildHeadings(InitialSet(), FinalSet());
    return outcome.end != ImportEnd::Failed;
}

bool WorkbenchFiles::OpenLidraActExecute(const std::filesystem::path& path) {
    PointFileLines file;
    if (!LoadLines(path, file)) return false;
    ProgressMeter meter(workbench_.Progress(), static_cast<std::int64_t>(file.Count()));
    workbench_.New();

    ImportOutcome outcome;
    {
        ImpSepSwap swap(Settings, kLidraSeparator);
        // Lidra2 files have no system lines: the separator is the only setting.
        const SettingsType lidra;
        outcome = ImportLines(file, {PointFileFormat::Lidra, Settings, lidra, true}, meter);
    }

    // The label first: its "Lidra2" keeps SetHGRows from numbering over the names.
    workbench_.SetLabel4("Αρχείο Lidra2: " + PathText(path.filename()));
    const int count = InitialSet().Count;
    workbench_.SetHGRows(workbench_.HG(), count);
    workbench_.SetImportedCount(count);
    workbench_.Session().SetLastLoadPath(FolderOf(path));
    workbench_.BuildHeadings(InitialSet(), FinalSet());
    meter.Finish();
    workbench_.StartJob(std::string());  // saving it writes a file of the program's own format
    if (outcome.end == ImportEnd::Failed) return false;
    AskForSourceSystem();
    workbench_.BuildHeadings(InitialSet(), FinalSet());
    return true;
}

// --- Export -------------------------------------------------------------------

std::vector<std::string> WorkbenchFiles::ResultLines() const { return ResultLines(nullptr); }

namespace {

// Leaves the making of the result file's lines when the user stops it.
struct ExportStopped {};

}  // namespace

std::vector<std::string> WorkbenchFiles::ResultLines(ProgressMeter* meter) const {
    return ResultFileLines(
        workbench_.Sets().FinalSet,
        [this, meter](int i) {
            if (meter) {
                meter->AdvanceTo(i);
                if (meter->Cancelled()) throw ExportStopped{};
            }
            return workbench_.Job().PointName(i);
        },
        Heights, Settings);
}

bool WorkbenchFiles::ExportResults(const std::filesystem::path& path) {
    const SystType& final = workbench_.Sets().FinalSet;
    const int count = std::max(final.Count, 0);
    // Units: the points; the file is written (in one go) before the last.
    ProgressMeter meter(workbench_.Progress(), count);
    // The lines of ResultLines, made on every core a block of points at a
    // time and encoded straight into the file's bytes; the meter and a stop
    // follow the points as they go into the bytes.
    std::string bytes = EncodeWindows1253(ResultHeading(final)) + "\r\n";
    constexpr int kBlock = 1 << 16;
    std::vector<std::string> block(static_cast<std::size_t>(std::min(count, kBlock)));
    // One line writer per part, made here since making one reads the
    // separators in force; each line is appended into the room its slot kept
    // from the block before, so a block costs no allocation per line (a heap
    // with one lock for every thread, as Wine's, makes that the whole cost).
    std::vector<ResultLineText> writers;
    const unsigned most = std::max(1u, std::thread::hardware_concurrency());
    writers.reserve(most);
    for (unsigned p = 0; p < most; ++p) writers.emplace_back(final.Kind, Settings, TextEncoding::Windows1253);
    const PointGrid& names = workbench_.Job().HG();
    for (int from = 1; from <= count; from += kBlock) {
        const int to = std::min(count, from + kBlock - 1);
        std::atomic<unsigned> nextWriter{0};
        ForRowParts(from, to, [&](int first, int last) {
            const ResultLineText& writer = writers[nextWriter++ % most];
            for (int i = first; i <= last; ++i) {
                const auto k = static_cast<std::size_t>(i);
                const real x = k < final.X.size() ? final.X[k] : 0;
                const real y = k < final.Y.size() ? final.Y[k] : 0;
                const real h = k < Heights.size() ? Heights[k] : 0;
                std::string& line = block[static_cast<std::size_t>(i - from)];
                line.clear();
                const std::string_view name = names.Cell(0, i);
                if (name.empty())
                    AppendInEncoding(line, std::to_string(i), TextEncoding::Windows1253);
                else
                    AppendInEncoding(line, name, TextEncoding::Windows1253);
                line += writer.Separator();
                writer.AppendFields(x, y, h, line);
                line += "\r\n";
            }
        });
        for (int i = from; i <= to; ++i) {
            bytes += block[static_cast<std::size_t>(i - from)];
            meter.AdvanceTo(i);
            if (meter.Cancelled()) return false;
        }
        // The first block tells the file's size near enough: room for it at
        // once, rather than doubling past it while the grid is full.
        if (from == 1 && to < count) bytes.reserve(bytes.size() / static_cast<std::size_t>(to) * count * 21 / 20);
    }
    WriteFileAtomically(path, bytes);
    meter.Finish();
    return true;
}

std::string WorkbenchFiles::ExportDialogFilter() const {
    std::string filter = kExportDialogFilter;
    if (exporter_ == nullptr) return filter;
    // Before "all files", which stays last.
    const std::size_t all = filter.rfind('|', filter.rfind('|') - 1);
    return filter.substr(0, all + 1) + ExchangeFormatsFilter() + filter.substr(all);
}

bool WorkbenchFiles::ExportExchangeFile(const std::filesystem::path& path, ExportFormat format) {
    const SystType& final = workbench_.Sets().FinalSet;
    // Units: the points, each handed over as it is read from the grid; the
    // file is put in place after the last.
    ProgressMeter meter(workbench_.Progress(), std::max(final.Count, 0));
    const std::unique_ptr<PointExportStream> stream = exporter_->Begin(path, format, final, std::nullopt);
    for (int i = 1; i <= final.Count; ++i) {
        stream->Add(ExportPointAt(i));
        meter.AdvanceTo(i);
        // Stopped: the stream goes without finishing, and an older file stays as it was.
        if (meter.Cancelled()) return false;
    }
    stream->Finish();
    meter.Finish();
    return true;
}

ExportPoint WorkbenchFiles::ExportPointAt(int i) const {
    const SystType& final = workbench_.Sets().FinalSet;
    const auto k = static_cast<std::size_t>(i);
    return {workbench_.Job().PointName(i), k < final.X.size() ? final.X[k] : 0, k < final.Y.size() ? final.Y[k] : 0,
            k < Heights.size() ? Heights[k] : 0};
}

bool IsLidraFile(const std::filesystem::path& path) {
    PointFileLines file;
    try {
        if (file.Load(path) != PointFileProblem::None) return false;
    } catch (const FileError&) {
        return false;
    }
    // Only the lines up to the first that is not blank are decoded.
    for (std::size_t i = 0; i < file.Count(); ++i) {
        const std::string line = file.Line(i);
        if (line.find_first_not_of(" \t") != std::string::npos) return line.find('~') != std::string::npos;
    }
    return false;
}

std::vector<std::string> WithRecentFile(std::vector<std::string> list, const std::string& path) {
    list.erase(std::remove(list.begin(), list.end(), path), list.end());
    list.insert(list.begin(), path);
    if (list.size() > kRecentFiles) list.resize(kRecentFiles);
    return list;
}

std::string NoWgs84Message(const std::string& formatLabel, int kind) {
    return "Η εξαγωγή σε " + formatLabel + " χρειάζεται συντεταγμένες WGS84, που βρίσκονται μέσω του Ε.Γ.Σ.Α. " +
           "ενός φύλλου χάρτου.\rΤο τελικό σύστημα " + (SystName(kind).empty() ? std::string("(κανένα)") : SystName(kind)) +
           " δεν έχει φύλλο χάρτου: ορίστε ως τελικό σύστημα το Ε.Γ.Σ.Α.\rΔεν γράφτηκε αρχείο.";
}

bool WorkbenchFiles::ToAsciiActExecute(const std::filesystem::path& path) {
    const ExportFormat format = exporter_ != nullptr ? ExportFormatOfPath(path) : ExportFormat::Result;
    try {
        if (format == ExportFormat::Result) {
            if (!ExportResults(path)) return false;
        } else {
            // Only a grid final set has its sheet; a sheet picked earlier for
            // another job is not taken.
            const SystType& final = workbench_.Sets().FinalSet;
            const ExchangeFormat& info = *FindExchangeFormat(format);
            if (info.needsWgs84 && !ReachesWgs84(final, std::nullopt)) {
                workbench_.Messages().ShowMessage(NoWgs84Message(info.label, final.Kind), IconKind::Error,
                                                  ButtonSet::Ok);
                return false;
            }
            if (!ExportExchangeFile(path, format)) return false;
        }
    } catch (const FileError& e) {
        workbench_.Messages().ShowMessage(CannotWriteMessage(path, e.Reason()), IconKind::Error, ButtonSet::Ok);
        return false;
    }
    workbench_.Session().SetLastSavePath(FolderOf(path));
    return true;
}

// --- The job -------------------------------------------------------------------

bool WorkbenchFiles::SaveJob(const std::filesystem::path& path) {
    try {
        WriteResultFile(path, JobFileLines(workbench_, Settings, Heights));
    } catch (const ConversionFailure&) {
        return false;  // the cell that does not read has been named
    } catch (const FileError& e) {
        workbench_.Messages().ShowMessage(CannotWriteMessage(path, e.Reason()), IconKind::Error, ButtonSet::Ok);
        return false;
    }
    workbench_.Session().SetLastLoadPath(FolderOf(path));
    workbench_.MarkSaved(PathText(path));
    return true;
}

// --- Settings -----------------------------------------------------------------

void WorkbenchFiles::LoadSettings() {
    tessaro::LoadSettings(SettingsFolders(PathFromUtf8(workbench_.Session().ProgramFolder()), UserSettingsFolder), Settings,
                          workbench_.Messages());
}

bool WorkbenchFiles::SaveSettings() {
    return tessaro::SaveSettings(SettingsFolders(PathFromUtf8(workbench_.Session().ProgramFolder()), UserSettingsFolder),
                                 Settings, workbench_.Messages());
}

}  // namespace tessaro
