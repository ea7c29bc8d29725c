/*
 * Holds an INI file as its plain list of lines and searches that list anew on each call, with no
 * parsed copy to keep in step. Reading and writing a key both go through FindSection and FindKey,
 * so they agree on which line holds it. Load remembers the encoding it found, and Save joins the
 * lines and encodes them the same way.
 */
#include "data/settings/ini_file.h"

#include "data/text/greek_case.h"

#include <system_error>

namespace tessaro {

namespace {

// Both sides are trimmed and put in upper case, so "[ Import ]" matches "import".
bool SameName(std::string_view a, std::string_view b) { return UpperCase(TrimBlanks(a)) == UpperCase(TrimBlanks(b)); }

// The name of a section line "[name]", or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
    std::size_t first = line.find_first_not_of(" \t");
    // Blanks may stand before the bracket, and text after "]" is ignored. A line without "]" is no
    // section line, so it stays part of the section above it.
    if (first == std::string_view::npos || line[first] != '[') return std::nullopt;
    const std::size_t close = line.find(']', first);
    if (close == std::string_view::npos) return std::nullopt;
    return line.substr(first + 1, close - first - 1);
}

}  // namespace

std::string TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

IniFile IniFile::Load(const std::filesystem::path& path) {
    std::error_code ec;
    // exists() follows links, so a link whose target is missing would pass for an absent file;
    // is_symlink sends it on to the read instead.
    if (!std::filesystem::exists(path, ec) && !std::filesystem::is_symlink(path, ec)) return IniFile();
    const DecodedText decoded = DecodeText(ReadFileBytes(path));
    return FromText(decoded.text, decoded.encoding);
}

IniFile IniFile::FromText(std::string_view text, TextEncoding encoding) {
    IniFile ini;
    ini.lines_ = SplitLines(text);
    ini.encoding_ = encoding;
    return ini;
}

std::optional<IniFile::Span> IniFile::FindSection(std::string_view section) const {
    for (std::size_t k = 0; k < lines_.size(); ++k) {
        const auto name = SectionName(lines_[k]);
        // The first section of that name wins; a later one with the same name is not looked at.
        if (!name || !SameName(*name, section)) continue;
        // For the lines "[A]", "x=1", "[B]" the span of A is header 0, end 2.
        Span span{k, k + 1};
        while (span.end < lines_.size() && !SectionName(lines_[span.end])) ++span.end;
        return span;
    }
    return std::nullopt;
}

std::optional<std::size_t> IniFile::FindKey(const Span& span, std::string_view key) const {
    for (std::size_t k = span.header + 1; k < span.end; ++k) {
        const std::string& line = lines_[k];
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string name = TrimBlanks(std::string_view(line).substr(0, eq));
        // A commented-out key such as ";x=1" does not match, so writing x adds a line and leaves
        // the comment alone.
        if (name.empty() || name[0] == ';') continue;
        if (SameName(name, key)) return k;
    }
    return std::nullopt;
}

std::optional<std::string> IniFile::Value(std::string_view section, std::string_view key) const {
    const auto span = FindSection(section);
    if (!span) return std::nullopt;
    const auto k = FindKey(*span, key);
    if (!k) return std::nullopt;
    std::string_view value = lines_[*k];
    // FindKey returns only lines that hold "=", so find cannot fail here. The first "=" divides
    // the line: "a=b=c" has the value "b=c".
    value.remove_prefix(value.find('=') + 1);
    // The profile functions hand values over as C strings: a NUL ends one.
    value = value.substr(0, value.find('\0'));
    return TrimBlanks(value);
}

std::string IniFile::ReadString(std::string_view section, std::string_view key, std::string_view fallback) const {
    auto v = Value(section, key);
    // A key present with an empty value gives "", not the fallback.
    return v ? *v : TrimBlanks(fallback);
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    std::string line = std::string(key) + "=" + std::string(value);
    auto span = FindSection(section);
    if (!span) {
        lines_.push_back("[" + std::string(section) + "]");
        lines_.push_back(std::move(line));
        return;
    }
    if (const auto k = FindKey(*span, key)) {
        // The whole line is replaced, including the old spelling of the key and blanks around "=".
        lines_[*k] = std::move(line);
        return;
    }
    // After the section's last non-empty line, so that a blank line that
    // parts it from the next section stays there.
    std::size_t at = span->end;
    while (at > span->header + 1 && TrimBlanks(lines_[at - 1]).empty()) --at;
    // For "[A]", "x=1", "", "[B]" the end is 3 and `at` steps back to 2, so the new key lands
    // right below "x=1". In a section without keys it lands directly below the header.
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
}

std::string IniFile::Text() const {
    std::string text;
    for (const std::string& line : lines_) {
        text += line;
        text += "\r\n";
    }
    return text;
}

void IniFile::Save(const std::filesystem::path& path) const {
    WriteFileAtomically(path, EncodeText(Text(), encoding_));
}

}  // namespace tessaro
