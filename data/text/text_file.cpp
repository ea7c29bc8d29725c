#include "data/text/text_file.h"

#include "data/system/path_text.h"
#include "data/text/utf8.h"
#include "data/text/windows1253.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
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
    put(0xFEFF);
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t cp = utf8::Next(text, pos);
        if (cp >= 0x10000) {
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
    std::wstring wmode(mode, mode + std::char_traits<char>::length(mode));
    return _wfopen(path.c_str(), wmode.c_str());
#else
    return std::fopen(path.c_str(), mode);
#endif
}

FileError::FileError(fs::path path, std::string reason)
    : std::runtime_error(PathText(path) + ": " + reason), path_(std::move(path)), reason_(std::move(reason)) {}

std::string SystemReason(int error) { return std::generic_category().message(error); }

std::string ReadFileBytes(const fs::path& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) throw FileError(path, SystemReason(EISDIR));
    errno = 0;
    FileHandle f(OpenFile(path, "rb"));
    if (!f) throw FileError(path, SystemReason(errno != 0 ? errno : ENOENT));
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, f.get());
        bytes.append(buffer, got);
        if (got < sizeof buffer) {
            if (std::ferror(f.get())) throw FileError(path, SystemReason(errno != 0 ? errno : EIO));
            break;
        }
    }
    return bytes;
}

TextEncoding DetectEncoding(std::string_view bytes) {
    if (StartsWith(bytes, "\xEF\xBB\xBF")) return TextEncoding::Utf8WithBom;
    if (StartsWith(bytes, "\xFF\xFE")) return TextEncoding::Utf16LE;
    if (StartsWith(bytes, "\xFE\xFF")) return TextEncoding::Utf16BE;
    if (!IsPlainAscii(bytes) && utf8::IsValid(bytes)) return TextEncoding::Utf8;
    return TextEncoding::Windows1253;
}

DecodedText DecodeText(std::string_view bytes) {
    DecodedText d;
    d.encoding = DetectEncoding(bytes);
    switch (d.encoding) {
        case TextEncoding::Utf8WithBom: d.text = utf8::Sanitize(bytes.substr(3)); break;
        case TextEncoding::Utf8: d.text = std::string(bytes); break;
        case TextEncoding::Utf16LE: d.text = DecodeUtf16(bytes.substr(2), false); break;
        case TextEncoding::Utf16BE: d.text = DecodeUtf16(bytes.substr(2), true); break;
        case TextEncoding::Windows1253: d.text = DecodeWindows1253(bytes); break;
    }
    return d;
}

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
        if (c == '\r' && k + 1 < text.size() && text[k + 1] == '\n') ++k;
        start = k + 1;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

void WriteFileAtomically(const fs::path& requested, std::string_view bytes) {
    std::error_code ec;
    fs::path path = requested;
    if (fs::is_symlink(path, ec)) {
        // Replace what the link points at, not the link.
        const fs::path target = fs::weakly_canonical(path, ec);
        if (!ec) path = target;
    }
    if (fs::is_directory(path, ec)) throw FileError(requested, SystemReason(EISDIR));
    const bool existed = fs::exists(path, ec);
    if (existed) {
        // The rename below would replace a read-only file without asking;
        // opening it for appending asks the system whether we may write it.
        errno = 0;
        FileHandle probe(OpenFile(path, "ab"));
        if (!probe) throw FileError(requested, SystemReason(errno != 0 ? errno : EACCES));
    }

    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::mt19937_64 rng(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                        std::random_device{}());
    fs::path temp;
    for (int attempt = 0;; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".%016llx.tmp", static_cast<unsigned long long>(rng()));
        temp = folder / path.filename();
        temp += suffix;
        if (!fs::exists(temp, ec) || attempt > 16) break;
    }

    errno = 0;
    FileHandle out(OpenFile(temp, "wb"));
    if (!out) throw FileError(requested, SystemReason(errno != 0 ? errno : EACCES));
    auto fail = [&](int error) {
        out.reset();
        fs::remove(temp, ec);
        throw FileError(requested, SystemReason(error));
    };
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), out.get()) != bytes.size())
        fail(errno != 0 ? errno : EIO);
    if (std::fflush(out.get()) != 0) fail(errno != 0 ? errno : EIO);
    if (std::fclose(out.release()) != 0) fail(errno != 0 ? errno : EIO);

    if (existed) {
        const auto perms = fs::status(path, ec).permissions();
        if (!ec) fs::permissions(temp, perms, ec);
    }
    fs::rename(temp, path, ec);
    if (ec) {
        std::error_code ignore;
        fs::remove(temp, ignore);
        throw FileError(requested, ec.message());
    }
}

}  // namespace tessaro
