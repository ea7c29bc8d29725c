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

// One line read silently: a point's values, or what became of the line.
struct SilentLine {
    enum Kind : unsigned char {
        Nothing,  // a comment, a short line
        Point,
        Aloud,    // to be read again by the calling thread
    };
    Kind kind = Nothing;
    bool angles = false;  // shown as degrees-minutes-seconds
    int row = 0;          // of a point, once the line order gave it one
    real x = 0, y = 0, h = 0;
    std::string name;
};

bool IsLidra(const PointFileRules& rules) { return rules.format == PointFileFormat::Lidra; }

// What the one-by-one import passes as the initial kind of every line.
int KindForLines(const PointFileRules& rules, SystemLineSets& target) {
    return IsLidra(rules) ? static_cast<int>(skNone) : target.InitialSet().Kind;
}

void TakePoint(const PointFileRules& rules, PointLine& read, int initialKind, SilentLine& out) {
    out.kind = SilentLine::Point;
    out.angles = !IsLidra(rules) && (read.layout >= 4 || IsAngleKind(initialKind));
    out.x = read.x;
    out.y = read.y;
    out.h = read.h;
    out.name = std::move(read.name);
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
        PointLine read = reader.Next(i + 1, initialKind);
        SilentLine& line = out[i - from];
        if (quiet.spoke || (read.kind != PointLine::Point && read.kind != PointLine::Nothing)) {
            line.kind = SilentLine::Aloud;
        } else if (read.kind == PointLine::Point) {
            TakePoint(rules, read, initialKind, line);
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

// The points of lines[0, count) into their rows of the columns, as the grid
// shows them; on every core.
void ShowInRows(std::vector<SilentLine>& lines, std::size_t count, bool named, ImportedPoints& points) {
    ForRowParts(0, static_cast<int>(count) - 1, [&](int first, int last) {
        // Angles are made in this part's own buffer and kept in their cells:
        // no heap call per point.
        std::string text;
        const auto show = [&](CompactText& cell, real value, bool angle) {
            if (angle) {
                DegreesToDmsInto(value, text);
                cell.Assign(text);
            } else {
                cell.Assign(CellN10_3(value));
            }
        };
        for (int k = first; k <= last; ++k) {
            SilentLine& line = lines[static_cast<std::size_t>(k)];
            if (line.kind != SilentLine::Point) continue;
            const auto row = static_cast<std::size_t>(line.row);
            if (named) points.names[row].Assign(line.name);
            show(points.xs[row], line.x, line.angles);
            show(points.ys[row], line.y, line.angles);
            points.heights[row] = CellNumberOrZero(CellN10_3(line.h));
        }
    });
}

}  // namespace

ImportOutcome ImportPointsInParts(const PointFileLines& file, const PointFileRules& rules, LineFields& fields,
                                  SystemLineSets& target, Prompter& prompter, ProgressMeter* meter,
                                  ImportedPoints& points, std::size_t blockLines) {
    ImportOutcome outcome;
    const bool named = IsLidra(rules) || rules.hasNames;
    const std::size_t n = file.Count();
    points = ImportedPoints{};
    // Element 0 stands for the header row; each column is as long as the
    // rows shown so far.
    const auto sizeColumns = [&](std::size_t rows) {
        if (named) points.names.resize(rows + 1);
        points.xs.resize(rows + 1);
        points.ys.resize(rows + 1);
        points.heights.resize(rows + 1);
    };
    if (named) points.names.reserve(n + 1);
    points.xs.reserve(n + 1);
    points.ys.reserve(n + 1);
    points.heights.reserve(n + 1);
    sizeColumns(0);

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
        // In line order: the lines that speak, and the rows of the points.
        std::size_t i = next;
        bool stopped = false;
        const auto showWalked = [&] {
            sizeColumns(static_cast<std::size_t>(outcome.points));
            ShowInRows(block, i - next, named, points);
        };
        try {
            while (i < end) {
                SilentLine& line = block[i - next];
                ++i;  // lines read, with this one
                bool readAgain = false;
                if (line.kind == SilentLine::Aloud) {
                    PointLine read = ReadAloud(file.Line(i - 1), i, initialKind, rules, fields, target, prompter);
                    if (read.kind == PointLine::Stop) {
                        outcome.end = EndOfStop(read);
                        stopped = true;
                        break;
                    }
                    if (read.kind == PointLine::Point) TakePoint(rules, read, initialKind, line);
                    // A system line changed how the lines after it read.
                    readAgain = KindForLines(rules, target) != initialKind;
                }
                if (line.kind == SilentLine::Point) {
                    line.row = ++outcome.points;
                    if (meter) meter->AdvanceTo(static_cast<std::int64_t>(i));
                }
                if (readAgain) break;
            }
        } catch (...) {
            showWalked();
            throw;
        }
        showWalked();
        if (stopped) {
            points.lastLine = file.Line(i - 1);
            return outcome;
        }
        next = i;
    }
    if (n > 0) points.lastLine = file.Line(n - 1);
    return outcome;
}

}  // namespace tessaro
