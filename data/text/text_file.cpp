/*
 * Reads and writes whole files as bytes, and converts between those bytes and the UTF-8 text used
 * inside. DecodeText asks DetectEncoding for the encoding and returns it with the text, so that a
 * caller can hand it to EncodeText and write the file back as it was. File failures in reading are
 * thrown as FileError with the path and the system's reason.
 */
#include "data/text/text_file.h"

#include "data/system/output_file.h"
#include "data/system/path_text.h"
#include "data/text/utf8.h"
#include "data/text/windows1253.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <system_error>

namespace tessaro {

namespace fs = std::filesystem;

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && s.substr(0, prefix.size()) == prefix;
}

bool IsPlainAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Joins surrogate pairs into one code point. An odd byte at the end cannot form a unit and becomes
// one replacement character.
std::string DecodeUtf16(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    const std::size_t n = bytes.size() / 2;
    auto unit = [&](std::size_t k) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[2 * k]);
        const auto b = static_cast<unsigned char>(bytes[2 * k + 1]);
        return bigEndian ? char32_t(a << 8 | b) : char32_t(b << 8 | a);
    };
    for (std::size_t k = 0; k < n; ++k) {
        char32_t u = unit(k);
        if (u >= 0xD800 && u <= 0xDBFF && k + 1 < n) {
            const char32_t v = unit(k + 1);
            if (v >= 0xDC00 && v <= 0xDFFF) {
                // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
                // U+1F600.
                u = 0x10000 + ((u - 0xD800) << 10) + (v - 0xDC00);
                ++k;
            }
        }
        utf8::Append(out, u);
    }
    if (bytes.size() % 2 != 0) utf8::Append(out, utf8::kReplacement);
    return out;
}

std::string EncodeUtf16(std::string_view text, bool bigEndian) {
    std::string out;
    auto put = [&](char32_t u) {
        const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
        if (bigEndian) {
            out += hi;
            out += lo;
        } else {
            out += lo;
            out += hi;
        }
    };
    // The mark comes first even for an empty text, because DetectEncoding knows UTF-16 by nothing
    // else.
    put(0xFEFF);
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t cp = utf8::Next(text, pos);
        if (cp >= 0x10000) {
            // The reverse of the joining above: U+1F600 less 0x10000 is 0xF600, whose upper ten
            // bits give D83D and lower ten DE00.
            cp -= 0x10000;
            put(0xD800 + (cp >> 10));
            put(0xDC00 + (cp & 0x3FF));
        } else {
            put(cp);
        }
    }
    return out;
}

}  // namespace

std::FILE* OpenFile(const fs::path& path, const char* mode) {
#ifdef _WIN32
    // Windows paths are wide strings, and _wfopen wants the mode wide as well; widening character
    // by character is enough for ASCII modes.
    std::wstring wmode(mode, mode + std::char_traits<char>::length(mode));
    return _wfopen(path.c_str(), wmode.c_str());
#else
    return std::fopen(path.c_str(), mode);
#endif
}

// The base class is initialised before the members, so the message is built from path and reason
// before they are moved from.
FileError::FileError(fs::path path, std::string reason)
    : std::runtime_error(PathText(path) + ": " + reason), path_(std::move(path)), reason_(std::move(reason)) {}

std::string SystemReason(int error) { return std::generic_category().message(error); }

std::string ReadFileBytes(const fs::path& path) {
    std::error_code ec;
    // On Linux a folder can be opened for reading and fails only at the first read, so it is
    // refused beforehand. If the check itself fails it yields false, and the opening below reports
    // the reason.
    if (fs::is_directory(path, ec)) throw FileError(path, SystemReason(EISDIR));
    // Cleared so that a value left by an earlier call is not reported as the reason; if the
    // opening sets none, ENOENT stands in.
    errno = 0;
    FileHandle f(OpenFile(path, "rb"));
    if (!f) throw FileError(path, SystemReason(errno != 0 ? errno : ENOENT));
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, f.get());
        bytes.append(buffer, got);
        // A short count means the end or an error, and only ferror tells which. A file of exactly
        // 65536 bytes takes a second read that returns 0.
        if (got < sizeof buffer) {
            if (std::ferror(f.get())) throw FileError(path, SystemReason(errno != 0 ? errno : EIO));
            break;
        }
    }
    return bytes;
}

// The marks are tested first, since they decide without a look at the rest. Whatever is not surely
// Unicode, including empty and plain ASCII input, counts as Windows-1253.
TextEncoding DetectEncoding(std::string_view bytes) {
    if (StartsWith(bytes, "\xEF\xBB\xBF")) return TextEncoding::Utf8WithBom;
    if (StartsWith(bytes, "\xFF\xFE")) return TextEncoding::Utf16LE;
    if (StartsWith(bytes, "\xFE\xFF")) return TextEncoding::Utf16BE;
    // Windows-1253 text can form valid UTF-8 by chance ("Β΄" is C2 B4, an
    // acute accent in UTF-8); Greek letters in the UTF-8 reading make it sure.
    if (!IsPlainAscii(bytes) && utf8::IsValid(bytes) && utf8::HoldsGreekLetter(bytes)) return TextEncoding::Utf8;
    return TextEncoding::Windows1253;
}

DecodedText DecodeText(std::string_view bytes) {
    DecodedText d;
    d.encoding = DetectEncoding(bytes);
    switch (d.encoding) {
        // The mark settles the encoding without any check of what follows, so the text is
        // sanitized here; unmarked UTF-8 has already been found valid and is copied as it is.
        case TextEncoding::Utf8WithBom: d.text = utf8::Sanitize(bytes.substr(3)); break;
        case TextEncoding::Utf8: d.text = std::string(bytes); break;
        case TextEncoding::Utf16LE: d.text = DecodeUtf16(bytes.substr(2), false); break;
        case TextEncoding::Utf16BE: d.text = DecodeUtf16(bytes.substr(2), true); break;
        case TextEncoding::Windows1253: d.text = DecodeWindows1253(bytes); break;
    }
    return d;
}

// Only Windows-1253 can lack a character of the text, so exact, which may be null, stays true for
// the Unicode encodings.
std::string EncodeText(std::string_view text, TextEncoding encoding, bool* exact) {
    if (exact != nullptr) *exact = true;
    switch (encoding) {
        case TextEncoding::Utf8WithBom: return "\xEF\xBB\xBF" + std::string(text);
        case TextEncoding::Utf8: return std::string(text);
        case TextEncoding::Utf16LE: return EncodeUtf16(text, false);
        case TextEncoding::Utf16BE: return EncodeUtf16(text, true);
        case TextEncoding::Windows1253: break;
    }
    return EncodeWindows1253(text, exact);
}

std::vector<std::string> SplitLines(std::string_view text) {
    while (!text.empty() && text.back() == '\x1A') text.remove_suffix(1);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        if (c != '\r' && c != '\n') continue;
        lines.emplace_back(text.substr(start, k - start));
        // CR LF is one line end: in "a\r\nb" the cut is at 1, k skips to 2, and the next line
        // starts at 3.
        if (c == '\r' && k + 1 < text.size() && text[k + 1] == '\n') ++k;
        start = k + 1;
    }
    // Text after the last line end is a line too; if nothing follows, no empty line is added.
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

// Commit comes last and is not reached when Write throws, so incomplete content is never
// committed.
void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    OutputFile out(path);
    out.Write(bytes);
    out.Commit();
}

}  // namespace tessaro
