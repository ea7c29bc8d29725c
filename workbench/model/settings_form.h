// The settings window without widgets: the values of its controls, Dial
// (settings into the controls), Update (controls into the settings, with the
// check that the decimal and grouping characters differ) and its buttons.
#pragma once

#include "core/prompter.h"
#include "data/settings/settings.h"
#include "data/settings/settings_location.h"

#include <array>
#include <filesystem>
#include <string>

namespace tessaro {

inline constexpr int kSettingsWindowId = 1004;
inline constexpr const char* kSettingsWindowTitle = "Ρυθμίσεις Προγράμματος";
// Tab help topics: 1005 + the page index.
inline constexpr int kSettingsHelpTopicBase = 1005;
inline constexpr const char* kEmptyTextPrompt = "<κενό>";
// The labels of the point file page's text boxes.
inline constexpr const char* kImpSepLabel = "Διαχωριστικός Χαρακτήρας:";
inline constexpr const char* kRemLabel = "Λέξη-Ορισμός για Σχόλια:";
inline constexpr const char* kSystALabel = "Λεξη-Ορισμός για Αρχικό Σύστημα:";
inline constexpr const char* kSystBLabel = "Λέξη-Ορισμός για Τελικό Σύστημα:";

// The entries of ComboDec and ComboThous.
inline const std::array<std::string, 2> kDecimalEntries{"Κόμμα", "Τελεία"};
inline const std::array<std::string, 3> kGroupingEntries{"Κανείς", "Τελεία", "Κόμμα"};
inline constexpr int kNoChoice = -1;

struct SettingsControls {
    std::string EditN1;   // ImpSep
    std::string EditN2;   // Rem
    std::string EditN3;   // SystA
    std::string EditN4;   // SystB
    bool CheckImpNames = false;
    std::string EditN5;   // ExpSep
    int ComboDec = kNoChoice;    // index into kDecimalEntries
    int ComboThous = kNoChoice;  // index into kGroupingEntries
    int DecimNum = 3;            // the window's box holds 1..4
    bool CheckBOutZ = false;
};

// Settings into the controls. A decimal character other than ',' and '.'
// leaves ComboDec's choice as it was.
void Dial(const SettingsType& settings, SettingsControls& controls);

// Controls into the settings. When both lists name the same character, or a
// text box holds what the settings file may not (a separator that is a digit
// or a sign, a comment mark starting with one, an empty or twice-used system
// keyword), an error box says so and nothing changes; false then.
bool Update(const SettingsControls& controls, SettingsType& settings, Prompter& prompter);

// The four buttons.
// "Επαναφορά Default": the file read again, then shown.
void LoadSetClick(const SettingsFolders& folders, SettingsType& settings, SettingsControls& controls,
                  Prompter& prompter);
// "Αποθήκευση ως Default": Update, then the settings in force saved (the
// unchanged ones when the check failed). False when the file was not written.
bool SaveSetClick(const SettingsFolders& folders, const SettingsControls& controls,
                  SettingsType& settings, Prompter& prompter);
// "Εφαρμογή": Update.
void ApplyClick(const SettingsControls& controls, SettingsType& settings, Prompter& prompter);
// "OK": Update; the window closes whatever Update found. Returns true (close).
bool OKClick(const SettingsControls& controls, SettingsType& settings, Prompter& prompter);

}  // namespace tessaro
