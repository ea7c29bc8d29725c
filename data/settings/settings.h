// The user settings that shape the point files read and the result files
// written, and their store, Settings.ini in the program folder.
#pragma once

#include "core/prompter.h"

#include <cstdint>
#include <filesystem>
#include <string>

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

// More decimals than an 80-bit value carries mean nothing; a hand-edited
// file asking for more gets this many.
inline constexpr std::int32_t kMaxExportDecimals = 18;

// "#,0." followed by `decimals` zeros (none for 0 or less).
std::string MakeExpFormat(std::int32_t decimals);

// The settings a missing file gives.
SettingsType DefaultSettings();

std::filesystem::path SettingsPath(const std::filesystem::path& programFolder);

inline constexpr char kSettingsReadProblem[] =
    "Προβλημα στην αναγνωση των ρυθμίσεων απο το αρχείο Settings.Ini\rΠιθανόν δεν υπάρχει ή έχει αλλοιωθεί";

class IniFile;

// The settings keys of an INI file into `settings`, as LoadSettings takes
// them; false when an empty ExpDec stopped the reading.
bool ReadSettings(const IniFile& ini, SettingsType& settings);

// Every settings key into `ini`, other keys and sections left alone.
void WriteSettings(const SettingsType& settings, IniFile& ini);

// Reads Settings.ini of `programFolder` into `settings`. A missing file gives
// every default. An ExpDec key that is present but empty stops the reading
// with a warning: the keys before it are taken, the later fields keep the
// values they had (their defaults when the record had never been loaded).
// A file that exists but cannot be read gets the same warning and the
// defaults.
void LoadSettings(const std::filesystem::path& programFolder, SettingsType& settings, Prompter& prompter);

// Writes `settings` into Settings.ini of `programFolder`, leaving every other
// key and section of the file alone. A file or folder that cannot be written
// is reported (path and the system's reason) and false returned.
bool SaveSettings(const std::filesystem::path& programFolder, const SettingsType& settings, Prompter& prompter);

}  // namespace tessaro
