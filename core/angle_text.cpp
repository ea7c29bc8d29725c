#include "core/angle_text.h"

#include "core/number_format.h"
#include "core/number_text.h"
#include "core/utf8_text.h"

#include <cmath>

namespace tessaro {

namespace {

constexpr std::string_view kAcuteAccent = "\xC2\xB4";  // U+00B4, typed for the tonos

std::string_view OrZero(std::string_view t) { return t.empty() ? std::string_view("0") : t; }

// At least two digits, zeros in front.
std::string TwoDigits(std::string text) {
    if (text.size() < 2) text.insert(0, 2 - text.size(), '0');
    return text;
}

}  // namespace

real DmsPartsToDegrees(std::string_view degrees, std::string_view minutes, std::string_view seconds,
                       Prompter& prompter) {
    const real d = TextToNumber(OrZero(degrees), prompter);
    const real sign = !degrees.empty() && degrees.front() == '-' ? -1.0L : 1.0L;
    const real m = TextToNumber(OrZero(minutes), prompter);
    const real s = TextToNumber(OrZero(seconds), prompter);
    return sign * (std::fabs(d) + m / 60.0L + s / 3600.0L);
}

real DmsToDegrees(std::string_view text, Prompter& prompter) {
    std::size_t b = 0, e = text.size();
    while (b < e && static_cast<unsigned char>(text[b]) <= 0x20) ++b;
    while (e > b && static_cast<unsigned char>(text[e - 1]) <= 0x20) --e;
    const std::string_view t = text.substr(b, e - b);

    const std::size_t p = t.find(kDegreeMark);
    const std::string_view degrees = p == std::string_view::npos ? std::string_view() : t.substr(0, p);
    const std::string_view rest = p == std::string_view::npos ? t : t.substr(p + kDegreeMark.size());

    const std::vector<std::string_view> cps = CodePoints(rest);
    std::size_t q = cps.size();  // index of the minutes mark, or none
    for (std::size_t i = 0; i < cps.size(); ++i) {
        if (cps[i] == kMinutesMark || cps[i] == kAcuteAccent) {
            q = i;
            break;
        }
    }
    std::string minutes, seconds;
    const std::size_t secondsFrom = q < cps.size() ? q + 1 : 0;
    if (q < cps.size()) {
        for (std::size_t i = 0; i < q; ++i) minutes += cps[i];
    }
    // The seconds run up to the last character (the seconds mark).
    for (std::size_t i = secondsFrom; i + 1 < cps.size(); ++i) seconds += cps[i];

    return DmsPartsToDegrees(degrees, minutes, seconds, prompter);
}

void DegreesToDmsInto(real v, std::string& out) {
    out.clear();
    if (!std::isfinite(v)) {
        out = FormatNumber(v, 0);
        return;
    }
    const bool negative = v < 0;
    real d = std::trunc(v);
    const real m = (v - d) * 60.0L;
    real mm = std::trunc(m);
    real s = (m - mm) * 60.0L;
    d = std::fabs(d);
    mm = std::fabs(mm);
    s = std::fabs(s);
    if (s == 60.0L) {
        mm += 1;
        s = 0;
        if (mm == 60.0L) {  // carry on into the degrees rather than write 60'
            mm = 0;
            d += 1;
        }
    }

    if (negative) out += '-';
    out += TwoDigits(FormatNumber(d, 0));
    out += kDegreeMark;
    out += ' ';
    out += TwoDigits(FormatNumber(mm, 0));
    out += kMinutesMark;
    if (s != 0) {
        out += ' ';
        std::string sec = FormatNumber(s, 5);
        const std::size_t intLen = sec.find(DecimalSep());
        if (intLen != std::string::npos && intLen < 2) sec.insert(0, 2 - intLen, '0');
        out += sec;
        out += kSecondsMark;
    }
}

std::string DegreesToDms(real v) {
    // Built in a buffer that each thread keeps, then copied at its exact
    // length: one allocation per text, which matters when a million of them
    // are made on several threads at once over a heap with one lock.
    thread_local std::string out;
    DegreesToDmsInto(v, out);
    return std::string(out);
}

}  // namespace tessaro
