#include "workbench/model/point_import_parts.h"

#include "core/angle_text.h"
#include "core/system_kind.h"
#include "data/points/import_line_reader.h"
#include "workbench/model/cell_number.h"
#include "workbench/model/cell_text.h"
#include "workbench/model/row_parts.h"

#include <algorithm>

namespace tessaro {

namespace {

// Says nothing, and remembers whether the reader wanted to.
class Listening : public Prompter {
public:
    bool spoke = false;
    Answer ShowMessage(const std::string&, IconKind, ButtonSet) override {
        spoke = true;
        return Answer::No;
    }
    void ShowSystemDialog() override { spoke = true; }
};

// One line read silently.
struct SilentLine {
    enum Kind : unsigned char {
        Nothing,  // a comment, a short line
        Point,
        Aloud,    // to be read again by the calling thread
    };
    Kind kind = Nothing;
    std::string name, x, y;
    real height = 0;
};

bool IsLidra(const PointFileRules& rules) { return rules.format == PointFileFormat::Lidra; }

// What the one-by-one import passes as the initial kind of every line.
int KindForLines(const PointFileRules& rules, SystemLineSets& target) {
    return IsLidra(rules) ? static_cast<int>(skNone) : target.InitialSet().Kind;
}

// A point as the grid shows it.
void ShowAsCells(const PointFileRules& rules, const PointLine& read, int initialKind, SilentLine& out) {
    const bool angles = !IsLidra(rules) && (read.layout >= 4 || IsAngleKind(initialKind));
    out.kind = SilentLine::Point;
    out.name = read.name;
    out.x = angles ? DegreesToDms(read.x) : CellN10_3(read.x);
    out.y = angles ? DegreesToDms(read.y) : CellN10_3(read.y);
    out.height = CellNumberOrZero(CellN10_3(read.h));
}

// Lines [from, to) of the file into out[0 ..], read while `initialKind` is
// the initial system's kind.
void ReadSilently(const PointFileLines& file, std::size_t from, std::size_t to, const PointFileRules& rules,
                  int initialKind, SilentLine* out) {
    std::vector<std::string> lines;
    lines.reserve(to - from);
    for (std::size_t i = from; i < to; ++i) lines.push_back(file.Line(i));
    LineFields fields;
    Listening quiet;
    ImportLineReader lineReader(std::move(lines), rules.lineSettings, fields, quiet);
    PointLineReader reader(lineReader, fields, rules.pointSettings, rules.format, rules.hasNames,
                           LineFailurePolicy::StopAndAsk, quiet);
    for (std::size_t i = from; i < to; ++i) {
        quiet.spoke = false;
        const PointLine read = reader.Next(i + 1, initialKind);
        SilentLine& line = out[i - from];
        if (quiet.spoke || (read.kind != PointLine::Point && read.kind != PointLine::Nothing)) {
            line.kind = SilentLine::Aloud;
        } else if (read.kind == PointLine::Nothing) {
            line.kind = SilentLine::Nothing;
        } else {
            ShowAsCells(rules, read, initialKind, line);
        }
    }
}

// Line `number` read by the calling thread, as the one-by-one import reads it.
PointLine ReadAloud(std::string text, std::uint64_t number, int initialKind, const PointFileRules& rules,
                    LineFields& fields, SystemLineSets& target, Prompter& prompter) {
    ImportLineReader lineReader({std::move(text)}, rules.lineSettings, fields, prompter);
    PointLineReader reader(lineReader, fields, rules.pointSettings, rules.format, rules.hasNames,
                           LineFailurePolicy::StopAndAsk, prompter);
    const PointLine read = reader.Next(number, initialKind);
    if (IsLidra(rules)) return read;
    return SettleSystemLine(read, number, reader, rules.pointSettings, fields, target, prompter);
}

void Keep(SilentLine& line, bool named, ImportedPoints& points) {
    if (named) points.names.push_back(std::move(line.name));
    points.xs.push_back(std::move(line.x));
    points.ys.push_back(std::move(line.y));
    points.heights.push_back(line.height);
}

}  // namespace

ImportOutcome ImportPointsInParts(const PointFileLines& file, const PointFileRules& rules, LineFields& fields,
                                  SystemLineSets& target, Prompter& prompter, ProgressMeter* meter,
                                  ImportedPoints& points, std::size_t blockLines) {
    ImportOutcome outcome;
    const bool named = IsLidra(rules) || rules.hasNames;
    const std::size_t n = file.Count();
    points = ImportedPoints{};
    // Element 0 stands for the header row.
    for (std::vector<std::string>* column : {&points.xs, &points.ys}) {
        column->reserve(n + 1);
        column->emplace_back();
    }
    if (named) {
        points.names.reserve(n + 1);
        points.names.emplace_back();
    }
    points.heights.reserve(n + 1);
    points.heights.push_back(0);

    blockLines = std::max<std::size_t>(blockLines, 1);
    std::vector<SilentLine> block;
    std::size_t next = 0;
    while (next < n) {
        const int initialKind = KindForLines(rules, target);
        const std::size_t end = std::min(n, next + blockLines);
        block.assign(end - next, SilentLine{});
        ForRowParts(static_cast<int>(next), static_cast<int>(end - 1), [&](int first, int last) {
            ReadSilently(file, static_cast<std::size_t>(first), static_cast<std::size_t>(last) + 1, rules, initialKind,
                         block.data() + (static_cast<std::size_t>(first) - next));
        });
        std::size_t i = next;
        while (i < end) {
            SilentLine& line = block[i - next];
            ++i;  // lines read, with this one
            bool readAgain = false;
            if (line.kind == SilentLine::Aloud) {
                const PointLine read = ReadAloud(file.Line(i - 1), i, initialKind, rules, fields, target, prompter);
                if (read.kind == PointLine::Stop) {
                    outcome.end = EndOfStop(read);
                    points.lastLine = file.Line(i - 1);
                    return outcome;
                }
                if (read.kind == PointLine::Point) ShowAsCells(rules, read, initialKind, line);
                // A system line changed how the lines after it read.
                readAgain = KindForLines(rules, target) != initialKind;
            }
            if (line.kind == SilentLine::Point) {
                Keep(line, named, points);
                ++outcome.points;
                if (meter) meter->AdvanceTo(static_cast<std::int64_t>(i));
            }
            if (readAgain) break;
        }
        next = i;
    }
    if (n > 0) points.lastLine = file.Line(n - 1);
    return outcome;
}

}  // namespace tessaro
