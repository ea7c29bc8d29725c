/*
 * Copies a drawing up to the name of its ENTITIES section, appends entities as points come, and
 * puts the kept remainder after them. The constructor, the Add calls and one Close must run in
 * that order, since out_ is open only from the first to the last. Add draws handles from handle_,
 * which starts at the drawing's own seed, and Close writes its final value back at seedAt_. The
 * output passes through Put, which turns a short write into a FileError.
 */
#include "geo/export/dxf_point_file.h"

#include "data/text/text_file.h"

#include <cerrno>
#include <charconv>
#include <cinttypes>
#include <cstring>

namespace tessaro::geo {

namespace {

constexpr int kSeedDigits = 16;  // the handle seed is written this wide, then filled in
constexpr std::size_t kBuffer = 1 << 20;

// One code point of UTF-8 at `i` (advanced past it); U+FFFD for a byte that
// does not start a whole character.
std::uint32_t NextCodePoint(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80) return b;
    // The lead byte tells how many bytes follow, and 0x3F >> extra masks its own payload bits. Σ
    // is CE A3: extra is 1, 0xCE & 0x1F gives 0x0E, and (0x0E << 6) | 0x23 is 0x3A3.
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) > s.size()) return 0xFFFD;
    std::uint32_t c = b & (0x3Fu >> extra);
    for (int k = 0; k < extra; ++k) {
        const auto next = static_cast<unsigned char>(s[i]);
        // The offending byte is not consumed, so it is read next as the start of a character of
        // its own.
        if ((next & 0xC0) != 0x80) return 0xFFFD;
        c = (c << 6) | (next & 0x3F);
        ++i;
    }
    return c;
}

// One character of MTEXT as the file holds it.
void AppendEscaped(std::uint32_t c, std::string& token) {
    token.clear();
    if (c == '\\' || c == '{' || c == '}') {
        token = {'\\', static_cast<char>(c)};
    } else if (c == '^') {
        token = "^ ";  // a caret alone would start a control character
    } else if (c < 0x20 || c == 0x7F) {
        // A tab (0x09) becomes ^I, since 0x09 + 0x40 is 'I'. A newline becomes ^J, which keeps a
        // name from breaking the file's pairs of lines.
        token = {'^', static_cast<char>(c == 0x7F ? '?' : c + 0x40)};
    } else if (c < 0x80) {
        token = static_cast<char>(c);
    } else {
        // DXF's \U+ takes four digits: beyond them a character cannot be told.
        char hex[16];
        std::snprintf(hex, sizeof hex, "\\U+%04x", static_cast<unsigned>(c <= 0xFFFF ? c : 0xFFFD));
        token = hex;
    }
}

bool StartsWith(const std::string& line, std::string_view text) { return line.compare(0, text.size(), text) == 0; }

// Group codes may be padded with spaces and lines may end in CR, so both go before text is
// compared.
std::string Trimmed(std::string line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) line.pop_back();
    const std::size_t first = line.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : line.substr(first);
}

}  // namespace

std::vector<std::string> DxfPointFile::TextPieces(std::string_view name, std::size_t piece) {
    std::vector<std::string> pieces(1);
    std::string token;
    for (std::size_t i = 0; i < name.size();) {
        AppendEscaped(NextCodePoint(name, i), token);
        // A token that does not fit moves whole to the next piece. With 250 bytes, 35 Greek
        // letters at 7 bytes each fill 245, and the 36th starts a new piece.
        if (pieces.back().size() + token.size() > piece) pieces.emplace_back();
        pieces.back() += token;
    }
    // The last piece (group 1) must be shorter than a whole one.
    if (pieces.back().size() >= piece) pieces.emplace_back();
    return pieces;
}

DxfPointFile::DxfPointFile(const std::filesystem::path& path, const std::filesystem::path& drawing) : path_(path) {
    const std::string text = ReadFileBytes(drawing);
    out_ = std::fopen(path.c_str(), "wb");
    if (out_ == nullptr) Fail();
    std::setvbuf(out_, nullptr, _IOFBF, kBuffer);

    // Group code and value lines in pairs: copied up to the ENTITIES
    // section's name, with the handle seed's value left open.
    std::size_t at = 0;
    bool entities = false;
    std::string previousValue;
    while (at < text.size() && !entities) {
        const std::size_t codeEnd = text.find('\n', at);
        if (codeEnd == std::string::npos) break;
        const std::size_t valueEnd = text.find('\n', codeEnd + 1);
        if (valueEnd == std::string::npos) break;
        const std::string code = Trimmed(text.substr(at, codeEnd - at));
        const std::string value = Trimmed(text.substr(codeEnd + 1, valueEnd - codeEnd - 1));
        if (previousValue == "$HANDSEED" && code == "5") {
            handle_ = std::strtoull(value.c_str(), nullptr, 16);
            Put(text.substr(at, codeEnd + 1 - at));
            errno = 0;
            // Taken after the code line is out, so it points at the value. Sixteen hex digits hold
            // any 64-bit handle, so Close can overwrite them without moving what follows.
            seedAt_ = std::ftell(out_);
            if (seedAt_ < 0) Fail();
            Put(std::string(kSeedDigits, '0') + "\n");
        } else {
            Put(text.substr(at, valueEnd + 1 - at));
        }
        // previousValue still belongs to the pair before this one here, so it must be updated only
        // after this test.
        entities = code == "2" && value == "ENTITIES" && StartsWith(Trimmed(previousValue), "SECTION");
        previousValue = value;
        at = valueEnd + 1;
    }
    if (!entities || seedAt_ < 0 || handle_ == 0) throw FileError(path_, "GDAL's DXF drawing has no entities section");
    tail_ = text.substr(at);
}

DxfPointFile::~DxfPointFile() {
    if (out_ != nullptr) std::fclose(out_);
}

void DxfPointFile::Fail() {
    const int error = errno != 0 ? errno : EIO;
    throw FileError(path_, SystemReason(error));
}

void DxfPointFile::Put(std::string_view text) {
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), out_) != text.size()) Fail();
}

void DxfPointFile::Group(int code, std::string_view value) {
    char line[8];
    std::snprintf(line, sizeof line, "%3d\n", code);
    Put(line);
    Put(value);
    Put("\n");
}

void DxfPointFile::Group(int code, double value) {
    char digits[32];
    // to_chars gives the shortest digits that read back as the same double, with a decimal point
    // in any locale.
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    Group(code, std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

std::string DxfPointFile::NextHandle() {
    char hex[24];
    std::snprintf(hex, sizeof hex, "%" PRIX64, handle_++);
    return hex;
}

void DxfPointFile::Add(std::string_view name, double east, double north, double height) {
    Group(0, "POINT");
    Group(5, NextHandle());
    Group(100, "AcDbEntity");
    Group(8, "0");
    Group(100, "AcDbPoint");
    Group(10, east);
    Group(20, north);
    Group(30, height);

    Group(0, "MTEXT");
    Group(5, NextHandle());
    Group(100, "AcDbEntity");
    Group(8, "0");
    Group(100, "AcDbMText");
    Group(10, east);
    Group(20, north);
    Group(30, height);
    Group(40, 1.0);
    const std::vector<std::string> pieces = TextPieces(name);
    for (std::size_t k = 0; k + 1 < pieces.size(); ++k) Group(3, pieces[k]);
    // An empty name still yields one empty piece, so back() is valid and group 1 is written.
    Group(1, pieces.back());
}

void DxfPointFile::Close() {
    Put(tail_);
    char seed[kSeedDigits + 1];
    std::snprintf(seed, sizeof seed, "%0*" PRIX64, kSeedDigits, handle_);
    errno = 0;
    if (std::fseek(out_, seedAt_, SEEK_SET) != 0) Fail();
    Put(std::string_view(seed, kSeedDigits));
    errno = 0;
    std::FILE* out = out_;
    // fclose gives up the stream even when it fails, so out_ is cleared first to keep the
    // destructor from closing it again.
    out_ = nullptr;
    if (std::fclose(out) != 0) Fail();
}

}  // namespace tessaro::geo
