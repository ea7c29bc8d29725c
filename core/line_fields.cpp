/*
 * Turns a run of consecutive text fields into one point's x, y and h. The layout number is also
 * the count of fields read, from f to f + layout - 1. Values gather in locals and reach the
 * outputs only after the whole layout is read, so a refusal or an exception leaves them alone.
 */
#include "core/line_fields.h"

#include "core/angle_text.h"
#include "core/number_text.h"
#include "core/system_kind.h"

namespace tessaro {

void LineFields::Clear() {
    for (auto& f : fields_) f.clear();
}

bool ReadPointValues(const LineFields& fields, int layout, int f, int initialKind, real& x, real& y,
                     real& h, Prompter& prompter) {
    auto num = [&](int k) { return TextToNumber(fields[k], prompter); };
    auto dms = [&](int a, int b, int c) {
        // Field numbers start at 1, so c == 0 is free to mean that the layout has no seconds.
        return DmsPartsToDegrees(fields[a], fields[b], c == 0 ? std::string_view("0") : fields[c],
                                 prompter);
    };
    const bool besselOrNone = IsAngleKind(initialKind) || initialKind == skNone;
    // nh stays 0 in layouts 2, 4 and 6, which therefore set h to zero.
    real nx = 0, ny = 0, nh = 0;
    switch (layout) {
        case 2:
            nx = num(f);
            ny = num(f + 1);
            break;
        case 3:
            if (IsAngleKind(initialKind)) return false;
            nx = num(f);
            ny = num(f + 1);
            nh = num(f + 2);
            break;
        case 4:
            nx = dms(f, f + 1, 0);
            ny = dms(f + 2, f + 3, 0);
            break;
        case 5:
            if (!besselOrNone) return false;
            nx = dms(f, f + 1, 0);
            ny = dms(f + 2, f + 3, 0);
            nh = num(f + 4);
            break;
        case 6:
            nx = dms(f, f + 1, f + 2);
            ny = dms(f + 3, f + 4, f + 5);
            break;
        case 7:
            if (!besselOrNone) return false;
            // With f = 2, phi takes fields 2 to 4, lambda 5 to 7 and the height field 8, the last
            // one.
            nx = dms(f, f + 1, f + 2);
            ny = dms(f + 3, f + 4, f + 5);
            nh = num(f + 6);
            break;
        default:
            return false;
    }
    x = nx;
    y = ny;
    h = nh;
    return true;
}

}  // namespace tessaro
