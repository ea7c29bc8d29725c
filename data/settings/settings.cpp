#include "data/settings/settings.h"

#include "data/settings/ini_file.h"
#include "data/system/path_text.h"
#include "data/text/utf8.h"

#include <charconv>
#include <optional>

namespace tessaro {

namespace {

// A decimal integer with an optional sign, nothing else.
std::optional<std::int32_t> ReadInteger(const std::string& text) {
    std::string_view s = text;
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    std::int32_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

std::int32_t IntegerKey(const IniFile& ini, const char* section, const char* key, std::int32_t fallback) {
    const auto v = ini.Value(section, key);
    if (!v) return fallback;
    return ReadInteger(*v).value_or(fallback);
}

// First character of a separator value; empty gives a blank.
char32_t SeparatorChar(const std::string& value) { return value.empty() ? U' ' : utf8::First(value); }

std::string CharText(char32_t c) { return c == 0 ? std::string() : utf8::FromCodePoint(c); }

struct ReadFailure {};

void ReadInto(const IniFile& ini, SettingsType& s, bool neverLoaded) {
    s.ImpSep = SeparatorChar(ini.ReadString(kImportSection, "ImpSep", " "));
    s.Rem = ini.ReadString(kImportSection, "Rem", "$");
    s.SystA = utf8::Prefix(ini.ReadString(kImportSection, "SystA", "ΣυστA"), kKeywordLength);
    s.SystB = utf8::Prefix(ini.ReadString(kImportSection, "SystB", "ΣυστB"), kKeywordLength);
    s.ImpNames = IntegerKey(ini, kImportSection, "ImpNames", 0) != 0;

    const std::string sep = ini.ReadString(kResultSection, "ExpSep", " ");
    s.ExpSep = sep.empty() ? " " : sep;
    const std::string dec = ini.ReadString(kResultSection, "ExpDec", ".");
    if (dec.empty()) {
        if (neverLoaded) {
            // Zero characters and no decimals would write unreadable result
            // files; the record never held settings, so it takes the defaults.
            const SettingsType d = DefaultSettings();
            s.ExpDec = d.ExpDec;
            s.ExpThous = d.ExpThous;
            s.ExpNoDec = d.ExpNoDec;
            s.ExpFormat = d.ExpFormat;
            s.OutZ = d.OutZ;
        }
        throw ReadFailure{};
    }
    s.ExpDec = utf8::First(dec);
    s.ExpThous = utf8::First(ini.ReadString(kResultSection, "ExpThous", ""));
    s.ExpNoDec = std::min(IntegerKey(ini, kResultSection, "ExpNoDec", 3), kMaxExportDecimals);
    s.ExpFormat = MakeExpFormat(s.ExpNoDec);
    s.OutZ = IntegerKey(ini, kResultSection, "OutZ", 0) != 0;
}

}  // namespace

std::string MakeExpFormat(std::int32_t decimals) {
    decimals = std::min(decimals, kMaxExportDecimals);
    return "#,0." + std::string(decimals > 0 ? static_cast<std::size_t>(decimals) : 0, '0');
}

bool ReadSettings(const IniFile& ini, SettingsType& settings) {
    const bool neverLoaded = settings.ExpDec == 0;
    try {
        ReadInto(ini, settings, neverLoaded);
    } catch (const ReadFailure&) {
        return false;
    }
    return true;
}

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

SettingsType DefaultSettings() {
    SettingsType s;
    ReadInto(IniFile(), s, false);
    return s;
}

std::filesystem::path SettingsPath(const std::filesystem::path& programFolder) {
    return programFolder / kSettingsFileName;
}

void LoadSettings(const std::filesystem::path& programFolder, SettingsType& settings, Prompter& prompter) {
    IniFile ini;
    bool readable = true;
    try {
        ini = IniFile::Load(SettingsPath(programFolder));
    } catch (const FileError&) {
        readable = false;
    }
    if (!ReadSettings(ini, settings)) readable = false;
    if (!readable)
        prompter.ShowMessage(kSettingsReadProblem, IconKind::Warning, ButtonSet::Cancel);
}

bool SaveSettings(const std::filesystem::path& programFolder, const SettingsType& s, Prompter& prompter) {
    const auto path = SettingsPath(programFolder);
    try {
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
