#include "data/points/plain_point_line.h"

#include "core/number_text.h"
#include "core/system_kind.h"
#include "data/points/import_line_reader.h"

#include <cstdint>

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
    // The decimal mantissa of a field below 2^64 over a power of ten up to
    // 10^19 is read as the number reader reads it: one rounded division of
    // two exact values. Longer fields are left to the reader.
    static constexpr real kTens[20] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
                                       1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L};
    if (!usable_ || line.size() > kMaxImportLineLength) return false;
    const char* p = line.data();
    const char* const end = p + line.size();
    while (p != end && *p == ' ') ++p;
    // Up to three fields, each "-123456.789" or a part of that form,
    // between runs of blanks.
    real v[3] = {0, 0, 0};
    int count = 0;
    while (p != end) {
        if (count == 3) return false;
        const bool negative = *p == '-';
        p += negative;
        std::uint64_t digits = 0;
        const char* const start = p;
        for (unsigned d; p != end && (d = static_cast<unsigned char>(*p) - unsigned{'0'}) <= 9; ++p)
            digits = digits * 10 + d;
        int figures = static_cast<int>(p - start), fraction = 0;
        // The first field must start like a number to make the line a point.
        if (count == 0 && figures == 0) return false;
        if (p != end && *p == '.') {
            const char* const fractionStart = ++p;
            for (unsigned d; p != end && (d = static_cast<unsigned char>(*p) - unsigned{'0'}) <= 9; ++p)
                digits = digits * 10 + d;
            fraction = static_cast<int>(p - fractionStart);
            figures += fraction;
        }
        if (figures == 0 || figures > 19 || (p != end && *p != ' ')) return false;
        const real whole = static_cast<real>(digits);
        const real value = fraction > 0 ? whole / kTens[fraction] : whole;
        // No coordinate comes near this; the reader tells the slip.
        if (!(value <= kLargestNumber)) return false;
        v[count++] = negative ? -value : value;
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
