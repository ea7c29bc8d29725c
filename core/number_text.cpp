#include "core/number_text.h"

#include "core/decimal_reading.h"
#include "core/utf8_text.h"

#include <cctype>
#include <cstdint>

namespace tessaro {

namespace {

struct SeparatorState {
    std::string sample = "1,500.3";
    std::string decimal = ".";
    std::string thousand = ",";
};

SeparatorState& Separators() {
    static SeparatorState state;
    return state;
}

bool IsDigit(std::string_view cp) { return cp.size() == 1 && std::isdigit(static_cast<unsigned char>(cp[0])); }

bool StartsWith(std::string_view s, std::size_t at, std::string_view what) {
    return what.size() != 0 && s.substr(at, what.size()) == what;
}

}  // namespace

ConversionFailure::ConversionFailure(std::string text)
    : std::runtime_error("Error in transofmation of " + text + " to decimal number!"),
      text_(std::move(text)) {}

void SetRegionalSample(std::string formatted) { Separators().sample = std::move(formatted); }

const std::string& RegionalSample() { return Separators().sample; }

void CaptureSeparators() {
    SeparatorState& st = Separators();
    const std::vector<std::string_view> cps = CodePoints(st.sample);
    // The regular shape "1,500.3": thousands at the 2nd, decimal at the 6th
    // character.
    if (cps.size() == 7 && !IsDigit(cps[1]) && !IsDigit(cps[5])) {
        st.decimal = std::string(cps[5]);
        st.thousand = std::string(cps[1]);
        return;
    }
    // Any other shape (a locale without grouping, say): the last non-digit is
    // the decimal mark, an earlier one the grouping mark.
    std::size_t dec = cps.size();
    for (std::size_t i = cps.size(); i-- > 0;) {
        if (!IsDigit(cps[i])) {
            dec = i;
            break;
        }
    }
    st.decimal = dec < cps.size() ? std::string(cps[dec]) : std::string(".");
    st.thousand.clear();
    for (std::size_t i = 0; i < dec && i < cps.size(); ++i) {
        if (!IsDigit(cps[i])) {
            st.thousand = std::string(cps[i]);
            break;
        }
    }
}

const std::string& DecimalSep() { return Separators().decimal; }

const std::string& ThousandSep() { return Separators().thousand; }

SeparatorPair SeparatorTexts() {
    CaptureSeparators();
    return {DecimalSep(), ThousandSep()};
}

// Any decimal separator: the number rebuilt in the plain form.
static bool TryTextToNumberRebuilt(std::string_view text, real& value) {
    if (text.empty()) {
        value = 0;
        return true;
    }
    std::size_t b = 0, e = text.size();
    while (b < e && text[b] == ' ') ++b;
    while (e > b && text[e - 1] == ' ') --e;
    const std::string_view t = text.substr(b, e - b);
    const std::string& dec = DecimalSep();

    // Rebuild the number in the plain form.
    std::string plain;
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        if (t[i] == '-') plain += '-';
        ++i;
    }
    std::size_t digits = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
        plain += t[i++];
        ++digits;
    }
    if (StartsWith(t, i, dec)) {
        i += dec.size();
        plain += '.';
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
            plain += t[i++];
            ++digits;
        }
    }
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) plain += t[i++];
        std::size_t expDigits = 0;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
            plain += t[i++];
            ++expDigits;
        }
        if (expDigits == 0) return false;
    }
    if (i != t.size()) return false;

    return ReadPlainDecimal(plain, value);
}

namespace {

// Checks the form of TryTextToNumber on an already trimmed text whose
// decimal separator is '.', which ReadPlainDecimal then reads as it stands
// (all but a leading '+').
bool PlainForm(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    return i == t.size();
}

// The usual coordinate ("-123456.789", a whole field) the short way; false
// (value untouched) for any other text, which then takes the general way.
bool ExactShortDecimal(std::string_view t, real& value) {
    const char* const end = t.data() + t.size();
    real v = 0;
    if (ReadShortDecimal(t.data(), end, v) != end) return false;
    value = v;
    return true;
}

}  // namespace

const char* ReadShortDecimal(const char* p, const char* end, real& value) {
    // An integer below 2^64 over a power of ten up to 10^19: both hold
    // exactly in the 64-bit significand, so one rounded division gives the
    // correctly rounded value std::from_chars would, in a fraction of its
    // time.
    static constexpr real kTens[20] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
                                       1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L};
    const bool negative = p != end && *p == '-';
    if (p != end && (*p == '-' || *p == '+')) ++p;
    // Digits, a point, digits: a loop of its own for each run. Past 19
    // figures the sum may wrap, and the count refuses it.
    std::uint64_t digits = 0;
    const char* const start = p;
    for (unsigned d; p != end && (d = static_cast<unsigned char>(*p) - unsigned{'0'}) <= 9; ++p) digits = digits * 10 + d;
    int figures = static_cast<int>(p - start), fraction = 0;
    if (p != end && *p == '.') {
        const char* const fractionStart = ++p;
        for (unsigned d; p != end && (d = static_cast<unsigned char>(*p) - unsigned{'0'}) <= 9; ++p)
            digits = digits * 10 + d;
        fraction = static_cast<int>(p - fractionStart);
        figures += fraction;
    }
    if (figures == 0 || figures > 19) return nullptr;
    const real whole = static_cast<real>(digits);
    const real v = fraction > 0 ? whole / kTens[fraction] : whole;
    value = negative ? -v : v;
    return p;
}

bool TryTextToNumber(std::string_view text, real& value) {
    real v = 0;
    if (!ReadNumberForm(text, v)) return false;
    // No coordinate, height or coefficient comes near this; a larger value
    // is a typing slip and would write a number of thousands of digits.
    if (!(v <= kLargestNumber && v >= -kLargestNumber)) return false;
    value = v;
    return true;
}

bool ReadNumberForm(std::string_view text, real& value) {
    const std::string& dec = DecimalSep();
    if (text.empty() || dec != ".") return TryTextToNumberRebuilt(text, value);
    std::size_t b = 0, e = text.size();
    while (b < e && text[b] == ' ') ++b;
    while (e > b && text[e - 1] == ' ') --e;
    std::string_view t = text.substr(b, e - b);
    if (ExactShortDecimal(t, value)) return true;
    if (!PlainForm(t)) return false;
    if (t[0] == '+') t.remove_prefix(1);
    return ReadPlainDecimal(t, value);
}

real TextToNumber(std::string_view text, Prompter& prompter) {
    real v = 0;
    if (TryTextToNumber(text, v)) return v;
    ConversionFailure failure{std::string(text)};
    prompter.ShowMessage(failure.what(), IconKind::None, ButtonSet::Ok);
    throw failure;
}

namespace {

// True when every grouping mark separates groups of exactly three digits
// ("1.234.567", "12,345.6"), the first group one to three, and none stands
// after the integer part.
bool GroupsOfThree(const std::vector<std::string_view>& cps, std::string_view grouping) {
    bool grouped = false, closed = false;
    std::size_t run = 0;
    for (std::string_view cp : cps) {
        if (cp.size() == 1 && std::isdigit(static_cast<unsigned char>(cp[0]))) {
            ++run;
            continue;
        }
        if (cp == grouping) {
            if (closed || (grouped ? run != 3 : (run == 0 || run > 3))) return false;
            grouped = true;
            run = 0;
            continue;
        }
        // Anything else after digits ends the integer part.
        if (run > 0 || grouped) {
            if (grouped && !closed && run != 3) return false;
            closed = true;
        }
        run = 0;
    }
    return !grouped || closed || run == 3;
}

}  // namespace

void NormalizeNumberText(std::string& text) {
    // The usual case, plain ASCII with at most one mark that already is the
    // decimal separator, stays as it is; no code points need taking apart.
    {
        int marks = 0;
        bool ascii = true;
        char mark = 0;
        for (char ch : text) {
            if (static_cast<unsigned char>(ch) >= 0x80) ascii = false;
            if (ch == ',' || ch == '.') {
                ++marks;
                mark = ch;
            }
        }
        if (ascii && (marks == 0 || (marks == 1 && DecimalSep().size() == 1 && DecimalSep()[0] == mark))) return;
    }
    const std::vector<std::string_view> cps = CodePoints(text);
    // Per mark: how many, and where the last one stands counted from just
    // after the one before it (from the start when it is the only one).
    struct Mark {
        int count = 0;
        std::size_t last = 0, previous = 0;
        std::size_t Noted() const { return count >= 2 ? last - previous : last; }
    };
    Mark comma, point;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        Mark* m = cps[i] == "," ? &comma : cps[i] == "." ? &point : nullptr;
        if (m == nullptr) continue;
        ++m->count;
        m->previous = m->last;
        m->last = i + 1;
    }

    bool commaIsDecimal;
    if (comma.count > 0 && point.count > 0) {
        commaIsDecimal = comma.Noted() > point.Noted();
    } else if (comma.count + point.count <= 1) {
        commaIsDecimal = comma.count == 1;
    } else {
        commaIsDecimal = comma.count == 0;  // several points, no comma: points group
    }

    const std::string_view decimalMark = commaIsDecimal ? "," : ".";
    const std::string_view grouping = commaIsDecimal ? "." : ",";
    if (!GroupsOfThree(cps, grouping)) return;  // "1..2", "1,2,3": not a number, left for its reader to refuse
    std::string out;
    out.reserve(text.size());
    for (std::string_view cp : cps) {
        if (cp == grouping) continue;
        if (cp == decimalMark) {
            out += DecimalSep();
        } else {
            out += cp;
        }
    }
    // A text that is no number even so (a point's name such as "K,2" or
    // "Τ.Σ.12") keeps what it says.
    real ignored = 0;
    if (ReadNumberForm(out, ignored)) text = std::move(out);
}

}  // namespace tessaro
