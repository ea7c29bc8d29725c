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
    // The first field must start like a number to make the line a point.
    if (p == end || !((*p >= '0' && *p <= '9') || *p == '-')) return false;
    // Up to three fields, each "-123456.789" or a part of that form,
    // between runs of blanks.
    real v[3] = {0, 0, 0};
    int count = 0;
    while (p != end) {
        if (count == 3) return false;
        p = ReadShortDecimal(p, end, v[count]);
        // No coordinate comes near kLargestNumber; the reader tells the slip.
        if (p == nullptr || (p != end && *p != ' ') || !(v[count] <= kLargestNumber && v[count] >= -kLargestNumber))
            return false;
        ++count;
        while (p != end && *p == ' ') ++p;
    }
    if (count < 2) return false;
    if (count == 3 && IsAngleKind(initialKind)) return false;  // the reader refuses that layout
    x = v[0];
    y = v[1];
    h = v[2];
    return true;
}

}  // namespace tessaro
