// The workbench's file commands without widgets: the import of point files
// (own format and Lidra2), the export of results, and the settings that
// shape both. The Qt window shows the file dialogs and then calls these.
#pragma once

#include "core/line_fields.h"
#include "core/real.h"
#include "data/points/point_file_import.h"
#include "data/points/point_file_lines.h"
#include "data/results/export_format.h"
#include "data/settings/settings.h"
#include "workbench/model/point_import_parts.h"
#include "workbench/model/progress.h"
#include "workbench/model/sheet_lookup.h"
#include "workbench/model/workbench.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tessaro {

// The file dialogs of the three commands (filters in the "text|pattern|..." form).
inline constexpr const char* kOpenDialogTitle = "Εισαγωγή Αρχείου Δεδομένων";
inline constexpr const char* kOpenDialogFilter = "Αρχεία Εισαγωγής Συντ/νων(*.TXT)|*.TXT|Όλα τα αρχεία (*.*)|*.*";
inline constexpr const char* kLidraDialogTitle = "Εισαγωγή Αρχείου Συντεταγμένων απο Lidra2";
inline constexpr const char* kLidraDialogFilter =
    "Αρχεία Συντ/νων Lidra2 (*.TXT)|*.TXT|Όλα τα αρχεία (*.*)|*.*";
inline constexpr const char* kExportDialogTitle = " Εξαγωγή σε Αρχείο των Συντεταγμένων στο Τελικό Σύστημα";
inline constexpr const char* kExportDialogFilter =
    "Αρχεία Εξααγωγής Συντ/νων(*.OUT)|*.OUT|Αρχεία Κειμένου(*.txt)|*.txt|Όλα τα αρχεία (*.*)|*.*";
inline constexpr const char* kExportDefaultExtension = "inp";
inline constexpr const char* kSaveJobDialogTitle = "Αποθήκευση Σημείων";
inline constexpr const char* kSaveJobDialogFilter = "Αρχεία Σημείων (*.TXT)|*.TXT|Όλα τα αρχεία (*.*)|*.*";
inline constexpr const char* kSaveJobDefaultExtension = "txt";

inline constexpr const char* kNoSourceSystemQuestion =
    "Στο αρχείο δεν περιγράφεται το σύστημα στο οποίο βρίσκονται οι συντεταγμένες\rΝα οριστεί τώρα;";

class WorkbenchFiles : private SystemLineSets, private WorkbenchListener {
public:
    WorkbenchFiles(Workbench& workbench, SheetLookup& sheets);
    ~WorkbenchFiles() override;
    WorkbenchFiles(const WorkbenchFiles&) = delete;
    WorkbenchFiles& operator=(const WorkbenchFiles&) = delete;

    // The settings in force, and the heights of the imported points
    // (element i for point i; element 0 unused). New forgets the heights,
    // so that points typed afterwards are not exported with them.
    SettingsType Settings;
    std::vector<real> Heights;

    // The fields of the last line read out loud (a system line, a line with
    // a message), and the text of the last line read.
    const LineFields& Fields() const { return fields_; }
    const std::string& LastImportLine() const { return lastImportLine_; }

    // Where the file dialogs start: the remembered folder, else the program's
    // (the user's home when the program folder cannot be written).
    std::string LoadDialogFolder() const;
    std::string SaveDialogFolder() const;

    // --- Point files ---------------------------------------------------------
    // The open command after its dialog: New, the import, the row count, the
    // source label, the question for a missing initial system, the headings.
    // A file that cannot be read, is empty or is not text is reported and
    // leaves the grid as it was. False when the command ended early.
    bool OpenActExecute(const std::filesystem::path& path);

    // The same for a Lidra2 file.
    bool OpenLidraActExecute(const std::filesystem::path& path);

    // Offers the system dialog when the file named no initial system.
    void AskForSourceSystem();

    // --- Result file ---------------------------------------------------------
    // The export command after its dialog. The file type of the name picks
    // the format: an exchange format (.geojson, .kml, .dxf, .gpkg, .csv)
    // when there is an exporter, else the result file. False (after a
    // message naming the file and the reason) when the file could not be
    // written; LastSavePath then keeps its old value and no part of the file
    // is left. False without a message when the user stopped it (the
    // progress sink's cancel): nothing written, an older file as it was.
    bool ToAsciiActExecute(const std::filesystem::path& path);

    // The exchange formats (null: this build has none, only the result file).
    void SetExchangeExporter(PointExporter* exporter) { exporter_ = exporter; }
    // The export dialog's filter: the result file's types, then the
    // exchange formats there are, then all files.
    std::string ExportDialogFilter() const;

    // Writes FinalSet with the names of grid column 0 and the heights.
    // False when the user stopped it (nothing written). Throws FileError.
    bool ExportResults(const std::filesystem::path& path);

    // The lines ExportResults writes, without line ends.
    std::vector<std::string> ResultLines() const;

    // --- The job ---------------------------------------------------------------
    // Writes the job as a point file of the program's own format (atomically)
    // and makes it the job's file. False (after a message) when it could not.
    bool SaveJob(const std::filesystem::path& path);

    // --- Settings ------------------------------------------------------------
    // The user's own Settings.ini folder; empty: none, the program folder's
    // file alone is read and written.
    std::filesystem::path UserSettingsFolder;
    // Settings.ini (the user's, else the program folder's) into Settings.
    void LoadSettings();
    // Settings into Settings.ini (the user's when the program folder cannot
    // be written); false (after a message) when it failed.
    bool SaveSettings();

private:
    std::string DefaultDialogFolder() const;
    SystType& InitialSet() override { return workbench_.Sets().InitialSet; }
    SystType& FinalSet() override { return workbench_.Sets().FinalSet; }
    void FindSheet(const std::string& text, SystType& set) override;
    void PointsCleared() override { std::vector<real>().swap(Heights); }

    // Reads the file; reports a refusal.
    bool LoadLines(const std::filesystem::path& path, PointFileLines& file);
    // Reads the lines of `file` into the grid (emptied by New before) by
    // `rules`, the meter counting its lines.
    ImportOutcome ImportLines(const PointFileLines& file, const PointFileRules& rules, ProgressMeter& meter);
    // The points read into grid rows 1..count, the count into InitialSet
    // and the heights into Heights.
    void ShowImportedPoints(ImportedPoints& points, int count);
    std::vector<std::string> ResultLines(ProgressMeter* meter) const;
    // FinalSet's point i (1-based) as it leaves the program.
    ExportPoint ExportPointAt(int i) const;
    // The export in an exchange format, point by point; false when stopped.
    // Throws FileError.
    bool ExportExchangeFile(const std::filesystem::path& path, ExportFormat format);

    Workbench& workbench_;
    SheetLookup& sheets_;
    LineFields fields_;
    std::string lastImportLine_;
    PointExporter* exporter_ = nullptr;
};

// A point file dropped on the window is read as a Lidra2 file when its
// first line that is not blank has the Lidra2 separator '~'. A file that
// cannot be read is taken as the program's own (its import reports it).
bool IsLidraFile(const std::filesystem::path& path);

// The recent files list: `path` first, no repeats, at most kRecentFiles.
inline constexpr std::size_t kRecentFiles = 8;
std::vector<std::string> WithRecentFile(std::vector<std::string> list, const std::string& path);

// Why a format in WGS84 cannot be written for the final system `kind`.
std::string NoWgs84Message(const std::string& formatLabel, int kind);

// The folder of a file with its trailing separator.
std::string FolderOf(const std::filesystem::path& path);

}  // namespace tessaro
