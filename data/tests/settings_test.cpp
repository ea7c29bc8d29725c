/*
 * Checks that settings survive the way from Settings.ini to SettingsType and back, and that a bad
 * file or key costs no more than it must. Each test works in a temporary folder of its own: it
 * writes or saves the file there, loads or reads it back, and looks at the values, at the list of
 * problems returned and at the messages a ScriptedPrompter caught instead of showing them. Loading
 * is tested from good keys through keys out of range to files that cannot be opened; saving is
 * tested by exact bytes, by reading back and by what it leaves untouched.
 */
#include "core/testing/scripted_prompter.h"
#include "data/settings/settings.h"
#include "data/testing/printers.h"
#include "data/testing/temp_folder.h"
#include "data/text/windows1253.h"

#include <gtest/gtest.h>

#include <fstream>

namespace tessaro {
namespace {

using testing::ScriptedPrompter;
using testing::TempFolder;

// Settings.ini in Windows-1253 from UTF-8 text.
void WriteIni(const TempFolder& dir, const std::string& text) {
    // The section names and the default system names are Greek, so the text has to be in the
    // file's own encoding: SaveSettings writes Windows-1253, and the UTF-8 bytes of the same name
    // would be different ones.
    dir.Write(kSettingsFileName, EncodeWindows1253(text));
}

// Loads into a SettingsType that has not been through DefaultSettings, so the defaults a test sees
// come from LoadSettings itself. The returned problems are dropped here; a caller that expects
// none checks p.shown.
SettingsType Loaded(const TempFolder& dir, ScriptedPrompter& p) {
    SettingsType s;
    LoadSettings(dir.Path(), s, p);
    return s;
}

// A file that is not there is an ordinary first start, so no message may appear. The literals pin
// the defaults down one by one; the comparison at the end ties them to DefaultSettings, so
// changing a default means changing both.
TEST(LoadSettings, AMissingFileGivesEveryDefault) {
    TempFolder dir;
    ScriptedPrompter p;
    const SettingsType s = Loaded(dir, p);
    EXPECT_TRUE(p.shown.empty());
    EXPECT_EQ(s.ImpSep, U' ');
    EXPECT_EQ(s.Rem, "$");
    EXPECT_EQ(s.SystA, "ΣυστA");
    EXPECT_EQ(s.SystB, "ΣυστB");
    EXPECT_FALSE(s.ImpNames);
    EXPECT_EQ(s.ExpSep, " ");
    EXPECT_EQ(s.ExpDec, U'.');
    // Zero stands for no grouping character; it is written to the file as an empty value.
    EXPECT_EQ(s.ExpThous, 0u);
    EXPECT_EQ(s.ExpNoDec, 3);
    EXPECT_EQ(s.ExpFormat, "#,0.000");
    EXPECT_FALSE(s.OutZ);
    EXPECT_EQ(s, DefaultSettings());
}

// Every value here is acceptable, if need be after trimming or cutting, so no case may raise a
// warning. Each file holds little more than the key under test; the other keys are missing and
// take their defaults in silence.
TEST(LoadSettings, ReadsEachKeyByItsRule) {
    struct Case {
        const char* section;
        const char* line;
        void (*check)(const SettingsType&);
    };
    // A character key takes the first character of a longer value, so ";,:" gives ';', and an
    // empty or blank ImpSep gives the space. Texts are trimmed, as " // " becomes "//". System
    // names are cut to ten characters, not bytes: the thirteen letters of ΤελικόΣύστημα end after
    // the tau, while the ten of ΑρχικόΣύστ stay whole. A ';' as a value does not start a comment.
    // ExpThous=. needs ExpDec=, beside it, because the default decimal character is already '.'.
    const Case cases[] = {
        {kImportSection, "ImpSep=;", [](const SettingsType& s) { EXPECT_EQ(s.ImpSep, U';'); }},
        {kImportSection, "ImpSep=;,:", [](const SettingsType& s) { EXPECT_EQ(s.ImpSep, U';'); }},
        {kImportSection, "ImpSep=", [](const SettingsType& s) { EXPECT_EQ(s.ImpSep, U' '); }},
        {kImportSection, "ImpSep= ", [](const SettingsType& s) { EXPECT_EQ(s.ImpSep, U' '); }},
        {kImportSection, "Rem= // ", [](const SettingsType& s) { EXPECT_EQ(s.Rem, "//"); }},
        {kImportSection, "SystA=ΑρχικόΣύστ", [](const SettingsType& s) { EXPECT_EQ(s.SystA, "ΑρχικόΣύσ"  "τ"); }},
        {kImportSection, "SystB=ΤελικόΣύστημα", [](const SettingsType& s) { EXPECT_EQ(s.SystB, "ΤελικόΣύσ" "τ"); }},
        {kImportSection, "ImpNames=1", [](const SettingsType& s) { EXPECT_TRUE(s.ImpNames); }},
        {kImportSection, "ImpNames= +1 ", [](const SettingsType& s) { EXPECT_TRUE(s.ImpNames); }},
        {kImportSection, "Rem=;", [](const SettingsType& s) { EXPECT_EQ(s.Rem, ";"); }},
        {kImportSection, "Rem=", [](const SettingsType& s) { EXPECT_EQ(s.Rem, ""); }},
        {kResultSection, "ExpSep=", [](const SettingsType& s) { EXPECT_EQ(s.ExpSep, " "); }},
        {kResultSection, "ExpSep= ; ", [](const SettingsType& s) { EXPECT_EQ(s.ExpSep, ";"); }},
        {kResultSection, "ExpDec=,", [](const SettingsType& s) { EXPECT_EQ(s.ExpDec, U','); }},
        {kResultSection, "ExpThous=", [](const SettingsType& s) { EXPECT_EQ(s.ExpThous, 0u); }},
        {kResultSection, "ExpDec=,\r\nExpThous=.", [](const SettingsType& s) { EXPECT_EQ(s.ExpThous, U'.'); }},
        {kResultSection, "ExpNoDec=4",
         [](const SettingsType& s) {
             // ExpFormat has no key of its own in the file; loading derives it from ExpNoDec, so 4
             // must also give four zeros after the point.
             EXPECT_EQ(s.ExpNoDec, 4);
             EXPECT_EQ(s.ExpFormat, "#,0.0000");
         }},
        {kResultSection, "ExpNoDec=1", [](const SettingsType& s) { EXPECT_EQ(s.ExpFormat, "#,0.0"); }},
        {kResultSection, "OutZ=1", [](const SettingsType& s) { EXPECT_TRUE(s.OutZ); }},
        {kResultSection, "OutZ=0", [](const SettingsType& s) { EXPECT_FALSE(s.OutZ); }},
    };
    // A new folder for each case keeps one case's file from being read by the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        TempFolder dir;
        WriteIni(dir, "[" + std::string(c.section) + "]\r\n" + c.line + "\r\n");
        ScriptedPrompter p;
        c.check(Loaded(dir, p));
        EXPECT_TRUE(p.shown.empty());
    }
}

// Each key outside its range: named with its value in the one warning (with
// the file's path), its default kept, the keys around it read as written.
TEST(LoadSettings, AKeyOutOfItsRangeIsNamedAndTakesItsDefaultAlone) {
    struct Case {
        const char* section;
        const char* line;
        const char* named;  // how the warning names it
        void (*check)(const SettingsType&);
    };
    // The value is named after trimming, so " -2 " is reported as "ImpNames=-2:". Flags accept 0
    // and 1 alone, not words or 1.0. For the decimals 0 and 5 lie just outside the range, while 1
    // and 4 are read in the test above; 99999999999 does not fit 32 bits and must be refused as
    // written, not wrapped into some other number. Two equal system names are blamed on SystB.
    const Case cases[] = {
        {kImportSection, "ImpNames=yes", "ImpNames=yes:", [](const SettingsType& s) { EXPECT_FALSE(s.ImpNames); }},
        {kImportSection, "ImpNames= -2 ", "ImpNames=-2:", [](const SettingsType& s) { EXPECT_FALSE(s.ImpNames); }},
        {kImportSection, "ImpNames=1.0", "ImpNames=1.0:", [](const SettingsType& s) { EXPECT_FALSE(s.ImpNames); }},
        {kImportSection, "ImpNames=2", "ImpNames=2:", [](const SettingsType& s) { EXPECT_FALSE(s.ImpNames); }},
        {kImportSection, "ImpSep=5", "ImpSep=5:", [](const SettingsType& s) { EXPECT_EQ(s.ImpSep, U' '); }},
        {kImportSection, "ImpSep=-", "ImpSep=-:", [](const SettingsType& s) { EXPECT_EQ(s.ImpSep, U' '); }},
        {kImportSection, "Rem=1", "Rem=1:", [](const SettingsType& s) { EXPECT_EQ(s.Rem, "$"); }},
        {kImportSection, "Rem=.x", "Rem=.x:", [](const SettingsType& s) { EXPECT_EQ(s.Rem, "$"); }},
        {kImportSection, "SystA=", "SystA=:", [](const SettingsType& s) { EXPECT_EQ(s.SystA, "ΣυστA"); }},
        {kImportSection, "SystB= ", "SystB=:", [](const SettingsType& s) { EXPECT_EQ(s.SystB, "ΣυστB"); }},
        {kImportSection, "SystA=Αρχή\r\nSystB=Αρχή", "SystB=Αρχή:",
         [](const SettingsType& s) {
             // SystA stays as written, because the default that SystB falls back to differs from
             // it.
             EXPECT_EQ(s.SystA, "Αρχή");
             EXPECT_EQ(s.SystB, "ΣυστB");
         }},
        {kImportSection, "SystA=ΣυστB\r\nSystB=ΣυστB", "SystB=ΣυστB:",
         [](const SettingsType& s) {
             // Here the default of SystB is the very name SystA was given, so resetting SystB
             // alone would leave the two equal. SystA therefore goes back to its default as well,
             // though the warning names SystB alone.
             EXPECT_EQ(s.SystA, "ΣυστA");
             EXPECT_EQ(s.SystB, "ΣυστB");
         }},
        {kResultSection, "ExpNoDec=99", "ExpNoDec=99:", [](const SettingsType& s) { EXPECT_EQ(s.ExpNoDec, 3); }},
        {kResultSection, "ExpNoDec=5", "ExpNoDec=5:", [](const SettingsType& s) { EXPECT_EQ(s.ExpNoDec, 3); }},
        {kResultSection, "ExpNoDec=0", "ExpNoDec=0:", [](const SettingsType& s) { EXPECT_EQ(s.ExpNoDec, 3); }},
        {kResultSection, "ExpNoDec=-1", "ExpNoDec=-1:", [](const SettingsType& s) { EXPECT_EQ(s.ExpNoDec, 3); }},
        {kResultSection, "ExpNoDec=abc", "ExpNoDec=abc:", [](const SettingsType& s) { EXPECT_EQ(s.ExpNoDec, 3); }},
        {kResultSection, "ExpNoDec=3.5", "ExpNoDec=3.5:", [](const SettingsType& s) { EXPECT_EQ(s.ExpNoDec, 3); }},
        {kResultSection, "ExpNoDec=99999999999", "ExpNoDec=99999999999:",
         [](const SettingsType& s) { EXPECT_EQ(s.ExpFormat, "#,0.000"); }},
        {kResultSection, "OutZ=banana", "OutZ=banana:", [](const SettingsType& s) { EXPECT_FALSE(s.OutZ); }},
        {kResultSection, "OutZ=on", "OutZ=on:", [](const SettingsType& s) { EXPECT_FALSE(s.OutZ); }},
        {kResultSection, "OutZ=-1", "OutZ=-1:", [](const SettingsType& s) { EXPECT_FALSE(s.OutZ); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        TempFolder dir;
        // Good keys of both sections around the bad one; of a key written
        // twice the first counts, so the bad line comes first in its section.
        const bool import = std::string(c.section) == kImportSection;
        // For ImpNames=yes the first section reads ImpNames=yes, Rem=#, ImpNames=1, and the second
        // ExpDec=, and OutZ=1. The good values all differ from the defaults, so a key that was
        // skipped would show.
        WriteIni(dir, std::string("[") + kImportSection + "]\r\n" + (import ? c.line + std::string("\r\n") : "") +
                          "Rem=#\r\nImpNames=1\r\n[" + kResultSection + "]\r\n" +
                          (import ? "" : c.line + std::string("\r\n")) + "ExpDec=,\r\nOutZ=1\r\n");
        ScriptedPrompter p;
        SettingsType s = DefaultSettings();
        const std::vector<std::string> problems = LoadSettings(dir.Path(), s, p);
        ASSERT_EQ(problems.size(), 1u);
        // rfind with position 0 looks at the start alone, so this is a test for a prefix: the
        // problem must begin with the key and value, and the explanation after the colon is left
        // free.
        EXPECT_EQ(problems[0].rfind(c.named, 0), 0u) << problems[0];
        ASSERT_EQ(p.shown.size(), 1u);
        EXPECT_EQ(p.shown[0].text.rfind(kSettingsKeyProblem, 0), 0u);
        // Lines of a message are parted by a bare carriage return, so this finds the problem at
        // the start of a line of its own.
        EXPECT_NE(p.shown[0].text.find("\r" + problems[0]), std::string::npos);
        EXPECT_NE(p.shown[0].text.find((dir / kSettingsFileName).string()), std::string::npos) << p.shown[0].text;
        c.check(s);
        if (import) {
            // Rem is "#" unless the bad line was itself a Rem. In that case the good Rem=# further
            // down is the second of its name and does not count, so Rem=1 leaves "$". ImpNames
            // below and OutZ at the end follow the same reasoning.
            EXPECT_EQ(s.Rem == "#", std::string(c.line).rfind("Rem=", 0) != 0);
            EXPECT_EQ(s.ImpNames, std::string(c.line).rfind("ImpNames=", 0) != 0);
        }
        EXPECT_EQ(s.ExpDec, U',');
        EXPECT_EQ(s.OutZ, std::string(c.line).rfind("OutZ=", 0) != 0);
    }
}

// Three bad keys in two sections give three problems, in the order of the keys in the file, but a
// single message, so the user has one box to close.
TEST(LoadSettings, ProblemsOfSeveralKeysAreNamedTogether) {
    TempFolder dir;
    WriteIni(dir, "[ΑΡΧΕΙΟ ΔΕΔ.]\r\nImpNames=x\r\n[ΑΡΧΕΙΟ ΑΠΟΤΕΛ.]\r\nExpNoDec=99\r\nOutZ=banana\r\n");
    ScriptedPrompter p;
    SettingsType s = DefaultSettings();
    const std::vector<std::string> problems = LoadSettings(dir.Path(), s, p);
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].rfind("ImpNames=x:", 0), 0u);
    EXPECT_EQ(problems[1].rfind("ExpNoDec=99:", 0), 0u);
    EXPECT_EQ(problems[2].rfind("OutZ=banana:", 0), 0u);
    EXPECT_EQ(p.shown.size(), 1u);
    EXPECT_EQ(s, DefaultSettings());
}

// An empty ExpDec is a problem, unlike an empty ExpThous, which means no grouping: a number with
// decimals cannot do without its decimal character.
TEST(LoadSettings, AnEmptyDecimalCharacterFallsBackAlone) {
    TempFolder dir;
    WriteIni(dir,
             "[ΑΡΧΕΙΟ ΔΕΔ.]\r\nRem=#\r\n"
             "[ΑΡΧΕΙΟ ΑΠΟΤΕΛ.]\r\nExpSep=;\r\nExpDec=\r\nExpThous=,\r\nExpNoDec=1\r\nOutZ=1\r\n");
    // Only ExpDec takes its default; the keys after it are read as written.
    SettingsType s = DefaultSettings();
    // Set to something other than the default beforehand, so that the '.' expected below proves
    // the default was put in and the earlier value was not simply kept.
    s.ExpDec = U',';
    ScriptedPrompter p;
    const std::vector<std::string> problems = LoadSettings(dir.Path(), s, p);
    EXPECT_EQ(problems.size(), 1u);
    ASSERT_EQ(p.shown.size(), 1u);
    EXPECT_EQ(p.shown[0].text.rfind(kSettingsKeyProblem, 0), 0u);
    EXPECT_NE(p.shown[0].text.find("\rExpDec=:"), std::string::npos);
    EXPECT_EQ(p.shown[0].icon, IconKind::Warning);
    EXPECT_EQ(s.Rem, "#");
    EXPECT_EQ(s.ExpSep, ";");
    EXPECT_EQ(s.ExpDec, U'.');
    // The comma is accepted because it is compared with the decimal character after its fallback
    // to '.'. Compared with the ',' that s held before loading, it would have been refused as a
    // clash.
    EXPECT_EQ(s.ExpThous, U',');
    EXPECT_EQ(s.ExpNoDec, 1);
    EXPECT_EQ(s.ExpFormat, "#,0.0");
    EXPECT_TRUE(s.OutZ);
}

// A separator may be neither a digit nor a minus sign, since it would melt into the numbers, and
// the three must not collide. In a collision the later of decimal, grouping and field separator
// gives way: with ExpDec=, and ExpThous=, the decimal comma stays and grouping is dropped. The
// field separator is searched whole, so "a.b" fails for the '.' inside it when '.' is the grouping
// character.
TEST(LoadSettings, SeparatorsThatMakeResultsUnreadableTakeTheirDefaultsAlone) {
    struct Case {
        const char* results;  // the result section's keys
        const char* badKey;   // "" when every key is good
        char32_t dec, thous;
        const char* sep;
    } cases[] = {
        {"ExpDec=,\r\nExpThous=.\r\nExpSep=;", "", U',', U'.', ";"},
        {"ExpThous=,", "", U'.', U',', " "},
        {"ExpThous=7", "ExpThous=7", U'.', 0, " "},
        {"ExpDec=5", "ExpDec=5", U'.', 0, " "},
        {"ExpSep=5", "ExpSep=5", U'.', 0, " "},
        {"ExpSep=-", "ExpSep=-", U'.', 0, " "},
        {"ExpDec=,\r\nExpSep=,", "ExpSep=,", U',', 0, " "},
        {"ExpDec=,\r\nExpThous=.\r\nExpSep=a.b", "ExpSep=a.b", U',', U'.', " "},
        {"ExpDec=,\r\nExpThous=,", "ExpThous=,", U',', 0, " "},
        {"ExpDec=.\r\nExpThous=.\r\nOutZ=1", "ExpThous=.", U'.', 0, " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.results);
        TempFolder dir;
        // ExpNoDec=2 is valid but not the default 3, so finding 2 at the end shows that a refused
        // separator did not reset the whole section.
        WriteIni(dir, std::string("[ΑΡΧΕΙΟ ΑΠΟΤΕΛ.]\r\nExpNoDec=2\r\n") + c.results + "\r\n");
        ScriptedPrompter p;
        SettingsType s = DefaultSettings();
        const std::vector<std::string> problems = LoadSettings(dir.Path(), s, p);
        if (*c.badKey == 0) {
            EXPECT_TRUE(problems.empty());
            EXPECT_TRUE(p.shown.empty());
        } else {
            ASSERT_EQ(problems.size(), 1u);
            EXPECT_EQ(problems[0].rfind(std::string(c.badKey) + ":", 0), 0u) << problems[0];
            ASSERT_EQ(p.shown.size(), 1u);
        }
        EXPECT_EQ(s.ExpDec, c.dec);
        EXPECT_EQ(s.ExpThous, c.thous);
        EXPECT_EQ(s.ExpSep, c.sep);
        EXPECT_EQ(s.ExpNoDec, 2) << "the other keys are read as written";
    }
}

// A Settings.ini that is there but cannot be read is not a missing one: the
// warning says so, with the path and the system's reason.
TEST(LoadSettings, AFileThatCannotBeReadWarnsWithItsReasonAndGivesTheDefaults) {
    // make puts something at the path of Settings.ini that exists but cannot be read as a file,
    // and reason is the system's own wording for it. The dangling link matters most: opening it
    // fails just as for a missing file, yet the entry is there, so it must not pass for a first
    // start.
    struct Case {
        const char* what;
        void (*make)(const std::filesystem::path&);
        const char* reason;
    } cases[] = {
        {"a folder", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); }, "Is a directory"},
        {"a link to nothing",
         [](const std::filesystem::path& f) { std::filesystem::create_symlink(f.parent_path() / "gone", f); },
         "No such file or directory"},
        {"no read permission",
         [](const std::filesystem::path& f) {
             // The content is valid and differs from the defaults, so if it were read in spite of
             // the permissions, ExpDec would give it away.
             std::ofstream(f) << "[ΑΡΧΕΙΟ ΑΠΟΤΕΛ.]\r\nExpDec=,\r\n";
             std::filesystem::permissions(f, std::filesystem::perms::none);
         },
         "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        const std::filesystem::path file = dir / kSettingsFileName;
        c.make(file);
        // The folder is exempted from the skip because some standard libraries let an ifstream
        // open a directory and fail at the first read; without the exemption that case could be
        // passed over unnoticed.
        if (std::ifstream(file).is_open() && !std::filesystem::is_directory(file)) continue;  // root reads it anyway
        ScriptedPrompter p;
        SettingsType s = DefaultSettings();
        // A value left over from before the load; the comparison with DefaultSettings below fails
        // if loading returns early without resetting it.
        s.ExpDec = U',';
        std::string reason;
        const std::vector<std::string> problems = LoadSettings(dir.Path(), s, p, &reason);
        EXPECT_EQ(reason, c.reason);
        EXPECT_EQ(p.Texts(), std::vector<std::string>{std::string(kSettingsCannotRead) + "\r" + file.string() + "\r" +
                                                      c.reason});
        // When the file as a whole fails, the returned list holds the full message, not lines
        // beginning with a key as for bad values.
        EXPECT_EQ(problems, p.Texts());
        EXPECT_EQ(s, DefaultSettings());
        // The overload with an error code is needed for the dangling link, where there is no file
        // to change and the throwing form would end the test.
        std::error_code ec;  // TempFolder removes what it can read
        std::filesystem::permissions(file, std::filesystem::perms::owner_all, ec);
    }
}

// Fixes the order of sections and keys, the CRLF line ends and the way special values are written:
// a space separator as a space, no grouping as nothing, flags as 0 or 1. ExpFormat does not
// appear, since it follows from ExpNoDec.
TEST(SaveSettings, WritesBothSectionsInWindows1253) {
    TempFolder dir;
    ScriptedPrompter p;
    EXPECT_TRUE(SaveSettings(dir.Path(), DefaultSettings(), p));
    EXPECT_EQ(DecodeWindows1253(dir.Read(kSettingsFileName)),
              "[ΑΡΧΕΙΟ ΔΕΔ.]\r\n"
              "ImpSep= \r\n"
              "Rem=$\r\n"
              "SystA=ΣυστA\r\n"
              "SystB=ΣυστB\r\n"
              "ImpNames=0\r\n"
              "[ΑΡΧΕΙΟ ΑΠΟΤΕΛ.]\r\n"
              "ExpSep= \r\n"
              "ExpDec=.\r\n"
              "ExpThous=\r\n"
              "ExpNoDec=3\r\n"
              "OutZ=0\r\n");
    // Looks at the raw bytes, because an error shared by the encoder and the decoder would cancel
    // out in the comparison above. The nine bytes are the bracket, six letters, a space and the
    // first letter of the second word.
    EXPECT_EQ(dir.Read(kSettingsFileName).substr(0, 9), "[\xC1\xD1\xD7\xC5\xC9\xCF \xC4");
}

// Ties the file delivered with the program to DefaultSettings byte for byte, so a changed default
// needs a changed file too. If the shipped file cannot be opened, its text is empty and the
// comparison fails.
TEST(SaveSettings, TheShippedSettingsFileHoldsTheDefaults) {
    TempFolder dir;
    ScriptedPrompter p;
    ASSERT_TRUE(SaveSettings(dir.Path(), DefaultSettings(), p));
    std::ifstream shipped(TESSARO_SHIPPED_SETTINGS, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(shipped), {}), dir.Read(kSettingsFileName));
}

// Each field is given a value other than its default, so a key that is not saved or not read back
// makes the comparison fail. The values also have to pass the checks of loading: the separators
// differ from one another and the names are different and short enough not to be cut.
TEST(SaveSettings, RoundTripsThroughTheFile) {
    SettingsType changed = DefaultSettings();
    changed.ImpSep = U';';
    changed.Rem = "#";
    changed.SystA = "Αρχικό";
    changed.SystB = "Τελικό";
    changed.ImpNames = true;
    changed.ExpSep = ";";
    changed.ExpDec = U',';
    changed.ExpThous = U'.';
    changed.ExpNoDec = 4;
    // Must go along with ExpNoDec: loading builds the format for four decimals, and a format left
    // at three would make the round trip unequal.
    changed.ExpFormat = MakeExpFormat(4);
    changed.OutZ = true;
    // The blank separators and "no grouping" come back as themselves.
    for (const SettingsType& s : {changed, DefaultSettings()}) {
        TempFolder dir;
        ScriptedPrompter p;
        ASSERT_TRUE(SaveSettings(dir.Path(), s, p));
        EXPECT_EQ(Loaded(dir, p), s);
        EXPECT_TRUE(p.shown.empty());
    }
}

// Saving edits the file in place. ExpDec is changed on its own line, between the comment and the
// unknown key; the keys that were missing go to the end of their section, and a missing section
// goes to the end of the file.
TEST(SaveSettings, LeavesOtherKeysAndSectionsAlone) {
    TempFolder dir;
    WriteIni(dir,
             "[Παράθυρα]\r\nLeft=10\r\n"
             "[ΑΡΧΕΙΟ ΑΠΟΤΕΛ.]\r\n; σχόλιο\r\nExpDec=,\r\nExtra=keep\r\n");
    SettingsType s = DefaultSettings();
    ScriptedPrompter p;
    ASSERT_TRUE(SaveSettings(dir.Path(), s, p));
    EXPECT_EQ(DecodeWindows1253(dir.Read(kSettingsFileName)),
              "[Παράθυρα]\r\nLeft=10\r\n"
              "[ΑΡΧΕΙΟ ΑΠΟΤΕΛ.]\r\n; σχόλιο\r\nExpDec=.\r\nExtra=keep\r\n"
              "ExpSep= \r\nExpThous=\r\nExpNoDec=3\r\nOutZ=0\r\n"
              "[ΑΡΧΕΙΟ ΔΕΔ.]\r\n"
              "ImpSep= \r\nRem=$\r\nSystA=ΣυστA\r\nSystB=ΣυστB\r\nImpNames=0\r\n");
}

// The "folder" is an ordinary file, so nothing can be created below it, whatever the rights of the
// user running the test. Failure must be returned as well as shown, and the file in the way must
// keep its content.
TEST(SaveSettings, AFolderThatCannotBeWrittenIsReported) {
    TempFolder dir;
    dir.Write("file", "x");
    ScriptedPrompter p;
    EXPECT_FALSE(SaveSettings(dir / "file", DefaultSettings(), p));
    ASSERT_EQ(p.shown.size(), 1u);
    EXPECT_EQ(p.shown[0].icon, IconKind::Error);
    EXPECT_EQ(p.shown[0].text, "Δεν ήταν δυνατή η αποθήκευση των ρυθμίσεων στο αρχείο:\r" +
                                   (dir / "file" / kSettingsFileName).string() + "\rNot a directory");
    EXPECT_EQ(dir.Read("file"), "x");
}

}  // namespace
}  // namespace tessaro
