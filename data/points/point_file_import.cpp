/*
 * Turns the lines of a point file into grid rows and system settings, and words the messages for
 * refused files and faulty lines. Both import loops take one line per turn from a PointLineReader,
 * pass points to the target's grid and leave through ImportFinish. In the own format
 * SettleSystemLine comes between: it applies a system line to the initial or final set, so that
 * line governs how the following points are read. `fields` must be the object the ImportLineReader
 * fills.
 */
#include "data/points/point_file_import.h"

#include "core/conversion_chain.h"
#include "core/number_text.h"
#include "core/service_region.h"
#include "core/system_kind.h"
#include "data/points/point_file_lines.h"
#include "data/points/point_line_reader.h"
#include "data/points/system_name.h"
#include "data/system/path_text.h"
#include "data/text/text_file.h"

#include <cstdio>

namespace tessaro {

namespace {

// Ends the import the same way on every way out: the count of points stored
// and their heights.
struct ImportFinish {
    PointImportTarget& target;
    ImportOutcome& outcome;
    ~ImportFinish() {
        target.InitialSet().Count = outcome.points;
        // A destructor is noexcept by default, so an exception let out of here would end the
        // program.
        try {
            target.TakeHeightsFromGrid(outcome.points);
        } catch (...) {
            // Runs while an error may be leaving; the heights then stay 0.
        }
    }
};

}  // namespace

// Looks at the first byte alone: "-abc" passes and is left to fail when its value is read, while
// ".5" and "+5" are refused.
bool StartsLikeNumber(const std::string& field) {
    return !field.empty() && ((field[0] >= '0' && field[0] <= '9') || field[0] == '-');
}

std::string MissingColumnsMessage(int line, const LineFields& fields) {
    std::string text = "Λείπουν κάποιες στηλες στη " + std::to_string(line) + "η σειρά " +
                       "και θα αγνοηθεί\rΟι υπαρχουσες στήλες είναι οι:";
    for (int k = 1; k <= LineFields::kCount && fields[k] != "0"; ++k) text += fields[k] + " | ";
    return text;
}

std::string ErrorInLineMessage(int line, const std::string& lastLine) {
    return "Error In Line: " + std::to_string(line) + "\r" + LineForMessage(lastLine);
}

std::string NotRecognisedMessage(const std::string& field, int line) {
    return "Δεν αναγνωρίζεται ο κωδικός " + field + " στη σειρά " + std::to_string(line);
}

std::string TooManyFieldsMessage(int line) {
    return "Η " + std::to_string(line) + "η σειρά έχει περισσότερες από " + std::to_string(LineFields::kCount) +
           " στήλες και θα αγνοηθεί";
}

PointFileProblem LoadPointFileLines(const std::filesystem::path& path, std::vector<std::string>& lines) {
    lines.clear();
    PointFileLines file;
    // A refused file has no lines, so the loop below adds nothing. If Load throws, `lines` has
    // already been emptied.
    const PointFileProblem problem = file.Load(path);
    lines.reserve(file.Count());
    for (std::size_t i = 0; i < file.Count(); ++i) lines.push_back(file.Line(i));
    return problem;
}

std::string CannotOpenMessage(const std::filesystem::path& path, const std::string& reason) {
    return "Δεν ήταν δυνατό το άνοιγμα του αρχείου:\r" + PathText(path) + "\r" + reason;
}

std::string PointFileProblemMessage(PointFileProblem problem, const std::filesystem::path& path) {
    switch (problem) {
        case PointFileProblem::Empty: return "Το αρχείο είναι κενό:\r" + PathText(path);
        case PointFileProblem::NotText: return "Το αρχείο δεν είναι αρχείο κειμένου:\r" + PathText(path);
        case PointFileProblem::None: break;
    }
    return {};
}

void ReadSystemLine(SystType& set, int r, const LineFields& fields, SystemLineSets& target, Prompter& prompter) {
    const std::string name = NormalizeSystemName(fields[2]);
    // Stored before the parameters are read, so a line whose parameters then fail still leaves the
    // new kind in `set`.
    set.Kind = static_cast<std::int8_t>(SystemKindOfName(name));
    // The layouts that carry a height are judged by the initial kind as it
    // is now - for an initial-system line, the kind just set.
    const int initialKind = target.InitialSet().Kind;
    real x = 0, y = 0, h = 0;
    switch (set.Kind) {
        case skUTM:
            // `r` counts the keyword and the name too, so r - 2 parameters follow from field 3 on.
            // Here the layout is twice that number: r = 4 gives layout 4. When the values do not
            // fit, Lo and Fo keep what they held.
            if (ReadPointValues(fields, 2 * (r - 2), 3, initialKind, x, y, h, prompter)) {
                set.Lo = x;
                set.Fo = y;
            }
            break;
        case skBessel:
            break;
        case skHatt:
            // The layout is the plain parameter count, r = 4 giving 2, and the order is the
            // reverse of UTM: the first value is Fo, the second Lo.
            if (ReadPointValues(fields, r - 2, 3, initialKind, x, y, h, prompter)) {
                set.Fo = x;
                set.Lo = y;
            }
            break;
        case skEgsa:
            target.FindSheet(fields[3], set);
            break;
        case skWgs84:
        case skTm07:
        case skHtrs07:
            // The sheet is optional: it is needed only on the way to or
            // from the old systems.
            if (r >= 3) target.FindSheet(fields[3], set);
            break;
        default:
            prompter.ShowMessage("Δεν αναγνωρίζεται συστημα \"" + name + "\"", IconKind::Error, ButtonSet::Ok);
            break;
    }
}

// An unreadable line stops the reading only when the user chose so; the other stop comes from a
// value that did not read.
ImportEnd EndOfStop(const PointLine& stop) {
    return stop.fault == LineFault::Unreadable ? ImportEnd::Stopped : ImportEnd::Failed;
}

PointLine SettleSystemLine(PointLine read, std::uint64_t line, PointLineReader& reader, const SettingsType& settings,
                           const LineFields& fields, SystemLineSets& target, Prompter& prompter) {
    if (read.kind != PointLine::SystemLine) return read;
    try {
        // The reader has already matched field 1 with one of the two keywords, so whatever is not
        // SystA is SystB.
        SystType& set = fields[1] == settings.SystA ? target.InitialSet() : target.FinalSet();
        ReadSystemLine(set, read.fieldCount, fields, target, prompter);
        const SystemParameterFault fault = CheckSystemParameters(set);
        if (fault != SystemParameterFault::None) {
            // The conversion's pre-check then refuses the system.
            prompter.ShowMessage(SystemParameterMessage(fault, static_cast<int>(line)), IconKind::Error,
                                 ButtonSet::Ok);
            set.Kind = kUnknownSystemKind;
        }
        // A default PointLine is Nothing, which the import loop passes over without using up a
        // grid row.
        return PointLine{};
    } catch (const std::exception&) {
        // A sheet code that is not a whole number has shown its message.
        return reader.FailedLine(line);
    }
}

ImportOutcome ImportPointFile(ImportLineReader& lines, const SettingsType& settings, bool hasNames,
                              const LineFields& fields, PointImportTarget& target, Prompter& prompter) {
    ImportOutcome outcome;
    // Declared after `outcome` and so destroyed before it: the count it reads is still alive on a
    // return and when an exception leaves.
    ImportFinish finish{target, outcome};
    PointLineReader reader(lines, fields, settings, PointFileFormat::Own, hasNames, LineFailurePolicy::StopAndAsk,
                           prompter);
    for (std::uint64_t line = 1; !reader.AtEnd(); ++line) {
        // Fetched anew for each line, because a system line may have changed the initial kind on
        // the turn before.
        const int initialKind = target.InitialSet().Kind;
        const PointLine read =
            SettleSystemLine(reader.Next(line, initialKind), line, reader, settings, fields, target, prompter);
        if (read.kind == PointLine::Stop) {
            outcome.end = EndOfStop(read);
            return outcome;
        }
        if (read.kind != PointLine::Point) continue;
        ++outcome.points;
        // A layout of 4 or more is shown as angles under any initial kind; layout 3 is shown so
        // only under an angle kind.
        const int display = read.layout >= 4 || IsAngleKind(initialKind) ? kDisplayAngles : 0;
        target.ShowPointInGrid(read.name, outcome.points, 1, read.x, read.y, read.h, display);
    }
    return outcome;
}

ImportOutcome ImportLidraFile(ImportLineReader& lines, const LineFields& fields, PointImportTarget& target,
                              Prompter& prompter) {
    ImportOutcome outcome;
    ImportFinish finish{target, outcome};
    // Lidra2 files have no system lines: the separator is the only setting.
    const SettingsType settings;
    // The reader keeps a reference to `settings`, which therefore has to live as long as the loop.
    PointLineReader reader(lines, fields, settings, PointFileFormat::Lidra, true, LineFailurePolicy::StopAndAsk,
                           prompter);
    for (std::uint64_t line = 1; !reader.AtEnd(); ++line) {
        const PointLine read = reader.Next(line, skNone);
        if (read.kind == PointLine::Stop) {
            outcome.end = EndOfStop(read);
            return outcome;
        }
        if (read.kind != PointLine::Point) continue;
        ++outcome.points;
        target.ShowPointInGrid(read.name, outcome.points, 1, read.x, read.y, read.h, 0);
    }
    return outcome;
}

}  // namespace tessaro
