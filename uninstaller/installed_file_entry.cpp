#include "uninstaller/installed_file_entry.h"

#include <array>

namespace tessaro::uninstal {

namespace {

constexpr std::size_t kNamePosition = 10;

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Byte offsets of the first kNamePosition characters; empty when the text
// ends before the name's position.
std::optional<std::array<std::size_t, kNamePosition + 1>> FieldOffsets(std::string_view value) {
    std::array<std::size_t, kNamePosition + 1> offsets{};
    std::size_t position = 0;
    for (std::size_t i = 0; i < value.size() && position <= kNamePosition; ++i) {
        if ((static_cast<unsigned char>(value[i]) & 0xC0u) != 0x80u) offsets[position++] = i;
    }
    if (position < kNamePosition) return std::nullopt;
    if (position == kNamePosition) offsets[kNamePosition] = value.size();
    return offsets;
}

std::optional<unsigned> HexDigit(char c) {
    if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
    if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
    return std::nullopt;
}

}  // namespace

bool IsContainedFileName(std::string_view name) {
    if (name.empty() || IsSeparator(name.front())) return false;
    if (name.find(':') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = start;
        while (end < name.size() && !IsSeparator(name[end])) ++end;
        const std::string_view part = name.substr(start, end - start);
        // The platform drops trailing dots and blanks from a name, so ". ."
        // or "..." may be read as ".."; no file of an installation is named
        // by dots and blanks alone. An empty last part names a folder.
        const bool onlyDots = part.find_first_not_of(". ") == std::string_view::npos;
        if ((onlyDots && !part.empty()) || (part.empty() && end == name.size())) return false;
        start = end + 1;
    }
    return true;
}

std::optional<InstalledFileEntry> ParseInstalledFileEntry(std::string_view value) {
    const auto offsets = FieldOffsets(value);
    if (!offsets) return std::nullopt;
    // Each fixed position holds one character; a multi-byte one there is out
    // of place except in the two flags, which read it as "no".
    auto at = [&](std::size_t position) -> std::optional<char> {
        const std::size_t begin = (*offsets)[position];
        const std::size_t end = (*offsets)[position + 1];
        if (end - begin != 1) return std::nullopt;
        return value[begin];
    };
    auto isComma = [&](std::size_t position) { return at(position) == ','; };
    auto isYes = [&](std::size_t position) {
        const auto c = at(position);
        return c == 'Y' || c == 'y';
    };

    InstalledFileEntry entry;
    const auto group = at(0);
    if (!group || *group < '0' || *group > '9') return std::nullopt;
    entry.group = static_cast<unsigned>(*group - '0');
    if (!isComma(1) || !isComma(3) || !isComma(5) || !isComma(7) || !isComma(9))
        return std::nullopt;
    entry.firstFlag = isYes(2);
    entry.secondFlag = isYes(4);

    switch (at(6).value_or('\0')) {
        case 'D': case 'd': entry.location = FileLocation::InstallFolder; break;
        case 'W': case 'w': entry.location = FileLocation::WindowsFolder; break;
        case 'S': case 's': entry.location = FileLocation::SystemFolder; break;
        default: return std::nullopt;
    }

    const auto nibble = HexDigit(at(8).value_or('\0'));
    if (!nibble) return std::nullopt;
    entry.attributes = *nibble;

    entry.fileName = std::string(value.substr((*offsets)[kNamePosition]));
    if (!IsContainedFileName(entry.fileName)) return std::nullopt;
    return entry;
}

}  // namespace tessaro::uninstal
