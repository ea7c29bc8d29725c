// A profile (INI) file: section lines "[name]" followed by "key=value" lines.
//
// Section and key names match without regard to case (Latin and Greek
// letters). Writing a key changes only that key's line, so every other line
// of the file, comments and unknown sections included, is saved as it was.
#pragma once

#include "data/text/text_file.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

class IniFile {
public:
    // An empty file, written in Windows-1253 when saved.
    IniFile() = default;

    // Reads `path`; a file that does not exist reads as an empty one.
    // Throws FileError when the file exists but cannot be read.
    static IniFile Load(const std::filesystem::path& path);

    // Parses text already decoded (UTF-8).
    static IniFile FromText(std::string_view text, TextEncoding encoding = TextEncoding::Windows1253);

    // The value of `key` in `section` without its leading and trailing
    // blanks; nothing when the key is missing.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

    // Value, or `fallback` without its leading and trailing blanks.
    std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback) const;

    // Sets the key's value, adding the key (at the end of its section) or the
    // section (at the end of the file) when missing.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);

    // The file as text: every line followed by CR LF.
    std::string Text() const;

    // Writes the file in the encoding it was read in (Windows-1253 for a new
    // one), through a temporary file. Throws FileError.
    void Save(const std::filesystem::path& path) const;

    const std::vector<std::string>& Lines() const { return lines_; }

private:
    struct Span {
        std::size_t header = 0;  // index of the section line
        std::size_t end = 0;     // one past the section's last line
    };
    std::optional<Span> FindSection(std::string_view section) const;
    std::optional<std::size_t> FindKey(const Span& span, std::string_view key) const;

    std::vector<std::string> lines_;
    TextEncoding encoding_ = TextEncoding::Windows1253;
};

// Text without leading and trailing blanks and tabs.
std::string TrimBlanks(std::string_view text);

}  // namespace tessaro
