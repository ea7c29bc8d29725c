#include "core/system_kind.h"
#include "core/testing/scripted_prompter.h"
#include "data/points/import_line_reader.h"
#include "data/points/system_name.h"
#include "data/testing/regional_sample.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using testing::RegionalSampleScope;
using testing::ScriptedPrompter;

std::vector<std::string> FieldsOf(const LineFields& f) {
    std::vector<std::string> v;
    for (int k = 1; k <= LineFields::kCount; ++k) v.push_back(f[k]);
    return v;
}

struct SplitCase {
    const char* line;
    char32_t separator;
    int r;
    std::vector<std::string> fields;  // the first fields; the rest hold "0"
    bool more = false;
};

TEST(SplitImportLine, CutsFieldsAtTheSeparator) {
    RegionalSampleScope point("1,500.3");
    const SplitCase cases[] = {
        {"312456.78 4234567.89 120.5", U' ', 3, {"312456.78", "4234567.89", "120.5"}},
        {"312500,10   4234600,20  ", U' ', 2, {"312500.10", "4234600.20"}},
        // Blanks and tabs before the first field are skipped (the value
        // would otherwise be read as X = 0 and the last one dropped)...
        {"  9876.5 4321.0", U' ', 2, {"9876.5", "4321.0"}},
        {"\t 250000 1000", U' ', 2, {"250000", "1000"}},
        {" \t P1;1;2", U';', 3, {"P1", "1", "2"}},
        // ...but a leading separator still makes an empty first field.
        {"\t1\t2", U'\t', 2, {"0", "1", "2"}},
        // With a blank separator an asterisk separates too.
        {"1*2 3", U' ', 3, {"1", "2", "3"}},
        {"1,,2", U',', 2, {"1", "0", "2"}},
        {"P1;312456,78;4234567,89;120,5", U';', 4, {"P1", "312456.78", "4234567.89", "120.5"}},
        // Names and keywords go through the same normalization.
        {"A.1;1.234.567,8", U';', 2, {"A.1", "1234567.8"}},
        {"P 14~1~2~3", U'~', 4, {"P 14", "1", "2", "3"}},
        {"a b c d e f g h i", U' ', 8, {"a", "b", "c", "d", "e", "f", "g", "h"}, true},
        {"a;b;c;d;e;f;g;h;", U';', 8, {"a", "b", "c", "d", "e", "f", "g", "h"}, false},
        {"a;b;c;d;e;f;g;h;;;", U';', 8, {"a", "b", "c", "d", "e", "f", "g", "h"}, false},
        {"ΣυστB HATT 38 15 -0 30", U' ', 6, {"ΣυστB", "HATT", "38", "15", "-0", "30"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        LineFields f;
        bool more = false;
        EXPECT_EQ(SplitImportLine(c.line, c.separator, f, &more), c.r);
        auto expected = c.fields;
        expected.resize(LineFields::kCount, "0");
        EXPECT_EQ(FieldsOf(f), expected);
        EXPECT_EQ(more, c.more);
    }
}

TEST(SplitImportLine, WritesTheDecimalSeparatorInForce) {
    RegionalSampleScope comma("1.500,3");
    LineFields f;
    EXPECT_EQ(SplitImportLine("A.1 312456.78 1,5", U' ', f), 3);
    EXPECT_EQ(f[1], "A.1");  // a name keeps its text; only numbers take the separator
    EXPECT_EQ(f[2], "312456,78");
    EXPECT_EQ(f[3], "1,5");
}

TEST(ImportLineReader, SortsOutCommentsShortLinesAndUnreadableLines) {
    RegionalSampleScope point("1,500.3");
    SettingsType s = DefaultSettings();
    LineFields f;
    ScriptedPrompter p;
    p.script = {Answer::No, Answer::Yes};
    const std::string longLine(kMaxImportLineLength + 1, '1');
    ImportLineReader reader({"$ test", "x", "", "1 2", "bad\x01line", std::string("n\0l", 3), longLine}, s, f, p);
    EXPECT_EQ(reader.ReadImportLine(), kCommentLine);
    EXPECT_EQ(reader.LastImportLine(), "$ test");
    EXPECT_EQ(reader.ReadImportLine(), kSkippedLine);
    EXPECT_EQ(reader.ReadImportLine(), kSkippedLine);
    EXPECT_EQ(reader.ReadImportLine(), 2);
    EXPECT_TRUE(p.shown.empty());
    EXPECT_EQ(reader.ReadImportLine(), kSkippedLine);  // answered No
    EXPECT_EQ(reader.ReadImportLine(), kStopImport);   // answered Yes
    ASSERT_EQ(p.shown.size(), 2u);
    EXPECT_EQ(p.shown[0].text, "Λάθος στην σειρά:\rbad\x01line\r Να σταματήσει η εισαγωγή των δεδομένων;");
    EXPECT_EQ(p.shown[0].buttons, ButtonSet::YesNo);
    EXPECT_EQ(reader.ReadImportLine(), kSkippedLine);  // out of script: No
    EXPECT_EQ(p.shown[2].text, "Λάθος στην σειρά:\r" + std::string(200, '1') + "…\r Να σταματήσει η εισαγωγή των δεδομένων;");
    EXPECT_TRUE(reader.AtEnd());
}

// Each byte at every place of a line long enough to be looked at several
// bytes at a time: control characters and DEL make it unreadable wherever
// they stand, a tab, a blank or a Greek letter's bytes never do.
TEST(ImportLineReader, FindsAControlCharacterWhereverItStands) {
    SettingsType s = DefaultSettings();
    LineFields f;
    ScriptedPrompter p;
    const std::string base = "312456.789 4234567.891 12";
    struct Byte {
        char byte;
        bool readable;
    };
    const Byte bytes[] = {{'\x01', false}, {'\x1F', false}, {'\x7F', false}, {'\0', false}, {'\t', true},
                          {' ', true},      {'\xCE', true},  {'\xFF', true},  {'\x80', true}};
    for (const Byte& b : bytes) {
        for (std::size_t at = 0; at < base.size(); ++at) {
            std::string line = base;
            line[at] = b.byte;
            ImportLineReader reader({line}, s, f, p);
            reader.ReadImportLineWithoutAsking();
            EXPECT_EQ(reader.LastLineUnreadable(), !b.readable)
                << "byte " << static_cast<int>(static_cast<unsigned char>(b.byte)) << " at " << at;
        }
    }
}

TEST(ImportLineReader, ACommentMarkOfTwoCharactersMarksNoLine) {
    SettingsType s = DefaultSettings();
    s.Rem = "//";
    LineFields f;
    ScriptedPrompter p;
    ImportLineReader reader({"// note", "/ x"}, s, f, p);
    EXPECT_EQ(reader.ReadImportLine(), 2);
    EXPECT_EQ(f[1], "//");
    EXPECT_EQ(reader.ReadImportLine(), 2);
    // A Greek comment mark is one character.
    s.Rem = "Σ";
    ImportLineReader greek({"Σχόλιο"}, s, f, p);
    EXPECT_EQ(greek.ReadImportLine(), kCommentLine);
}

TEST(NormalizeSystemName, RecognisesTheFiveSystemsInAnyCase) {
    struct Case {
        const char* text;
        const char* normalized;
        int kind;
    };
    const Case cases[] = {
        {"utm", "UTM", 1},        {" Utm\t", "UTM", 1},      {"bessel", "BESSEL", 2},
        {"Hatt", "HATT", 3},      {"ΗΑΤΤ", "HATT", 3},       {"ΕΓΣΑ", "EΓΣA", 4},
        {"εγσα", "EΓΣA", 4},      {"ΈΓΣΆ", "EΓΣA", 4},       {"EGSA", "EGSA", 4},
        {"egsa", "EGSA", 4},      {"wgs84", "WGS84", skWgs84},
        {"tm07", "TM07", skTm07}, {"Htrs07", "HTRS07", skHtrs07}, {"TM87", "TM87", kUnknownSystemKind},
        {"ΕΓΣΑ87", "EΓΣA87", kUnknownSystemKind},            {"ώρα", "ΩPA", kUnknownSystemKind},
        {"λας", "ΛAΣ", kUnknownSystemKind},                  {"ΪΫΧΡΖ", "IYXPZ", kUnknownSystemKind},
        {"", "", kUnknownSystemKind},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NormalizeSystemName(c.text), c.normalized) << c.text;
        EXPECT_EQ(SystemKindOfName(NormalizeSystemName(c.text)), c.kind) << c.text;
    }
}

}  // namespace
}  // namespace tessaro
