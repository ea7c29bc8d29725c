/*
 * Sorts each line of a point file into a point, a system line, nothing or a fault, and reports the
 * faults. Both forms of Next end in Examine, whose checks run in a fixed order and leave to
 * ReadPoint what no earlier check claimed. An exception from a value ends in FailedLine, where the
 * policy picks Stop or Skipped. The reader holds references only, so the line reader, fields,
 * settings and prompter must outlive it. The two functions at the end recognise system lines
 * without a PointLineReader.
 */
#include "data/points/point_line_reader.h"

#include "core/conversion_chain.h"
#include "core/system_kind.h"
#include "data/points/point_file_import.h"

#include <exception>

namespace tessaro {

namespace {

PointLine Ending(PointLine::Kind kind, LineFault fault) {
    PointLine line;
    line.kind = kind;
    line.fault = fault;
    return line;
}

}  // namespace

PointLineReader::PointLineReader(ImportLineReader& lines, const LineFields& fields, const SettingsType& settings,
                                 PointFileFormat format, bool hasNames, LineFailurePolicy policy, Prompter& prompter)
    : lines_(lines),
      fields_(fields),
      settings_(settings),
      format_(format),
      hasNames_(hasNames),
      policy_(policy),
      prompter_(prompter) {}

PointLine PointLineReader::Next(std::uint64_t lineNumber, int initialKind) {
    const bool ask = policy_ == LineFailurePolicy::StopAndAsk;
    return Examine(ask ? lines_.ReadImportLine() : lines_.ReadImportLineWithoutAsking(), lineNumber, initialKind);
}

PointLine PointLineReader::Next(std::string_view line, std::uint64_t lineNumber, int initialKind) {
    return Examine(lines_.ReadGivenLine(line, policy_ == LineFailurePolicy::StopAndAsk), lineNumber, initialKind);
}

PointLine PointLineReader::Examine(int r, std::uint64_t lineNumber, int initialKind) {
    const bool ask = policy_ == LineFailurePolicy::StopAndAsk;
    // Comes before the other checks so that the wish to stop is not taken for a skipped or a short
    // line.
    if (r == kStopImport) return Ending(PointLine::Stop, LineFault::Unreadable);
    if (lines_.LastLineUnreadable()) {
        // Asked and answered No, or not asked at all.
        if (!ask) prompter_.ShowMessage(UnreadableLineMessage(lineNumber, lines_.LastImportLine()), IconKind::Error,
                                        ButtonSet::Ok);
        return Ending(PointLine::Skipped, LineFault::Unreadable);
    }
    if (r <= 0) return Ending(PointLine::Nothing, LineFault::None);
    // Lidra2 lines carry further fields of the sibling program, which are
    // ignored; only the own format has no place for a ninth.
    if (format_ == PointFileFormat::Own && lines_.HadMoreFields())
        return Fault(LineFault::TooManyFields, TooManyFieldsMessage(static_cast<int>(lineNumber)));
    // Has to precede ReadPoint: in a file with names a keyword would otherwise be taken for a
    // point's name. The parameters stay in `fields_`, so the caller must use them before the next
    // line is read.
    if (format_ == PointFileFormat::Own && (fields_[1] == settings_.SystA || fields_[1] == settings_.SystB)) {
        PointLine system = Ending(PointLine::SystemLine, LineFault::None);
        system.fieldCount = r;
        return system;
    }
    try {
        return ReadPoint(lineNumber, r, initialKind);
    } catch (const std::exception&) {
        // The number's own message has been shown.
        return FailedLine(lineNumber);
    }
}

PointLine PointLineReader::ReadPoint(std::uint64_t lineNumber, int fieldCount, int initialKind) {
    PointLine point = Ending(PointLine::Point, LineFault::None);
    point.fieldCount = fieldCount;
    const int line = static_cast<int>(lineNumber);
    int first = 1;
    if (format_ == PointFileFormat::Lidra) {
        // A Lidra2 line is name X Y height whatever the initial system.
        point.layout = 3;
        first = 2;
        initialKind = skNone;
    } else if (hasNames_) {
        // The name takes one field: "P1 100 200 5" has four fields and gives layout 3 from field
        // 2, the same layout as "100 200 5" from field 1 in a file without names.
        point.layout = fieldCount - 1;
        first = 2;
    } else if (StartsLikeNumber(fields_[1])) {
        point.layout = fieldCount;
    } else {
        return Fault(LineFault::NotRecognised, NotRecognisedMessage(fields_[1], line));
    }
    if (!ReadPointValues(fields_, point.layout, first, initialKind, point.x, point.y, point.h, prompter_))
        return Fault(LineFault::MissingColumns, MissingColumnsMessage(line, fields_));
    // `first` is 2 exactly when field 1 was set aside as a name; otherwise the name stays empty.
    if (first == 2) point.name = fields_[1];
    return point;
}

// Quotes the reader's last line, so it must be called before another one is read. SettleSystemLine
// calls it too, for system lines whose parameters fail.
PointLine PointLineReader::FailedLine(std::uint64_t lineNumber) {
    const bool stop = policy_ == LineFailurePolicy::StopAndAsk;
    // The workbench's Lidra2 import ends on the number's message alone.
    if (!(stop && format_ == PointFileFormat::Lidra))
        prompter_.ShowMessage(ErrorInLineMessage(static_cast<int>(lineNumber), lines_.LastImportLine()), IconKind::None,
                              ButtonSet::Ok);
    return Ending(stop ? PointLine::Stop : PointLine::Skipped, LineFault::BadNumber);
}

// Gives Skipped under either policy: a line with missing columns does not end the import even with
// StopAndAsk.
PointLine PointLineReader::Fault(LineFault fault, const std::string& message) {
    prompter_.ShowMessage(message, IconKind::Error, ButtonSet::Ok);
    return Ending(PointLine::Skipped, fault);
}

bool MayStartSystemLine(std::string_view line, const SettingsType& s) {
    auto firstChar = [](const std::string& t) { return std::string_view(t).substr(0, 1); };
    // A keyword that starts with a decimal mark may be written with the
    // other one; then every line is looked at.
    for (const std::string* k : {&s.SystA, &s.SystB}) {
        if (k->empty() || (*k)[0] == '.' || (*k)[0] == ',') return true;
    }
    // Only the first byte is compared. A byte of 0x80 or more belongs to a character outside
    // ASCII, which is not judged here, so such a line counts as a possible system line.
    return !line.empty() && (line.compare(0, 1, firstChar(s.SystA)) == 0 || line.compare(0, 1, firstChar(s.SystB)) == 0 ||
                             static_cast<unsigned char>(line[0]) >= 0x80);
}

int ReadAsSystemLine(const std::string& line, const SettingsType& settings, LineFields& fields) {
    class Silent : public Prompter {
        Answer ShowMessage(const std::string&, IconKind, ButtonSet) override { return Answer::No; }
        void ShowSystemDialog() override {}
    } silent;
    // A one-line list of its own, with a prompter that shows nothing. `fields` is overwritten even
    // when the answer is then 0.
    ImportLineReader reader({line}, settings, fields, silent);
    const int r = reader.ReadImportLineWithoutAsking();
    if (r <= 0 || reader.HadMoreFields()) return 0;
    return fields[1] == settings.SystA || fields[1] == settings.SystB ? r : 0;
}

}  // namespace tessaro
