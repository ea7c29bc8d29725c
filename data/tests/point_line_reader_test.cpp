// The one point-line reader under its two failure policies: the same lines
// give the same points and the same messages; only what follows a fault
// differs (the workbench stops and asks, the batch converter skips and
// counts), and a line that is not text is named by its number when nobody
// is asked.
#include "core/system_kind.h"
#include "core/testing/scripted_prompter.h"
#include "data/points/point_line_reader.h"
#include "data/testing/regional_sample.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessaro {
namespace {

using testing::RegionalSampleScope;
using testing::ScriptedPrompter;

// The outcome of one Next call, with just the messages shown during that call, so a message can be
// pinned to the line that caused it.
struct Read {
    PointLine::Kind kind;
    LineFault fault;
    std::vector<std::string> messages;
};

// Reads `lines` (own format, default settings) through to the end or a stop.
std::vector<Read> ReadAll(const std::vector<std::string>& lines, LineFailurePolicy policy, ScriptedPrompter& p,
                          PointFileFormat format = PointFileFormat::Own, bool hasNames = false) {
    SettingsType settings = DefaultSettings();
    // The Lidra samples put ~ between fields, so the separator is changed before the settings
    // reach either reader.
    if (format == PointFileFormat::Lidra) settings.ImpSep = U'~';
    // Both readers get this same object, so it has to outlive them and belongs to one reading at a
    // time.
    LineFields fields;
    ImportLineReader lineReader(lines, settings, fields, p);
    PointLineReader reader(lineReader, fields, settings, format, hasNames, policy, p);
    std::vector<Read> reads;
    // Next is told the line number by its caller. Counting starts at 1, and the messages quote
    // this number, as in "στη σειρά 4" for the fourth line.
    for (std::uint64_t line = 1; !reader.AtEnd(); ++line) {
        // The prompter gathers messages over the whole run; remembering the count before the call
        // lets the loop below copy only the new ones.
        const std::size_t before = p.shown.size();
        const PointLine r = reader.Next(line, skUTM);
        std::vector<std::string> messages;
        for (std::size_t k = before; k < p.shown.size(); ++k) messages.push_back(p.shown[k].text);
        reads.push_back({r.kind, r.fault, messages});
        // After a Stop the remaining lines are left unread, so the length of the result tells how
        // far the reading got.
        if (r.kind == PointLine::Stop) break;
    }
    return reads;
}

// The order matters: one line for each outcome, the broken number in seventh place, and a good
// point after it that is reached only when the reading goes on past the fault.
const std::vector<std::string> kLines = {
    "$ comment",
    "ΣυστA UTM 3",
    "312456.78 4234567.89",
    "abc 1 2",
    "12",
    "1 2 3 4 5 6 7 8 9",
    "3124x6.78 4234567.89",
    "312500.10 4234600.20",
};

TEST(PointLineReader, BothPoliciesReadAndReportTheSameUpToAFailedNumber) {
    RegionalSampleScope point("1,500.3");
    const std::vector<Read> expected = {
        {PointLine::Nothing, LineFault::None, {}},
        {PointLine::SystemLine, LineFault::None, {}},
        {PointLine::Point, LineFault::None, {}},
        {PointLine::Skipped, LineFault::NotRecognised, {"Δεν αναγνωρίζεται ο κωδικός abc στη σειρά 4"}},
        {PointLine::Skipped,
         LineFault::MissingColumns,
         {"Λείπουν κάποιες στηλες στη 5η σειρά και θα αγνοηθεί\rΟι υπαρχουσες στήλες είναι οι:12 | "}},
        {PointLine::Skipped, LineFault::TooManyFields, {"Η 6η σειρά έχει περισσότερες από 8 στήλες και θα αγνοηθεί"}},
    };
    // A bad number gives two messages in this order: first the conversion names the text it could
    // not read, then the reader names the line and repeats it.
    const std::vector<std::string> badNumber = {"Error in transofmation of 3124x6.78 to decimal number!",
                                                "Error In Line: 7\r3124x6.78 4234567.89"};
    for (const LineFailurePolicy policy : {LineFailurePolicy::StopAndAsk, LineFailurePolicy::SkipAndCount}) {
        SCOPED_TRACE(policy == LineFailurePolicy::StopAndAsk ? "stop and ask" : "skip and count");
        ScriptedPrompter p;
        const std::vector<Read> reads = ReadAll(kLines, policy, p);
        const bool stops = policy == LineFailurePolicy::StopAndAsk;
        // Stopping leaves seven results, the last being the Stop itself; skipping goes on to the
        // eighth line. This must be an ASSERT, because the indexes below would otherwise run past
        // the end.
        ASSERT_EQ(reads.size(), stops ? 7u : 8u);
        for (std::size_t k = 0; k < expected.size(); ++k) {
            SCOPED_TRACE("line " + std::to_string(k + 1));
            EXPECT_EQ(reads[k].kind, expected[k].kind);
            EXPECT_EQ(reads[k].fault, expected[k].fault);
            EXPECT_EQ(reads[k].messages, expected[k].messages);
        }
        EXPECT_EQ(reads[6].kind, stops ? PointLine::Stop : PointLine::Skipped);
        EXPECT_EQ(reads[6].fault, LineFault::BadNumber);
        EXPECT_EQ(reads[6].messages, badNumber);
        if (!stops) {
            EXPECT_EQ(reads[7].kind, PointLine::Point);
        }
    }
}

TEST(PointLineReader, APointCarriesItsValuesNameAndLayout) {
    RegionalSampleScope point("1,500.3");
    SettingsType settings = DefaultSettings();
    LineFields fields;
    ScriptedPrompter p;
    // With names on, P7 is taken off first and three numbers remain, hence layout 3. The comma in
    // 312456,78 is read as a decimal comma although the regional sample uses a point.
    ImportLineReader lineReader({"P7 312456,78 4234567.89 120.5", "38 15 23 30"}, settings, fields, p);
    PointLineReader named(lineReader, fields, settings, PointFileFormat::Own, true, LineFailurePolicy::SkipAndCount, p);
    const PointLine a = named.Next(1, skUTM);
    EXPECT_EQ(a.kind, PointLine::Point);
    EXPECT_EQ(a.name, "P7");
    EXPECT_EQ(a.layout, 3);
    EXPECT_EQ(a.x, 312456.78L);
    EXPECT_EQ(a.y, 4234567.89L);
    EXPECT_EQ(a.h, 120.5L);
    // Without names, four numbers are degrees and minutes.
    ImportLineReader more({"38 15 23 30"}, settings, fields, p);
    // A second reader over the same fields object, now without names and with the other policy.
    // The call passes skNone, so the four numbers are accepted without a system having been set.
    PointLineReader plain(more, fields, settings, PointFileFormat::Own, false, LineFailurePolicy::StopAndAsk, p);
    const PointLine b = plain.Next(1, skNone);
    EXPECT_EQ(b.kind, PointLine::Point);
    EXPECT_EQ(b.layout, 4);
    EXPECT_EQ(b.name, "");
    // Covers both readers, since they share the prompter: neither the decimal comma nor the
    // missing system brings up a message.
    EXPECT_TRUE(p.shown.empty());
}

// The control characters \x01 and \x1b make the second line unreadable. Good lines stand on both
// sides, so the number of results shows whether the reading went on.
TEST(PointLineReader, ALineThatIsNotTextIsAskedAboutOrNamedAndSkipped) {
    const std::vector<std::string> lines = {"1 2", "bad\x01line\x1b[2J", "3 4"};
    {
        // The workbench asks; Yes stops the reading there.
        ScriptedPrompter p;
        p.script = {Answer::Yes};
        const std::vector<Read> reads = ReadAll(lines, LineFailurePolicy::StopAndAsk, p);
        ASSERT_EQ(reads.size(), 2u);
        EXPECT_EQ(reads[1].kind, PointLine::Stop);
        EXPECT_EQ(reads[1].fault, LineFault::Unreadable);
        ASSERT_EQ(p.shown.size(), 1u);
        EXPECT_EQ(p.shown[0].buttons, ButtonSet::YesNo);
        // When a user is asked, the line is quoted as it stands, control characters included, and
        // no line number is given.
        EXPECT_EQ(p.shown[0].text, "Λάθος στην σειρά:\rbad\x01line\x1b[2J\r Να σταματήσει η εισαγωγή των δεδομένων;");
    }
    {
        // No skips the line.
        ScriptedPrompter p;
        p.script = {Answer::No};
        const std::vector<Read> reads = ReadAll(lines, LineFailurePolicy::StopAndAsk, p);
        ASSERT_EQ(reads.size(), 3u);
        EXPECT_EQ(reads[1].kind, PointLine::Skipped);
        EXPECT_EQ(reads[2].kind, PointLine::Point);
    }
    {
        // The batch converter asks nobody: the line is named, the answer
        // given, and no control character goes out as it stands.
        ScriptedPrompter p;
        // No answer is scripted here, because this policy only shows an Ok message. The text
        // carries the line number and the answer taken, and the control characters are spelled
        // out: \x01 becomes ^A and \x1b becomes ^[.
        const std::vector<Read> reads = ReadAll(lines, LineFailurePolicy::SkipAndCount, p);
        ASSERT_EQ(reads.size(), 3u);
        EXPECT_EQ(reads[1].kind, PointLine::Skipped);
        EXPECT_EQ(reads[1].fault, LineFault::Unreadable);
        EXPECT_EQ(reads[2].kind, PointLine::Point);
        ASSERT_EQ(p.shown.size(), 1u);
        EXPECT_EQ(p.shown[0].buttons, ButtonSet::Ok);
        EXPECT_EQ(p.shown[0].text, "Λάθος στην σειρά 2:\rbad^Aline^[[2J\r Να σταματήσει η εισαγωγή των δεδομένων; "
                                   "Όχι: η σειρά αγνοείται");
    }
}

// The first line has ten fields, more than the eight the own format allows, and is still a point.
// The bad number comes last, so both policies return three results and differ only in the kind and
// messages of the third.
TEST(PointLineReader, LidraLinesHaveNamesAndRoomForFurtherFields) {
    RegionalSampleScope point("1,500.3");
    const std::vector<std::string> lines = {"P1~312456.78~4234567.89~120.5~a~b~c~d~e~f", "P2~1", "P3~x1~2~0"};
    for (const LineFailurePolicy policy : {LineFailurePolicy::StopAndAsk, LineFailurePolicy::SkipAndCount}) {
        ScriptedPrompter p;
        const std::vector<Read> reads = ReadAll(lines, policy, p, PointFileFormat::Lidra);
        ASSERT_EQ(reads.size(), 3u);
        EXPECT_EQ(reads[0].kind, PointLine::Point);
        EXPECT_EQ(reads[1].kind, PointLine::Point);  // the missing values are 0
        EXPECT_EQ(reads[2].fault, LineFault::BadNumber);
        // The workbench's Lidra2 import ends on the number's own message.
        const bool stops = policy == LineFailurePolicy::StopAndAsk;
        EXPECT_EQ(reads[2].kind, stops ? PointLine::Stop : PointLine::Skipped);
        EXPECT_EQ(reads[2].messages.size(), stops ? 1u : 2u);
    }
}

// The result is the number of fields found, so the HATT line gives 6: the keyword, the system name
// and four numbers. The lines that give 0 include one with a control character, one with nine
// fields, a comment and a keyword cut short.
TEST(ReadAsSystemLine, FindsTheKeywordsSilently) {
    const SettingsType settings = DefaultSettings();
    LineFields fields;
    EXPECT_EQ(ReadAsSystemLine("ΣυστB HATT 38 15 -0 30", settings, fields), 6);
    // Fields are counted from 1: the keyword is the first and the system name the second.
    EXPECT_EQ(fields[2], "HATT");
    // Lines that are no system line give 0, and nothing is asked or shown
    // (the reader has no prompter to show it with).
    for (const std::string line : {"312456.78 4234567.89", "Σ\x01υστA UTM 3", "ΣυστA 1 2 3 4 5 6 7 8", "$ ΣυστA", "Σ"})
        EXPECT_EQ(ReadAsSystemLine(line, settings, fields), 0) << line;
    EXPECT_TRUE(MayStartSystemLine("ΣυστA UTM 3", settings));
    EXPECT_FALSE(MayStartSystemLine("312456.78 4234567.89", settings));
}

}  // namespace
}  // namespace tessaro
