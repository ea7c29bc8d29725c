// Reading of point files into the workbench: the program's own keyword
// format and the Lidra2 format of the sibling program. The readers write
// through PointImportTarget, which the workbench implements over its grid.
#pragma once

#include "core/line_fields.h"
#include "core/prompter.h"
#include "core/real.h"
#include "core/syst_type.h"
#include "data/points/import_line_reader.h"
#include "data/points/point_line_reader.h"
#include "data/settings/settings.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tessaro {

// What a system line reads into: the initial and the final set, and the
// sheet lookup of a grid system.
class SystemLineSets {
public:
    virtual ~SystemLineSets() = default;
    virtual SystType& InitialSet() = 0;
    virtual SystType& FinalSet() = 0;
    // The sheet named by a code or an area name becomes the sheet of `set`
    // (the initial or the final set, by the system line); a sheet that is
    // not in the table is reported.
    virtual void FindSheet(const std::string& text, SystType& set) = 0;
};

class PointImportTarget : public SystemLineSets {
public:
    // One read point into row `row` of the point grid, column group `group`;
    // the height goes to the column after the group.
    virtual void ShowPointInGrid(const std::string& name, int row, int group, real x, real y, real height,
                                 int displayKind) = 0;
    // Moves the heights of points 1..n from the grid into Heights.
    virtual void TakeHeightsFromGrid(int n) = 0;
};

// --- The file --------------------------------------------------------------

enum class PointFileProblem { None, Empty, NotText };

// The lines of a point file, decoded. Throws FileError when it cannot be
// read; returns Empty for a file of no bytes and NotText for a file that
// holds NUL characters (a binary file), with `lines` left empty.
PointFileProblem LoadPointFileLines(const std::filesystem::path& path, std::vector<std::string>& lines);

// The messages for a file the import refuses before touching anything.
std::string CannotOpenMessage(const std::filesystem::path& path, const std::string& reason);
std::string PointFileProblemMessage(PointFileProblem problem, const std::filesystem::path& path);

// --- The program's own format ----------------------------------------------

// The pieces of a point line's handling that the batch converter shares.
bool StartsLikeNumber(const std::string& field);
std::string NotRecognisedMessage(const std::string& field, int line);
std::string MissingColumnsMessage(int line, const LineFields& fields);
std::string ErrorInLineMessage(int line, const std::string& lastLine);
std::string TooManyFieldsMessage(int line);

enum class ImportEnd {
    Completed,  // the end of the file was reached
    Stopped,    // the user asked to stop after a line that could not be read
    Failed,     // a value did not read as a number ("Error In Line")
};

struct ImportOutcome {
    int points = 0;
    ImportEnd end = ImportEnd::Completed;
};

// Reads the lines of one point file through its reader: system lines set the kind and parameters
// of the initial or final set, point lines go to the grid rows 1, 2, ...
// (with `hasNames`, field 1 is the point's name). Sets InitialSet.Count and
// collects the heights on every way out.
ImportOutcome ImportPointFile(ImportLineReader& reader, const SettingsType& settings, bool hasNames,
                              const LineFields& fields, PointImportTarget& target, Prompter& prompter);

// How a line that stops the reading (PointLine::Stop) ends the import.
ImportEnd EndOfStop(const PointLine& stop);

// The own format's handling of a system line the reader gave (line `line`,
// its fields in `fields`): read into the initial or the final set by its
// keyword, and given back as Nothing; a sheet code there that does not read
// ends the import as a bad number does. Any other line comes back as it was.
PointLine SettleSystemLine(PointLine read, std::uint64_t line, PointLineReader& reader, const SettingsType& settings,
                           const LineFields& fields, SystemLineSets& target, Prompter& prompter);

// A system line in `fields` (field 1 the keyword, field 2 the name) with `r`
// fields that are not empty, for `set`. A failure to read a number leaves
// through TextToNumber.
void ReadSystemLine(SystType& set, int r, const LineFields& fields, SystemLineSets& target, Prompter& prompter);

// --- Lidra2 ----------------------------------------------------------------

// Reads the lines of a Lidra2 file ('~'-separated: name, X, Y, height, further fields
// ignored) through a reader whose separator is '~'. Every line that is not a
// comment or too short is a point. Sets InitialSet.Count and collects the
// heights on every way out.
ImportOutcome ImportLidraFile(ImportLineReader& reader, const LineFields& fields, PointImportTarget& target,
                              Prompter& prompter);

inline constexpr char32_t kLidraSeparator = U'~';

}  // namespace tessaro
