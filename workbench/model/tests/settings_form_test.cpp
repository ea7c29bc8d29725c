/*
 * Exercises the model behind the settings window without a real window. Dial copies a settings
 * record into the controls, Update checks the controls and copies them back, and the OK, Apply,
 * Save and Restore handlers build on these two. The tests dial first, so that the controls they
 * leave alone hold valid values, and then change a few. Messages land in the scripted prompter,
 * whose list of shown boxes is then examined. A refused check must leave the whole settings record
 * as it was.
 */
#include "core/testing/scripted_prompter.h"
#include "data/testing/printers.h"
#include "data/testing/temp_folder.h"
#include "workbench/model/settings_form.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using testing::ScriptedPrompter;
using testing::TempFolder;

// Positions in the two lists, which are not ordered alike: the point is 1 in both, but the comma
// is 0 for decimals and 2 for grouping, where 0 stands for no grouping. Mixing the two sets up
// compiles, since both are plain int.
constexpr int kComma = 0, kPoint = 1;
constexpr int kNoGrouping = 0, kGroupPoint = 1, kGroupComma = 2;

TEST(SettingsForm, DialShowsTheSettingsInTheControls) {
    SettingsType s = DefaultSettings();
    SettingsControls c;
    Dial(s, c);
    EXPECT_EQ(c.EditN1, " ");
    EXPECT_EQ(c.EditN2, "$");
    EXPECT_EQ(c.EditN3, "ΣυστA");
    EXPECT_EQ(c.EditN4, "ΣυστB");
    EXPECT_FALSE(c.CheckImpNames);
    EXPECT_EQ(c.EditN5, " ");
    EXPECT_EQ(c.ComboDec, kPoint);
    EXPECT_EQ(c.ComboThous, kNoGrouping);
    EXPECT_EQ(c.DecimNum, 3);
    EXPECT_FALSE(c.CheckBOutZ);

    struct Case {
        char32_t dec, thous;
        int comboDec, comboThous;
    };
    // The rows share s and c, so their order matters: the third expects kPoint because the second
    // left the decimal list there. Straight after the first row it would be kComma.
    const Case cases[] = {
        {U',', U'.', kComma, kGroupPoint},
        {U'.', U',', kPoint, kGroupComma},
        // Another decimal character leaves the list as it was; any other
        // grouping character shows as the point.
        {U'x', U'\'', kPoint, kGroupPoint},
    };
    for (const auto& k : cases) {
        s.ExpDec = k.dec;
        s.ExpThous = k.thous;
        Dial(s, c);
        EXPECT_EQ(c.ComboDec, k.comboDec);
        EXPECT_EQ(c.ComboThous, k.comboThous);
    }
}

TEST(SettingsForm, UpdateTakesTheControlsIntoTheSettings) {
    SettingsType s = DefaultSettings();
    SettingsControls c;
    Dial(s, c);
    c.EditN1 = "  ;x ";
    c.EditN2 = " # ";
    c.EditN3 = "ΑρχικόΣύστημα";  // 13 characters
    c.EditN4 = "Τελ";
    c.CheckImpNames = true;
    c.EditN5 = "   ";
    c.ComboDec = kComma;
    c.ComboThous = kGroupPoint;
    c.DecimNum = 4;
    c.CheckBOutZ = true;
    ScriptedPrompter p;
    EXPECT_TRUE(Update(c, s, p));
    EXPECT_TRUE(p.shown.empty());
    // The import separator is the first character that is not blank, so "  ;x " gives ';'. The
    // remark text below it keeps its blanks.
    EXPECT_EQ(s.ImpSep, U';');
    EXPECT_EQ(s.Rem, " # ");
    // Cut to 10 characters, not bytes: these Greek letters take two bytes each in UTF-8, so a cut
    // by bytes would leave only five of them.
    EXPECT_EQ(s.SystA, "ΑρχικόΣύσ" "τ");
    EXPECT_EQ(s.SystB, "Τελ");
    EXPECT_TRUE(s.ImpNames);
    // Three blanks in the box are stored as one.
    EXPECT_EQ(s.ExpSep, " ");
    EXPECT_EQ(s.ExpDec, U',');
    EXPECT_EQ(s.ExpThous, U'.');
    EXPECT_EQ(s.ExpNoDec, 4);
    // Derived from the other choices: DecimNum 4 gives the four zeros. The comma and point inside
    // the pattern stay as they are, although the chosen characters are the other way round.
    EXPECT_EQ(s.ExpFormat, "#,0.0000");
    EXPECT_TRUE(s.OutZ);

    // An empty box falls back to the blank as separator instead of being refused.
    c.EditN1 = "";
    c.ComboDec = kNoChoice;
    c.ComboThous = kNoChoice;
    EXPECT_TRUE(Update(c, s, p));
    EXPECT_EQ(s.ImpSep, U' ');
    EXPECT_EQ(s.ExpDec, U',');   // nothing chosen: unchanged
    EXPECT_EQ(s.ExpThous, U'.');  // nothing chosen: the point
}

TEST(SettingsForm, TheSameCharacterForDecimalsAndGroupingChangesNothing) {
    struct Case {
        int dec, thous;
        const char* word;
    };
    const Case cases[] = {{kPoint, kGroupPoint, "η τελεία"}, {kComma, kGroupComma, "το κόμμα"}};
    for (const auto& k : cases) {
        const SettingsType before = DefaultSettings();
        SettingsType s = before;
        SettingsControls c;
        Dial(s, c);
        // A valid change next to the clashing pair: if Update stored the boxes one by one before
        // the check, the remark would differ from before.
        c.EditN2 = "#";
        c.ComboDec = k.dec;
        c.ComboThous = k.thous;
        ScriptedPrompter p;
        EXPECT_TRUE(OKClick(c, s, p));  // the window closes all the same
        EXPECT_EQ(s, before);
        ASSERT_EQ(p.shown.size(), 1u);
        EXPECT_EQ(p.shown[0].text, std::string("Εχει επιλεγεί ") + k.word +
                                       " σαν διαχωριστικό ΚΑΙ για τις χιλιάδες ΚΑΙ για τους δεκαδικούς\r"
                                       "Αλλάξτε μια απο τις δύο επιλογές");
        EXPECT_EQ(p.shown[0].icon, IconKind::Error);
        EXPECT_EQ(p.shown[0].buttons, ButtonSet::Ok);
        // Apply runs the same check again, so a second message joins the first and the record
        // still does not change.
        ApplyClick(c, s, p);
        EXPECT_EQ(s, before);
        EXPECT_EQ(p.shown.size(), 2u);
    }
}

// The window takes nothing the settings file may not hold: a saved file
// must read back without a warning.
TEST(SettingsForm, TextBoxesOutOfTheirRangeChangeNothing) {
    struct Case {
        const char* n1;
        const char* n2;
        const char* n3;
        const char* n4;
        const char* label;
    } cases[] = {
        {" 7 ", "$", "ΣυστA", "ΣυστB", kImpSepLabel},
        {"-", "$", "ΣυστA", "ΣυστB", kImpSepLabel},
        {";", "1", "ΣυστA", "ΣυστB", kRemLabel},
        {";", ",x", "ΣυστA", "ΣυστB", kRemLabel},
        {";", "$", "", "ΣυστB", kSystALabel},
        {";", "$", "ΣυστA", "", kSystBLabel},
        {";", "$", "ΑρχικόΣύστημα", "ΑρχικόΣύστ", kSystBLabel},  // the same once cut to 10
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.label);
        const SettingsType before = DefaultSettings();
        SettingsType s = before;
        SettingsControls c;
        Dial(s, c);
        c.EditN1 = k.n1;
        c.EditN2 = k.n2;
        c.EditN3 = k.n3;
        c.EditN4 = k.n4;
        // Valid in itself and different from the default 3, so the comparison with before also
        // shows that no good value is stored when another box is refused.
        c.DecimNum = 1;
        ScriptedPrompter p;
        EXPECT_FALSE(Update(c, s, p));
        EXPECT_EQ(s, before);
        ASSERT_EQ(p.shown.size(), 1u);
        // rfind with start position 0 can match only at the beginning, so this tests that the
        // message opens with the label of the offending box.
        EXPECT_EQ(p.shown[0].text.rfind(std::string(k.label) + " ", 0), 0u) << p.shown[0].text;
        EXPECT_EQ(p.shown[0].icon, IconKind::Error);
    }
}

TEST(SettingsForm, RestoringFromAFileWithAKeyOutOfRangeNamesItAndShowsTheDefault) {
    TempFolder dir;
    dir.Write(kSettingsFileName, "[\xC1\xD1\xD7\xC5\xC9\xCF \xC1\xD0\xCF\xD4\xC5\xCB.]\r\nExpNoDec=99\r\nOutZ=1\r\n");
    SettingsType s = DefaultSettings();
    // Differs from both the file's 99 and the default 3, so the 3 expected below can only be the
    // default, not a value kept from before the load.
    s.ExpNoDec = 2;
    SettingsControls c;
    Dial(s, c);
    ScriptedPrompter p;
    LoadSetClick(dir.Path(), s, c, p);
    ASSERT_EQ(p.shown.size(), 1u);
    EXPECT_NE(p.shown[0].text.find("\rExpNoDec=99: "), std::string::npos) << p.shown[0].text;
    EXPECT_NE(p.shown[0].text.find((dir / kSettingsFileName).string()), std::string::npos) << p.shown[0].text;
    EXPECT_EQ(c.DecimNum, 3);
    EXPECT_TRUE(c.CheckBOutZ) << "the key after it is read as written";
}

TEST(SettingsForm, SaveAndRestoreGoThroughTheFile) {
    TempFolder dir;
    ScriptedPrompter p;
    SettingsType s = DefaultSettings();
    SettingsControls c;
    Dial(s, c);
    c.EditN1 = ";";
    c.ComboThous = kGroupComma;
    EXPECT_TRUE(SaveSetClick(dir.Path(), c, s, p));
    EXPECT_EQ(s.ImpSep, U';');

    // Changes applied but not saved are gone after "Επαναφορά Default".
    c.EditN1 = "~";
    // Restoring must bring this back to 3, the value that was in force when the file was saved.
    c.DecimNum = 1;
    ApplyClick(c, s, p);
    EXPECT_EQ(s.ImpSep, U'~');
    LoadSetClick(dir.Path(), s, c, p);
    EXPECT_EQ(s.ImpSep, U';');
    EXPECT_EQ(s.ExpThous, U',');
    EXPECT_EQ(s.ExpNoDec, 3);
    EXPECT_EQ(c.EditN1, ";");
    EXPECT_EQ(c.DecimNum, 3);
    EXPECT_TRUE(p.shown.empty());

    // A failed check saves the settings in force, unchanged.
    c.ComboDec = kComma;
    // The restore left grouping on the comma, so the comma for decimals clashes with it and the
    // check fails. The "#" must then reach neither the record nor the file.
    c.EditN2 = "#";
    EXPECT_TRUE(SaveSetClick(dir.Path(), c, s, p));
    // Read into a fresh record, so the values come from the file. The single message counted below
    // is the clash; loading adds none.
    SettingsType back;
    LoadSettings(dir.Path(), back, p);
    EXPECT_EQ(back.Rem, "$");
    EXPECT_EQ(p.shown.size(), 1u);
}

}  // namespace
}  // namespace tessaro
