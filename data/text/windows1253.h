// The Greek Windows code page (Windows-1253), the byte form of every file
// the workbench reads and writes.
#pragma once

#include <string>
#include <string_view>

namespace tessaro {

// The 18 byte values that Windows-1253 leaves unassigned decode into the
// private-use area at U+F700 + byte, so that decoding and encoding give every
// byte back unchanged (settings files keep sections we never read).
inline constexpr char32_t kUnassignedByteBase = 0xF700;

// The code point of one byte.
char32_t Windows1253ToCodePoint(unsigned char byte);

// The byte of a code point; false when the code page has none.
bool CodePointToWindows1253(char32_t cp, unsigned char& byte);

// Bytes → UTF-8. Every byte decodes.
std::string DecodeWindows1253(std::string_view bytes);

// True when every byte is below 0x80: then the text is the same bytes in
// Windows-1253 and in UTF-8 (most point lines are).
bool IsAscii(std::string_view bytes);

// UTF-8 → bytes. A character the code page lacks is written as '?', and
// `exact` (when given) turns false.
std::string EncodeWindows1253(std::string_view text, bool* exact = nullptr);

}  // namespace tessaro
