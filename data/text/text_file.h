// Text files at the boundary: bytes on disk, UTF-8 in memory.
//
// Files are written in Windows-1253 with CR LF line ends. Reading takes
// Windows-1253 unless the bytes are certainly Unicode: a UTF-8 or UTF-16
// byte-order mark, or UTF-8 that is well formed throughout and holds Greek
// letters (Windows-1253 text can form valid UTF-8 by chance, but then its
// UTF-8 reading holds accents and symbols, hardly ever Greek letters).
#pragma once

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

enum class TextEncoding { Windows1253, Utf8, Utf8WithBom, Utf16LE, Utf16BE };

// std::fopen for a path of any script: on Windows the name goes to the
// system as UTF-16, never through the narrow code page.
std::FILE* OpenFile(const std::filesystem::path& path, const char* mode);

// A file that could not be read or written: its path and the system's reason.
class FileError : public std::runtime_error {
public:
    FileError(std::filesystem::path path, std::string reason);
    const std::filesystem::path& Path() const { return path_; }
    const std::string& Reason() const { return reason_; }

private:
    std::filesystem::path path_;
    std::string reason_;
};

// The whole file. Throws FileError.
std::string ReadFileBytes(const std::filesystem::path& path);

TextEncoding DetectEncoding(std::string_view bytes);

struct DecodedText {
    std::string text;  // well-formed UTF-8, byte-order mark removed
    TextEncoding encoding = TextEncoding::Windows1253;
};

DecodedText DecodeText(std::string_view bytes);

// UTF-8 → bytes in `encoding` (a byte-order mark first where it has one).
// For Windows-1253, a character the code page lacks becomes '?' and `exact`
// turns false.
std::string EncodeText(std::string_view text, TextEncoding encoding, bool* exact = nullptr);

// Lines of a text; CR LF, LF and a lone CR each end a line. A final line
// without an end counts; an end-of-file mark (Ctrl+Z) at the very end of the
// text is dropped, as old editors leave it there.
std::vector<std::string> SplitLines(std::string_view text);

// Writes `bytes` through an OutputFile: a regular file is replaced whole or
// not at all (an older file stays as it was on failure), a device or FIFO is
// written in place. An existing file that is read-only is refused.
// Throws FileError.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// The system's text for an errno value.
std::string SystemReason(int error);

}  // namespace tessaro
