// The fields of many result lines in a row, already in the output's
// encoding: the same bytes as ResultFields encoded line by line, without
// building and rewriting a text per line when the separators allow
// writing the settings' characters in place (the usual case); any other
// case goes through ResultFields.
#pragma once

#include "core/real.h"
#include "data/settings/settings.h"
#include "data/text/text_file.h"

#include <string>

namespace tessaro {

// Appends `utf8` in `encoding` (UTF-8 as it stands, anything else as
// Windows-1253).
void AppendInEncoding(std::string& out, std::string_view utf8, TextEncoding encoding);

class ResultLineText {
public:
    // The separators in force are taken now; they must not change while
    // the lines are written.
    ResultLineText(int kind, const SettingsType& settings, TextEncoding encoding);

    // Appends ResultFields(kind, x, y, height, settings) in the encoding.
    void AppendFields(real x, real y, real height, std::string& out) const;

    // ExpSep in the encoding.
    const std::string& Separator() const { return separator_; }

private:
    char* WriteNumber(real value, char* p) const;

    int kind_;
    const SettingsType& settings_;
    TextEncoding encoding_;
    bool direct_ = false;  // the characters can be written in place
    int decimals_ = 0;
    std::string separator_, decimal_, grouping_;  // encoded
};

}  // namespace tessaro
