// Windows-1253 (the Greek ANSI code page) at the report's file boundary:
// templates written on an older Greek system arrive in it, and RTF readers
// without Unicode fall back to it.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tessaro::report {

// The code point of a Windows-1253 byte; bytes the code page leaves
// undefined give U+FFFD.
char16_t Windows1253ToUnicode(unsigned char byte);

// The Windows-1253 byte of a UTF-16 unit, if the code page has it.
std::optional<unsigned char> UnicodeToWindows1253(char16_t unit);

// Template files are read as UTF-8 when that is certain (a byte-order mark,
// or valid UTF-8 that is not plain ASCII), otherwise as Windows-1253.
QString DecodeTextFile(const QByteArray& bytes);

}  // namespace tessaro::report
