/*
 * Reads the settings from the INI file, checks them and writes them back. ReadInto does the
 * checking: a bad key takes its default and adds a text to a list, so the caller gets complete
 * settings whatever the file holds. LoadSettings shows that list to the user in one message, and
 * SaveSettings merges the keys into the file as it stands on disk. The order of checks in ReadInto
 * matters, because later keys are compared with earlier ones already settled.
 */
#include "data/settings/settings.h"

#include "data/settings/ini_file.h"
#include "data/system/path_text.h"
#include "data/text/utf8.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

namespace tessaro {

namespace {

// A decimal integer with an optional sign, nothing else.
std::optional<std::int32_t> ReadInteger(const std::string& text) {
    std::string_view s = text;
    // from_chars takes a minus but no plus, so the plus is removed first.
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    std::int32_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The end must be reached, so "3x" is refused, as is a number too large for 32 bits.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// A flag key: 1 or 0; anything else is named and the default kept.
bool FlagKey(const IniFile& ini, const char* section, const char* key, bool fallback,
             std::vector<std::string>& problems) {
    const auto v = ini.Value(section, key);
    // A missing key is no problem and takes the default silently; a key written with a bad value
    // is reported.
    if (!v) return fallback;
    const auto n = ReadInteger(*v);
    if (n && (*n == 0 || *n == 1)) return *n == 1;
    problems.push_back(std::string(key) + "=" + *v + ": η τιμή είναι 1 ή 0");
    return fallback;
}

bool IsDigitOrSign(char32_t c) { return (c >= U'0' && c <= U'9') || c == U'+' || c == U'-'; }

// First character of a separator value; empty gives a blank.
char32_t SeparatorChar(const std::string& value) { return value.empty() ? U' ' : utf8::First(value); }

// 0 stands for "no character", as ExpThous has it by default, and is written as an empty value.
std::string CharText(char32_t c) { return c == 0 ? std::string() : utf8::FromCodePoint(c); }

// These values replace bad keys and serve when the file cannot be read. The fallback texts in
// ReadInto repeat several of them for missing keys, so a default has to change in both places.
SettingsType DefaultOfEveryKey() {
    SettingsType s;
    s.ImpSep = U' ';
    s.Rem = "$";
    s.SystA = "ΣυστA";
    s.SystB = "ΣυστB";
    s.ImpNames = false;
    s.ExpSep = " ";
    s.ExpDec = U'.';
    s.ExpThous = 0;
    s.ExpNoDec = 3;
    s.ExpFormat = MakeExpFormat(3);
    s.OutZ = false;
    return s;
}

std::string Quoted(const char* key, const std::string& value) { return std::string(key) + "=" + value; }

bool IsMark(char32_t c) { return c == U'.' || c == U','; }

// Every key is held to its range, the one the settings window enforces (the
// separators must leave the result file's numbers readable, ExpNoDec is the
// window's 1..4, the flags are 1 or 0, SystA and SystB differ); a
// hand-edited file is held to the same. A bad key takes its default and is
// named in `problems`; the others are read as written.
void ReadInto(const IniFile& ini, SettingsType& s, std::vector<std::string>& problems) {
    const SettingsType d = DefaultOfEveryKey();
    const std::string impSep = ini.ReadString(kImportSection, "ImpSep", " ");
    // Values arrive trimmed, so a blank saved as "ImpSep= " reads as empty; SeparatorChar turns
    // that back into the blank.
    s.ImpSep = SeparatorChar(impSep);
    if (const char* why = ImpSepProblem(s.ImpSep)) {
        problems.push_back(Quoted("ImpSep", impSep) + ": " + why);
        s.ImpSep = d.ImpSep;
    }
    s.Rem = ini.ReadString(kImportSection, "Rem", "$");
    if (const char* why = RemProblem(s.Rem)) {
        problems.push_back(Quoted("Rem", s.Rem) + ": " + why);
        s.Rem = d.Rem;
    }
    // The cut comes before the check, so the word judged is the word used, and two keywords that
    // differ only beyond kKeywordLength count as the same.
    s.SystA = utf8::Prefix(ini.ReadString(kImportSection, "SystA", "ΣυστA"), kKeywordLength);
    // SystB is not read yet, so there is nothing to compare with; the check for equal words
    // follows at SystB.
    if (const char* why = KeywordProblem(s.SystA, nullptr)) {
        problems.push_back(Quoted("SystA", s.SystA) + ": " + why);
        s.SystA = d.SystA;
    }
    const std::string systB = ini.ReadString(kImportSection, "SystB", "ΣυστB");
    s.SystB = utf8::Prefix(systB, kKeywordLength);
    if (const char* why = KeywordProblem(s.SystB, &s.SystA)) {
        problems.push_back(Quoted("SystB", systB) + ": " + why);
        s.SystB = d.SystB;
        // The default of SystB may itself equal the word in SystA: with SystA=ΣυστB and an empty
        // SystB, SystB becomes "ΣυστB" and SystA has to go back to "ΣυστA" to keep the two apart.
        if (s.SystA == s.SystB) s.SystA = d.SystA;
    }
    s.ImpNames = FlagKey(ini, kImportSection, "ImpNames", d.ImpNames, problems);

    const std::string dec = ini.ReadString(kResultSection, "ExpDec", ".");
    // A missing key has already become "." through the fallback; an empty text here means that the
    // key is written without a value.
    if (dec.empty()) {
        problems.push_back(Quoted("ExpDec", dec) + ": δεν έχει οριστεί δεκαδικός χαρακτήρας");
        s.ExpDec = d.ExpDec;
    } else if (!IsMark(utf8::First(dec))) {
        problems.push_back(Quoted("ExpDec", dec) + ": ο δεκαδικός χαρακτήρας είναι τελεία ή κόμμα");
        s.ExpDec = d.ExpDec;
    } else {
        // Just the first character counts; the rest of the value is ignored.
        s.ExpDec = utf8::First(dec);
    }
    const std::string thous = ini.ReadString(kResultSection, "ExpThous", "");
    s.ExpThous = utf8::First(thous);
    // ExpDec is settled by now, possibly by its default: ExpDec=; with ExpThous=. gives the
    // decimal character ".", so ExpThous clashes with it, is reported as well and falls back to no
    // grouping.
    if (s.ExpThous != 0 && !IsMark(s.ExpThous)) {
        problems.push_back(Quoted("ExpThous", thous) + ": ο χαρακτήρας ομαδοποίησης είναι τελεία, κόμμα ή κανένας");
        s.ExpThous = d.ExpThous;
    } else if (s.ExpThous == s.ExpDec) {
        problems.push_back(Quoted("ExpThous", thous) +
                           ": ο ίδιος χαρακτήρας για τις χιλιάδες και για τους δεκαδικούς");
        s.ExpThous = d.ExpThous;
    }
    const std::string sep = ini.ReadString(kResultSection, "ExpSep", " ");
    s.ExpSep = sep.empty() ? " " : sep;
    for (char32_t c : utf8::ToU32(s.ExpSep)) {
        // Every character of the separator is tested, against the final ExpDec and ExpThous. ","
        // passes with the defaults but not when it is the decimal character. ExpThous 0 means no
        // grouping and must not match anything.
        if (IsDigitOrSign(c) || c == s.ExpDec || (c != 0 && c == s.ExpThous)) {
            problems.push_back(Quoted("ExpSep", sep) +
                               ": ο διαχωριστικός χαρακτήρας δεν μπορεί να είναι ψηφίο, πρόσημο ή ο χαρακτήρας των "
                               "δεκαδικών ή των χιλιάδων");
            s.ExpSep = d.ExpSep;
            // One report per key is enough, and the default blank needs no further test.
            break;
        }
    }
    // Set beforehand, so a missing key and a bad value both end with the default, but only the bad
    // value is reported.
    s.ExpNoDec = d.ExpNoDec;
    if (const auto v = ini.Value(kResultSection, "ExpNoDec")) {
        const auto n = ReadInteger(*v);
        if (n && *n >= kMinSettingsDecimals && *n <= kMaxSettingsDecimals) {
            s.ExpNoDec = *n;
        } else {
            problems.push_back(Quoted("ExpNoDec", *v) + ": ο αριθμός δεκαδικών ψηφίων είναι ακέραιος από " +
                               std::to_string(kMinSettingsDecimals) + " έως " + std::to_string(kMaxSettingsDecimals));
        }
    }
    // ExpFormat is derived from ExpNoDec and has no key in the file, so it has to be rebuilt after
    // ExpNoDec is settled.
    s.ExpFormat = MakeExpFormat(s.ExpNoDec);
    s.OutZ = FlagKey(ini, kResultSection, "OutZ", d.OutZ, problems);
}

}  // namespace

const char* ImpSepProblem(char32_t separator) {
    // A digit or a sign would cut the numbers of every point line.
    return IsDigitOrSign(separator) ? "ο διαχωριστικός χαρακτήρας δεν μπορεί να είναι ψηφίο ή πρόσημο" : nullptr;
}

const char* RemProblem(const std::string& rem) {
    // Such a mark would hide point lines that start with a number.
    const char32_t c = utf8::First(rem);
    // Only the first character is judged: "$1" is accepted, "1$" is not.
    return c != 0 && (IsDigitOrSign(c) || IsMark(c)) ? "τα σχόλια δεν μπορούν να αρχίζουν με ψηφίο, πρόσημο, τελεία ή κόμμα"
                                                      : nullptr;
}

const char* KeywordProblem(const std::string& keyword, const std::string* initialKeyword) {
    // An empty keyword matches no line; one word for both makes every system line the initial one.
    if (keyword.empty()) return "δεν έχει οριστεί λέξη για τη γραμμή του συστήματος";
    // A null `initialKeyword` skips the comparison, for a caller that checks one word by itself.
    if (initialKeyword != nullptr && keyword == *initialKeyword)
        return "η ίδια λέξη για το αρχικό και για το τελικό σύστημα";
    return nullptr;
}

std::string MakeExpFormat(std::int32_t decimals) {
    decimals = std::clamp(decimals, 0, kMaxExportDecimals);
    // 3 decimals give "#,0.000"; 0 gives "#,0." with the point kept.
    return "#,0." + std::string(decimals > 0 ? static_cast<std::size_t>(decimals) : 0, '0');
}

bool ReadSettings(const IniFile& ini, SettingsType& settings, std::vector<std::string>* problems) {
    std::vector<std::string> found;
    ReadInto(ini, settings, found);
    const bool good = found.empty();
    // The caller's list is replaced, not added to, and is empty when every key was good.
    if (problems != nullptr) *problems = std::move(found);
    return good;
}

// Writes each key, those at their default included, and leaves other lines of the file as they
// are. Values are not checked here.
void WriteSettings(const SettingsType& s, IniFile& ini) {
    ini.WriteString(kImportSection, "ImpSep", CharText(s.ImpSep));
    ini.WriteString(kImportSection, "Rem", s.Rem);
    ini.WriteString(kImportSection, "SystA", s.SystA);
    ini.WriteString(kImportSection, "SystB", s.SystB);
    ini.WriteString(kImportSection, "ImpNames", s.ImpNames ? "1" : "0");
    ini.WriteString(kResultSection, "ExpSep", s.ExpSep);
    ini.WriteString(kResultSection, "ExpDec", CharText(s.ExpDec));
    ini.WriteString(kResultSection, "ExpThous", CharText(s.ExpThous));
    ini.WriteString(kResultSection, "ExpNoDec", std::to_string(s.ExpNoDec));
    ini.WriteString(kResultSection, "OutZ", s.OutZ ? "1" : "0");
}

SettingsType DefaultSettings() { return DefaultOfEveryKey(); }

std::filesystem::path SettingsPath(const std::filesystem::path& programFolder) {
    return programFolder / kSettingsFileName;
}

std::vector<std::string> LoadSettings(const std::filesystem::path& programFolder, SettingsType& settings,
                                      Prompter& prompter, std::string* unreadable) {
    IniFile ini;
    const std::filesystem::path path = SettingsPath(programFolder);
    try {
        // A missing file loads as an empty one, so a first start gets the defaults without a
        // message.
        ini = IniFile::Load(path);
    } catch (const FileError& e) {
        settings = DefaultSettings();
        const std::string text = kSettingsCannotRead + ("\r" + PathText(e.Path()) + "\r" + e.Reason());
        prompter.ShowMessage(text, IconKind::Warning, ButtonSet::Cancel);
        // Set only on this path; a caller that tests it must pass in an empty string.
        if (unreadable != nullptr) *unreadable = e.Reason();
        return {text};
    }
    std::vector<std::string> problems;
    // False still leaves `settings` complete and usable; the message names the keys that took
    // their defaults.
    if (!ReadSettings(ini, settings, &problems)) {
        std::string text = kSettingsKeyProblem;
        for (const std::string& p : problems) text += "\r" + p;
        text += "\r(" + PathText(path) + ")";
        prompter.ShowMessage(text, IconKind::Warning, ButtonSet::Cancel);
    }
    return problems;
}

bool SaveSettings(const std::filesystem::path& programFolder, const SettingsType& s, Prompter& prompter) {
    const auto path = SettingsPath(programFolder);
    try {
        // The file is read again so that its comments, unknown sections and edits made since the
        // last load survive. If that read throws, nothing is written over the unreadable file.
        IniFile ini = IniFile::Load(path);
        WriteSettings(s, ini);
        ini.Save(path);
        return true;
    } catch (const FileError& e) {
        prompter.ShowMessage("Δεν ήταν δυνατή η αποθήκευση των ρυθμίσεων στο αρχείο:\r" + PathText(e.Path()) +
                                 "\r" + e.Reason(),
                             IconKind::Error, ButtonSet::Ok);
        return false;
    }
}

}  // namespace tessaro
