// The user settings that shape the point files read and the result files
// written, and their store, Settings.ini in the program folder.
#pragma once

#include "core/prompter.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tessaro {

struct SettingsType {
    char32_t ImpSep = 0;     // field separator of point files; a blank means runs of blanks
    std::string Rem;         // comment mark of point files
    std::string SystA;       // keyword of the initial-system line, at most 10 characters
    std::string SystB;       // keyword of the final-system line, at most 10 characters
    bool ImpNames = false;   // the first column of a point file holds the names
    std::string ExpSep;      // separator written between the fields of a result file
    char32_t ExpDec = 0;     // decimal character of result files
    char32_t ExpThous = 0;   // grouping character of result files; 0: no grouping
    std::int32_t ExpNoDec = 0;  // decimals of result files
    std::string ExpFormat;   // "#,0." and ExpNoDec zeros
    bool OutZ = false;       // write the heights into result files

    friend bool operator==(const SettingsType&, const SettingsType&) = default;
};

inline constexpr char kSettingsFileName[] = "Settings.ini";
inline constexpr char kImportSection[] = "ΑΡΧΕΙΟ ΔΕΔ.";
inline constexpr char kResultSection[] = "ΑΡΧΕΙΟ ΑΠΟΤΕΛ.";

// Keywords are cut to this many characters.
inline constexpr std::size_t kKeywordLength = 10;

// More decimals than an 80-bit value carries mean nothing; no format asks
// for more.
inline constexpr std::int32_t kMaxExportDecimals = 18;

// ExpNoDec of a settings file: the settings window's range (a tenth of a
// millimetre at most); a hand-edited file is held to it.
inline constexpr std::int32_t kMinSettingsDecimals = 1;
inline constexpr std::int32_t kMaxSettingsDecimals = 4;

// "#,0." followed by `decimals` zeros (none for 0 or less).
std::string MakeExpFormat(std::int32_t decimals);

// Why a value cannot be used for ImpSep, for Rem, for SystA (no
// `initialKeyword`) or SystB (with SystA as `initialKeyword`); nullptr when
// it can. The settings file and the settings window hold to the same.
const char* ImpSepProblem(char32_t separator);
const char* RemProblem(const std::string& rem);
const char* KeywordProblem(const std::string& keyword, const std::string* initialKeyword);

// The settings a missing file gives.
SettingsType DefaultSettings();

std::filesystem::path SettingsPath(const std::filesystem::path& programFolder);

// The warning when Settings.ini exists but cannot be read (a folder of that
// name, no permission); the path and the system's reason follow.
inline constexpr char kSettingsCannotRead[] =
    "Δεν ήταν δυνατή η ανάγνωση των ρυθμίσεων· ισχύουν οι προεπιλογές. Το αρχείο:";

// The warning when keys of the file could not be used; each key's problem
// follows on a line of its own.
inline constexpr char kSettingsKeyProblem[] =
    "Προβλημα στις ρυθμίσεις του αρχείου Settings.Ini· ισχύουν οι προεπιλογές για:";

class IniFile;

// The settings keys of an INI file into `settings`. A key whose value is out
// of its range takes its default, and its problem ("Key=value: why") goes to
// `problems`; every other key is read as written. Out of range: a flag
// (ImpNames, OutZ) other than 1 or 0; ExpNoDec not a whole number from
// kMinSettingsDecimals to kMaxSettingsDecimals; an ImpSep that is a digit or a
// sign; a Rem starting with a digit, a sign, '.' or ','; an empty SystA or
// SystB, or SystB the same as SystA; and what would make result files
// unreadable: a decimal character other than '.' or ',', an empty one, a
// grouping character other than none, '.' or ',' or the same as the decimal
// one, a field separator holding a digit, a sign or one of those two
// characters. False when there was a problem.
bool ReadSettings(const IniFile& ini, SettingsType& settings, std::vector<std::string>* problems = nullptr);

// Every settings key into `ini`, other keys and sections left alone.
void WriteSettings(const SettingsType& settings, IniFile& ini);

// Reads Settings.ini of `programFolder` into `settings`. A missing file gives
// every default. Keys that ReadSettings refuses take their defaults and are
// named in one warning, with the file's path. A file that exists but cannot
// be read (a folder of that name, no permission) is warned of with its path
// and the system's reason, which also goes to `unreadable`, and gives the
// defaults. Returns the problems (none: the file was used as written).
std::vector<std::string> LoadSettings(const std::filesystem::path& programFolder, SettingsType& settings,
                                      Prompter& prompter, std::string* unreadable = nullptr);

// Writes `settings` into Settings.ini of `programFolder`, leaving every other
// key and section of the file alone. A file or folder that cannot be written
// is reported (path and the system's reason) and false returned.
bool SaveSettings(const std::filesystem::path& programFolder, const SettingsType& settings, Prompter& prompter);

}  // namespace tessaro
