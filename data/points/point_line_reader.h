// The one reading of a point file's lines, for the workbench's import and the
// batch converter alike: each line becomes a point, a system line, nothing
// (a comment, a short line), or a fault reported with the workbench's
// message. What follows a fault is the caller's failure policy.
#pragma once

#include "core/line_fields.h"
#include "core/prompter.h"
#include "core/real.h"
#include "data/points/import_line_reader.h"
#include "data/settings/settings.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tessaro {

enum class LineFailurePolicy {
    // The workbench: a line that is not text asks whether to stop; a value
    // that is not a number ends the import.
    StopAndAsk,
    // The batch converter: every faulty line is reported with its number,
    // skipped and counted; the rest goes on.
    SkipAndCount,
};

enum class PointFileFormat {
    Own,    // the program's own keyword format
    Lidra,  // Lidra2: name~X~Y~height, further fields ignored
};

// Why a line holds no point.
enum class LineFault {
    None,
    NotRecognised,   // first field neither a keyword nor a number
    MissingColumns,  // a layout the line's values do not fit
    TooManyFields,   // more than eight fields
    BadNumber,       // a value that does not read as a number
    Unreadable,      // not text (control characters, an endless line)
};

struct PointLine {
    enum Kind {
        Point,
        SystemLine,  // fields[1] is the initial or final keyword
        Nothing,     // a comment or a line too short to hold anything
        Skipped,     // a fault, reported; the reading goes on
        Stop,        // a fault that ends the reading (StopAndAsk only)
    };
    Kind kind = Nothing;
    LineFault fault = LineFault::None;
    int fieldCount = 0;  // the fields that are not empty
    int layout = 0;      // of a point: the values it was read as
    std::string name;    // of a point, when the file names them
    real x = 0, y = 0, h = 0;
};

class PointLineReader {
public:
    // Reads through `lines`, whose fields are `fields`; messages go to
    // `prompter`. `hasNames`: field 1 of a point line is its name (the own
    // format; a Lidra2 line always has one).
    PointLineReader(ImportLineReader& lines, const LineFields& fields, const SettingsType& settings,
                    PointFileFormat format, bool hasNames, LineFailurePolicy policy, Prompter& prompter);

    bool AtEnd() const { return lines_.AtEnd(); }

    // The next line, which is line `lineNumber` of the file, read while
    // `initialKind` is the initial system's kind.
    PointLine Next(std::uint64_t lineNumber, int initialKind);

    // The same for `line`, given by a caller that splits the lines itself
    // instead of the line list of the ImportLineReader.
    PointLine Next(std::string_view line, std::uint64_t lineNumber, int initialKind);

    // Reports the line just read as one whose values did not read ("Error In
    // Line") and says what the policy makes of it: Stop or Skipped.
    PointLine FailedLine(std::uint64_t lineNumber);

private:
    // What the line just read (`r` its ImportLineReader answer) holds.
    PointLine Examine(int r, std::uint64_t lineNumber, int initialKind);
    PointLine ReadPoint(std::uint64_t lineNumber, int fieldCount, int initialKind);
    PointLine Fault(LineFault fault, const std::string& message);

    ImportLineReader& lines_;
    const LineFields& fields_;
    const SettingsType& settings_;
    PointFileFormat format_;
    bool hasNames_;
    LineFailurePolicy policy_;
    Prompter& prompter_;
};

// A quick look before reading a line as a system line: false only for a line
// that cannot start with either keyword of `settings`.
bool MayStartSystemLine(std::string_view line, const SettingsType& settings);

// `line` read as a system line, silently: the count of its fields (into
// `fields`) when its first field is a keyword of `settings` and it has no
// more than eight, else 0.
int ReadAsSystemLine(const std::string& line, const SettingsType& settings, LineFields& fields);

}  // namespace tessaro
