#include "data/points/plain_point_line.h"

#include "core/number_text.h"
#include "core/system_kind.h"
#include "data/points/import_line_reader.h"

namespace tessaro {

namespace {

// The bytes a field of such a line is made of.
bool InField(char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-'; }

// A text that a field of such a line could equal, or start with.
bool LooksLikeField(const std::string& text) {
    if (text.empty()) return false;
    for (const char c : text) {
        if (!InField(c)) return false;
    }
    return true;
}

}  // namespace

PlainPointLines::PlainPointLines(const SettingsType& settings, PointFileFormat format) {
    const bool commentCannotStart =
        settings.Rem.empty() || !(InField(settings.Rem[0]) || settings.Rem[0] == ' ' || settings.Rem[0] == '\t');
    usable_ = format == PointFileFormat::Own && !settings.ImpNames && settings.ImpSep == U' ' &&
              DecimalSep() == "." && commentCannotStart && !LooksLikeField(settings.SystA) &&
              !LooksLikeField(settings.SystB);
}

bool PlainPointLines::Read(std::string_view line, int initialKind, real& x, real& y, real& h) const {
    if (!usable_ || line.size() > kMaxImportLineLength) return false;
    const char* p = line.data();
    const char* const end = p + line.size();
    while (p != end && *p == ' ') ++p;
    // Up to three fields of digits, points and minus signs, between runs of
    // blanks. A field with two points (grouping marks to the reader) does
    // not read as a number below and is left to the reader.
    std::string_view fields[3];
    int count = 0;
    while (p != end) {
        const char* const start = p;
        while (p != end && InField(*p)) ++p;
        if (p == start || count == 3) return false;
        fields[count++] = std::string_view(start, static_cast<std::size_t>(p - start));
        if (p != end && *p != ' ') return false;
        while (p != end && *p == ' ') ++p;
    }
    // The first field must start like a number to make the line a point.
    if (count < 2 || fields[0][0] == '.') return false;
    if (count == 3 && IsAngleKind(initialKind)) return false;  // the reader refuses that layout
    real v[3] = {0, 0, 0};
    for (int k = 0; k < count; ++k) {
        if (!TryTextToNumber(fields[k], v[k])) return false;
    }
    x = v[0];
    y = v[1];
    h = v[2];
    return true;
}

}  // namespace tessaro
