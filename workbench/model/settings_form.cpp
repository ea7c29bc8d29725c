/*
 * Moves the program's settings into plain control values and back, and runs the window's four
 * buttons on that pair. Update is the guarded direction: its checks come first and stop at the
 * first failure with one error box, and only then are the settings written, so a refused change
 * leaves them whole. The buttons that drop Update's result carry on with the settings in force,
 * since the user has already seen the message.
 */
#include "workbench/model/settings_form.h"

#include "data/settings/ini_file.h"
#include "data/text/utf8.h"

#include <algorithm>
#include <cmath>

namespace tessaro {

namespace {

// The two lists order their entries differently: the comma is 0 here but 2 for grouping, while the
// point is 1 in both. The indexes can't be compared with each other directly.
constexpr int kComma = 0, kPoint = 1;                       // ComboDec
constexpr int kNoGrouping = 0, kGroupPoint = 1, kGroupComma = 2;  // ComboThous

std::string BlankIfEmpty(std::string text) { return text.empty() ? std::string(" ") : text; }

}  // namespace

void Dial(const SettingsType& s, SettingsControls& c) {
    c.EditN1 = s.ImpSep == 0 ? std::string() : utf8::FromCodePoint(s.ImpSep);
    c.EditN2 = s.Rem;
    c.EditN3 = s.SystA;
    c.EditN4 = s.SystB;
    c.CheckImpNames = s.ImpNames;
    c.EditN5 = s.ExpSep;
    if (s.ExpDec == U',') c.ComboDec = kComma;
    else if (s.ExpDec == U'.') c.ComboDec = kPoint;
    c.ComboThous = s.ExpThous == 0 ? kNoGrouping : s.ExpThous == U',' ? kGroupComma : kGroupPoint;
    c.DecimNum = s.ExpNoDec;
    c.CheckBOutZ = s.OutZ;
}

bool Update(const SettingsControls& c, SettingsType& s, Prompter& prompter) {
    // An emptied separator box means a blank: "" becomes " " and is checked and stored as such.
    const std::string s1 = BlankIfEmpty(TrimBlanks(c.EditN1));
    const std::string s5 = BlankIfEmpty(TrimBlanks(c.EditN5));

    const char* word = nullptr;
    if (c.ComboDec == kPoint && c.ComboThous == kGroupPoint) word = "η τελεία";
    if (c.ComboDec == kComma && c.ComboThous == kGroupComma) word = "το κόμμα";
    if (word != nullptr) {
        prompter.ShowMessage(std::string("Εχει επιλεγεί ") + word +
                                 " σαν διαχωριστικό ΚΑΙ για τις χιλιάδες ΚΑΙ για τους δεκαδικούς" + "\r" +
                                 "Αλλάξτε μια απο τις δύο επιλογές",
                             IconKind::Error, ButtonSet::Ok);
        return false;
    }

    // What the settings file may not hold the window does not take either,
    // so that a saved file reads back without a warning.
    const std::string systA = utf8::Prefix(c.EditN3, kKeywordLength);
    // Both keywords are cut before the checks, so the text compared for a repeat is the text
    // stored.
    const std::string systB = utf8::Prefix(c.EditN4, kKeywordLength);
    const char* label = nullptr;
    const char* why = nullptr;
    // Each test runs only if those before it gave null, so the box names the first problem found
    // and label always belongs to why.
    if ((why = ImpSepProblem(utf8::First(s1))) != nullptr) label = kImpSepLabel;
    else if ((why = RemProblem(c.EditN2)) != nullptr) label = kRemLabel;
    else if ((why = KeywordProblem(systA, nullptr)) != nullptr) label = kSystALabel;
    else if ((why = KeywordProblem(systB, &systA)) != nullptr) label = kSystBLabel;
    if (why != nullptr) {
        prompter.ShowMessage(std::string(label) + " " + why, IconKind::Error, ButtonSet::Ok);
        return false;
    }

    s.ImpSep = utf8::First(s1);
    s.Rem = c.EditN2;
    s.SystA = systA;
    s.SystB = systB;
    s.ImpNames = c.CheckImpNames;
    s.ExpSep = s5;
    // Clamped first, because ExpFormat is built from the stored count and the two must agree.
    s.ExpNoDec = std::clamp(c.DecimNum, kMinSettingsDecimals, kMaxSettingsDecimals);
    s.ExpFormat = MakeExpFormat(s.ExpNoDec);
    s.OutZ = c.CheckBOutZ;
    // With kNoChoice neither branch runs and the stored decimal character survives. This pairs
    // with Dial, which leaves the list alone for a character it can't offer.
    if (c.ComboDec == kComma) s.ExpDec = U',';
    else if (c.ComboDec == kPoint) s.ExpDec = U'.';
    s.ExpThous = c.ComboThous == kNoGrouping ? 0 : c.ComboThous == kGroupComma ? U',' : U'.';
    return true;
}

void LoadSetClick(const SettingsFolders& folders, SettingsType& settings, SettingsControls& controls,
                  Prompter& prompter) {
    LoadSettings(folders, settings, prompter);
    Dial(settings, controls);
}

bool SaveSetClick(const SettingsFolders& folders, const SettingsControls& controls,
                  SettingsType& settings, Prompter& prompter) {
    Update(controls, settings, prompter);
    return SaveSettings(folders, settings, prompter);
}

void ApplyClick(const SettingsControls& controls, SettingsType& settings, Prompter& prompter) {
    Update(controls, settings, prompter);
}

bool OKClick(const SettingsControls& controls, SettingsType& settings, Prompter& prompter) {
    Update(controls, settings, prompter);
    return true;
}

}  // namespace tessaro
